// A sound effect: its instruments and the tones they play, each at a time in seconds.
#pragma once

#include "synth/echo.h"
#include "synth/effecttone.h"
#include "synth/instrument.h"
#include "synth/sourcetext.h"
#include "synth/stereobuffer.h"

#include <map>
#include <string>
#include <vector>

namespace synth
{
class effectsource
{
public:
    // Loudness against the other effects: 1 peaks at the effects' common level.
    double volume = 1;
    echo repeats;
    std::map<std::string, instrument> instruments;
    std::vector<effecttone> tones;

    static effectsource read(const sourcetext& source);
    stereobuffer render() const;

private:
    void readline(const std::vector<sourceline>& lines, size_t& at);
    void readtone(const sourceline& line);
};
} // namespace synth
