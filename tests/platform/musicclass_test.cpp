/*
 * Checks song fades, queued song changes, one-shot and looping songs, sound effects and the table
 * of registered sounds against a headless audio host. Time moves in two ways: processmusic
 * advances the fades by one frame a call, while the host's clock ends sounds, whose channels the
 * tests then hand to soundfinished. The fixture installs the host before the music object
 * registers its sounds, and the tests read volumes back from the host's channels.
 */
#include "platform/musicclass.h"

#include "host/headless/headlesshost.h"
#include "platform/soundconstants.h"

#include <gtest/gtest.h>

namespace
{
class musictest : public ::testing::Test
{
protected:
    headlesshost host{"", 1920, 1080, 1};
    musicclass music;

    void SetUp() override
    {
        sethost(&host.services);
        music.reset();
        music.registersounds();
    }
    void TearDown() override { sethost(nullptr); }

    void frames(int n)
    {
        for (int i = 0; i < n; i++)
        {
            music.processmusic();
        }
    }
    // Looked up afresh each time because musicchannel changes when a song restarts; at() throws if
    // there is no such channel.
    double songvolume() const { return host.audio.channels.at(music.musicchannel).volume; }
};
} // namespace

TEST_F(musictest, loopingsongfadesinover90frames)
{
    music.play(SONG_TITLE);
    EXPECT_EQ(music.currentsong, SONG_TITLE);
    EXPECT_EQ(music.musicfadein, 90);
    EXPECT_DOUBLE_EQ(songvolume(), 0);
    // The volume is the number of frames run over 90, so it is 1/90 after the first and reaches 1
    // on the 90th.
    frames(1);
    EXPECT_DOUBLE_EQ(songvolume(), 1 / 90.0);
    frames(88);
    EXPECT_DOUBLE_EQ(songvolume(), 89 / 90.0);
    frames(1);
    EXPECT_DOUBLE_EQ(songvolume(), 1);
    EXPECT_EQ(music.musicfadein, 0);
}

TEST_F(musictest, playingthecurrentsongchangesnothing)
{
    music.play(SONG_TITLE);
    const int channel = music.musicchannel;
    frames(40);
    music.fadeout();
    music.play(SONG_TITLE); // neither restarts nor cancels the fade-out
    EXPECT_EQ(music.musicchannel, channel);
    // The fade-out counter starts at 61 and no frame has run since, so the repeated play left it
    // alone.
    EXPECT_EQ(music.musicfade, 61);
}

TEST_F(musictest, fadeoutstopsthesongonthe61stframe)
{
    music.play(SONG_LAB);
    // The fade-in has to finish first, as it would otherwise set the volume during the fade-out.
    frames(90);
    music.fadeout();
    music.fadeout(); // a second request does not restart the counter
    // The first frame takes the counter from 61 to 60, still full volume at 60/60. After 59 more
    // it is 1, and the next frame stops the song.
    frames(1);
    EXPECT_EQ(music.musicfade, 60);
    EXPECT_DOUBLE_EQ(songvolume(), 1);
    frames(59);
    EXPECT_DOUBLE_EQ(songvolume(), 1 / 60.0);
    EXPECT_EQ(music.currentsong, SONG_LAB);
    frames(1);
    EXPECT_EQ(music.currentsong, -1);
    EXPECT_FALSE(host.audio.channels.at(music.musicchannel).playing);
}

TEST_F(musictest, fadeoutduringfadeinrisesthenstops)
{
    music.play(SONG_LAB);
    frames(10);
    music.fadeout();
    // Ten frames of fade-in and this one make 11/90; the fade-out alone would give 60/60.
    frames(1); // both run: the fade-in's volume is the one heard
    EXPECT_DOUBLE_EQ(songvolume(), 11 / 90.0);
    frames(59);
    EXPECT_EQ(music.currentsong, SONG_LAB);
    frames(1);
    EXPECT_EQ(music.currentsong, -1);
}

