// PNG through libpng. Every colour type is widened or narrowed to 8-bit RGBA on the way in;
// pixel values are taken as stored (no gamma handling), so a picture looks as it was painted.
#include "host/pngcodec.h"

#include "host/hostconstants.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <png.h>
#include <vector>

namespace
{
struct memoryreader
{
    std::span<const uint8_t> data;
    size_t at = 0;
};

void readfrommemory(png_structp png, png_bytep out, png_size_t length)
{
    auto* reader = static_cast<memoryreader*>(png_get_io_ptr(png));
    // at never passes data.size(), so this subtraction cannot wrap, while at + length could. With
    // 100 bytes and at = 90, a request for 10 passes and one for 11 ends in png_error, which does
    // not return.
    if (length > reader->data.size() - reader->at)
    {
        png_error(png, "picture data cut short");
    }
    std::memcpy(out, reader->data.data() + reader->at, length);
    reader->at += length;
}

// libpng reports errors by longjmp; stay quiet, the caller hears false.
void quieterror(png_structp png, png_const_charp)
{
    // An error handler must not return into libpng. The jump lands in the setjmp of readrgba,
    // writergb or writeart, whichever is running.
    png_longjmp(png, 1);
}
void quietwarning(png_structp, png_const_charp) {}

// libpng writes blue, green, red, alpha: on a little-endian machine those bytes are the 32-bit
// pixel 0xAARRGGBB itself, so the rows go straight into the surface.
static_assert(std::endian::native == std::endian::little);

// Everything a read changes lives here, outside the frame that libpng may longjmp back to.
struct pngread
{
    memoryreader reader;
    surface decoded;
    std::vector<uint8_t> indices; // a palette picture's, one byte a pixel
    std::vector<png_bytep> rows;
};

// The art is mostly palette pictures: their pixels are looked up in the palette made into whole
// pixels once, rather than widened by libpng's general steps one channel at a time. As those
// steps do, an index past the palette is opaque black.
std::array<uint32_t, 256> palettepixels(png_structp png, png_infop info)
{
    std::array<uint32_t, 256> pixels;
    pixels.fill(0xFF000000u);
    png_colorp palette = nullptr;
    int colours = 0;
    png_get_PLTE(png, info, &palette, &colours);
    png_bytep alphas = nullptr;
    int alphacount = 0;
    png_get_tRNS(png, info, &alphas, &alphacount, nullptr);
    for (int i = 0; i < colours; i++)
    {
        // A tRNS chunk may be shorter than the palette, and without one alphacount stays 0;
        // colours past its end are opaque. With alphacount 1, colour 0 takes its stored alpha and
        // colour 1 gets 0xFF.
        const uint32_t a = i < alphacount ? alphas[i] : 0xFF;
        pixels[size_t(i)] = a << 24 | uint32_t(palette[i].red) << 16 |
                            uint32_t(palette[i].green) << 8 | palette[i].blue;
    }
    return pixels;
}

// The whole picture into buffer, rowbytes a row.
void readrows(png_structp png, pngread& r, uint8_t* buffer, size_t rowbytes, png_uint_32 height)
{
    r.rows.resize(height);
    for (png_uint_32 y = 0; y < height; y++)
    {
        r.rows[y] = buffer + size_t(y) * rowbytes;
    }
    png_read_image(png, r.rows.data());
}

// Fills r.decoded by one of two paths: palette pictures go through r.indices and a lookup, all
// others are converted by libpng straight into the surface. On false, r.decoded may be half filled
// and must not be used.
bool readrgba(png_structp png, png_infop info, pngread& r)
{
    // An error in the libpng calls below comes back here with a nonzero value. The jump runs no
    // destructors, so whatever owns memory has to sit in r and not in a local.
    if (setjmp(png_jmpbuf(png)))
    {
        return false;
    }
    png_set_read_fn(png, &r.reader, readfrommemory);
    // Has to precede png_read_info, which checks the header against these limits, so an oversized
    // picture fails before its surface is allocated.
    png_set_user_limits(png, HOST_PICTUREMAXSIDE, HOST_PICTUREMAXSIDE);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const int colourtype = png_get_color_type(png, info);
    r.decoded = surface(int(width), int(height), true);
    if (colourtype == PNG_COLOR_TYPE_PALETTE)
    {
        // Spreads 1, 2 and 4-bit indices to one byte each: a row of 8 one-bit pixels grows from 1
        // byte to 8.
        png_set_packing(png);
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        // r.indices is sized from width alone, so rows of another length would be written past
        // their place.
        if (png_get_rowbytes(png, info) != width)
        {
            return false;
        }
        r.indices.resize(size_t(width) * height);
        readrows(png, r, r.indices.data(), width, height);
        png_read_end(png, nullptr);
        // PLTE and tRNS precede the pixel data in a PNG, so png_read_info has already put both
        // into info.
        const std::array<uint32_t, 256> pixels = palettepixels(png, info);
        std::transform(r.indices.begin(), r.indices.end(), r.decoded.pixels.begin(),
                       [&pixels](uint8_t i) { return pixels[i]; });
        return true;
    }
    // Brings greys below 8 bits up to 8 and turns a tRNS colour into a real alpha channel.
    png_set_expand(png);
    png_set_scale_16(png);
    if (colourtype == PNG_COLOR_TYPE_GRAY || colourtype == PNG_COLOR_TYPE_GRAY_ALPHA)
    {
        png_set_gray_to_rgb(png);
    }
    // Applies only to pictures still without alpha; stored alpha is kept. Together with the steps
    // above, each pixel ends up as four bytes.
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * 4)
    {
        return false;
    }
    readrows(png, r, reinterpret_cast<uint8_t*>(r.decoded.pixels.data()), size_t(width) * 4,
             height);
    png_read_end(png, nullptr);
    return true;
}

