/*
 * Works out what a player can do in a room of a level, by way in: which exits, targets and
 * checkpoints play comes to, with a string of steps as witness for each, and plays given witnesses
 * back to see that they hold. One game is shared by all of it: the constructor starts the level
 * and keeps a clean snapshot, and the searches restore a snapshot before they play, so no two may
 * be under way at once. room collects the ways in and runs explore on each, which tests its finds
 * with bearsout and turns to alone where they fail. replay takes the same route with the rows it
 * is given.
 */
#include "levels/levelroomproof.h"

#include "entities/entityconstants.h"
#include "game/gamemodes.h"
#include "graphics/graphicsconstants.h"
#include "harness/leveldump.h"
#include "harness/playstart.h"
#include "harness/textadvance.h"
#include "levels/levelstate.h"
#include "playerlevels/editor.h"
#include "playerlevels/editorconstants.h"
#include "rooms/reachsearch.h"
#include "rooms/roomexits.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <unordered_map>

namespace
{
// The frames a level start may take before the player has control, and then before what it
// opens with is read through.
constexpr int START_FRAMES = 150;
constexpr int READ_FRAMES = 3000;

bool inplay(Main& m)
{
    return m.game->gamestate == gamemodes::GAMEMODE && m.game->hascontrol &&
           m.gxgfx.fademode == FADE_NONE;
}

// These names are how facts are matched throughout: in the sets of a row, its witnesses and
// replay. findobjects also sorts by their first letter.
std::string targetname(bool trinket, int index)
{
    return (trinket ? "trinket " : "crewmate ") + std::to_string(index);
}

bool isflag(const std::string& target)
{
    return !roommatrix::flagsof(target).empty();
}

// The states of an exploration from which no run of moves leads anywhere but back among the
// same states: every state whose moves were all tried, none killed the player and none led to a
// state that goes on elsewhere (out of the room, to a target, to a token, or past the search's
// limit).
std::vector<bool> shutin(const reachsearch::moves& moves)
{
    // Begins with every state shut in, strikes those untried or deadly, then follows the moves
    // backwards and strikes whatever leads to a struck one. With 0 to 1 to 2, where 2 is untried,
    // and a tried 3 that leads only to itself, just 3 is left.
    const size_t n = moves.next.size();
    std::vector<std::vector<size_t>> back(n);
    std::vector<size_t> todo;
    std::vector<bool> in(n, true);
    for (size_t k = 0; k < n; k++)
    {
        for (size_t to : moves.next[k])
        {
            back[to].push_back(k);
        }
        if (!moves.tried[k] || moves.dies[k])
        {
            in[k] = false;
            todo.push_back(k);
        }
    }
    while (!todo.empty())
    {
        const size_t k = todo.back();
        todo.pop_back();
        for (size_t from : back[k])
        {
            // A state is struck once and so queued once, which ends the loop even where moves run
            // in circles.
            if (in[from])
            {
                in[from] = false;
                todo.push_back(from);
            }
        }
    }
    return in;
}

reachsearch::step stepof(char c)
{
    // The letter's place in roommatrix::STEPS picks the step at the same place in
    // reachsearch::STEPS, so the two have to keep one order, and c has to be one of the letters.
    return reachsearch::STEPS[std::strchr(roommatrix::STEPS, c) - roommatrix::STEPS];
}

std::string stepcount(size_t k)
{
    return "step " + std::to_string(k + 1);
}
} // namespace

