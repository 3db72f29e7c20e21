// SDL_mixer sound: channel ids of our own mapped onto mixer channels and the music stream.
#include "host/sdl/sdlaudio.h"

#include "host/hostassets.h"
#include "host/hostconstants.h"
#include "host/hosttrace.h"

#include <SDL.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <fcntl.h>
#include <unistd.h>

namespace
{
// SDL_mixer's completion callbacks carry no user pointer; there is only ever one mixer open.
std::atomic<sdlaudio*> running = nullptr;

// The sound libraries below SDL print pages of their own messages to stderr when there is no
// device; while the mixer opens, stderr goes nowhere and our one line says what happened.
class quietstderr
{
public:
    quietstderr() : saved(dup(STDERR_FILENO))
    {
        const int null = ::open("/dev/null", O_WRONLY);
        if (saved >= 0 && null >= 0)
        {
            dup2(null, STDERR_FILENO);
        }
        if (null >= 0)
        {
            ::close(null);
        }
    }
    ~quietstderr()
    {
        if (saved >= 0)
        {
            dup2(saved, STDERR_FILENO);
            ::close(saved);
        }
    }
    quietstderr(const quietstderr&) = delete;
    quietstderr& operator=(const quietstderr&) = delete;

private:
    int saved;
};

void traceaudio(const std::string& what)
{
    hosttrace("audio: " + what + ": " + Mix_GetError());
}
} // namespace

sdlaudio::~sdlaudio()
{
    close();
}

bool sdlaudio::open()
{
    std::string why;
    {
        const quietstderr quiet;
        why = openmixer();
    }
    if (!why.empty())
    {
        return runsilently(why);
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
    {
        traceaudio("Ogg Vorbis support missing");
    }
    int rate = 0;
    Uint16 format = 0;
    int outputs = 0;
    Mix_QuerySpec(&rate, &format, &outputs);
    bytesperframe = int(SDL_AUDIO_BITSIZE(format) / 8) * outputs;
    bytespersecond = rate * bytesperframe;
    const int mixers = Mix_AllocateChannels(HOST_MIXERCHANNELS);
    owner.assign(size_t(mixers), -1);
    offsetchunks.assign(size_t(mixers), nullptr);
    running = this;
    Mix_ChannelFinished(effectdone);
    Mix_HookMusicFinished(songdone);
    opened = true;
    return true;
}

std::string sdlaudio::openmixer()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        return std::string("no sound device (") + SDL_GetError() + ")";
    }
    if (Mix_OpenAudio(HOST_AUDIORATE, MIX_DEFAULT_FORMAT, HOST_AUDIOOUTPUTS, HOST_AUDIOBUFFER) != 0)
    {
        const std::string why = std::string("no sound device (") + Mix_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return why;
    }
    return "";
}

bool sdlaudio::runsilently(const std::string& why)
{
    hosttrace("audio: " + why + "; running silent");
    // Nobody reads the silent mixer's log or its old channels here, and a long game would only
    // grow them.
    silent.keeplog = false;
    silent.keepchannels = false;
    silentclock = SDL_GetPerformanceCounter();
    return false;
}

void sdlaudio::close()
{
    if (!opened)
    {
        return;
    }
    {
        std::lock_guard<std::mutex> hold(lock);
        std::fill(owner.begin(), owner.end(), -1);
        musicowner = -1;
    }
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_ChannelFinished(nullptr);
    Mix_HookMusicFinished(nullptr);
    running = nullptr;
    for (Mix_Chunk* chunk : offsetchunks)
    {
        Mix_FreeChunk(chunk);
    }
    for (sound& s : sounds)
    {
        Mix_FreeChunk(s.chunk);
        Mix_FreeMusic(s.music);
    }
    sounds.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    opened = false;
}

