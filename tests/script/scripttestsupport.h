// A game in play in a plain corridor, with fixture scripts to load and helpers that step the
// interpreter frame by frame.
#pragma once

#include "shell/playfixture.h"

#include <string>
#include <vector>

class scripttest : public playtest
{
public:
    scriptclass& script = m.script;

    void SetUp() override
    {
        play(corridor(), 152, FLOOR_Y);
        settle();
    }

    // Registers a fixture script and loads it as the game does from outside the interpreter.
    void start(const std::string& name, const std::vector<std::string>& lines)
    {
        script.library.addfixture(name, lines);
        script.load(name);
    }

    // Steps frames (0 first) until altstates becomes the marker, and returns that frame; -1 when
    // it does not come within the limit.
    int framewhenmarked(int marker, int limit = 200)
    {
        for (int f = 0; f < limit; f++)
        {
            run.step();
            if (obj.altstates == marker)
            {
                return f;
            }
        }
        return -1;
    }

    // One step of the interpreter alone, outside the frame.
    void stepscript() { script.run(*m.key, m.gxgfx, game, map, obj, m.help, m.music); }
};