levelroomproof::levelroomproof(const std::string& document, const std::string& name, int index)
    : game(std::make_unique<headlessgame>(""))
{
    // After an error neither scripts nor clean is made. room and replay test error themselves; a
    // caller of entrances or enter has to do so first.
    if ((error = replaceleveltext(document, name, index)))
    {
        return;
    }
    Main& m = *game->game;
    startplayerlevel(m, index, false);
    scripts = std::make_unique<levelflags>(editor::customscript);
    // A set leaves each flag once and in rising order, which fixes its place in watched and so in
    // the lists taken returns.
    std::set<int> set;
    for (const auto& [script, flags] : scripts->sets)
    {
        set.insert(flags.begin(), flags.end());
    }
    for (int f : set)
    {
        // Numbers outside the range are dropped here, as watched is used to index obj.flags
        // unchecked.
        if (f >= 0 && f < NUM_FLAGS)
        {
            watched.push_back(f);
        }
    }
    for (int f = 0; f < START_FRAMES && !inplay(m); f++)
    {
        game->step();
    }
    // A box over the start speaks as play begins: every search begins where a player who has
    // read it through stands, as one who has come from the start into any other room.
    readthrough(*game, READ_FRAMES, textadvance::DEFAULT_DELAY);
    width = editor::mapwidth;
    height = editor::mapheight;
    startx = m.game->edsaverx - 100;
    starty = m.game->edsavery - 100;
    startpx = m.game->edsavex;
    startpy = m.game->edsavey;
    // Needs the level started, since a token's landing place depends on the player's height.
    findobjects();
    // Taken last, so that every search begins with the opening text already read.
    clean = std::make_unique<statebundle>(m);
}

levelroomproof::~levelroomproof() = default;

// The list's layout is a contract: trinkets, then crewmates, then the watched flags in their
// order. newlytaken tells them apart by position, goeson compares whole lists, and room's searches
// share their states by it.
std::vector<int> levelroomproof::taken(Main& m) const
{
    std::vector<int> t = m.obj.collect;
    t.insert(t.end(), m.obj.customcollect.begin(), m.obj.customcollect.end());
    for (int f : watched)
    {
        t.push_back(m.obj.flags[f]);
    }
    return t;
}

std::vector<std::string> levelroomproof::newlytaken(const std::vector<int>& before,
                                                    const std::vector<int>& now) const
{
    // The flags set on one step are one fact: the room goes on with all of them set.
    std::vector<std::string> out;
    std::vector<int> flags;
    const size_t trinkets = NUM_COLLECT;
    // Everything before this index is a trinket or a crewmate. With flags 3 and 7 watched, index
    // records + 1 is flag 7.
    const size_t records = now.size() - watched.size();
    for (size_t k = 0; k < now.size() && k < before.size(); k++)
    {
        // Only a rise from 0 counts; a flag cleared since is not reported.
        if (!now[k] || before[k])
        {
            continue;
        }
        if (k >= records)
        {
            flags.push_back(watched[k - records]);
            continue;
        }
        out.push_back(targetname(k < trinkets, int(k < trinkets ? k : k - trinkets)));
    }
    if (!flags.empty())
    {
        out.push_back(roommatrix::flagfact(flags));
    }
    return out;
}

// Whether the script of the block the player could activate now would set a flag that is still 0.
// Once all its flags are set a press has nothing new to give here.
bool levelroomproof::presses(Main& m, const levelflags& scripts)
{
    const int a = m.game->activeactivity;
    if (a < 0 || a >= m.obj.nblocks)
    {
        return false;
    }
    const std::set<int>& sets = scripts.setby(levelflags::ofblock(m.obj.blocks[a].script));
    return std::any_of(sets.begin(), sets.end(),
                       [&](int f) { return f >= 0 && f < NUM_FLAGS && m.obj.flags[f] == 0; });
}

reachsearch levelroomproof::searcher()
{
    reachsearch s(*game);
    if (!watched.empty())
    {
        // Set only when the level's scripts set flags at all. The lambda holds this, so the
        // searcher may not outlive the proof.
        s.pressable = [this](Main& m) { return presses(m, *scripts); };
    }
    return s;
}

// The flags tested by scripts of the terminals and script boxes in room (x, y), sorted and without
// duplicates. Entity positions are in tiles of the whole level, 40 by 30 to a room. After a failed
// start scripts is null and the list is empty.
std::vector<int> levelroomproof::tested(int x, int y) const
{
    std::set<int> out;
    const int count = std::min(editor::editordata.numedentities, int(editor::edentity.size()));
    for (int i = 0; i < count && scripts; i++)
    {
        const edentitiesclass& e = editor::edentity[i];
        const bool runs = e.t == EDENT_TERMINAL || e.t == EDENT_SCRIPT_BOX;
        if (runs && editor::tileinlevel(e.x, e.y) && e.x / 40 == x && e.y / 30 == y)
        {
            const std::set<int>& t = scripts->testedby(e.scriptname);
            out.insert(t.begin(), t.end());
        }
    }
    return std::vector<int>(out.begin(), out.end());
}

