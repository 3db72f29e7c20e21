#include "rooms/roomexpect.h"

#include "rooms/roomsource.h"

#include <sstream>

namespace
{
std::vector<std::string> split(const std::string& s, char by)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, by))
    {
        const auto first = part.find_first_not_of(' ');
        const auto last = part.find_last_not_of(' ');
        parts.push_back(first == std::string::npos ? "" : part.substr(first, last - first + 1));
    }
    return parts;
}

bool number(const std::string& s, int& out)
{
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos || s.size() > 6)
    {
        return false;
    }
    out = std::stoi(s);
    return true;
}

bool readkey(const std::string& s, roomexpect& e)
{
    const auto colon = s.find(':');
    const std::string key = s.substr(0, colon);
    e.map = colon == std::string::npos ? "" : s.substr(colon + 1);
    const auto comma = key.find(',');
    return comma != std::string::npos && number(key.substr(0, comma), e.x) &&
           number(key.substr(comma + 1), e.y);
}

bool readspikes(const std::string& s, roomexpect& e)
{
    if (s == "any")
    {
        return true;
    }
    e.spikesgiven = true;
    if (s == "none")
    {
        return true;
    }
    std::istringstream words(s);
    std::string w;
    while (words >> w)
    {
        if (w[0] == '@')
        {
            e.edgespikes.push_back(w.substr(1));
            continue;
        }
        if (w == "any")
        {
            e.spikesgiven = false;
            continue;
        }
        const auto colon = w.find(':');
        spikeexpect k;
        if (colon == std::string::npos || !number(w.substr(0, colon), k.tile))
        {
            return false;
        }
        const std::string runs = w.substr(colon + 1);
        if (!runs.empty() && runs[0] == '*')
        {
            if (!number(runs.substr(1), k.anyruns))
            {
                return false;
            }
        }
        else
        {
            for (const std::string& r : split(runs, ','))
            {
                int n = 0;
                if (!number(r, n))
                {
                    return false;
                }
                k.runs.push_back(n);
            }
        }
        e.spikes.push_back(k);
    }
    return true;
}

bool readnumbers(const std::string& s, std::vector<int>& out)
{
    std::istringstream words(s);
    std::string w;
    while (words >> w)
    {
        int n = 0;
        if (w == "none")
        {
            continue;
        }
        if (!number(w, n))
        {
            return false;
        }
        out.push_back(n);
    }
    return true;
}

// "86 / 698 + 740": wall families, backdrop families, single tiles.
bool readfamilies(const std::string& s, roomexpect& e)
{
    const auto plus = s.find('+');
    const std::string families = s.substr(0, plus);
    const auto slash = families.find('/');
    return readnumbers(families.substr(0, slash), e.wallfamilies) &&
           (slash == std::string::npos ||
            readnumbers(families.substr(slash + 1), e.backdropfamilies)) &&
           (plus == std::string::npos || readnumbers(s.substr(plus + 1), e.extratiles));
}
} // namespace

const roomexpect* roomexpectfile::find(int x, int y, const std::string& map) const
{
    const roomexpect* any = nullptr;
    for (const roomexpect& e : rooms)
    {
        if (e.x == x && e.y == y && e.map == map)
        {
            return &e;
        }
        if (e.x == x && e.y == y && e.map.empty())
        {
            any = &e;
        }
    }
    return any;
}

std::optional<std::string> roomexpectfile::parse(const std::string& text, const std::string& path,
                                                 roomexpectfile& out)
{
    out = roomexpectfile();
    std::istringstream lines(text);
    std::string line;
    int lineno = 0;
    while (std::getline(lines, line))
    {
        lineno++;
        if (line.empty() || line[0] == '#')
        {
            continue;
        }
        const std::vector<std::string> fields = split(line, '|');
        roomexpect e;
        e.line = lineno;
        if (fields.size() != 4 || !readkey(fields[0], e) || !readspikes(fields[2], e) ||
            !readfamilies(fields[3], e))
        {
            return path + ":" + std::to_string(lineno) +
                   ": expected ROOM | EXITS | SPIKES | WALLS / BACKDROPS + TILES";
        }
        e.exits = fields[1];
        out.rooms.push_back(e);
    }
    return std::nullopt;
}

std::optional<std::string> roomexpectfile::read(const std::string& path, roomexpectfile& out)
{
    std::string text;
    if (auto error = readtextfile(path, text))
    {
        return error;
    }
    return parse(text, path, out);
}
