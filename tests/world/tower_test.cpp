// The tower model: its wrapping lookups, and a checker that proves what the tower frame relies
// on in the compiled-in maps, up to a climber who can get from each way in to the way out
// under the scrolling view.
#include "worldfixture.h"

#include "entities/entityconstants.h"
#include "harness/playstart.h"
#include "world/worldconstants.h"

#include <functional>
#include <queue>
#include <set>

namespace
{
bool solid(int t)
{
    return t >= TILE_TOWER_SOLID_FIRST && t <= TILE_TOWER_SOLID_LAST;
}

// The rows of one of the three maps, read through the lookups as the game reads them.
struct towermap
{
    const towerclass& tower;
    bool mini;
    int rows;
    int at(int x, int y) const { return mini ? tower.miniat(x, y, 0) : tower.at(x, y, 0); }
};

// Row ranges, inclusive.
using ranges = std::vector<std::pair<int, int>>;
bool inranges(const ranges& r, int y)
{
    return std::any_of(r.begin(), r.end(), [y](auto p) { return y >= p.first && y <= p.second; });
}

void expectedgeopen(const towermap& m, int column, const ranges& open)
{
    for (int y = 0; y < m.rows; y++)
    {
        const int t = m.at(column, y);
        if (inranges(open, y))
        {
            EXPECT_EQ(t, 0) << "column " << column << " row " << y;
        }
        else
        {
            EXPECT_TRUE(solid(t)) << "column " << column << " row " << y;
        }
    }
}

void expectonlytiles(const towermap& m, const std::set<int>& allowed)
{
    for (int y = 0; y < m.rows; y++)
    {
        for (int x = 0; x < 40; x++)
        {
            EXPECT_TRUE(allowed.count(m.at(x, y))) << x << "," << y << ": " << m.at(x, y);
        }
    }
}

void expectspikesbacked(const towermap& m)
{
    for (int y = 0; y < m.rows; y++)
    {
        for (int x = 0; x < 40; x++)
        {
            const int t = m.at(x, y);
            if (t == 6 || t == 8)
            {
                EXPECT_TRUE(solid(m.at(x, y + 1))) << "floor spike " << x << "," << y;
            }
            else if (t == 7 || t == 9)
            {
                EXPECT_TRUE(solid(m.at(x, y - 1))) << "ceiling spike " << x << "," << y;
            }
            else if (t == 10)
            {
                EXPECT_TRUE(solid(m.at(x - 1, y))) << "wall spike " << x << "," << y;
            }
            else if (t == 11)
            {
                EXPECT_TRUE(solid(m.at(x + 1, y))) << "wall spike " << x << "," << y;
            }
        }
    }
}

std::set<int> tilerange(std::initializer_list<std::pair<int, int>> spans)
{
    std::set<int> out;
    for (auto [a, b] : spans)
    {
        for (int t = a; t <= b; t++)
        {
            out.insert(t);
        }
    }
    return out;
}

// A climber two cells wide and three high, resting on a floor or under a ceiling, who walks,
// steps off ledges and flips; a fall goes straight down or up. Walking a cell takes 1.4 frames,
// falling one 0.8 (plus a start-up of 2, or 3 after a flip). The view scrolls 2 pixels a frame,
// a quarter of a cell; the climber dies once the top of its box is 26 cells below the top of
// the view or above its top, and may wait while it stands or hangs.
class climber
{
public:
    // The view starts at the foot of a climb and at the top of a descent, unless entered at
    // the other end (atfar), where it stands at its limit.
    climber(const towermap& m, bool climbs, std::set<std::pair<int, int>> blocked = {},
            bool atfar = false)
        : map(m), climbs(climbs), lines(std::move(blocked)), maxview(m.rows - 29),
          viewstart(climbs != atfar ? maxview : 0)
    {
    }

    struct state
    {
        int r, c;
        bool down;
        bool operator<(const state& o) const
        {
            return std::tie(r, c, down) < std::tie(o.r, o.c, o.down);
        }
    };

