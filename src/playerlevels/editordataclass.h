// The header of the player level being played.
#pragma once

#include <string>

class EditorDataclass
{
public:
    int numedentities = 0;
    std::string title;
    std::string creator;
    // Never filled in play.
    std::string modifier;
    std::string timeCreated;
    std::string timeModified;
};
