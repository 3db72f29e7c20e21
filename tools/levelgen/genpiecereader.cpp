/*
 * Parses piece text into genpiece values and refuses one that breaks the geometry rules the
 * generator relies on. Control runs from read to run, which takes each heading, to body, which
 * hands each line to the method for its key and at "end" to finish. The order of lines matters:
 * size comes before the grid, and slot lines count as slots once the grid has been read, since
 * their cells are checked against the piece's size. Errors travel up as an optional string, where
 * an empty optional means success. The source and gridline are shared by the methods, so that a
 * fault found at "end" can still name the grid row it lies on.
 */
#include "levelgen/genpiecereader.h"

#include "levelgen/genobjects.h"
#include "levelgen/gensource.h"
#include "levels/levelfigure.h"
#include "playerlevels/editorconstants.h"
#include "rooms/roomtiles.h"

#include <algorithm>
#include <array>

namespace
{
// Membership alone counts here, through mechanic(); in the four word lists below the position of a
// word is its value.
const std::vector<std::string> MECHANICS = {"ceilings",  "conveyors",    "enemies",   "flip",
                                            "floors",    "gravitylines", "platforms", "spikes",
                                            "terminals", "vanishing",    "warplines", "wrap"};
// The index is the colour number, cyan 0 to blue 5, so the order must not change.
const std::vector<std::string> COLOURS = {"cyan", "purple", "yellow", "red", "green", "blue"};
// The index becomes p1 of an enemy or platform: vertical_down 0, vertical_up 1, horizontal_left 2,
// horizontal_right 3.
const std::vector<std::string> MOVES = {"vertical_down", "vertical_up", "horizontal_left",
                                        "horizontal_right"};
// The index plus 5 becomes p1 of a conveyor, so "right" is 5 and "wideleft" is 8.
const std::vector<std::string> CONVEYORS = {"right", "left", "wideright", "wideleft"};
// The index becomes p1 of a warp line, left 0 to bottom 3, an order that differs from the SIDE_
// values.
const std::vector<std::string> LINES = {"left", "right", "top", "bottom"};
// '#' is wall, '.' and ':' are what a port may hold, and the other four are spikes, which need a
// wall behind them.
const std::string LEGEND = ".#:^v><";
// In the order of the SIDE_ values, because sides() indexes it with them.
const std::array<const char*, 4> SIDE_NAMES = {"top", "right", "bottom", "left"};

// Position of the first match, or -1. Callers store the result as a code, so they test its sign
// before they accept the line.
int indexof(const std::vector<std::string>& words, const std::string& w)
{
    const auto it = std::find(words.begin(), words.end(), w);
    return it == words.end() ? -1 : int(it - words.begin());
}

// "(c,r) of "name"", built a piece at a time.
std::string cellname(int c, int r, const genpiece& p)
{
    std::string s = "(";
    s += std::to_string(c);
    s += ",";
    s += std::to_string(r);
    s += ") of \"";
    s += p.name;
    return s + "\"";
}

// Holds references to the source and the output list, so both must outlive it. One object reads
// one file from start to end.
class piecereader
{
public:
    piecereader(gensource& src, std::vector<genpiece>& out) : src(src), out(out) {}