void levelroomproof::findobjects()
{
    Main& m = *game->game;
    const int p = m.obj.getplayer();
    const double height = p >= 0 ? m.obj.entities[p].h : 21;
    const int count = std::min(editor::editordata.numedentities, int(editor::edentity.size()));
    for (int i = 0; i < count; i++)
    {
        const edentitiesclass& e = editor::edentity[i];
        if (!editor::tileinlevel(e.x, e.y))
        {
            continue;
        }
        const bool trinket = e.t == EDENT_TRINKET;
        // Asked for every other kind of entity as well; the index is used only once the type has
        // been checked below.
        const int index = trinket ? editor::findtrinket(i) : editor::findcrewmate(i);
        if ((trinket || e.t == EDENT_CREWMATE) && index < NUM_COLLECT)
        {
            targets.push_back({targetname(trinket, index), e.x / 40, e.y / 30});
        }
        if (e.t == EDENT_WARP_TOKEN && editor::tileinlevel(e.p1, e.p2))
        {
            // The player's feet land two tiles below the top of tile p2. With p1 45, p2 33 and a
            // height of 21 the token leads to room (1, 1), at x 5 * 8 = 40 and y (3 + 2) * 8 - 21
            // = 19.
            tokens.push_back({i, e.x / 40, e.y / 30, e.p1 / 40, e.p2 / 30, (e.p1 % 40) * 8.0,
                              (e.p2 % 30 + 2) * 8.0 - height});
        }
    }
    // Trinkets come first; within each kind the level's own order stays.
    std::stable_sort(targets.begin(), targets.end(),
                     [](const target& a, const target& b)
                     { return a.name[0] == 't' && b.name[0] != 't'; });
}

// What the searches that begin with the same taken list share. reachsearch numbers the states
// through known and moves, and the vectors here go by the same numbers, so a later row finds the
// work of earlier ones done.
struct levelroomproof::space
{
    std::unordered_map<std::string, size_t> known;
    reachsearch::moves moves;
    // By state: whether it was visited, what it comes to, where the player stands, the save
    // point, whether play goes on from it, and whether it can never be left.
    std::vector<bool> visited;
    std::vector<facts> found;
    std::vector<std::string> places;
    std::vector<std::tuple<int, int, int, int, int>> saved;
    std::vector<bool> open;
    std::vector<bool> trapped;

    // Leaves trapped alone: explore works that one out afresh from all the moves after each
    // search.
    void grow(size_t state)
    {
        if (state >= visited.size())
        {
            visited.resize(state + 1);
            found.resize(state + 1);
            places.resize(state + 1);
            saved.resize(state + 1);
            open.resize(state + 1);
        }
    }
};

// Besides the ways it returns, this fills at.runs, which factsat needs to recognise exits, and
// adds the names of the room's slots.
std::vector<roommatrix::entrance> levelroomproof::waysin(roomplay& at,
                                                         std::vector<std::string>& slots)
{
    Main& m = *game->game;
    // The room is loaded from the clean state, so that nothing from an earlier search shows in its
    // edges.
    clean->restore(m);
    m.map.gotoroom(100 + at.x, 100 + at.y, m.gxgfx, *m.game, m.obj, m.music);
    const int rows = 29 + m.map.extrarow;
    std::vector<roommatrix::entrance> ways;
    for (const exitrun& r : roomexits::of(m.map, rows))
    {
        // A slot is only named: it gives no way in, and as it is not in at.runs, leaving through
        // one is no exit either.
        if (roomexits::slot(r))
        {
            slots.push_back(roomexits::name(r));
            continue;
        }
        at.runs.push_back(r);
        for (const roomstart& s : roomexits::entrances(r, rows))
        {
            roommatrix::entrance e;
            e.side = r.side;
            e.first = r.first;
            e.last = r.last;
            e.gravity = s.gravity;
            e.x = s.x;
            e.y = s.y;
            ways.push_back(e);
        }
    }
    if (at.x == startx && at.y == starty)
    {
        roommatrix::entrance e;
        e.kind = roommatrix::START;
        e.x = startpx;
        e.y = startpy;
        ways.push_back(e);
    }
    for (const token& t : tokens)
    {
        if (t.tox == at.x && t.toy == at.y)
        {
            roommatrix::entrance e;
            e.kind = roommatrix::LANDING;
            e.token = t.object;
            e.x = t.landx;
            e.y = t.landy;
            ways.push_back(e);
        }
    }
    return ways;
}

