// Every way out of the ship and of the rooms built around it (world columns 100 to 104), and of
// the rooms east of the tower (the elephant cave and the station's sides, the north-east maze, the
// south and its underground, the east edge, the secret laboratory and the rooms round it) with the
// station's ways down into them, and of the three rooms beside the tower with the way into them
// from (107,109), leads into a built room, the tower, or a world cell that has no room, open air
// the player falls through. Each exit is walked off, or fallen out of, in the real game, and the
// player must never be thrown back and forth between two rooms from one frame to the next.
#include "harness/headlessgame.h"
#include "harness/playstart.h"
#include "leveldata/roomrows.h"
#include "rooms/roomexits.h"
#include "rooms/roomexpect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Long enough to cross from the edge, to fall through an open cell or two and to show a strobe.
constexpr int FRAMES = 45;

using roomkey = std::pair<int, int>;

std::string named(const roomkey& r)
{
    std::string name = "(";
    name += std::to_string(r.first);
    name += ",";
    name += std::to_string(r.second);
    return name + ")";
}

bool built(const roomkey& r)
{
    // The tower's column is one room of its own, the tower.
    if (r.first == TOWER_COLUMN)
    {
        return true;
    }
    for (int k = 0; k < gamerooms.roomcount; k++)
    {
        if (gamerooms.rooms[k].x == r.first && gamerooms.rooms[k].y == r.second)
        {
            return true;
        }
    }
    return false;
}

const roomexpectfile& tables()
{
    static const roomexpectfile file = []
    {
        roomexpectfile f;
        const auto error =
            roomexpectfile::readall(std::string(QOPPLE_TEST_DATA) + "/rooms/expected.txt", f);
        EXPECT_FALSE(error) << *error;
        return f;
    }();
    return file;
}

// A world cell the tables say has no room: it loads empty, open on every side.
bool openair(const roomkey& r)
{
    const roomexpect* e = tables().findany(r.first, r.second);
    return e && e->empty;
}

bool fromtable(const roomexpect& e, const std::string& table)
{
    const std::string tail = "/" + table;
    return e.file.size() >= tail.size() &&
           e.file.compare(e.file.size() - tail.size(), tail.size(), tail) == 0;
}

const char* const EASTTABLES[] = {"elephant-cave-and-station-side.txt", "world-north-east.txt",
                                  "world-south-east.txt", "world-east-edge.txt", "secretlab.txt"};

// The rooms east of the tower: every line of their tables but the empty cells and the rooms of
// other areas they face, once for each room.
std::vector<roomkey> eastrooms()
{
    std::vector<roomkey> rooms;
    for (const char* table : EASTTABLES)
    {
        for (const roomexpect& e : tables().rooms)
        {
            const roomkey r = {e.x, e.y};
            if (fromtable(e, table) && !e.empty && !e.facing &&
                std::find(rooms.begin(), rooms.end(), r) == rooms.end())
            {
                rooms.push_back(r);
            }
        }
    }
    return rooms;
}

// A room to walk out of, and which of its sides (all of them when empty).
struct edgewalk
{
    roomkey room;
    std::string sides;
};

std::vector<edgewalk> walkedrooms()
{
    std::vector<edgewalk> walks;
    for (int x = 100; x <= 104; x++)
    {
        for (int y = 100; y <= 119; y++)
        {
            if (built({x, y}))
            {
                walks.push_back({{x, y}, ""});
            }
        }
    }
    for (const roomkey& r : eastrooms())
    {
        if (built(r))
        {
            walks.push_back({r, ""});
        }
    }
    // The tower side: the gallery of (107,109) into (108,109), and every way out of the three
    // rooms beside the tower.
    walks.push_back({{107, 109}, "R"});
    for (const roomkey& r : {roomkey(108, 109), roomkey(110, 104), roomkey(111, 104)})
    {
        walks.push_back({r, ""});
    }
    // The station's ways out to the west and down into the open world below it.
    walks.push_back({{111, 114}, "LB"});
    walks.push_back({{112, 114}, "RB"});
    return walks;
}

// Where the player starts to leave by a run, and the way it holds the pad: standing at the foot
// of a side run and hanging at its head, where the run ends in a wall, and falling from its
// middle; or in the middle of a shaft with gravity toward its opening.
struct walkoff
{
    double x;
    double y;
    int gravity;
    std::string control;
};

