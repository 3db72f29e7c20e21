// The wake counter: set when the application is activated, counted down by the frame loop.
#pragma once

class platformclass
{
public:
    int wakeupcall = 0;

    void init() {}
    void callonwake() { wakeupcall = 1; }
    void callonsleep() {}
};
