// What every level-data class shares: the empty room it gives for a room it does not hold, and
// the name a room has until it names itself.
#pragma once

#include <string>

class roomdata
{
public:
    // Thirty rows of zeros into the row buffer.
    static void pushemptyroom();
    static std::string untitledname(int x, int y);
};
