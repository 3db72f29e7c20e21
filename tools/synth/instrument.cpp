// Reads instrument blocks and works out pitch, duty and filter over a note's life.
#include "synth/instrument.h"

#include "synth/pitch.h"
#include "synth/synthconstants.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth
{
namespace
{
// The one value of a "key value" line.
double single(const sourceline& line, double low, double high)
{
    line.expectwords(2, 2);
    return line.real(1, low, high);
}

// The phase comes straight from the time, so it starts at 0 and holds only for a rate that stays
// the same through the note.
double sine(double rate, double t)
{
    return std::sin(2.0 * std::numbers::pi * rate * t);
}
} // namespace

instrument instrument::read(const std::vector<sourceline>& lines, size_t& at,
                            const std::map<std::string, instrument>& known)
{
    const sourceline& head = lines[at];
    if (head.words.size() != 2 && !(head.words.size() == 4 && head.words[2] == "from"))
    {
        head.fail("write 'instrument <name>' or 'instrument <name> from <other>'");
    }
    instrument made;
    if (head.words.size() == 4)
    {
        auto base = known.find(head.words[3]);
        if (base == known.end())
        {
            head.fail("no instrument '" + head.words[3] + "' to start from");
        }
        // Every setting of the base is copied, its name too, so the name has to be set after this;
        // the block's lines then change only what they mention.
        made = base->second;
    }
    made.name = head.words[1];
    if (notenumber(made.name) || made.name == "." || made.name == "-")
    {
        head.fail("'" + made.name + "' cannot name an instrument: it reads as a note");
    }
    // at is the caller's own index: it moves past the opening line first, then on to "end", where
    // it is left. A block inside a block fails in set as an unknown setting.
    for (++at; at < lines.size(); ++at)
    {
        if (lines[at].words.front() == "end")
        {
            lines[at].expectwords(1, 1);
            return made;
        }
        made.set(lines[at]);
    }
    head.fail("instrument '" + made.name + "' has no 'end'");
}

void instrument::setwave(const sourceline& line)
{
    line.expectwords(2, 2);
    static const std::map<std::string, waveform> names = {{"pulse", waveform::pulse},
                                                          {"triangle", waveform::triangle},
                                                          {"saw", waveform::saw},
                                                          {"noise", waveform::noise}};
    auto found = names.find(line.words[1]);
    if (found == names.end())
    {
        line.fail("unknown wave '" + line.words[1] + "' (pulse, triangle, saw or noise)");
    }
    wave = found->second;
}

void instrument::setarp(const sourceline& line)
{
    line.expectwords(3, 2 + MAX_ARP_STEPS);
    arprate = line.real(1, 1.0, MAX_RATE);
    // Steps may be here already, copied by "from" or set by an earlier arp line; without this the
    // new ones would be added after them.
    arp.clear();
    for (size_t i = 2; i < line.words.size(); ++i)
    {
        arp.push_back(line.real(i, -MAX_SEMITONES, MAX_SEMITONES));
    }
}

void instrument::set(const sourceline& line)
{
    using setter = void (*)(instrument&, const sourceline&);
    // Each setting writes straight into the instrument, so of two lines with the same key the
    // later one holds. The table is built once, on the first call.
    static const std::map<std::string, setter> setters = {
        {"wave", [](instrument& i, const sourceline& l) { i.setwave(l); }},
        {"arp", [](instrument& i, const sourceline& l) { i.setarp(l); }},
        {"lowpass", [](instrument& i, const sourceline& l) { i.setlowpass(l); }},
        {"fixed",
         [](instrument& i, const sourceline& l)
         {
             l.expectwords(1, 1);
             // No setting clears this, so an instrument started from a fixed one is fixed too.
             i.fixed = true;
         }},
        {"pitch",
         [](instrument& i, const sourceline& l)
         {
             l.expectwords(2, 2);
             i.pitch = l.frequency(1);
         }},
        {"duty", [](instrument& i, const sourceline& l) { i.duty = single(l, 0.01, 0.99); }},
        {"attack", [](instrument& i, const sourceline& l)
         { i.shape.attack = std::max(MIN_ATTACK, single(l, 0.0, LONGEST_SETTING)); }},
        {"decay", [](instrument& i, const sourceline& l)
         { i.shape.decay = std::max(MIN_ATTACK, single(l, 0.0, LONGEST_SETTING)); }},
        {"sustain",
         [](instrument& i, const sourceline& l) { i.shape.sustain = single(l, 0.0, 1.0); }},
        {"release", [](instrument& i, const sourceline& l)
         { i.shape.release = std::max(MIN_RELEASE, single(l, 0.0, LONGEST_SETTING)); }},
        {"volume",
         [](instrument& i, const sourceline& l) { i.volume = single(l, 0.0, MAX_VOLUME); }},
        {"pan", [](instrument& i, const sourceline& l) { i.pan = single(l, -1.0, 1.0); }},
        {"pwm",
         [](instrument& i, const sourceline& l)
         {
             l.expectwords(3, 3);
             i.pwmdepth = l.real(1, 0.0, 0.49);
             i.pwmrate = l.real(2, 0.0, MAX_RATE);
         }},
        {"vibrato",
         [](instrument& i, const sourceline& l)
         {
             l.expectwords(3, 4);
             i.vibratodepth = l.real(1, 0.0, MAX_VIBRATO);
             i.vibratorate = l.real(2, 0.0, MAX_RATE);
             // Left out, the delay goes back to 0 rather than keeping the base instrument's.
             i.vibratodelay = l.words.size() == 4 ? l.real(3, 0.0, LONGEST_SETTING) : 0.0;
         }},
        {"slide",
         [](instrument& i, const sourceline& l)
         {
             l.expectwords(3, 3);
             i.slidesemitones = l.real(1, -MAX_SEMITONES, MAX_SEMITONES);
             // pitchoffset takes a slidetime of 0 as no slide at all, so a written 0 is raised to
             // MIN_ATTACK.
             i.slidetime = std::max(MIN_ATTACK, l.real(2, 0.0, LONGEST_SETTING));
         }},
    };
    auto found = setters.find(line.words.front());
    if (found == setters.end())
    {
        line.fail("unknown instrument setting '" + line.words.front() + "'");
    }
    found->second(*this, line);
}

void instrument::setlowpass(const sourceline& line)
{
    line.expectwords(2, 4);
    if (line.words.size() == 3)
    {
        line.fail("'lowpass' takes a cutoff, or a cutoff, an end cutoff and a time");
    }
    cutoff = line.real(1, 10.0, SAMPLE_RATE / 2.0);
    // A lone cutoff also ends any sweep copied by "from": cutoffat holds the cutoff steady while
    // cutofftime is 0.
    cutoffend = cutoff;
    cutofftime = 0;
    if (line.words.size() == 4)
    {
        cutoffend = line.real(2, 10.0, SAMPLE_RATE / 2.0);
        cutofftime = std::max(MIN_ATTACK, line.real(3, 0.0, LONGEST_SETTING));
    }
}

double instrument::pitchoffset(double t) const
{
    double offset = 0;
    if (slidetime > 0)
    {
        // The slide starts at the note's own pitch and stays at its far end: 12 semitones over 0.5
        // seconds give 6 at 0.25 and 12 from 0.5 on.
        offset += slidesemitones * std::min(1.0, t / slidetime);
    }
    if (vibratodepth > 0 && t > vibratodelay)
    {
        // The vibrato swells in over a quarter second so held notes bloom instead of wobbling.
        double swell = std::min(1.0, (t - vibratodelay) * 4.0);
        // Timed from the end of the delay, so the sine starts at 0 and the pitch doesn't jump.
        offset += vibratodepth * swell * sine(vibratorate, t - vibratodelay);
    }
    if (!arp.empty())
    {
        // The steps go round: at rate 10 with three steps, 0.35 seconds gives 3, which wraps to
        // step 0. t must not be negative, as the unsigned index can't hold it.
        size_t step = static_cast<size_t>(t * arprate) % arp.size();
        offset += arp[step];
    }
    return offset;
}

double instrument::dutyat(double t) const
{
    // The depth may carry the duty out of range: 0.8 with a depth of 0.49 would peak at 1.29 and
    // is held at 0.99.
    return std::clamp(duty + pwmdepth * sine(pwmrate, t), 0.01, 0.99);
}

double instrument::cutoffat(double t) const
{
    if (cutofftime <= 0)
    {
        return cutoff;
    }
    // Past the sweep's end f stays at 1 and the cutoff at cutoffend. Halfway from 8000 to 500 Hz
    // gives 8000 * (1/16)^0.5 = 2000.
    double f = std::min(1.0, t / cutofftime);
    // Sweeps move evenly in pitch, not in Hz, as an ear hears them.
    return cutoff * std::pow(cutoffend / cutoff, f);
}
} // namespace synth