    // The earliest arrival at a state that satisfies goal, or -1.
    double reach(state start, const std::function<bool(int, int)>& goal)
    {
        times.clear();
        from.clear();
        using item = std::pair<double, state>;
        auto later = [](const item& a, const item& b) { return a.first > b.first; };
        std::priority_queue<item, std::vector<item>, decltype(later)> open(later);
        times[start] = 0;
        open.push({0, start});
        while (!open.empty())
        {
            auto [t, s] = open.top();
            open.pop();
            if (times[s] != t)
            {
                continue;
            }
            if (goal(s.r, s.c))
            {
                end = s;
                return t;
            }
            for (int dc : {-1, 1})
            {
                const int nc = s.c + dc;
                if (!wraps(s.r) && (nc < 0 || nc > 38))
                {
                    if (goal(s.r, nc))
                    {
                        relax(open, s, {s.r, nc, s.down}, t, 1.4);
                    }
                    continue;
                }
                if (!free(s.r, nc))
                {
                    continue;
                }
                int fell = 0;
                const int r = fall(s.r, nc, s.down, fell);
                if (r >= 0)
                {
                    relax(open, s, {r, (nc + 40) % 40, s.down}, t,
                          1.4 + fell * 0.8 + (fell ? 2 : 0));
                }
            }
            int fell = 0;
            const int r = fall(s.r, s.c, !s.down, fell);
            if (r >= 0 && fell > 0)
            {
                relax(open, s, {r, s.c, !s.down}, t, fell * 0.8 + 3);
            }
        }
        return -1;
    }

    // The resting states of the last route found, from the start to the goal.
    std::vector<state> route() const
    {
        std::vector<state> out = {end};
        for (auto it = from.find(end); it != from.end(); it = from.find(it->second))
        {
            out.push_back(it->second);
        }
        std::reverse(out.begin(), out.end());
        return out;
    }

    bool visited(int r, int c) const
    {
        return std::any_of(times.begin(), times.end(),
                           [&](auto& e) {
                               return e.first.r <= r && r <= e.first.r + 2 && e.first.c <= c &&
                                      c <= e.first.c + 1;
                           });
    }

private:
    const towermap& map;
    bool climbs;
    std::set<std::pair<int, int>> lines;
    double maxview;
    double viewstart;
    std::map<state, double> times;
    std::map<state, state> from;
    state end{};

    // The tower frame carries the climber round the sides only in the middle of the main tower.
    bool wraps(int r) const
    {
        const int view = 8 * r - 120;
        return !map.mini && view >= 500 && view <= 5000;
    }
    int column(int r, int c) const { return wraps(r) ? (c + 40) % 40 : c; }
    bool bad(int r, int c) const
    {
        const int t = map.at(c, r);
        return (t != 0 && t != TILE_TOWER_DECOR) || lines.count({(r + map.rows) % map.rows, c});
    }
    bool free(int r, int c) const
    {
        for (int k = 0; k < 3; k++)
        {
            if (bad(r + k, column(r, c)) || bad(r + k, column(r, c + 1)))
            {
                return false;
            }
        }
        return true;
    }
    bool supported(int r, int c, bool down) const
    {
        const int y = down ? r + 3 : r - 1;
        return solid(map.at(column(r, c), y)) || solid(map.at(column(r, c + 1), y));
    }
    int fall(int r, int c, bool down, int& fell) const
    {
        fell = 0;
        while (!supported(r, c, down))
        {
            r += down ? 1 : -1;
            fell++;
            if (!free(r, c) || fell > map.rows)
            {
                return -1;
            }
        }
        return r;
    }
    double view(double t) const
    {
        return climbs ? std::max(0.0, viewstart - t / 4) : std::min(maxview, viewstart + t / 4);
    }
    // In view: the top of the box below the top of the view and less than 26 cells down.
    bool inview(int r, double t) const
    {
        const double d = r - view(t);
        return d > 0 && d < 25;
    }

