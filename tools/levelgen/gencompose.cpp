#include "levelgen/gencompose.h"

#include "levelgen/genrandom.h"
#include "levelgen/genshape.h"
#include "levelgen/genstats.h"
#include "rooms/roomcompiler.h"

#include <algorithm>
#include <set>

namespace
{
// Variants used this many route steps apart or nearer are avoided.
const int REPEAT_DISTANCE = 5;
const int BLOCKS = ROOM_BLOCKS_X * ROOM_BLOCKS_Y;
// What a side opened where the path does not ask costs a piece in the choice.
const int EXTRA_COST = 3;
// A room with one way in meets at least this many blocks from it.
const int DEAD_END_REACH = 2;
// The footer covers the last tile row of a named room.
const int FOOTER_ROW = ROOM_BLOCKS_Y * BLOCK_CELLS - 1;

// Which sides of each block of a room must be open.
using blocksides = std::array<std::array<bool, 4>, BLOCKS>;

int blockof(int bx, int by)
{
    return bx + by * ROOM_BLOCKS_X;
}

bool hasslot(const genpiece& p, int kind)
{
    return std::any_of(p.slots.begin(), p.slots.end(),
                       [&](const genslot& s) { return s.kind == kind; });
}

bool passable(char c)
{
    return c == '.' || c == ':';
}

bool spike(char c)
{
    return c == '^' || c == 'v' || c == '<' || c == '>';
}

// The piece's cell (column, row) of block (bx, by), depth cells in from the side and k cells
// along it.
std::pair<int, int> sidecell(int bx, int by, int side, int depth, int k)
{
    const int x0 = bx * BLOCK_CELLS;
    const int y0 = by * BLOCK_CELLS;
    const int last = BLOCK_CELLS - 1;
    switch (side)
    {
    case SIDE_TOP:
        return {x0 + k, y0 + depth};
    case SIDE_BOTTOM:
        return {x0 + k, y0 + last - depth};
    case SIDE_LEFT:
        return {x0 + depth, y0 + k};
    default:
        return {x0 + last - depth, y0 + k};
    }
}

char cellof(const genpiece& p, int bx, int by, int side, int depth, int k)
{
    const auto [c, r] = sidecell(bx, by, side, depth, k);
    return p.rows[r][c];
}

bool onoutline(const genpiece& p, int x, int y, int side)
{
    return side == SIDE_TOP      ? y == 0
           : side == SIDE_BOTTOM ? y == p.height - 1
           : side == SIDE_LEFT   ? x == 0
                                 : x == p.width - 1;
}

// Opens the port span of a closed side: the two cells of wall across cells 2 to 7.
void cutdoor(genpiece& p, int x, int y, int side)
{
    for (int depth = 0; depth < 2; depth++)
    {
        for (int k = PORT_FIRST; k <= PORT_LAST; k++)
        {
            const auto [c, r] = sidecell(x, y, side, depth, k);
            p.rows[r][c] = '.';
        }
    }
}

// A side door leads onto a floor or under a ceiling that runs on two cells past the doorway.
bool ledgebehind(const genpiece& p, int x, int y, int side)
{
    const auto runs = [&](int k)
    { return cellof(p, x, y, side, 2, k) == '#' && cellof(p, x, y, side, 3, k) == '#'; };
    return runs(PORT_FIRST - 1) || runs(PORT_LAST + 1);
}

// A door in a floor or a ceiling looks across the piece onto wall, not spikes, from the middle of
// its span: somewhere to land once through.
bool landingbehind(const genpiece& p, int x, int y, int side)
{
    const int step = side == SIDE_TOP ? 1 : -1;
    for (int k = PORT_FIRST + 1; k < PORT_LAST; k++)
    {
        const auto [c, first] = sidecell(x, y, side, 2, k);
        int r = first;
        while (r >= 0 && r < p.cellrows() && passable(p.rows[r][c]))
        {
            r += step;
        }
        if (r < 0 || r >= p.cellrows() || p.rows[r][c] != '#')
        {
            return false;
        }
    }
    return true;
}

// Whether a figure of the piece stands on, hangs from or lies beside the cells a door would cut.
bool nearslot(const genpiece& p, int x, int y, int side)
{
    const auto [c0, r0] = sidecell(x, y, side, 0, PORT_FIRST);
    const auto [c1, r1] = sidecell(x, y, side, 1, PORT_LAST);
    const int left = std::min(c0, c1);
    const int top = std::min(r0, r1);
    const int right = std::max(c0, c1);
    const int bottom = std::max(r0, r1);
    return std::any_of(p.slots.begin(), p.slots.end(),
                       [&](const genslot& s)
                       {
                           const auto [w, h] = slotextent(s);
                           return s.c - 1 <= right && s.c + w >= left && s.r - 1 <= bottom &&
                                  s.r + h >= top;
                       });
}

// Whether a closed side of the piece's block (x, y) on its outline can take a door: wall all
// along it, open cells behind the span, somewhere to stand once through, and walls the room
// compiler still shapes once it is cut.
bool takesdoor(const genpiece& p, int x, int y, int side)
{
    if (!onoutline(p, x, y, side) || p.open(x, y, side))
    {
        return false;
    }
    for (int k = 0; k < BLOCK_CELLS; k++)
    {
        if (cellof(p, x, y, side, 0, k) != '#' || cellof(p, x, y, side, 1, k) != '#')
        {
            return false;
        }
    }
    for (int k = PORT_FIRST; k <= PORT_LAST; k++)
    {
        if (!passable(cellof(p, x, y, side, 2, k)))
        {
            return false;
        }
    }
    const bool vertical = side == SIDE_TOP || side == SIDE_BOTTOM;
    if ((vertical ? !landingbehind(p, x, y, side) : !ledgebehind(p, x, y, side)) ||
        nearslot(p, x, y, side))
    {
        return false;
    }
    genpiece cut = p;
    cutdoor(cut, x, y, side);
    gentheme plain;
    plain.wall = 80;
    roomsource source = genshape::source(plain);
    roommap map;
    // The compiler reads rows of a room's width; past the piece is rock, as past a room.
    for (const std::string& row : cut.rows)
    {
        map.rows.push_back(row +
                           std::string(size_t(ROOM_BLOCKS_X * BLOCK_CELLS) - row.size(), '#'));
    }
    std::vector<std::vector<int>> tiles;
    std::vector<std::string> errors;
    return roomcompiler::compile(source, map, tiles, errors);
}

genvariant variant(const genpiece& p)
{
    genvariant v{p, std::vector<std::array<bool, 4>>(size_t(p.width * p.height))};
    for (int y = 0; y < p.height; y++)
    {
        for (int x = 0; x < p.width; x++)
        {
            for (int side = 0; side < 4; side++)
            {
                v.door[size_t(x + y * p.width)][side] = takesdoor(p, x, y, side);
            }
        }
    }
    return v;
}

// Every variant of every piece a style may use: the piece and its allowed mirrors.
std::vector<genvariant> variants(const std::vector<genpiece>& pieces, int style)
{
    std::vector<genvariant> out;
    for (const genpiece& p : pieces)
    {
        if (p.set || !p.fitsstyle(style))
        {
            continue;
        }
        out.push_back(variant(p));
        if (p.topbottom)
        {
            out.push_back(variant(p.mirrored(true, false)));
        }
        if (p.leftright)
        {
            out.push_back(variant(p.mirrored(false, true)));
        }
        if (p.topbottom && p.leftright)
        {
            out.push_back(variant(p.mirrored(true, true)));
        }
    }
    return out;
}

// Whether anything of the room shows on the row its name covers: a spike or a slot.
std::optional<std::string> footer(const genroom& room)
{
    if (std::any_of(room.rows[FOOTER_ROW].begin(), room.rows[FOOTER_ROW].end(), spike))
    {
        return "a spike on row 29, which its name covers";
    }
    for (const genplacedpiece& p : room.pieces)
    {
        for (const genslot& s : p.variant.slots)
        {
            if (p.by * BLOCK_CELLS + s.r == FOOTER_ROW)
            {
                return "an object of " + p.variant.label() + " on row 29, which its name covers";
            }
        }
    }
    return std::nullopt;
}

// The player stands its landing cell's column and the next, from the row above it to the row
// below, and rests on the row after.
std::optional<std::string> landings(const genmaze& m, int r, const genroom& room)
{
    for (size_t from = 0; from < m.setpieces.size(); from++)
    {
        for (const genslot& s :
             m.setpieces[from] ? m.setpieces[from]->slots : std::vector<genslot>())
        {
            if (s.kind != SLOT_WARPTOKEN || m.room(s.to[0], s.to[1]) != r)
            {
                continue;
            }
            for (int row = s.to[3] - 1; row <= s.to[3] + 1; row++)
            {
                for (int c = s.to[2]; c <= s.to[2] + 1; c++)
                {
                    if (!passable(room.rows[row][c]))
                    {
                        return "the warp token of set piece \"" + m.setpieces[from]->name +
                               "\" lands the player in a wall at cell (" + std::to_string(c) + "," +
                               std::to_string(row) + ")";
                    }
                }
            }
        }
    }
    return std::nullopt;
}

class roomcomposer
{
public:
    roomcomposer(const geninputs& in, const genmaze& m, const genroute& route, int room,
                 int attempt)
        : b(in.brief), m(m), route(route), room(room),
          random(b.seed, b.index, STAGE_COMPOSE, room, attempt),
          most(genstats::mostrooms(int(route.order.size())))
    {
    }

