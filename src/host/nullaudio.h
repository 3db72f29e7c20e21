// A mixer that plays nothing but keeps time: it knows each sound's length, reports completions
// when their time is up and logs every request with the frame it came in.
#pragma once

#include "host/hostaudio.h"
#include "host/ogglength.h"

#include <deque>
#include <string>
#include <vector>

class nullaudio : public hostaudio
{
public:
    struct sound
    {
        std::string name;
        bool song = false;
        double lengthms = 0;
    };
    struct channel
    {
        int sound = -1;
        double positionms = 0;
        double volume = 1;
        bool playing = false;
    };

    std::vector<sound> sounds;
    // By id from firstchannel on: channels[id - firstchannel].
    std::deque<channel> channels;
    int firstchannel = 0;
    double globalvolume = 1;
    int frame = 0; // the frame number written into the log
    std::vector<std::string> log;
    // Off, nothing is logged: a long run that never reads the log does not grow with it.
    bool keeplog = true;
    // Off, the channels at the front of the list that are over and reported are let go, so a
    // long run holds only about as many as start within the longest sound; ids go on counting.
    bool keepchannels = true;

    int loadsound(const std::string& assetname, bool song) override;
    int play(int sound, double offsetms, double volume) override;
    int playrepeating(int sound, double volume) override;
    void stop(int channel) override;
    void setvolume(int channel, double volume) override;
    void setglobalvolume(double volume) override;
    std::vector<int> takefinished() override;

    // Moves every playing channel on by ms.
    void advance(double ms);

private:
    void note(const std::string& what);
    // The channel of that id while the list holds it.
    channel* find(int id);

    std::vector<int> finished;
    // The channels still playing, so a long run does not walk every channel it ever made.
    std::vector<int> active;
};
