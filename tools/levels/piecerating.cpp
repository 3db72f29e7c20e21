/*
 * Measures how hard a piece is by having it crossed. pieceroom sets the piece's cells in a room of
 * rock, finds its open outline sides as ports, carves stubs and writes the level. rate saves that
 * level, lets levelsolver find input from one port to the others, replays the input and counts the
 * samples that touch the piece. Ports are held in room blocks, rectangles in cells, samples and
 * targets in pixels. rateable has to hold before rate is called, since rate needs a start port.
 */
#include "levels/piecerating.h"

#include "harness/leveldump.h"
#include "levelgen/geninputs.h"
#include "levelgen/genobjects.h"
#include "levelgen/genshape.h"
#include "levelgen/genwriter.h"
#include "levels/levelreplay.h"
#include "levels/levelsolver.h"
#include "playerlevels/editorconstants.h"

#include <algorithm>
#include <fstream>

namespace
{
constexpr int CELL = 8;
constexpr int SIDES = 4;
// One block outward for each side, with y growing downwards, indexed by the side constants: top,
// right, bottom, left. The outline flags in findports stand in the same order, and the two must
// agree.
const int STEP[SIDES][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

// An open side of the piece on its outline: the room block it belongs to and its side.
struct port
{
    // In blocks of the room, not of the piece: ox and oy are already added.
    int bx = 0;
    int by = 0;
    int side = 0;
    // The room block the stub beyond it takes, when that lies inside the room.
    bool stub = false;
};

// Cell rectangle: left, top, width, height.
struct cells
{
    int c, r, w, h;
};

// The two cells deep of the port's span at the piece's outline.
cells mouth(const port& p)
{
    const int c = p.bx * BLOCK_CELLS;
    const int r = p.by * BLOCK_CELLS;
    const int span = PORT_LAST - PORT_FIRST + 1;
    switch (p.side)
    {
    case SIDE_TOP:
        return {c + PORT_FIRST, r, span, 2};
    case SIDE_BOTTOM:
        return {c + PORT_FIRST, r + BLOCK_CELLS - 2, span, 2};
    case SIDE_LEFT:
        return {c, r + PORT_FIRST, 2, span};
    default:
        return {c + BLOCK_CELLS - 2, r + PORT_FIRST, 2, span};
    }
}

// The stub: the port's span carried on through the next block, closed by two cells of rock.
cells stub(const port& p)
{
    const int nx = p.bx + STEP[p.side][0];
    const int ny = p.by + STEP[p.side][1];
    const cells m = mouth(p);
    const int deep = BLOCK_CELLS - 2;
    // The two rock cells lie at the far end, so the top and left stubs begin two cells in and the
    // other two end two cells short.
    switch (p.side)
    {
    case SIDE_TOP:
        return {m.c, ny * BLOCK_CELLS + 2, m.w, deep};
    case SIDE_BOTTOM:
        return {m.c, ny * BLOCK_CELLS, m.w, deep};
    case SIDE_LEFT:
        return {nx * BLOCK_CELLS + 2, m.r, deep, m.h};
    default:
        return {nx * BLOCK_CELLS, m.r, deep, m.h};
    }
}

class pieceroom
{
public:
    explicit pieceroom(const genpiece& p) : piece(p)
    {
        // A piece narrower than the room stands one block in, which leaves a block for a stub at
        // its left. From two blocks of height on it starts at the room's top row, so its top ports
        // go without a stub.
        ox = p.width >= ROOM_BLOCKS_X ? 0 : 1;
        oy = p.height >= 2 ? 0 : 1;
        rows.assign(ROOM_BLOCKS_Y * BLOCK_CELLS, std::string(ROOM_BLOCKS_X * BLOCK_CELLS, '#'));
        for (int r = 0; r < p.cellrows(); r++)
        {
            rows[oy * BLOCK_CELLS + r].replace(ox * BLOCK_CELLS, p.columns(), p.rows[r]);
        }
        findports();
    }

    const genpiece& piece;
    int ox = 0;
    int oy = 0;
    std::vector<std::string> rows;
    std::vector<port> ports;

    // The port play starts from: one with a stub, a side before the top before the bottom.
    int start() const
    {
        for (int side : {SIDE_LEFT, SIDE_RIGHT, SIDE_TOP, SIDE_BOTTOM})
        {
            for (bool stubbed : {true, false})
            {
                for (size_t i = 0; i < ports.size(); i++)
                {
                    // The side is settled first, then the stub: a left port without one still goes
                    // before a right port with one. A bottom port counts only with a stub, since
                    // an opening at the room's edge has no rock under it.
                    if (ports[i].side == side && ports[i].stub == stubbed &&
                        (stubbed || side != SIDE_BOTTOM))
                    {
                        return int(i);
                    }
                }
            }
        }
        return -1;
    }

    // The start point's cell: in the stub (or the mouth), where the player falls to a floor.
    std::pair<int, int> startcell(const port& p) const
    {
        const cells at = p.stub ? stub(p) : mouth(p);
        // A left port starts the player at its left end, the others near the middle: a mouth 2
        // cells wide gives 2 / 2 - 1 = 0, its left cell.
        return {at.c + (p.side == SIDE_LEFT ? 0 : at.w / 2 - 1), at.r};
    }

    std::string document(int startport)
    {
        genbrief& b = in.brief;
        b.title = "Piece " + piece.name.substr(0, 14);
        b.width = 1;
        b.height = 1;
        b.map = {"A"};
        genregion region;
        region.style = piece.styles.empty() ? 0 : piece.styles.front();
        b.regions['A'] = region;
        genroom room;
        room.rows = rows;
        std::vector<std::vector<std::vector<int>>> tiles(1);
        if (auto error = genshape::shape(b, 0, room, tiles[0]))
        {
            shapeerror = *error;
            return "";
        }
        genobjects objects;
        objects.records.assign(LEVEL_RECORDS, genrecord());
        objects.records[0].tileset = region.style;
        genslot start;
        start.kind = SLOT_START;
        start.p1 = 1;
        const auto [sc, sr] = startcell(ports[startport]);
        objects.objects.push_back(genobjects::slotobject(0, 0, sc, sr, start, 0));
        for (const genslot& s : piece.slots)
        {
            if (s.kind == SLOT_ENEMY || s.kind == SLOT_PLATFORM)
            {
                // Its lane turns in its own box, as in a generated room.
                genobjects::takebox(objects.records[0], s, ox, oy);
            }
            if (s.kind != SLOT_TERMINAL && s.kind != SLOT_SCRIPTBOX && s.kind != SLOT_START &&
                s.kind != SLOT_TEXT)
            {
                objects.objects.push_back(genobjects::slotobject(0, 0, ox * BLOCK_CELLS + s.c,
                                                                 oy * BLOCK_CELLS + s.r, s, 1));
            }
        }
        return genwriter::document(in, tiles, objects);
    }

    geninputs in;
    std::string shapeerror;

private:
    void findports()
    {
        for (int j = 0; j < piece.height; j++)
        {
            for (int i = 0; i < piece.width; i++)
            {
                const bool outline[SIDES] = {j == 0, i == piece.width - 1, j == piece.height - 1,
                                             i == 0};
                for (int side = 0; side < SIDES; side++)
                {
                    // A corner block can give two ports and a piece of a single block up to four;
                    // sides between the piece's own blocks give none.
                    if (outline[side] && piece.open(i, j, side))
                    {
                        addport(ox + i, oy + j, side);
                    }
                }
            }
        }
    }

    void addport(int bx, int by, int side)
    {
        port p{bx, by, side, false};
        const int nx = bx + STEP[side][0];
        const int ny = by + STEP[side][1];
        p.stub = nx >= 0 && nx < ROOM_BLOCKS_X && ny >= 0 && ny < ROOM_BLOCKS_Y;
        if (p.stub)
        {
            const cells s = stub(p);
            for (int r = s.r; r < s.r + s.h; r++)
            {
                // This block lies beyond the piece's outline, so the carving cannot touch the
                // piece's own cells.
                rows[r].replace(s.c, s.w, s.w, '.');
            }
        }
        ports.push_back(p);
    }
};

bool inside(const ratingsample& s, const pieceroom& room)
{
    const int l = room.ox * BLOCK_CELLS * CELL;
    const int t = room.oy * BLOCK_CELLS * CELL;
    const int r = l + room.piece.columns() * CELL;
    const int b = t + room.piece.cellrows() * CELL;
    // Strict at all four edges: with the left edge at 80, a player 12 wide at x 68 only touches it
    // and is still outside.
    return s.x + s.w > l && s.x < r && s.y + s.h > t && s.y < b;
}
} // namespace

bool piecerating::rateable(const genpiece& p)
{
    if (p.set)
    {
        return false;
    }
    const pieceroom room(p);
    const bool trinket = std::any_of(p.slots.begin(), p.slots.end(),
                                     [](const genslot& s) { return s.kind == SLOT_TRINKET; });
    // The start port is no target, so a lone port leaves nothing to reach unless there is a
    // trinket.
    return room.start() >= 0 && (room.ports.size() >= 2 || trinket);
}

piecerating piecerating::rate(const genpiece& p, const std::string& scratch)
{
    piecerating out;
    out.name = p.name;
    out.authored = p.rating;
    pieceroom room(p);
    const int from = room.start();
    const std::string xml = room.document(from);
    if (xml.empty())
    {
        out.error = room.shapeerror;
        return out;
    }
    const std::string file = scratch + "/" + p.name + ".xml";
    // The unnamed stream closes at the end of this statement, so the file is written out before
    // playlevelfile opens it.
    std::ofstream(file) << xml;
    headlessgame run("");
    if (auto error = playlevelfile(*run.game, file, 0))
    {
        out.error = error;
        return out;
    }
    levelsolver solver(run);
    solver.tolist = false;
    // A crossing rated as a player may be asked to make it at any difficulty.
    solver.safewaits = true;
    solver.margins = levelsolver::FORGIVING;
    for (size_t i = 0; i < room.ports.size(); i++)
    {
        if (int(i) != from)
        {
            // The mouth is the target and not the stub, since a port at the room's edge has no
            // stub.
            const cells m = mouth(room.ports[i]);
            levelmap::target t;
            t.kind = levelmap::PLACE;
            t.x = m.c * CELL;
            t.y = m.r * CELL;
            t.w = m.w * CELL;
            t.h = m.h * CELL;
            solver.level.targets.push_back(t);
        }
    }
    if (auto error = solver.solve())
    {
        out.error = error;
        return out;
    }
    levelreplay replay;
    // run.frame is the frame about to run, and the first is 1: a solver that stops at 301 has
    // played 300.
    if (auto error = levelreplay::play(file, 0, solver.input, run.frame - 1, replay, true))
    {
        out.error = error;
        return out;
    }
    std::vector<ratingsample> within;
    for (const ratingsample& s : replay.samples)
    {
        if (inside(s, room))
        {
            within.push_back(s);
        }
    }
    out.counts = levelrating::count(within);
    out.measured = levelrating::rate(out.counts);
    return out;
}