    // The block path: every block the room needs (those of its ports and the trinket's) joined
    // to a hub block by a straight run and one turn; a room with one way in reaches across.
    void path()
    {
        std::vector<int> needed;
        for (int side = 0; side < 4; side++)
        {
            for (int k = 0; k < 4; k++)
            {
                if (m.ports[room][side] >> k & 1)
                {
                    const int bx = side == SIDE_LEFT ? 0 : side == SIDE_RIGHT ? 3 : k;
                    const int by = side == SIDE_TOP ? 0 : side == SIDE_BOTTOM ? 2 : k;
                    needed.push_back(blockof(bx, by));
                    sides[blockof(bx, by)][side] = true;
                }
            }
        }
        if (route.trinket[room])
        {
            trinketblock = random.below(BLOCKS);
            needed.push_back(trinketblock);
        }
        const int hub = needed.size() == 1 ? farblock(needed[0]) : middleblock();
        for (int block : needed)
        {
            join(block, hub, random.below(2) == 0);
        }
    }

    // Covers the blocks in reading order with the best-fitting variants.
    std::optional<std::string> cover(const std::vector<genvariant>& pool,
                                     const std::map<std::string, std::vector<int>>& used,
                                     const std::vector<int>& near, genroom& out)
    {
        std::vector<bool> covered(BLOCKS, false);
        for (int i = 0; i < BLOCKS; i++)
        {
            if (covered[i])
            {
                continue;
            }
            const genvariant* best = choose(pool, used, near, covered, i % 4, i / 4);
            if (!best)
            {
                return "no piece fits block (" + std::to_string(i % 4) + "," +
                       std::to_string(i / 4) + "), open " + describe(sides[i]);
            }
            place(*best, i % 4, i / 4, covered, out);
        }
        return std::nullopt;
    }

private:
    // Half the rooms meet in one of the two middle blocks, the rest anywhere.
    int middleblock()
    {
        return random.below(2) == 0 ? blockof(1 + random.below(2), 1) : random.below(BLOCKS);
    }

