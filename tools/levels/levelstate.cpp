/*
 * Answers questions about play from the game's own fields, and presses the button through whatever
 * holds play. presson alternates press and release without looking at the text; readthrough leaves
 * the timing to a textadvance and ends on playerfree or onlevellist.
 */
#include "levels/levelstate.h"

#include "game/gamemodes.h"
#include "graphics/graphicsconstants.h"
#include "harness/headlessgame.h"
#include "harness/textadvance.h"
#include "playerlevels/editor.h"
#include "shell/main.h"

bool playerfree(Main& m)
{
    const gameclass& g = *m.game;
    return g.gamestate == gamemodes::GAMEMODE && g.hascontrol && g.state == 0 && !g.advancetext &&
           !g.completestop && !m.script.running && g.deathseq == -1 && m.obj.getplayer() >= 0;
}

bool onlevellist(Main& m)
{
    return m.game->gamestate == gamemodes::TITLEMODE && m.gxgfx.fademode == FADE_NONE &&
           m.game->currentmenuname == "levellist";
}

int levelroom(Main& m)
{
    // Rooms count from 100 on each axis. Both are checked before they are folded into one number,
    // since x -1, y 1 would otherwise come out as the last room of row 0.
    const int x = m.game->roomx - 100;
    const int y = m.game->roomy - 100;
    return x >= 0 && x < editor::mapwidth && y >= 0 && y < editor::mapheight
               ? x + y * editor::mapwidth
               : -1;
}

std::tuple<int, int, int, int, int> savepoint(Main& m)
{
    const gameclass& g = *m.game;
    return {g.savex, g.savey, g.saverx, g.savery, g.savegc};
}

namespace
{
// The frames a notice may take before it goes.
constexpr int NOTICE_FRAMES = 150;
} // namespace

void presson(headlessgame& run)
{
    Main& m = *run.game;
    for (int f = 0; f < NOTICE_FRAMES && !(m.game->hascontrol && m.game->state == 0); f++)
    {
        run.press("BUTTON_96", f % 2 == 0 ? 1 : 0);
        run.step();
    }
    // The loop can end right after a frame with the button down.
    run.press("BUTTON_96", 0);
}

bool readthrough(headlessgame& run, int frames, int delay,
                 const std::function<void(int frame, bool down)>& pressed)
{
    Main& m = *run.game;
    textadvance reader(delay);
    for (int n = 0; n < frames; n++)
    {
        // A button still down has to come up first, so that a true answer leaves no press without
        // its release.
        if (reader.pressedat == 0 && (playerfree(m) || onlevellist(m)))
        {
            return true;
        }
        const int frame = run.frame;
        const int before = reader.pressedat;
        run.step();
        reader.afterframe(run, frame);
        if (pressed && (before == 0) != (reader.pressedat == 0))
        {
            // The reader acts once frame has run, so the change counts from the next one.
            pressed(frame + 1, reader.pressedat != 0);
        }
    }
    return false;
}
