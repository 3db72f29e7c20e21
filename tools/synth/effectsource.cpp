// Reads an effect source and plays its tones.
#include "synth/effectsource.h"

#include "synth/sourceerror.h"
#include "synth/synthconstants.h"
#include "synth/voice.h"

#include <cmath>

namespace synth
{
namespace
{
// The delay's range starts above 0, so an echo line with a mix above 0 is active; a mix of 0
// leaves the sound as it was.
void readecho(const sourceline& line, echo& into, double longest)
{
    line.expectwords(4, 4);
    into.delay = line.real(1, 0.001, longest);
    into.feedback = line.real(2, 0.0, MAX_FEEDBACK);
    into.mix = line.real(3, 0.0, 1.0);
}
} // namespace

effectsource effectsource::read(const sourcetext& source)
{
    effectsource effect;
    for (size_t at = 0; at < source.lines.size(); ++at)
    {
        // at goes in by reference because an instrument block takes several lines: it comes back
        // on the block's "end" line and the loop steps past that.
        effect.readline(source.lines, at);
    }
    if (effect.tones.empty())
    {
        throw sourceerror(source.file, 0, "the effect has no 'tone'");
    }
    return effect;
}

void effectsource::readline(const std::vector<sourceline>& lines, size_t& at)
{
    const sourceline& line = lines[at];
    const std::string& key = line.words.front();
    if (key == "instrument")
    {
        // "from" can reach only instruments defined higher up. A second block of the same name
        // replaces the first, but tones already read keep the sound they copied.
        instrument made = instrument::read(lines, at, instruments);
        instruments[made.name] = made;
    }
    else if (key == "tone")
    {
        readtone(line);
    }
    else if (key == "volume")
    {
        line.expectwords(2, 2);
        volume = line.real(1, 0.01, 1.0);
    }
    else if (key == "echo")
    {
        readecho(line, repeats, MAX_EFFECT_ECHO);
    }
    else
    {
        line.fail("unknown effect setting '" + key + "'");
    }
}

// tone <instrument> at <s> note <pitch> length <s> [volume <v>] [pan <p>]
//      [repeat <count> every <s> [step <semitones>]]
void effectsource::readtone(const sourceline& line)
{
    auto found = instruments.find(line.word(1));
    if (found == instruments.end())
    {
        line.fail("no instrument '" + line.words[1] + "'");
    }
    effecttone tone{found->second, {}, 1, 0, 0};
    tone.note.frequency = tone.sound.pitch;
    // A written length starts at 0, so -1 still standing after the loop means none was given.
    tone.note.gate = -1;
    for (size_t i = 2; i < line.words.size(); i += 2)
    {
        const std::string& key = line.words[i];
        if (key == "at")
            tone.note.start = line.real(i + 1, 0.0, MAX_EFFECT_SECONDS);
        else if (key == "note")
            tone.note.frequency = line.frequency(i + 1);
        else if (key == "length")
            tone.note.gate = line.real(i + 1, 0.0, MAX_EFFECT_SECONDS);
        else if (key == "volume")
            tone.note.volume = line.real(i + 1, 0.0, MAX_VOLUME);
        else if (key == "pan")
            tone.note.pan = line.real(i + 1, -1.0, 1.0);
        else if (key == "repeat")
            tone.count = line.integer(i + 1, 1, MAX_REPEATS);
        else if (key == "every")
            tone.every = line.real(i + 1, 0.0, MAX_EFFECT_SECONDS);
        else if (key == "step")
            tone.step = line.real(i + 1, -MAX_STEP, MAX_STEP);
        else
            line.fail("unknown tone setting '" + key + "'");
    }
    if (tone.note.gate < 0)
    {
        line.fail("the tone needs a 'length'");
    }
    // The start of the last sounding: at 1, repeat 3 every 0.5 gives 1 + 0.5 * 2 = 2 seconds. Its
    // release counts towards the limit; the lead and the echo's tail don't.
    double last = tone.note.start + tone.every * (tone.count - 1);
    if (last + tone.sound.shape.end(tone.note.gate) > MAX_EFFECT_SECONDS)
    {
        line.fail("the tone runs past " + std::to_string(int(MAX_EFFECT_SECONDS)) + " seconds");
    }
    tones.push_back(tone);
}

stereobuffer effectsource::render() const
{
    stereobuffer out;
    uint32_t seed = 0;
    for (const effecttone& tone : tones)
    {
        for (int k = 0; k < tone.count; ++k)
        {
            noteplay note = tone.note;
            note.start += EFFECT_LEAD + tone.every * k;
            // note is a fresh copy each turn, so the steps count from the written pitch: step 12
            // from 220 Hz plays 220, 440, 880.
            note.frequency *= std::pow(2.0, tone.step * k / 12.0);
            // Seeds run on across the tones, so each sounding has its own and the same source gets
            // the same ones at every render.
            note.seed = ++seed;
            rendernote(tone.sound, note, out);
        }
    }
    // The echo comes after the last tone, as it works on the whole mix and its length.
    repeats.apply(out);
    return out;
}
} // namespace synth
