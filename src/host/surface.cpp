// Pixel surfaces and the copy rules every drawing of the game goes through. The copies run a
// whole row at a time so the per-frame full-screen copies stay at memory speed.
#include "host/surface.h"

#include "host/hostconstants.h"

#include <algorithm>
#include <cstring>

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

inline void overpixel(uint32_t& d, uint32_t s)
{
    const uint32_t a = s >> 24;
    if (a == 255)
    {
        d = s;
    }
    else if (a != 0)
    {
        d = overopaque(s, d);
    }
}

// Sprites and layers are mostly runs of solid or of clear pixels: test eight at a time and copy
// or skip the whole group, blending pixel by pixel only where a group is mixed.
void overrow(uint32_t* d, const uint32_t* s, int n)
{
    constexpr int GROUP = 8;
    int i = 0;
    for (; i + GROUP <= n; i += GROUP)
    {
        uint32_t all = ~0u;
        uint32_t any = 0;
        for (int k = 0; k < GROUP; k++)
        {
            all &= s[i + k];
            any |= s[i + k];
        }
        if (all >= HOST_ALPHAMASK)
        {
            std::memcpy(d + i, s + i, GROUP * sizeof(uint32_t));
        }
        else if (any > HOST_RGBMASK)
        {
            for (int k = 0; k < GROUP; k++)
            {
                overpixel(d[i + k], s[i + k]);
            }
        }
    }
    for (; i < n; i++)
    {
        overpixel(d[i], s[i]);
    }
}

void copyrow(uint32_t* d, const uint32_t* s, int n, rowmode mode)
{
    switch (mode)
    {
    case rowmode::opaquesource:
        for (int i = 0; i < n; i++)
        {
            d[i] = s[i] | HOST_ALPHAMASK;
        }
        break;
    case rowmode::replace:
        std::memcpy(d, s, size_t(n) * sizeof(uint32_t));
        break;
    case rowmode::over:
        overrow(d, s, n);
        break;
    case rowmode::overalpha:
        for (int i = 0; i < n; i++)
        {
            d[i] = overalpha(s[i], d[i]);
        }
        break;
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

void blit(surface& dst, const surface& from, const rect& r, int factor, int dx, int dy,
          bool flipped, bool blend)
{
    // Copying a surface onto itself reads pixels the copy has already changed; work from a
    // snapshot instead.
    const surface snapshot = &from == &dst ? from : surface();
    const surface& src = &from == &dst ? snapshot : from;

    const area s = place(dst, src, r, factor, dx, dy, flipped);
    if (s.empty())
    {
        return;
    }
    const rowmode mode = modefor(dst, src, blend);
    const int n = s.x1 - s.x0;
    const int sx = int(r.x + ((long long)s.x0 - dx) / factor);
    for (int y = s.y0; y < s.y1; y++)
    {
        const long long down = (long long)y - dy;
        const int sy = int(flipped ? (long long)r.y + r.h - 1 - down : r.y + down / factor);
        const uint32_t* srow = &src.pixels[size_t(sy) * src.w];
        uint32_t* drow = &dst.pixels[size_t(y) * dst.w + s.x0];
        if (factor == 1)
        {
            copyrow(drow, srow + sx, n, mode);
            continue;
        }
        // Enlarged rows are stretched a piece at a time on the stack: drawing allocates nothing.
        constexpr int PIECE = 64;
        uint32_t stretched[PIECE];
        for (int x0 = s.x0; x0 < s.x1; x0 += PIECE)
        {
            const int count = std::min(PIECE, s.x1 - x0);
            for (int k = 0; k < count; k++)
            {
                stretched[k] = srow[r.x + ((long long)(x0 + k) - dx) / factor];
            }
            copyrow(drow + (x0 - s.x0), stretched, count, mode);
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

void surface::findvisible()
{
    int x0 = w;
    int y0 = h;
    int x1 = 0;
    int y1 = 0;
    for (int y = 0; y < h; y++)
    {
        for (int x = 0; x < w; x++)
        {
            if (pixels[size_t(y) * w + x] > HOST_RGBMASK)
            {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x + 1);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y + 1);
            }
        }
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
