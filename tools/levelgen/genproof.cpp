#include "levelgen/genproof.h"

#include "levels/levelfairness.h"
#include "levels/levelroomproof.h"
#include "playerlevels/editor.h"
#include "playerlevels/editorconstants.h"
#include "rooms/roomexits.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

namespace
{
const char SIDES[] = {'T', 'R', 'B', 'L'};

// The middle of a port's span, along its side.
int cellof(const genport& p)
{
    return p.block * BLOCK_CELLS + (PORT_FIRST + PORT_LAST) / 2;
}

bool reaches(const roommatrix& m, const genport& from, const genport& to)
{
    return m.reaches(SIDES[from.side], cellof(from), SIDES[to.side], cellof(to));
}

std::string portname(const genport& p)
{
    return std::string(1, SIDES[p.side]) + " " +
           std::to_string(p.block * BLOCK_CELLS + PORT_FIRST) + "-" +
           std::to_string(p.block * BLOCK_CELLS + PORT_LAST);
}

bool holds(const roommatrix::entrance& e, const genport& p)
{
    return e.kind == roommatrix::EDGE && e.side == SIDES[p.side] && e.first <= cellof(p) &&
           cellof(p) <= e.last;
}

// The row leaves the room through the port's run.
bool leaves(const roommatrix::row& r, const genport& p)
{
    return std::any_of(r.exits.begin(), r.exits.end(),
                       [&](const roommatrix::exit& e) {
                           return e.token < 0 && e.side == SIDES[p.side] && e.first <= cellof(p) &&
                                  cellof(p) <= e.last;
                       });
}

bool takestrinket(const roommatrix& m, const genport& from)
{
    return std::any_of(m.rows.begin(), m.rows.end(),
                       [&](const roommatrix::row& r)
                       {
                           return holds(r.from, from) &&
                                  std::any_of(r.targets.begin(), r.targets.end(),
                                              [](const std::string& t)
                                              { return t.rfind("trinket ", 0) == 0; });
                       });
}
// The cells of room (x, y) of the document loaded.
std::vector<int> cellsof(int x, int y)
{
    std::vector<int> out;
    for (int row = 0; row < 30; row++)
    {
        const auto at = editor::contents.begin() + (x * 40 + (y * 30 + row) * editor::GRID_COLUMNS);
        out.insert(out.end(), at, at + 40);
    }
    return out;
}

// Each room proved so far, each version by its cells.
using provedrooms = std::map<int, std::vector<std::pair<std::vector<int>, roommatrix>>>;

// The matrices of the rooms proved before that the document holds, by room, room r aside: the
// version with the cells it has now, proved again where it has been made again in a proof that
// ran elsewhere. A room of rock all through is not made yet.
std::map<int, roommatrix> asnow(levelroomproof& proof, provedrooms& made, int r)
{
    std::map<int, roommatrix> out;
    for (auto& [room, versions] : made)
    {
        const std::vector<int> cells = cellsof(room % proof.width, room / proof.width);
        if (room == r || std::find(cells.begin(), cells.end(), 0) == cells.end())
        {
            continue;
        }
        auto same = std::find_if(versions.begin(), versions.end(),
                                 [&](const auto& v) { return v.first == cells; });
        if (same == versions.end())
        {
            versions.emplace_back(cells, proof.room(room % proof.width, room / proof.width));
            same = std::prev(versions.end());
        }
        out[room] = same->second;
    }
    return out;
}

// A way in of a proved room, with the ways in it leads on to among the proved rooms; `free` when
// it also leads out of them (into a room not proved, by a token, or by setting a flag, whose
// change may open a way), `come` when the player comes to it from outside them.
struct waynode
{
    int room = 0;
    size_t row = 0;
    std::vector<size_t> next;
    bool free = false;
    bool come = false;
};

// Whether the room beyond that side of room (by x + y * width) wraps across it whatever the
// flags, so that no one comes out of it there.
bool wrapsacross(const std::vector<int>& wraps, int room, char side, int width, int height)
{
    const auto [x, y] =
        roomexits::beyond(100 + room % width, 100 + room / width, side, width, height);
    const size_t beyond = size_t(x - 100 + (y - 100) * width);
    const int axis = side == 'L' || side == 'R' ? WARPDIR_HORIZONTAL : WARPDIR_VERTICAL;
    return beyond < wraps.size() && (wraps[beyond] & axis);
}

// The ways in of the proved rooms, as the full proof links them.
std::vector<waynode> waynodes(const std::map<int, roommatrix>& proved, int width, int height,
                              const std::vector<int>& wraps)
{
    std::vector<waynode> nodes;
    std::map<std::pair<int, size_t>, size_t> at;
    for (const auto& [room, m] : proved)
    {
        for (size_t k = 0; k < m.rows.size(); k++)
        {
            at[{room, k}] = nodes.size();
            nodes.push_back({room, k, {}, false, false});
        }
    }
    const auto across = [&](int room, char side)
    {
        const auto [x, y] =
            roomexits::beyond(100 + room % width, 100 + room / width, side, width, height);
        return proved.find(x - 100 + (y - 100) * width);
    };
    for (waynode& v : nodes)
    {
        const roommatrix& m = proved.at(v.room);
        const roommatrix::row& row = m.rows[v.row];
        v.come =
            row.from.kind == roommatrix::LANDING ||
            (row.from.kind == roommatrix::EDGE && across(v.room, row.from.side) == proved.end() &&
             !wrapsacross(wraps, v.room, row.from.side, width, height));
        for (const roommatrix::exit& e : row.exits)
        {
            const auto beyond = e.token >= 0 ? proved.end() : across(v.room, e.side);
            v.free = v.free || beyond == proved.end();
            for (size_t j = 0; beyond != proved.end() && j < beyond->second.rows.size(); j++)
            {
                if (roommatrix::leadsinto(e, beyond->second.rows[j].from))
                {
                    v.next.push_back(at[{beyond->first, j}]);
                }
            }
        }
        for (const std::string& t : row.targets)
        {
            v.free = v.free || !roommatrix::flagsof(t).empty();
            for (size_t j = 0; j < m.rows.size(); j++)
            {
                if (m.rows[j].from.kind == roommatrix::AFTER && m.rows[j].from.target == t)
                {
                    v.next.push_back(at[{v.room, j}]);
                }
            }
        }
    }
    return nodes;
}

// The ways in marked or, `back`, that lead on to one marked, or else that one marked leads on to.
std::vector<bool> closed(const std::vector<waynode>& nodes, std::vector<bool> out, bool back)
{
    for (bool grew = true; grew;)
    {
        grew = false;
        for (size_t k = 0; k < nodes.size(); k++)
        {
            for (size_t j : nodes[k].next)
            {
                const size_t from = back ? j : k;
                const size_t to = back ? k : j;
                grew = grew || (out[from] && !out[to]);
                out[to] = out[to] || out[from];
            }
        }
    }
    return out;
}

// The ways in that hold the mark.
std::vector<bool> marked(const std::vector<waynode>& nodes, bool waynode::*mark)
{
    std::vector<bool> out(nodes.size());
    for (size_t k = 0; k < nodes.size(); k++)
    {
        out[k] = nodes[k].*mark;
    }
    return out;
}

// The rooms the player can come to from way in k.
std::set<int> roomsfrom(const std::vector<waynode>& nodes, size_t k)
{
    std::vector<bool> from(nodes.size(), false);
    from[k] = true;
    const std::vector<bool> reached = closed(nodes, std::move(from), false);
    std::set<int> rooms;
    for (size_t j = 0; j < nodes.size(); j++)
    {
        if (reached[j])
        {
            rooms.insert(nodes[j].room);
        }
    }
    return rooms;
}

// Of the axes the rooms wrap on, those no script of the level changes.
std::vector<int> fixedwraps(const levelroomproof& proof, std::vector<int> wraps)
{
    for (const auto& [x, y] : proof.scripts->rewarped)
    {
        const size_t room = size_t(x + y * proof.width);
        if (x >= 0 && x < proof.width && room < wraps.size())
        {
            wraps[room] = 0;
        }
    }
    return wraps;
}

std::string roomlist(const std::set<int>& rooms, int width)
{
    std::string out;
    for (int room : rooms)
    {
        out += (out.empty() ? "(" : ", (") + std::to_string(room % width) + "," +
               std::to_string(room / width) + ")";
    }
    return out;
}
} // namespace