int sdlaudio::loadsound(const std::string& assetname, bool song)
{
    if (!opened)
    {
        return silent.loadsound(assetname, song);
    }
    const std::span<const uint8_t> data = findasset(assetname);
    if (data.empty())
    {
        hosttrace("audio: no sound asset named " + assetname);
        return -1;
    }
    sound s;
    s.name = assetname;
    s.song = song;
    // The music stream reads the compiled-in bytes as it plays; they live as long as the program.
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), int(data.size()));
    if (song)
    {
        s.music = Mix_LoadMUS_RW(rw, 1);
    }
    else
    {
        s.chunk = Mix_LoadWAV_RW(rw, 1);
    }
    if (!s.music && !s.chunk)
    {
        traceaudio("cannot decode " + assetname);
        return -1;
    }
    sounds.push_back(s);
    return int(sounds.size()) - 1;
}

int sdlaudio::play(int sound, double offsetms, double volume)
{
    return start(sound, offsetms, volume, false);
}

int sdlaudio::playrepeating(int sound, double volume)
{
    return start(sound, 0, volume, true);
}

int sdlaudio::start(int sound, double offsetms, double volume, bool repeating)
{
    if (!opened)
    {
        return playsilently(sound, offsetms, volume);
    }
    if (sound < 0 || sound >= int(sounds.size()))
    {
        return -1;
    }
    const channel& c = take(sound, volume, repeating && sounds[sound].song);
    const int id = c.id;
    if (!sounds[sound].song)
    {
        starteffect(id, std::max(offsetms, 0.0));
    }
    else if (!(c.repeating && takeover(id)))
    {
        startsong(id, std::max(offsetms, 0.0));
    }
    return id;
}

sdlaudio::channel* sdlaudio::find(int id)
{
    if (id < 0)
    {
        return nullptr;
    }
    const auto at = std::find_if(channels.begin(), channels.end(),
                                 [id](const channel& c) { return c.id == id; });
    return at == channels.end() ? nullptr : &*at;
}

// A free entry if there is one (the list only grows while more sounds play at once than ever
// before), with a new id.
sdlaudio::channel& sdlaudio::take(int sound, double volume, bool repeating)
{
    const auto free =
        std::find_if(channels.begin(), channels.end(), [](const channel& e) { return e.id < 0; });
    channel& c = free == channels.end() ? channels.emplace_back() : *free;
    c = {nextid++, sound, -1, volume, repeating};
    return c;
}

// The channel is over and nothing will report it again: its entry is free. An id already
// released, or never given, is no channel.
void sdlaudio::release(int id)
{
    if (channel* c = find(id))
    {
        c->id = -1;
    }
}

size_t sdlaudio::channelsheld() const
{
    return channels.size();
}

int sdlaudio::playsilently(int sound, double offsetms, double volume)
{
    // As on the music stream, a new song takes the place of the one playing.
    const bool song = sound >= 0 && sound < int(silent.sounds.size()) && silent.sounds[sound].song;
    if (song && silentsong >= 0)
    {
        silent.stop(silentsong);
    }
    const int id = silent.play(sound, offsetms, volume);
    silentsong = song ? id : silentsong;
    return id;
}

void sdlaudio::startsong(int id, double offsetms)
{
    // One song at a time: the one playing gives way without being reported as finished.
    int displaced = -1;
    {
        std::lock_guard<std::mutex> hold(lock);
        displaced = musicowner;
        musicowner = -1;
    }
    release(displaced);
    release(carriedover);
    carriedover = -1;
    Mix_HaltMusic();
    const channel& c = *find(id);
    Mix_VolumeMusic(mixvolume(c.volume));
    {
        std::lock_guard<std::mutex> hold(lock);
        musicowner = id;
    }
    songposition = offsetms / 1000.0;
    Mix_Music* music = sounds[c.sound].music;
    const int loops = c.repeating ? -1 : 0;
    if (Mix_FadeInMusicPos(music, loops, 0, songposition) != 0)
    {
        traceaudio("cannot play " + sounds[c.sound].name);
        {
            std::lock_guard<std::mutex> hold(lock);
            musicowner = -1;
        }
        finishnow(id);
    }
}

