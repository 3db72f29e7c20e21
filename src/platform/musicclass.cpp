/*
 * Plays one song and a stream of effects through host audio handles. registersounds loads the
 * handles and reset sizes the effect slots, so both come before play and playef. play switches at
 * once, while niceplay notes a request that processmusic starts after the old song has faded. A
 * currentsong of -1 means no song, and loopchannel names the channel whose end restarts the song.
 */
#include "platform/musicclass.h"

#include "host/hostservices.h"
#include "platform/soundconstants.h"

namespace
{
bool isjingle(int t)
{
    return t == SONG_LEVELCOMPLETE || t == SONG_ENDGAME;
}
} // namespace

void musicclass::reset()
{
    currentsong = -1;
    musicfade = 0;
    initefchannels();
    currentefchan = 0;
    nicechange = -1;
}

void musicclass::initefchannels()
{
    efchannel.assign(EFFECT_CHANNELS, -1);
}

void musicclass::registersounds()
{
    // Clearing first keeps each handle at the index its constant names if the sounds are
    // registered again.
    musicchan.clear();
    efchan.clear();
    for (const char* name : SONG_ASSETS)
    {
        musicchan.push_back(host().audio->loadsound(name, true));
    }
    for (const char* name : SFX_ASSETS)
    {
        efchan.push_back(host().audio->loadsound(name, false));
    }
}

void musicclass::setsongvolume(double v)
{
    if (musicchannel >= 0)
    {
        host().audio->setvolume(musicchannel, v);
    }
}

void musicclass::play(int t)
{
    if (t == currentsong)
    {
        return;
    }
    if (currentsong != -1)
    {
        host().audio->stop(musicchannel);
        // Forgotten so that a late end report from the stopped channel cannot restart anything
        // through soundfinished.
        loopchannel = -1;
    }
    if (t == -1)
    {
        currentsong = -1;
        return;
    }
    if (t < 0 || t >= int(musicchan.size()))
    {
        // An index outside the table names no song; treat it as silence rather than play junk.
        currentsong = -1;
        return;
    }
    musicfade = 0;
    currentsong = t;
    if (isjingle(t))
    {
        // A jingle does not claim loopchannel, so it is not restarted when it ends.
        musicchannel = host().audio->play(musicchan[t], 0, 1);
    }
    else
    {
        musicfadein = 90;
        musicchannel = host().audio->playrepeating(musicchan[t], 0);
        loopchannel = musicchannel;
    }
}

void musicclass::loopmusic()
{
    loopchannel = -1;
    if (currentsong != -1)
    {
        musicchannel = host().audio->playrepeating(musicchan[currentsong], 1);
        loopchannel = musicchannel;
    }
}

void musicclass::soundfinished(int channel)
{
    if (channel >= 0 && channel == loopchannel)
    {
        loopmusic();
    }
}

void musicclass::niceplay(int t)
{
    if (t == currentsong)
    {
        return;
    }
    if (currentsong != -1)
    {
        fadeout();
    }
    nicefade = 1;
    // A later request for another song replaces this one, and a fade already under way is not
    // restarted.
    nicechange = t;
}

void musicclass::fadeout()
{
    if (currentsong != -1 && musicfade == 0)
    {
        // processmusicfade lowers this before using it, so the volumes run 60/60, 59/60 and on
        // down to 1/60, and the 61st call stops the song.
        musicfade = 61;
    }
}

void musicclass::haltdasmusik()
{
    if (musicchannel >= 0)
    {
        host().audio->stop(musicchannel);
    }
    loopchannel = -1;
    resumesong = currentsong;
    currentsong = -1;
}

void musicclass::silencedasmusik()
{
    if (currentsong != -1)
    {
        setsongvolume(0);
    }
}

void musicclass::processmusicfade()
{
    musicfade--;
    if (musicfade > 0)
    {
        setsongvolume(musicfade / 60.0);
    }
    else
    {
        host().audio->stop(musicchannel);
        loopchannel = -1;
        currentsong = -1;
    }
}

void musicclass::processmusicfadein()
{
    musicfadein--;
    if (musicfadein > 0)
    {
        setsongvolume((90 - musicfadein) / 90.0);
    }
    else
    {
        setsongvolume(1);
    }
}

void musicclass::processmusic()
{
    if (musicfade > 0)
    {
        processmusicfade();
    }
    if (musicfadein > 0)
    {
        processmusicfadein();
    }
    // Checked after the fades, so a song whose fade ends in this call is replaced in the same
    // call.
    if (nicefade == 1 && currentsong == -1)
    {
        play(nicechange);
        nicechange = -1;
        nicefade = 0;
    }
}

void musicclass::playef(int t, int offset)
{
    if (t < 0 || t >= int(efchan.size()))
    {
        return;
    }
    efchannel[currentefchan] = host().audio->play(efchan[t], offset, 1);
    // Slot 15 is followed by slot 0, whose old entry is then overwritten without stopping its
    // sound.
    currentefchan = (currentefchan + 1) % EFFECT_CHANNELS;
}

void musicclass::changemusicarea(int x, int y)
{
    // niceplay ignores the song already playing, so moving between rooms that share a song does
    // not interrupt it. Room (11, 4) gives 91, the first case.
    switch (musicroom(x, y))
    {
    case 11 + 4 * 20:
        niceplay(SONG_TOWER);
        break;
    case 2 + 4 * 20:
    case 7 + 15 * 20:
        niceplay(SONG_LAB);
        break;
    case 18 + 1 * 20:
    case 15 + 0 * 20:
        niceplay(SONG_WARPZONE);
        break;
    case 0 + 0 * 20:
    case 0 + 16 * 20:
    case 2 + 11 * 20:
    case 7 + 9 * 20:
    case 8 + 11 * 20:
    case 13 + 2 * 20:
    case 17 + 12 * 20:
    case 14 + 19 * 20:
    case 17 + 17 * 20:
        niceplay(SONG_OVERWORLD);
        break;
    default:
        niceplay(SONG_MAINTHEME);
        break;
    }
}
