/*
 * Turns the composed rooms into the level's objects, its room records and its script lines.
 * genobjects::build first gives every room a tileset and colour, then one objectbuilder walks the
 * composed rooms in route order, filling their records and appending the slots it keeps to
 * out.objects. Only then can changewriter run, because it searches those objects for the terminals
 * and boxes that run a script. The builder carries its name and crew counters from room to room,
 * so the route's order decides who gets which. A failure returns a message and leaves out partly
 * filled.
 */
#include "levelgen/genobjects.h"

#include "playerlevels/editorconstants.h"

#include <algorithm>
#include <map>
#include <set>

namespace
{
// Indexed by slot kind in slotobject, so the order must follow the SLOT_ values; two kinds share
// EDENT_PLATFORM.
const int CODES[] = {EDENT_TRINKET,
                     EDENT_CREWMATE,
                     EDENT_CHECKPOINT,
                     EDENT_ENEMY,
                     EDENT_PLATFORM,
                     EDENT_PLATFORM,
                     EDENT_DISAPPEARING_PLATFORM,
                     EDENT_GRAVITY_LINE,
                     EDENT_WARP_LINE,
                     EDENT_TERMINAL,
                     EDENT_SCRIPT_BOX,
                     EDENT_START_POINT,
                     EDENT_ROOM_TEXT,
                     EDENT_WARP_TOKEN};
// The crew colours a crewmate without one takes in turn: purple, yellow, red, green, blue.
const int CREW_TURNS = 5;
// The footer covers the last tile row of a named room.
const int FOOTER_ROW = 29;

class objectbuilder
{
public:
    objectbuilder(const geninputs& in, const genmaze& m, const genroute& route, genobjects& out)
        : b(in.brief), m(m), route(route), out(out)
    {
    }

    std::optional<std::string> room(int r, const genroom& cells)
    {
        const int rx = r % b.width;
        const int ry = r / b.width;
        // Rooms are numbered by the level's width, but records lie 20 to a row: in a level 5 wide,
        // room 7 is (2, 1) and takes record 22.
        genrecord& rec = out.records[rx + 20 * ry];
        const genregion& region = b.region(rx, ry);
        rec.tileset = region.style;
        rec.tilecol = region.tilecol;
        rec.enemytype = region.enemytype;
        rec.platv = region.platv;
        rec.warpdir = m.warpdir[r];
        // Must come before the slots are placed, as the footer test below reads rec.name.
        name(cells, rec, region);
        bool enemybox = false;
        bool platbox = false;
        for (size_t i = 0; i < cells.pieces.size(); i++)
        {
            const genplacedpiece& p = cells.pieces[i];
            for (const genslot& s : p.variant.slots)
            {
                // Dropped slots leave here, so they neither trip the footer test nor claim the
                // room's enemy or platform box.
                if (!keep(r, cells, int(i), s))
                {
                    continue;
                }
                const int c = p.bx * BLOCK_CELLS + s.c;
                const int row = p.by * BLOCK_CELLS + s.r;
                if (!rec.name.empty() && row == FOOTER_ROW)
                {
                    return b.fail("map", "room (" + std::to_string(rx) + "," + std::to_string(ry) +
                                             ") is named, and its footer would cover an object "
                                             "on row 29 (" +
                                             p.variant.label() + ")");
                }
                if (s.kind == SLOT_ENEMY || s.kind == SLOT_PLATFORM)
                {
                    // A record has one box per kind, so the first kept slot of that kind sets it;
                    // without one the record keeps its default of 320 by 240.
                    bool& taken = s.kind == SLOT_ENEMY ? enemybox : platbox;
                    if (!taken)
                    {
                        genobjects::takebox(rec, s, p.bx, p.by);
                    }
                    taken = true;
                }
                out.objects.push_back(object(rx, ry, c, row, s));
            }
        }
        return std::nullopt;
    }

private:
    void name(const genroom& cells, genrecord& rec, const genregion& region)
    {
        // Needs at least one piece. A set piece's own title wins and uses up no name of the
        // region.
        const genpiece& first = cells.pieces.front().variant;
        if (first.set && !first.title.empty())
        {
            rec.name = first.title;
            return;
        }
        // Every live room takes a name while its region's list lasts, on the route or off it: a
        // player may wander into any of them, and so may a route the generator did not plan.
        size_t& next = namesused[region.key];
        // next refers into the map and starts at 0 for a new key, so the increment lasts to the
        // region's next room; once the list runs out the name stays empty.
        if (next < region.names.size())
        {
            rec.name = region.names[next++];
        }
    }

