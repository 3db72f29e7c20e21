/*
 * Turns lines of three fields into facts grouped by room coordinates, stopping with a message at
 * the first line it cannot read. Each fact carries the key of its line, with the map and
 * conditions named there, so that within can later keep the facts whose key holds. Once the lines
 * are read, parse hands each exit to the room across the edge and the full list of seals to the
 * rooms in the map; both passes depend on having seen the whole text.
 */
#include "rooms/reachfacts.h"

#include "common/toolfile.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <sstream>

namespace
{
std::string trim(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    const auto last = s.find_last_not_of(" \r");
    return first == std::string::npos ? "" : s.substr(first, last - first + 1);
}

std::vector<std::string> fields(const std::string& line)
{
    std::vector<std::string> out;
    std::istringstream in(line);
    // A bar always separates, so a reason containing one gives a fourth field and parse turns the
    // line down. Text that ends right after a bar yields no empty last field.
    for (std::string f; std::getline(in, f, '|');)
    {
        out.push_back(trim(f));
    }
    return out;
}

// The room a line speaks of: "X,Y", "X,Y:MAP", "X,Y if COND..." or "X,Y:MAP if COND...". An
// error, or "" for a line of none of the forms.
std::optional<std::string> readkey(const std::string& text, reachkey& key)
{
    // Conditions are cut off first, so the colon searched for below can only belong to the room.
    // Without " if ", cond is npos and the later substr takes the whole text.
    const auto cond = text.find(" if ");
    if (cond != std::string::npos)
    {
        if (auto error = roomobjects::readconditions(text.substr(cond + 4), key.conditions))
        {
            return error;
        }
    }
    const std::string room = trim(text.substr(0, cond));
    const auto colon = room.find(':');
    key.map = colon == std::string::npos ? "" : room.substr(colon + 1);
    char tail = 0;
    const bool named =
        colon == std::string::npos || (!key.map.empty() && key.map.find(' ') == std::string::npos);
    // The %c matches only when something follows the second number, so a count of 2 means the text
    // ended there: "3,4" gives 2, "3,4x" gives 3.
    if (!named || std::sscanf(room.substr(0, colon).c_str(), "%d,%d%c", &key.x, &key.y, &tail) != 2)
    {
        return "";
    }
    return std::nullopt;
}

// One line's fact added to the room's; false when the line is not one of the four forms.
bool readfact(const std::vector<std::string>& f, const reachkey& key, reachfacts& room,
              bool& sealed)
{
    std::istringstream words(f[1]);
    std::string kind;
    std::string where;
    std::string extra;
    words >> kind >> where >> extra;
    char tail = 0;
    if (kind == "start" && extra.empty())
    {
        roomstart s;
        s.key = key;
        const int n = std::sscanf(where.c_str(), "%lf,%lf,%d%c", &s.x, &s.y, &s.gravity, &tail);
        // Stored before the result is known, as in the other branches; a false return makes parse
        // give up. With only two numbers, gravity keeps the value roomstart gave it.
        room.starts.push_back(s);
        return (n == 2 || n == 3) && s.gravity >= 0 && s.gravity <= 1;
    }
    if (kind == "pocket" && extra.empty())
    {
        allowedpocket p{0, 0, f[2], key};
        room.pockets.push_back(p);
        return std::sscanf(where.c_str(), "%d,%d%c", &room.pockets.back().i, &room.pockets.back().j,
                           &tail) == 2;
    }
    if (kind == "exit" || kind == "drop")
    {
        std::vector<allowedexit>& list = kind == "exit" ? room.exits : room.drops;
        list.push_back({where.empty() ? ' ' : where[0], 0, 0, f[2], key});
        const int n =
            std::sscanf(extra.c_str(), "%d-%d%c", &list.back().first, &list.back().last, &tail);
        // A drop lies along the top or bottom only: "exit R 5-8" passes, "drop R 5-8" does not,
        // and neither does a range that runs backwards, such as 8-5.
        const std::string sides = kind == "exit" ? "LRTB" : "TB";
        return where.size() == 1 && sides.find(where[0]) != std::string::npos && n == 2 &&
               list.back().first <= list.back().last;
    }
    // Lines that fit no branch above end here, and only "sealed" standing alone returns true.
    sealed = kind == "sealed" && where.empty();
    // The first seal's reason stays the room's summary, while seals collects each one with its
    // key.
    room.sealed = room.sealed.empty() ? f[2] : room.sealed;
    room.seals.push_back({key, f[2]});
    return sealed;
}

// Works on any fact type with a key member and preserves order, which within relies on when it
// takes the first remaining seal's reason.
template <typename T>
std::vector<T> kept(const std::vector<T>& facts, const std::function<bool(const reachkey&)>& holds)
{
    std::vector<T> out;
    std::copy_if(facts.begin(), facts.end(), std::back_inserter(out),
                 [&](const T& f) { return holds(f.key); });
    return out;
}
} // namespace

