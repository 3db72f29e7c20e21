// A song: tempo, instruments, the channels that play them, patterns of rows and the order the
// patterns play in. A looping song's order list runs from its loop point, the first row, to its
// last row and straight back.
#pragma once

#include "synth/echo.h"
#include "synth/instrument.h"
#include "synth/songchannel.h"
#include "synth/songorder.h"
#include "synth/songpattern.h"
#include "synth/sourcetext.h"

#include <map>
#include <string>
#include <vector>

namespace synth
{
class songsource
{
public:
    double tempo = 120;
    int rowsperbeat = 4;
    bool loops = true;
    std::map<std::string, instrument> instruments;
    std::vector<songchannel> channels;
    std::map<std::string, songpattern> patterns;
    std::vector<songorder> order;

    static songsource read(const sourcetext& source);
    double rowseconds() const;
    int totalrows() const;
    echo channelecho(const songchannel& channel) const;

private:
    void readline(const std::vector<sourceline>& lines, size_t& at);
    void readchannel(const sourceline& line);
    void readpattern(const std::vector<sourceline>& lines, size_t& at);
    void readorder(const sourceline& line);
    songorder readstep(const sourceline& line, const std::string& word) const;
    songpart readpart(const sourceline& line, const std::string& word) const;
    songcell readcell(const sourceline& line, const std::string& word) const;
    int channelindex(const std::string& name) const;
    const instrument& findinstrument(const sourceline& line, const std::string& name) const;
};
} // namespace synth