    // A set piece keeps all its slots. Other pieces lose their crewmates, a trinket stays only in
    // the room's chosen piece, and a checkpoint only on the route beside an open port.
    bool keep(int r, const genroom& cells, int piece, const genslot& s) const
    {
        const genplacedpiece& p = cells.pieces[piece];
        if (p.variant.set)
        {
            return true;
        }
        switch (s.kind)
        {
        case SLOT_TRINKET:
            // Compares addresses, so s must be the slot inside p.variant itself; a copy would
            // never match.
            return piece == cells.trinketpiece && &s == firstof(p.variant, SLOT_TRINKET);
        case SLOT_CREWMATE:
            return false;
        case SLOT_CHECKPOINT:
            return route.onroute[r] && byport(r, p, s);
        default:
            return true;
        }
    }

    static const genslot* firstof(const genpiece& p, int kind)
    {
        for (const genslot& s : p.slots)
        {
            if (s.kind == kind)
            {
                return &s;
            }
        }
        return nullptr;
    }

    // The slot's block has a port of the room on one of its sides.
    bool byport(int r, const genplacedpiece& p, const genslot& s) const
    {
        // The slot's own offset in blocks is added to its piece's. Top and bottom masks are then
        // read at bx, left and right ones at by: mask 4 opens only block 2, as 4 >> 2 & 1 is 1.
        const int bx = p.bx + s.c / BLOCK_CELLS;
        const int by = p.by + s.r / BLOCK_CELLS;
        return (by == 0 && m.ports[r][SIDE_TOP] >> bx & 1) ||
               (by == ROOM_BLOCKS_Y - 1 && m.ports[r][SIDE_BOTTOM] >> bx & 1) ||
               (bx == 0 && m.ports[r][SIDE_LEFT] >> by & 1) ||
               (bx == ROOM_BLOCKS_X - 1 && m.ports[r][SIDE_RIGHT] >> by & 1);
    }

    genobject object(int rx, int ry, int c, int row, const genslot& s)
    {
        // A negative p1 means no colour of its own. Such crewmates get 1 to 5, then 1 again; the
        // others do not advance the turn.
        const bool turn = s.kind == SLOT_CREWMATE && s.p1 < 0;
        return genobjects::slotobject(rx, ry, c, row, s, turn ? 1 + crewturn++ % CREW_TURNS : 0);
    }

    const genbrief& b;
    const genmaze& m;
    const genroute& route;
    genobjects& out;
    std::map<char, size_t> namesused;
    int crewturn = 0;
};
// A change's script waits on each of its flags in turn: every step but the last jumps on only
// while the flag it tests is set, and the last makes the change.
std::vector<std::string> changelines(const genchange& c)
{
    // For room (2, 3) with flags 7 and 9, change_2_3 holds ifflag(7,change_2_3_1), change_2_3_1
    // holds ifflag(9,change_2_3_2), and change_2_3_2 makes the change. Without flags, change_2_3
    // makes it directly.
    const std::vector<int> flags = c.flags();
    std::vector<std::string> out;
    for (size_t n = 0; n < flags.size(); n++)
    {
        out.push_back(genobjects::changescript(c.x, c.y, int(n)) + ":");
        out.push_back("ifflag(" + std::to_string(flags[n]) + "," +
                      genobjects::changescript(c.x, c.y, int(n) + 1) + ")");
    }
    out.push_back(genobjects::changescript(c.x, c.y, int(flags.size())) + ":");
    // Rooms count from 0 here and from 1 in the script command; a kind other than warpdir becomes
    // a destroy.
    out.push_back(c.kind == "warpdir"
                      ? "warpdir(" + std::to_string(c.x + 1) + "," + std::to_string(c.y + 1) + "," +
                            std::to_string(c.warpdir) + ")"
                      : "destroy(" + c.what + ")");
    return out;
}

// Whether the script that begins on line head shows a box.
bool showsbox(const std::vector<std::string>& lines, size_t head)
{
    // A script ends at the next line ending in a colon; the empty test comes first because back()
    // needs a character.
    for (size_t k = head + 1; k < lines.size() && (lines[k].empty() || lines[k].back() != ':'); k++)
    {
        if (lines[k].rfind("say(", 0) == 0 || lines[k].rfind("reply(", 0) == 0)
        {
            return true;
        }
    }
    return false;
}

class changewriter
{
public:
    changewriter(const geninputs& in, genobjects& out, const std::vector<genroom>& rooms)
        : in(in), b(in.brief), out(out), rooms(rooms)
    {
    }