    std::optional<std::string> run()
    {
        std::vector<std::string> w;
        // The size is tested before the words, so an empty file or a bare "version" fails here
        // without indexing past the end of w.
        if (!src.next(w) || w.size() != 2 || w[0] != "version" || w[1] != "1")
        {
            return src.fail("a piece file starts with \"version 1\"");
        }
        while (src.next(w))
        {
            if (w.size() != 2 || (w[0] != "piece" && w[0] != "setpiece"))
            {
                return src.fail("\"piece NAME\" or \"setpiece NAME\" expected");
            }
            // Looks through the whole output list, which may hold pieces of files read earlier, so
            // the message gives the other piece's own path and line. Pieces and set pieces share
            // one set of names.
            for (const genpiece& p : out)
            {
                if (p.name == w[1])
                {
                    return src.fail("piece \"" + w[1] + "\" is already defined at " + p.path + ":" +
                                    std::to_string(p.line));
                }
            }
            genpiece p;
            p.name = w[1];
            p.path = src.path;
            p.line = src.at;
            p.set = w[0] == "setpiece";
            // body fills p and checks it in full. On a fault p is dropped, while the pieces of
            // this file that came before it stay in out.
            if (auto e = body(p))
            {
                return e;
            }
            out.push_back(p);
        }
        return std::nullopt;
    }

private:
    // Reads the lines of one piece up to "end". The order of the tests decides what a word means:
    // the header keys come first, and a word that matches none of them is a slot if the grid is
    // there and an unknown word if not.
    std::optional<std::string> body(genpiece& p)
    {
        std::vector<std::string> w;
        bool sized = false;
        while (src.next(w))
        {
            // Refers into w, so w must not be refilled while k is in use.
            const std::string& k = w[0];
            std::optional<std::string> e;
            if (k == "end")
            {
                return finish(p);
            }
            if (k == "size")
            {
                sized = true;
                // Both numbers share the range 1 to 4 in this call, so the height needs its own
                // limit: 4x3 passes, while 3x4 is read and then refused because 4 exceeds
                // ROOM_BLOCKS_Y.
                if (w.size() != 2 || !gensource::pair(w[1], 'x', 1, 4, p.width, p.height) ||
                    p.height > ROOM_BLOCKS_Y)
                {
                    return src.fail("size is WxH blocks, 1x1 to 4x3");
                }
            }
            else if (k == "rating")
            {
                if (w.size() != 2 || !gensource::number(w[1], 1, 5, p.rating))
                {
                    return src.fail("rating is 1 to 5");
                }
            }
            else if (k == "tags")
            {
                e = tags(w, p);
            }
            else if (k == "styles")
            {
                e = styles(w, p);
            }
            else if (k == "mirrors")
            {
                e = mirrors(w, p);
            }
            else if (k == "title" && p.set && w.size() == 2)
            {
                // A title in a plain piece, or one without exactly one argument, does not match
                // here and falls through to the slot or unknown-word branch.
                p.title = w[1];
            }
            else if (k == "warpdir" && p.rows.empty())
            {
                if (!p.set || w.size() != 2 || !gensource::number(w[1], 1, 3, p.warpdir))
                {
                    return src.fail("warpdir is 1, 2 or 3, in a set piece");
                }
            }
            else if (k == "grid")
            {
                if (!sized)
                {
                    return src.fail("the size comes before the grid");
                }
                e = grid(p);
            }
            else if (!p.rows.empty())
            {
                // Slots need the rows to be there, as the grid's presence is what tells a slot
                // line from a misspelt header key.
                e = slot(w, p);
            }
            else
            {
                return src.fail(gensource::unknown(w));
            }
            if (e)
            {
                return e;
            }
        }
        // The source ran out inside the piece. finish has not run, so the piece is never appended.
        return src.fail("piece \"" + p.name + "\" has no \"end\"");
    }

    std::optional<std::string> tags(const std::vector<std::string>& w, genpiece& p)
    {
        for (size_t i = 1; i < w.size(); i++)
        {
            if (!genpiecereader::mechanic(w[i]))
            {
                return src.fail("unknown mechanic \"" + w[i] + "\"");
            }
            p.tags.push_back(w[i]);
        }
        // unique drops equal neighbours only, so the sort must come first: "spikes flip spikes"
        // becomes "flip spikes spikes", then "flip spikes". Sorting again on a second tags line
        // merges both lines.
        std::sort(p.tags.begin(), p.tags.end());
        p.tags.erase(std::unique(p.tags.begin(), p.tags.end()), p.tags.end());
        return std::nullopt;
    }

    // Adds the numbers in the order written. An empty list passes here; finish refuses it for a
    // plain piece, since a set piece is placed by the brief and needs none.
    std::optional<std::string> styles(const std::vector<std::string>& w, genpiece& p)
    {
        for (size_t i = 1; i < w.size(); i++)
        {
            int s = 0;
            if (!gensource::number(w[i], 0, 4, s))
            {
                return src.fail("a style is 0 to 4");
            }
            p.styles.push_back(s);
        }
        return std::nullopt;
    }

    std::optional<std::string> mirrors(const std::vector<std::string>& w, genpiece& p)
    {
        for (size_t i = 1; i < w.size(); i++)
        {
            if (w[i] != "topbottom" && w[i] != "leftright" && w[i] != "none")
            {
                return src.fail("mirrors are topbottom, leftright or none");
            }
            // The flags add up over words and lines, so "topbottom leftright" sets both. "none"
            // sets neither.
            p.topbottom = p.topbottom || w[i] == "topbottom";
            p.leftright = p.leftright || w[i] == "leftright";
        }
        return std::nullopt;
    }

