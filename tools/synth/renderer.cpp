// Picks the kind of source, renders it and brings it to its level.
#include "synth/renderer.h"

#include "synth/songsequencer.h"
#include "synth/sourceerror.h"
#include "synth/synthconstants.h"
#include "synth/voice.h"

#include <algorithm>
#include <cmath>

namespace synth
{
namespace
{
// Turns a parsed source into sound at its final level, choosing the path by the file name's
// ending. An effect renders itself, while a song is sequenced into notes, rendered onto one bus
// per channel, given its echoes and mixed. Sounds that end are then trimmed and faded, and the
// level is set last, so that it is measured on the samples that will be heard. Loading from disk
// and parsing from memory meet in the same function, so both follow the same steps.
bool endswith(const std::string& text, const std::string& tail)
{
    // The size test comes first because the unsigned subtraction would wrap round for a text
    // shorter than the tail.
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Ramps `count` frames from `first` on, rising from silence or falling to it.
void ramp(stereobuffer& sound, size_t first, size_t count, bool rising)
{
    for (size_t i = 0; i < count; ++i)
    {
        // A fall over 4 frames uses gains 0.75, 0.5, 0.25 and 0, so it ends on exact silence; a
        // rise mirrors it, starting at 0. With a count of zero the loop never reaches the
        // division.
        double gain = static_cast<double>(rising ? i : count - 1 - i) / count;
        sound.left[first + i] = static_cast<float>(sound.left[first + i] * gain);
        sound.right[first + i] = static_cast<float>(sound.right[first + i] * gain);
    }
}

// Cuts the dead tail once everything has died away and closes with a short fade.
void trim(stereobuffer& sound)
{
    // The threshold follows the sound's own peak, so a quiet render keeps as much of its tail as a
    // loud one.
    double floor = sound.peak() * ECHO_FLOOR;
    size_t last = sound.frames();
    // Walks back while both sides are at or below the threshold, leaving `last` one past the final
    // audible frame. One audible side is enough to keep a frame.
    while (last > 0 && std::abs(sound.left[last - 1]) <= floor &&
           std::abs(sound.right[last - 1]) <= floor)
    {
        --last;
    }
    size_t fade = static_cast<size_t>(END_FADE * SAMPLE_RATE);
    // Keeps up to a fade's length beyond the last audible frame, so the ramp falls mostly on the
    // dying tail. The sound is never lengthened, and when it is shorter than the fade the ramp
    // covers all of it.
    sound.resize(std::min(sound.frames(), last + fade));
    fade = std::min(fade, sound.frames());
    ramp(sound, sound.frames() - fade, fade, false);
}

// An effect is scaled so that its peak lands on EFFECT_PEAK times its volume. A song ignores
// `volume` and aims for a loudness instead.
void level(stereobuffer& sound, const std::string& file, bool song, double volume)
{
    double peak = sound.peak();
    // This has to come before the divisions below, which a silent render would turn into an
    // infinite gain.
    if (peak < SILENCE)
    {
        throw sourceerror(file, 0, "it renders to silence");
    }
    double gain = EFFECT_PEAK * volume / peak;
    if (song)
    {
        // The smaller gain wins: if loudness asks for 3 but the peak allows only 2, the song is
        // scaled by 2 and stays under its loudness target.
        gain = std::min(SONG_TARGET_RMS / sound.rms(), SONG_PEAK_LIMIT / peak);
    }
    sound.scale(gain);
}

stereobuffer finish(const sourcetext& source)
{
    if (endswith(source.file, ".song"))
    {
        songsource song = songsource::read(source);
        stereobuffer sound = rendersong(song);
        // A looping song must keep its exact length; cutting or fading its end would break the
        // join back to the first row.
        if (!song.loops)
        {
            trim(sound);
        }
        level(sound, source.file, true, 1.0);
        return sound;
    }
    if (endswith(source.file, ".sfx"))
    {
        effectsource effect = effectsource::read(source);
        stereobuffer sound = effect.render();
        trim(sound);
        level(sound, source.file, false, effect.volume);
        return sound;
    }
    throw sourceerror(source.file, 0, "a source is an effect (.sfx) or a song (.song)");
}
} // namespace

stereobuffer rendersong(const songsource& song)
{
    size_t length =
        static_cast<size_t>(std::llround(song.totalrows() * song.rowseconds() * SAMPLE_RATE));
    // Each channel gets its own bus because echo settings differ by channel and must act on that
    // channel's notes alone.
    std::vector<stereobuffer> buses(song.channels.size());
    for (stereobuffer& bus : buses)
    {
        bus.circular = song.loops;
        bus.resize(length);
    }
    for (const songnote& played : sequencesong(song))
    {
        rendernote(*played.sound, played.note, buses[played.channel]);
    }
    stereobuffer out;
    out.circular = song.loops;
    out.resize(length);
    for (size_t c = 0; c < buses.size(); ++c)
    {
        song.channelecho(song.channels[c]).apply(buses[c]);
        out.mix(buses[c]);
    }
    return out;
}

stereobuffer renderfile(const std::string& path)
{
    return finish(sourcetext::load(path));
}

stereobuffer rendertext(const std::string& file, const std::string& text)
{
    return finish(sourcetext::parse(file, text));
}
} // namespace synth
