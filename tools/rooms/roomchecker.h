// The static room checks: row format and tile vocabulary, the piece rule, exits, spikes and
// families against the room tables, and the agreement of neighbouring rooms along shared edges.
// Every failure is one message that names the room, the edge or cell and what is wrong.
#pragma once

#include "rooms/reachfacts.h"
#include "rooms/roomexpect.h"
#include "rooms/roomsource.h"

#include <string>
#include <vector>

// One compiled map, as the game will parse it.
struct checkedmap
{
    const roomsource* room = nullptr;
    const roommap* map = nullptr;
    std::vector<std::string> rows;
};

class roomchecker
{
public:
    std::vector<std::string> failures;

    // Compiles every map of the rooms and runs every check.
    void checkall(const std::vector<roomsource>& rooms, const roomexpectfile& expect);

    // The open runs of one edge as the tables write them: "13-22", "6-10, 21-25" or "-".
    static std::string edgeruns(const std::vector<bool>& open);
    // "L a-b; R ...; T ...; B ..." of a compiled map.
    static std::string exitsof(int sheet, const std::vector<std::vector<int>>& tiles);

    void checkformat(const checkedmap& m, std::vector<std::vector<int>>& tiles);
    // Single tiles the room may use beside its families are not held to the piece rule.
    void checkpieces(const checkedmap& m, const std::vector<std::vector<int>>& tiles,
                     const std::vector<int>& single);
    // A lattice tile is the bar or crossing its neighbours call for.
    void checklatticecell(const checkedmap& m, const std::vector<std::vector<int>>& tiles, int i,
                          int j);
    void checkagainst(const checkedmap& m, const std::vector<std::vector<int>>& tiles,
                      const roomexpect& e);
    // Every wall family and lattice group of the tables has cells, the walls most cells first.
    // (The station's lines list the backdrop groups a room may use, not those it does.)
    void checkfamilies(const checkedmap& m, const std::vector<std::vector<int>>& tiles,
                       const roomexpect& e);
    void checkspikes(const checkedmap& m, const std::vector<std::vector<int>>& tiles,
                     const roomexpect& e);
    // Edges the tables allow to disagree are not compared, from either side.
    void checkneighbours(const std::vector<checkedmap>& maps,
                         const std::vector<std::vector<std::vector<int>>>& tiles,
                         const roomexpectfile& expect);
    // Every edge of a room's main map against the facing edge of its neighbour's table line,
    // drawn or not, within the room's area.
    void checkneighbourrows(const std::vector<checkedmap>& maps,
                            const std::vector<std::vector<std::vector<int>>>& tiles,
                            const roomexpectfile& expect);
    // Every standing figure of the room's objects rests on a floor or hangs under a ceiling as
    // its kind says, in the room's main map.
    void checkfigures(const roomsource& room, const std::vector<std::vector<int>>& tiles,
                      const roomexpectfile& expect);
    // Every cell a conveyor turns solid is open in the rows: a belt never lies in a wall.
    void checkbelts(const checkedmap& m, const std::vector<std::vector<int>>& tiles);
    // The harmless plates stand in spike runs of their kind: 1120-1122 in floor runs, 1123-1125
    // in ceiling runs.
    void checkplates(const checkedmap& m, const std::vector<std::vector<int>>& tiles);
    // A room that wraps on an axis meets itself there: its two edges of that axis agree, unless
    // an allowed edge says why not.
    void checkwrap(const checkedmap& m, const std::vector<std::vector<int>>& tiles,
                   const roomexpectfile& expect);
    // The world29 rooms of the warp zone and the laboratory: walls of the room's colour (the
    // warp zone's A(rcol), the laboratory's B(c), or all six of B0-B5 and no spike in colour 6),
    // spikes of the area's kinds, and no backdrop, crumbling or one-way tile.
    void checkarea(const checkedmap& m, const std::vector<std::vector<int>>& tiles);
    // Zeros pushed past the rows only where the room's table line says "extra".
    void checkextra(const checkedmap& m, const roomexpect& e);
    // Every "allow X,Y teleporter" names a drawn room that has a teleporter.
    void checkallowedteleporters(const std::vector<roomsource>& rooms,
                                 const roomexpectfile& expect);
    // Every allowed edge of a drawn room, or facing one, excuses something: without its line
    // the edge checks would fail more.
    void checkstaleallows(const std::vector<checkedmap>& maps,
                          const std::vector<std::vector<std::vector<int>>>& tiles,
                          const roomexpectfile& expect);
    // Every line of the reach file names a room with a source, and a map of it where it names
    // one.
    void checkreach(const std::vector<roomsource>& rooms,
                    const std::map<std::pair<int, int>, reachfacts>& facts);
    // The least and greatest wall and backdrop tile, where the tables state them.
    void checkranges(const checkedmap& m, const std::vector<std::vector<int>>& tiles,
                     const roomexpect& e);

    // Every wall and backdrop tile within the bounds the tables give the room's block, but the
    // single tiles its line lists (the station's plates).
    void checkbounds(const checkedmap& m, const std::vector<std::vector<int>>& tiles,
                     const roomexpectfile& expect, const std::vector<int>& single);

private:
    void fail(const checkedmap& m, const std::string& what);
};
