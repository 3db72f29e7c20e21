/*
 * Reads one frame of the running game into a sample, and boils a run of such samples down to
 * counts and a rating from 1 to 5. sample needs the live game; count, waits and rate work on
 * stored data alone and can run after play has ended. sample leaves a sample's frame and window at
 * 0, so whoever gathers the run has to fill them in first: without the windows count finds no
 * timed flips, and without the frames the waits carry no start.
 */
#include "levels/levelrating.h"

#include "entities/entityconstants.h"
#include "shell/main.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{
// As far as a gap is looked for, in tiles; more counts as open.
constexpr int SCAN = 8;
constexpr int TILE = 8;
constexpr int ROOM_PIXELS = 320;

// The kill zones wider than the room, past its top or bottom, are no spikes.
bool spike(const blockclass& b)
{
    return b.active && b.type == DAMAGE && b.rect.w <= ROOM_PIXELS;
}

bool harmful(const entclass& h)
{
    return h.active && h.rule == RULE_HAZARD && h.harmful;
}

// Pixels between two boxes; 0 when they touch or overlap.
int apart(int x, int y, int w, int h, int bx, int by, int bw, int bh)
{
    // At most one of the two differences on an axis is above 0, and neither is when the boxes
    // overlap on it. The larger axis gap is the answer, not the diagonal: boxes 3 pixels apart
    // across and 5 apart down are 5 apart.
    const int dx = std::max({0, bx - (x + w), x - (bx + bw)});
    const int dy = std::max({0, by - (y + h), y - (by + bh)});
    return std::max(dx, dy);
}

// The room's cells a wall fills or a hazard block covers.
class blockers
{
public:
    explicit blockers(Main& m) : map(m.map), hurts(COLUMNS * ROWS, false)
    {
        for (int i = 0; i < m.obj.nblocks; i++)
        {
            const blockclass& b = m.obj.blocks[i];
            // Width does not matter here, unlike in spike: a kill zone wider than the room still
            // blocks the cells it covers inside it.
            if (!b.active || b.type != DAMAGE)
            {
                continue;
            }
            // The far edge is rounded up, so a block covering part of a tile takes the whole tile:
            // y 12 and height 8 give rows 1 and 2, from 12 / 8 = 1 up to but not including (12 + 8
            // + 7) / 8 = 3. The clamps keep the index into hurts inside the room.
            for (int y = std::max(0, b.rect.y / TILE);
                 y < std::min(ROWS, (b.rect.y + b.rect.h + TILE - 1) / TILE); y++)
            {
                for (int x = std::max(0, b.rect.x / TILE);
                     x < std::min(COLUMNS, (b.rect.x + b.rect.w + TILE - 1) / TILE); x++)
                {
                    hurts[x + y * COLUMNS] = true;
                }
            }
        }
    }

    // Checks no bounds itself; span makes sure the tile is in the room before each call.
    bool blocked(int tx, int ty) const { return map.collide(tx, ty) || hurts[tx + ty * COLUMNS]; }

    // Free tiles through (tx, ty) along one axis, up to SCAN each way; the room's bounds count
    // as open.
    int span(int tx, int ty, int dx, int dy) const
    {
        if (tx < 0 || tx >= COLUMNS || ty < 0 || ty >= ROWS || blocked(tx, ty))
        {
            return 0;
        }
        // The player's own tile counts, so a result runs from 1 to 17: one free tile on each side
        // gives 3, which is still a gap under GAP.
        int free = 1;
        for (int way : {-1, 1})
        {
            for (int k = 1; k <= SCAN; k++)
            {
                const int x = tx + way * dx * k;
                const int y = ty + way * dy * k;
                if (x < 0 || x >= COLUMNS || y < 0 || y >= ROWS)
                {
                    // Grants the steps not yet taken on this side: running off the room at k = 3
                    // adds 6 to the 2 already counted, the full 8 of an open side.
                    free += SCAN - k + 1;
                    break;
                }
                if (blocked(x, y))
                {
                    break;
                }
                free++;
            }
        }
        return free;
    }

private:
    static constexpr int COLUMNS = 40;
    static constexpr int ROWS = 30;
    const mapclass& map;
    std::vector<bool> hurts;
};
} // namespace

bool levelrating::enemiesmove(Main& m)
{
    for (int i = 0; i < m.obj.nentity; i++)
    {
        const entclass& h = m.obj.entities[i];
        // A mover stands still for a frame where it turns: that is part of its round.
        if (harmful(h) && h.type == ETYPE_MOVER)
        {
            return true;
        }
    }
    return false;
}

int levelrating::nearest(Main& m)
{
    const int p = m.obj.getplayer();
    if (p < 0)
    {
        return FAR;
    }
    const entclass& e = m.obj.entities[p];
    const int x = int(e.xp) + e.cx;
    const int y = int(e.yp) + e.cy;
    int near = FAR;
    for (int i = 0; i < m.obj.nblocks; i++)
    {
        const blockclass& b = m.obj.blocks[i];
        if (spike(b))
        {
            near = std::min(near, apart(x, y, e.w, e.h, b.rect.x, b.rect.y, b.rect.w, b.rect.h));
        }
    }
    for (int i = 0; i < m.obj.nentity; i++)
    {
        const entclass& h = m.obj.entities[i];
        if (harmful(h))
        {
            near =
                std::min(near, apart(x, y, e.w, e.h, int(h.xp) + h.cx, int(h.yp) + h.cy, h.w, h.h));
        }
    }
    return near;
}

