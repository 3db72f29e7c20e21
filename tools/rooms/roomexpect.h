// What the room tables say of each room, read from the checked-in data file the checker
// compares the authored rooms against: exits, spikes and the tile families it may use.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

struct spikeexpect
{
    int tile = 0;
    // Run lengths in order of reading (rows top to bottom, cells left to right); empty with
    // anyruns set: that many runs of any length.
    std::vector<int> runs;
    int anyruns = 0;
};

struct roomexpect
{
    int x = 0;
    int y = 0;
    // "" for every map of the room, else the one map the line is about.
    std::string map;
    std::string exits;
    // False when the tables fix no spike count for the room.
    bool spikesgiven = false;
    std::vector<spikeexpect> spikes;
    // Edge cells that hold a spike, as "L3" (left edge, row 3) or "B12".
    std::vector<std::string> edgespikes;
    std::vector<int> wallfamilies;
    std::vector<int> backdropfamilies;
    // Single tiles the room may use beside its families.
    std::vector<int> extratiles;
    int line = 0;
};

class roomexpectfile
{
public:
    std::vector<roomexpect> rooms;

    const roomexpect* find(int x, int y, const std::string& map) const;
    static std::optional<std::string> read(const std::string& path, roomexpectfile& out);
    static std::optional<std::string> parse(const std::string& text, const std::string& path,
                                            roomexpectfile& out);
};
