/*
 * Writes what can be reached from each way into a room as text lines, reads such lines back, and
 * answers from the rows whether one edge cell leads to another. A row line gives the entrance and
 * its facts, and the indented lines below it give the steps that prove them. The names made by
 * entrance::name, exit::name and flagfact are both the text and the keys of the witnesses, so a
 * change to a name has to be made in its reader too. The readers accept just one spelling of a
 * number or flag list, which keeps comparison by text sound.
 */
#include "levels/roommatrix.h"

#include <algorithm>
#include <cstdio>

namespace
{
std::string span(char side, int first, int last)
{
    return std::string(1, side) + " " + std::to_string(first) + "-" + std::to_string(last);
}

// A side run is crossed standing on the floor or hanging from the ceiling; a shaft only one
// way, so its gravity goes without saying.
std::string withgravity(char side, int gravity)
{
    return side == 'L' || side == 'R' ? gravity ? " up" : " down" : "";
}

bool holds(char side, int first, int last, char wanted, int cell)
{
    return side == wanted && cell >= first && cell <= last;
}

// The facts of a row by name: its exits, then its targets.
std::vector<std::string> factnames(const roommatrix::row& r)
{
    // lines writes facts and witnesses in this order, and the readers check witnesses against the
    // same names, so a name here has to equal the text in the row.
    std::vector<std::string> out;
    for (const roommatrix::exit& e : r.exits)
    {
        out.push_back(e.name());
    }
    out.insert(out.end(), r.targets.begin(), r.targets.end());
    return out;
}

std::string where(const roommatrix& m, const roommatrix::row& r)
{
    return m.place() + " from " + r.from.name() + ": ";
}

// "1,2" as flags; false when it is no such list.
bool readflags(const std::string& text, std::vector<int>& out)
{
    out.clear();
    // Running to at == size makes a trailing comma fail: "1," leaves at on 2, the size, and the
    // empty number there is refused, as an empty text is.
    for (size_t at = 0; at <= text.size();)
    {
        const size_t end = std::min(text.find(',', at), text.size());
        const std::string n = text.substr(at, end - at);
        // The digit and length tests come before stoi, which would throw on other text. Leading
        // zeros and numbers that do not rise are refused, so "01", "2,1" and "1,1" fail and a set
        // of flags has one spelling.
        if (n.empty() || n.size() > 2 || n.find_first_not_of("0123456789") != std::string::npos ||
            std::to_string(std::stoi(n)) != n || (!out.empty() && std::stoi(n) <= out.back()))
        {
            return false;
        }
        out.push_back(std::stoi(n));
        at = end + 1;
    }
    return true;
}

// "12-17" and an optional " down" or " up", as a span and its gravity: false when it is not.
bool readspan(const std::string& text, int& first, int& last, int& gravity, bool& withgravity)
{
    int length = 0;
    // sscanf would let spaces, signs and leading zeros through, so the numbers are written out
    // again and compared with what it consumed. For "12-17 up" the length is 5 and the rest " up".
    if (std::sscanf(text.c_str(), "%d-%d%n", &first, &last, &length) != 2 || first < 0 ||
        last < first ||
        text.substr(0, size_t(length)) != std::to_string(first) + "-" + std::to_string(last))
    {
        return false;
    }
    const std::string rest = text.substr(size_t(length));
    withgravity = !rest.empty();
    gravity = rest == " up";
    return rest.empty() || rest == " up" || rest == " down";
}

// An edge run with its gravity as a way out or a way in names it: "R 12-17 up", "B 4-9".
bool readrun(const std::string& text, char& side, int& first, int& last, int& gravity)
{
    bool withgravity = false;
    if (text.size() < 3 || std::string("LRTB").find(text[0]) == std::string::npos ||
        text[1] != ' ' || !readspan(text.substr(2), first, last, gravity, withgravity))
    {
        return false;
    }
    side = text[0];
    // The gravity word is required on the left and right and refused at the top and bottom: "R
    // 12-17" and "B 4-9 up" both fail.
    return withgravity == (side == 'L' || side == 'R');
}

// The number after prefix ("token 7"), -1 when there is none.
int tokenof(const std::string& text, const std::string& prefix)
{
    // The start is capped because substr throws when it lies past the end, and the prefix itself
    // is tested only afterwards. Nine digits at most always fit an int.
    const std::string n = text.substr(std::min(prefix.size(), text.size()));
    if (text.rfind(prefix, 0) != 0 || n.empty() ||
        n.find_first_not_of("0123456789") != std::string::npos || n.size() > 9 ||
        std::to_string(std::stoi(n)) != n)
    {
        return -1;
    }
    return std::stoi(n);
}

bool istarget(const std::string& text)
{
    std::vector<int> flags;
    return tokenof(text, "trinket ") >= 0 || tokenof(text, "crewmate ") >= 0 ||
           tokenof(text, "flag ") >= 0 ||
           (text.rfind("flags ", 0) == 0 && readflags(text.substr(6), flags) && flags.size() > 1);
}

bool readentrance(const std::string& text, roommatrix::entrance& e)
{
    e = roommatrix::entrance();
    if (text == "start")
    {
        e.kind = roommatrix::START;
        return true;
    }
    // When this does not match, token is left at -1, as an edge or a target has no token.
    if ((e.token = tokenof(text, "landing of token ")) >= 0)
    {
        e.kind = roommatrix::LANDING;
        return true;
    }
    // In "after flag 3 with flags 1,2" this is 12, so the target is the 6 characters from 6, "flag
    // 3", and the list starts at 24. Only a flag target may carry such a list.
    const size_t with = text.find(" with flags ");
    const bool after = text.rfind("after ", 0) == 0;
    const std::string target =
        after ? text.substr(6, with == std::string::npos ? with : with - 6) : "";
    if (after && istarget(target))
    {
        e.kind = roommatrix::AFTER;
        e.target = target;
        return with == std::string::npos || (!roommatrix::flagsof(target).empty() &&
                                             readflags(text.substr(with + 12), e.before));
    }
    return readrun(text, e.side, e.first, e.last, e.gravity);
}

// One fact of a row's list into the row: an exit or a target.
bool readfact(const std::string& text, roommatrix::row& r)
{
    roommatrix::exit e;
    if (istarget(text))
    {
        // The insert fails on a repeated target, so a fact listed twice in a row is refused like
        // an unreadable one.
        return r.targets.insert(text).second;
    }
    if ((e.token = tokenof(text, "token ")) < 0 &&
        !readrun(text, e.side, e.first, e.last, e.gravity))
    {
        return false;
    }
    return r.exits.insert(e).second;
}

// Cuts a mark such as " (cut short)" off the end of a line: whether it was there, and what it
// held between its words.
bool cutmark(std::string& line, const std::string& open, std::string* held = nullptr)
{
    const size_t at = line.rfind(open);
    if (at == std::string::npos || line.back() != ')')
    {
        return false;
    }
    if (held)
    {
        *held = line.substr(at + open.size(), line.size() - at - open.size() - 1);
    }
    line.resize(at);
    return true;
}

// "room X,Y from ENTRANCE: FACT, ..." as a new row of the last matrix (or of a new one).
std::optional<std::string> readrow(const std::string& text, std::vector<roommatrix>& out)
{
    int x = 0;
    int y = 0;
    int length = 0;
    const size_t colon = text.find(": ");
    const size_t from = text.find(" from ");
    roommatrix::row r;
    std::vector<int> flags;
    const bool room = std::sscanf(text.c_str(), "room %d,%d%n", &x, &y, &length) == 2 &&
                      from != std::string::npos && colon != std::string::npos && from < colon;
    // What stands between the coordinates and " from " is empty or the room's own flag list, as
    // roomname writes it.
    const std::string with = room ? text.substr(size_t(length), from - size_t(length)) : "";
    if (!room ||
        (!with.empty() &&
         (with.rfind(" with flags ", 0) != 0 || !readflags(with.substr(12), flags))) ||
        !readentrance(text.substr(from + 6, colon - from - 6), r.from))
    {
        return "'" + text + "' is no row of a room's matrix";
    }
    std::string facts = text.substr(colon + 2);
    // lines writes this mark last, so it has to come off first: cutting at " (cut short)" before
    // it would drop everything behind that mark, and the trap with it.
    cutmark(facts, " (shut in at ", &r.trap);
    r.cut = cutmark(facts, " (cut short)");
    if (facts != "nothing")
    {
        // Facts are split at a comma and a space, while flags are joined by a bare comma: "flags
        // 1,2, token 3" gives "flags 1,2" and "token 3".
        for (size_t at = 0; at <= facts.size();)
        {
            const size_t end = std::min(facts.find(", ", at), facts.size());
            if (!readfact(facts.substr(at, end - at), r))
            {
                return "'" + text + "': '" + facts.substr(at, end - at) + "' is no fact";
            }
            at = end + 2;
        }
    }
    const auto same = [&](const roommatrix& m) { return m.x == x && m.y == y && m.flags == flags; };
    if (out.empty() || !same(out.back()))
    {
        // The same room under other flags is a matrix of its own. Rows of one matrix that lie
        // apart are refused, since only the last matrix is added to and a second one would split
        // what reaches has to see together.
        if (std::any_of(out.begin(), out.end(), same))
        {
            return "'" + text + "': the rows of room (" + std::to_string(x) + "," +
                   std::to_string(y) + ") are not together";
        }
        out.emplace_back();
        out.back().x = x;
        out.back().y = y;
        out.back().flags = flags;
    }
    out.back().rows.push_back(r);
    return std::nullopt;
}

// An indented line of a row: "taken from ENTRANCE" or "FACT in N frames: STEPS".
std::optional<std::string> readowned(const std::string& text, roommatrix::row& r)
{
    if (text.rfind("taken from ", 0) == 0)
    {
        roommatrix::entrance origin;
        if (r.from.kind != roommatrix::AFTER || !readentrance(text.substr(11), origin))
        {
            return "'" + text + "' names no way in a target was taken from";
        }
        r.from.origin = text.substr(11);
        return std::nullopt;
    }
    const size_t frames = text.find(" frames:");
    // The search runs backwards from " frames:": in "token 7 in 8 frames:" it finds 7, which
    // leaves "token 7" as the fact and "8" as the count.
    const size_t in = text.rfind(" in ", frames);
    if (frames == std::string::npos || in == std::string::npos)
    {
        return "'" + text + "' is no witness";
    }
    const std::string fact = text.substr(0, in);
    const std::string count = text.substr(in + 4, frames - in - 4);
    std::string steps = text.substr(frames + 8);
    if (!steps.empty() && steps[0] == ' ')
    {
        steps.erase(0, 1);
    }
    if (steps.find_first_not_of(roommatrix::STEPS) != std::string::npos)
    {
        return "the witness of " + fact + " holds a step that is none of \"" + roommatrix::STEPS +
               "\"";
    }
    // The count follows from the steps and is compared as text, so a line with steps lost or added
    // is caught.
    if (count != std::to_string(roommatrix::STEPFRAMES * int(steps.size())))
    {
        return "the witness of " + fact + " is " + std::to_string(steps.size()) + " steps, not " +
               count + " frames";
    }
    const std::vector<std::string> facts = factnames(r);
    // The checkpoint may have a witness without being a fact of the row, and read does not ask for
    // one.
    if (fact != roommatrix::CHECKPOINT &&
        std::find(facts.begin(), facts.end(), fact) == facts.end())
    {
        return "a witness of " + fact + ", which the row does not hold";
    }
    if (!r.witnesses.emplace(fact, steps).second)
    {
        return "a second witness of " + fact;
    }
    return std::nullopt;
}
} // namespace