    // Takes exactly cellrows() raw lines, so a 2x1 piece reads 10 rows of 20 characters. Width and
    // symbols are checked row by row, which lets later code index rows[r][c] for any cell of the
    // piece.
    std::optional<std::string> grid(genpiece& p)
    {
        // The file line of cell row 0, kept for failrow; it has to be set before the rows are
        // read.
        gridline = src.at + 1;
        for (int r = 0; r < p.cellrows(); r++)
        {
            std::string row;
            if (!src.raw(row))
            {
                return src.fail("the grid has " + std::to_string(r) + " rows, " +
                                std::to_string(p.cellrows()) + " wanted");
            }
            if (int(row.size()) != p.columns())
            {
                return src.fail("a grid row has " + std::to_string(row.size()) + " cells, " +
                                std::to_string(p.columns()) + " wanted");
            }
            const auto bad = row.find_first_not_of(LEGEND);
            if (bad != std::string::npos)
            {
                return src.fail(std::string("unknown grid symbol '") + row[bad] + "'");
            }
            p.rows.push_back(row);
        }
        return std::nullopt;
    }

    // The upper limits are the last column and row, so a 1x1 piece takes 0,0 to 9,9. It covers the
    // slot's own cell, not the rest of its figure.
    bool cell(const std::string& word, const genpiece& p, genslot& s)
    {
        return gensource::pair(word, ',', 0, p.columns() - 1, p.cellrows() - 1, s.c, s.r);
    }

    // The arguments after the cell, by kind; false when they do not fit it.
    bool arguments(const std::vector<std::string>& w, const genpiece& p, genslot& s)
    {
        const size_t n = w.size();
        // The word count is tested before w[2] or later words are touched, either directly or
        // through p1: a wrong count leaves p1 at -1, and the && then stops before the later words
        // are read.
        switch (s.kind)
        {
        case SLOT_TRINKET:
        case SLOT_VANISHING:
            return n == 2;
        case SLOT_CREWMATE:
            // -1 has two sources: no colour given, which is accepted, and an unknown colour word,
            // which the n == 3 test below refuses.
            s.p1 = n == 3 ? genpiecereader::crewcolour(w[2]) : -1;
            return n == 2 || (n == 3 && s.p1 >= 0);
        case SLOT_CHECKPOINT:
            // Any word but "floor" gives 0, so the return still has to check that the word was
            // "ceiling".
            s.p1 = n == 3 && w[2] == "floor" ? 1 : 0;
            return n == 3 && (w[2] == "floor" || w[2] == "ceiling");
        case SLOT_ENEMY:
        case SLOT_PLATFORM:
            s.p1 = n == 4 ? indexof(MOVES, w[2]) : -1;
            // rfind from position 0 is a prefix test, and substr(4) drops "box=" to leave the four
            // numbers.
            return s.p1 >= 0 && w[3].rfind("box=", 0) == 0 && box(w[3].substr(4), p, s);
        case SLOT_CONVEYOR:
            // An unknown word gives -1 + 5 = 4, which is why the test below is for 5 and not for
            // 0.
            s.p1 = n == 3 ? indexof(CONVEYORS, w[2]) + 5 : -1;
            return s.p1 >= 5;
        case SLOT_GRAVITYLINE:
            s.p1 = n == 4 ? (w[2] == "horizontal" ? 0 : w[2] == "vertical" ? 1 : -1) : -1;
            return s.p1 >= 0 && gensource::number(w[3], 1, 40, s.w);
        case SLOT_WARPLINE:
            s.p1 = n == 4 ? indexof(LINES, w[2]) : -1;
            return s.p1 >= 0 && gensource::number(w[3], 1, 40, s.w);
        case SLOT_TERMINAL:
            s.text = n == 3 ? w[2] : "";
            return n == 3;
        case SLOT_SCRIPTBOX:
            s.text = n == 4 ? w[3] : "";
            return n == 4 && gensource::pair(w[2], 'x', 1, 40, s.w, s.h);
        case SLOT_START:
            s.p1 = n == 3 && w[2] == "right" ? 1 : 0;
            return n == 3 && (w[2] == "right" || w[2] == "left");
        case SLOT_WARPTOKEN:
            // The player lands standing on row R + 2, so its rows R - 1 to R + 1 lie in the room.
            return n == 5 && w[2] == "to" && gensource::pair(w[3], ',', 0, 19, s.to[0], s.to[1]) &&
                   gensource::pair(w[4], ',', 0, 38, s.to[2], s.to[3]) && s.to[3] >= 1 &&
                   s.to[3] <= 27;
        default:
            // Reached by SLOT_TEXT, the one kind without a case of its own.
            s.text = n == 3 ? w[2] : "";
            return n == 3;
        }
    }