    // Checks all setters before it writes anything, then copies the script files with flag lines
    // and jumps worked in, and last appends the change scripts and their boxes.
    std::optional<std::string> run()
    {
        // A setter no terminal or box runs is a fault once every room is composed.
        bool whole = true;
        for (int r = 0; r < int(rooms.size()); r++)
        {
            // While an unsealed room is still uncomposed, a script's runner may yet be placed, so
            // that test waits.
            whole = whole && (rooms[r].composed() || b.sealed(r % b.width, r / b.width));
        }
        for (const genchange& c : b.changes)
        {
            for (const auto& [flag, script] : c.setters)
            {
                const std::string what =
                    "flag " + std::to_string(flag) + " is set by \"" + script + "\", which ";
                if (std::find(in.scriptnames.begin(), in.scriptnames.end(), script) ==
                    in.scriptnames.end())
                {
                    return b.failat(c.line, what + "no script file begins");
                }
                if (whole && runners(script).empty())
                {
                    return b.failat(c.line, what + "no terminal or box of the level runs");
                }
            }
        }
        std::vector<std::string> tries;
        for (size_t k = 0; k < in.scriptlines.size(); k++)
        {
            const std::string& line = in.scriptlines[k];
            if (!line.empty() && line.back() == ':')
            {
                // A new label ends the script before it, whose held-back jumps go out first. The
                // label itself must be written before setters is called, which appends the flag
                // lines straight to out.
                out.scriptlines.insert(out.scriptlines.end(), tries.begin(), tries.end());
                out.scriptlines.push_back(line);
                tries = setters(line.substr(0, line.size() - 1), k);
                continue;
            }
            out.scriptlines.push_back(line);
        }
        out.scriptlines.insert(out.scriptlines.end(), tries.begin(), tries.end());
        for (const genchange& c : b.changes)
        {
            const std::vector<std::string> lines = changelines(c);
            out.scriptlines.insert(out.scriptlines.end(), lines.begin(), lines.end());
            // The script is written either way, but only a composed room gets the box that runs
            // it.
            if (rooms[size_t(c.x + c.y * b.width)].composed())
            {
                genobject box;
                box.x = c.x * 40;
                box.y = c.y * 30;
                box.t = EDENT_SCRIPT_BOX;
                box.p[0] = 40;
                box.p[1] = 30;
                box.text = genobjects::changescript(c.x, c.y);
                out.objects.push_back(box);
            }
        }
        return std::nullopt;
    }

private:
    // The rooms whose terminals and boxes run a script.
    std::set<int> runners(const std::string& script) const
    {
        std::set<int> at;
        for (const genobject& o : out.objects)
        {
            if ((o.t == EDENT_TERMINAL || o.t == EDENT_SCRIPT_BOX) && o.text == script)
            {
                // Turns level cells back into a room number: x 85, y 35 in a level 5 wide is 2 + 1
                // * 5 = 7. Two terminals in one room count once.
                at.insert(o.x / 40 + o.y / 30 * b.width);
            }
        }
        return at;
    }

    // The script that begins on line head sets its flags first; the jumps it ends with. Where
    // the terminals and boxes that run it all stand in the room a change of its flag is of, it
    // tries the change at once, unless it shows a box (its scene would never close).
    std::vector<std::string> setters(const std::string& script, size_t head)
    {
        std::vector<std::string> tries;
        std::set<int> flags;
        // One try of each change: the first of its flags the script sets.
        std::set<const genchange*> tried;
        const std::set<int> at = runners(script);
        const bool quiet = !showsbox(in.scriptlines, head);
        for (const genchange& c : b.changes)
        {
            for (const auto& [flag, name] : c.setters)
            {
                if (name != script)
                {
                    continue;
                }
                // Several changes can wait on one flag, yet its line is written once per script.
                if (flags.insert(flag).second)
                {
                    out.scriptlines.push_back("flag(" + std::to_string(flag) + ",on)");
                }
                const std::string jump = "ifflag(" + std::to_string(flag) + "," +
                                         genobjects::changescript(c.x, c.y) + ")";
                const bool here = at.size() == 1 && *at.begin() == c.x + c.y * b.width;
                // The insert comes last, so a change counts as tried only when its jump is added.
                // That jump leads to the change's first step, which tests the flags from the
                // start, so one is enough.
                if (quiet && here && tried.insert(&c).second)
                {
                    tries.push_back(jump);
                }
            }
        }
        return tries;
    }

