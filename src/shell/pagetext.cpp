/*
 * Prints centred rows in two passes, as a block's extent must be known before a row can be
 * mirrored in it, and looks up trophy lines by rank.
 */
#include "shell/pagetext.h"

#include "graphics/gxgraphicsclass.h"

#include <algorithm>

namespace
{
constexpr int GLYPH_H = 8;
}

namespace pagetext
{
void printrows(gxgraphicsclass& gxgfx, const std::vector<row>& rows)
{
    // front() below needs at least one row.
    if (rows.empty())
    {
        return;
    }
    int top = rows.front().y;
    int bottom = top;
    for (const row& r : rows)
    {
        top = std::min(top, r.y);
        bottom = std::max(bottom, r.y + GLYPH_H * r.scale);
    }
    for (const row& r : rows)
    {
        // Two rows of scale 1 at 10 and 30 give top 10 and bottom 38; the first moves to 10 + 38 -
        // 10 - 8 = 30 and the second to 10.
        const int y = gxgfx.flipmode ? top + bottom - r.y - GLYPH_H * r.scale : r.y;
        if (r.scale == 1)
        {
            gxgfx.print(-1, y, r.text, r.r, r.g, r.b, true);
        }
        else
        {
            gxgfx.bigprint(-1, y, r.text, r.r, r.g, r.b, true, r.scale);
        }
    }
}

const char* nexttrophy(int bestrank)
{
    static constexpr const char* NEXT[] = {"Next Trophy at 5 seconds",  "Next Trophy at 10 seconds",
                                           "Next Trophy at 15 seconds", "Next Trophy at 20 seconds",
                                           "Next Trophy at 30 seconds", "Next Trophy at 1 minute",
                                           "All Trophies collected!"};
    // Negative ranks give nullptr too.
    return bestrank >= 0 && bestrank <= 6 ? NEXT[bestrank] : nullptr;
}
} // namespace pagetext
