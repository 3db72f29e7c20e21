/*
 * Reads the text of a brief into a genbrief and stops at the first fault, returned as an error
 * text. The source hands over one split line at a time, and the line's first word picks the
 * handler that stores its values; map and region blocks take further lines from the same source up
 * to their "end". Fields may come in any order, except that the index precedes the size and the
 * song, and the size precedes the map. Rules that need the whole brief wait until the last line is
 * read: texts first, then rooms, then placements.
 */
#include "levelgen/genbriefreader.h"

#include "levelgen/genpiecereader.h"
#include "levelgen/genshape.h"
#include "levelgen/gensource.h"
#include "levels/levelchecker.h"

#include <algorithm>
#include <set>

namespace
{
// TITLE_MOST also bounds the creator, and TEXT_MOST bounds description lines, the website and room
// names. The error texts spell these numbers out, so a changed constant needs its messages changed
// too.
const int TITLE_MOST = 20;
const int TEXT_MOST = 40;
const int COUNT_MOST = 20;

bool websiteok(const std::string& w)
{
    if (w.empty())
    {
        return true;
    }
    const auto scheme = w.find("://");
    if (scheme == std::string::npos)
    {
        return false;
    }
    // With the scheme mark at 4 and the next slash at 16, the host is the 16 - 4 - 3 = 9
    // characters from 7 on. Without a slash, find gives npos, the count stays huge and substr
    // takes the rest. A port would count as part of the host and fail the ending test.
    const std::string host = w.substr(scheme + 3, w.find('/', scheme + 3) - scheme - 3);
    const std::string tld = ".example";
    // The size test comes first because compare throws when its start lies past the end; being
    // strict, it also refuses a bare ".example" with nothing before it.
    return host.size() > tld.size() && host.compare(host.size() - tld.size(), tld.size(), tld) == 0;
}

// A numeric field of the brief and its range.
struct limit
{
    const char* word;
    // Points into the brief or region being filled, so setnumber writes the value straight to its
    // place.
    int* field;
    int low;
    int high;
};

// "horizontal", "vertical" or "both" (or "none", where it may stand) as the axes it wraps.
bool wrapaxes(const std::string& word, bool none, bool& x, bool& y)
{
    // Both axes are written whatever the word is. "none" clears both and is accepted only where
    // the caller allows it; an unknown word clears both and returns false.
    x = word == "horizontal" || word == "both";
    y = word == "vertical" || word == "both";
    return x || y || (none && word == "none");
}

// The array length is deduced, so the brief's table and the region's shorter or longer one share
// this search. nullptr means the word is no numeric field.
template <size_t N> const limit* findlimit(const limit (&limits)[N], const std::string& word)
{
    for (const limit& l : limits)
    {
        if (word == l.word)
        {
            return &l;
        }
    }
    return nullptr;
}

// Holds references, so the source and the brief must outlive it. Its reading and checking methods
// return nullopt on success and an error text otherwise.
class briefreader
{
public:
    briefreader(gensource& src, genbrief& b) : src(src), b(b) {}

