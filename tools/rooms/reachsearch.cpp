#include "rooms/reachsearch.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

reachsearch::reachsearch(headlessgame& run) : run(run)
{
    // Nothing the game decides reads these back: the render phase still runs every frame and
    // keeps its counters and animation going, it just paints onto nothing.
    gxgraphicsclass& g = run.game->gxgfx;
    for (surface* s :
         {&g.backbuffer, &g.screenbuffer, &g.menubuffer, &g.frontbuffer, &g.towerbuffer,
          &g.bigbuffer, &g.buffer, &g.temptile, &g.tempsprite, &g.stillbuffer})
    {
        *s = surface(0, 0, s->transparent);
    }
}

template <class saved> void reachsearch::restore(saved&& s)
{
    std::forward<saved>(s).state.restore(*run.game);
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
        if (s.press)
        {
            run.press("BUTTON_100", f == 0 ? 1 : 0);
        }
        run.step();
    }
}

bool reachsearch::canpress(Main& m) const
{
    return pressable && m.game->activeactivity > -1 && pressable(m);
}

// The player's place in whole pixels; nowhere without a player.
std::pair<int, int> reachsearch::place(Main& m)
{
    const int p = m.obj.getplayer();
    return p < 0 ? std::pair{-1, -1}
                 : std::pair{int(m.obj.entities[p].xp), int(m.obj.entities[p].yp)};
}

// Where the player is, coarsely, and how it moves: two states with the same key are taken to
// lead to the same places. The numbers are packed as they are, so keys are short and cheap to
// compare.
std::string reachsearch::key(Main& m) const
{
    const int p = m.obj.getplayer();
    if (p < 0)
    {
        return "";
    }
    const entclass& e = m.obj.entities[p];
    auto sign = [](double v) { return v > 0.5 ? 1 : v < -0.5 ? -1 : 0; };
    std::string k;
    auto add = [&k](int v) { k.append(reinterpret_cast<const char*>(&v), sizeof v); };
    // A scene that holds the player still (the map screen of a radio call, say) still moves on:
    // the game mode, the script and how far it has got tell its frames apart.
    for (int v : {m.game->roomx, m.game->roomy, int(e.xp) / 4, int(e.yp) / 4,
                  m.game->gravitycontrol, sign(e.vx), sign(e.vy), m.game->gamestate,
                  int(m.script.running), m.script.position, m.script.scriptdelay})
    {
        add(v);
    }
    // Where the hazards are, coarsely, so that waiting for one to pass is a new state.
    for (int i = 0; i < m.obj.nentity; i++)
    {
        const entclass& h = m.obj.entities[i];
        if (h.active && h.rule == RULE_HAZARD)
        {
            add(int(h.xp) / 16);
            add(int(h.yp) / 16);
        }
    }
    // A scene moves on by its bars and boxes too, which its script waits for without moving on
    // its own (a box that speaks holds the player still while its bars come in).
    for (int v : {m.gxgfx.cutscenebarspos, int(m.gxgfx.showcutscenebars), int(m.game->advancetext),
                  int(m.game->pausescript), m.gxgfx.ntextbox})
    {
        add(v);
    }
    // A press changes the level through its flags alone: the player stands where it stood.
    if (pressable)
    {
        for (size_t i = 0; i < m.obj.flags.size(); i += 32)
        {
            int bits = 0;
            for (size_t b = 0; b < 32 && i + b < m.obj.flags.size(); b++)
            {
                bits |= (m.obj.flags[i + b] != 0 ? 1 : 0) << b;
            }
            add(bits);
        }
    }
    return k;
}