std::vector<roommatrix::entrance> levelroomproof::entrances(int x, int y)
{
    roomplay at{x, y, {}};
    std::vector<std::string> slots;
    return waysin(at, slots);
}

statebundle levelroomproof::enter(int x, int y, const roommatrix::entrance& from,
                                  const std::vector<int>& flags)
{
    Main& m = *game->game;
    clean->restore(m);
    // Set after the restore, which would undo them, and before the room is entered, so that it is
    // entered with them set.
    for (int f : flags)
    {
        m.obj.flags[f] = 1;
    }
    enterworldroom(m, 100 + x, 100 + y, from.x, from.y, from.gravity);
    // goeson reads 0 or more as the player having left by a token, and would stop the search at
    // its first state.
    m.game->edteleportent = -1;
    return statebundle(m);
}

std::optional<statebundle> levelroomproof::after(const roomplay& at, const statebundle& from,
                                                 const std::string& steps,
                                                 const std::string& target)
{
    // Leaves the live game where the last step ended, and the lines below work on from there:
    // nothing may restore a snapshot in between.
    const auto played = bearsout(at, from, steps, target);
    Main& m = *game->game;
    const bool inroom = m.game->roomx == 100 + at.x && m.game->roomy == 100 + at.y;
    // The witness has to give the target on its very last step and leave the player in this room;
    // otherwise there is no place to search on from. The count is read only once the variant is
    // known to hold one.
    if (!std::holds_alternative<size_t>(played) || std::get<size_t>(played) != steps.size() ||
        !inroom)
    {
        return std::nullopt;
    }
    searcher().release();
    presson(*game);
    m.game->edteleportent = -1;
    return statebundle(m);
}

// What the present state comes to, set against where the search began. A state without a player
// comes to nothing.
levelroomproof::facts levelroomproof::factsat(Main& g, const roomplay& at,
                                              const origin& begin) const
{
    facts out;
    const int p = g.obj.getplayer();
    if (p < 0)
    {
        return out;
    }
    const entclass& pl = g.obj.entities[p];
    const bool inroom = g.game->roomx == 100 + at.x && g.game->roomy == 100 + at.y;
    // Tested before the edges, since a token changes the room too and would otherwise be looked up
    // among the runs.
    if (g.game->edteleportent >= 0)
    {
        // The token the player came by: the room's token that lands nearest where it stands.
        const token* best = nullptr;
        const auto far = [&](const token& k)
        { return std::abs(k.landx - pl.xp) + std::abs(k.landy - pl.yp); };
        for (const token& t : tokens)
        {
            const bool here = t.x == at.x && t.y == at.y && t.tox == g.game->roomx - 100 &&
                              t.toy == g.game->roomy - 100;
            // Only tokens of this room that lead to the room the player is in now compete; of two
            // equally near, the first stays.
            best = here && (!best || far(t) < far(*best)) ? &t : best;
        }
        if (best)
        {
            roommatrix::exit e;
            e.token = best->object;
            out.exits.insert(e);
        }
    }
    else if (!inroom && g.game->gamestate == gamemodes::GAMEMODE)
    {
        if (const exitrun* r = roomexits::leftby(pl, 100 + at.x, 100 + at.y, g.game->roomx,
                                                 g.game->roomy, at.runs, width, height))
        {
            // A shaft is crossed one way only, so its gravity says nothing.
            const bool sideways = r->side == 'L' || r->side == 'R';
            const int gravity = sideways ? g.game->gravitycontrol : 0;
            out.exits.insert({r->side, r->first, r->last, gravity, -1});
        }
    }
    for (const std::string& t : newlytaken(begin.taken, taken(g)))
    {
        out.targets.insert(t);
    }
    // Compared with the save point in begin, so the answer depends on whose save point the caller
    // passes: the way in for bearsout and alone, the state before for explore.
    out.checkpoint = savepoint(g) != begin.saved;
    return out;
}

