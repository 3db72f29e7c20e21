// Sound out through SDL_mixer: effects as decoded chunks on mixer channels, songs streamed on
// the one music stream. When no sound device opens, the null mixer keeps time instead, so
// songs still end (and loop) on schedule.
#pragma once

#include "host/hostaudio.h"
#include "host/nullaudio.h"

#include <SDL_mixer.h>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

class sdlaudio : public hostaudio
{
public:
    sdlaudio() = default;
    ~sdlaudio() override;
    sdlaudio(const sdlaudio&) = delete;
    sdlaudio& operator=(const sdlaudio&) = delete;

    // False (traced) when no sound can be heard; everything then runs silently.
    bool open();
    void close();

    // How many channel entries are held: bounded by the sounds playing at once, however long
    // the game runs.
    size_t channelsheld() const;

    int loadsound(const std::string& assetname, bool song) override;
    int play(int sound, double offsetms, double volume) override;
    int playrepeating(int sound, double volume) override;
    void stop(int channel) override;
    void setvolume(int channel, double volume) override;
    void setglobalvolume(double volume) override;
    std::vector<int> takefinished() override;

private:
    struct sound
    {
        std::string name;
        bool song = false;
        Mix_Chunk* chunk = nullptr;
        Mix_Music* music = nullptr;
    };
    struct channel
    {
        int id = -1; // -1: a free entry, for the next sound to take
        int sound = -1;
        int mixer = -1; // the mixer channel of an effect, once it has one
        double volume = 1;
        bool repeating = false; // the music stream loops on by itself past the song's end
    };

    bool opened = false;
    std::vector<sound> sounds;
    // The channels still sounding or still to be reported. A channel's entry is taken again once
    // it is over, but its id never is: the game may still hold an old id (the music channel of a
    // jingle long over) and must not stop another sound with it.
    std::vector<channel> channels;
    int nextid = 0;
    double globalvolume = 1;
    int bytespersecond = 0;
    int bytesperframe = 0;
    // A chunk that starts partway into an effect, per mixer channel, freed when it is reused.
    std::vector<Mix_Chunk*> offsetchunks;

    // A repeating song that has come round to its start: the stream plays on while the game
    // hears of the end and starts the song again, which then takes this stream over (-1: none).
    int carriedover = -1;
    double songposition = 0; // seconds into the repeating song, as last seen

    nullaudio silent;
    uint64_t silentclock = 0;
    int silentsong = -1;

    // Shared with SDL_mixer's audio thread, which reports the ends of sounds. Never call into
    // SDL_mixer while holding the lock: the mixer holds its own lock when it calls back.
    std::mutex lock;
    std::vector<int> owner; // channel id playing on each mixer channel, -1 when free
    int musicowner = -1;
    std::vector<int> finished;

    // Starts SDL sound and the mixer; why not, or "" when they opened.
    std::string openmixer();
    bool runsilently(const std::string& why);
    int playsilently(int sound, double offsetms, double volume);
    int start(int sound, double offsetms, double volume, bool repeating);
    channel* find(int id);
    channel& take(int sound, double volume, bool repeating);
    void release(int id);
    void starteffect(int id, double offsetms);
    void startsong(int id, double offsetms);
    bool takeover(int id);
    void noticewrap();
    void dropcarriedover();
    int freemixerchannel();
    void finishnow(int id);
    int* ownerslot(int id);
    bool owns(int id);
    bool disown(int id);
    int mixvolume(double volume) const;
    static void effectdone(int mixerchannel);
    static void songdone();
};