    std::optional<std::string> run()
    {
        std::vector<std::string> w;
        if (!src.next(w) || w.size() != 2 || w[0] != "version" || w[1] != "1")
        {
            return src.fail("a brief starts with \"version 1\"");
        }
        while (src.next(w))
        {
            // The three exempt words may repeat and have duplicate checks of their own: regions by
            // key, changes by room, set pieces by room once all are read.
            if (b.lines.count(w[0]) && w[0] != "setpiece" && w[0] != "region" && w[0] != "change")
            {
                return src.fail("\"" + w[0] + "\" is given twice");
            }
            // Noted before the handler runs, because map and region read on through the source.
            // For a repeatable word the last line given is the one kept.
            b.lines[w[0]] = src.at;
            if (auto e = field(w))
            {
                return e;
            }
        }
        return finish();
    }

private:
    std::optional<std::string> field(const std::vector<std::string>& w)
    {
        const std::string& k = w[0];
        const size_t n = w.size();
        std::string* text = k == "title"       ? &b.title
                            : k == "creator"   ? &b.creator
                            : k == "desc1"     ? &b.desc[0]
                            : k == "desc2"     ? &b.desc[1]
                            : k == "desc3"     ? &b.desc[2]
                            : k == "website"   ? &b.website
                            : k == "created"   ? &b.created
                            : k == "modified"  ? &b.modified
                            : k == "modifiers" ? &b.modifiers
                                               : nullptr;
        if (text)
        {
            if (n != 2)
            {
                return src.fail(k + " takes one quoted text");
            }
            *text = w[1];
            return std::nullopt;
        }
        // The table is built anew on each call since it points into this brief. size and song look
        // up the level slot by index, so the range of index has to match the slots that exist.
        const limit numbers[] = {{"index", &b.index, 0, 16},
                                 {"levmusic", &b.levmusic, 0, 15},
                                 {"difficulty", &b.difficulty, 1, 5},
                                 {"seed", &b.seed, 0, 999999999}};
        if (const limit* l = findlimit(numbers, k))
        {
            auto e = setnumber(w, *l);
            // A refused number returns its error at once; an accepted levmusic must still match
            // the song of the level's slot.
            return e || k != "levmusic" ? e : song();
        }
        if (k == "size")
        {
            return n == 2 && gensource::pair(w[1], 'x', 1, 20, b.width, b.height)
                       ? size()
                       : std::optional(src.fail("size is WxH rooms, each 1 to 20"));
        }
        if (k == "wrap")
        {
            if (n != 2 || !wrapaxes(w[1], true, b.wrapx, b.wrapy))
            {
                return src.fail("wrap is none, horizontal, vertical or both");
            }
            return std::nullopt;
        }
        if (k == "pieces" || k == "scripts")
        {
            auto& files = k == "pieces" ? b.piecefiles : b.scriptfiles;
            // The rest of the line is the list, of any length; the files are not opened here.
            files.assign(w.begin() + 1, w.end());
            return std::nullopt;
        }
        if (k == "map")
        {
            return map();
        }
        if (k == "region")
        {
            return region(w);
        }
        if (k == "start" || k == "setpiece")
        {
            return placement(w);
        }
        if (k == "change")
        {
            return change(w);
        }
        // The named set piece may be placed further down the brief, so whether it exists is
        // checked in placements.
        if ((k == "last" || k == "preview") && n == 2)
        {
            (k == "last" ? b.last : b.preview) = w[1];
            return std::nullopt;
        }
        return src.fail(gensource::unknown(w));
    }

    std::optional<std::string> setnumber(const std::vector<std::string>& w, const limit& l)
    {
        if (w.size() != 2 || !gensource::number(w[1], l.low, l.high, *l.field))
        {
            return src.fail(w[0] + " is a whole number, " + std::to_string(l.low) + " to " +
                            std::to_string(l.high));
        }
        return std::nullopt;
    }

    std::optional<std::string> map()
    {
        // Until the size is read, width and height hold their default of 1, and the rows would be
        // measured against a 1x1 level.
        if (!b.lines.count("size"))
        {
            return src.fail("the size comes before the map");
        }
        for (int y = 0; y < b.height; y++)
        {
            std::string row;
            // A row has one character per room, so its length must equal the width. Its characters
            // are not looked up yet, because the regions may be described after the map.
            if (!src.raw(row) || int(row.size()) != b.width)
            {
                return src.fail("the map has " + std::to_string(b.height) + " rows of " +
                                std::to_string(b.width) + " rooms");
            }
            b.map.push_back(row);
        }
        std::vector<std::string> w;
        if (!src.next(w) || w[0] != "end")
        {
            return src.fail("the map ends with \"end\" after its rows");
        }
        return std::nullopt;
    }

