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

// The least and greatest wall tile and backdrop tile, -1 where the tables state none.
struct tileranges
{
    int tilelo = -1;
    int tilehi = -1;
    int backdroplo = -1;
    int backdrophi = -1;
};

struct roomexpect : tileranges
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
    // Lattice groups of the world sheet's row 17 ("17/K"): tiles 680 + 3K to 682 + 3K.
    std::vector<int> latticegroups;
    // Single tiles the room may use beside its families.
    std::vector<int> extratiles;
    // The room pushes zeros past its rows ("row N extra K", "rows extra K"): the item "extra"
    // of the fifth field.
    bool extra = false;
    // The ranges are the least and greatest tiles of the whole room.
    // A world cell with no room: it loads empty, every edge open along its whole length.
    bool empty = false;
    // A room of another area, known here only by the edges it turns toward the tables' rooms:
    // the sides the exits name, every other side closed.
    bool facing = false;
    std::string file;
    int line = 0;
};

// "within 105-106,100-119 backdrop=680-699": no room of those columns and rows uses a wall or
// backdrop tile outside the ranges given.
struct roombound : tileranges
{
    int x1 = 0;
    int x2 = 0;
    int y1 = 0;
    int y2 = 0;
    std::string file;
    int line = 0;
    bool holds(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// "allow 105,119 B | why": the edge and the one it faces may disagree, and why no player ever
// crosses there; "allow 117,112 teleporter | why": the room's teleporter is held to the lenient
// rule of the other areas (its disc over a floor) instead of the open world's strict box.
struct allowededge
{
    int x = 0;
    int y = 0;
    // L, R, T or B; 'P' for a teleporter.
    char side = 'L';
    std::string reason;
    std::string file;
    int line = 0;
};

class roomexpectfile
{
public:
    std::vector<roomexpect> rooms;
    std::vector<roombound> bounds;
    std::vector<allowededge> allowed;

    // The line for that map of the room, else its line for every map, else any of its lines.
    const roomexpect* find(int x, int y, const std::string& map) const;
    const roomexpect* findany(int x, int y) const;
    // Whether the edge, or the one it faces in the wrapping world grid (the final frame, west
    // of it, does not wrap), may disagree; side 'P' asks after the room's teleporter.
    bool allows(int x, int y, char side) const;
    // The greatest backdrop tile any bound allows the room, -1 when none bounds it.
    int backdropmost(int x, int y) const;
    // One table file, its lines added to out.
    static std::optional<std::string> read(const std::string& path, roomexpectfile& out);
    // The file and, after it, every .txt file of the folder "expected" beside it, in name order.
    static std::optional<std::string> readall(const std::string& path, roomexpectfile& out);
    static std::optional<std::string> parse(const std::string& text, const std::string& path,
                                            roomexpectfile& out);
};
