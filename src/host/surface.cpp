// Pixel surfaces and the copy rules every drawing of the game goes through. The copies run a
// whole row at a time so the per-frame full-screen copies stay at memory speed.
#include "host/surface.h"

#include "host/hostconstants.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace
{
enum class rowmode
{
    opaquesource, // an opaque source covers everything it lands on
    over,         // a transparent source over an opaque destination
    overalpha,    // a transparent source over a transparent destination, alphas combined
    replace,      // a transparent source replaces what it lands on, alpha included
};

rowmode modefor(const surface& dst, const surface& src, bool blend)
{
    if (!src.transparent)
    {
        return rowmode::opaquesource;
    }
    if (!dst.transparent)
    {
        return rowmode::over;
    }
    return blend ? rowmode::overalpha : rowmode::replace;
}

// Source over an opaque pixel, rounded to nearest. Red and blue share one multiply: each of
// their 16-bit lanes holds at most 255 * 255.
inline uint32_t overopaque(uint32_t s, uint32_t d)
{
    const uint32_t a = s >> 24;
    const uint32_t ia = 255 - a;
    uint32_t rb = (s & 0xFF00FFu) * a + (d & 0xFF00FFu) * ia + 0x800080u;
    rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    uint32_t g = ((s >> 8) & 0xFFu) * a + ((d >> 8) & 0xFFu) * ia + 0x80u;
    g = ((g + (g >> 8)) >> 8) & 0xFFu;
    return HOST_ALPHAMASK | rb | (g << 8);
}

// Source over a pixel that has its own alpha: colours weighted by how much of each shows.
inline uint32_t overalpha(uint32_t s, uint32_t d)
{
    const uint32_t sa = s >> 24;
    const uint32_t da = d >> 24;
    if (sa == 255 || da == 0)
    {
        return s;
    }
    if (sa == 0)
    {
        return d;
    }
    const uint32_t ws = sa * 255;
    const uint32_t wd = da * (255 - sa);
    const uint32_t total = ws + wd;
    uint32_t out = ((total + 127) / 255) << 24;
    for (int shift = 0; shift < 24; shift += 8)
    {
        const uint32_t sc = (s >> shift) & 0xFFu;
        const uint32_t dc = (d >> shift) & 0xFFu;
        out |= ((sc * ws + dc * wd + total / 2) / total) << shift;
    }
    return out;
}

// Over an opaque pixel. Full alpha and none come out of the blend exactly, so every pixel
// takes the same arithmetic and a row of them has no branch to stall on; only a clear source
// pixel must leave the destination as it was, alpha included.
inline uint32_t overpixel(uint32_t s, uint32_t d)
{
    const uint32_t blended = overopaque(s, d);
    return s > HOST_RGBMASK ? blended : d;
}

// How a group of eight source pixels lands over an opaque destination.
enum class group
{
    clear,
    solid,
    mixed,
};

#if defined(__GNUC__)
// Four pixels at once in the compiler's portable vectors (plain code where there is no vector
// unit), by the same rule as overopaque: red and blue side by side in 16-bit lanes, then green,
// as 16 bits hold the largest sum the blend makes (255 * 255 + 128 + 255).
typedef uint32_t pixels4 __attribute__((vector_size(16)));
typedef uint16_t lanes8 __attribute__((vector_size(16)));

inline pixels4 mixlanes(pixels4 s, pixels4 d, lanes8 a)
{
    const lanes8 t = (lanes8)s * a + (lanes8)d * (255 - a) + 128;
    return (pixels4)((t + (t >> 8)) >> 8);
}

inline void overfour(uint32_t* d, const uint32_t* s)
{
    pixels4 sv;
    pixels4 dv;
    std::memcpy(&sv, s, sizeof sv);
    std::memcpy(&dv, d, sizeof dv);
    const pixels4 alpha = sv >> 24;
    const lanes8 a = (lanes8)(alpha | alpha << 16);
    const pixels4 rb = mixlanes(sv & 0xFF00FFu, dv & 0xFF00FFu, a);
    const pixels4 g = mixlanes(sv >> 8 & 0xFFu, dv >> 8 & 0xFFu, a);
    const pixels4 blended = rb | g << 8 | HOST_ALPHAMASK;
    const pixels4 shows = (pixels4)(alpha != 0);
    const pixels4 out = (blended & shows) | (dv & ~shows);
    std::memcpy(d, &out, sizeof out);
}

inline group groupkind(const uint32_t* s)
{
    typedef uint64_t halves __attribute__((vector_size(16)));
    constexpr uint64_t ALPHAS = uint64_t(HOST_ALPHAMASK) << 32 | HOST_ALPHAMASK;
    pixels4 lo;
    pixels4 hi;
    std::memcpy(&lo, s, sizeof lo);
    std::memcpy(&hi, s + 4, sizeof hi);
    const halves all = (halves)(lo & hi);
    const halves any = (halves)(lo | hi);
    if ((all[0] & all[1] & ALPHAS) == ALPHAS)
    {
        return group::solid;
    }
    return (any[0] | any[1]) & ALPHAS ? group::mixed : group::clear;
}

#else
inline void overfour(uint32_t* d, const uint32_t* s)
{
    for (int k = 0; k < 4; k++)
    {
        d[k] = overpixel(s[k], d[k]);
    }
}

inline group groupkind(const uint32_t* s)
{
    uint32_t both = ~0u;
    uint32_t either = 0;
    for (int k = 0; k < 8; k++)
    {
        both &= s[k];
        either |= s[k];
    }
    return both >= HOST_ALPHAMASK  ? group::solid
           : either > HOST_RGBMASK ? group::mixed
                                   : group::clear;
}
#endif

// Sprites and layers are mostly runs of solid or of clear pixels: test eight at a time and copy
// or skip the whole group; a mixed group takes the same blend for all eight. With filled, the
// fill is laid first wherever the group is not solid. Returns where the whole groups end.
template <bool filled> int overgroups(uint32_t* d, const uint32_t* s, int n, uint32_t under)
{
    constexpr int GROUP = 8;
    int i = 0;
    for (; i + GROUP <= n; i += GROUP)
    {
        const group kind = groupkind(s + i);
        if (kind == group::solid)
        {
            std::memcpy(d + i, s + i, GROUP * sizeof(uint32_t));
            continue;
        }
        if constexpr (filled)
        {
            std::fill_n(d + i, GROUP, under);
        }
        if (kind == group::mixed)
        {
            overfour(d + i, s + i);
            overfour(d + i + 4, s + i + 4);
        }
    }
    return i;
}

void overrow(uint32_t* d, const uint32_t* s, int n)
{
    int i = overgroups<false>(d, s, n, 0);
    for (; i + 4 <= n; i += 4)
    {
        overfour(d + i, s + i);
    }
    for (; i < n; i++)
    {
        d[i] = overpixel(s[i], d[i]);
    }
}

template <rowmode mode> void copyrow(uint32_t* d, const uint32_t* s, int n)
{
    if constexpr (mode == rowmode::opaquesource)
    {
        for (int i = 0; i < n; i++)
        {
            d[i] = s[i] | HOST_ALPHAMASK;
        }
    }
    else if constexpr (mode == rowmode::replace)
    {
        std::memcpy(d, s, size_t(n) * sizeof(uint32_t));
    }
    else if constexpr (mode == rowmode::over)
    {
        overrow(d, s, n);
    }
    else
    {
        for (int i = 0; i < n; i++)
        {
            d[i] = overalpha(s[i], d[i]);
        }
    }
}

// The part of the destination that a source rectangle, enlarged by factor and placed at
// (dx, dy), covers with real source pixels: a rectangle reaching past the source draws
// nothing there.
struct area
{
    int x0 = 0;
    int x1 = 0;
    int y0 = 0;
    int y1 = 0;

    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

int clampto(long long v, int limit)
{
    return int(std::clamp<long long>(v, 0, limit));
}

area place(const surface& dst, const surface& src, const rect& r, int factor, int dx, int dy,
           bool flipped)
{
    area out;
    if (r.w <= 0 || r.h <= 0)
    {
        return out;
    }
    const long long c0 = std::max(r.x, 0) - (long long)r.x;
    const long long c1 = std::min<long long>((long long)r.x + r.w, src.w) - r.x;
    const long long q0 = std::max(r.y, 0) - (long long)r.y;
    const long long q1 = std::min<long long>((long long)r.y + r.h, src.h) - r.y;
    if (c0 >= c1 || q0 >= q1)
    {
        return out;
    }
    out.x0 = clampto(dx + c0 * factor, dst.w);
    out.x1 = clampto(dx + c1 * factor, dst.w);
    if (flipped)
    {
        out.y0 = clampto((long long)dy + r.h - q1, dst.h);
        out.y1 = clampto((long long)dy + r.h - q0, dst.h);
    }
    else
    {
        out.y0 = clampto(dy + q0 * factor, dst.h);
        out.y1 = clampto(dy + q1 * factor, dst.h);
    }
    return out;
}

// Everything a copy needs once it has been placed: the rows are then walked by pointer, with
// no division or bounds arithmetic per row.
struct placedcopy
{
    uint32_t* drow;
    const uint32_t* srow; // the source pixel that lands on the first destination row's start
    long long sstep;      // from one source row to the next one drawn
    int dstep;
    int n;
    int rows;
};

template <rowmode mode> void copyrows(const placedcopy& c)
{
    uint32_t* d = c.drow;
    const uint32_t* s = c.srow;
    for (int y = 0; y < c.rows; y++, d += c.dstep, s += c.sstep)
    {
        copyrow<mode>(d, s, c.n);
    }
}

// Enlarged rows are stretched a piece at a time on the stack, once for all the destination rows
// each source row covers: drawing allocates nothing.
template <rowmode mode>
void copyrowsscaled(const placedcopy& c, int factor, int firstrepeat, int firstcolumnrepeat)
{
    constexpr int PIECE = 64;
    uint32_t stretched[PIECE];
    uint32_t* d = c.drow;
    const uint32_t* s = c.srow;
    int y = 0;
    for (int repeat = firstrepeat; y < c.rows; s += c.sstep, repeat = 0)
    {
        const int copies = std::min(factor - repeat, c.rows - y);
        const uint32_t* from = s;
        int column = firstcolumnrepeat;
        for (int x0 = 0; x0 < c.n; x0 += PIECE)
        {
            const int count = std::min(PIECE, c.n - x0);
            for (int k = 0; k < count; k++)
            {
                stretched[k] = *from;
                if (++column == factor)
                {
                    column = 0;
                    from++;
                }
            }
            for (int r = 0; r < copies; r++)
            {
                copyrow<mode>(d + size_t(r) * c.dstep + x0, stretched, count);
            }
        }
        d += size_t(copies) * c.dstep;
        y += copies;
    }
}

template <rowmode mode>
void copyplaced(const placedcopy& c, int factor, int firstrepeat, int firstcolumnrepeat)
{
    if (factor == 1)
    {
        copyrows<mode>(c);
    }
    else
    {
        copyrowsscaled<mode>(c, factor, firstrepeat, firstcolumnrepeat);
    }
}

void blit(surface& dst, const surface& src, const rect& r, int factor, int dx, int dy, bool flipped,
          bool blend)
{
    if (&src == &dst)
    {
        // Copying a surface onto itself reads pixels the copy has already changed; work from a
        // snapshot instead.
        const surface snapshot = src;
        blit(dst, snapshot, r, factor, dx, dy, flipped, blend);
        return;
    }
    const area a = place(dst, src, r, factor, dx, dy, flipped);
    if (a.empty())
    {
        return;
    }
    // Source column and row of the first destination pixel, and how many of its enlarged
    // copies lie before it (left of or above the destination).
    const long long across = (long long)a.x0 - dx;
    const long long down = (long long)a.y0 - dy;
    // Most copies are not enlarged: they take no division.
    const long long acrosssource = factor == 1 ? across : across / factor;
    const long long downsource = factor == 1 ? down : down / factor;
    const int sx = int(r.x + acrosssource);
    const int sy = int(flipped ? (long long)r.y + r.h - 1 - down : r.y + downsource);
    placedcopy c;
    c.drow = dst.pixels.data() + size_t(a.y0) * dst.w + a.x0;
    c.srow = src.pixels.data() + size_t(sy) * src.w + sx;
    c.sstep = flipped ? -(long long)src.w : src.w;
    c.dstep = dst.w;
    c.n = a.x1 - a.x0;
    c.rows = a.y1 - a.y0;
    const int firstrepeat = int(down - downsource * factor);
    const int firstcolumnrepeat = int(across - acrosssource * factor);
    switch (modefor(dst, src, blend))
    {
    case rowmode::opaquesource:
        copyplaced<rowmode::opaquesource>(c, factor, firstrepeat, firstcolumnrepeat);
        break;
    case rowmode::over:
        copyplaced<rowmode::over>(c, factor, firstrepeat, firstcolumnrepeat);
        break;
    case rowmode::overalpha:
        copyplaced<rowmode::overalpha>(c, factor, firstrepeat, firstcolumnrepeat);
        break;
    case rowmode::replace:
        copyplaced<rowmode::replace>(c, factor, firstrepeat, firstcolumnrepeat);
        break;
    }
}

// The pixels of filling the row with under and drawing s over it, in one pass: a solid group of
// the source is copied, and only where it is not is the fill laid first.
void overfilledrow(uint32_t* d, const uint32_t* s, int n, uint32_t under)
{
    const int i = overgroups<true>(d, s, n, under);
    std::fill(d + i, d + n, under);
    overrow(d + i, s + i, n - i);
}

// Only a source drawn over what it lands on can leave the fill showing.
template <rowmode mode> void coverrows(surface& dst, const surface& src, uint32_t under)
{
    for (int y = 0; y < dst.h; y++)
    {
        uint32_t* d = dst.pixels.data() + size_t(y) * dst.w;
        const uint32_t* s = src.pixels.data() + size_t(y) * src.w;
        if constexpr (mode == rowmode::over)
        {
            overfilledrow(d, s, dst.w, under);
        }
        else
        {
            copyrow<mode>(d, s, dst.w);
        }
    }
}

// A rectangle cut down to the surface.
area clip(const surface& s, const rect& r)
{
    area out;
    out.x0 = clampto(r.x, s.w);
    out.y0 = clampto(r.y, s.h);
    out.x1 = clampto((long long)r.x + std::max(r.w, 0), s.w);
    out.y1 = clampto((long long)r.y + std::max(r.h, 0), s.h);
    return out;
}
} // namespace

surface::surface(int width, int height, bool istransparent)
    : w(std::max(width, 0)), h(std::max(height, 0)), transparent(istransparent),
      pixels(size_t(w) * h, istransparent ? 0u : HOST_ALPHAMASK), visible{0, 0, w, h}
{
}

// Start-up works this out for every cell of every sheet: each row is searched from its two ends
// for its first and last pixel that shows, not pixel by pixel through its middle.
void surface::findvisible()
{
    const auto shows = [](uint32_t p) { return p > HOST_RGBMASK; };
    int x0 = w;
    int y0 = h;
    int x1 = 0;
    int y1 = 0;
    for (int y = 0; y < h; y++)
    {
        const uint32_t* row = pixels.data() + size_t(y) * w;
        const uint32_t* first = std::find_if(row, row + w, shows);
        if (first == row + w)
        {
            continue;
        }
        const uint32_t* end = std::find_if(std::make_reverse_iterator(row + w),
                                           std::make_reverse_iterator(first + 1), shows)
                                  .base();
        x0 = std::min(x0, int(first - row));
        x1 = std::max(x1, int(end - row));
        y0 = std::min(y0, y);
        y1 = y + 1;
    }
    visible = x1 > x0 ? rect{x0, y0, x1 - x0, y1 - y0} : rect{0, 0, 0, 0};
}

uint32_t surface::get(int x, int y) const
{
    if (x < 0 || y < 0 || x >= w || y >= h)
    {
        return 0;
    }
    return pixels[size_t(y) * w + x];
}

void surface::set(int x, int y, uint32_t colour)
{
    if (x < 0 || y < 0 || x >= w || y >= h)
    {
        return;
    }
    pixels[size_t(y) * w + x] = transparent ? colour : colour | HOST_ALPHAMASK;
}

void surface::fill(const rect& r, uint32_t colour)
{
    const area s = clip(*this, r);
    if (s.empty())
    {
        return;
    }
    const uint32_t value = transparent ? colour : colour | HOST_ALPHAMASK;
    for (int y = s.y0; y < s.y1; y++)
    {
        std::fill_n(&pixels[size_t(y) * w + s.x0], s.x1 - s.x0, value);
    }
}

void surface::fillall(uint32_t colour)
{
    fill({0, 0, w, h}, colour);
}

void surface::copyfrom(const surface& src, const rect& srcrect, int dx, int dy, bool blend)
{
    blit(*this, src, srcrect, 1, dx, dy, false, blend);
}

void surface::copyfrom(const surface& src, int dx, int dy, bool blend)
{
    blit(*this, src, {0, 0, src.w, src.h}, 1, dx, dy, false, blend);
}

void surface::coverwith(const surface& src, uint32_t under)
{
    if (src.w != w || src.h != h || &src == this)
    {
        fillall(under);
        copyfrom(src, 0, 0);
        return;
    }
    switch (modefor(*this, src, false))
    {
    case rowmode::over:
        coverrows<rowmode::over>(*this, src, under | HOST_ALPHAMASK);
        break;
    case rowmode::opaquesource:
        coverrows<rowmode::opaquesource>(*this, src, under);
        break;
    default: // a transparent source over a transparent surface replaces every pixel
        coverrows<rowmode::replace>(*this, src, under);
        break;
    }
}

void surface::copyflipped(const surface& src, const rect& srcrect, int dx, int dy, bool blend)
{
    blit(*this, src, srcrect, 1, dx, dy, true, blend);
}

void surface::copyscaled(const surface& src, const rect& srcrect, int factor, int dx, int dy)
{
    if (factor < 1)
    {
        return;
    }
    blit(*this, src, srcrect, factor, dx, dy, false, true);
}

void surface::recolour(const rect& r, uint32_t colour)
{
    const area s = clip(*this, r);
    const uint32_t rgb = colour & HOST_RGBMASK;
    for (int y = s.y0; y < s.y1; y++)
    {
        uint32_t* row = &pixels[size_t(y) * w];
        for (int x = s.x0; x < s.x1; x++)
        {
            row[x] = (row[x] & HOST_ALPHAMASK) | rgb;
        }
    }
}

void surface::scroll(int dx, int dy)
{
    const area to = clip(*this, {dx, dy, w, h});
    const int n = to.x1 - to.x0;
    if (to.empty())
    {
        return;
    }
    if (n == w)
    {
        // Whole rows, one block of them: one move, which minds the overlap itself.
        std::memmove(&pixels[size_t(to.y0) * w], &pixels[size_t(to.y0 - dy) * w],
                     size_t(to.y1 - to.y0) * w * sizeof(uint32_t));
        return;
    }
    // Moving down reads rows above the one written, so walk upwards (and the other way round).
    const bool upwards = dy > 0;
    for (int i = 0; i < to.y1 - to.y0; i++)
    {
        const int y = upwards ? to.y1 - 1 - i : to.y0 + i;
        uint32_t* row = &pixels[size_t(y) * w];
        const uint32_t* from = &pixels[size_t(y - dy) * w + (to.x0 - dx)];
        std::memmove(row + to.x0, from, size_t(n) * sizeof(uint32_t));
    }
}

bool pixeloverlap(const surface& a, int ax, int ay, const surface& b, int bx, int by)
{
    const int x0 = std::max(ax, bx);
    const int y0 = std::max(ay, by);
    const int x1 = std::min(ax + a.w, bx + b.w);
    const int y1 = std::min(ay + a.h, by + b.h);
    // An opaque surface counts every pixel as solid.
    const bool asolid = !a.transparent;
    const bool bsolid = !b.transparent;
    for (int y = y0; y < y1; y++)
    {
        const uint32_t* arow = a.pixels.data() + size_t(y - ay) * a.w;
        const uint32_t* brow = b.pixels.data() + size_t(y - by) * b.w;
        for (int x = x0; x < x1; x++)
        {
            if ((asolid || arow[x - ax] >> 24) && (bsolid || brow[x - bx] >> 24))
            {
                return true;
            }
        }
    }
    return false;
}