    // A move from a at time t that takes cost frames: the climber may wait first (where it
    // stands or hangs) until it can both start in view and arrive in view.
    template <typename Q> void relax(Q& open, state a, state b, double t, double cost)
    {
        double start = t;
        while (!(inview(a.r, start) && inview(b.r, start + cost)))
        {
            start += 1;
            if (start > t + 200 || (climbs ? a.r - view(start) >= 25 : a.r - view(start) <= 0))
            {
                return;
            }
        }
        const double arrival = start + cost;
        auto it = times.find(b);
        if (it == times.end() || arrival < it->second)
        {
            times[b] = arrival;
            from[b] = a;
            open.push({arrival, b});
        }
    }
};

// The cells under the Final Challenge's gravity lines, as room loading places them.
std::set<std::pair<int, int>> challengelines()
{
    const int spans[][4] = {{69, 69, 7, 23},  {80, 80, 23, 33}, {57, 57, 7, 23},  {63, 63, 13, 33},
                            {33, 39, 27, 27}, {41, 41, 15, 26}, {43, 49, 27, 27}, {41, 41, 28, 33},
                            {26, 26, 7, 24},  {2, 2, 4, 15},    {19, 19, 9, 33}};
    std::set<std::pair<int, int>> out;
    for (const auto& s : spans)
    {
        for (int r = s[0]; r <= s[1]; r++)
        {
            for (int col = s[2]; col <= s[3]; col++)
            {
                out.insert({r, col});
            }
        }
    }
    return out;
}

const ranges TOWER_GAPS = {{162, 164}, {228, 231}, {235, 301}, {308, 320}, {402, 404},
                           {416, 441}, {445, 450}, {455, 460}, {475, 478}, {562, 567}};
} // namespace

TEST_F(worldtest, towerlookupswrapandrepeattheedgecolumnsonce)
{
    towerclass& t = map.tower;
    t.minitowermode = false;
    for (int y : {20, 163, 500})
    {
        EXPECT_EQ(t.at(-1, y, 0), t.at(0, y, 0));
        EXPECT_EQ(t.at(40, y, 0), t.at(39, y, 0));
        EXPECT_EQ(t.at(41, y, 0), 0);
        EXPECT_EQ(t.at(-2, y, 0), 0);
        EXPECT_EQ(t.backat(-1, y, 0), 0);
    }
    const int probe = 3;
    EXPECT_EQ(t.at(probe, -1, 0), t.contents[probe + 699 * 40]);
    EXPECT_EQ(t.at(probe, 700, 0), t.contents[probe]);
    EXPECT_EQ(t.at(probe, 0, -3), t.contents[probe]);
    EXPECT_EQ(t.at(probe, 0, -8), t.contents[probe + 699 * 40]);
    EXPECT_EQ(t.at(probe, 12, 100), t.contents[probe + 24 * 40]);
    EXPECT_EQ(t.backat(probe, 120, 0), t.back[probe]);
    EXPECT_EQ(t.backat(probe, -1, 0), t.back[probe + 119 * 40]);

    t.loadminitower1();
    t.minitowermode = true;
    EXPECT_EQ(t.at(probe, 100, 0), t.minitower[probe]);
    EXPECT_EQ(t.at(probe, -1, 0), t.minitower[probe + 99 * 40]);
    EXPECT_EQ(t.at(0, 15, 0), 0); // the minitower's exit, where the main tower is wall
    EXPECT_TRUE(solid(t.contents[15 * 40]));
}

// The drawing reads a whole row at once: the same tiles as the lookup, across the wrap, with
// the view's offset, in both towers.
TEST_F(worldtest, arowofthetowerreadsasitslookups)
{
    towerclass& t = map.tower;
    t.loadminitower1();
    for (bool mini : {false, true})
    {
        t.minitowermode = mini;
        for (int y : {-1, 0, 29, 99, 100, 699, 700})
        {
            for (int yoff : {-8, -3, 0, 5, 5371})
            {
                const int* row = t.row(y, yoff);
                for (int x = 0; x < 40; x++)
                {
                    EXPECT_EQ(row[x], t.at(x, y, yoff))
                        << mini << " " << x << "," << y << "+" << yoff;
                }
            }
        }
    }
    t.minitowermode = false;
}

