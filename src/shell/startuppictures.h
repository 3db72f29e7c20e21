// The pictures start-up hands to the graphics, decoded a few at a time while start-up goes on
// until the first is handed over: decoding one picture depends on nothing else.
#pragma once

#include "host/paralleltask.h"
#include "host/surface.h"

#include <string>
#include <vector>

class startuppictures
{
public:
    explicit startuppictures(std::vector<std::string> names);

    // The first picture of that name not taken yet, once every picture is decoded. One that is
    // missing or unreadable is traced and comes out empty, as does a name not decoded here.
    surface take(const std::string& name);

private:
    std::vector<std::string> names;
    std::vector<surface> pictures;
    // Whether each decoded; a char each, as the threads write them side by side.
    std::vector<char> decoded;
    std::vector<char> taken;
    // Last, so that it has stopped before the pictures go.
    paralleltask decoding;
};
