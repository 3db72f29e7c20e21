#include "levels/levelwindow.h"

#include "harness/leveldump.h"
#include "rooms/reachsearch.h"
#include "shell/statebundle.h"

#include <algorithm>
#include <map>

namespace
{
// The flip: the one thing the player does that gravity then carries through. When a walk
// starts or stops shapes a route too, but the search's walks come in steps of a few frames
// that a move of one frame only runs into each other.
bool decides(const headlessgame::inputevent& e)
{
    return e.value > 0 && e.control == "BUTTON_96";
}

// The event that lets go of the press at `press`; the end of the list when none does.
size_t releaseof(const std::vector<headlessgame::inputevent>& events, size_t press)
{
    for (size_t i = press + 1; i < events.size(); i++)
    {
        if (events[i].control == events[press].control && events[i].value == 0)
        {
            return i;
        }
    }
    return events.size();
}

// Whether the player is where the sample found it.
bool sameplace(headlessgame& run, const ratingsample& s)
{
    const int p = run.game->obj.getplayer();
    if (p < 0)
    {
        return false;
    }
    const entclass& e = run.game->obj.entities[p];
    return int(e.xp) + e.cx == s.x && int(e.yp) + e.cy == s.y;
}

class trials
{
public:
    trials(headlessgame& run, const std::vector<headlessgame::inputevent>& events)
        : run(run), events(events)
    {
    }

    // The window of the press at `press`, from the present state (frame `from`, the controls
    // held as `held` says).
    int window(size_t press, int from, const std::map<std::string, double>& held)
    {
        const statebundle saved(*run.game);
        const size_t release = releaseof(events, press);
        int width = 1;
        for (int way : {-1, 1})
        {
            for (int d = 1; d <= levelwindow::REACH; d++)
            {
                if (events[press].frame + way * d < from ||
                    !lives(saved, from, held, press, release, way * d))
                {
                    break;
                }
                width++;
            }
        }
        saved.restore(*run.game);
        run.frame = from;
        for (const auto& [control, value] : held)
        {
            run.press(control, value);
        }
        return width;
    }

private:
    headlessgame& run;
    const std::vector<headlessgame::inputevent>& events;

    bool lives(const statebundle& saved, int from, const std::map<std::string, double>& held,
               size_t press, size_t release, int shift)
    {
        Main& m = *run.game;
        saved.restore(m);
        run.frame = from;
        for (const auto& [control, value] : held)
        {
            run.press(control, value);
        }
        std::multimap<int, const headlessgame::inputevent*> due;
        const int until = events[press].frame + std::max(shift, 0) + levelwindow::AFTER;
        for (size_t i = 0; i < events.size(); i++)
        {
            const int at = events[i].frame + (i == press || i == release ? shift : 0);
            if (at >= from && at <= until)
            {
                due.emplace(at, &events[i]);
            }
        }
        for (int frame = from; frame <= until; frame++)
        {
            for (auto [it, end] = due.equal_range(frame); it != end; ++it)
            {
                run.press(it->second->control, it->second->value);
            }
            run.step();
            if (m.obj.getplayer() < 0 || m.game->deathseq != -1)
            {
                return false;
            }
        }
        return true;
    }
};
} // namespace

std::optional<std::string> levelwindow::measure(const std::string& file, int index,
                                                const std::vector<headlessgame::inputevent>& events,
                                                int frames, std::vector<ratingsample>& samples)
{
    headlessgame run("");
    if (auto error = playlevelfile(*run.game, file, index))
    {
        return error;
    }
    // The search's game draws nothing, which keeps the many trials cheap.
    const reachsearch blank(run);
    std::vector<headlessgame::inputevent> sorted = events;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.frame < b.frame; });
    std::map<int, int> windows;
    // Every control the input touches, let go until it is pressed: a trial presses controls
    // ahead of the play, and the play must find them as its own input left them.
    std::map<std::string, double> held;
    for (const headlessgame::inputevent& e : sorted)
    {
        held[e.control] = 0;
    }
    trials tried(run, sorted);
    size_t next = 0;
    size_t ahead = 0;
    size_t read = 0;
    for (int n = 0; n < frames; n++)
    {
        const int frame = run.frame;
        // The presses whose earliest trial starts on this frame.
        for (; ahead < sorted.size() && sorted[ahead].frame - REACH <= frame; ahead++)
        {
            if (decides(sorted[ahead]) && sorted[ahead].frame >= frame)
            {
                windows[sorted[ahead].frame] = std::min(
                    windows.count(sorted[ahead].frame) ? windows[sorted[ahead].frame] : WIDEST,
                    tried.window(ahead, frame, held));
            }
        }
        for (; next < sorted.size() && sorted[next].frame == frame; next++)
        {
            run.press(sorted[next].control, sorted[next].value);
            held[sorted[next].control] = sorted[next].value;
        }
        run.step();
        // The windows are those of the play that was sampled, or of none.
        while (read < samples.size() && samples[read].frame < frame)
        {
            read++;
        }
        if (read < samples.size() && samples[read].frame == frame && !sameplace(run, samples[read]))
        {
            return "the flip trials left the play changed at frame " + std::to_string(frame);
        }
    }
    for (ratingsample& s : samples)
    {
        if (const auto at = windows.find(s.frame); at != windows.end())
        {
            s.window = at->second;
        }
    }
    return std::nullopt;
}