TEST_F(worldtest, themaintowerkeepsitsfeatures)
{
    map.tower.minitowermode = false;
    const towermap m{map.tower, false, TOWER_ROWS};
    expectonlytiles(m, tilerange({{0, 0}, {6, 24}, {28, 28}}));
    for (int y : {0, 5, 684, 699})
    {
        for (int x = 0; x < 40; x++)
        {
            EXPECT_TRUE(solid(m.at(x, y))) << x << "," << y;
        }
    }
    ranges left = TOWER_GAPS;
    left.push_back({678, 683});
    ranges right = TOWER_GAPS;
    right.push_back({6, 15});
    expectedgeopen(m, 0, left);
    expectedgeopen(m, 39, right);
    expectspikesbacked(m);

    // Every checkpoint and trinket stands in open cells; a checkpoint rests on a floor or under
    // a ceiling.
    player();
    gotoroom(109, 109);
    int checked = 0;
    for (int i = 0; i < obj.nentity; i++)
    {
        const entclass& e = obj.entities[i];
        if (!e.active || (e.type != ETYPE_CHECKPOINT && e.type != ETYPE_TRINKET))
        {
            continue;
        }
        checked++;
        const int c = int(e.xp) / 8, r = int(e.yp) / 8;
        for (int y = r; y < r + 2; y++)
        {
            for (int x = c; x < c + 2; x++)
            {
                EXPECT_EQ(m.at(x, y), 0) << "entity at " << e.xp << "," << e.yp;
            }
        }
        if (e.type == ETYPE_CHECKPOINT)
        {
            const bool floor = solid(m.at(c, r + 2)) && solid(m.at(c + 1, r + 2));
            const bool ceiling = solid(m.at(c, r - 1)) && solid(m.at(c + 1, r - 1));
            EXPECT_TRUE(floor || ceiling) << "checkpoint at " << e.xp << "," << e.yp;
        }
    }
    EXPECT_EQ(checked, 20);
}

TEST_F(worldtest, theminitowersandthebackdropkeeptheirfeatures)
{
    map.tower.loadminitower1();
    const towermap panic{map.tower, true, MINITOWER_ROWS};
    expectonlytiles(panic, tilerange({{0, 0}, {6, 7}, {12, 24}, {28, 28}}));
    for (int y = 0; y <= 7; y++)
    {
        for (int x = 0; x < 40; x++)
        {
            EXPECT_TRUE(solid(panic.at(x, y)));
        }
    }
    for (int y = 93; y <= 99; y++)
    {
        for (int x = 9; x <= 33; x++)
        {
            EXPECT_EQ(panic.at(x, y), 0);
        }
    }
    expectedgeopen(panic, 0, {{13, 20}});
    expectedgeopen(panic, 39, {{75, 79}, {84, 88}, {92, 96}});
    expectspikesbacked(panic);

    map.tower.loadminitower2();
    const towermap challenge{map.tower, true, MINITOWER_ROWS};
    expectonlytiles(challenge, tilerange({{0, 0}, {6, 28}}));
    expectedgeopen(challenge, 39, {{4, 7}});
    expectedgeopen(challenge, 0, {{13, 17}, {21, 25}, {92, 95}});
    expectspikesbacked(challenge);

    const towerclass& t = map.tower;
    int plain = 0;
    std::set<std::vector<int>> rows;
    for (int y = 0; y < TOWER_BACK_ROWS; y++)
    {
        std::vector<int> row;
        for (int x = 0; x < 40; x++)
        {
            const int b = t.backat(x, y, 0);
            EXPECT_TRUE(b >= 0 && b <= 5);
            plain += b <= 1;
            row.push_back(b);
        }
        rows.insert(row);
    }
    EXPECT_GT(plain * 4, 3 * TOWER_BACK_ROWS * 40);
    // No two rows alike, so the pattern has no period shorter than the whole backdrop.
    EXPECT_EQ(rows.size(), size_t(TOWER_BACK_ROWS));
}

TEST_F(worldtest, thetowerisclimbablefromthefoottothetop)
{
    map.tower.minitowermode = false;
    const towermap m{map.tower, false, TOWER_ROWS};
    climber c(m, true);
    // In at the foot on the left, standing on the floor; out by the corridor at the top right.
    const double t = c.reach({681, 0, true}, [](int r, int col) { return r <= 13 && col >= 38; });
    ASSERT_GT(t, 0);
    EXPECT_LT(t, TOWER_MAX_YPOS / 2.0);
    // Both trinkets lie where the climber can get.
    EXPECT_TRUE(c.visited(527, 3));
    EXPECT_TRUE(c.visited(402, 35));
}

