/*
 * Reads the text that says what each room should look like and answers questions about it. readall
 * clears the result and reads the main file, then those of the folder beside it, all into one
 * object. parse sorts each line by its first word into allowed edges, bounds or rooms, and small
 * readers fill the entry from its fields. An error travels up as text, gets its file and line in
 * parse, and ends the reading; std::nullopt means success.
 */
#include "rooms/roomexpect.h"

#include "common/toolfile.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace
{
// Parts lose the spaces around them. std::getline yields no empty part after a trailing separator,
// so "a|" gives one part and parse has to add the second itself.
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
    // Digits only, so signs and inner blanks are refused. The limit of six digits keeps std::stoi
    // from throwing on a number too large for an int. out is left alone on failure.
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos || s.size() > 6)
    {
        return false;
    }
    out = std::stoi(s);
    return true;
}

// "102,110:B" gives x 102, y 110 and map B. Without a colon the map stays empty, which means the
// room's main map.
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
        // Returns before spikesgiven is set, so "any" is told apart from "none", which sets it and
        // leaves the list empty.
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
            // Listed spikes are kept but the list no longer counts as given. The flag is set only
            // before the loop, so the word works anywhere in the field.
            e.spikesgiven = false;
            continue;
        }
        // "6:3,4" is tile 6 with runs of 3 and 4, while "6:*2" puts 2 in anyruns and lists no run.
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

// "none" is passed over and adds nothing. Numbers are appended, so those read before a bad word
// stay in out.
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

// Backdrop families by their fill tile, or "17/K" for a lattice group of the world sheet.
bool readbackdrops(const std::string& s, roomexpect& e)
{
    std::istringstream words(s);
    std::string w;
    while (words >> w)
    {
        int n = 0;
        // Groups run from 0 to 13. "17/14" fails here and then fails as a plain number too,
        // because of its slash, so the line is refused.
        if (w.rfind("17/", 0) == 0 && number(w.substr(3), n) && n <= 13)
        {
            e.latticegroups.push_back(n);
        }
        else if (w != "none" && !(number(w, n) && (e.backdropfamilies.push_back(n), true)))
        {
            return false;
        }
    }
    return true;
}

// "86 / 698 + 740": wall families, backdrop families, single tiles. The first slash splits
// the walls from the backdrops; a lattice group "17/K" has its own.
bool readfamilies(const std::string& s, roomexpect& e)
{
    const auto plus = s.find('+');
    const std::string families = s.substr(0, plus);
    const auto slash = families.find(" /");
    // A slash after a blank is preferred, and a bare one serves for "86/698". In "86 / 17/3" slash
    // is 2 and at is 3, so the walls read "86 " and the backdrops " 17/3".
    const auto at = slash == std::string::npos ? families.find('/') : slash + 1;
    return readnumbers(families.substr(0, at), e.wallfamilies) &&
           (at == std::string::npos || readbackdrops(families.substr(at + 1), e)) &&
           (plus == std::string::npos || readnumbers(s.substr(plus + 1), e.extratiles));
}

// Both ends are needed and both are included; "9-3" is refused. lo and hi may already be written
// when it fails.
bool readrange(const std::string& s, int& lo, int& hi)
{
    const auto dash = s.find('-');
    return dash != std::string::npos && number(s.substr(0, dash), lo) &&
           number(s.substr(dash + 1), hi) && lo <= hi;
}

// "tiles=LO-HI backdrop=LO-HI", either or both, and on a room's line "extra"; an empty field is
// an error.
std::optional<std::string> readranges(const std::string& s, tileranges& e, bool* extra = nullptr)
{
    std::istringstream words(s);
    std::string w;
    bool any = false;
    while (words >> w)
    {
        any = true;
        const auto eq = w.find('=');
        const std::string name = w.substr(0, eq == std::string::npos ? w.size() : eq);
        const std::string value = eq == std::string::npos ? "" : w.substr(eq + 1);
        // A low end below zero marks a range not yet given. number accepts no sign, so once a
        // range is read the test fails and a second one of the same name is refused. The single =
        // in (*extra = true) is meant: it sets the flag and yields true.
        const bool ok = (name == "tiles" && e.tilelo < 0 && readrange(value, e.tilelo, e.tilehi)) ||
                        (name == "backdrop" && e.backdroplo < 0 &&
                         readrange(value, e.backdroplo, e.backdrophi)) ||
                        (w == "extra" && extra && !*extra && (*extra = true));
        if (!ok)
        {
            return "unknown or bad item '" + w + "' (expected tiles=LO-HI, backdrop=LO-HI" +
                   std::string(extra ? " or extra)" : ")");
        }
    }
    if (!any)
    {
        return std::string("an empty fifth field");
    }
    return std::nullopt;
}

