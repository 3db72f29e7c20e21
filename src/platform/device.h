// Facts about the display and the kind of device.
#pragma once

class device
{
public:
    static constexpr int DESKTOP = 0;
    static constexpr int MOBILE = 1;
    static constexpr int CONSOLE = 2;
    static constexpr int IPHONE = 1;
    static constexpr int IPHONERETINA = 2;
    static constexpr int IPAD = 3;
    static constexpr int IPADRETINA = 4;
    static constexpr int IPHONE5 = 5;
    static constexpr int ANDROID = 6;
    static constexpr int OUYA = 7;

    static int xres;
    static int yres;
    static int deviceresolution;
    static int devicetype;

    // The fields play depends on, one line each; the traces, the replay digest and the state
    // bundle all walk this list (docs/headless.md says how to add one).
    template <class visitor> static void fields(visitor& v)
    {
        v("xres", &xres);
        v("yres", &yres);
        v("deviceresolution", &deviceresolution);
        v("devicetype", &devicetype);
    }
};
