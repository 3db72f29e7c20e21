// Proves what can be reached in one authored room with the game's own physics: from every
// entrance (each open run of each edge, standing at its foot and hanging at its head, or falling
// in through a shaft) it explores every place the player can get to alive, and reports each exit
// run, each checkpoint, trinket, terminal, crewmate, warp token and teleporter and each open
// pocket of the room that no entrance reaches.
#pragma once

#include "harness/headlessgame.h"
#include "rooms/reachfacts.h"

#include <functional>
#include <string>
#include <vector>

class roomproof
{
public:
    // One line per thing that could not be proved reachable; empty when everything was. With
    // rows given, the room keeps its objects but is played with those tile rows instead; setup
    // sets the conditions (after cutscenes are turned off) before the room is first loaded.
    // The searches stop once everything is reached, unless exhaustive asks for every entrance
    // to be searched to its end (which also names each search that its limit cuts short).
    // The facts' starts are searched first, before the entrances; the pockets they allow are
    // reported as allowed, with their reasons, and fail nothing; a sealed room is said to be
    // one, and each of its exits must lead into a room the facts call sealed as well. Only the
    // lines that speak of the room as it loads count: those of the map it shows, or whose
    // conditions hold once setup has run.
    static std::vector<std::string> prove(int x, int y, int limit,
                                          const std::vector<std::string>& rows = {},
                                          const std::function<void(Main&)>& setup = nullptr,
                                          bool exhaustive = false, const reachfacts& facts = {});
};