// Whether the search may go on from here: still in the room, in play, not moved by a token,
// nothing taken. A checkpoint does not stop it. The lists are compared whole, so a watched flag
// that is cleared stops it as well.
bool levelroomproof::goeson(Main& g, const roomplay& at, const origin& begin) const
{
    return g.game->roomx == 100 + at.x && g.game->roomy == 100 + at.y &&
           g.game->gamestate == gamemodes::GAMEMODE && g.game->edteleportent < 0 &&
           taken(g) == begin.taken;
}

namespace
{
bool holds(const auto& f, const std::string& fact)
{
    if (fact == roommatrix::CHECKPOINT)
    {
        return f.checkpoint;
    }
    return f.targets.count(fact) ||
           std::any_of(f.exits.begin(), f.exits.end(),
                       [&](const roommatrix::exit& e) { return e.name() == fact; });
}
} // namespace

// Plays the steps from begin and returns how many it took to come to the fact, or the reason it
// did not. The fact is looked for after each step, so an empty string of steps bears out nothing.
std::variant<size_t, std::string> levelroomproof::bearsout(const roomplay& at,
                                                           const statebundle& begin,
                                                           const std::string& steps,
                                                           const std::string& fact)
{
    Main& m = *game->game;
    begin.restore(m);
    const origin o{taken(m), savepoint(m)};
    reachsearch player = searcher();
    player.release();
    for (size_t k = 0; k < steps.size(); k++)
    {
        player.play(stepof(steps[k]));
        // Death comes first: a step that reaches the fact and kills the player does not count.
        if (m.obj.getplayer() < 0 || m.game->deathseq != -1)
        {
            return "the player dies on " + stepcount(k);
        }
        // Has to come before the test of goeson, as leaving the room or taking a target is just
        // what makes that fail. A fact met on the third step returns 3.
        if (holds(factsat(m, at, o), fact))
        {
            return k + 1;
        }
        if (!goeson(m, at, o))
        {
            return "the room's search stops on " + stepcount(k) + ", before " + fact;
        }
    }
    return "the steps end before " + fact;
}

// Searches again from this one way in and returns steps for those wanted facts it meets. It is the
// slower answer for facts whose steps, pieced together from shared states, did not hold.
std::map<std::string, std::string> levelroomproof::alone(const roomplay& at,
                                                         const statebundle& begin,
                                                         std::set<std::string> wanted, int limit)
{
    Main& m = *game->game;
    begin.restore(m);
    const origin o{taken(m), savepoint(m)};
    reachsearch searcher = this->searcher();
    reachsearch::moves moves;
    // Fresh maps, not those of a space: every state met here then comes from begin itself.
    std::unordered_map<std::string, size_t> known;
    searcher.recorded = &moves;
    searcher.known = &known;
    // Each state's parent and the step from it: a state is first met by playing that step from
    // its parent's own snapshot, so the steps back to the start are play itself.
    std::vector<std::pair<size_t, char>> tree;
    std::map<std::string, std::string> out;
    const auto visit = [&](Main& g)
    {
        const size_t k = searcher.visiting;
        const size_t from = searcher.visitingfrom;
        tree.resize(std::max(tree.size(), k + 1));
        // The state a search begins with is its own parent and has no step. For others the last
        // move recorded for the parent is the one that led here.
        tree[k] = {from, from == k ? 0 : roommatrix::STEPS[moves.by[from].back()]};
        const facts f = factsat(g, at, o);
        std::vector<std::string> names(f.targets.begin(), f.targets.end());
        for (const roommatrix::exit& e : f.exits)
        {
            names.push_back(e.name());
        }
        if (f.checkpoint)
        {
            names.push_back(roommatrix::CHECKPOINT);
        }
        for (const std::string& name : names)
        {
            // Erasing makes the first meeting count, and the search ends once nothing is wanted
            // any more.
            if (wanted.erase(name))
            {
                std::string steps;
                // Walks from the state back to the start, so each step goes in at the front: a
                // state reached by a and then b is read as b, a and comes out as ab.
                for (size_t s = k; tree[s].first != s; s = tree[s].first)
                {
                    steps.insert(steps.begin(), tree[s].second);
                }
                out[name] = steps;
            }
        }
        return wanted.empty();
    };
    searcher.explore([&](Main& g) { return goeson(g, at, o); }, visit, limit);
    return out;
}

