// qopple-climbtower: plays the tower from the room at its foot to its top exit with a simple
// climbing rule, on the real game, and writes the pad events it pressed as a runner input file.
// The file it writes is the tower replay; a rule that fails names the frame and place it died.
// Given a start mode and the input that walks from that start into the tower's foot, it plays
// that input first and climbs from where it leaves the player, and the file holds both.
#include "common/toolargs.h"
#include "harness/headlessgame.h"
#include "harness/playstart.h"
#include "harness/runneroptions.h"
#include "world/worldconstants.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace
{
constexpr int TOWER_COLUMNS = 40;

// How far a press of n frames moves a player from standing (the short ones end in the tap stop,
// the longer ones slide out).
double pressdistance(int n)
{
    static constexpr double SHORT[] = {0, 1.9, 5.7, 11.4, 17.4};
    return n <= 4 ? SHORT[n] : 36.4 + 6 * (n - 5);
}

// The longest press that does not carry the player past the given distance.
int pressfor(double distance)
{
    int n = 1;
    while (n < 30 && pressdistance(n + 1) <= distance)
    {
        n++;
    }
    return n;
}

struct climber
{
    headlessgame run{""};
    Main& m = *run.game;
    std::vector<std::string> events;
    bool right = false;
    bool left = false;
    bool action = false;
    // A press under way: frames still to hold, and its direction.
    int pressleft = 0;
    int pressdir = 0;
    // Still playing the walk into the tower, before the climb.
    bool walking = false;

    entclass& player() { return m.obj.entities[m.obj.getplayer()]; }

    int tileat(int col, int row) const
    {
        return m.map.tower.at(((col % TOWER_COLUMNS) + TOWER_COLUMNS) % TOWER_COLUMNS, row, 0);
    }
    bool solidat(int col, int row) const
    {
        const int t = tileat(col, row);
        return t >= TILE_TOWER_SOLID_FIRST && t <= TILE_TOWER_SOLID_LAST;
    }
    bool spikeat(int col, int row) const
    {
        const int t = tileat(col, row);
        return t >= TILE_TOWER_SPIKE_FIRST && t <= TILE_TOWER_SPIKE_LAST;
    }

    struct box
    {
        int first, last, top, bottom, above, below; // above, below: the rows one pixel out
    };
    // The player's box moved by (dx, dy).
    box boxat(double dx, double dy = 0) const
    {
        const entclass& p = m.obj.entities[m.obj.getplayer()];
        const int x = int(std::floor(p.xp + p.cx + dx));
        const int y = int(p.yp + p.cy + dy);
        return {int(std::floor(x / 8.0)),
                int(std::floor((x + p.w - 1) / 8.0)),
                y / 8,
                (y + p.h - 1) / 8,
                (y - 1) / 8,
                (y + p.h) / 8};
    }

    // Whether the moved box would touch a wall or a spike.
    bool hazard(double dx, double dy = 0) const
    {
        const box b = boxat(dx, dy);
        for (int row = b.top; row <= b.bottom; row++)
        {
            for (int col = b.first; col <= b.last; col++)
            {
                if (solidat(col, row) || spikeat(col, row))
                {
                    return true;
                }
            }
        }
        return false;
    }

    // Where the moved box would stop going up (step -1) or down (step 1): the first wall row
    // met, the rows travelled, and whether a spike comes first.
    struct path
    {
        int rows = 0;
        int wallrow = -1;
        bool spiked = false;
    };
    path travel(double dx, double dy, int step) const
    {
        const box b = boxat(dx, dy);
        path out;
        for (int row = step < 0 ? b.above : b.below; row >= 0 && row < 700; row += step)
        {
            for (int col = b.first; col <= b.last; col++)
            {
                out.spiked = out.spiked || spikeat(col, row);
                if (solidat(col, row))
                {
                    out.wallrow = row;
                }
            }
            if (out.spiked || out.wallrow >= 0)
            {
                return out;
            }
            out.rows++;
        }
        return out;
    }

    // Whether the moved box can walk dist pixels in direction dir along its roof (up) or floor,
    // staying on it and clear of walls and spikes.
    bool walkable(double dx, double dy, int dir, double dist, bool onroof) const
    {
        for (double t = 0; t <= dist; t += 1)
        {
            const double x = dx + t * dir;
            if (hazard(x, dy) || travel(x, dy, onroof ? -1 : 1).rows != 0)
            {
                return false;
            }
        }
        return true;
    }

    // The nearest shift along the surface under (or over) the moved box from which the player
    // goes safely up to a wall above boundrow: on a roof the first step off it, on a floor the
    // place to flip. 0 when there is none.
    double findopening(bool onroof, double dx, double dy, int boundrow) const
    {
        for (double dist = onroof ? 1 : 0; dist <= 200; dist += 1)
        {
            for (int dir : {1, -1})
            {
                const double x = dx + dist * dir;
                const path up = travel(x, dy, -1);
                // A rise longer than the view allows would carry the player off its top.
                if (up.spiked || up.rows == 0 || up.rows * 8 > 160 || up.wallrow < 0 ||
                    up.wallrow >= boundrow || hazard(x, dy) ||
                    (dist > 0 && !walkable(dx, dy, dir, dist - 1, onroof)))
                {
                    continue;
                }
                return dist == 0 ? 0.0001 : dist * dir;
            }
        }
        return 0;
    }

    // On a roof with no way up: the nearest shift from which a drop lands on a floor that has a
    // way up past this roof. 0 when there is none.
    double finddrop(int roofrow) const
    {
        const entclass& p = m.obj.entities[m.obj.getplayer()];
        for (double dist = 0; dist <= 200; dist += 1)
        {
            for (int dir : {1, -1})
            {
                const double x = dist * dir;
                if (dist > 0 && !walkable(0, 0, dir, dist, true))
                {
                    continue;
                }
                const path down = travel(x, 0, 1);
                if (down.spiked || down.wallrow < 0)
                {
                    continue;
                }
                const double dy = down.wallrow * 8 - (p.yp + p.cy + p.h);
                if (findopening(false, x, dy, roofrow) != 0)
                {
                    return dist == 0 ? 0.0001 : x;
                }
            }
        }
        return 0;
    }

    void setpad(bool l, bool r, bool a)
    {
        auto change = [&](bool& now, bool want, const char* control)
        {
            if (now != want)
            {
                now = want;
                run.press(control, want ? 1 : 0);
                events.push_back(std::to_string(run.frame) + " " + control + " " +
                                 (want ? "1" : "0"));
            }
        };
        change(left, l, "BUTTON_21");
        change(right, r, "BUTTON_22");
        change(action, a, "BUTTON_96");
    }

    void startpress(double dx)
    {
        pressdir = dx > 0 ? 1 : -1;
        pressleft = pressfor(std::abs(dx));
    }

    // The roof the player dropped from, which the way up must clear.
    int boundrow = 10000;

    // One frame's choice of the rule.
    void decide()
    {
        gameclass& g = *m.game;
        if (!m.map.towermode || g.deathseq != -1 || g.lifeseq > 0)
        {
            pressleft = 0;
            setpad(false, !m.map.towermode, false);
            return;
        }
        if (pressleft > 0)
        {
            pressleft--;
            setpad(pressdir<0, pressdir> 0, false);
            return;
        }
        entclass& p = player();
        const bool up = g.gravitycontrol == 1;
        const bool standing = up ? p.onroof > 0 : p.onground > 0;
        if (!standing || p.vx != 0 || action)
        {
            setpad(false, false, false);
            return;
        }
        const double d = p.yp - m.map.ypos;
        const bool hurry = d > 170;
        const box here = boxat(0);
        if (up && here.above < boundrow)
        {
            boundrow = 10000; // above the roof that was dropped from: any way up will do
        }
        double dx = findopening(up, 0, 0, up ? here.above : boundrow);
        if (dx == 0 && up)
        {
            if (!solidat(39, here.top) && !solidat(38, here.top))
            {
                setpad(false, true, false); // the top corridor: out to the right
                return;
            }
            // No way up from this roof: go where a drop lands on a floor with a way past it.
            const double drop = finddrop(here.above);
            if (std::abs(drop) < 1)
            {
                boundrow = here.above;
                setpad(false, false, true);
                return;
            }
            dx = drop;
        }
        else if (dx == 0)
        {
            setpad(false, false, false);
            return;
        }
        if (std::abs(dx) < 1)
        {
            if (d - travel(0, 0, -1).rows * 8 < 16 && !hurry)
            {
                setpad(false, false, false); // the flip waits until the view has climbed
                return;
            }
            setpad(false, false, true);
            return;
        }
        if (up)
        {
            // A step that leaves the roof sends the player up: it waits for the view too.
            const double landing = pressdistance(pressfor(std::abs(dx))) * (dx > 0 ? 1 : -1);
            const path rise = travel(landing, 0, -1);
            if (rise.rows > 0 && d - rise.rows * 8 < 16 && !hurry)
            {
                setpad(false, false, false);
                return;
            }
        }
        startpress(dx);
        pressleft--;
        setpad(pressdir<0, pressdir> 0, false);
    }
};

// The walk into the tower: its events are scheduled and written out first, and the climber's pad
// is left as the walk leaves it.
std::optional<std::string> walkin(climber& c, const char* path)
{
    std::vector<headlessgame::inputevent> walk;
    if (auto error = readinputfile(path, walk))
    {
        return error;
    }
    for (const headlessgame::inputevent& e : walk)
    {
        c.run.schedule(e);
        c.events.push_back(std::to_string(e.frame) + " " + e.control + " " +
                           (e.value != 0 ? "1" : "0"));
        bool& held = e.control == "BUTTON_21"   ? c.left
                     : e.control == "BUTTON_22" ? c.right
                                                : c.action;
        held = e.value != 0;
    }
    return std::nullopt;
}
} // namespace

