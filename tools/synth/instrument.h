// How a note sounds: its wave, envelope, pitch movement, filter, level and place in the stereo
// field. Written as an "instrument <name> [from <other>]" block closed by "end".
#pragma once

#include "synth/envelope.h"
#include "synth/oscillator.h"
#include "synth/sourceline.h"

#include <map>
#include <string>
#include <vector>

namespace synth
{
class instrument
{
public:
    std::string name;
    waveform wave = waveform::pulse;
    double duty = 0.5;
    double pwmdepth = 0;
    double pwmrate = 0;
    envelope shape;
    double volume = 1;
    double pan = 0;
    double vibratodepth = 0;
    double vibratorate = 0;
    double vibratodelay = 0;
    double slidesemitones = 0;
    double slidetime = 0;
    double arprate = 0;
    std::vector<double> arp;
    double cutoff = 0;
    double cutoffend = 0;
    double cutofftime = 0;
    // The note an instrument plays when a pattern names it alone, as drums are written.
    double pitch = 440;
    // Drums keep their pitch when a pattern is played transposed.
    bool fixed = false;

    // Reads the block whose first line is lines[at]; leaves at on its "end" line.
    static instrument read(const std::vector<sourceline>& lines, size_t& at,
                           const std::map<std::string, instrument>& known);
    // Semitones away from the note's own pitch, t seconds into it.
    double pitchoffset(double t) const;
    double dutyat(double t) const;
    double cutoffat(double t) const;

private:
    void set(const sourceline& line);
    void setwave(const sourceline& line);
    void setarp(const sourceline& line);
    void setlowpass(const sourceline& line);
};
} // namespace synth