TEST_F(worldtest, theminitowerscanbecrossed)
{
    map.tower.loadminitower1();
    map.tower.minitowermode = true;
    const towermap panic{map.tower, true, MINITOWER_ROWS};
    climber down(panic, false);
    EXPECT_GT(down.reach({18, 0, true}, [](int r, int c) { return c >= 38 && r >= 75 && r <= 94; }),
              0);

    map.tower.loadminitower2();
    const towermap challenge{map.tower, true, MINITOWER_ROWS};
    // The room's gravity lines turn a climber round; the ways up must not cross them.
    const std::set<std::pair<int, int>> lines = challengelines();
    for (const auto& [r, col] : lines)
    {
        EXPECT_EQ(challenge.at(col, r), 0) << "line over " << col << "," << r;
    }
    climber up(challenge, true, lines);
    auto out = [](int r, int c) { return r <= 5 && c >= 38; };
    EXPECT_GT(up.reach({93, 3, true}, out), 0);
    climber fromtop(challenge, true, lines, true);
    EXPECT_GT(fromtop.reach({15, 0, true}, out), 0);
    EXPECT_GT(fromtop.reach({23, 0, true}, out), 0);
}

namespace
{
// A pad that follows a checked route in the real game, frame by frame, walking with the d-pad
// and flipping with the action button, under the tower frame's own camera, physics and deadly
// edges.
class routetest : public worldtest
{
protected:
    enum kind
    {
        ALIGN,
        LAND,
        FLIP
    };
    struct command
    {
        kind k;
        int col;
        int row;
        bool down;
        int dir; // the way to walk, 1 right or -1 left (0: no walk)
    };

    // The route as pad commands: walk to a column, walk off an edge and land, flip.
    static std::vector<command> plan(const std::vector<climber::state>& route)
    {
        std::vector<command> out;
        for (size_t i = 1; i < route.size(); i++)
        {
            const climber::state& a = route[i - 1];
            const climber::state& b = route[i];
            const int dir = (b.c - a.c + 40) % 40 == 1 ? 1 : b.c == a.c ? 0 : -1;
            if (a.down != b.down)
            {
                out.push_back({FLIP, b.c, b.r, b.down, 0});
            }
            else if (a.r != b.r)
            {
                out.push_back({LAND, b.c, b.r, b.down, dir});
            }
            else if (!out.empty() && out.back().k == ALIGN && out.back().dir == dir)
            {
                out.back().col = b.c;
            }
            else
            {
                out.push_back({ALIGN, b.c, b.r, b.down, dir});
            }
        }
        return out;
    }

    void hold(const std::string& control)
    {
        if (held != control)
        {
            if (!held.empty())
            {
                run.press(held, 0);
            }
            if (!control.empty())
            {
                run.press(control, 1);
            }
            held = control;
        }
    }