int main(int argc, char** argv)
{
    const char* const usage = "usage: qopple-climbtower FOOTROOM.playroom OUTPUT.input\n"
                              "       qopple-climbtower --start-mode N WALKIN.input OUTPUT.input";
    if (auto code = answertoolargs(argc, argv, usage, {"--start-mode"}))
    {
        return *code;
    }
    const bool started = argc == 5 && std::string(argv[1]) == "--start-mode";
    if (argc != 3 && !started)
    {
        std::cerr << usage << "\n";
        return 2;
    }
    climber c;
    const char* output = argv[argc - 1];
    if (started)
    {
        char* end = nullptr;
        const long mode = std::strtol(argv[2], &end, 10);
        if (*end != '\0' || end == argv[2] || mode < 0 || mode > 100)
        {
            std::cerr << "qopple-climbtower: bad --start-mode '" << argv[2] << "'\n";
            return 2;
        }
        if (auto error = walkin(c, argv[3]))
        {
            std::cerr << "qopple-climbtower: " << *error << "\n";
            return 2;
        }
        // The title starts the mode on the first frame it sees the screen black.
        c.m.game->mainmenu = int(mode);
        c.m.gxgfx.fademode = FADE_BLACK;
        c.walking = true;
    }
    else
    {
        fixtureroom room;
        if (auto error = readfixtureroom(argv[1], room))
        {
            std::cerr << "qopple-climbtower: " << *error << "\n";
            return 2;
        }
        enterfixtureroom(c.m, room);
    }
    const int limit = 6000;
    for (int n = 1; n <= limit; n++)
    {
        c.walking = c.walking && !c.m.map.towermode;
        if (!c.walking)
        {
            c.decide();
        }
        c.run.step();
        gameclass& g = *c.m.game;
        if (g.deathseq == 30)
        {
            const entclass& p = c.player();
            std::cerr << "died at frame " << n << " x " << p.xp << " y " << p.yp << " view "
                      << c.m.map.ypos << "\n";
            return 1;
        }
        if (g.roomx == 110 && g.roomy == 104)
        {
            std::ofstream out(output);
            out << (started ? "# Walks from the start into the tower's foot and climbs it to its "
                              "top exit.\n"
                            : "# Climbs the tower from the room at its foot to its top exit.\n");
            for (const std::string& e : c.events)
            {
                out << e << "\n";
            }
            std::cout << "reached the top exit at frame " << n << "\n";
            return 0;
        }
    }
    std::cerr << "still climbing after " << limit << " frames, view at " << c.m.map.ypos << "\n";
    return 1;
}