bool reachsearch::breadthfirst(const std::function<bool(Main&)>& expand,
                               const std::function<bool(Main&)>& found, int limit,
                               std::vector<node>& nodes, size_t& hit, bool& complete)
{
    Main& m = *run.game;
    const snapshot start(m, run.frame, held, canpress(m));
    std::vector<snapshot> breadth{start};
    // Each state's number: its place in this search's list, or across searches when known is set.
    std::unordered_map<std::string, size_t> own;
    std::unordered_map<std::string, size_t>& seen = known ? *known : own;
    const auto [first, isnew] = seen.emplace(key(m), seen.size());
    started = first->second;
    std::vector<size_t> ids{started};
    nodes.assign(1, node{0, {}});
    if (!isnew)
    {
        breadth.clear();
    }
    const auto note = [this](size_t from, size_t to, bool died, const step& s)
    {
        if (recorded)
        {
            moves& r = *recorded;
            const size_t size = std::max({r.next.size(), from + 1, to + 1});
            r.next.resize(size);
            r.by.resize(size);
            r.dies.resize(size);
            r.tried.resize(size);
            r.tried[from] = true;
            r.dies[from] = r.dies[from] || died;
            if (from != to)
            {
                r.next[from].push_back(to);
                r.by[from].push_back(static_cast<unsigned char>(&s - STEPS));
            }
        }
    };
    complete = true;
    while (!breadth.empty() && int(nodes.size()) < limit)
    {
        std::vector<snapshot> next;
        for (snapshot& from : breadth)
        {
            const size_t parent = from.node;
            const size_t steps = from.press ? std::size(STEPS) : PRESS;
            for (size_t t = 0; t < steps; t++)
            {
                const step& s = STEPS[t];
                // The last step from a state is the last use of its snapshot.
                if (t + 1 == steps)
                {
                    restore(std::move(from));
                }
                else
                {
                    restore(from);
                }
                const std::pair<int, int> was = place(m);
                play(s);
                const int p = m.obj.getplayer();
                if (p < 0 || m.game->deathseq != -1)
                {
                    note(ids[parent], ids[parent], true, s);
                    continue;
                }
                const std::pair<int, int> spot = from.still > 0 ? from.spot : was;
                const std::pair<int, int> now = place(m);
                const bool kept = !s.flip && now.second == spot.second &&
                                  std::abs(now.first - spot.first) <= SPOT;
                const int still = kept ? from.still + FRAMES : 0;
                if (admit && !admit(m, still))
                {
                    continue;
                }
                const auto [at, fresh] = seen.emplace(key(m), seen.size());
                note(ids[parent], at->second, false, s);
                if (!fresh)
                {
                    continue;
                }
                nodes.push_back(node{parent, s});
                ids.push_back(at->second);
                visiting = at->second;
                visitingfrom = ids[parent];
                if (found(m))
                {
                    hit = nodes.size() - 1;
                    restore(start);
                    return true;
                }
                if (!expand(m))
                {
                    continue;
                }
                if (int(next.size()) >= BREADTH)
                {
                    complete = false;
                    continue;
                }
                next.emplace_back(m, run.frame, held, canpress(m));
                next.back().node = nodes.size() - 1;
                next.back().still = still;
                next.back().spot = kept ? spot : now;
            }
        }
        breadth = std::move(next);
    }
    complete = complete && breadth.empty();
    restore(start);
    return false;
}

bool reachsearch::search(const std::function<bool(Main&)>& goal, int limit, std::vector<step>& path)
{
    return search(
        goal, [](Main&) { return true; }, limit, path);
}

bool reachsearch::search(const std::function<bool(Main&)>& goal,
                         const std::function<bool(Main&)>& expand, int limit,
                         std::vector<step>& path)
{
    std::vector<node> nodes;
    size_t hit = 0;
    bool complete = false;
    if (!breadthfirst(expand, goal, limit, nodes, hit, complete))
    {
        return false;
    }
    std::vector<step> found;
    for (size_t at = hit; at != 0; at = nodes[at].parent)
    {
        found.insert(found.begin(), nodes[at].taken);
    }
    // Play the steps again from the start so the game is left in the state found.
    for (const step& s : found)
    {
        play(s);
    }
    path.insert(path.end(), found.begin(), found.end());
    return true;
}

bool reachsearch::explore(const std::function<bool(Main&)>& expand,
                          const std::function<bool(Main&)>& visit, int limit)
{
    std::vector<node> nodes;
    size_t hit = 0;
    bool complete = false;
    // The start's number: the one it already has, or the one it is about to get.
    const std::string first = key(*run.game);
    visiting = !known ? 0 : known->count(first) ? known->at(first) : known->size();
    visitingfrom = visiting;
    return visit(*run.game) || breadthfirst(expand, visit, limit, nodes, hit, complete) || complete;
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
        const char* button = s.flip ? "BUTTON_96" : s.press ? "BUTTON_100" : nullptr;
        if (button)
        {
            out += std::to_string(frame) + " " + button + " 1\n" + std::to_string(frame + 1) + " " +
                   button + " 0\n";
        }
        frame += FRAMES;
    }
    return out;
}
