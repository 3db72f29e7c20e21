// A booted game that plays the library's own scripts in the real rooms, pressing the action
// button at every box that waits and noting what each wait showed.
#pragma once

#include "harness/playstart.h"
#include "shell/playfixture.h"

#include <functional>
#include <string>
#include <vector>

class librarysession : public playsession
{
public:
    explicit librarysession(const std::string& dir = "") : playsession(dir) {}

    scriptclass& script = m.script;

    // The lines of every box on screen, oldest box first, one text a box ("a|b" for two lines).
    std::vector<std::string> boxes() const
    {
        std::vector<std::string> out;
        for (int k = 0; k < m.gxgfx.ntextbox; k++)
        {
            const textboxclass& t = m.gxgfx.textbox[k];
            if (!t.active)
            {
                continue;
            }
            std::string text;
            for (int l = 0; l < t.numlines; l++)
            {
                text += (l > 0 ? "|" : "") + t.line[l];
            }
            out.push_back(text);
        }
        return out;
    }

    // Play in room (x, y) of the world, the player at (px, py) with gravity g.
    void enter(int x, int y, double px, double py, int g = 0)
    {
        enterworldroom(m, x, y, px, py, g);
        settle();
    }

    // One press of the use button, in whatever zone the player stands, and the next frame, whose
    // step starts the zone's script.
    void use()
    {
        pad("BUTTON_100", 1);
        run.step();
        pad("BUTTON_100", 0);
        run.step();
    }

    // Steps frames until the script has stopped (or `until` holds), pressing the action button
    // once at each wait; returns what the screen showed at each wait. `each` sees every frame.
    std::vector<std::vector<std::string>> playthrough(
        int limit = 6000, const std::function<void()>& each = [] {},
        const std::function<bool()>& until = nullptr)
    {
        std::vector<std::vector<std::string>> waits;
        bool held = false;
        for (int f = 0; f < limit; f++)
        {
            if (until ? until() : !script.running)
            {
                break;
            }
            const bool press = game.pausescript && !held;
            if (press)
            {
                waits.push_back(boxes());
            }
            pad("BUTTON_96", press ? 1 : 0);
            held = press;
            run.step();
            each();
        }
        pad("BUTTON_96", 0);
        return waits;
    }
};

class librarytest : public ::testing::Test, public librarysession
{
};