    std::optional<std::string> region(const std::vector<std::string>& w)
    {
        genregion r;
        r.line = src.at;
        // The key stands for the region on the map, so it cannot be the character that marks
        // sealed rock.
        if (w.size() != 2 || w[1].size() != 1 || w[1][0] == SEALED_ROOM || w[1][0] == ' ')
        {
            return src.fail("region takes one character");
        }
        r.key = w[1][0];
        if (b.regions.count(r.key))
        {
            return src.fail(std::string("region ") + r.key + " is given twice");
        }
        std::vector<std::string> f;
        while (src.next(f) && f[0] != "end")
        {
            if (auto e = regionfield(f, r))
            {
                return e;
            }
        }
        // The loop also ends when the source runs out, and f may then be empty; that test comes
        // first to keep f[0] valid.
        if (f.empty() || f[0] != "end")
        {
            return src.fail(std::string("region ") + r.key + " has no \"end\"");
        }
        // Checked after the whole block, since tilecol may be given before style and its own limit
        // is just 0 to 31. With 6 colours in the style, 5 passes and 6 is refused. The error
        // points at the region's first line, as the source now stands at its "end".
        if (r.tilecol >= genshape::colours(r.style))
        {
            return b.failat(r.line, "style " + std::to_string(r.style) + " has tilecol 0 to " +
                                        std::to_string(genshape::colours(r.style) - 1));
        }
        b.regions[r.key] = r;
        return std::nullopt;
    }

    std::optional<std::string> regionfield(const std::vector<std::string>& f, genregion& r)
    {
        const std::string& k = f[0];
        if (k == "mechanics" || k == "name")
        {
            // One line may carry several values, and further lines of the same word add to the
            // list, so names keep the order of the brief.
            for (size_t i = 1; i < f.size(); i++)
            {
                if (k == "mechanics" && !genpiecereader::mechanic(f[i]))
                {
                    return src.fail("unknown mechanic \"" + f[i] + "\"");
                }
                if (k == "name" && (f[i].empty() || int(f[i].size()) > TEXT_MOST))
                {
                    return src.fail("a room name has 1 to 40 characters");
                }
                (k == "name" ? r.names : r.mechanics).push_back(f[i]);
            }
            return std::nullopt;
        }
        if (k == "wrap")
        {
            if (f.size() != 2 || !wrapaxes(f[1], false, r.wrapx, r.wrapy))
            {
                return src.fail("a region's wrap is horizontal, vertical or both");
            }
            return std::nullopt;
        }
        // A region's warpdir starts at 1 because 0 is the default, kept by leaving the field out.
        const limit limits[] = {
            {"style", &r.style, 0, 4},          {"tilecol", &r.tilecol, 0, 31},
            {"enemytype", &r.enemytype, 0, 9},  {"platv", &r.platv, 1, 16},
            {"crewmates", &r.crewmates, 0, 20}, {"trinkets", &r.trinkets, 0, 20},
            {"warpdir", &r.warpdir, 1, 3}};
        if (const limit* l = findlimit(limits, k))
        {
            return setnumber(f, *l);
        }
        return src.fail(gensource::unknown(f));
    }

    std::optional<std::string> placement(const std::vector<std::string>& w)
    {
        genplacement p;
        p.line = src.at;
        // 0 to 19 is the widest range a level can have. The real size may not be known yet, so
        // placements compares the room with it later.
        if (w.size() != 3 || !gensource::pair(w[2], ',', 0, 19, p.x, p.y))
        {
            return src.fail(w[0] + " takes a set piece and its room X,Y");
        }
        p.piece = w[1];
        (w[0] == "start" ? b.start : (b.setpieces.emplace_back(), b.setpieces.back())) = p;
        return std::nullopt;
    }

