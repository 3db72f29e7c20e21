// Play in a room of our own with the pause or teleporter screen opened the way a player opens
// it, and checks on the picture those screens present.
#pragma once

#include "menutestsupport.h"
#include "playfixture.h"
#include "shell/minimappanel.h"

#include <string>

class pausetest : public playtest
{
public:
    // The map button pressed in play and let go, then frames until the screen is fully up.
    void openpause(int extrarow = 1)
    {
        play(corridor(), 100, FLOOR_Y);
        settle();
        map.extrarow = extrarow;
        pad(menutest::MAPBUTTON, 1);
        run.step();
        pad(menutest::MAPBUTTON, 0);
        // Ten frames up, and one with nothing held, which lets go of the slide's hold.
        run.run(10);
        ASSERT_EQ(game.gamestate, MAPMODE);
        ASSERT_EQ(m.gxgfx.menuoffset, 0);
        ASSERT_FALSE(game.jumpheld);
    }

    // The chooser opened at a ready teleporter, fully up, with these cells explored.
    void openchooser(int current, const std::vector<int>& explored)
    {
        play(corridor(), 100, FLOOR_Y);
        settle();
        map.explored.assign(map.explored.size(), 0);
        for (int t : explored)
        {
            const point& cell = map.teleporters[t];
            map.explored[cell.x + 20 * cell.y] = 1;
        }
        const point& here = map.teleporters[current];
        game.roomx = here.x + 100;
        game.roomy = here.y + 100;
        game.activetele = true;
        game.readytotele = 255;
        pad(menutest::MAPBUTTON, 1);
        run.step();
        pad(menutest::MAPBUTTON, 0);
        run.run(10);
        ASSERT_EQ(game.gamestate, TELEPORTERMODE);
        ASSERT_EQ(game.teleport_to_teleporter, current);
        ASSERT_EQ(m.gxgfx.menuoffset, 0);
    }

    void tap(const char* control) { menutest::tap(run, control); }

    void tap2(const char* first, const char* second)
    {
        pad(first, 1);
        pad(second, 1);
        run.step();
        pad(first, 0);
        pad(second, 0);
        run.step();
    }

    uint32_t shown(int x, int y) const { return m.gxgfx.screenbuffer.get(x, y) & 0xFFFFFF; }

    // True when the last presented frame shows the text, centred on line y in (r, g, b), over
    // the pause screen's ground: the same pixels the engine's printer makes there.
    bool showscentred(const std::string& text, int y, int r, int g, int b)
    {
        gxgraphicsclass& gx = m.gxgfx;
        const int x = 160 - gx.len(text) / 2;
        return showsat(text, x, y, r, g, b);
    }

    // Only the pixels the printer lights are compared, so the text may stand over anything.
    bool showsat(const std::string& text, int x, int y, int r, int g, int b)
    {
        gxgraphicsclass& gx = m.gxgfx;
        const rect band{x, y, gx.len(text), 8};
        constexpr uint32_t UNLIT = 0xFFFF00FF;
        gx.backbuffer.fill(band, UNLIT);
        gx.print(x, y, text, r, g, b);
        int lit = 0;
        bool same = true;
        for (int py = band.y; py < band.y + band.h; py++)
        {
            for (int px = band.x; px < band.x + band.w; px++)
            {
                const uint32_t want = gx.backbuffer.get(px, py);
                if ((want | 0xFF000000u) != UNLIT)
                {
                    lit++;
                    same = same && (want & 0xFFFFFF) == shown(px, py);
                }
            }
        }
        gx.backbuffer.fillall(0);
        return lit > 0 && same;
    }

    // True when every solid pixel of tile t of the first sheet shows at (x, y) of the back
    // buffer, which flip mode presents mirrored top to bottom.
    bool showstile(int t, int x, int y, bool mirrored = false) const
    {
        const surface& tile = m.gxgfx.tiles[t];
        int solid = 0;
        bool same = true;
        for (int py = 0; py < tile.h; py++)
        {
            for (int px = 0; px < tile.w; px++)
            {
                const uint32_t p = tile.get(px, py);
                if ((p >> 24) == 0xFF)
                {
                    solid++;
                    const int sy = mirrored ? 239 - (y + py) : y + py;
                    same = same && (p & 0xFFFFFF) == shown(x + px, sy);
                }
            }
        }
        return solid > 0 && same;
    }
};