    int farblock(int from)
    {
        std::vector<int> far;
        for (int i = 0; i < BLOCKS; i++)
        {
            const int d = std::abs(i % ROOM_BLOCKS_X - from % ROOM_BLOCKS_X) +
                          std::abs(i / ROOM_BLOCKS_X - from / ROOM_BLOCKS_X);
            if (d >= DEAD_END_REACH)
            {
                far.push_back(i);
            }
        }
        return far[size_t(random.below(int(far.size())))];
    }

    static std::string describe(const std::array<bool, 4>& s)
    {
        static const char* NAMES[] = {"top", "right", "bottom", "left"};
        std::string out;
        for (int side = 0; side < 4; side++)
        {
            out += s[side] ? std::string(out.empty() ? "" : " ") + NAMES[side] : "";
        }
        return out.empty() ? "nowhere" : out;
    }

    // Opens the sides between neighbouring blocks from a to b: along the row first, or along the
    // column first.
    void join(int a, int b, bool rowfirst)
    {
        int x = a % ROOM_BLOCKS_X;
        int y = a / ROOM_BLOCKS_X;
        const int tx = b % ROOM_BLOCKS_X;
        const int ty = b / ROOM_BLOCKS_X;
        while (x != tx || y != ty)
        {
            const bool across = x != tx && (rowfirst || y == ty);
            const int side =
                across ? (tx > x ? SIDE_RIGHT : SIDE_LEFT) : (ty > y ? SIDE_BOTTOM : SIDE_TOP);
            sides[blockof(x, y)][side] = true;
            x += across ? (tx > x ? 1 : -1) : 0;
            y += across ? 0 : (ty > y ? 1 : -1);
            sides[blockof(x, y)][oppositeside(side)] = true;
        }
    }

    // How a variant's outline meets the room at a block: the doors to cut, the sides left open
    // and how many of them open toward a block the path leaves closed.
    struct fitting
    {
        std::vector<std::array<int, 3>> doors;
        std::vector<std::pair<int, int>> opens;
        int extras = 0;
        bool entered = false;
    };