    // change X,Y warpdir D|destroy WHAT when FLAG:SCRIPT ...
    std::optional<std::string> change(const std::vector<std::string>& w)
    {
        const char* form = "change takes a room X,Y, \"warpdir 0-3\" or \"destroy gravitylines|"
                           "warptokens|platforms\", then \"when\" and each FLAG:SCRIPT that sets "
                           "a flag it waits on (flags 0 to 99)";
        genchange c;
        c.line = src.at;
        // A short line leaves the kind empty, so neither test below goes on to read w[3].
        c.kind = w.size() > 3 ? w[2] : "";
        const bool warp = c.kind == "warpdir" && gensource::number(w[3], 0, 3, c.warpdir);
        const bool destroy = c.kind == "destroy" && (w[3] == "gravitylines" ||
                                                     w[3] == "warptokens" || w[3] == "platforms");
        // Six words are the least: change, room, kind, value, "when" and one FLAG:SCRIPT. The
        // count is tested before w[1] and w[4] are read.
        if (w.size() < 6 || !gensource::pair(w[1], ',', 0, 19, c.x, c.y) || !(warp || destroy) ||
            w[4] != "when")
        {
            return src.fail(form);
        }
        c.what = destroy ? w[3] : "";
        for (size_t i = 5; i < w.size(); i++)
        {
            // Splits at the first colon: "12:door" gives flag 12 and script "door". A script name
            // may hold further colons but may not be empty.
            const size_t colon = w[i].find(':');
            int flag = 0;
            if (colon == std::string::npos ||
                !gensource::number(w[i].substr(0, colon), 0, 99, flag) || colon + 1 == w[i].size())
            {
                return src.fail(form);
            }
            // The same flag may come again with another script; every pair is kept, and
            // genchange::flags reduces them to distinct flags.
            c.setters.emplace_back(flag, w[i].substr(colon + 1));
        }
        for (const genchange& o : b.changes)
        {
            if (o.x == c.x && o.y == c.y)
            {
                return src.fail("room (" + std::to_string(c.x) + "," + std::to_string(c.y) +
                                ") already changes on line " + std::to_string(o.line));
            }
        }
        b.changes.push_back(c);
        return std::nullopt;
    }

    std::optional<std::string> finish()
    {
        // Fields not listed here keep their defaults. Regions are missed later instead, when rooms
        // finds a map character without one.
        for (const char* k :
             {"index", "title", "size", "levmusic", "seed", "map", "start", "last", "preview"})
        {
            if (!b.lines.count(k))
            {
                return src.fail(std::string("the brief has no ") + k);
            }
        }
        if (auto e = texts())
        {
            return e;
        }
        if (auto e = rooms())
        {
            return e;
        }
        return placements();
    }

    // The size and the song are the slot's, so the index comes before them.
    std::optional<std::string> size()
    {
        if (!b.lines.count("index"))
        {
            return src.fail("the index comes before the size");
        }
        const levelslot& s = *levelslotof(b.index);
        if (b.width != s.width || b.height != s.height)
        {
            return src.fail("level " + std::to_string(b.index) + " is " + std::to_string(s.width) +
                            "x" + std::to_string(s.height) + " rooms, not " +
                            std::to_string(b.width) + "x" + std::to_string(b.height));
        }
        return std::nullopt;
    }

    std::optional<std::string> song()
    {
        // Without an index read first, b.index would still be 0 and the song would be compared
        // with that of level 0.
        if (!b.lines.count("index"))
        {
            return src.fail("the index comes before the song");
        }
        const levelslot& s = *levelslotof(b.index);
        if (b.levmusic != s.song)
        {
            return src.fail("level " + std::to_string(b.index) + " plays song " +
                            std::to_string(s.song) + ", not " + std::to_string(b.levmusic));
        }
        return std::nullopt;
    }

    std::optional<std::string> texts()
    {
        // An empty quoted title gets past field, which counts words but not characters, so it is
        // refused here.
        if (b.title.empty() || int(b.title.size()) > TITLE_MOST)
        {
            return b.fail("title", "a title has 1 to 20 characters");
        }
        if (int(b.creator.size()) > TITLE_MOST)
        {
            return b.fail("creator", "a creator has at most 20 characters");
        }
        for (int i = 0; i < 3; i++)
        {
            if (int(b.desc[i].size()) > TEXT_MOST)
            {
                return b.fail("desc" + std::to_string(i + 1),
                              "a description line has at most 40 characters");
            }
        }
        if (int(b.website.size()) > TEXT_MOST || !websiteok(b.website))
        {
            return b.fail("website", "the website is empty or an address on a .example host, "
                                     "at most 40 characters");
        }
        return std::nullopt;
    }

