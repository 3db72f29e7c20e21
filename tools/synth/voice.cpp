// Renders one note: oscillator, pitch movement, filter, envelope and pan.
#include "synth/voice.h"

#include "synth/lowpass.h"
#include "synth/synthconstants.h"

#include <algorithm>
#include <cmath>

namespace synth
{
namespace
{
bool movespitch(const instrument& sound)
{
    return sound.slidetime > 0 || sound.vibratodepth > 0 || !sound.arp.empty();
}
} // namespace

void rendernote(const instrument& sound, const noteplay& note, stereobuffer& out)
{
    int64_t first = std::llround(note.start * SAMPLE_RATE);
    int64_t count = static_cast<int64_t>(std::ceil(sound.shape.end(note.gate) * SAMPLE_RATE));
    // After this a straight buffer holds the whole note, tail included; a circular one keeps its
    // length and add wraps the tail round to the start.
    out.reach(static_cast<size_t>(first + count));

    oscillator tone;
    tone.wave = sound.wave;
    tone.seed(note.seed ^ NOISE_SEED);
    lowpass filter;
    bool filtered = sound.cutoff > 0;
    double pan = std::clamp(sound.pan + note.pan, -1.0, 1.0);
    double level = sound.volume * note.volume;
    // Panning only turns down the far side: at 0 both gains equal level, at 0.5 the left is halved
    // and the right stays full.
    double gainl = level * std::min(1.0, 1.0 - pan);
    double gainr = level * std::min(1.0, 1.0 + pan);
    bool moving = movespitch(sound);
    double frequency = note.frequency;
    for (int64_t i = 0; i < count; ++i)
    {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        if (moving)
        {
            // An offset of 12 semitones doubles the pitch. Starting from the note's own frequency
            // each time keeps rounding errors from building up.
            frequency = note.frequency * std::pow(2.0, sound.pitchoffset(t) / 12.0);
        }
        double value = tone.next(frequency, sound.dutyat(t));
        if (filtered)
        {
            // The first sample must tune the filter even when the cutoff is fixed; later retuning
            // is needed only while it sweeps.
            if (i == 0 || (sound.cutofftime > 0 && i % FILTER_STEP == 0))
            {
                filter.tune(sound.cutoffat(t));
            }
            value = filter.next(value);
        }
        value *= sound.shape.level(t, note.gate);
        out.add(first + i, value * gainl, value * gainr);
    }
}
} // namespace synth
