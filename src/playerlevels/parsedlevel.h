// A player-level document as read at start-up: what loading it puts into the model, kept without
// the document's bytes or its tree. Sizes and counts stay as written; the load keeps to the
// model's pools and says what it leaves out.
#pragma once

#include "playerlevels/edentitiesclass.h"
#include "playerlevels/edlevelclass.h"
#include "playerlevels/levelmetadata.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class parsedlevel
{
public:
    // Reads the bytes as a level document; on failure nothing is kept, and the error fields say
    // where and why as the XML reader found it.
    bool parse(std::span<const uint8_t> bytes);

    bool ok = false;
    size_t erroroffset = 0;
    int errorline = 0;
    int errorcolumn = 0;
    std::string errorreason;

    // The texts of MetaData; the list's own fields (file name, number, version) are not kept.
    LevelMetaData meta;
    int mapwidth = 0;
    int mapheight = 0;
    int levmusic = 0;
    // The tile list as the document spells it, read into numbers as the level loads.
    std::string contents;
    // The first objects and room records, as many as the model can take, and how many the
    // document has.
    std::vector<edentitiesclass> objects;
    size_t objectcount = 0;
    std::vector<edlevelclass> rooms;
    size_t roomcount = 0;
    std::string script;
};
