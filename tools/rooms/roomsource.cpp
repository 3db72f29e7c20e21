/*
 * Turns the text of a room source into a roomsource and writes one back out as text. Reading goes
 * line by line: the first word picks a reader, block readers for maps, variants and objects take
 * lines from the same stream up to their end line, and checks that need the whole text come last.
 * Errors travel as an optional string, where an empty optional means success. Order counts within
 * a source: version first, the room line before objects, sheet and legend before maps, a map
 * before its variants. Rooms declared the same as another are filled in only when a whole list is
 * read.
 */
#include "rooms/roomsource.h"

#include "common/toolfile.h"
#include "rooms/roomtiles.h"

#include "platform/soundconstants.h"

#include <algorithm>
#include <sstream>

namespace
{
// Each sheet's name and the tile set it draws with.
const std::map<std::string, int> SHEETS = {
    {"station", 0}, {"world", 1}, {"world29", 1}, {"station30", 0}, {"tower", 2}};

// Cuts blanks, tabs and carriage returns from both ends, so lines that end in CR LF read like
// those that end in LF.
std::string trim(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
    {
        // An all-blank line must stop here, since substr from npos would throw.
        return "";
    }
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// The words of a line, one blank apart.
std::string canon(const std::string& s)
{
    std::istringstream in(s);
    std::string out;
    std::string w;
    while (in >> w)
    {
        out += (out.empty() ? "" : " ") + w;
    }
    return out;
}

// Takes plain digits only, so a sign, a blank or an empty text fails. Six characters at most keep
// the value at 999999 or below, where std::stoi cannot overflow. On failure out keeps its old
// value, which callers use for their defaults.
bool readint(const std::string& s, int& out)
{
    if (s.empty() || s.size() > 6)
    {
        return false;
    }
    for (char c : s)
    {
        if (c < '0' || c > '9')
        {
            return false;
        }
    }
    out = std::stoi(s);
    return true;
}

// A wall family as a band letter and colour group (C2), or as its fill tile.
bool readfamily(const std::string& s, int& out)
{
    int group = 0;
    if (!s.empty() && s[0] >= 'A' && s[0] <= 'C')
    {
        // Thirteen colour groups, 0 to 12, side by side across the sheet.
        if (!readint(s.substr(1), group) || group > 12)
        {
            return false;
        }
        // Each band letter starts five rows of 40 tiles after the one before, from row 2, and each
        // group is three columns wide. B3 gives 40 * (2 + 5) + 9 = 289, and the highest, C12,
        // gives 516.
        out = 40 * (2 + 5 * (s[0] - 'A')) + 3 * group;
        return true;
    }
    // A bare number passes with no check of its meaning here. The sheet may not be known yet, so
    // checklegend() judges it at the end.
    return readint(s, out);
}

// Fills the role and value of e from the words after the symbol. A false result can leave e half
// filled, so the caller must drop it then.
bool readlegend(std::istringstream& words, legendentry& e)
{
    std::string role;
    std::string arg;
    words >> role >> arg;
    static const std::map<std::string, int> spikes = {{"floor", ROLE_SPIKE_FLOOR},
                                                      {"ceiling", ROLE_SPIKE_CEILING},
                                                      {"onleftwall", ROLE_SPIKE_ONLEFTWALL},
                                                      {"onrightwall", ROLE_SPIKE_ONRIGHTWALL}};
    if (role == "empty")
    {
        e.role = ROLE_EMPTY;
        // An empty cell has nothing to name, so an argument makes the line bad.
        return arg.empty();
    }
    if (role == "wall" || role == "backdrop")
    {
        e.role = role == "wall" ? ROLE_WALL : ROLE_BACKDROP;
        return readfamily(arg, e.value);
    }
    // "17/K": the lattice of colour group K (0 to 12, each three columns wide) on row 17 of the
    // world sheet.
    if (role == "lattice")
    {
        int group = 0;
        e.role = ROLE_LATTICE;
        const bool ok = arg.rfind("17/", 0) == 0 && readint(arg.substr(3), group) && group <= 12;
        // Row 17 starts at tile 17 * 40 = 680, so "17/4" gives 692. A group above 12 also gets a
        // value here, but ok is false and the entry is refused.
        e.value = 680 + 3 * group;
        return ok;
    }
    if (role == "tile")
    {
        e.role = ROLE_TILE;
        return readint(arg, e.value);
    }
    // The count test comes before at(), which would throw for an unknown direction; such a word
    // falls through to the failure below.
    if (role == "spike" && spikes.count(arg))
    {
        e.role = spikes.at(arg);
        return true;
    }
    return false;
}

// Reads one source text into out, once. The stream, the line number and the checkpoint count are
// shared by run() and the block readers, so a block's lines are used up by the time run() goes on
// and error positions stay right. out is held by reference and must outlive the reader.
class sourcereader
{
public:
    sourcereader(const std::string& text, const std::string& path, roomsource& out)
        : lines(text), path(path), out(out)
    {
    }

    // Returns the first error with its position, or nothing on success. After an error out holds
    // whatever was read up to then.
    std::optional<std::string> run()
    {
        bool haveroom = false;
        std::string line;
        while (next(line))
        {
            const std::string t = trim(line);
            // Comments are kept only while no version line has been seen, and text() puts them
            // back at the top. Later comments between the top-level lines are skipped and do not
            // survive a rewrite.
            if (!t.empty() && t[0] == '#' && out.version == 0)
            {
                out.header.push_back(t);
            }
            if (t.empty() || t[0] == '#')
            {
                continue;
            }
            // This tests only how the line begins. A word such as "versions" gets past it and is
            // then refused as an unknown line.
            if (out.version == 0 && t.rfind("version", 0) != 0)
            {
                return where() + "a room source starts with its format: version 1";
            }
            std::istringstream words(t);
            std::string word;
            words >> word;
            std::optional<std::string> error;
            int n = 0;
            std::string arg;
            words >> arg;
            // Starts again right after the first word, because words has already given up its next
            // word to arg. The enemylook fields need that one too.
            std::istringstream rest(t.substr(word.size()));
            if (word == "version")
            {
                // A second version line also ends here, as out.version is already set by then.
                if (arg != "1" || out.version)
                {
                    error = "this reader reads version 1 only";
                }
                out.version = 1;
            }
            else if ((word == "platformtile" || word == "treadmill") && readint(arg, n) &&
                     n <= 1199)
            {
                (word == "platformtile" ? out.platformtile : out.treadmill) = n;
            }
            else if (word == "platformtile" || word == "treadmill")
            {
                // Reached when the number is missing, malformed or above 1199, since the branch
                // before takes just the good ones. Without it such a line would be reported as
                // unknown.
                error = word + " needs a tile number";
            }
            else if (word == "enemylook")
            {
                std::vector<std::string> items;
                for (std::string item; rest >> item;)
                {
                    items.push_back(item);
                }
                error = items.empty() ? std::optional<std::string>("enemylook needs its fields")
                                      : roomobjects::readlook(items, out.enemylook);
            }
            else if (word == "usemap")
            {
                // The whole line is passed on, because the reader looks for " if " in it and reads
                // the words afresh.
                error = readchoice(t);
            }
            else if (word == "song")
            {
                error = readsong(t);
            }
            else if (word == "objects" && (arg.empty() || arg == "after"))
            {
                std::string more;
                words >> more;
                error = more.empty() ? readobjects(arg.empty() ? out.objects : out.after)
                                     : "unknown line '" + t + "'";
            }
            else if (word == "rcol" || word == "wrap" || word == "background")
            {
                error = readlook(word, arg, words);
            }
            else if (word == "row" || word == "rows")
            {
                // Rows inside a map or variant are consumed by their own readers, so a row line
                // that gets here can only be about extra zeros.
                error = readextra(word, arg, words);
            }
            else if (word == "same")
            {
                std::vector<std::string> none;
                const auto comma = arg.find(',');
                int sx = 0;
                int sy = 0;
                if (comma == std::string::npos || !readint(arg.substr(0, comma), sx) ||
                    !readint(arg.substr(comma + 1), sy))
                {
                    error = "a same line is: same X,Y";
                }
                // Only the key is noted here. The other room may be in a file that is read later,
                // so readall() looks it up once all rooms are in.
                out.same = std::pair(sx, sy);
                out.sameline = lineno;
            }
            else if (word == "room")
            {
                const std::string key = arg;
                const auto comma = key.find(',');
                // The key counts only if both halves are numbers and validkey() accepts the pair.
                // The coordinates go straight into out, where object lines and error texts use
                // them.
                haveroom = comma != std::string::npos && readint(key.substr(0, comma), out.x) &&
                           readint(key.substr(comma + 1), out.y) &&
                           roomobjects::validkey(out.x, out.y);
                if (!haveroom)
                {
                    error = "bad room key '" + key + "'";
                }
            }
            else if (word == "sheet")
            {
                if (!SHEETS.count(arg))
                {
                    error = "sheet must be station, world, world29, station30 or tower";
                }
                out.sheetname = SHEETS.count(arg) ? arg : out.sheetname;
                out.sheet = SHEETS.count(arg) ? SHEETS.at(arg) : out.sheet;
            }
            else if (word == "title")
            {
                error = readtitle(t.substr(5));
            }
            else if (word == "legend")
            {
                // The untrimmed middle of the line matters here: the symbol is found by its
                // position, not as a word.
                error = readlegendline(t);
            }
            else if (word == "map")
            {
                error = readmap(arg);
            }
            else if (word == "variant")
            {
                // A new stream from behind the seven letters of "variant" is needed, because arg
                // already holds the name that the variant reader wants to read itself.
                std::istringstream again(t.substr(7));
                error = readvariant(again);
            }
            else
            {
                error = "unknown line '" + t + "'";
            }
            if (error)
            {
                // After a failed block the line number is that of the last line the block reader
                // took, so the message points into the block and not at its head.
                return where() + *error;
            }
        }
        if (!haveroom || (out.maps.empty() && !out.same))
        {
            return path + ": a room needs a room line and at least one map, or a same line";
        }
        // readall() replaces such a room with a copy of the other one, so maps or objects given
        // here would be lost without a word.
        if (out.same && (!out.maps.empty() || !out.objects.empty() || !out.after.empty()))
        {
            return path + ":" + std::to_string(out.sameline) +
                   ": a room made the same as another has no maps or objects of its own";
        }
        // Checked after the last line so that a usemap line may stand before the map it names. The
        // line number stored with the choice is used, as lineno is at the end of the text by now.
        for (const mapchoice& c : out.mapchoices)
        {
            if (!out.findmap(c.map))
            {
                return path + ":" + std::to_string(c.line) + ": usemap names no map '" + c.map +
                       "'";
            }
        }
        // Row numbers wait until here as well, because the sheet decides how many rows there are
        // and its line may follow the extra.
        for (const auto& [row, zeros] : out.rowextra)
        {
            if (row >= out.rowcount())
            {
                return path + ": row " + std::to_string(row) + " of an extra is past the sheet's " +
                       std::to_string(out.rowcount()) + " rows";
            }
        }
        return checklegend();
    }

private:
    std::istringstream lines;
    std::string path;
    roomsource& out;
    // Number of the last line read, counted from 1.
    int lineno = 0;
    // The room's checkpoints so far, for the identities computed from its key.
    int checkpoints = 0;

    bool next(std::string& line)
    {
        if (!std::getline(lines, line))
        {
            return false;
        }
        lineno++;
        return true;
    }

    std::string where() const { return path + ":" + std::to_string(lineno) + ": "; }

    // Walls are named by a family's fill tile, backdrops by one of the sheet's backdrop tiles,
    // single tiles by any tile of the sheet.
    std::optional<std::string> checklegend() const
    {
        for (const auto& [symbol, e] : out.legend)
        {
            // The value's meaning depends on the role, and its limits on the sheet, which is why
            // readlegend() could not judge it.
            const int v = e.value;
            if (e.role == ROLE_LATTICE && out.sheet != 1)
            {
                return path + ":" + std::to_string(e.line) + ": '" + std::string(1, symbol) +
                       "' is a lattice, which only the world sheet has";
            }
            const bool tower = out.sheet == roomtiles::TOWER;
            if (tower && (e.role == ROLE_SPIKE_ONLEFTWALL || e.role == ROLE_SPIKE_ONRIGHTWALL))
            {
                return path + ":" + std::to_string(e.line) + ": '" + std::string(1, symbol) +
                       "' is a wall spike, which the tower sheet's rooms cannot hurt with";
            }
            // The tower sheet has one wall, pieced from its fill tile 12.
            const bool fill = tower ? v == 12
                                    : v >= 80 && v < 680 && (v / 40 - 2) % 5 == 0 &&
                                          (v % 40) % 3 == 0 && v % 40 < 39;
            // A fill tile on the other sheets sits on row 2, 7 or 12, in the first column of a
            // group. Tile 289 is row 7, column 9, and passes; 290 is column 10 and fails. Column
            // 39 also divides by three, so it is shut out separately to stop at thirteen groups.
            // Roles that name no tile pass as they are, the lattice having had its group checked
            // on reading.
            const bool ok = e.role == ROLE_WALL       ? fill
                            : e.role == ROLE_BACKDROP ? roomtiles::backdrop(out.sheet, v)
                            : e.role == ROLE_TILE     ? v <= roomtiles::highest(out.sheet)
                                                      : true;
            if (!ok)
            {
                return path + ":" + std::to_string(e.line) + ": '" + std::string(1, symbol) +
                       "' names tile " + std::to_string(v) + ", which is no " +
                       (e.role == ROLE_WALL       ? "wall family's fill tile"
                        : e.role == ROLE_BACKDROP ? "backdrop tile"
                                                  : "tile") +
                       " of the " + out.sheetname + " sheet";
            }
        }
        return std::nullopt;
    }

    std::optional<std::string> readchoice(const std::string& t)
    {
        const size_t cond = t.find(" if ");
        // With no " if " cond is npos and this takes the whole line, which the test further down
        // then refuses. A line that ends in a bare "if" fails the same way, since trimming took
        // the blank after it.
        std::istringstream words(t.substr(0, cond));
        mapchoice c;
        c.line = lineno;
        std::string word;
        std::string extra;
        // The third word is there to catch a second name before the condition.
        words >> word >> c.map >> extra;
        if (cond == std::string::npos || c.map.empty() || !extra.empty())
        {
            return std::string("a usemap line is: usemap MAP if CONDITION...");
        }
        // The four characters skipped are " if " itself.
        if (auto error = roomobjects::readconditions(t.substr(cond + 4), c.conditions))
        {
            return error;
        }
        out.mapchoices.push_back(c);
        return std::nullopt;
    }

    // "song N [if CONDITION...]": the songs, the first that holds.
    std::optional<std::string> readsong(const std::string& t)
    {
        const size_t cond = t.find(" if ");
        std::istringstream words(t.substr(0, cond));
        roomsong song;
        song.line = lineno;
        std::string word;
        std::string number;
        std::string extra;
        words >> word >> number >> extra;
        // A missing number leaves the text empty, which readint() refuses. A stray word, or an
        // "if" with nothing after it, ends up in extra.
        if (!readint(number, song.song) || song.song >= NUM_SONGS || !extra.empty())
        {
            return "a song line is: song N [if CONDITION...], N from 0 to " +
                   std::to_string(NUM_SONGS - 1);
        }
        // Unlike a usemap line, a song may do without conditions; its list then stays empty and
        // text() writes no "if".
        if (cond != std::string::npos)
        {
            if (auto error = roomobjects::readconditions(t.substr(cond + 4), song.conditions))
            {
                return error;
            }
        }
        out.songs.push_back(song);
        return std::nullopt;
    }

    // "rcol N" (0 to 6), "wrap x|y|both", "background boxes|tunnel", each once.
    std::optional<std::string> readlook(const std::string& word, const std::string& arg,
                                        std::istringstream& words)
    {
        std::string extra;
        words >> extra;
        int n = 0;
        // Zero is a valid rcol, so a negative value stands for not set; the other two are unset
        // while empty.
        const bool again = word == "rcol"   ? out.rcol >= 0
                           : word == "wrap" ? !out.wrap.empty()
                                            : !out.background.empty();
        if (again)
        {
            return "a second " + word + " line";
        }
        if (word == "rcol" && extra.empty() && readint(arg, n) && n <= 6)
        {
            out.rcol = n;
            return std::nullopt;
        }
        if (word == "wrap" && extra.empty() && (arg == "x" || arg == "y" || arg == "both"))
        {
            out.wrap = arg;
            return std::nullopt;
        }
        if (word == "background" && extra.empty() && (arg == "boxes" || arg == "tunnel"))
        {
            out.background = arg;
            return std::nullopt;
        }
        return std::string(word == "rcol"   ? "an rcol line is: rcol N, N from 0 to 6"
                           : word == "wrap" ? "a wrap line is: wrap x|y|both"
                                            : "a background line is: background boxes|tunnel");
    }

    // "row N extra K" or "rows extra K": zeros pushed past the grid.
    std::optional<std::string> readextra(const std::string& word, const std::string& arg,
                                         std::istringstream& words)
    {
        // The two forms split differently: "row 5 extra 3" arrives with arg "5" and two words
        // here, "rows extra 3" with arg "extra" and one.
        std::vector<std::string> rest;
        for (std::string w; words >> w;)
        {
            rest.push_back(w);
        }
        int row = 0;
        int zeros = 0;
        // A second extra for the same row fails the count test and gets the general message below.
        if (word == "row" && rest.size() == 2 && rest[0] == "extra" && readint(arg, row) &&
            readint(rest[1], zeros) && zeros >= 1 && zeros <= 40 && !out.rowextra.count(row))
        {
            out.rowextra[row] = zeros;
            return std::nullopt;
        }
        if (word == "rows" && arg == "extra" && rest.size() == 1 && readint(rest[0], zeros) &&
            zeros >= 1 && zeros <= 30 && out.extrarows == 0)
        {
            out.extrarows = zeros;
            return std::nullopt;
        }
        return std::string("an extra is: row N extra K (1 to 40 zeros after row N, once a row) "
                           "or rows extra K (1 to 30 rows of zeros, once)");
    }

    // Object lines up to "end"; the room line must come first, for the computed identities.
    std::optional<std::string> readobjects(std::vector<roomobject>& into)
    {
        std::string line;
        std::vector<std::string> comments;
        while (next(line))
        {
            const std::string t = trim(line);
            if (t == "end")
            {
                // Comments belong to the object that follows them. One left over before the end
                // line has no object to hold it and would vanish when the room is written.
                if (!comments.empty())
                {
                    return std::string("a comment in the objects stands before an object");
                }
                return std::nullopt;
            }
            if (!t.empty() && t[0] == '#')
            {
                comments.push_back(t);
            }
            if (t.empty() || t[0] == '#')
            {
                continue;
            }
            roomobject o;
            // The checkpoint count runs on from one object block to the next, so the order of
            // objects and blocks decides the computed identities.
            if (auto error = roomobjects::readobject(t, out.x, out.y, checkpoints, o))
            {
                return out.name() + ": " + *error;
            }
            o.line = lineno;
            // Kept with single blanks for two uses: text() writes it out, and readall() reads it
            // again under another room's key.
            o.text = canon(t);
            o.comments.swap(comments);
            into.push_back(o);
        }
        return std::string("the objects have no end line");
    }

    std::optional<std::string> readtitle(const std::string& rest)
    {
        // The title runs from the first quote to the last, so it may hold quotes itself: "say
        // "hi"" gives say "hi". Whatever stands before the first quote is the mode, and an empty
        // mode is allowed.
        const auto open = rest.find('"');
        const auto close = rest.rfind('"');
        // With a single quote both searches find the same place, so equal positions mean the
        // closing one is absent.
        if (open == std::string::npos || close == open)
        {
            return "a title is a text in double quotes";
        }
        const std::string mode = trim(rest.substr(0, open));
        if (out.titles.count(mode))
        {
            return "second title for mode '" + mode + "'";
        }
        out.titles[mode] = rest.substr(open + 1, close - open - 1);
        return std::nullopt;
    }

    std::optional<std::string> readlegendline(const std::string& t)
    {
        // "legend C role arg": the symbol is the one character after "legend ".
        if (t.size() < 9 || t[6] != ' ' || t[8] != ' ')
        {
            return "a legend line is: legend SYMBOL ROLE [FAMILY|TILE|17/K]";
        }
        // Taken by position, so even a blank can be a symbol.
        const char symbol = t[7];
        std::istringstream words(t.substr(9));
        legendentry e;
        e.line = lineno;
        if (!readlegend(words, e))
        {
            return "bad legend for '" + std::string(1, symbol) + "'";
        }
        if (out.legend.count(symbol))
        {
            return "symbol '" + std::string(1, symbol) + "' defined twice";
        }
        out.legend[symbol] = e;
        // Remembers the order of the source's legend lines, which text() follows.
        out.legendorder.push_back(symbol);
        e.text = canon(t.substr(9));
        // Stored a second time because the text was set only after the first store.
        out.legend[symbol] = e;
        return std::nullopt;
    }

    // Looks at the legend as read so far, so a symbol must be defined before the first grid that
    // uses it.
    std::optional<std::string> checkrow(const std::string& row) const
    {
        if (row.size() != 40)
        {
            return std::string("a grid row has ") + std::to_string(row.size()) + " cells, not 40";
        }
        for (char c : row)
        {
            if (!out.legend.count(c))
            {
                return "symbol '" + std::string(1, c) + "' is not in the legend";
            }
        }
        return std::nullopt;
    }

    std::optional<std::string> readmap(const std::string& name)
    {
        // A map line without a name gives an empty one. That is the plain map, which mainmap()
        // prefers, and there can be only one.
        if (out.findmap(name))
        {
            return "second map named '" + name + "'";
        }
        roommap m;
        m.name = name;
        // The line of the first grid row: a map line at 20 gives 21. A variant stores the line of
        // its own head instead.
        m.line = lineno + 1;
        std::string line;
        while (next(line))
        {
            // Only carriage returns come off, because blanks at either end may be cells. For an
            // empty line the search gives npos, and adding 1 wraps to 0, so the row is empty.
            // Nothing is skipped inside a map: a row that starts with # is a grid row, and a blank
            // line is an error.
            const std::string row = line.substr(0, line.find_last_not_of("\r") + 1);
            if (trim(row) == "end")
            {
                if (int(m.rows.size()) != out.rowcount())
                {
                    return std::string("the map has ") + std::to_string(m.rows.size()) +
                           " rows, not " + std::to_string(out.rowcount());
                }
                out.maps.push_back(m);
                return std::nullopt;
            }
            if (auto error = checkrow(row))
            {
                return error;
            }
            m.rows.push_back(row);
        }
        return "the map has no end line";
    }

    std::optional<std::string> readvariant(std::istringstream& words)
    {
        std::string name;
        std::string of;
        std::string base;
        words >> name >> of >> base;
        // Without an "of" part the lookup uses the empty name, so "variant dark" builds on the
        // unnamed map.
        const roommap* from = out.findmap(of == "of" ? base : "");
        if (name.empty() || out.findmap(name) || !from)
        {
            return "a variant needs a new name and an existing map";
        }
        // The copy and the base's name are taken now, as from points into out.maps and a later
        // push_back may move its elements.
        roommap m = *from;
        m.name = name;
        m.line = lineno;
        m.variantof = from->name;
        std::string line;
        while (next(line))
        {
            const std::string t = trim(line);
            if (t == "end")
            {
                out.maps.push_back(m);
                return std::nullopt;
            }
            // "row N GRID", one blank between the parts.
            const auto gap = t.find(' ', 4);
            int r = 0;
            // The tests go from left to right for a reason: gap must be known to exist before it
            // is used as a length. In "row 12 GRID" gap is 6, so the number is the two characters
            // from place 4.
            if (t.rfind("row ", 0) != 0 || gap == std::string::npos ||
                !readint(t.substr(4, gap - 4), r) || r >= out.rowcount())
            {
                return "a variant line is: row N GRID";
            }
            const std::string row = t.substr(gap + 1);
            if (auto error = checkrow(row))
            {
                return error;
            }
            m.rows[r] = row;
            // text() writes just these rows for a variant, not the whole grid.
            m.changedrows.push_back(r);
        }
        return "the variant has no end line";
    }
};
} // namespace

namespace
{
// " if WORD..." as the source writes conditions, or nothing for none.
std::string conditionswords(const std::vector<objectcondition>& conditions)
{
    std::ostringstream s;
    s << (conditions.empty() ? "" : " if");
    for (const objectcondition& k : conditions)
    {
        s << " " << roomobjects::conditionword(k);
    }
    return s.str();
}

// An empty list writes nothing at all, not even the head and end lines. Each object's comments go
// before it, where readobjects() expects them.
void objectlines(std::ostringstream& s, const std::string& head,
                 const std::vector<roomobject>& objects)
{
    if (objects.empty())
    {
        return;
    }
    s << head << "\n";
    for (const roomobject& o : objects)
    {
        for (const std::string& c : o.comments)
        {
            s << c << "\n";
        }
        s << o.text << "\n";
    }
    s << "end\n";
}
} // namespace

std::string roomsource::name() const
{
    std::string s = "(";
    s += std::to_string(x);
    s += ",";
    s += std::to_string(y);
    return s + ")";
}

// The pointer leads into maps and holds only until that list changes. An empty name finds the
// unnamed map, and null means there is no such map.
const roommap* roomsource::findmap(const std::string& mapname) const
{
    for (const roommap& m : maps)
    {
        if (m.name == mapname)
        {
            return &m;
        }
    }
    return nullptr;
}

std::optional<std::string> roomsource::parse(const std::string& text, const std::string& path,
                                             roomsource& out)
{
    // The reader appends to lists and takes fields already set for repeated lines, so out must
    // start from scratch.
    out = roomsource();
    out.path = path;
    return sourcereader(text, path, out).run();
}

std::optional<std::string> roomsource::read(const std::string& path, roomsource& out)
{
    std::string text;
    if (auto error = readtextfile(path, text))
    {
        return error;
    }
    return parse(text, path, out);
}

// Works in two passes, so a room may be the same as one that comes later in the paths. New rooms
// are added behind whatever out already holds, and on error those read so far remain in it.
std::optional<std::string> roomsource::readall(const std::vector<std::string>& paths,
                                               std::vector<roomsource>& out)
{
    for (const std::string& path : paths)
    {
        roomsource room;
        if (auto error = read(path, room))
        {
            return error;
        }
        out.push_back(room);
    }
    // A room made the same as another takes everything but its key from it.
    for (roomsource& room : out)
    {
        if (!room.same)
        {
            continue;
        }
        // Only rooms without a same line can serve as originals. Rooms already filled in keep
        // theirs, so a chain of such rooms is refused whatever the order.
        const auto original = std::find_if(
            out.begin(), out.end(),
            [&](const roomsource& r) { return !r.same && std::pair(r.x, r.y) == *room.same; });
        if (original == out.end())
        {
            return room.path + ":" + std::to_string(room.sameline) + ": " + room.name() +
                   ": same " + std::to_string(room.same->first) + "," +
                   std::to_string(room.same->second) + " names no room of its own";
        }
        // A full copy, so the changes below leave the original as it was.
        roomsource copy = *original;
        copy.path = room.path;
        copy.x = room.x;
        copy.y = room.y;
        // Identities computed from the key are this room's own.
        int checkpoints = 0;
        // One count runs through both lists, objects first, as it does in a source that gives its
        // blocks in that order.
        for (auto* list : {&copy.objects, &copy.after})
        {
            for (roomobject& o : *list)
            {
                roomobject again;
                // The stored text is read again with this room's coordinates, and only the
                // arguments are taken from the result; type, comments and text stay as copied.
                roomobjects::readobject(o.text, copy.x, copy.y, checkpoints, again);
                o.args = again.args;
            }
        }
        copy.header = room.header;
        // Keeping the same line lets text() write the short form again instead of the copied
        // content.
        copy.same = room.same;
        copy.sameline = room.sameline;
        room = copy;
    }
    return std::nullopt;
}

int roomsource::rowcount() const
{
    // The station and world sheets by their tile set, so a room another tool makes by setting
    // only the tile set keeps its rows.
    if (sheetname == "world29" || sheetname == "tower" || sheetname == "station30")
    {
        // The name has to decide here: world and world29 share a tile set but differ in their
        // number of rows.
        return sheetname == "station30" ? 30 : 29;
    }
    return sheet == roomtiles::STATION ? 29 : 30;
}

// Lists the warp tokens, those in objects before those in after. The pointers lead into this
// room's own lists, so they hold only while the room lives and the lists stay unchanged.
std::vector<const roomobject*> roomsource::tokens() const
{
    std::vector<const roomobject*> out;
    for (const auto* list : {&objects, &after})
    {
        for (const roomobject& o : *list)
        {
            if (o.type == "ENTITY_WARP_TOKEN")
            {
                out.push_back(&o);
            }
        }
    }
    return out;
}

const roommap& roomsource::mainmap() const
{
    const roommap* plain = findmap("");
    // Falls back to the first map in the source. There must be at least one map, and a room with a
    // same line has none until readall() has filled it in.
    return plain ? *plain : maps.front();
}

// Writes the parts in a fixed order that the reader accepts, with sheet and legend before the maps
// and maps in their stored order, so a base still comes before its variants.
std::string roomsource::text() const
{
    std::ostringstream s;
    for (const std::string& h : header)
    {
        s << h << "\n";
    }
    s << "version 1\nroom " << x << "," << y << "\n";
    // Everything else comes from the other room, and maps or objects beside a same line would be
    // refused on reading.
    if (same)
    {
        s << "same " << same->first << "," << same->second << "\n";
        return s.str();
    }
    s << "sheet " << sheetname << "\n";
    for (const auto& [mode, title] : titles)
    {
        s << "title " << (mode.empty() ? "" : mode + " ") << "\"" << title << "\"\n";
    }
    if (rcol >= 0)
    {
        s << "rcol " << rcol << "\n";
    }
    if (!wrap.empty())
    {
        s << "wrap " << wrap << "\n";
    }
    if (!background.empty())
    {
        s << "background " << background << "\n";
    }
    for (const roomsong& song : songs)
    {
        s << "song " << song.song << conditionswords(song.conditions) << "\n";
    }
    // Zero counts as not set for both tile numbers, so a line that gave 0 is not written back.
    if (platformtile)
    {
        s << "platformtile " << platformtile << "\n";
    }
    if (treadmill)
    {
        s << "treadmill " << treadmill << "\n";
    }
    if (!enemylook.empty())
    {
        s << "enemylook";
        for (const auto& [name, value] : enemylook)
        {
            s << " " << name << "=" << value;
        }
        s << "\n";
    }
    for (char c : legendorder)
    {
        s << "legend " << c << " " << legend.at(c).text << "\n";
    }
    for (const roommap& m : maps)
    {
        // A variant of the unnamed map has an empty variantof, so its changed rows are what give
        // it away. With neither it is written as a full map, which reads back as the same grid.
        if (!m.variantof.empty() || !m.changedrows.empty())
        {
            s << "variant " << m.name << (m.variantof.empty() ? "" : " of " + m.variantof) << "\n";
            for (int r : m.changedrows)
            {
                s << "row " << r << " " << m.rows[r] << "\n";
            }
            s << "end\n";
            continue;
        }
        s << (m.name.empty() ? "map" : "map " + m.name) << "\n";
        for (const std::string& row : m.rows)
        {
            s << row << "\n";
        }
        s << "end\n";
    }
    for (const auto& [row, zeros] : rowextra)
    {
        s << "row " << row << " extra " << zeros << "\n";
    }
    if (extrarows)
    {
        s << "rows extra " << extrarows << "\n";
    }
    for (const mapchoice& c : mapchoices)
    {
        // The choices keep the order in which they were read.
        s << "usemap " << c.map << conditionswords(c.conditions) << "\n";
    }
    objectlines(s, "objects", objects);
    objectlines(s, "objects after", after);
    return s.str();
}