    // Parses "left,top,right,bottom". s.box is written once everything has passed, so a refused
    // box leaves it at zeros.
    bool box(const std::string& text, const genpiece& p, genslot& s)
    {
        std::vector<int> v;
        size_t start = 0;
        while (v.size() < 4 && start <= text.size())
        {
            // With no comma left, find gives npos and min turns it into the end of the text, so
            // the last number is cut like the others.
            const size_t comma = std::min(text.find(',', start), text.size());
            int x = 0;
            if (!gensource::number(text.substr(start, comma - start), 0, 40, x))
            {
                return false;
            }
            v.push_back(x);
            start = comma + 1;
        }
        // After "0,0,10,5" the last number ends at 8, the text's size, and start is 9, past the
        // end. A fifth number or a trailing comma leaves start at or before the end and is
        // refused. Right and bottom may equal the piece's size, as they are edges and not cells; a
        // box of no width or height fails.
        if (v.size() != 4 || start <= text.size() || v[0] >= v[2] || v[1] >= v[3] ||
            v[2] > p.columns() || v[3] > p.cellrows())
        {
            return false;
        }
        std::copy(v.begin(), v.end(), s.box);
        return true;
    }

    std::optional<std::string> slot(const std::vector<std::string>& w, genpiece& p)
    {
        // In the order of the SLOT_ values, since the index is stored as the kind. A new kind must
        // take the same place in both.
        static const std::vector<std::string> KINDS = {
            "trinket",   "crewmate",  "checkpoint",  "enemy",    "platform",
            "conveyor",  "vanishing", "gravityline", "warpline", "terminal",
            "scriptbox", "start",     "text",        "warptoken"};
        genslot s;
        s.kind = indexof(KINDS, w[0]);
        s.line = src.at;
        if (s.kind < 0)
        {
            return src.fail(gensource::unknown(w));
        }
        if (w.size() < 2 || !cell(w[1], p, s))
        {
            return src.fail(w[0] + " needs a cell C,R inside the piece");
        }
        // Runs after the cell check because a box is measured against the piece and the kind picks
        // the argument form.
        if (!arguments(w, p, s))
        {
            return src.fail("bad arguments for " + w[0] + " (docs/playerlevels.md lists them)");
        }
        if (!p.set && (s.kind == SLOT_START || s.kind == SLOT_TEXT || s.kind == SLOT_WARPTOKEN))
        {
            return src.fail(w[0] + " belongs in a set piece");
        }
        p.slots.push_back(s);
        return std::nullopt;
    }

    // The checks run in an order they depend on: the rows must exist before any cell is looked at,
    // and a set piece must be 4x3 before wrapped() counts on that size.
    std::optional<std::string> finish(genpiece& p)
    {
        if (p.rows.empty())
        {
            return src.fail("piece \"" + p.name + "\" has no grid");
        }
        if (p.set && (p.width != ROOM_BLOCKS_X || p.height != ROOM_BLOCKS_Y))
        {
            return src.fail("a set piece is a whole room, size 4x3");
        }
        if (!p.set && p.styles.empty())
        {
            return src.fail("piece \"" + p.name + "\" names no style");
        }
        for (const genslot& s : p.slots)
        {
            // A top-bottom mirror would turn these kinds upside down, so the piece may not allow
            // it. Checkpoints are not listed, as they have a ceiling form.
            const bool upright = s.kind == SLOT_CREWMATE || s.kind == SLOT_TERMINAL ||
                                 s.kind == SLOT_START || s.kind == SLOT_TEXT;
            if (upright && p.topbottom)
            {
                return src.fail("piece \"" + p.name + "\" cannot mirror top-bottom: its " +
                                "figures and texts stand upright");
            }
        }
        if (auto e = oneboxeach(p))
        {
            return e;
        }
        if (auto e = sides(p))
        {
            return e;
        }
        if (auto e = wrapped(p))
        {
            return e;
        }
        if (auto e = cells(p))
        {
            return e;
        }
        // A set piece keeps every slot, so a figure of it off its ground is a fault of every
        // level made with it, which the checker would refuse far from the piece.
        return p.set ? figures(p) : std::nullopt;
    }

