#include "reachsearch.h"

#include <deque>
#include <set>

void reachsearch::restore(const snapshot& s)
{
    Main& m = *run.game;
    m.obj = s.obj;
    *m.game = s.game;
    m.map = s.map;
    m.help = s.help;
    m.script = s.script;
    run.frame = s.frame;
    hold(s.walk);
}

void reachsearch::hold(int walk)
{
    run.press("BUTTON_21", walk < 0 ? 1 : 0);
    run.press("BUTTON_22", walk > 0 ? 1 : 0);
    held = walk;
}

void reachsearch::play(const step& s)
{
    hold(s.walk);
    for (int f = 0; f < FRAMES; f++)
    {
        run.press("BUTTON_96", s.flip && f == 0 ? 1 : 0);
        run.step();
    }
}

// Where the player is, coarsely, and how it moves: two states with the same key are taken to
// lead to the same places.
std::string reachsearch::key(Main& m) const
{
    const int p = m.obj.getplayer();
    if (p < 0)
    {
        return "";
    }
    const entclass& e = m.obj.entities[p];
    auto sign = [](double v) { return v > 0.5 ? 1 : v < -0.5 ? -1 : 0; };
    return std::to_string(m.game->roomx) + "," + std::to_string(m.game->roomy) + ":" +
           std::to_string(int(e.xp) / 4) + "," + std::to_string(int(e.yp) / 4) + ":" +
           std::to_string(m.game->gravitycontrol) + std::to_string(sign(e.vx)) +
           std::to_string(sign(e.vy));
}

bool reachsearch::search(const std::function<bool(Main&)>& goal, int limit, std::vector<step>& path)
{
    Main& m = *run.game;
    std::deque<snapshot> nodes;
    nodes.emplace_back(m, run.frame, held);
    std::set<std::string> seen{key(m)};
    const step steps[] = {{0, false}, {1, false}, {-1, false}, {0, true}, {1, true}, {-1, true}};
    for (size_t n = 0; n < nodes.size() && int(nodes.size()) < limit; n++)
    {
        for (const step& s : steps)
        {
            restore(nodes[n]);
            play(s);
            const int p = m.obj.getplayer();
            const bool alive = p >= 0 && m.game->deathseq == -1;
            const std::string k = key(m);
            if (!alive || !seen.insert(k).second)
            {
                continue;
            }
            nodes.emplace_back(m, run.frame, held);
            nodes.back().parent = n;
            nodes.back().taken = s;
            if (goal(m))
            {
                std::vector<step> found;
                for (size_t at = nodes.size() - 1; at != 0; at = nodes[at].parent)
                {
                    found.insert(found.begin(), nodes[at].taken);
                }
                path.insert(path.end(), found.begin(), found.end());
                return true;
            }
        }
    }
    restore(nodes[0]);
    return false;
}

std::string reachsearch::inputlines(const std::vector<step>& path, int first)
{
    std::string out;
    int walk = 0;
    int frame = first;
    for (const step& s : path)
    {
        if (s.walk != walk)
        {
            if (walk != 0)
            {
                out += std::to_string(frame) + (walk < 0 ? " BUTTON_21 0\n" : " BUTTON_22 0\n");
            }
            if (s.walk != 0)
            {
                out += std::to_string(frame) + (s.walk < 0 ? " BUTTON_21 1\n" : " BUTTON_22 1\n");
            }
            walk = s.walk;
        }
        if (s.flip)
        {
            out += std::to_string(frame) + " BUTTON_96 1\n" + std::to_string(frame + 1) +
                   " BUTTON_96 0\n";
        }
        frame += FRAMES;
    }
    return out;
}
