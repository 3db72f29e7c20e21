// Reads a song source: settings, instruments, channels, patterns and order.
#include "synth/songsource.h"

#include "synth/pitch.h"
#include "synth/sourceerror.h"
#include "synth/synthconstants.h"

#include <algorithm>

namespace synth
{
// Builds a song in a single pass over the source lines, dispatching on each line's first word and
// failing at the first fault. Names are resolved as they are met, so instruments must come before
// the channels that use them, channels before patterns, and patterns before the order. Multi-line
// blocks advance the shared line index themselves. The checks made here are what let the sequencer
// look up patterns and instruments without testing for them. Totals are checked last, once tempo
// and order are both known.
songsource songsource::read(const sourcetext& source)
{
    songsource song;
    for (size_t at = 0; at < source.lines.size(); ++at)
    {
        // `at` goes by reference so that a block can consume its own lines; the loop's increment
        // then steps past the last one it used.
        song.readline(source.lines, at);
    }
    if (song.order.empty())
    {
        throw sourceerror(source.file, 0, "the song has no 'order'");
    }
    if (song.totalrows() * song.rowseconds() > MAX_SONG_SECONDS)
    {
        throw sourceerror(source.file, 0,
                          "the song is longer than " + std::to_string(int(MAX_SONG_SECONDS)) +
                              " seconds");
    }
    return song;
}

// Expects each line to hold at least one word, since the first word is read without a check.
void songsource::readline(const std::vector<sourceline>& lines, size_t& at)
{
    const sourceline& line = lines[at];
    const std::string& key = line.words.front();
    if (key == "instrument")
    {
        instrument made = instrument::read(lines, at, instruments);
        instruments[made.name] = made;
        return;
    }
    if (key == "pattern")
    {
        readpattern(lines, at);
        return;
    }
    if (key == "channel")
    {
        readchannel(line);
        return;
    }
    if (key == "order")
    {
        readorder(line);
        return;
    }
    // Unknown keys are turned away before the word count is checked, so the message names the real
    // mistake. It also means that the last branches below can only be dealing with 'mode'.
    if (key != "tempo" && key != "rows" && key != "mode")
    {
        line.fail("unknown song setting '" + key + "'");
    }
    line.expectwords(2, 2);
    if (key == "tempo")
    {
        tempo = line.real(1, MIN_TEMPO, MAX_TEMPO);
    }
    else if (key == "rows")
    {
        rowsperbeat = line.integer(1, 1, MAX_ROWS_PER_BEAT);
    }
    else if (line.words[1] == "loop" || line.words[1] == "jingle")
    {
        loops = line.words[1] == "loop";
    }
    else
    {
        line.fail("'mode' is 'loop' or 'jingle'");
    }
}

// channel <name> <instrument> [volume <v>] [pan <p>] [echo <rows> <feedback> <mix>]
void songsource::readchannel(const sourceline& line)
{
    songchannel channel;
    channel.name = line.word(1);
    channel.sound = findinstrument(line, line.word(2)).name;
    if (channelindex(channel.name) >= 0)
    {
        line.fail("channel '" + channel.name + "' is already defined");
    }
    if (channels.size() == MAX_CHANNELS)
    {
        line.fail("a song has at most " + std::to_string(MAX_CHANNELS) + " channels");
    }
    // Settings may come in any order, and each branch moves on by its own word count: 2 for volume
    // or pan, 4 for echo. A value missing at the end of the line fails when it is read, and a
    // repeated setting overrides the earlier one.
    for (size_t i = 3; i < line.words.size();)
    {
        const std::string& key = line.words[i];
        if (key == "volume")
        {
            channel.volume = line.real(i + 1, 0.0, MAX_VOLUME);
            i += 2;
        }
        else if (key == "pan")
        {
            channel.pan = line.real(i + 1, -1.0, 1.0);
            i += 2;
        }
        else if (key == "echo")
        {
            channel.echorows = line.real(i + 1, MIN_ECHO_ROWS, MAX_ECHO_ROWS);
            channel.echofeedback = line.real(i + 2, 0.0, MAX_FEEDBACK);
            channel.echomix = line.real(i + 3, 0.0, 1.0);
            i += 4;
        }
        else
        {
            line.fail("unknown channel setting '" + key + "'");
        }
    }
    channels.push_back(channel);
}

// pattern <name> <rows>, then lines of "<channel> <cell> <cell> ...", then end
void songsource::readpattern(const std::vector<sourceline>& lines, size_t& at)
{
    const sourceline& head = lines[at];
    head.expectwords(3, 3);
    std::string name = head.words[1];
    if (patterns.count(name))
    {
        head.fail("pattern '" + name + "' is already defined");
    }
    songpattern pattern;
    pattern.rows = head.integer(2, 1, MAX_PATTERN_ROWS);
    // Sized by the channels known so far; a channel defined further down has no entry here and
    // rests in this pattern.
    pattern.cells.resize(channels.size());
    // Remembers the last line written for each channel, so that a wrong row count is reported
    // where the cells ran out. Null means the pattern never mentions the channel.
    std::vector<const sourceline*> lastline(channels.size(), nullptr);
    for (++at; at < lines.size() && lines[at].words.front() != "end"; ++at)
    {
        const sourceline& line = lines[at];
        int channel = channelindex(line.words.front());
        if (channel < 0)
        {
            line.fail("no channel '" + line.words.front() + "'");
        }
        for (size_t i = 1; i < line.words.size(); ++i)
        {
            // Cells are appended, so a channel can spread its rows over several lines: 16 rows may
            // be written as two lines of 8. That is why the count is checked only after 'end'.
            pattern.cells[channel].push_back(readcell(line, line.words[i]));
        }
        lastline[channel] = &line;
    }
    if (at == lines.size())
    {
        head.fail("pattern '" + name + "' has no 'end'");
    }
    lines[at].expectwords(1, 1);
    for (size_t c = 0; c < channels.size(); ++c)
    {
        int count = static_cast<int>(pattern.cells[c].size());
        // A channel left out altogether is allowed and stays empty, but one that is named must
        // fill every row. Flattening relies on this to keep the channels in step.
        if (lastline[c] && count != pattern.rows)
        {
            lastline[c]->fail("channel '" + channels[c].name + "' has " + std::to_string(count) +
                              " rows in pattern '" + name + "' of " + std::to_string(pattern.rows));
        }
    }
    patterns[name] = pattern;
}

// Reads one word as a rest, a hold, a note, a note with its own instrument, or an instrument
// alone. "C4/lead" gives note 60 on 'lead'; "kick" gives note -1, which plays that instrument at
// its own pitch.
songcell songsource::readcell(const sourceline& line, const std::string& word) const
{
    songcell cell;
    if (word == ".")
    {
        return cell;
    }
    if (word == "-")
    {
        cell.kind = cellkind::hold;
        return cell;
    }
    cell.kind = cellkind::note;
    // Without a slash, `find` returns npos and the whole word is taken.
    std::string notename = word.substr(0, word.find('/'));
    if (word.find('/') != std::string::npos)
    {
        cell.sound = findinstrument(line, word.substr(word.find('/') + 1)).name;
    }
    // Note names are tried first, so an instrument called 'C4' cannot be played by its bare name.
    if (auto note = notenumber(notename))
    {
        cell.note = *note;
        return cell;
    }
    // The bare form is ruled out once a slash has named an instrument: the part before the slash
    // must then be a note.
    if (cell.sound.empty() && instruments.count(word))
    {
        cell.sound = word;
        return cell;
    }
    line.fail("'" + word + "' is neither a note nor an instrument");
}

// order <step> <step> ..., a step being <pattern>[+semitones|-semitones][,<pattern>...]
void songsource::readorder(const sourceline& line)
{
    line.expectwords(2, 1000);
    for (size_t i = 1; i < line.words.size(); ++i)
    {
        order.push_back(readstep(line, line.words[i]));
    }
}

// Splits the word at its commas and checks that the parts fit together: equal row counts, and no
// channel played by two of them.
songorder songsource::readstep(const sourceline& line, const std::string& word) const
{
    songorder step;
    // Holds the index of the part that plays each channel, or -1. Channels are only ever added, so
    // this is at least as long as any pattern's list of cells.
    std::vector<int> player(channels.size(), -1);
    // Including the end position makes a trailing comma an error: for "a," the second turn starts
    // at 2, the word's length, and reads an empty pattern name, which is looked up like any other.
    for (size_t from = 0; from <= word.size();)
    {
        size_t comma = std::min(word.find(',', from), word.size());
        songpart part = readpart(line, word.substr(from, comma - from));
        const songpattern& pattern = patterns.at(part.pattern);
        // The first part sets the step's length, and later ones must match it.
        if (!step.parts.empty() && pattern.rows != step.rows)
        {
            line.fail("'" + word + "' joins patterns of different lengths");
        }
        step.rows = pattern.rows;
        for (size_t c = 0; c < pattern.cells.size(); ++c)
        {
            if (pattern.cells[c].empty())
            {
                continue;
            }
            if (player[c] >= 0)
            {
                line.fail("'" + word + "' plays channel '" + channels[c].name + "' twice");
            }
            player[c] = static_cast<int>(step.parts.size());
        }
        step.parts.push_back(part);
        from = comma + 1;
    }
    return step;
}

// Splits "bass-5" into pattern 'bass' and a shift of -5. The name ends at the first sign, so a
// pattern with '+' or '-' in its name cannot be reached from the order.
songpart songsource::readpart(const sourceline& line, const std::string& word) const
{
    size_t sign = word.find_first_of("+-");
    songpart part{word.substr(0, sign), 0};
    if (!patterns.count(part.pattern))
    {
        line.fail("no pattern '" + part.pattern + "'");
    }
    if (sign != std::string::npos)
    {
        // Wraps the shift in a line of its own to reuse the whole-number parser and its range
        // check, while errors still point at the real line.
        sourceline shift{line.file, line.line, {"order", word.substr(sign)}};
        part.transpose = shift.integer(1, -MAX_TRANSPOSE, MAX_TRANSPOSE);
    }
    return part;
}

int songsource::channelindex(const std::string& name) const
{
    for (size_t c = 0; c < channels.size(); ++c)
    {
        if (channels[c].name == name)
        {
            return static_cast<int>(c);
        }
    }
    return -1;
}

// Returns a reference into the map, which stays valid as more instruments are added because map
// nodes do not move.
const instrument& songsource::findinstrument(const sourceline& line, const std::string& name) const
{
    auto found = instruments.find(name);
    if (found == instruments.end())
    {
        line.fail("no instrument '" + name + "'");
    }
    return found->second;
}

// At tempo 120 with 4 rows to the beat, a row lasts 60 / 480 = 0.125 seconds.
double songsource::rowseconds() const
{
    return 60.0 / (tempo * rowsperbeat);
}

int songsource::totalrows() const
{
    int rows = 0;
    for (const songorder& step : order)
    {
        rows += step.rows;
    }
    return rows;
}

// Echo delays are kept in rows until now so that they follow the tempo wherever it is set in the
// source: 3 rows of 0.125 seconds give 0.375 seconds.
echo songsource::channelecho(const songchannel& channel) const
{
    return echo{channel.echorows * rowseconds(), channel.echofeedback, channel.echomix};
}
} // namespace synth
