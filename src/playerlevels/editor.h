// The player-level model: the shipped player levels and the level being played.
#pragma once

#include "playerlevels/levelmetadata.h"

#include <vector>

class editor
{
public:
    static constexpr int NUM_SHIPPED_LEVELS = 17;

    static std::vector<LevelMetaData> ListOfMetaData;
    static std::vector<int> playerlevel_spikyness;

    static void init();
    static void getDirectoryData();
};