roommatrix levelroomproof::room(int x, int y, int limit, const std::vector<int>& flags)
{
    roommatrix out;
    out.x = x;
    out.y = y;
    out.flags = flags;
    // Without a usable level or room the matrix comes back with its place and flags but no rows.
    if (error || x < 0 || y < 0 || x >= width || y >= height)
    {
        return out;
    }
    roomplay at{x, y, {}};
    std::vector<roommatrix::entrance> ways = waysin(at, out.slots);
    // Goes with ways by index; whatever joins one has to join the other.
    std::vector<statebundle> begins;
    for (const roommatrix::entrance& w : ways)
    {
        begins.push_back(enter(x, y, w, flags));
    }
    // Keyed by what is taken as a search begins, so ways in that hold the same things share the
    // states they find.
    std::map<std::vector<int>, space> spaces;
    // The ways after a target join the list as a row first takes it, each searched on from
    // where that row's witness of it leaves the player.
    for (size_t k = 0; k < ways.size(); k++)
    {
        // The inner loop adds to ways, so the outer one goes by index and asks for the size each
        // time. It ends because a target gets one way after it, and a set of flags one too.
        out.rows.push_back(explore(at, ways[k], begins[k], limit, spaces));
        for (const std::string& t : out.rows.back().targets)
        {
            // A flag is set on top of those the row's way in had set: one way on for each set
            // of flags, as what the room does may hang on all of them.
            roommatrix::entrance e;
            e.kind = roommatrix::AFTER;
            e.target = t;
            e.origin = ways[k].name();
            e.before = isflag(t) ? ways[k].flagsset() : std::vector<int>();
            const bool known =
                t == last ||
                std::any_of(ways.begin(), ways.end(),
                            [&](const roommatrix::entrance& w)
                            {
                                // Flags are matched by the set they add up to: flag 3 and then 7
                                // is the same way on as 7 and then 3. A trinket or crewmate is
                                // matched by name, so only the first row to take it gives a way
                                // on.
                                return w.kind == roommatrix::AFTER &&
                                       (isflag(t) ? isflag(w.target) && w.flagsset() == e.flagsset()
                                                  : w.target == t);
                            });
            // The lookup cannot fail, because explore drops every target it has no witness for.
            std::optional<statebundle> then =
                known ? std::nullopt : after(at, begins[k], out.rows.back().witnesses.at(t), t);
            if (then)
            {
                ways.push_back(e);
                begins.push_back(std::move(*then));
            }
        }
    }
    for (const auto& [taken, in] : spaces)
    {
        // A state shared by several rows counts once; the same place with other things taken
        // counts again.
        out.states += in.known.size();
    }
    return out;
}

