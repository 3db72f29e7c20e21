#include "levels/levelsolver.h"

#include "game/eventstates.h"
#include "harness/textadvance.h"
#include "levels/levelrating.h"
#include "levels/levelroomproof.h"
#include "levels/levelstate.h"
#include "playerlevels/editor.h"
#include "shell/statebundle.h"

#include <algorithm>

namespace
{
// The most frames a notice, a scene or the level's end may take before the player is free.
constexpr int SETTLE_FRAMES = 3000;
// Frames standing still after a leg that must pass without a death.
constexpr int AFTERWARDS = 15;
// The most times a leg stops on its way: for a scene or a box, or a room nearer the target.
constexpr int INTERRUPTIONS = 60;
// How far the rooms a leg explores may stray from the shortest ways to its target, by turns.
constexpr int SLACKS[] = {0, 2, 1000};

const char* WALK_CONTROL[] = {"BUTTON_21", "", "BUTTON_22"};

// A scene or a box has begun: the reader takes over until it is done. A script box touched, or a
// script that leaves the player in control and shows nothing (one that tests or sets flags), is
// no stop: the search plays on through it, and a box waiting at a room's entrance is no wall.
bool interrupted(Main& m)
{
    const int state = m.game->state;
    const bool box = state >= STATE_SCRIPTBOX && state < STATE_SCRIPTBOX + NUM_SCRIPTBOX_STATES;
    const bool quiet = m.game->hascontrol && !m.game->advancetext && (state == 0 || box);
    return !quiet && (m.script.running || m.game->advancetext || state != 0);
}

std::string where(const levelmap::target& t)
{
    const std::string room = "room (" + std::to_string(t.rx) + "," + std::to_string(t.ry) + ")";
    if (t.kind == levelmap::PLACE)
    {
        return "place " + std::to_string(t.x) + "," + std::to_string(t.y) + " " +
               std::to_string(t.w) + "x" + std::to_string(t.h) + " of " + room;
    }
    return std::string(t.kind == levelmap::CREWMATE ? "crewmate " : "trinket ") +
           std::to_string(t.index) + " in " + room;
}
} // namespace

levelsolver::levelsolver(headlessgame& run)
    : level(levelmap::ofloaded()), run(run), search(run), flags(editor::customscript)
{
    if (flags.anyset())
    {
        search.pressable = [this](Main& m) { return levelroomproof::presses(m, flags); };
    }
    startroom = std::max(0, currentroom());
    search.admit = [this](Main& m, int still) { return admits(m, still); };
}

void levelsolver::playcarefully(int difficulty)
{
    margins = FORGIVING;
    safewaits = difficulty >= SAFEWAITSFROM;
}

bool levelsolver::admits(Main& m, int still)
{
    // A wait begins on the step that brings it to WAIT frames (the search counts whole steps,
    // and the player may have stood for the end of the step before); later steps of it stand
    // where this one did.
    const bool begins =
        still >= levelrating::WAIT && still - reachsearch::FRAMES < levelrating::WAIT;
    return (margin == 0 || levelrating::nearest(m) >= margin) &&
           (!safewaits || !begins || !levelrating::enemiesmove(m) || standsfor(SAFEWAIT));
}

bool levelsolver::standsfor(int frames)
{
    Main& m = *run.game;
    const statebundle saved(m);
    const int frame = run.frame;
    const int deaths = m.game->deathcounts;
    bool alive = true;
    for (int n = 0; n < frames && alive; n++)
    {
        run.step();
        alive = m.game->deathseq == -1 && m.game->deathcounts == deaths;
    }
    saved.restore(m);
    run.frame = frame;
    return alive;
}

int levelsolver::currentroom() const
{
    return levelroom(*run.game);
}

bool levelsolver::found(const levelmap::target& t) const
{
    const entityclass& obj = run.game->obj;
    if (t.kind == levelmap::PLACE)
    {
        const int p = obj.getplayer();
        if (p < 0 || currentroom() != level.room(t.rx, t.ry))
        {
            return false;
        }
        const entclass& e = obj.entities[p];
        const double l = e.xp + e.cx;
        const double top = e.yp + e.cy;
        return l + e.w > t.x && l < t.x + t.w && top + e.h > t.y && top < t.y + t.h;
    }
    const std::vector<int>& taken = t.kind == levelmap::CREWMATE ? obj.customcollect : obj.collect;
    return t.index >= 0 && t.index < int(taken.size()) && taken[t.index] == 1;
}

void levelsolver::record(int frame, const std::string& control, int value)
{
    input += std::to_string(frame) + " " + control + " " + std::to_string(value) + "\n";
}

int levelsolver::next(int last) const
{
    const std::vector<int> d = level.distances(std::max(0, currentroom()));
    int best = -1;
    auto away = [&](int i) { return d[level.room(level.targets[i].rx, level.targets[i].ry)]; };
    // Trinkets and places first, then the crewmates; the last one only when it is all that is
    // left.
    for (int pass = 0; pass < 3 && best < 0; pass++)
    {
        for (int i = 0; i < int(level.targets.size()); i++)
        {
            const levelmap::target& t = level.targets[i];
            const bool crew = t.kind == levelmap::CREWMATE;
            const bool now = pass == 0 ? !crew : pass == 1 ? crew && i != last : i == last;
            if (now && !done[i] && !found(t) &&
                (best < 0 || (away(i) >= 0 && away(i) < away(best))))
            {
                best = i;
            }
        }
    }
    return best;
}