    std::optional<std::string> rooms()
    {
        int sealed = 0;
        std::set<char> used;
        for (int y = 0; y < b.height; y++)
        {
            for (int x = 0; x < b.width; x++)
            {
                const char c = b.regionat(x, y);
                sealed += c == SEALED_ROOM;
                if (c != SEALED_ROOM && !b.regions.count(c))
                {
                    return b.fail("map", std::string("room (") + std::to_string(x) + "," +
                                             std::to_string(y) + ") is in region " + c +
                                             ", which the brief does not describe");
                }
                used.insert(c);
            }
        }
        // Multiplying avoids the rounding of a division: of 25 rooms, 2 sealed give 20 and pass, 3
        // give 30 and fail.
        if (sealed * 10 > b.width * b.height)
        {
            return b.fail("map", std::to_string(sealed) + " rooms of sealed rock, at most 10% of " +
                                     std::to_string(b.width * b.height));
        }
        int crew = 0;
        int trinkets = 0;
        // Shared by all regions, so a room name is unique in the whole level and not just within
        // its region.
        std::set<std::string> names;
        for (const auto& [key, r] : b.regions)
        {
            if (!used.count(key))
            {
                return b.failat(r.line, std::string("region ") + key + " is on no room of the map");
            }
            crew += r.crewmates;
            trinkets += r.trinkets;
            for (const std::string& n : r.names)
            {
                if (!names.insert(n).second)
                {
                    return b.failat(r.line, "room name \"" + n + "\" is given twice");
                }
            }
        }
        // The totals are sums over the regions. At least one crewmate is required, while trinkets
        // may be 0.
        if (crew < 1 || crew > COUNT_MOST || trinkets > COUNT_MOST)
        {
            return b.fail("region", "the level has " + std::to_string(crew) + " crewmates and " +
                                        std::to_string(trinkets) +
                                        " trinkets: 1 to 20 crewmates, at most 20 trinkets");
        }
        return std::nullopt;
    }

    std::optional<std::string> placements()
    {
        std::vector<genplacement> all = b.setpieces;
        // The start obeys the same rules as the set pieces. Being first, it claims its room, and a
        // set piece in that room is the one reported.
        all.insert(all.begin(), b.start);
        std::set<std::pair<int, int>> rooms;
        for (const genplacement& p : all)
        {
            // The bounds are tested before sealed, which indexes the map directly.
            if (p.x >= b.width || p.y >= b.height || b.sealed(p.x, p.y))
            {
                return b.failat(p.line, "set piece \"" + p.piece + "\" lies outside the level " +
                                            "or in sealed rock");
            }
            if (!rooms.insert({p.x, p.y}).second)
            {
                return b.failat(p.line, "two set pieces in room (" + std::to_string(p.x) + "," +
                                            std::to_string(p.y) + ")");
            }
        }
        // Changed rooms are not added to the set above, so a change may apply to a room that holds
        // a set piece.
        for (const genchange& c : b.changes)
        {
            if (c.x >= b.width || c.y >= b.height || b.sealed(c.x, c.y))
            {
                return b.failat(c.line, "the changed room (" + std::to_string(c.x) + "," +
                                            std::to_string(c.y) +
                                            ") lies outside the level or in sealed rock");
            }
        }
        // placement looks at the start as well, so the start's own piece can be the last or the
        // preview.
        if (!b.placement(b.last))
        {
            return b.fail("last", "the last crewmate's set piece \"" + b.last + "\" is not placed");
        }
        if (!b.placement(b.preview))
        {
            return b.fail("preview", "the preview's set piece \"" + b.preview + "\" is not placed");
        }
        return std::nullopt;
    }

    gensource& src;
    genbrief& b;
};
} // namespace

std::optional<std::string> genbriefreader::read(const std::string& path, const std::string& text,
                                                genbrief& out)
{
    // Clears what an earlier reading left, then sets the path that failat puts into messages.
    // After an error, out holds the fields read up to that point.
    out = genbrief();
    out.path = path;
    gensource src(path, text);
    return briefreader(src, out).run();
}