    // Every figure stands on the piece's own floor or hangs under its own ceiling, clear of its
    // walls, as the checker holds a level's figures.
    std::optional<std::string> figures(const genpiece& p)
    {
        // Belts count as ground too, so a figure may stand on a conveyor over open cells.
        const auto solid = [&](int c, int r) { return p.wall(c, r) || onbelt(p, c, r); };
        for (const genslot& s : p.slots)
        {
            const genobject o = genobjects::slotobject(0, 0, s.c, s.r, s, 0);
            levelfigure f;
            if (!levelfigure::of(o.t, o.p[0], f))
            {
                // A slot that makes no figure has nothing to stand on and is passed over.
                continue;
            }
            const std::string wrong = f.rest(solid, s.c, s.r, p.columns(), p.cellrows(), "piece");
            if (!wrong.empty())
            {
                return src.path + ":" + std::to_string(s.line) + ": " +
                       (p.set ? "set piece \"" : "piece \"") + p.name + "\": " + f.name + " at " +
                       std::to_string(s.c) + "," + std::to_string(s.r) + " " + wrong;
            }
        }
        return std::nullopt;
    }

    // A conveyor makes its own cells solid, as a floor.
    static bool onbelt(const genpiece& p, int c, int r)
    {
        // The belt is one row high and its end is exclusive: a conveyor at column 3 that is 4
        // cells wide covers columns 3 to 6.
        return std::any_of(p.slots.begin(), p.slots.end(),
                           [&](const genslot& s) {
                               return s.kind == SLOT_CONVEYOR && s.r == r && c >= s.c &&
                                      c < s.c + slotextent(s).first;
                           });
    }

    // A side between two blocks of the same piece is not on the outline and may have any shape. In
    // a 1x1 piece all four sides count; in a 2x1 piece the right side of block (0,0) does not.
    static bool onoutline(const genpiece& p, int bx, int by, int side)
    {
        return (side == SIDE_TOP && by == 0) || (side == SIDE_BOTTOM && by == p.height - 1) ||
               (side == SIDE_LEFT && bx == 0) || (side == SIDE_RIGHT && bx == p.width - 1);
    }

    // A room's record holds one enemy box and one platform box: the lanes of a kind share it.
    std::optional<std::string> oneboxeach(const genpiece& p)
    {
        // Each kind is compared within itself, so the enemies may have another box than the
        // platforms.
        for (int kind : {SLOT_ENEMY, SLOT_PLATFORM})
        {
            const genslot* first = nullptr;
            for (const genslot& s : p.slots)
            {
                if (s.kind == kind && first && !std::equal(s.box, s.box + 4, first->box))
                {
                    return src.fail("piece \"" + p.name + "\": its " +
                                    (kind == SLOT_ENEMY ? "enemies" : "platforms") +
                                    " turn in two boxes, and a room's record holds one");
                }
                // Keeps the first slot of the kind, which all later ones are compared with. The
                // pointer goes into p.slots, which does not change here.
                first = s.kind == kind && !first ? &s : first;
            }
        }
        return std::nullopt;
    }

    // A set piece that wraps meets itself across that axis, so its opposite sides open alike.
    std::optional<std::string> wrapped(const genpiece& p)
    {
        // One counter serves both axes: k is a row for the left-right test and a column for the
        // up-down test.
        for (int k = 0; k < ROOM_BLOCKS_X; k++)
        {
            // A nonzero warpdir belongs to a set piece, which finish has found to be 4x3. k still
            // goes to 3 for the four columns, so the ROOM_BLOCKS_Y test must come before open() to
            // keep the row within 0 to 2.
            const bool across = (p.warpdir & WARPDIR_HORIZONTAL) && k < ROOM_BLOCKS_Y &&
                                p.open(0, k, SIDE_LEFT) != p.open(p.width - 1, k, SIDE_RIGHT);
            const bool down = (p.warpdir & WARPDIR_VERTICAL) &&
                              p.open(k, 0, SIDE_TOP) != p.open(k, p.height - 1, SIDE_BOTTOM);
            if (across || down)
            {
                return p.path + ":" + std::to_string(p.line) + ": set piece \"" + p.name +
                       "\" wraps " + (across ? "left-right" : "up-down") + ", but its " +
                       (across ? "left and right" : "top and bottom") + " sides differ on block " +
                       std::to_string(k);
            }
        }
        return std::nullopt;
    }

