/*
 * Plays the input once on a fresh game and gathers its notes frame by frame. After each step the
 * same frame number goes to the digests, note and notetaken; the last two compare the game with
 * what they kept from the frame before, so they have to run after every step, in order. Flip
 * windows are measured at the end, on the finished samples.
 */
#include "levels/levelreplay.h"

#include "harness/headlessgame.h"
#include "harness/leveldump.h"
#include "harness/runneroptions.h"
#include "levels/levelstate.h"
#include "levels/levelwindow.h"

#include <tuple>

namespace
{
// Notes one frame: the stay it belongs to, the stretch since the last checkpoint, the sample.
void note(Main& m, int frame, levelreplay& out, std::tuple<int, int, int, int, int>& saved,
          int& stretch, int& stretchstart, bool rated)
{
    const gameclass& g = *m.game;
    const int rx = g.roomx - 100;
    const int ry = g.roomy - 100;
    // Coming back to a room begins a new stay; stays are not merged by room.
    if (out.stays.empty() || out.stays.back().rx != rx || out.stays.back().ry != ry)
    {
        out.stays.push_back({frame, rx, ry, 0, false});
    }
    out.stays.back().frames++;
    // Tested before the check for free play, so a checkpoint touched while the player has no
    // control still ends the stretch.
    if (savepoint(m) != saved)
    {
        saved = savepoint(m);
        out.stays.back().checkpoint = true;
        stretch = 0;
        stretchstart = frame;
    }
    // Such a frame counts in the stay, but neither lengthens nor resets the stretch.
    if (!playerfree(m))
    {
        return;
    }
    if (rated)
    {
        out.samples.push_back(levelrating::sample(m, levelroom(m)));
        out.samples.back().frame = frame;
    }
    // Strictly more, so of equal stretches the first is kept.
    if (++stretch > out.longeststretch)
    {
        out.longeststretch = stretch;
        out.stretchfrom = stretchstart;
    }
}

// Notes every trinket and crewmate taken since the frame before.
void notetaken(const entityclass& obj, int frame, levelreplay& out, std::vector<int>& collect,
               std::vector<int>& rescue)
{
    for (bool crewmate : {false, true})
    {
        const std::vector<int>& now = crewmate ? obj.customcollect : obj.collect;
        std::vector<int>& before = crewmate ? rescue : collect;
        for (size_t i = 0; i < now.size() && i < before.size(); i++)
        {
            // Only a change to 1 is a taking; one already held as play began is in the starting
            // copy and is not noted.
            if (now[i] == 1 && before[i] != 1)
            {
                out.takings.push_back({crewmate, int(i), frame});
            }
        }
        before = now;
    }
}
} // namespace

std::optional<std::string> levelreplay::play(const std::string& file, int index,
                                             const std::string& input, int frames, levelreplay& out,
                                             bool rated)
{
    out = levelreplay();
    std::vector<headlessgame::inputevent> events;
    if (auto error = readinputtext(input, "the solver's input", events))
    {
        return error;
    }
    headlessgame run("");
    if (auto error = playlevelfile(*run.game, file, index))
    {
        return error;
    }
    for (const auto& e : events)
    {
        run.schedule(e);
    }
    Main& m = *run.game;
    digestrecorder digests(DIGEST_WINDOW, frames);
    // Read before the first step, so the level's own start is not taken for a checkpoint.
    auto saved = savepoint(m);
    int stretch = 0;
    int stretchstart = 1;
    std::vector<int> collect = m.obj.collect;
    std::vector<int> rescue = m.obj.customcollect;
    for (int n = 0; n < frames; n++)
    {
        // Read before the step, so all notes on this step share one number.
        const int frame = run.frame;
        run.step();
        digests.afterframe(m, frame);
        note(m, frame, out, saved, stretch, stretchstart, rated);
        notetaken(m.obj, frame, out, collect, rescue);
    }
    out.digests = digests.taken;
    if (rated)
    {
        // Needs the whole run of samples, hence after the loop.
        if (auto error = levelwindow::measure(file, index, events, frames, out.samples))
        {
            return error;
        }
    }
    out.onlevellist = ::onlevellist(m);
    const gameclass& g = *m.game;
    if (const int k = g.customlevelstatsindex(g.customlevelfilename); k >= 0)
    {
        out.statsname = g.customlevelstats[k];
        out.statsscore = g.customlevelscore[k];
    }
    return std::nullopt;
}