    // Plays the route from the room the game is in, then walks out to the right. Stops when the
    // room changes; an empty answer when it did so alive, else what went wrong.
    std::string follow(const std::vector<climber::state>& route, bool climbs)
    {
        const std::vector<command> steps = plan(route);
        const int roomx = game.roomx, roomy = game.roomy;
        size_t next = 0;
        bool pressed = false;
        for (int frames = 0; frames < 4000; frames++)
        {
            if (game.roomx != roomx || game.roomy != roomy)
            {
                return "";
            }
            const int p = obj.getplayer();
            if (p < 0)
            {
                return "no player";
            }
            const entclass& e = obj.entities[p];
            if (game.deathseq != -1)
            {
                return "died at " + std::to_string(e.xp) + "," + std::to_string(e.yp) +
                       " on step " + std::to_string(next) + " of " + std::to_string(steps.size());
            }
            const double boxx = e.xp + e.cx;
            const int row = int(e.yp + e.cy) / 8;
            const bool resting = game.gravitycontrol == 0 ? e.onground > 0 : e.onroof > 0;
            // A walk that slid off its ledge has done the next step already: catch up.
            if (next < steps.size() && resting && steps[next].k == ALIGN &&
                std::abs(row - steps[next].row) > 1)
            {
                for (size_t k = next + 1; k < steps.size() && k < next + 4; k++)
                {
                    if (steps[k].k == LAND && std::abs(row - steps[k].row) <= 1)
                    {
                        next = k + 1;
                        break;
                    }
                }
            }
            if (next >= steps.size())
            {
                hold("BUTTON_22"); // out by the exit on the right
                run.step();
                continue;
            }
            const command& cmd = steps[next];
            // How far the target still lies the way the route walks (through the wrap if need
            // be).
            double dist = cmd.dir * (8 * cmd.col + 2 - boxx);
            if (dist < -160)
            {
                dist += 320;
            }
            // Let go early: the player slides on for about three frames of its speed.
            const double brake = 3 * std::abs(e.vx) + 1;
            const std::string way = cmd.dir > 0 ? "BUTTON_22" : "BUTTON_21";
            const std::string back = cmd.dir > 0 ? "BUTTON_21" : "BUTTON_22";
            const std::string steer = cmd.dir == 0   ? ""
                                      : dist > brake ? way
                                      : dist < -2    ? back
                                                     : "";
            // Ahead of the view: wait while the place to go to would still lie beyond its edge
            // on arrival (a fall covers about ten pixels a frame, the view two).
            const double falltime = std::abs(row - cmd.row) * 0.8 + 3;
            const double ahead = 8 * cmd.row - map.ypos;
            const bool early = climbs ? cmd.row < row && ahead + 2 * falltime < 16
                                      : cmd.row > row && ahead - 2 * falltime > 190;
            if (cmd.k == FLIP)
            {
                if (!pressed)
                {
                    hold("");
                    if (!early)
                    {
                        run.press("BUTTON_96", 1);
                        pressed = true;
                    }
                }
                else
                {
                    run.press("BUTTON_96", 0);
                    if (resting && (game.gravitycontrol == 0) == cmd.down &&
                        std::abs(row - cmd.row) <= 1)
                    {
                        pressed = false;
                        next++;
                    }
                }
            }
            else if (cmd.k == LAND)
            {
                hold(early && resting ? "" : steer);
                if (resting && std::abs(row - cmd.row) <= 1)
                {
                    next++;
                }
            }
            else
            {
                hold(steer);
                if (resting && std::abs(dist) <= 2 && std::abs(e.vx) < 0.5)
                {
                    next++;
                }
            }
            run.step();
        }
        return "stuck on step " + std::to_string(next) + " of " + std::to_string(steps.size());
    }

    // Enters a tower room with the player at the given cell, as the runner's rooms do.
    void enter(int x, int y, int c, int r)
    {
        fixtureroom room;
        room.rows.assign(30, tilerow({}));
        room.roomx = x;
        room.roomy = y;
        room.playerx = 8 * c + 2 - 6;
        room.playery = 8 * r - 2;
        enterfixtureroom(m, room);
    }

    std::string held;
};
} // namespace

TEST_F(routetest, theclimbholdsupintherealgame)
{
    map.tower.minitowermode = false;
    const towermap tall{map.tower, false, TOWER_ROWS};
    climber c(tall, true);
    ASSERT_GT(c.reach({681, 0, true}, [](int r, int col) { return r <= 13 && col >= 38; }), 0);
    enter(109, 109, 0, 681);
    EXPECT_EQ(follow(c.route(), true), "");
    EXPECT_EQ(game.roomx, 110);
    EXPECT_EQ(game.roomy, 104);
}

TEST_F(routetest, theminitowersholdupintherealgame)
{
    map.finalmode = true;
    map.tower.loadminitower2();
    map.tower.minitowermode = true;
    const towermap challenge{map.tower, true, MINITOWER_ROWS};
    climber up(challenge, true, challengelines());
    ASSERT_GT(up.reach({93, 3, true}, [](int r, int c) { return r <= 5 && c >= 38; }), 0);
    enter(51, 54, 3, 93);
    EXPECT_EQ(follow(up.route(), true), "");
    EXPECT_EQ(game.roomx, 52);
    EXPECT_EQ(game.roomy, 53);

    map.tower.loadminitower1();
    const towermap panic{map.tower, true, MINITOWER_ROWS};
    climber down(panic, false);
    ASSERT_GT(down.reach({18, 0, true}, [](int r, int c) { return c >= 38 && r >= 75 && r <= 94; }),
              0);
    enter(49, 52, 0, 18);
    EXPECT_EQ(follow(down.route(), false), "");
    EXPECT_EQ(game.roomx, 50);
    EXPECT_EQ(game.roomy, 53);
}
