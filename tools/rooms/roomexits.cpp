#include "rooms/roomexits.h"

namespace
{
int wrapped(int v)
{
    return v > 119 ? 100 : v < 100 ? 119 : v;
}
} // namespace

std::vector<exitrun> roomexits::of(const mapclass& map, int rows)
{
    std::vector<exitrun> runs;
    for (char side : {'L', 'R', 'T', 'B'})
    {
        const int count = side == 'L' || side == 'R' ? rows : 40;
        int start = -1;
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

std::string roomexits::name(const exitrun& r)
{
    return std::string("exit ") + r.side + " " + std::to_string(r.first) + "-" +
           std::to_string(r.last);
}

bool roomexits::slot(const exitrun& r)
{
    return r.last - r.first < (r.side == 'L' || r.side == 'R' ? 2 : 1);
}

std::pair<int, int> roomexits::beyond(int x, int y, char side)
{
    return {wrapped(x + (side == 'R') - (side == 'L')), wrapped(y + (side == 'B') - (side == 'T'))};
}
