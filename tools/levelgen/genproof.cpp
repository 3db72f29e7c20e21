#include "levelgen/genproof.h"

#include "levels/levelfairness.h"
#include "levels/levelroomproof.h"

#include <algorithm>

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

genprover genproof::prover(int index)
{
    return [index](const std::string& document, const genneeds& n) -> std::optional<std::string>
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
        if (auto e = check(proof.room(n.x, n.y), n))
        {
            return e;
        }
        return changedstates(proof, n);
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