std::string roommatrix::entrance::name() const
{
    switch (kind)
    {
    case START:
        return "start";
    case LANDING:
        return "landing of token " + std::to_string(token);
    case AFTER:
        return "after " + target +
               (before.empty() ? "" : " with flags " + roommatrix::flaglist(before));
    default:
        return span(side, first, last) + withgravity(side, gravity);
    }
}

std::vector<int> roommatrix::entrance::flagsset() const
{
    // The flags set before and those of the target, merged: before 1,4 and "flag 3" give 1,3,4.
    // The sort has to come first, as unique drops only neighbours that are equal.
    std::vector<int> out = before;
    if (kind == AFTER)
    {
        const std::vector<int> set = flagsof(target);
        out.insert(out.end(), set.begin(), set.end());
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }
    return out;
}

std::string roommatrix::roomname() const
{
    // readrow scans this exact form; place is the one for messages.
    return "room " + std::to_string(x) + "," + std::to_string(y) +
           (flags.empty() ? "" : " with flags " + flaglist(flags));
}

std::string roommatrix::flagfact(const std::vector<int>& flags)
{
    return (flags.size() == 1 ? "flag " : "flags ") + flaglist(flags);
}

std::vector<int> roommatrix::flagsof(const std::string& fact)
{
    std::vector<int> out;
    const bool one = fact.rfind("flag ", 0) == 0;
    // One flag goes with "flag" and several with "flags", so "flags 3" and "flag 1,2" give an
    // empty list, as does a fact that is no flag at all.
    if ((one || fact.rfind("flags ", 0) == 0) && readflags(fact.substr(one ? 5 : 6), out) &&
        (one ? out.size() == 1 : out.size() > 1))
    {
        return out;
    }
    return {};
}

