// Pictures in every PNG colour type decode to the same 0xAARRGGBB pixels; written pictures
// read back.
#include "host/pngcodec.h"

#include "hosttestsupport.h"

#include <gtest/gtest.h>
#include <png.h>

namespace
{
struct pngcase
{
    const char* what;
    int colourtype;
    int depth;
    std::vector<uint8_t> row; // one row of two pixels, packed as the PNG stores it
    std::vector<png_color> palette;
    // One opacity for each palette entry from the first on; entries beyond the list are opaque.
    std::vector<uint8_t> paletteopacity;
    uint32_t expected[2];
};

// libpng calls this repeatedly while writing, and png_get_io_ptr returns the vector that encode()
// registered, so the pieces add up to the whole file.
void appendbytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Encodes a 2x1 picture exactly as given, so the decoder sees each colour type first hand.
std::vector<uint8_t> encode(const pngcase& c)
{
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point with a nonzero value. The empty result
    // then tells the caller that encoding failed.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, appendbytes, nullptr);
    png_set_IHDR(png, info, 2, 1, c.depth, c.colourtype, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Palette and opacities must be in info before png_write_info, which writes the chunks that
    // precede the pixels.
    if (!c.palette.empty())
    {
        png_set_PLTE(png, info, c.palette.data(), int(c.palette.size()));
    }
    if (!c.paletteopacity.empty())
    {
        png_set_tRNS(png, info, c.paletteopacity.data(), int(c.paletteopacity.size()), nullptr);
    }
    png_write_info(png, info);
    std::vector<uint8_t> row = c.row;
    png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}
} // namespace

TEST(pngcodec, everycolourtypedecodestoargb)
{
    // Below 8 bits the first pixel sits in the high bits: 0x40 at depth 1 is the bits 0 then 1, so
    // black then white, and 0x01 at depth 4 is entry 0 then entry 1. The 16-bit samples repeat
    // their byte, as in 0x8080, so they reduce to 0x80 whether scaled or cut. Colours are not
    // multiplied by alpha: grey 0x20 with opacity 0 stays 0x00202020.
    const pngcase cases[] = {
        {"grey 8", PNG_COLOR_TYPE_GRAY, 8, {0x40, 0xFF}, {}, {}, {0xFF404040u, 0xFFFFFFFFu}},
        {"grey 1", PNG_COLOR_TYPE_GRAY, 1, {0x40}, {}, {}, {0xFF000000u, 0xFFFFFFFFu}},
        {"grey alpha",
         PNG_COLOR_TYPE_GRAY_ALPHA,
         8,
         {0x10, 0x80, 0x20, 0x00},
         {},
         {},
         {0x80101010u, 0x00202020u}},
        {"rgb 8", PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6}, {}, {}, {0xFF010203u, 0xFF040506u}},
        {"rgb 16",
         PNG_COLOR_TYPE_RGB,
         16,
         {0xFF, 0xFF, 0x00, 0x00, 0x80, 0x80, 0x12, 0x12, 0x01, 0x01, 0xFE, 0xFE},
         {},
         {},
         {0xFFFF0080u, 0xFF1201FEu}},
        {"rgba 8",
         PNG_COLOR_TYPE_RGB_ALPHA,
         8,
         {1, 2, 3, 0, 4, 5, 6, 0x7F},
         {},
         {},
         {0x00010203u, 0x7F040506u}},
        {"palette 4 with opacity",
         PNG_COLOR_TYPE_PALETTE,
         4,
         {0x01},
         {{9, 8, 7}, {0xAA, 0xBB, 0xCC}},
         {0x00},
         {0x00090807u, 0xFFAABBCCu}},
        // An index past the palette's colours is opaque black, as libpng widens it.
        {"palette 8 past its colours",
         PNG_COLOR_TYPE_PALETTE,
         8,
         {0x01, 0x05},
         {{1, 2, 3}, {4, 5, 6}},
         {0x80},
         {0xFF040506u, 0xFF000000u}},
    };
    for (const pngcase& c : cases)
    {
        const std::vector<uint8_t> bytes = encode(c);
        ASSERT_FALSE(bytes.empty()) << c.what;
        surface s;
        ASSERT_TRUE(decodepng(bytes, s)) << c.what;
        // Set for every colour type, even those without any opacity of their own.
        EXPECT_TRUE(s.transparent);
        ASSERT_EQ(s.w, 2);
        ASSERT_EQ(s.h, 1);
        EXPECT_EQ(s.get(0, 0), c.expected[0]) << c.what << std::hex << " " << s.get(0, 0);
        EXPECT_EQ(s.get(1, 0), c.expected[1]) << c.what << std::hex << " " << s.get(1, 0);
    }
}

TEST(pngcodec, refusesdamageddataandleavesthesurface)
{
    const pngcase rgb{"rgb", PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6}, {}, {}, {0, 0}};
    const std::vector<uint8_t> good = encode(rgb);
    // No bytes at all, a few wrong ones, and the 8-byte PNG signature with nothing behind it.
    std::vector<std::vector<uint8_t>> bad = {{}, {1, 2, 3}, {good.begin(), good.begin() + 8}};
    // The cut at 20 falls inside the header chunk. The last one removes the 12-byte end chunk and
    // 8 more bytes from the image data chunk before it.
    for (size_t cut : {20, 40, int(good.size()) - 20})
    {
        bad.emplace_back(good.begin(), good.begin() + cut);
    }
    // This one keeps its full length, so it can only be refused by looking at the contents.
    std::vector<uint8_t> flipped = good;
    flipped[flipped.size() / 2] ^= 0xFF;
    bad.push_back(flipped);
    for (const std::vector<uint8_t>& bytes : bad)
    {
        // Width 1 and no transparency differ from the 2 pixels and transparency a successful
        // decode gives, so a surface changed before the failure would be noticed.
        surface s(1, 1, false);
        EXPECT_FALSE(decodepng(bytes, s)) << bytes.size() << " bytes";
        EXPECT_EQ(s.w, 1);
        EXPECT_FALSE(s.transparent);
    }
}

TEST(pngcodec, writtenpicturereadsbackwithoutalpha)
{
    tempfolder folder;
    surface s(3, 2, true);
    s.set(0, 0, 0xFF123456u);
    s.set(2, 1, 0x00ABCDEFu);
    ASSERT_TRUE(writepng(s, filein(folder, "shot.png")));
    const std::string bytes = filetext(filein(folder, "shot.png"));
    surface back;
    // The span only views bytes, which has to stay alive during the call.
    ASSERT_TRUE(decodepng({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, back));
    EXPECT_EQ(back.w, 3);
    EXPECT_EQ(back.h, 2);
    EXPECT_EQ(back.get(0, 0), 0xFF123456u);
    // The file stores no alpha: the fully transparent 0x00ABCDEF keeps its colour and comes back
    // opaque.
    EXPECT_EQ(back.get(2, 1), 0xFFABCDEFu);
    // This pixel was never set; it reads back as opaque black.
    EXPECT_EQ(back.get(1, 0), 0xFF000000u);
    // The folder "missing" does not exist, and the failure is returned instead of the folder being
    // created.
    EXPECT_FALSE(writepng(s, filein(folder, "missing/shot.png")));
}
