#include "playerlevels/editor.h"

#include <string>

std::vector<LevelMetaData> editor::ListOfMetaData;
std::vector<int> editor::playerlevel_spikyness(editor::NUM_SHIPPED_LEVELS, 1);

void editor::init()
{
    getDirectoryData();
}

void editor::getDirectoryData()
{
    ListOfMetaData.clear();
    for (int t = 0; t < NUM_SHIPPED_LEVELS; t++)
    {
        LevelMetaData entry;
        entry.filename = std::to_string(t);
        entry.file_num = t;
        entry.version = 2;
        ListOfMetaData.push_back(entry);
    }
}
