// The checks every shipped player level must pass: the document's shape, the size and song of
// its list slot, its tile and record counts, where its objects stand, and the lengths of its
// texts. Each failure is one "file:line: what" line.
#pragma once

#include <string>
#include <vector>

// The size in rooms and the song of a level-list slot.
struct levelslot
{
    int width;
    int height;
    int song;
};

// The facts of slot index, nullptr past the seventeen slots.
const levelslot* levelslotof(int index);

// index is the document's slot in the level list, -1 when the slot's facts are not checked.
std::vector<std::string> checklevel(const std::string& file, const std::string& text, int index);

// The slot a file stands for, from the number that ends its name (playerlevel_12.xml is 12);
// -1 when the name ends in no number.
int levelindexof(const std::string& file);