ratingsample levelrating::sample(Main& m, int room)
{
    ratingsample s;
    const int p = m.obj.getplayer();
    if (p < 0)
    {
        // With no player the sample keeps its defaults, room -1 among them; its hazard and
        // clearance of 0 are then no readings.
        return s;
    }
    const entclass& e = m.obj.entities[p];
    s.room = room;
    s.x = int(e.xp) + e.cx;
    s.y = int(e.yp) + e.cy;
    s.w = e.w;
    s.h = e.h;
    s.flipped = m.game->gravitycontrol != 0;
    s.hazard = nearest(m);
    for (int i = 0; i < m.obj.nblocks; i++)
    {
        s.spikes = s.spikes || spike(m.obj.blocks[i]);
    }
    for (int i = 0; i < m.obj.nentity; i++)
    {
        s.enemies = s.enemies || harmful(m.obj.entities[i]);
    }
    const bool grounded = e.onground > 0 || e.onroof > 0;
    s.waiting = enemiesmove(m) && grounded;
    const int tx = (s.x + s.w / 2) / TILE;
    const int ty = (s.y + s.h / 2) / TILE;
    // Built anew for each sample, since it copies the hazard blocks as they stand now while the
    // walls are read from the map.
    const blockers cells(m);
    s.clearance =
        grounded || std::abs(e.vy) < 0.5 ? cells.span(tx, ty, 0, 1) : cells.span(tx, ty, 1, 0);
    return s;
}

levelrating::counts levelrating::count(const std::vector<ratingsample>& samples,
                                       const ratingsample* previous)
{
    counts c;
    for (size_t i = 0; i < samples.size(); i++)
    {
        const ratingsample& s = samples[i];
        // Passes and gaps look back inside the run only, so a first sample already near a hazard
        // or in a gap counts as one. Only flips look at previous.
        const ratingsample* before = i > 0 ? &samples[i - 1] : nullptr;
        const ratingsample* turned = i > 0 ? before : previous;
        c.frames++;
        // Counts the moment of coming near, not the frames spent there: hazards of 6, 4, 3, 5, 4
        // make two passes.
        if (s.hazard <= NEAR && (!before || before->hazard > NEAR))
        {
            c.passes++;
        }
        if (turned && s.flipped != turned->flipped)
        {
            c.flips++;
        }
        if (s.clearance <= GAP && (!before || before->clearance > GAP))
        {
            c.gaps++;
        }
        // The two overlap: a window of 5 adds to both timed and exact, one of 9 to timed alone.
        c.timed += s.window > 0 && s.window <= TIMED;
        c.exact += s.window > 0 && s.window <= EXACT;
        c.near = std::min(c.near, s.hazard);
    }
    c.waits = int(waits(samples).size());
    return c;
}

std::vector<levelrating::wait> levelrating::waits(const std::vector<ratingsample>& samples)
{
    std::vector<wait> out;
    const ratingsample* first = nullptr;
    int still = 0;
    for (const ratingsample& s : samples)
    {
        // Measured from the spot's first sample, not from the one before, so a slow drift ends the
        // wait: at x 100, 104, 109 the third is 9 pixels from 100 and starts a new spot. The
        // height has to match exactly.
        const bool kept = first && s.waiting && s.room == first->room && s.y == first->y &&
                          s.flipped == first->flipped && std::abs(s.x - first->x) <= SPOT;
        first = kept ? first : s.waiting ? &s : nullptr;
        still = kept ? still + 1 : s.waiting ? 1 : 0;
        // Holds once in a run, so a long wait gives one entry; its frames are filled in just below
        // and grow with the run. Samples are what is counted, so frames left out between two of
        // them neither break nor lengthen a wait.
        if (still == WAIT)
        {
            out.push_back({first->frame, first->room, first->x, first->y, 0});
        }
        if (still >= WAIT)
        {
            out.back().frames = still;
        }
    }
    return out;
}

int levelrating::rate(const counts& c)
{
    // As the pieces are rated by hand: a flip at the right moment or a wait is a 2; a flip
    // within a cell or two, or a pass a hand's breadth from a hazard, a 3; and many moments to
    // get right make it harder again.
    const int demand = c.exact > 0 || c.near <= NEAR ? 2 : c.timed > 0 || c.waits > 0 ? 1 : 0;
    // Exact flips are in timed already and so count once here. With exact 1, timed 3 and waits 1
    // the demand is 2 and the moments 4, giving 1 + 2 + 1 = 4; two more waits reach MOST and give
    // 5.
    const int moments = c.timed + c.waits;
    return std::clamp(1 + demand + (moments >= MANY) + (moments >= MOST), 1, 5);
}

std::string levelrating::describe(const counts& c)
{
    return "passes " + std::to_string(c.passes) + " flips " + std::to_string(c.flips) + " waits " +
           std::to_string(c.waits) + " gaps " + std::to_string(c.gaps) + " timed " +
           std::to_string(c.timed) + " exact " + std::to_string(c.exact) + " near " +
           (c.near >= FAR ? std::string("none") : std::to_string(c.near));
}
