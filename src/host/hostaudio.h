// The sound output the game asks of its platform: compiled-in sounds played on channels.
#pragma once

#include <string>
#include <vector>

class hostaudio
{
public:
    virtual ~hostaudio() = default;

    // Prepares the compiled-in sound of that asset name and gives its handle (-1 when there is
    // no such asset). Songs are long and may be streamed; effects are short.
    virtual int loadsound(const std::string& assetname, bool song) = 0;

    // Starts a sound offsetms milliseconds into it on a new channel and gives the channel's id.
    virtual int play(int sound, double offsetms, double volume) = 0;
    // Starts a sound from its beginning, as play does, for a sound that the game starts again
    // from its beginning as soon as it hears that it has ended. A host may keep the sound going
    // past its end, still reporting the end, and let the game's restart join on without a gap.
    virtual int playrepeating(int sound, double volume) = 0;
    virtual void stop(int channel) = 0;
    virtual void setvolume(int channel, double volume) = 0;
    virtual void setglobalvolume(double volume) = 0;

    // Channels whose sound has reached its end since the last call, in the order they ended.
    // The host loop calls this between frames and hands each to the game.
    virtual std::vector<int> takefinished() = 0;
};