// The number of fields and the second field choose the form. A named map cannot be empty or
// facing: such a line falls through to the long form and is refused there for its field count.
std::optional<std::string> readline(const std::vector<std::string>& fields, roomexpect& e)
{
    const std::string form = "expected ROOM | EXITS | SPIKES | WALLS / BACKDROPS + TILES "
                             "[| tiles=LO-HI backdrop=LO-HI], ROOM | empty, or ROOM | facing | "
                             "SIDES";
    if (fields.empty() || !readkey(fields[0], e))
    {
        return form;
    }
    if (fields.size() == 2 && fields[1] == "empty" && e.map.empty())
    {
        e.empty = true;
        return std::nullopt;
    }
    if (fields.size() == 3 && fields[1] == "facing" && e.map.empty() && !fields[2].empty())
    {
        e.facing = true;
        // The sides go into exits, so whoever reads that field must look at facing first.
        e.exits = fields[2];
        return std::nullopt;
    }
    if ((fields.size() != 4 && fields.size() != 5) || !readspikes(fields[2], e) ||
        !readfamilies(fields[3], e))
    {
        return form;
    }
    // The exits text is kept as written; nothing here parses it.
    e.exits = fields[1];
    return fields.size() == 5 ? readranges(fields[4], e, &e.extra) : std::nullopt;
}
bool readspan(const std::string& s, int& lo, int& hi)
{
    // A single number stands for both ends: "110" gives 110 to 110. The comma expression copies lo
    // to hi and yields true.
    return readrange(s, lo, hi) || (number(s, lo) && (hi = lo, true));
}

// "within X1-X2,Y1-Y2 RANGES": columns and rows, each a span or one number.
std::optional<std::string> readbound(const std::string& line, roombound& b)
{
    std::istringstream words(line);
    std::string within;
    std::string where;
    words >> within >> where;
    const auto comma = where.find(',');
    std::string ranges;
    // Takes the rest of the line with its leading blank, so emptiness is tested by looking for
    // anything but spaces. The area is one word and may hold no blanks: "within 100-105,110
    // tiles=80-90" bounds columns 100 to 105 of row 110.
    std::getline(words, ranges);
    if (comma == std::string::npos || !readspan(where.substr(0, comma), b.x1, b.x2) ||
        !readspan(where.substr(comma + 1), b.y1, b.y2) ||
        ranges.find_first_not_of(' ') == std::string::npos)
    {
        return std::string("a bound is: within X1-X2,Y1-Y2 tiles=LO-HI backdrop=LO-HI");
    }
    // No extra flag is passed, so the word "extra" is an error in a bound.
    return readranges(ranges, b);
}

// "allow X,Y SIDE | reason".
std::optional<std::string> readallowed(const std::string& line, allowededge& a)
{
    // Skips "allow ". parse has cut the blanks off the end of the line, so something follows the
    // prefix and fields[0] exists.
    const std::vector<std::string> fields = split(line.substr(6), '|');
    std::istringstream words(fields[0]);
    std::string key;
    std::string side;
    std::string extra;
    words >> key >> side >> extra;
    roomexpect e;
    const bool edge = side.size() == 1 && std::string("LRTB").find(side) != std::string::npos;
    // The reason is required and cannot hold a bar, which would make a third field. The key must
    // name a room without a map.
    if (fields.size() != 2 || fields[1].empty() || !readkey(key, e) || !e.map.empty() ||
        (!edge && side != "teleporter") || !extra.empty())
    {
        return std::string("an allowed edge is: allow X,Y L|R|T|B | why no one crosses it, or "
                           "allow X,Y teleporter | why it stands as it does");
    }
    a.x = e.x;
    a.y = e.y;
    // 'P' marks a teleporter, and allows must be asked with the same letter.
    a.side = edge ? side[0] : 'P';
    a.reason = fields[1];
    return std::nullopt;
}

// Writes a key back in the form readkey takes, for messages.
std::string fields0(const roomexpect& e)
{
    return std::to_string(e.x) + "," + std::to_string(e.y) + (e.map.empty() ? "" : ":" + e.map);
}
} // namespace

// An exact match of the map wins, then the room's main entry, then the first entry for the room
// under any map. The pointer is into rooms, so adding a room can make it stale.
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
    return any ? any : findany(x, y);
}

const roomexpect* roomexpectfile::findany(int x, int y) const
{
    for (const roomexpect& e : rooms)
    {
        if (e.x == x && e.y == y)
        {
            return &e;
        }
    }
    return nullptr;
}