    // Every side on the outline is closed (wall all along) or open on the port span alone.
    std::optional<std::string> sides(const genpiece& p)
    {
        for (int by = 0; by < p.height; by++)
        {
            for (int bx = 0; bx < p.width; bx++)
            {
                for (int side = 0; side < 4; side++)
                {
                    // Sides inside the piece get -1, the same value as a side that keeps the
                    // pattern.
                    const int bad = onoutline(p, bx, by, side) ? standard(p, bx, by, side) : -1;
                    if (bad >= 0)
                    {
                        return failrow(bad, "piece \"" + p.name + "\": the " + SIDE_NAMES[side] +
                                                " side of block (" + std::to_string(bx) + "," +
                                                std::to_string(by) +
                                                ") is neither closed nor open on cells 2-7");
                    }
                }
            }
        }
        return std::nullopt;
    }

    // The cell row of the first cell that breaks the side's pattern, -1 when none does.
    static int standard(const genpiece& p, int bx, int by, int side)
    {
        // open() settles which of the two patterns the side is held to; the loop then looks for a
        // cell that breaks it.
        const bool open = p.open(bx, by, side);
        for (int k = 0; k < BLOCK_CELLS; k++)
        {
            const bool span = k >= PORT_FIRST && k <= PORT_LAST;
            const bool vertical = side == SIDE_LEFT || side == SIDE_RIGHT;
            // k runs along the side and the other coordinate is fixed: for the right side of block
            // (1,0), c is 10 + 9 = 19 and r goes from 0 to 9.
            const int c =
                bx * BLOCK_CELLS + (vertical ? (side == SIDE_LEFT ? 0 : BLOCK_CELLS - 1) : k);
            const int r =
                by * BLOCK_CELLS + (vertical ? k : (side == SIDE_TOP ? 0 : BLOCK_CELLS - 1));
            const bool passable = p.rows[r][c] == '.' || p.rows[r][c] == ':';
            // An open side needs '.' or ':' on cells 2 to 7 and '#' on 0, 1, 8 and 9; a closed
            // side needs '#' on all ten. Spikes are neither, so they fail in both. Corners lie
            // outside the span and are thus wall on every outline side.
            if ((open && span) ? !passable : !p.wall(c, r))
            {
                return r;
            }
        }
        return -1;
    }

    // Walls of two cells or more, the wall-piece rule deciding; spikes with a wall behind them.
    std::optional<std::string> cells(const genpiece& p)
    {
        // Everything outside the piece counts as wall, so cells at the edge are not refused for
        // what their neighbour piece may hold. The range tests come first and keep p.wall within
        // the rows.
        auto wallat = [&](int c, int r)
        { return c < 0 || r < 0 || c >= p.columns() || r >= p.cellrows() || p.wall(c, r); };
        for (int r = 0; r < p.cellrows(); r++)
        {
            for (int c = 0; c < p.columns(); c++)
            {
                const char k = p.rows[r][c];
                const std::string at = cellname(c, r, p);
                piece unused;
                // pick is told which neighbours are open, the reverse of wallat. A wall cell it
                // finds no tile for is reported as too thin; the tile it does find is not needed
                // here.
                if (k == '#' &&
                    !roomtiles::pick([&](int dx, int dy) { return !wallat(c + dx, r + dy); },
                                     unused))
                {
                    return failrow(r, "wall cell " + at + " is thinner than two cells");
                }
                const bool floating =
                    (k == '^' && !wallat(c, r + 1)) || (k == 'v' && !wallat(c, r - 1)) ||
                    (k == '<' && !wallat(c - 1, r)) || (k == '>' && !wallat(c + 1, r));
                if (floating)
                {
                    return failrow(r, "spike " + at + " has no wall behind it");
                }
            }
        }
        return std::nullopt;
    }

    // "path:line: what" for the grid row of cell row r.
    std::string failrow(int r, const std::string& what) const
    {
        return src.path + ":" + std::to_string(gridline + r) + ": " + what;
    }

    gensource& src;
    std::vector<genpiece>& out;
    int gridline = 0;
};
} // namespace

bool genpiecereader::mechanic(const std::string& word)
{
    return indexof(MECHANICS, word) >= 0;
}

int genpiecereader::crewcolour(const std::string& word)
{
    return indexof(COLOURS, word);
}

std::optional<std::string> genpiecereader::read(const std::string& path, const std::string& text,
                                                std::vector<genpiece>& out)
{
    gensource src(path, text);
    // The reader is a temporary that lives to the end of this statement, and src outlives it.
    return piecereader(src, out).run();
}
