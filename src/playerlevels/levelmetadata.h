// One entry of the player-level list.
#pragma once

#include <string>

// Carries a level's descriptive texts unconverted, times included; parsing a document fills these
// and leaves filename, file_num and version at their defaults.
class LevelMetaData
{
public:
    std::string timeCreated;
    std::string creator;
    std::string title;
    std::string timeModified;
    std::string modifier;
    std::string Desc1;
    std::string Desc2;
    std::string Desc3;
    std::string website;
    std::string filename;
    int file_num = 0;
    int version = 0;
};
