// Lays out a song's notes from its order list and patterns.
#include "synth/songsequencer.h"

#include "synth/pitch.h"

namespace synth
{
namespace
{
// Turns the order list into timed notes, one channel at a time. Each channel's patterns are first
// flattened into a single run of cells, with instrument and pitch settled, and a scan over that
// run then joins each note with the holds after it. Silent steps are filled with rests, so row
// numbers mean the same time in every channel. The resulting notes point at instruments inside the
// song, which must therefore outlive them. They come out grouped by channel, not sorted by time
// across the song.
struct playedcell
{
    cellkind kind = cellkind::rest;
    const instrument* sound = nullptr;
    double frequency = 0;
};

// The part of an order step that plays this channel, if any.
const songpart* partfor(const songsource& song, const songorder& step, size_t channel)
{
    // The first match is enough, since reading the order rejects a step in which two parts play
    // the same channel.
    for (const songpart& part : step.parts)
    {
        const songpattern& pattern = song.patterns.at(part.pattern);
        // A pattern has cell lists only for the channels defined before it, so a later channel's
        // index can lie past the end.
        if (channel < pattern.cells.size() && !pattern.cells[channel].empty())
        {
            return &part;
        }
    }
    return nullptr;
}

// One channel's cells over the whole order list, transposed and with instruments resolved.
std::vector<playedcell> flatten(const songsource& song, size_t channel)
{
    std::vector<playedcell> cells;
    const instrument& standard = song.instruments.at(song.channels[channel].sound);
    for (const songorder& step : song.order)
    {
        const songpart* part = partfor(song, step, channel);
        if (!part)
        {
            // Fills the step with default cells, which are rests. This keeps later steps on their
            // right rows and also ends a note held over from the step before.
            cells.resize(cells.size() + step.rows);
            continue;
        }
        for (const songcell& cell : song.patterns.at(part->pattern).cells[channel])
        {
            playedcell played{cell.kind, &standard, 0};
            if (!cell.sound.empty())
            {
                played.sound = &song.instruments.at(cell.sound);
            }
            // A fixed instrument ignores transposition: in a part shifted by +2, C4 (60) sounds as
            // 62 on an ordinary instrument but stays 60 on a fixed one.
            int shift = played.sound->fixed ? 0 : part->transpose;
            played.frequency =
                cell.note < 0 ? played.sound->pitch : notefrequency(cell.note + shift);
            cells.push_back(played);
        }
    }
    return cells;
}

size_t leadingholds(const std::vector<playedcell>& cells)
{
    size_t count = 0;
    while (count < cells.size() && cells[count].kind == cellkind::hold)
    {
        ++count;
    }
    return count;
}
} // namespace

// Keeps at most one note open per channel. A hold leaves it open, while a rest, a new note or the
// end of the song closes it.
std::vector<songnote> sequencesong(const songsource& song)
{
    std::vector<songnote> notes;
    double row = song.rowseconds();
    for (size_t c = 0; c < song.channels.size(); ++c)
    {
        const songchannel& channel = song.channels[c];
        std::vector<playedcell> cells = flatten(song, c);
        const playedcell* open = nullptr;
        size_t openrow = 0;
        // Does nothing when no note is open, so rests in a row and holds with nothing before them
        // add no notes.
        auto close = [&](size_t endrow)
        {
            if (open)
            {
                // The seed mixes the channel with the count of notes so far: channel 2 with 5
                // notes already laid out gives 200011. Adding or removing a note therefore changes
                // the seeds of those laid out after it.
                noteplay note{openrow * row,   (endrow - openrow) * row,
                              open->frequency, channel.volume,
                              channel.pan,     uint32_t(c * 100003 + notes.size())};
                notes.push_back({int(c), open->sound, note});
            }
            open = nullptr;
        };
        for (size_t r = 0; r < cells.size(); ++r)
        {
            if (cells[r].kind == cellkind::hold)
            {
                continue;
            }
            close(r);
            if (cells[r].kind == cellkind::note)
            {
                open = &cells[r];
                openrow = r;
            }
        }
        // In a 16-row loop that opens with two holds, a note begun at row 12 ends at row 18, so it
        // lasts 6 rows and runs past the loop's end. Those opening holds made no note of their own
        // in the scan.
        close(cells.size() + (song.loops ? leadingholds(cells) : 0));
    }
    return notes;
}
} // namespace synth
