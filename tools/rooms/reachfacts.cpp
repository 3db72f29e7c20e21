#include "rooms/reachfacts.h"

#include "common/toolfile.h"

#include <cstdio>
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
    for (std::string f; std::getline(in, f, '|');)
    {
        out.push_back(trim(f));
    }
    return out;
}

// One line's fact added to the room's; false when the line is not one of the three forms.
bool readfact(const std::vector<std::string>& f, reachfacts& room, bool& sealed)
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
        const int n = std::sscanf(where.c_str(), "%lf,%lf,%d%c", &s.x, &s.y, &s.gravity, &tail);
        room.starts.push_back(s);
        return (n == 2 || n == 3) && s.gravity >= 0 && s.gravity <= 1;
    }
    if (kind == "pocket" && extra.empty())
    {
        allowedpocket p{0, 0, f[2]};
        room.pockets.push_back(p);
        return std::sscanf(where.c_str(), "%d,%d%c", &room.pockets.back().i, &room.pockets.back().j,
                           &tail) == 2;
    }
    if (kind == "exit")
    {
        allowedexit e{where.empty() ? ' ' : where[0], 0, 0, f[2]};
        room.exits.push_back(e);
        const int n = std::sscanf(extra.c_str(), "%d-%d%c", &room.exits.back().first,
                                  &room.exits.back().last, &tail);
        return where.size() == 1 && std::string("LRTB").find(where[0]) != std::string::npos &&
               n == 2 && room.exits.back().first <= room.exits.back().last;
    }
    sealed = kind == "sealed" && where.empty();
    room.sealed = f[2];
    return sealed;
}
} // namespace

std::optional<std::string> reachfacts::parse(const std::string& text, const std::string& path,
                                             std::map<std::pair<int, int>, reachfacts>& out)
{
    std::istringstream lines(text);
    std::vector<std::pair<int, int>> sealed;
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
        int x = 0;
        int y = 0;
        char tail = 0;
        bool issealed = false;
        if (f.size() != 3 || f[2].empty() ||
            std::sscanf(f[0].c_str(), "%d,%d%c", &x, &y, &tail) != 2 ||
            !readfact(f, out[{x, y}], issealed))
        {
            return path + ":" + std::to_string(lineno) +
                   ": a reach line is: X,Y | start X,Y[,G] | what, X,Y | pocket I,J | why, "
                   "X,Y | exit SIDE A-B | why, or X,Y | sealed | why";
        }
        if (issealed)
        {
            sealed.push_back({x, y});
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
            auto wrap = [world](int v) { return !world ? v : v > 119 ? 100 : v < 100 ? 119 : v; };
            const char opposite = e.side == 'L'   ? 'R'
                                  : e.side == 'R' ? 'L'
                                  : e.side == 'T' ? 'B'
                                                  : 'T';
            facing.push_back({{wrap(room.first + dx), wrap(room.second + dy)},
                              {opposite, e.first, e.last, e.reason}});
        }
    }
    for (const auto& [room, e] : facing)
    {
        out[room].facingshut.push_back(e);
    }
    for (auto& [room, facts] : out)
    {
        facts.sealedrooms = sealed;
    }
    return std::nullopt;
}

std::optional<std::string> reachfacts::read(const std::string& path,
                                            std::map<std::pair<int, int>, reachfacts>& out)
{
    std::string text;
    if (auto error = readtextfile(path, text))
    {
        return error;
    }
    return parse(text, path, out);
}