std::optional<std::string> genproof::check(const roommatrix& m, const genneeds& n)
{
    if (n.entry >= 0)
    {
        const genport& in = n.ports[size_t(n.entry)];
        for (int k : n.onward)
        {
            const genport& on = n.ports[size_t(k)];
            if (!reaches(m, in, on))
            {
                return "no way from " + portname(in) + " on to " + portname(on);
            }
            if (!reaches(m, on, in))
            {
                return "no way back from " + portname(on) + " to " + portname(in);
            }
        }
        if (n.trinket && !takestrinket(m, in))
        {
            return "the trinket cannot be reached from " + portname(in);
        }
    }
    for (const genport& p : n.ports)
    {
        if (std::none_of(n.ports.begin(), n.ports.end(),
                         [&](const genport& q) { return reaches(m, p, q); }))
        {
            return "no way out from " + portname(p);
        }
    }
    for (const roommatrix::row& r : m.rows)
    {
        if (r.cut)
        {
            return "from " + r.from.name() + " the search was cut short at its limit";
        }
        if (!r.trap.empty())
        {
            return "from " + r.from.name() + " the player can be shut in at " + r.trap;
        }
        // Where a target is taken, the player must still get out of the room.
        if (r.from.kind == roommatrix::AFTER &&
            std::none_of(n.ports.begin(), n.ports.end(),
                         [&](const genport& p) { return leaves(r, p); }))
        {
            return "no way out " + r.from.name();
        }
    }
    return std::nullopt;
}