    // The block across a side of block i, -1 past the room's edge.
    static int across(int i, int side)
    {
        const int x = i % ROOM_BLOCKS_X + (side == SIDE_RIGHT) - (side == SIDE_LEFT);
        const int y = i / ROOM_BLOCKS_X + (side == SIDE_BOTTOM) - (side == SIDE_TOP);
        return x < 0 || y < 0 || x >= ROOM_BLOCKS_X || y >= ROOM_BLOCKS_Y ? -1 : blockof(x, y);
    }

    // Each outline side must be what the room's port or a placed neighbour made of it; toward a
    // block not covered yet it must open where the path does and may open where it does not
    // (that block then opens too).
    bool outline(const genvariant& v, const std::vector<bool>& covered, int bx, int by,
                 fitting& f) const
    {
        const genpiece& p = v.piece;
        for (int y = 0; y < p.height; y++)
        {
            for (int x = 0; x < p.width; x++)
            {
                const int i = blockof(bx + x, by + y);
                if (covered[i])
                {
                    return false;
                }
                for (int side = 0; side < 4; side++)
                {
                    if (!onoutline(p, x, y, side))
                    {
                        continue;
                    }
                    const int j = across(i, side);
                    const bool placed = j >= 0 && covered[j];
                    const bool must = placed ? realized[j][oppositeside(side)] : sides[i][side];
                    const bool free = j >= 0 && !placed && !must;
                    const bool open = p.open(x, y, side);
                    if ((open && !must && !free) ||
                        (!open && must && !v.door[size_t(x + y * p.width)][side]))
                    {
                        return false;
                    }
                    if (!open && must)
                    {
                        f.doors.push_back({x, y, side});
                    }
                    if (open || must)
                    {
                        f.opens.push_back({i, side});
                    }
                    f.extras += open && free;
                    f.entered = f.entered || must;
                }
            }
        }
        return true;
    }

    bool fits(const genvariant& v, const std::vector<bool>& covered, int bx, int by,
              fitting& f) const
    {
        const genpiece& p = v.piece;
        if (bx + p.width > ROOM_BLOCKS_X || by + p.height > ROOM_BLOCKS_Y ||
            p.rating > route.highest[room] || !outline(v, covered, bx, by, f))
        {
            return false;
        }
        const genregion& region = b.region(room % b.width, room / b.width);
        for (const std::string& tag : p.tags)
        {
            if (std::find(region.mechanics.begin(), region.mechanics.end(), tag) ==
                region.mechanics.end())
            {
                return false;
            }
        }
        const bool holdstrinket = trinketblock >= 0 && trinketblock % ROOM_BLOCKS_X >= bx &&
                                  trinketblock % ROOM_BLOCKS_X < bx + p.width &&
                                  trinketblock / ROOM_BLOCKS_X >= by &&
                                  trinketblock / ROOM_BLOCKS_X < by + p.height;
        // A room's record holds one enemy box and one platform box: one piece of each a room.
        if ((enemies && hasslot(p, SLOT_ENEMY)) || (platforms && hasslot(p, SLOT_PLATFORM)))
        {
            return false;
        }
        // A hollow piece that nothing opens into would be a sealed pocket in the rock.
        return (f.entered || !hollow(p)) && (!holdstrinket || hasslot(p, SLOT_TRINKET));
    }

    static bool hollow(const genpiece& p)
    {
        return std::any_of(p.rows.begin(), p.rows.end(),
                           [](const std::string& row)
                           { return row.find_first_not_of('#') != std::string::npos; });
    }

    const genvariant* choose(const std::vector<genvariant>& pool,
                             const std::map<std::string, std::vector<int>>& used,
                             const std::vector<int>& near, const std::vector<bool>& covered, int bx,
                             int by)
    {
        std::vector<const genvariant*> best;
        int bestscore = -1;
        for (const genvariant& v : pool)
        {
            fitting f;
            if (!fits(v, covered, bx, by, f))
            {
                continue;
            }
            // Solid rock is no variant a player could tell again.
            const auto it = used.find(v.piece.label());
            const bool unused = !hollow(v.piece) || it == used.end();
            const bool fresh =
                unused ||
                std::none_of(it->second.begin(), it->second.end(),
                             [&](int r) { return near[r] >= 0 && near[r] <= REPEAT_DISTANCE; });
            // A variant in as many rooms as the level's variety allows gives way to any other,
            // however far off its last use; the plain shared blocks are not held to that.
            const bool spare =
                unused || genstats::shares(v.piece) ||
                std::set<int>(it->second.begin(), it->second.end()).size() < size_t(most);
            // Larger first; of the same size, the one that opens least where nothing asks.
            const int score = (spare ? 2000 : 0) + (fresh ? 1000 : 0) +
                              v.piece.width * v.piece.height * 10 - EXTRA_COST * f.extras +
                              v.piece.rating;
            if (score > bestscore)
            {
                best.clear();
                bestscore = score;
            }
            if (score == bestscore)
            {
                best.push_back(&v);
            }
        }
        return best.empty() ? nullptr : best[random.below(int(best.size()))];
    }