TEST_F(musictest, nicechangewaitsforthefadeout)
{
    music.niceplay(SONG_LAB); // nothing playing: starts at the next step
    EXPECT_EQ(music.currentsong, -1);
    frames(1);
    EXPECT_EQ(music.currentsong, SONG_LAB);

    music.niceplay(SONG_TOWER);
    music.niceplay(SONG_WARPZONE); // a later choice replaces the waiting one
    // The fade-out takes 61 frames here as well. The last one both stops the old song and starts
    // the waiting one, so no silent frame lies between them.
    frames(60);
    EXPECT_EQ(music.currentsong, SONG_LAB);
    frames(1);
    EXPECT_EQ(music.currentsong, SONG_WARPZONE);
    EXPECT_EQ(music.nicechange, -1);
}

TEST_F(musictest, jinglesplayonceandstaycurrent)
{
    music.play(SONG_LEVELCOMPLETE);
    EXPECT_EQ(music.musicfadein, 0);
    EXPECT_DOUBLE_EQ(songvolume(), 1);
    music.play(SONG_LEVELCOMPLETE); // still current: plays nothing
    // The host logs its play calls, so a second start of the jingle would be counted even though
    // currentsong looks the same.
    const size_t plays = std::count_if(
        host.audio.log.begin(), host.audio.log.end(),
        [](const std::string& l) { return l.find(" play levelcomplete") != std::string::npos; });
    EXPECT_EQ(plays, 1u);
    // Far past the end of the jingle. The host only lists the finished channels; the music object
    // learns of them through soundfinished.
    host.audio.advance(1e9);
    for (int ch : host.audio.takefinished())
    {
        music.soundfinished(ch);
    }
    EXPECT_EQ(music.currentsong, SONG_LEVELCOMPLETE);
    EXPECT_FALSE(host.audio.channels.at(music.musicchannel).playing);
}

TEST_F(musictest, loopingsongrestartsatfullvolumeevenwhensilenced)
{
    music.play(SONG_TITLE);
    frames(90);
    music.silencedasmusik();
    EXPECT_DOUBLE_EQ(songvolume(), 0);
    const int first = music.musicchannel;
    // One millisecond past the song's length, so the channel has just ended. The restart takes a
    // new channel, which is why the silenced volume of the old one does not carry over.
    host.audio.advance(host.audio.sounds.at(music.musicchan[SONG_TITLE]).lengthms + 1);
    for (int ch : host.audio.takefinished())
    {
        music.soundfinished(ch);
    }
    EXPECT_NE(music.musicchannel, first);
    EXPECT_DOUBLE_EQ(songvolume(), 1);
    EXPECT_TRUE(host.audio.channels.at(music.musicchannel).playing);
}

TEST_F(musictest, haltandresume)
{
    music.haltdasmusik(); // nothing current: remembers -1
    EXPECT_EQ(music.resumesong, -1);
    // Playing the remembered -1 must do nothing, so a halt with no song can be resumed without a
    // check.
    music.play(music.resumesong);
    EXPECT_EQ(music.currentsong, -1);
    music.play(SONG_OVERWORLD);
    music.haltdasmusik();
    EXPECT_EQ(music.resumesong, SONG_OVERWORLD);
    EXPECT_EQ(music.currentsong, -1);
}

TEST_F(musictest, effectsringneverstopsasound)
{
    for (int n = 0; n < 17; n++)
    {
        music.playef(SFX_BLIP, 10);
    }
    // The counter has wrapped round to 1 after 17 effects, yet the effect that used that place
    // before still sounds.
    EXPECT_EQ(music.currentefchan, 1);
    int playing = 0;
    for (const auto& ch : host.audio.channels)
    {
        playing += ch.playing ? 1 : 0;
    }
    EXPECT_EQ(playing, 17);
}

TEST_F(musictest, teleporterdestinationsongs)
{
    const std::tuple<int, int, int> cases[] = {{11, 4, SONG_TOWER},      {2, 4, SONG_LAB},
                                               {7, 15, SONG_LAB},        {18, 1, SONG_WARPZONE},
                                               {15, 0, SONG_WARPZONE},   {0, 0, SONG_OVERWORLD},
                                               {17, 17, SONG_OVERWORLD}, {5, 5, SONG_MAINTHEME}};
    for (const auto& [x, y, song] : cases)
    {
        // A fresh object for each case, so nicechange holds only what this call chose. No frame
        // runs, so the choice is still waiting.
        musicclass m;
        m.reset();
        m.changemusicarea(x, y);
        EXPECT_EQ(m.nicechange, song) << x << "," << y;
    }
}

