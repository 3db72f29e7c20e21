/*
 * Scans the cells along a room's four edges for openings and ties each one to starting positions
 * for a search and to the room on its far side. Runs are counted in cells of 8 pixels while
 * positions are in pixels. To find the opening a player went through, leftby first asks beyond
 * which edge was crossed, then looks for a run there near the player.
 */
#include "rooms/edgerun.h"

std::vector<edgerun> edgerun::of(const mapclass& map, int rows)
{
    std::vector<edgerun> runs;
    for (char side : {'L', 'R', 'T', 'B'})
    {
        const int count = side == 'L' || side == 'R' ? rows : 40;
        int start = -1;
        // The pass at k = count tests as closed, so a run that reaches the corner is ended too:
        // with all 40 cells open, it pushes 0-39.
        for (int k = 0; k <= count; k++)
        {
            const int i = side == 'L' ? 0 : side == 'R' ? 39 : k;
            const int j = side == 'T' ? 0 : side == 'B' ? rows - 1 : k;
            const bool open = k < count && !map.collide(i, j);
            if (open && start < 0)
            {
                start = k;
            }
            if (!open && start >= 0)
            {
                runs.push_back({side, start, k - 1});
                start = -1;
            }
        }
    }
    return runs;
}

std::string edgerun::name() const
{
    return std::string("exit ") + side + " " + std::to_string(first) + "-" + std::to_string(last);
}

bool edgerun::slot() const
{
    return last - first < (sideways() ? 2 : 1);
}

std::vector<roomstart> edgerun::entrances(int rows) const
{
    const double x = side == 'L' ? -8 : side == 'R' ? 300 : 8 * (first + last) / 2 - 8;
    if (sideways())
    {
        return {{x, 8.0 * (last + 1) - 23, 0}, {x, 8.0 * first - 2, 1}};
    }
    return {{x, side == 'T' ? -1.0 : 8.0 * rows - 20, side == 'T' ? 0 : 1}};
}

std::pair<int, int> edgerun::beyond(int x, int y, char side, int width, int height)
{
    // A remainder can be negative, hence the added size: with size 20, v = 99 gives -1, then 19,
    // so 119.
    const auto wrapped = [](int v, int size) { return 100 + ((v - 100) % size + size) % size; };
    return {wrapped(x + (side == 'R') - (side == 'L'), width),
            wrapped(y + (side == 'B') - (side == 'T'), height)};
}

const edgerun* edgerun::leftby(Main& m, int x, int y, const std::vector<edgerun>& runs, int width,
                               int height)
{
    const entclass& p = m.obj.entities[m.obj.getplayer()];
    char side = 0;
    for (char s : {'L', 'R', 'T', 'B'})
    {
        side = beyond(x, y, s, width, height) == std::pair(m.game->roomx, m.game->roomy) ? s : side;
    }
    const int along = side == 'L' || side == 'R' ? int(p.yp + p.cy + p.h / 2) / 8
                                                 : int(p.xp + p.cx + p.w / 2) / 8;
    for (const edgerun& r : runs)
    {
        // A centre one cell past either end still matches, and the first such run wins. The result
        // points into runs, so it is valid only as long as that vector.
        if (side && r.side == side && along >= r.first - 1 && along <= r.last + 1)
        {
            return &r;
        }
    }
    return nullptr;
}