std::optional<std::string> genproof::wayback(const std::map<int, roommatrix>& proved, int r,
                                             int width, int height, const std::vector<int>& wraps)
{
    const std::vector<waynode> nodes = waynodes(proved, width, height, wraps);
    const std::vector<bool> free = closed(nodes, marked(nodes, &waynode::free), true);
    const std::vector<bool> come = closed(nodes, marked(nodes, &waynode::come), false);
    for (size_t k = 0; k < nodes.size(); k++)
    {
        if (nodes[k].room == r && come[k] && !free[k])
        {
            return "from " + proved.at(r).rows[nodes[k].row].from.name() +
                   " the player can reach only rooms " + roomlist(roomsfrom(nodes, k), width) +
                   ", which lead back into each other and never on to the rest of the level";
        }
    }
    return std::nullopt;
}

genprover genproof::prover(int index)
{
    auto made = std::make_shared<provedrooms>();
    return
        [index, made](const std::string& document, const genneeds& n) -> std::optional<std::string>
    {
        levelroomproof proof(document, "playerlevel_" + std::to_string(index) + ".xml", index);
        if (proof.error)
        {
            return proof.error;
        }
        // The fairness rules first: they play a few hundred frames, the room's search many more.
        const std::vector<std::string> unfair =
            levelfairness::check(proof, n.x, n.y, levelfairness::slotdifficulty(index));
        if (!unfair.empty())
        {
            return unfair.front();
        }
        const std::vector<int> cells = cellsof(n.x, n.y);
        const roommatrix m = proof.room(n.x, n.y);
        if (auto e = check(m, n))
        {
            return e;
        }
        if (auto e = changedstates(proof, n))
        {
            return e;
        }
        const int r = n.x + n.y * proof.width;
        std::map<int, roommatrix> proved = asnow(proof, *made, r);
        proved[r] = m;
        if (auto e = wayback(proved, r, proof.width, proof.height, fixedwraps(proof, n.wraps)))
        {
            return e;
        }
        (*made)[r].emplace_back(cells, m);
        return std::nullopt;
    };
}

std::optional<std::string> genproof::changedstates(levelroomproof& proof, const genneeds& n)
{
    // The full proof enters a room with any set of the flags its own scripts test, each a state
    // its changes leave it in. A change may open or close a way, which is what it is for, but
    // in no state may the player be shut in or a search be cut short.
    const std::vector<int> tested = proof.tested(n.x, n.y);
    for (size_t set = 1; set < (size_t(1) << tested.size()); set++)
    {
        std::vector<int> flags;
        for (size_t k = 0; k < tested.size(); k++)
        {
            if (set >> k & 1)
            {
                flags.push_back(tested[k]);
            }
        }
        const roommatrix m = proof.room(n.x, n.y, levelroomproof::LIMIT, flags);
        for (const roommatrix::row& r : m.rows)
        {
            const std::string state =
                "with flags " + roommatrix::flaglist(flags) + ": from " + r.from.name();
            if (r.cut)
            {
                return state + " the search was cut short at its limit";
            }
            if (!r.trap.empty())
            {
                return state + " the player can be shut in at " + r.trap;
            }
        }
    }
    return std::nullopt;
}