std::string roommatrix::place() const
{
    return "room (" + std::to_string(x) + "," + std::to_string(y) + ")" +
           (flags.empty() ? "" : " with flags " + flaglist(flags));
}

std::string roommatrix::flaglist(const std::vector<int>& flags)
{
    std::string out;
    for (int f : flags)
    {
        if (!out.empty())
        {
            out += ',';
        }
        out += std::to_string(f);
    }
    return out;
}

std::string roommatrix::exit::name() const
{
    return token >= 0 ? "token " + std::to_string(token)
                      : span(side, first, last) + withgravity(side, gravity);
}

bool roommatrix::leadsinto(const exit& e, const entrance& w)
{
    // Leaving by one side means coming in by the opposite one, and one shared cell is enough: "R
    // 12-17 up" leads into "L 17-20 up" but not into "L 18-20 up". Gravity has to match only
    // sideways.
    const char facing = e.side == 'L' ? 'R' : e.side == 'R' ? 'L' : e.side == 'T' ? 'B' : 'T';
    const bool sideways = e.side == 'L' || e.side == 'R';
    return w.kind == EDGE && w.side == facing && w.first <= e.last && w.last >= e.first &&
           (!sideways || w.gravity == e.gravity);
}

bool roommatrix::reaches(char fromside, int fromcell, char toside, int tocell) const
{
    // The rows the player can be in, grown by the targets taken until nothing more comes in.
    std::vector<bool> in(rows.size(), false);
    for (size_t k = 0; k < rows.size(); k++)
    {
        const entrance& e = rows[k].from;
        in[k] = e.kind == EDGE && holds(e.side, e.first, e.last, fromside, fromcell);
    }
    // A target can open a row that stands earlier in the list, so the passes repeat until one adds
    // nothing. Rows are never taken out again, which bounds the number of passes.
    for (bool grew = true; grew;)
    {
        grew = false;
        for (size_t k = 0; k < rows.size(); k++)
        {
            for (size_t j = 0; j < rows.size() && in[k]; j++)
            {
                const entrance& e = rows[j].from;
                // Rows are joined by the target's name alone; the origin and the flags set before
                // are not compared.
                if (!in[j] && e.kind == AFTER && rows[k].targets.count(e.target))
                {
                    in[j] = grew = true;
                }
            }
        }
    }
    for (size_t k = 0; k < rows.size(); k++)
    {
        for (const exit& out : rows[k].exits)
        {
            // Exits by token are passed over, as they have no edge cell to compare.
            if (in[k] && out.token < 0 && holds(out.side, out.first, out.last, toside, tocell))
            {
                return true;
            }
        }
    }
    return false;
}

