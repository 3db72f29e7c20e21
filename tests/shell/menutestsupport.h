// Driving the title menus the way a player does: presses of the pad, one at a time.
#pragma once

#include "harness/headlessgame.h"
#include "testsupport.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace menutest
{
inline constexpr const char* ACTION = "BUTTON_96";
inline constexpr const char* MAPBUTTON = "BUTTON_100";
inline constexpr const char* UP = "BUTTON_19";
inline constexpr const char* DOWN = "BUTTON_20";
inline constexpr const char* LEFT = "BUTTON_21";
inline constexpr const char* RIGHT = "BUTTON_22";

// A press held for one frame and released on the next.
inline void tap(headlessgame& run, const std::string& control)
{
    run.schedule({run.frame, control, 1});
    run.schedule({run.frame + 1, control, 0});
    run.run(2);
}

// Moves the cursor down n options and takes the option there.
inline void choose(headlessgame& run, int n)
{
    for (int k = 0; k < n; k++)
    {
        tap(run, DOWN);
    }
    tap(run, ACTION);
}

inline gameclass& record(headlessgame& run)
{
    return *run.game->game;
}

inline std::vector<std::string> options(const gameclass& game)
{
    return {game.menuoptions.begin(), game.menuoptions.begin() + game.nummenuoptions};
}

// The sound requests of one frame, by asset name ("hurt", "crew1", ...).
inline std::vector<std::string> soundsat(const headlessgame& run, int frame)
{
    std::vector<std::string> names;
    const std::string prefix = std::to_string(frame) + " play ";
    for (const std::string& line : run.host.audio.log)
    {
        if (line.compare(0, prefix.size(), prefix) == 0)
        {
            const size_t end = line.find(' ', prefix.size());
            names.push_back(line.substr(prefix.size(), end - prefix.size()));
        }
    }
    return names;
}

// A store that holds a game save, as the title sees it: it has a save position.
inline void putsave(hoststores& stores, const std::string& name)
{
    hoststore& s = stores.open(name);
    s.setint("savex", 100);
    s.settext("summary", "Space Station, 01:00");
    s.flush();
}

inline int count(const std::vector<std::string>& names, const std::string& name)
{
    return int(std::count(names.begin(), names.end(), name));
}

// A game on a folder whose first run is over (the picture height is stored), waiting on the
// start screen; started() also makes the first press, so the main menu is open.
class titlefixture
{
public:
    // prepare may fill the stores before the run that is tested starts.
    explicit titlefixture(bool pressfirst = true,
                          const std::function<void(hoststores&)>& prepare = nullptr)
    {
        {
            headlessgame first(folder.path);
        }
        if (prepare)
        {
            hoststores stores = folderstores(folder.path);
            prepare(stores);
        }
        run = std::make_unique<headlessgame>(folder.path);
        if (pressfirst)
        {
            tap(*run, ACTION);
        }
    }

    tempfolder folder;
    std::unique_ptr<headlessgame> run;

    gameclass& game() { return record(*run); }
    Main& main() { return *run->game; }
    // Opens a menu as the record builds it, without the sound or the colour step.
    void open(const std::string& name) { game().createmenu(name); }
};
} // namespace menutest
