// A plain 32-bit pixel surface. Both back ends draw into these, so a headless frame and a
// windowed frame are the same pixels.
#pragma once

#include <cstdint>
#include <vector>

// Pixels are 0xAARRGGBB. An opaque surface ignores alpha on its own pixels (filling it with 0
// makes it black); a transparent one keeps them.
struct rect
{
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

class surface
{
public:
    int w = 0;
    int h = 0;
    bool transparent = false;
    std::vector<uint32_t> pixels;
    // The smallest rectangle that holds every pixel which is not fully clear, as last worked out
    // by findvisible (the whole surface until then). Worth keeping for pictures whose clear
    // pixels never change, such as sheet cells, which tinting leaves alone: drawing them over an
    // opaque surface may skip everything outside it.
    rect visible;

    surface() = default;
    surface(int width, int height, bool istransparent);

    void findvisible();

    uint32_t get(int x, int y) const;
    void set(int x, int y, uint32_t colour);

    // Fill a rectangle (clipped); an opaque surface stores the colour with full alpha.
    void fill(const rect& r, uint32_t colour);
    void fillall(uint32_t colour);

    // Copy part of src with its top left corner at (dx, dy). Onto an opaque surface the source
    // is blended by its alpha; onto a transparent one it replaces the covered pixels, unless
    // blend is asked for.
    void copyfrom(const surface& src, const rect& srcrect, int dx, int dy, bool blend = false);
    void copyfrom(const surface& src, int dx, int dy, bool blend = false);
    // The same pixels as fillall(under) and then copyfrom(src, 0, 0), in one pass over the
    // surface: each row is filled and drawn over while it is still in the cache.
    void coverwith(const surface& src, uint32_t under);

    // Like copyfrom, with the source mirrored top to bottom (source row r of the rectangle lands
    // on destination row dy + h - 1 - r).
    void copyflipped(const surface& src, const rect& srcrect, int dx, int dy, bool blend = false);

    // Enlarge part of src by a whole factor (pixels repeated, no smoothing), blended by alpha.
    void copyscaled(const surface& src, const rect& srcrect, int factor, int dx, int dy);

    // Replace red, green and blue inside r by colour's, keeping each pixel's alpha.
    void recolour(const rect& r, uint32_t colour);

    // Move the contents by (dx, dy) in place; the uncovered strip keeps its old pixels.
    void scroll(int dx, int dy);
};

// True when any pixel of a at (ax, ay) and of b at (bx, by) that cover the same spot both have
// alpha above zero.
bool pixeloverlap(const surface& a, int ax, int ay, const surface& b, int bx, int by);