std::vector<std::string> roommatrix::lines() const
{
    std::vector<std::string> out;
    for (const row& r : rows)
    {
        std::string line = roomname() + " from " + r.from.name() + ":";
        std::string sep = " ";
        for (const std::string& fact : factnames(r))
        {
            line += sep + fact;
            sep = ", ";
        }
        // The separator is still a space only when no fact was written, and readrow needs
        // "nothing" there. The order of the two marks is the one it cuts them off in.
        out.push_back(line + (sep == " " ? " nothing" : "") + (r.cut ? " (cut short)" : "") +
                      (r.trap.empty() ? "" : " (shut in at " + r.trap + ")"));
        if (r.from.kind == AFTER)
        {
            out.push_back("  taken from " + r.from.origin);
        }
        std::vector<std::string> witnessed = factnames(r);
        witnessed.push_back(CHECKPOINT);
        for (const std::string& fact : witnessed)
        {
            if (const auto w = r.witnesses.find(fact); w != r.witnesses.end())
            {
                out.push_back("  " + fact + " in " +
                              std::to_string(STEPFRAMES * int(w->second.size())) +
                              " frames:" + (w->second.empty() ? "" : " " + w->second));
            }
        }
    }
    return out;
}

std::optional<std::string> roommatrix::read(const std::vector<std::string>& lines,
                                            std::vector<roommatrix>& out)
{
    out.clear();
    for (const std::string& line : lines)
    {
        const bool owned = line.rfind("  ", 0) == 0;
        // Lines that start with neither "room " nor two spaces are skipped, so other text may
        // stand between the rows.
        if (line.rfind("room ", 0) != 0 && !owned)
        {
            continue;
        }
        if (owned && out.empty())
        {
            return "'" + line + "' belongs to no row";
        }
        // readrow adds a matrix only together with its first row, after its checks, so once out is
        // not empty both back() calls have something to return.
        if (auto error =
                owned ? readowned(line.substr(2), out.back().rows.back()) : readrow(line, out))
        {
            return owned ? where(out.back(), out.back().rows.back()) + *error : *error;
        }
    }
    // Witnesses and origins stand on the lines after their row, so whether they are complete can
    // be told only once all lines are read. On an error out keeps what was read.
    for (const roommatrix& m : out)
    {
        for (const row& r : m.rows)
        {
            for (const std::string& fact : factnames(r))
            {
                if (!r.witnesses.count(fact))
                {
                    return where(m, r) + fact + " has no witness";
                }
            }
            if (r.from.kind == AFTER && r.from.origin.empty())
            {
                return where(m, r) + "no \"taken from\" line names the way in it was taken from";
            }
        }
    }
    return std::nullopt;
}