bool writergb(png_structp png, png_infop info, FILE* file, const surface& s)
{
    // Built before setjmp, so the error return below still destroys it properly.
    std::vector<uint8_t> row(size_t(s.w) * 3);
    if (setjmp(png_jmpbuf(png)))
    {
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(s.w), png_uint_32(s.h), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < s.h; y++)
    {
        for (int x = 0; x < s.w; x++)
        {
            const uint32_t p = s.pixels[size_t(y) * s.w + x];
            row[size_t(x) * 3] = uint8_t(p >> 16);
            row[size_t(x) * 3 + 1] = uint8_t(p >> 8);
            row[size_t(x) * 3 + 2] = uint8_t(p);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    return true;
}

// Red, green, blue, alpha: the order the art's palettes are sorted in.
uint32_t rgba(uint32_t p)
{
    // Rotates the pixel left by 8 bits: 0x80112233 becomes 0x11223380.
    return p << 8 | p >> 24;
}

// Gathers the distinct colours first, because their number decides between palette and RGBA
// output. The vectors are all built before setjmp, so the error return frees them.
bool writeart(png_structp png, png_infop info, FILE* file, const surface& s)
{
    std::vector<uint32_t> colours;
    for (const uint32_t p : s.pixels)
    {
        // Forcing the alpha of an opaque surface also keeps leftover alpha values from splitting
        // one colour into several palette entries.
        colours.push_back(rgba(s.transparent ? p : p | 0xFF000000u));
    }
    std::vector<uint32_t> palette = colours;
    std::sort(palette.begin(), palette.end());
    palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
    // An index is one byte, so 256 colours still fit and 257 do not.
    const bool indexed = palette.size() <= 256;
    std::vector<png_color> plte;
    std::vector<png_byte> alphas;
    for (const uint32_t c : palette)
    {
        plte.push_back({png_byte(c >> 24), png_byte(c >> 16), png_byte(c >> 8)});
        alphas.push_back(png_byte(c));
    }
    std::vector<uint8_t> row(size_t(s.w) * (indexed ? 1 : 4));
    if (setjmp(png_jmpbuf(png)))
    {
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(s.w), png_uint_32(s.h), 8,
                 indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (indexed)
    {
        png_set_PLTE(png, info, plte.data(), int(plte.size()));
        png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
    }
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < s.h; y++)
    {
        for (int x = 0; x < s.w; x++)
        {
            const uint32_t c = colours[size_t(y) * s.w + x];
            if (indexed)
            {
                // Each pixel's colour is in the sorted palette, so lower_bound finds it exactly
                // and its position is the index. With the palette 0x000000FF, 0x112233FF, the
                // second colour gives 1.
                row[size_t(x)] =
                    uint8_t(std::lower_bound(palette.begin(), palette.end(), c) - palette.begin());
                continue;
            }
            for (int k = 0; k < 4; k++)
            {
                // Red comes from the top byte at k = 0 (shift 24), alpha from the lowest at k = 3
                // (shift 0).
                row[size_t(x) * 4 + k] = uint8_t(c >> (24 - 8 * k));
            }
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    return true;
}

bool writefile(const surface& s, const std::string& path,
               bool (*write)(png_structp, png_infop, FILE*, const surface&))
{
    // Checked before fopen, so an empty surface does not truncate a file already at path.
    if (s.w <= 0 || s.h <= 0)
    {
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
    {
        return false;
    }
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, quieterror, quietwarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = info && write(png, info, file, s);
    png_destroy_write_struct(&png, &info);
    // fclose stands first so that the file is closed even after a failed write. Its result counts
    // because buffered bytes may only fail to reach the disk here.
    ok = std::fclose(file) == 0 && ok;
    if (!ok)
    {
        // A failure leaves no partial picture behind, but a file that stood at path before is gone
        // too, since opening with wb emptied it.
        std::remove(path.c_str());
    }
    return ok;
}
} // namespace

bool decodepng(std::span<const uint8_t> data, surface& out)
{
    // The size test comes first because png_sig_cmp reads 8 bytes. It consumes nothing: the reader
    // still starts at 0 and libpng reads the signature itself.
    if (data.size() < 8 || png_sig_cmp(data.data(), 0, 8) != 0)
    {
        return false;
    }
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quieterror, quietwarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info)
    {
        // png may itself be null here, which the destroy call accepts.
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    pngread r;
    r.reader.data = data;
    const bool ok = readrgba(png, info, r);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok)
    {
        return false;
    }
    // out is assigned only after a complete decode, which keeps the caller's surface as it was on
    // each false return.
    out = std::move(r.decoded);
    return true;
}

bool writepng(const surface& s, const std::string& path)
{
    return writefile(s, path, writergb);
}

bool writeartpng(const surface& s, const std::string& path)
{
    return writefile(s, path, writeart);
}