int levelsolver::lastcrewmate() const
{
    if (lastroom < 0)
    {
        // The crewmate farthest from the start.
        const std::vector<int> d = level.distances(std::max(0, currentroom()));
        int last = -1;
        for (size_t i = 0; i < level.targets.size(); i++)
        {
            const levelmap::target& t = level.targets[i];
            if (t.kind == levelmap::CREWMATE &&
                (last < 0 || d[level.room(t.rx, t.ry)] >=
                                 d[level.room(level.targets[last].rx, level.targets[last].ry)]))
            {
                last = int(i);
            }
        }
        return last;
    }
    for (size_t i = 0; i < level.targets.size(); i++)
    {
        if (level.targets[i].kind == levelmap::CREWMATE &&
            level.room(level.targets[i].rx, level.targets[i].ry) == lastroom)
        {
            return int(i);
        }
    }
    return -1;
}

bool levelsolver::walk(const levelmap::target& t)
{
    for (int m : margins)
    {
        margin = m;
        if (walkwithin(t))
        {
            kept = std::min(kept, m);
            margin = 0;
            return true;
        }
    }
    margin = 0;
    return false;
}

bool levelsolver::walkwithin(const levelmap::target& t)
{
    const int to = level.room(t.rx, t.ry);
    rescued = run.game->game->crewmates;
    auto goal = [this, &t](Main& m) { return (found(t) || stops(m)) && keeps(t, m) && survives(); };
    for (int slack : SLACKS)
    {
        const std::vector<bool> rooms = level.between(std::max(0, currentroom()), to, slack);
        if (rooms.empty())
        {
            return false;
        }
        if (go(goal, rooms))
        {
            return true;
        }
        // A wide room can hold more ways than one breadth of the search keeps: one room nearer
        // at a time, its exits are many and one of them is found.
        const std::vector<int> way = level.path(std::max(0, currentroom()), to);
        if (slack == SLACKS[0] && way.size() >= 2)
        {
            std::vector<bool> here(level.opens.size(), false);
            here[way[0]] = true;
            auto nearer = [this, &way, &t](Main& m)
            { return (currentroom() == way[1] || stops(m)) && keeps(t, m) && survives(); };
            if (go(nearer, here))
            {
                return true;
            }
        }
    }
    return false;
}

bool levelsolver::go(const std::function<bool(Main&)>& goal, const std::vector<bool>& rooms)
{
    auto inside = [this, &rooms](Main& m)
    {
        const int r = currentroom();
        return r >= 0 && rooms[r] && m.game->crewmates == rescued;
    };
    std::vector<reachsearch::step> path;
    const int first = run.frame;
    if (!search.search(goal, inside, limit, path))
    {
        return false;
    }
    input += reachsearch::inputlines(path, first);
    if (!path.empty() && path.back().walk != 0)
    {
        record(run.frame, WALK_CONTROL[path.back().walk + 1], 0);
    }
    search.release();
    return true;
}

std::optional<std::string> levelsolver::leg(const levelmap::target& t)
{
    kept = levelrating::FAR;
    for (int n = 0; n < INTERRUPTIONS && !found(t); n++)
    {
        if (!walk(t))
        {
            return "no way to " + where(t) + " from room (" +
                   std::to_string(run.game->game->roomx - 100) + "," +
                   std::to_string(run.game->game->roomy - 100) + ") at frame " +
                   std::to_string(run.frame);
        }
        if (interrupted(*run.game))
        {
            heard.insert(scene(*run.game));
        }
        if (!settle())
        {
            return "play is held past " + std::to_string(SETTLE_FRAMES) + " frames on the way to " +
                   where(t);
        }
    }
    if (!found(t))
    {
        return "scenes keep stopping the way to " + where(t);
    }
    legs.push_back(where(t) + " at frame " + std::to_string(run.frame - 1) + ", margin " +
                   std::to_string(kept) + " px");
    return std::nullopt;
}

std::pair<int, std::string> levelsolver::scene(Main& m) const
{
    return {currentroom(), m.script.scriptname};
}

bool levelsolver::stops(Main& m) const
{
    return interrupted(m) && heard.count(scene(m)) == 0;
}

bool levelsolver::keeps(const levelmap::target& t, Main& m) const
{
    const bool target = t.kind == levelmap::CREWMATE && found(t);
    return m.game->crewmates == rescued + (target ? 1 : 0);
}

bool levelsolver::survives()
{
    Main& m = *run.game;
    const statebundle saved(m);
    const int frame = run.frame;
    const int deaths = m.game->deathcounts;
    run.press(WALK_CONTROL[0], 0);
    run.press(WALK_CONTROL[2], 0);
    bool alive = settle(false);
    for (int n = 0; n < AFTERWARDS && alive; n++)
    {
        run.step();
        alive = m.game->deathseq == -1;
    }
    alive = alive && m.game->deathcounts == deaths;
    saved.restore(m);
    run.frame = frame;
    return alive;
}

bool levelsolver::settle(bool keep)
{
    const auto pressed = [this](int frame, bool down)
    { record(frame, textadvance::BUTTON, down ? 1 : 0); };
    return readthrough(run, SETTLE_FRAMES, readdelay,
                       keep ? std::function<void(int, bool)>(pressed) : nullptr);
}

std::optional<std::string> levelsolver::solve()
{
    if (!settle())
    {
        return "the level's start holds play past " + std::to_string(SETTLE_FRAMES) + " frames";
    }
    const int last = lastcrewmate();
    if (last < 0 && tolist)
    {
        return "the level has no crewmate to rescue last";
    }
    if (last >= 0)
    {
        lastroom = level.room(level.targets[last].rx, level.targets[last].ry);
    }
    done.assign(level.targets.size(), false);
    for (int t = next(last); t >= 0; t = next(last))
    {
        if (auto error = leg(level.targets[t]))
        {
            return error;
        }
        done[t] = true;
    }
    if (tolist && !onlevellist(*run.game))
    {
        return "play did not end on the level list after the last crewmate";
    }
    return std::nullopt;
}
