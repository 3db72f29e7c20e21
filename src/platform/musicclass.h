// The song and sound-effect player: one song at a time with frame-counted fades and nice
// changes, effects on a ring of 16 channel slots that never cuts a sound off.
#pragma once

#include "platform/fieldrange.h"
#include "platform/soundconstants.h"

#include <vector>

class musicclass
{
public:
    std::vector<int> musicchan; // song index -> host sound handle
    std::vector<int> efchan;    // effect index -> host sound handle
    int musicchannel = -1;
    int currentsong = -1;
    int resumesong = -1;
    int musicfade = 0;
    int musicfadein = 0;
    int nicefade = 0;
    int nicechange = -1;
    std::vector<int> efchannel;
    int currentefchan = 0;
    // The channel that loopmusic listens to (-1: none).
    int loopchannel = -1;

    void reset();
    void initefchannels();
    void registersounds();

    void play(int t);
    void niceplay(int t);
    void fadeout();
    void haltdasmusik();
    void silencedasmusik();
    void processmusic();
    void processmusicfade();
    void processmusicfadein();
    void playef(int t, int offset = 0);
    void changemusicarea(int x, int y);
    int musicroom(int x, int y) const { return x + y * 20; }

    // The host reports a channel that reached its end.
    void soundfinished(int channel);
    void loopmusic();

    // The fields play depends on, one line each; the traces, the replay digest and the state
    // bundle all walk this list (docs/headless.md says how to add one).
    template <class visitor> static void fields(visitor& v)
    {
        v("musicchannel", &musicclass::musicchannel);
        v("currentsong", &musicclass::currentsong, fieldrange{-1, NUM_SONGS - 1});
        v("resumesong", &musicclass::resumesong);
        v("musicfade", &musicclass::musicfade);
        v("musicfadein", &musicclass::musicfadein);
        v("nicefade", &musicclass::nicefade);
        v("nicechange", &musicclass::nicechange);
        v("currentefchan", &musicclass::currentefchan, fieldrange{0, EFFECT_CHANNELS - 1});
        v("loopchannel", &musicclass::loopchannel);
    }

private:
    void setsongvolume(double v);
};
