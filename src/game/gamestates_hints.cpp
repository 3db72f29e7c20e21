// The event states of the control hints, the faces, the Zuviridoz starts and the short
// sequences nothing in the game starts any more.
#include "game/gameclass.h"

#include "entities/entityclass.h"
#include "game/eventstates.h"
#include "game/gamestatesteps.h"
#include "game/playconstants.h"
#include "platform/musicclass.h"
#include "platform/soundconstants.h"
#include "world/mapclass.h"

using namespace statesteps;

namespace
{
constexpr int TILE_HAPPY = 0;
constexpr int TILE_SAD = 144;

// The crewmate who follows the player through the first intermission, "" for anyone else.
std::string escortname(int lastsaved)
{
    // The range test also keeps the index within the crew names. The empty result tells both hint
    // builders to leave out the line that names the crewmate.
    return lastsaved >= CREW_YELLOW && lastsaved <= CREW_BLUE ? CREW_SHORTNAMES[lastsaved] : "";
}

// Builds the box in pieces, so the order matters: the box is created first, the lines are added to
// it, and its timer is set last. In flip mode the player stands on the ceiling, so the wording
// changes with it.
void escortwaithint(gxgraphicsclass& gxgfx, int lastsaved)
{
    gxgfx.textboxremovefast();
    gxgfx.createtextbox("   When you're NOT standing on   ", -1, 3, TEXTCOL_GRAY.r, TEXTCOL_GRAY.g,
                        TEXTCOL_GRAY.b);
    const std::string name = escortname(lastsaved);
    if (!name.empty())
    {
        gxgfx.addline(std::string(gxgfx.flipmode ? "   the ceiling, " : "    the floor, ") + name +
                      " will");
    }
    gxgfx.addline("     stop and wait for you.");
    gxgfx.textboxtimer(180);
}

void escortfollowhint(gxgraphicsclass& gxgfx, int lastsaved)
{
    gxgfx.createtextbox(gxgfx.flipmode ? " When you're standing on the ceiling, "
                                       : " When you're standing on the floor, ",
                        -1, 3, TEXTCOL_GRAY.r, TEXTCOL_GRAY.g, TEXTCOL_GRAY.b);
    const std::string name = escortname(lastsaved);
    if (!name.empty())
    {
        gxgfx.addline(" " + name + " will try to walk to you. ");
    }
    gxgfx.textboxtimer(280);
}
} // namespace

// Cases that break are one-shot: they fall to the reset at the end and the state becomes 0. Cases
// that return keep the number they have set, which is how 2 and 5 hand over to the waiting states
// 3 and 6.
void gameclass::hintstates(gxgraphicsclass& gxgfx, mapclass&, entityclass& obj, helpclass&,
                           musicclass& music)
{
    const int p = obj.getplayer();
    switch (state)
    {
    case 2:
        hascontrol = false;
        advancetext = true;
        box(gxgfx, {"  Something happens here,  ", "  but not yet.  "}, 50, 80, TEXTCOL_GRAY);
        state = 3;
        return;
    case STATE_MOVE_HINT:
        hint(gxgfx, {"  Press left and right to move  "}, 195, 60);
        break;
    case 5:
        hascontrol = false;
        advancetext = true;
        obj.removetrigger(5);
        requestscript("returntohub");
        // 6 has no case of its own, so control stays off and advancetext stays on until the number
        // changes; 7 undoes both.
        state = 6;
        return;
    case 7:
        gxgfx.textboxremove();
        hascontrol = true;
        advancetext = false;
        break;
    case STATE_MAP_HINT:
        // The trigger goes whether or not the hint is shown; the flag passed to firsttime decides
        // about the hint itself.
        obj.removetrigger(STATE_MAP_HINT);
        if (firsttime(obj, FLAG_MAP_HINT))
        {
            hint(gxgfx, {"  Press Y to view map  ", "    and quicksave"}, 155, 60);
        }
        break;
    case 9:
    case 10:
        obj.removetrigger(state);
        swnmode = true;
        swngame = state == 9 ? SWN_SUPERSTART : SWN_SURVIVESTART;
        swndelay = 150;
        swntimer = 1800;
        // Moves the respawn point into the current room, so that a death during this mode returns
        // the player here and not to the last checkpoint.
        savepoint = 0;
        savex = 148;
        savey = 100;
        savegc = 0;
        saverx = roomx;
        savery = roomy;
        savedir = 0;
        break;
    case STATE_ESCORT_WAIT_HINT:
        escortwaithint(gxgfx, lastsaved);
        break;
    case 12:
        obj.removetrigger(12);
        if (firsttime(obj, FLAG_ESCORT_HINT))
        {
            gxgfx.textboxremovefast();
            // The padding differs because "she" is one letter longer than "he": either second line
            // comes to 35 characters, the same as the first.
            hint(gxgfx,
                 {"  You can't continue to the next   ",
                  lastsaved == CREW_BLUE ? "  room until she is safely across. "
                                         : "  room until he is safely across.  "},
                 8, 120);
        }
        break;
    case 13:
        obj.removetrigger(13);
        gxgfx.textboxremovefast();
        break;
    case STATE_ESCORT_FOLLOW_HINT:
        escortfollowhint(gxgfx, lastsaved);
        break;
    case 15:
        if (p > -1)
        {
            obj.entities[p].tile = TILE_HAPPY;
        }
        break;
    case 16:
        // Acts only on the happy face, so setting this state again while the player is already sad
        // does not repeat the sound.
        if (p > -1 && obj.entities[p].tile == TILE_HAPPY)
        {
            obj.entities[p].tile = TILE_SAD;
            music.playef(SFX_HURT, 10);
        }
        break;
    case 20:
    case 21:
        obj.removetrigger(state);
        // The two states share the code but not the flag, so having passed one does not stop the
        // other from clearing its tip.
        if (firsttime(obj, state == 20 ? FLAG_TIP_STATE20 : FLAG_TIP_MOVE_DONE))
        {
            gxgfx.textboxremove();
        }
        break;
    case 22:
        obj.removetrigger(22);
        if (firsttime(obj, FLAG_TIP_FLIP_SHOWN))
        {
            gxgfx.textboxremovefast();
            hint(gxgfx, {"  Press O to flip  "}, 25, 60);
        }
        break;
    case STATE_STARTUP:
    case 17:
        break;
    default:
        // 0 is idle; 3 and 6 wait for a press.
        return;
    }
    // Without this reset a finished case would run again on the next frame, since updatestate
    // calls the family for as long as the number stays in its range.
    state = 0;
}