bool roomexpectfile::allows(int x, int y, char side) const
{
    // x alone decides whether both axes wrap. In the world 120 becomes 100 and 99 becomes 119;
    // below 100 nothing wraps.
    const bool world = x >= 100;
    auto wrap = [world](int v) { return !world ? v : v > 119 ? 100 : v < 100 ? 119 : v; };
    const int nx = wrap(x + (side == 'R') - (side == 'L'));
    const int ny = wrap(y + (side == 'B') - (side == 'T'));
    // An edge belongs to two rooms, so allowing 102,110 R also allows 103,110 L. A teleporter has
    // no far side: its place and letter stay the same and the second test merely repeats the
    // first.
    const char facing = side == 'L'   ? 'R'
                        : side == 'R' ? 'L'
                        : side == 'T' ? 'B'
                        : side == 'B' ? 'T'
                                      : side;
    return std::any_of(allowed.begin(), allowed.end(),
                       [&](const allowededge& a)
                       {
                           return (a.x == x && a.y == y && a.side == side) ||
                                  (a.x == nx && a.y == ny && a.side == facing);
                       });
}

// Where bounds overlap the tightest holds: 737 and 710 give 710. Bounds that set no backdrop are
// passed over, and -1 means no limit, as roomcompiler::compile takes it.
int roomexpectfile::backdropmost(int x, int y) const
{
    int most = -1;
    for (const roombound& b : bounds)
    {
        if (b.holds(x, y) && b.backdrophi >= 0)
        {
            most = most < 0 ? b.backdrophi : std::min(most, b.backdrophi);
        }
    }
    return most;
}

// Adds to out without clearing it, which lets several files build one set. After an error the
// entries of earlier lines are still there.
std::optional<std::string> roomexpectfile::parse(const std::string& text, const std::string& path,
                                                 roomexpectfile& out)
{
    std::istringstream lines(text);
    std::string line;
    int lineno = 0;
    while (std::getline(lines, line))
    {
        lineno++;
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#')
        {
            continue;
        }
        // Carriage returns go too, so files with Windows line ends read the same. It must come
        // before the test for a closing bar, which looks at the last character.
        line = line.substr(0, line.find_last_not_of(" \t\r") + 1);
        if (line.rfind("allow ", 0) == 0)
        {
            allowededge a;
            a.file = path;
            a.line = lineno;
            if (auto error = readallowed(line, a))
            {
                return path + ":" + std::to_string(lineno) + ": " + *error;
            }
            out.allowed.push_back(a);
            continue;
        }
        if (line.rfind("within ", 0) == 0)
        {
            roombound b;
            b.file = path;
            b.line = lineno;
            if (auto error = readbound(line, b))
            {
                return path + ":" + std::to_string(lineno) + ": " + *error;
            }
            out.bounds.push_back(b);
            continue;
        }
        roomexpect e;
        e.file = path;
        e.line = lineno;
        std::vector<std::string> fields = split(line, '|');
        // Restores the empty last field that split drops, so that "... |" is reported as an empty
        // field and not taken for a shorter form.
        if (line.back() == '|')
        {
            fields.push_back("");
        }
        if (auto error = readline(fields, e))
        {
            return path + ":" + std::to_string(lineno) + ": " + *error;
        }
        // out also holds the rooms of files read earlier, so a room may appear only once per map
        // across all of them.
        for (const roomexpect& o : out.rooms)
        {
            if (o.x == e.x && o.y == e.y && o.map == e.map)
            {
                return path + ":" + std::to_string(lineno) + ": room " + fields0(e) +
                       " is also on " + o.file + ":" + std::to_string(o.line);
            }
        }
        out.rooms.push_back(e);
    }
    return std::nullopt;
}

std::optional<std::string> roomexpectfile::readall(const std::string& path, roomexpectfile& out)
{
    // Starts afresh, since read only adds.
    out = roomexpectfile();
    if (auto error = read(path, out))
    {
        return error;
    }
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(path).parent_path() / "expected";
    std::error_code ec;
    // The folder is optional. With ec a missing or unreadable one gives false instead of an
    // exception.
    if (!fs::is_directory(folder, ec))
    {
        return std::nullopt;
    }
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder, ec))
    {
        if (entry.path().extension() == ".txt")
        {
            files.push_back(entry.path().string());
        }
    }
    // The order of a directory walk is unspecified. Sorting keeps the order of entries, and the
    // file blamed for a duplicate, the same from run to run.
    std::sort(files.begin(), files.end());
    for (const std::string& f : files)
    {
        if (auto error = read(f, out))
        {
            return error;
        }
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