std::optional<std::string> reachfacts::parse(const std::string& text, const std::string& path,
                                             std::map<std::pair<int, int>, reachfacts>& out)
{
    std::istringstream lines(text);
    std::vector<sealedroom> sealed;
    int lineno = 0;
    for (std::string line; std::getline(lines, line);)
    {
        lineno++;
        const std::string t = trim(line);
        if (t.empty() || t[0] == '#')
        {
            continue;
        }
        const std::vector<std::string> f = fields(t);
        const std::string where = path + ":" + std::to_string(lineno);
        reachkey key;
        key.where = where;
        // Three outcomes share keyerror: no value for a good key, "" for a wrong form or number of
        // fields, and a text for a bad condition, which is reported by itself.
        const auto keyerror = f.size() == 3 ? readkey(f[0], key) : std::optional<std::string>("");
        if (keyerror && !keyerror->empty())
        {
            return where + ": " + *keyerror;
        }
        bool issealed = false;
        // The order of these tests matters: keyerror is set unless there are three fields, so f[2]
        // and f[1] are read only when they exist, and out gains a room only once its key is good.
        if (keyerror || f[2].empty() || !readfact(f, key, out[{key.x, key.y}], issealed))
        {
            return where + ": a reach line is: X,Y | start X,Y[,G] | what, X,Y | pocket I,J | "
                           "why, X,Y | exit SIDE A-B | why, X,Y | drop T|B A-B | why, or X,Y | "
                           "sealed | why, where X,Y may be X,Y:MAP or X,Y if CONDITION...";
        }
        if (issealed)
        {
            sealed.push_back({key, f[2]});
        }
    }
    // What an exit line rules out on one side of an edge, the room beyond learns on the other.
    std::vector<std::pair<std::pair<int, int>, allowedexit>> facing;
    for (const auto& [room, facts] : out)
    {
        for (const allowedexit& e : facts.exits)
        {
            const int dx = e.side == 'R' ? 1 : e.side == 'L' ? -1 : 0;
            const int dy = e.side == 'B' ? 1 : e.side == 'T' ? -1 : 0;
            const bool world = room.first >= 100;
            // Rooms with x of 100 or more lie on a grid from 100 to 119 that wraps both ways:
            // "exit R 5-8" of room 119,105 becomes L 5-8 for room 100,105. Other rooms take the
            // plain neighbour.
            auto wrap = [world](int v) { return !world ? v : v > 119 ? 100 : v < 100 ? 119 : v; };
            const char opposite = e.side == 'L'   ? 'R'
                                  : e.side == 'R' ? 'L'
                                  : e.side == 'T' ? 'B'
                                                  : 'T';
            // The key is still that of the exit's own line, so its x and y name the room the line
            // was written for, not the one receiving the fact.
            facing.push_back({{wrap(room.first + dx), wrap(room.second + dy)},
                              {opposite, e.first, e.last, e.reason, e.key}});
        }
    }
    for (const auto& [room, e] : facing)
    {
        // This can create rooms that have no line of their own, which is why facing was gathered
        // first instead of growing out while walking it.
        out[room].facingshut.push_back(e);
    }
    for (auto& [room, facts] : out)
    {
        facts.allseals = sealed;
        for (const sealedroom& s : sealed)
        {
            facts.sealedrooms.push_back({s.key.x, s.key.y});
        }
    }
    return std::nullopt;
}

reachfacts reachfacts::within(const std::function<bool(const reachkey&)>& holds) const
{
    // A sealed line sits in both seals and allseals, so holds may be asked about it twice and has
    // to answer the same each time.
    reachfacts out;
    out.starts = kept(starts, holds);
    out.pockets = kept(pockets, holds);
    out.exits = kept(exits, holds);
    out.drops = kept(drops, holds);
    out.facingshut = kept(facingshut, holds);
    out.seals = kept(seals, holds);
    out.allseals = kept(allseals, holds);
    // The summaries are worked out again from what was kept: if the first seal no longer holds,
    // the next one's reason takes its place, and with none left the text is empty.
    out.sealed = out.seals.empty() ? "" : out.seals.front().reason;
    for (const sealedroom& s : out.allseals)
    {
        out.sealedrooms.push_back({s.key.x, s.key.y});
    }
    return out;
}

// The pointers lead into this object's own lists, so they last only while it lives and those lists
// stay unchanged. facingshut and allseals are left out because they bring in keys from other
// rooms' lines.
std::vector<const reachkey*> reachfacts::keys() const
{
    std::vector<const reachkey*> out;
    for (const roomstart& s : starts)
    {
        out.push_back(&s.key);
    }
    for (const allowedpocket& p : pockets)
    {
        out.push_back(&p.key);
    }
    for (const std::vector<allowedexit>* runs : {&exits, &drops})
    {
        for (const allowedexit& e : *runs)
        {
            out.push_back(&e.key);
        }
    }
    for (const sealedroom& s : seals)
    {
        out.push_back(&s.key);
    }
    return out;
}

std::optional<std::string> reachfacts::read(const std::string& path,
                                            std::map<std::pair<int, int>, reachfacts>& out)
{
    std::string text;
    if (auto error = readtextfile(path, text))
    {
        return error;
    }
    // A file that cannot be read leaves out untouched, but an error from here leaves the facts of
    // the earlier lines in it.
    return parse(text, path, out);
}