// Fills the shared space from this way in, then walks its recorded moves to find what this row
// reaches, and last plays each find from begin, so that a row keeps only facts that real play
// bears out.
roommatrix::row levelroomproof::explore(const roomplay& at, const roommatrix::entrance& from,
                                        const statebundle& begin, int limit,
                                        std::map<std::vector<int>, space>& spaces)
{
    Main& m = *game->game;
    begin.restore(m);
    const origin o{taken(m), savepoint(m)};
    space& in = spaces[o.taken];
    reachsearch searcher = this->searcher();
    searcher.recorded = &in.moves;
    searcher.known = &in.known;
    const auto visit = [&](Main& g)
    {
        const size_t k = searcher.visiting;
        in.grow(k);
        // Met by an earlier row with the same things taken; its facts are kept.
        if (in.visited[k])
        {
            return false;
        }
        in.visited[k] = true;
        const int p = g.obj.getplayer();
        if (p >= 0)
        {
            const entclass& pl = g.obj.entities[p];
            in.places[k] = std::to_string(int(pl.xp)) + "," + std::to_string(int(pl.yp)) +
                           (g.game->gravitycontrol ? " up" : " down");
        }
        in.saved[k] = savepoint(g);
        // A checkpoint counts where the step into the state moved the save point on.
        const size_t parent = searcher.visitingfrom;
        // Set against the state before, not the way in, because other rows with other save points
        // use this state too. The first state has no state before it and uses its own.
        in.found[k] = factsat(g, at, {o.taken, parent == k ? o.saved : in.saved[parent]});
        in.open[k] = goeson(g, at, o);
        // Never stops the search: it ends when the states run out or at the limit.
        return false;
    };
    // A state goes on only while the player is in the room, in play, and has taken nothing new:
    // what lies beyond a target is searched from where it was taken.
    searcher.explore([&](Main& g) { return goeson(g, at, o); }, visit, limit);
    // Worked out again for the whole space, as moves found by this row may open a way out of
    // states that seemed shut in.
    in.trapped = shutin(in.moves);

    // Out from the way in over the moves, nearest first: the first state that comes to each
    // fact gives its witness.
    roommatrix::row row;
    row.from = from;
    const size_t n = in.visited.size();
    // One past the last state, standing for not reached yet.
    const size_t none = n;
    std::vector<size_t> parent(n, none);
    std::vector<char> step(n, 0);
    std::map<std::string, size_t> first;
    std::deque<size_t> todo{searcher.started};
    // The start is its own parent, which marks it as reached.
    parent[searcher.started] = searcher.started;
    while (!todo.empty())
    {
        const size_t k = todo.front();
        todo.pop_front();
        for (const roommatrix::exit& e : in.found[k].exits)
        {
            row.exits.insert(e);
            // emplace keeps the entry already there, and states come nearest first, so each fact
            // stays with its nearest state.
            first.emplace(e.name(), k);
        }
        for (const std::string& t : in.found[k].targets)
        {
            row.targets.insert(t);
            first.emplace(t, k);
        }
        if (in.found[k].checkpoint)
        {
            first.emplace(roommatrix::CHECKPOINT, k);
        }
        const bool tried = k < in.moves.tried.size() && in.moves.tried[k];
        // A state play could go on from but whose moves were not all tried means the limit cut the
        // search, and the row may lack facts.
        row.cut = row.cut || (in.open[k] && !tried);
        if (row.trap.empty() && k < in.trapped.size() && in.trapped[k])
        {
            row.trap = in.places[k];
        }
        // moves.next can be shorter than the list of visited states, so its size is checked before
        // each use.
        for (size_t j = 0; k < in.moves.next.size() && j < in.moves.next[k].size(); j++)
        {
            const size_t to = in.moves.next[k][j];
            if (to < n && parent[to] == none)
            {
                parent[to] = k;
                step[to] = roommatrix::STEPS[in.moves.by[k][j]];
                todo.push_back(to);
            }
        }
    }
    // The moves lead to a fact when play from the way in does: a state of the same key met
    // from elsewhere may differ in what its key leaves out.
    std::set<std::string> unborne;
    for (const auto& [fact, state] : first)
    {
        std::string steps;
        for (size_t k = state; k != searcher.started; k = parent[k])
        {
            steps.insert(steps.begin(), step[k]);
        }
        const auto played = bearsout(at, begin, steps, fact);
        if (const size_t* n = std::get_if<size_t>(&played))
        {
            // Play may come to the fact sooner than the moves did: borne out on step 9 of 12, the
            // witness keeps 9. replay accepts a fact only on the last step, so the rest has to go.
            row.witnesses[fact] = steps.substr(0, *n);
        }
        else
        {
            unborne.insert(fact);
        }
    }
    // A whole search of its own, run only when some fact failed.
    const std::map<std::string, std::string> found =
        unborne.empty() ? std::map<std::string, std::string>() : alone(at, begin, unborne, limit);
    for (const std::string& fact : unborne)
    {
        if (const auto w = found.find(fact); w != found.end())
        {
            row.witnesses[fact] = w->second;
            continue;
        }
        // No play from the way in comes to it: the fact is not the row's.
        row.targets.erase(fact);
        for (auto e = row.exits.begin(); e != row.exits.end();)
        {
            e = e->name() == fact ? row.exits.erase(e) : std::next(e);
        }
    }
    return row;
}

