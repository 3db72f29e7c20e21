// The ship's jukebox in its room: the terminal's second page follows the best trinket count, and
// a song button plays its song, lights its terminal and puts its zone back.
#include "entities/entityconstants.h"
#include "librarysession.h"
#include "platform/soundconstants.h"

namespace
{
class jukeboxtest : public librarytest
{
public:
    // Plays in the jukebox room with the best count given, the player in button n's zone.
    void standat(int best, int n)
    {
        game.stat_trinkets = best;
        const auto& spot = SPOTS[n - 1];
        enter(103, 110, spot.x, spot.y, spot.gravity);
    }

    int zones(int n) const
    {
        int count = 0;
        for (int k = 0; k < obj.nblocks; k++)
        {
            const blockclass& b = obj.blocks[k];
            count +=
                b.active && b.type == ACTIVITY && b.script == "terminal_juke" + std::to_string(n);
        }
        return count;
    }

    // The colour of the terminal that belongs to button n.
    int light(int n) const
    {
        const auto& spot = SPOTS[n - 1];
        for (int k = 0; k < obj.nentity; k++)
        {
            const entclass& e = obj.entities[k];
            if (e.active && e.type == ETYPE_TERMINAL && e.xp == spot.terminalx && e.yp == spot.y0)
            {
                return e.colour;
            }
        }
        return -1;
    }

    int songstarts(int song) const
    {
        int n = 0;
        for (const std::string& line : run.host.audio.log)
        {
            n += line.find(std::string(" ") + SONG_ASSETS[song]) != std::string::npos;
        }
        return n;
    }

    struct spot
    {
        double x, y;
        int gravity, terminalx, y0;
    };
    // Where the player stands to use each button: on the shelf, under it, under the roof.
    static constexpr spot SPOTS[10] = {{86, 75, 0, 88, 80},     {126, 75, 0, 128, 80},
                                       {174, 75, 0, 176, 80},   {214, 75, 0, 216, 80},
                                       {86, 128, 1, 88, 128},   {174, 128, 1, 176, 128},
                                       {38, 40, 1, 40, 40},     {214, 128, 1, 216, 128},
                                       {126, 128, 1, 128, 128}, {262, 40, 1, 264, 40}};
};
} // namespace

// The page after the first names the next song above the best count, whatever this game found.
TEST_F(jukeboxtest, thesecondpagenamesthenextsongabovethebestcount)
{
    const struct
    {
        int best;
        const char* page; // empty: no second page
    } cases[] = {{0, "5 trinkets"},   {4, "5 trinkets"},   {5, "8 trinkets"}, {13, "14 trinkets"},
                 {14, "16 trinkets"}, {19, "20 trinkets"}, {20, ""}};
    const int buttonof[21] = {2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 5, 5, 9, 9, 6, 6, 8, 8, 7, 7, 0};
    for (const auto& c : cases)
    {
        standat(c.best, 1);
        game.trinkets = 1;
        script.load("terminal_jukebox");
        const std::vector<std::vector<std::string>> waits = playthrough();
        ASSERT_EQ(waits.size(), c.page[0] ? 2u : 1u) << c.best;
        EXPECT_EQ(waits[0][0].substr(0, 14), "-= JUKEBOX =-|");
        if (c.page[0])
        {
            const std::string title = JUKEBOX_TITLES[buttonof[c.best] - 1];
            EXPECT_EQ(waits[1][0], std::string("NEXT SONG UNLOCKS AT|") + c.page + "||" + title)
                << c.best;
        }
        EXPECT_FALSE(m.gxgfx.showcutscenebars);
    }
}

// In the frame of the press: the song starts, every terminal dims but the button's own, and its
// zone is back. Pressed again, the song already playing goes on.
TEST_F(jukeboxtest, abuttonplaysitssongrelightsandcanbeusedagain)
{
    const int songs[10] = {SONG_OVERWORLD, SONG_MAINTHEME,     SONG_TOWER,     SONG_TITLE,
                           SONG_LAB,       SONG_INTERMISSION,  SONG_SECRETLAB, SONG_ENDING,
                           SONG_WARPZONE,  SONG_TOWER_FLIPMODE};
    for (int n = 1; n <= 10; n++)
    {
        standat(20, n);
        ASSERT_EQ(zones(n), 1) << "button " << n;
        use();
        EXPECT_EQ(m.music.currentsong, songs[n - 1]) << n;
        EXPECT_FALSE(script.running) << n;
        EXPECT_EQ(zones(n), 1) << n << ": the zone is back";
        EXPECT_EQ(light(n), COL_PALE_BLUE) << n;
        EXPECT_EQ(light(n == 1 ? 2 : 1), COL_GREY_PULSE) << n;
        const int starts = songstarts(songs[n - 1]);
        run.run(3);
        use();
        EXPECT_EQ(songstarts(songs[n - 1]), starts) << n << ": no second start";
        EXPECT_EQ(m.music.currentsong, songs[n - 1]);
        EXPECT_EQ(light(n), COL_PALE_BLUE);
        EXPECT_EQ(zones(n), 1);
    }
}

// The buttons a best count has not reached are not in the room.
TEST_F(jukeboxtest, abuttonstandsonlyoncethebestcountreachesit)
{
    game.trinkets = 0;
    standat(13, 1);
    const bool placed[10] = {true, true, true, true, true, false, false, false, false, false};
    for (int n = 1; n <= 10; n++)
    {
        EXPECT_EQ(zones(n), placed[n - 1] ? 1 : 0) << n;
    }
}