std::vector<walkoff> walkoffsof(const exitrun& r, int rows)
{
    if (r.side == 'T' || r.side == 'B')
    {
        const double x = 4.0 * (r.first + r.last + 1) - 12;
        return {r.side == 'T' ? walkoff{x, 0, 1, ""} : walkoff{x, 8.0 * rows - 24, 0, ""}};
    }
    const double x = r.side == 'L' ? -8 : 300;
    const std::string control = r.side == 'L' ? "BUTTON_21" : "BUTTON_22";
    std::vector<walkoff> ways;
    if (r.last < rows - 1)
    {
        ways.push_back({x, 8.0 * (r.last + 1) - 23, 0, control});
    }
    if (r.first > 0)
    {
        ways.push_back({x, 8.0 * r.first - 2, 1, control});
    }
    // In the air in its middle too: over spikes at the foot the way out is a fall.
    ways.push_back({x, 4.0 * (r.first + r.last + 1) - 12, 0, control});
    return ways;
}

// How one way of leaving went: whether the player left the room, and what went wrong, if
// anything, in the rooms it came to.
struct leaving
{
    bool left = false;
    std::string fault;
};

leaving leave(const roomkey& room, const exitrun& r, const walkoff& w)
{
    headlessgame game("");
    Main& m = *game.game;
    m.game->nocutscenes = true;
    enterworldroom(m, room.first, room.second, w.x, w.y, w.gravity);
    if (!w.control.empty())
    {
        game.press(w.control, 1);
    }
    const std::string what = named(room) + " " + roomexits::name(r) + ": ";
    roomkey now = room;
    leaving out;
    int changed = -2;
    for (int frame = 1; frame <= FRAMES && out.fault.empty(); frame++)
    {
        game.step();
        const roomkey next = {m.game->roomx, m.game->roomy};
        if (next == now)
        {
            continue;
        }
        const bool first = !out.left;
        if (changed == frame - 1)
        {
            out.fault = what + "thrown from " + named(now) + " to " + named(next) + " on frame " +
                        std::to_string(frame) + ", the frame after it arrived";
        }
        else if (first && next != roomexits::beyond(room.first, room.second, r.side))
        {
            out.fault = what + "left into " + named(next) + ", which is not the room beyond";
        }
        else if (!built(next) && !openair(next))
        {
            out.fault = what + "led into " + named(next) + ", which is not built";
        }
        out.left = true;
        changed = frame;
        now = next;
    }
    return out;
}

// The walk covers all of them: each has its source.
TEST(shipedges, everyroomeastofthetowerisbuilt)
{
    const std::vector<roomkey> rooms = eastrooms();
    EXPECT_EQ(rooms.size(), 93u);
    for (const roomkey& r : rooms)
    {
        EXPECT_TRUE(built(r)) << named(r) << " has a table line but no source";
    }
}

void PrintTo(const edgewalk& w, std::ostream* os)
{
    *os << named(w.room) << (w.sides.empty() ? "" : " " + w.sides);
}

class shipedges : public testing::TestWithParam<edgewalk>
{
};

TEST_P(shipedges, everyexitleadssomewherebuilt)
{
    const roomkey room = GetParam().room;
    const std::string& sides = GetParam().sides;
    headlessgame game("");
    Main& m = *game.game;
    m.map.gotoroom(room.first, room.second, m.gxgfx, *m.game, m.obj, m.music);
    const int rows = 29 + m.map.extrarow;
    for (const exitrun& r : roomexits::of(m.map, rows))
    {
        // A room that wraps onto itself on an axis has no way out along it.
        const bool wraps = r.side == 'L' || r.side == 'R' ? m.map.warpx : m.map.warpy;
        const bool walked = sides.empty() || sides.find(r.side) != std::string::npos;
        // A run one of the room's blocks closes (a trial's wall, a kill band) is no way out.
        if (roomexits::slot(r) || wraps || !walked || roomexits::closedbyblock(r, m.obj, rows))
        {
            continue;
        }
        bool left = false;
        for (const walkoff& w : walkoffsof(r, rows))
        {
            const leaving l = leave(room, r, w);
            EXPECT_EQ(l.fault, "");
            left = left || l.left;
        }
        EXPECT_TRUE(left) << named(room) << " " << roomexits::name(r)
                          << ": the player did not leave in " << FRAMES << " frames";
    }
}

INSTANTIATE_TEST_SUITE_P(rooms, shipedges, testing::ValuesIn(walkedrooms()),
                         [](const testing::TestParamInfo<edgewalk>& info)
                         {
                             const roomkey& r = info.param.room;
                             const std::string name =
                                 std::to_string(r.first) + "_" + std::to_string(r.second);
                             return info.param.sides.empty() ? name : name + "_" + info.param.sides;
                         });
} // namespace