// The game starting a repeating song again as it hears of its end: the stream that came round
// to the start carries on under the new channel, so the seam is the one inside the stream.
bool sdlaudio::takeover(int id)
{
    const channel* last = find(carriedover);
    const channel& c = *find(id);
    if (!last || last->sound != c.sound)
    {
        return false;
    }
    release(carriedover);
    carriedover = -1;
    {
        std::lock_guard<std::mutex> hold(lock);
        musicowner = id;
    }
    Mix_VolumeMusic(mixvolume(c.volume));
    return true;
}

// A looping stream never stops, so its ends are read off its position: once it is seen further
// back than before, it has come round to its start.
void sdlaudio::noticewrap()
{
    int id = -1;
    {
        std::lock_guard<std::mutex> hold(lock);
        id = musicowner;
    }
    const channel* c = find(id);
    if (!c || !c->repeating)
    {
        return;
    }
    const double position = Mix_GetMusicPosition(sounds[c->sound].music);
    if (position < 0)
    {
        return;
    }
    const bool wrapped = position < songposition;
    songposition = position;
    if (!wrapped)
    {
        return;
    }
    {
        std::lock_guard<std::mutex> hold(lock);
        musicowner = -1;
        finished.push_back(id);
    }
    carriedover = id;
}

// A stream that came round and was not taken over by the next pass of the game is silenced.
void sdlaudio::dropcarriedover()
{
    if (carriedover >= 0)
    {
        release(carriedover);
        carriedover = -1;
        Mix_HaltMusic();
    }
}

void sdlaudio::starteffect(int id, double offsetms)
{
    channel& c = *find(id);
    Mix_Chunk* chunk = sounds[c.sound].chunk;
    const double offsetbytes = offsetms / 1000.0 * bytespersecond;
    if (offsetbytes >= chunk->alen)
    {
        finishnow(id);
        return;
    }
    // Whole sample frames only, or left and right would swap.
    const Uint32 skip = Uint32(offsetbytes) / bytesperframe * bytesperframe;
    const int mixer = freemixerchannel();
    if (mixer < 0)
    {
        hosttrace("audio: every mixer channel is busy; " + sounds[c.sound].name + " is not heard");
        finishnow(id);
        return;
    }
    Mix_FreeChunk(offsetchunks[mixer]);
    offsetchunks[mixer] =
        skip > 0 ? Mix_QuickLoad_RAW(chunk->abuf + skip, chunk->alen - skip) : nullptr;
    c.mixer = mixer;
    Mix_Volume(mixer, mixvolume(c.volume));
    {
        std::lock_guard<std::mutex> hold(lock);
        owner[mixer] = id;
    }
    if (Mix_PlayChannel(mixer, offsetchunks[mixer] ? offsetchunks[mixer] : chunk, 0) < 0)
    {
        traceaudio("cannot play " + sounds[c.sound].name);
        {
            std::lock_guard<std::mutex> hold(lock);
            owner[mixer] = -1;
        }
        finishnow(id);
    }
}

int sdlaudio::freemixerchannel()
{
    for (int mixer = 0; mixer < int(owner.size()); mixer++)
    {
        bool free = false;
        {
            std::lock_guard<std::mutex> hold(lock);
            free = owner[mixer] < 0;
        }
        if (free && !Mix_Playing(mixer))
        {
            return mixer;
        }
    }
    return -1;
}

void sdlaudio::finishnow(int id)
{
    std::lock_guard<std::mutex> hold(lock);
    finished.push_back(id);
}

// Where the mixer thread keeps the channel playing a sound: the music's or an effect's mixer
// channel (nullptr for an effect that never got one). Call with the lock held.
int* sdlaudio::ownerslot(int id)
{
    const channel* c = find(id);
    if (!c)
    {
        return nullptr;
    }
    if (sounds[c->sound].song)
    {
        return &musicowner;
    }
    return c->mixer >= 0 ? &owner[c->mixer] : nullptr;
}

bool sdlaudio::owns(int id)
{
    std::lock_guard<std::mutex> hold(lock);
    const int* slot = ownerslot(id);
    return slot && *slot == id;
}