TEST_F(musictest, everysoundisregisteredatitsindex)
{
    const std::pair<int, const char*> songs[] = {
        {SONG_LEVELCOMPLETE, "levelcomplete"},
        {SONG_MAINTHEME, "qmaintheme_hq"},
        {SONG_TOWER, "qtempo_hq"},
        {SONG_LAB, "qpfa_hq"},
        {SONG_OVERWORLD, "rozovodudozuvivadiz"},
        {SONG_STORY, "morblin_intermission"},
        {SONG_TITLE, "presentingqopple"},
        {SONG_ENDGAME, "endgame"},
        {SONG_INTERMISSION, "configmegamix_hq"},
        {SONG_TOWER_FLIPMODE, "posreverse"},
        {SONG_ENDING, "poppot"},
        {SONG_SECRETLAB, "redizovaz_hq"},
        {SONG_WARPZONE, "rozeredoraderu_hq"},
        {SONG_PLAYERLEVEL_A, "duridezovod"},
        {SONG_PLAYERLEVEL_B, "zodovuvovovuza"},
        {SONG_FINALLEVEL, "dirovoravedizovidezi"},
    };
    const std::pair<int, const char*> effects[] = {
        {SFX_JUMP, "jump"},
        {SFX_JUMP2, "jump2"},
        {SFX_HURT, "hurt"},
        {SFX_MINIJINGLE, "morblinminijingle"},
        {SFX_COIN, "coin"},
        {SFX_SAVE, "save"},
        {SFX_CRUMBLE, "crumble"},
        {SFX_VANISH, "vanish"},
        {SFX_BLIP, "blip"},
        {SFX_PRETELEPORT, "preteleport"},
        {SFX_TELEPORT, "teleport"},
        {SFX_CREW1, "crew1"},
        {SFX_CREW2, "crew2"},
        {SFX_CREW3, "crew3"},
        {SFX_CREW4, "crew4"},
        {SFX_CREW5, "crew5"},
        {SFX_CREW6, "crew6"},
        {SFX_TERMINAL, "terminal"},
        {SFX_GAMESAVED, "gamesaved"},
        {SFX_CRASHING, "crashing"},
        {SFX_BLIP2, "blip2"},
        {SFX_COUNTDOWN, "countdown"},
        {SFX_GO, "go"},
        {SFX_CRASH, "crash"},
        {SFX_COMBINE, "combine"},
        {SFX_NEWRECORD, "newrecord"},
        {SFX_TROPHY, "trophy"},
        {SFX_RESCUE, "rescue"},
    };
    // The sizes must match the tables, so a newly registered sound needs a row here as well.
    ASSERT_EQ(music.musicchan.size(), std::size(songs));
    ASSERT_EQ(music.efchan.size(), std::size(effects));
    // Each index names the compiled-in sound of its use, and that sound has a length to play.
    auto check = [&](const std::vector<int>& handles, int index, const char* name, bool song)
    {
        const int handle = handles.at(size_t(index));
        // Without this stop a handle of -1 would become a huge index and at() would throw. ASSERT
        // leaves only the lambda, so the remaining sounds are still checked.
        ASSERT_GE(handle, 0) << name;
        EXPECT_EQ(host.audio.sounds.at(size_t(handle)).name, name);
        EXPECT_EQ(host.audio.sounds.at(size_t(handle)).song, song) << name;
        EXPECT_GT(host.audio.sounds.at(size_t(handle)).lengthms, 30) << name;
    };
    for (const auto& [index, name] : songs)
    {
        check(music.musicchan, index, name, true);
    }
    for (const auto& [index, name] : effects)
    {
        check(music.efchan, index, name, false);
    }
}