// Returns a line for each thing that does not hold, and none when all do. witnesses is added to,
// not reset, so a caller can sum it over rooms.
std::vector<std::string> levelroomproof::replay(const roommatrix& given, size_t& witnesses)
{
    const std::string room = given.place();
    if (error || given.x < 0 || given.y < 0 || given.x >= width || given.y >= height)
    {
        return {room + " is not in the level"};
    }
    std::vector<std::string> failures;
    roomplay at{given.x, given.y, {}};
    std::vector<std::string> slots;
    const std::vector<roommatrix::entrance> ways = waysin(at, slots);
    const auto named = [](const auto& list, const std::string& name, auto&& of) {
        return std::find_if(list.begin(), list.end(), [&](const auto& k) { return of(k) == name; });
    };
    const auto wayname = [](const roommatrix::entrance& e) { return e.name(); };
    const auto rowname = [](const roommatrix::row& r) { return r.from.name(); };
    // waysin knows no ways after a target, so only edges, the start and landings are held to
    // having a row.
    for (const roommatrix::entrance& w : ways)
    {
        if (named(given.rows, w.name(), rowname) == given.rows.end())
        {
            failures.push_back(room + " from " + w.name() + ": the way in has no row");
        }
    }
    // The starting state of each row gone through so far. A row after a target needs the row it
    // came from to stand earlier in the list, which is the order room writes them in.
    std::map<std::string, statebundle> begins;
    for (const roommatrix::row& r : given.rows)
    {
        const std::string where = room + " from " + r.from.name() + ": ";
        std::optional<statebundle> begin;
        if (r.from.kind != roommatrix::AFTER)
        {
            const auto w = named(ways, r.from.name(), wayname);
            if (w == ways.end())
            {
                failures.push_back(where + "no way into the room");
                continue;
            }
            begin = enter(at.x, at.y, *w, given.flags);
        }
        else
        {
            const auto o = named(given.rows, r.from.origin, rowname);
            // All three have to hold before the lookups on the next line, which would throw
            // otherwise.
            const bool held = o != given.rows.end() && begins.count(r.from.origin) &&
                              o->witnesses.count(r.from.target);
            begin = held ? after(at, begins.at(r.from.origin), o->witnesses.at(r.from.target),
                                 r.from.target)
                         : std::nullopt;
            if (!begin)
            {
                failures.push_back(where + "the witness from " + r.from.origin +
                                   " does not leave the player in the room with " + r.from.target);
                continue;
            }
        }
        for (const auto& [fact, steps] : r.witnesses)
        {
            witnesses++;
            const auto played = bearsout(at, *begin, steps, fact);
            if (const std::string* why = std::get_if<std::string>(&played))
            {
                failures.push_back(where + fact + ": " + *why);
            }
            else if (std::get<size_t>(played) != steps.size())
            {
                // Coming to the fact too soon fails as well. stepcount counts from 0, hence the 1
                // taken off: 3 steps played reads as step 3.
                failures.push_back(where + fact + ": reached on " +
                                   stepcount(std::get<size_t>(played) - 1) + " of " +
                                   std::to_string(steps.size()));
            }
        }
        // Moved away only now, as the witnesses above are all played from it. A row whose start
        // failed is not here, so the rows that follow from it fail too.
        begins.emplace(r.from.name(), std::move(*begin));
    }
    return failures;
}