    const geninputs& in;
    const genbrief& b;
    genobjects& out;
    const std::vector<genroom>& rooms;
};
} // namespace

std::string genobjects::changescript(int x, int y, int n)
{
    std::string name = "change";
    // Step 0 carries no number, so change_2_3 is both the first step and the name the room's box
    // runs; step 1 is change_2_3_1.
    const std::vector<int> parts = n > 0 ? std::vector<int>{x, y, n} : std::vector<int>{x, y};
    for (int part : parts)
    {
        name += '_';
        name += std::to_string(part);
    }
    return name;
}

void genobjects::takebox(genrecord& rec, const genslot& s, int bx, int by)
{
    int* box = s.kind == SLOT_ENEMY ? rec.enemy : rec.plat;
    for (int k = 0; k < 4; k++)
    {
        // Even k are columns and odd k rows, turned from the piece's cells into the room's pixels:
        // on block (0, 0) a box of 2, 3, 10, 12 becomes 16, 24, 80, 96.
        box[k] = ((k % 2 ? by : bx) * BLOCK_CELLS + s.box[k]) * 8;
    }
}

genobject genobjects::slotobject(int rx, int ry, int c, int row, const genslot& s, int crew)
{
    genobject o;
    o.x = rx * 40 + c;
    o.y = ry * 30 + row;
    o.t = CODES[s.kind];
    o.p[0] = s.p1;
    o.text = s.text;
    switch (s.kind)
    {
    case SLOT_CREWMATE:
        o.p[0] = s.p1 >= 0 ? s.p1 : crew;
        break;
    case SLOT_START:
        o.p[0] = 1 - s.p1;
        break;
    case SLOT_GRAVITYLINE:
        // A p1 of 0 is a horizontal line, which starts at its column; a vertical one starts at its
        // row. The start is in cells of the room but the length in pixels: w 5 gives 40.
        o.p[1] = s.p1 == 0 ? c : row;
        o.p[2] = s.w * 8;
        break;
    case SLOT_WARPLINE:
        // Unlike gravity lines, warp lines are horizontal from p1 2 upwards.
        o.p[1] = s.p1 >= 2 ? c : row;
        o.p[2] = s.w * 8;
        break;
    case SLOT_SCRIPTBOX:
        o.p[0] = s.w;
        o.p[1] = s.h;
        break;
    case SLOT_WARPTOKEN:
        // The destination in tiles of the whole level; the game lands the player at column
        // p1 mod 40, feet on row p2 mod 30 + 2 of that room.
        o.p[0] = s.to[0] * 40 + s.to[2];
        // With to holding 2, 1, 5, 10 the token leads to column 85 and row 40 of the level.
        o.p[1] = s.to[1] * 30 + s.to[3];
        break;
    default:
        break;
    }
    return o;
}

std::optional<std::string> genobjects::build(const geninputs& in, const genmaze& m,
                                             const genroute& route,
                                             const std::vector<genroom>& rooms, genobjects& out)
{
    out = genobjects();
    out.records.assign(LEVEL_RECORDS, genrecord());
    const genbrief& b = in.brief;
    // Rooms that are off the route or not composed get a look here too; objectbuilder visits only
    // the others.
    for (int r = 0; r < b.width * b.height; r++)
    {
        const genregion& look = b.lookof(r % b.width, r / b.width);
        out.records[r % b.width + 20 * (r / b.width)].tileset = look.style;
        out.records[r % b.width + 20 * (r / b.width)].tilecol = look.tilecol;
    }
    objectbuilder builder(in, m, route, out);
    for (int r : route.order)
    {
        if (!rooms[r].composed())
        {
            continue;
        }
        if (auto e = builder.room(r, rooms[r]))
        {
            return e;
        }
    }
    return changewriter(in, out, rooms).run();
}