    // Puts the variant on the room with the doors its outline needs; a side it opens toward a
    // block not covered yet opens that block too.
    void place(const genvariant& v, int bx, int by, std::vector<bool>& covered, genroom& out)
    {
        fitting f;
        outline(v, covered, bx, by, f);
        genplacedpiece placed{v.piece, bx, by};
        for (const auto& [x, y, side] : f.doors)
        {
            cutdoor(placed.variant, x, y, side);
        }
        for (const auto& [i, side] : f.opens)
        {
            realized[i][side] = true;
            const int j = across(i, side);
            if (j >= 0)
            {
                sides[j][oppositeside(side)] = true;
            }
        }
        for (int y = 0; y < v.piece.height; y++)
        {
            for (int x = 0; x < v.piece.width; x++)
            {
                const int i = blockof(bx + x, by + y);
                covered[i] = true;
                out.trinketpiece = i == trinketblock ? int(out.pieces.size()) : out.trinketpiece;
            }
        }
        enemies = enemies || hasslot(v.piece, SLOT_ENEMY);
        platforms = platforms || hasslot(v.piece, SLOT_PLATFORM);
        out.pieces.push_back(placed);
    }

    const genbrief& b;
    const genmaze& m;
    const genroute& route;
    int room;
    genrandom random;
    blocksides sides{};
    // The sides of the placed pieces' outlines as they are open, doors included.
    blocksides realized{};
    int trinketblock = -1;
    // The most rooms of the level a variant may be in while another fits.
    int most;
    // A piece with an enemy lane, or with a moving platform, is placed already.
    bool enemies = false;
    bool platforms = false;
};
} // namespace

gencompose::gencompose(const geninputs& in, const genmaze& m, const genroute& route)
    : in(in), m(m), route(route)
{
}

bool gencompose::generated(int r) const
{
    return route.distance[r] >= 0 && !m.setpieces[r];
}

const std::vector<genvariant>& gencompose::pool(int style)
{
    if (!pools.count(style))
    {
        pools[style] = variants(in.pieces, style);
    }
    return pools[style];
}

std::optional<std::string> gencompose::room(int r, int attempt, genroom& out)
{
    const genbrief& b = in.brief;
    out = genroom();
    out.attempt = attempt;
    if (m.setpieces[r])
    {
        const genpiece& p = *m.setpieces[r];
        out.pieces.push_back({p, 0, 0});
        paint(out);
        auto e = p.title.empty() ? std::nullopt : footer(out);
        if (!e && (e = landings(m, r, out)))
        {
            return p.path + ":" + std::to_string(p.line) + ": set piece \"" + p.name + "\": " + *e;
        }
        if (e)
        {
            return p.path + ":" + std::to_string(p.line) + ": set piece \"" + p.name +
                   "\" is named, and has " + *e;
        }
        return std::nullopt;
    }
    roomcomposer composer(in, m, route, r, attempt);
    composer.path();
    const int style = b.region(r % b.width, r / b.width).style;
    if (auto e = composer.cover(pool(style), used, genroute::distances(m, b, r), out))
    {
        return e;
    }
    if (std::none_of(out.pieces.begin(), out.pieces.end(),
                     [&](const genplacedpiece& p) { return p.variant.rating == route.target[r]; }))
    {
        return "no block of its target rating " + std::to_string(route.target[r]);
    }
    paint(out);
    // Every live room may take a name, and a name covers the last tile row.
    if (auto e = footer(out))
    {
        return "named, it has " + *e;
    }
    return landings(m, r, out);
}

void gencompose::take(int r, const genroom& room)
{
    for (const genplacedpiece& p : room.pieces)
    {
        used[p.variant.label()].push_back(r);
    }
}

void gencompose::paint(genroom& room)
{
    room.rows.assign(ROOM_BLOCKS_Y * BLOCK_CELLS, std::string(ROOM_BLOCKS_X * BLOCK_CELLS, '#'));
    for (const genplacedpiece& p : room.pieces)
    {
        for (int r = 0; r < p.variant.cellrows(); r++)
        {
            room.rows[p.by * BLOCK_CELLS + r].replace(p.bx * BLOCK_CELLS, p.variant.columns(),
                                                      p.variant.rows[r]);
        }
    }
}
