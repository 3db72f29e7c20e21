// qopple-climbtower: plays the tower from the room at its foot to its top exit with a simple
// climbing rule, on the real game, and writes the pad events it pressed as a runner input file.
// The file it writes is the tower replay; a rule that fails names the frame and place it died.
#include "headlessgame.h"
#include "playstart.h"
#include "world/worldconstants.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace
{
constexpr int TOWER_COLUMNS = 40;

struct climber
{
    headlessgame run{""};
    Main& m = *run.game;
    std::vector<std::string> events;
    bool right = false;
    bool left = false;
    bool action = false;
    int tapframes = 0;
    int facing = 1;

    entclass& player() { return m.obj.entities[m.obj.getplayer()]; }

    bool solidat(int col, int row) const
    {
        const int t =
            m.map.tower.at(((col % TOWER_COLUMNS) + TOWER_COLUMNS) % TOWER_COLUMNS, row, 0);
        return t >= TILE_TOWER_SOLID_FIRST && t <= TILE_TOWER_SOLID_LAST;
    }
    bool spikeat(int col, int row) const
    {
        const int t =
            m.map.tower.at(((col % TOWER_COLUMNS) + TOWER_COLUMNS) % TOWER_COLUMNS, row, 0);
        return t >= TILE_TOWER_SPIKE_FIRST && t <= TILE_TOWER_SPIKE_LAST;
    }

    // The player's box shifted by dx: its columns and its top row.
    void boxcells(double dx, int& first, int& last, int& top) const
    {
        const entclass& p = m.obj.entities[m.obj.getplayer()];
        const int x = int(p.xp + p.cx + dx);
        first = x / 8;
        last = (x + p.w - 1) / 8;
        top = int(p.yp + p.cy) / 8;
    }

    // Pixels the player would rise from a box shifted by dx before it meets a wall above, and
    // whether it would meet a spike first; -1 when the rise is blocked at once.
    int risefrom(double dx, bool& spiked) const
    {
        int first, last, top;
        boxcells(dx, first, last, top);
        spiked = false;
        for (int row = top - 1; row >= 0; row--)
        {
            for (int col = first; col <= last; col++)
            {
                if (spikeat(col, row))
                {
                    spiked = true;
                }
                if (solidat(col, row))
                {
                    return (top - 1 - row) * 8;
                }
            }
            if (spiked)
            {
                return (top - 1 - row) * 8;
            }
        }
        return 10000;
    }

    // Which way the ledge overhead ends: +1 right, -1 left, by the nearer gap in its row.
    int openside() const
    {
        int first, last, top;
        boxcells(0, first, last, top);
        const int row = top - 1;
        for (int n = 1; n < TOWER_COLUMNS; n++)
        {
            if (last + n <= 37 && !solidat(last + n, row))
            {
                return 1;
            }
            if (first - n >= 2 && !solidat(first - n, row))
            {
                return -1;
            }
        }
        return 1; // the top corridor: its exit is on the right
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

    // One frame's choice of the rule.
    void decide()
    {
        gameclass& g = *m.game;
        if (!m.map.towermode || g.deathseq != -1 || g.lifeseq > 0)
        {
            setpad(false, m.map.towermode ? false : true, false);
            return;
        }
        entclass& p = player();
        const double d = p.yp - m.map.ypos;
        const bool hurry = d > 180;
        bool spiked = false;
        if (g.gravitycontrol == 0)
        {
            if (p.onground > 0 && (d - risefrom(0, spiked) >= 16 || hurry) && !action)
            {
                setpad(false, false, true);
                return;
            }
            setpad(false, false, false);
            return;
        }
        if (p.onroof <= 0)
        {
            setpad(false, false, false);
            tapframes = 0;
            return;
        }
        // Under a ledge: tap toward its open end, three frames on and one off, so that each
        // step ends dead still; the step that would clear the ledge waits for the view.
        if (tapframes == 0)
        {
            facing = openside();
            const int rise = risefrom(facing * 11.4, spiked);
            const bool clears = rise > 0;
            if (clears && !hurry && (d - rise < 16 || (spiked && rise < 10000)))
            {
                setpad(false, false, false);
                return;
            }
        }
        if (tapframes < 3)
        {
            tapframes++;
            setpad(facing<0, facing> 0, false);
        }
        else
        {
            tapframes = 0;
            setpad(false, false, false);
        }
    }
};
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: qopple-climbtower FOOTROOM.room OUTPUT.input\n";
        return 2;
    }
    fixtureroom room;
    if (auto error = readfixtureroom(argv[1], room))
    {
        std::cerr << "qopple-climbtower: " << *error << "\n";
        return 2;
    }
    climber c;
    enterfixtureroom(c.m, room);
    const int limit = 6000;
    for (int n = 1; n <= limit; n++)
    {
        c.decide();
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
            std::ofstream out(argv[2]);
            out << "# Climbs the tower from the room at its foot to its top exit.\n";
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
