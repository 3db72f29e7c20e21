// The null mixer: channels are clocks that run while they play and stop at their sound's end.
#include "host/nullaudio.h"

#include "host/hostassets.h"
#include "host/hosttrace.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace
{
// Volumes to four significant digits, offsets to the millisecond and finer; +0.0 keeps a
// negative zero from reading "-0".
std::string volumetext(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", v + 0.0);
    return text;
}

std::string offsettext(double ms)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", ms + 0.0);
    return text;
}
// The build writes each sound's length beside it, read off its pages as below; walking every
// page of every song at start-up would cost more than the rest of the start together. A sound
// that comes without one is read the long way.
double lengthms(const std::string& assetname, std::span<const uint8_t> data)
{
    const std::span<const uint8_t> text = findasset(assetname + ".length");
    const char* begin = reinterpret_cast<const char*>(text.data());
    double ms = 0;
    if (!text.empty() && std::from_chars(begin, begin + text.size(), ms).ec == std::errc())
    {
        return ms;
    }
    return ogglengthms(data.data(), data.size());
}
} // namespace

int nullaudio::loadsound(const std::string& assetname, bool song)
{
    note("load " + assetname);
    const std::span<const uint8_t> data = findasset(assetname);
    if (data.empty())
    {
        hosttrace("audio: no sound asset named " + assetname);
        return -1;
    }
    sounds.push_back({assetname, song, lengthms(assetname, data)});
    return int(sounds.size()) - 1;
}

int nullaudio::play(int sound, double offsetms, double volume)
{
    if (sound < 0 || sound >= int(sounds.size()))
    {
        note("play (none)");
        return -1;
    }
    const int id = firstchannel + int(channels.size());
    channel& c = channels.emplace_back(channel{sound, std::max(offsetms, 0.0), volume, true});
    note("play " + sounds[sound].name + " ch=" + std::to_string(id) +
         " at=" + offsettext(offsetms) + "ms vol=" + volumetext(volume));
    if (c.positionms >= sounds[sound].lengthms)
    {
        // Started at or past its end: it is over before it is heard.
        c.playing = false;
        finished.push_back(id);
    }
    else
    {
        active.push_back(id);
    }
    return id;
}

int nullaudio::playrepeating(int sound, double volume)
{
    // Nothing is heard, so there is no seam to close: the restart is an ordinary play.
    return play(sound, 0, volume);
}

void nullaudio::stop(int channel)
{
    note("stop ch=" + std::to_string(channel));
    nullaudio::channel* c = find(channel);
    if (c && c->playing)
    {
        c->playing = false;
        active.erase(std::find(active.begin(), active.end(), channel));
    }
}

void nullaudio::setvolume(int channel, double volume)
{
    note("volume ch=" + std::to_string(channel) + " " + volumetext(volume));
    if (nullaudio::channel* c = find(channel))
    {
        c->volume = volume;
    }
}

void nullaudio::setglobalvolume(double volume)
{
    note("globalvolume " + volumetext(volume));
    globalvolume = volume;
}

std::vector<int> nullaudio::takefinished()
{
    std::vector<int> out;
    out.swap(finished);
    while (!keepchannels && !channels.empty() && !channels.front().playing)
    {
        channels.pop_front();
        firstchannel++;
    }
    return out;
}

nullaudio::channel* nullaudio::find(int id)
{
    if (id < firstchannel || id - firstchannel >= int(channels.size()))
    {
        return nullptr;
    }
    return &channels[size_t(id - firstchannel)];
}

void nullaudio::advance(double ms)
{
    // Channels that end within this step are reported in the order their ends come.
    std::vector<std::pair<double, int>> ending;
    std::vector<int> still;
    for (int id : active)
    {
        channel& c = *find(id);
        const double left = sounds[c.sound].lengthms - c.positionms;
        c.positionms += ms;
        if (c.positionms >= sounds[c.sound].lengthms)
        {
            c.playing = false;
            ending.emplace_back(left, id);
        }
        else
        {
            still.push_back(id);
        }
    }
    active.swap(still);
    std::sort(ending.begin(), ending.end());
    for (const auto& [left, id] : ending)
    {
        finished.push_back(id);
    }
}

void nullaudio::note(const std::string& what)
{
    if (keeplog)
    {
        log.push_back(std::to_string(frame) + " " + what);
    }
}