// Takes the channel's sound back from the mixer thread, so that stopping it is not reported as
// its end. False when it was no longer sounding.
bool sdlaudio::disown(int id)
{
    std::lock_guard<std::mutex> hold(lock);
    int* slot = ownerslot(id);
    if (!slot || *slot != id)
    {
        return false;
    }
    *slot = -1;
    return true;
}

void sdlaudio::stop(int channel)
{
    if (!opened)
    {
        silent.stop(channel);
        return;
    }
    if (channel < 0)
    {
        return;
    }
    if (channel == carriedover)
    {
        dropcarriedover();
        return;
    }
    if (!disown(channel))
    {
        return;
    }
    const sdlaudio::channel& c = *find(channel);
    if (sounds[c.sound].song)
    {
        Mix_HaltMusic();
    }
    else
    {
        Mix_HaltChannel(c.mixer);
    }
    // Stopped, it is never reported: nothing will name it again.
    release(channel);
}

int sdlaudio::mixvolume(double volume) const
{
    const double v = std::clamp(volume, 0.0, 1.0) * std::clamp(globalvolume, 0.0, 1.0);
    return int(std::lround(v * MIX_MAX_VOLUME));
}

void sdlaudio::setvolume(int channel, double volume)
{
    if (!opened)
    {
        silent.setvolume(channel, volume);
        return;
    }
    sdlaudio::channel* c = find(channel);
    if (!c)
    {
        return;
    }
    c->volume = volume;
    if (!owns(channel))
    {
        return;
    }
    if (sounds[c->sound].song)
    {
        Mix_VolumeMusic(mixvolume(volume));
    }
    else
    {
        Mix_Volume(c->mixer, mixvolume(volume));
    }
}

void sdlaudio::setglobalvolume(double volume)
{
    if (!opened)
    {
        silent.setglobalvolume(volume);
        return;
    }
    globalvolume = volume;
    std::vector<int> playing;
    int song = -1;
    {
        std::lock_guard<std::mutex> hold(lock);
        playing = owner;
        song = musicowner >= 0 ? musicowner : carriedover;
    }
    // Entries are only let go on the game's thread, so every id the mixer holds still has one.
    for (int mixer = 0; mixer < int(playing.size()); mixer++)
    {
        if (const channel* c = find(playing[mixer]))
        {
            Mix_Volume(mixer, mixvolume(c->volume));
        }
    }
    if (const channel* c = find(song))
    {
        Mix_VolumeMusic(mixvolume(c->volume));
    }
}

std::vector<int> sdlaudio::takefinished()
{
    if (!opened)
    {
        const uint64_t now = SDL_GetPerformanceCounter();
        silent.advance(double(now - silentclock) * 1000.0 / double(SDL_GetPerformanceFrequency()));
        silentclock = now;
        // Nobody reads the silent mixer's log; keep it from growing for the whole run.
        silent.log.clear();
        return silent.takefinished();
    }
    dropcarriedover();
    noticewrap();
    std::vector<int> out;
    {
        std::lock_guard<std::mutex> hold(lock);
        out.swap(finished);
    }
    // Reported, a channel is over, except the song that came round and plays on until the
    // game's next pass takes it over or lets it drop.
    for (int id : out)
    {
        if (id != carriedover)
        {
            release(id);
        }
    }
    return out;
}

void sdlaudio::effectdone(int mixerchannel)
{
    sdlaudio* audio = running;
    if (!audio)
    {
        return;
    }
    std::lock_guard<std::mutex> hold(audio->lock);
    if (mixerchannel >= 0 && mixerchannel < int(audio->owner.size()) &&
        audio->owner[mixerchannel] >= 0)
    {
        audio->finished.push_back(audio->owner[mixerchannel]);
        audio->owner[mixerchannel] = -1;
    }
}

void sdlaudio::songdone()
{
    sdlaudio* audio = running;
    if (!audio)
    {
        return;
    }
    std::lock_guard<std::mutex> hold(audio->lock);
    if (audio->musicowner >= 0)
    {
        audio->finished.push_back(audio->musicowner);
        audio->musicowner = -1;
    }
}
