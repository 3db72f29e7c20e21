// The frame of play in the tower and the minitowers: the scrolling camera, the deadly edges of
// the view and their warning spikes, the seek back to a respawned player, and the side exits.
#include "shell/main.h"

#include "graphics/graphicsconstants.h"
#include "world/worldconstants.h"

#include <algorithm>

namespace
{
// The view keeps the player this far below its top edge.
constexpr int VIEW_PLAYER_OFFSET = 120;
// Player y minus the view's top at which the bottom edge kills.
constexpr int VIEW_BOTTOM_EDGE = 208;
// Distances below the view's top at which the spikes start to show. The edges kill at 0 and 208,
// so the player gets 40 pixels of warning above and 44 below.
constexpr int SPIKE_WARN_TOP = 40;
constexpr int SPIKE_WARN_BOTTOM = 164;
constexpr int SPIKE_LEVEL_MAX = 8;
constexpr int SEEK_STEPS = 10;
// In the middle of the tower the sides wrap; near its ends they are exits.
constexpr int TOWER_WRAP_LOW = 500;
constexpr int TOWER_WRAP_HIGH = 5000;

// One level per frame either way, between 0 and 8, so spikes take eight frames to come out fully.
void raisewarning(int& level, bool near)
{
    if (near)
    {
        level = std::min(level + 1, SPIKE_LEVEL_MAX);
    }
    else if (level > 0)
    {
        level--;
    }
}

// Twice as fast as the normal retreat: a full 8 is gone after four frames of the seek.
void dropspikes(int& level)
{
    if (level > 0)
    {
        level -= 2;
    }
}
} // namespace

// The camera moves and is clamped first and the entities step after it, so the edge test near the
// end compares the player's new position with the view of the same frame.
void Main::towerlogic(KeyPoll&, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                      entityclass& obj, helpclass& help, musicclass& music)
{
    map.updatetowerglow();
    help.updateglow();
    towercamera(game, map, obj);
    towerclamps(map);
    if (game.lifeseq > 0)
    {
        towerrespawnpacing(game, map, obj);
    }
    // -1 means no death is running. During one, the return freezes the script, the trial clock's
    // step and the entities.
    if (game.deathseq != -1)
    {
        towerdeath(gxgfx, game, map, obj, music);
        return;
    }
    game.updatestate(gxgfx, map, obj, help, music);
    timetrialstep(game, obj, music);
    if (!game.completestop)
    {
        for (int ie = obj.nentity - 1; ie >= 0; ie--)
        {
            stepentity(ie, game, map, obj, help, music);
        }
        obj.entitycollisioncheck(gxgfx, game, map, music);
        const int p = obj.getplayer();
        // Starts the countdown only; towerdeath takes it up on the next frame.
        if (p > -1 && obj.checktowerspikes(p, map) && gxgfx.fademode == FADE_NONE)
        {
            game.deathseq = 30;
        }
        towersides(gxgfx, game, map, obj, music);
        toweredges(game, map, obj);
    }
    obj.cleanup();
    if (game.teleport_to_new_area)
    {
        script.teleport(gxgfx, game, map, obj, help, music);
    }
}

// A small state machine. A death puts it in hold, towerrespawnpacing moves it to the start of the
// seek, the seek runs back to the player, and the start state gives one still frame before
// scrolling resumes.
void Main::towercamera(gameclass& game, mapclass& map, entityclass& obj)
{
    if (game.completestop)
    {
        map.bscroll = 0;
        return;
    }
    const int p = obj.getplayer();
    // Without a player the target is the view itself, which makes a seek stand still.
    const double target = p > -1 ? obj.entities[p].yp - VIEW_PLAYER_OFFSET : map.ypos;
    switch (map.cameramode)
    {
    case TOWERCAM_START:
        map.cameramode = TOWERCAM_SCROLL;
        map.bscroll = 0;
        break;
    case TOWERCAM_SCROLL:
    {
        // The view moves 2 and the backdrop 1, which keeps the backdrop at half the view's
        // position.
        const int step = map.scrolldir == 0 ? -1 : 1;
        map.ypos += 2 * step;
        map.bypos += step;
        map.bscroll = step;
        break;
    }
    case TOWERCAM_HOLD:
        map.bscroll = 0;
        break;
    case TOWERCAM_SEEKSTART:
        // The step is whole pixels and loses the remainder: from 1000 to 755 it is 24, and ten
        // steps reach 760. The last stage of the seek closes the gap by setting the target itself.
        map.cameraseek = int(map.ypos - target) / SEEK_STEPS;
        map.cameraseekframe = SEEK_STEPS;
        map.cameramode = TOWERCAM_SEEK;
        map.bscroll = map.cameraseek / 2;
        break;
    case TOWERCAM_SEEK:
        dropspikes(map.spikeleveltop);
        dropspikes(map.spikelevelbottom);
        if (map.cameraseekframe > 0)
        {
            map.ypos -= map.cameraseek;
            // The target is worked out anew each frame, so the view can pass it; the sign of the
            // step tells which side counts as past.
            if ((map.cameraseek > 0 && map.ypos < target) ||
                (map.cameraseek <= 0 && map.ypos > target))
            {
                map.ypos = target;
            }
            map.cameraseekframe--;
        }
        else
        {
            map.ypos = target;
            map.cameramode = TOWERCAM_START;
            map.colsuperstate = 0;
        }
        map.bypos = map.ypos / 2;
        break;
    default:
        break;
    }
}

// Holds the view inside the tower or minitower. The backdrop is set along with it, at half the
// value, or the two would drift apart at the ends.
void Main::towerclamps(mapclass& map)
{
    if (map.ypos <= 0)
    {
        map.ypos = 0;
        map.bypos = 0;
        map.bscroll = 0;
    }
    if (map.minitowermode && map.ypos >= MINITOWER_MAX_YPOS)
    {
        map.ypos = MINITOWER_MAX_YPOS;
        map.bypos = MINITOWER_MAX_YPOS / 2;
        map.bscroll = 0;
    }
    else if (!map.minitowermode && map.ypos >= TOWER_MAX_YPOS)
    {
        map.ypos = TOWER_MAX_YPOS;
        map.bypos = TOWER_MAX_YPOS / 2;
    }
}

// Paces the return after a death: the seek comes first, then four frames of delay, then
// lifesequence once per frame until the respawn is over.
void Main::towerrespawnpacing(gameclass& game, mapclass& map, entityclass& obj)
{
    if (map.cameramode == TOWERCAM_HOLD)
    {
        // The 20 only has to be above zero, to make the test below wait; the camera replaces it
        // with the real step count when it starts the seek.
        map.cameraseekframe = 20;
        map.cameramode = TOWERCAM_SEEKSTART;
        map.resumedelay = 4;
    }
    if (map.cameraseekframe > 0)
    {
        return;
    }
    if (map.resumedelay <= 0)
    {
        game.lifesequence(obj);
        if (game.lifeseq <= 0)
        {
            map.cameramode = TOWERCAM_SCROLL;
        }
    }
    else
    {
        map.resumedelay--;
    }
}

void Main::towerdeath(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, entityclass& obj,
                      musicclass& music)
{
    map.colsuperstate = 1;
    // The hold is also the signal by which towerrespawnpacing knows a seek has yet to start.
    map.cameramode = TOWERCAM_HOLD;
    if (!deathrunsout(gxgfx, game, map, obj, music))
    {
        return;
    }
    // Only a higher count takes the record, so on a tie the earlier room keeps it.
    if (game.currentroomdeaths > game.hardestroomdeaths)
    {
        game.hardestroomdeaths = game.currentroomdeaths;
        game.hardestroom = map.roomname;
    }
    game.gravitycontrol = game.savegc;
    gxgfx.textboxremove();
    map.resetplayer(gxgfx, game, obj, music);
}

void Main::towersides(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, entityclass& obj,
                      musicclass& music)
{
    const int p = obj.getplayer();
    if (p < 0)
    {
        return;
    }
    entclass& player = obj.entities[p];
    auto go = [&](int x, int y) { map.gotoroom(x, y, gxgfx, game, obj, music); };
    // A door value of -2 or less closes that side.
    const bool left = game.door_left > -2 && player.xp < -14;
    const bool right = !left && game.door_right > -2 && player.xp >= 308;
    // Here every entity wraps, not just the player. The limits leave a gap so nothing bounces
    // back: -10 goes to 310, which is not above 310, and 311 goes to -9.
    if (!map.minitowermode && map.ypos >= TOWER_WRAP_LOW && map.ypos <= TOWER_WRAP_HIGH)
    {
        for (int ie = 0; ie < obj.nentity; ie++)
        {
            entclass& e = obj.entities[ie];
            if (e.xp <= -10)
            {
                e.xp += 320;
            }
            else if (e.xp > 310)
            {
                e.xp -= 320;
            }
        }
        return;
    }
    if (left)
    {
        // The player is moved to the opposite side, and to the new room's height where needed,
        // before the room changes. The reference into the entity list should not be used after
        // that call.
        player.xp += 320;
        if (!map.minitowermode)
        {
            player.yp -= TOWER_MAX_YPOS;
            go(108, 109);
        }
        else if (map.scrolldir == 1)
        {
            go(48, 52);
        }
        else if (player.yp > 300)
        {
            player.yp -= MINITOWER_MAX_YPOS;
            go(50, 54);
        }
        else
        {
            go(50, 53);
        }
    }
    else if (right)
    {
        player.xp -= 320;
        if (!map.minitowermode)
        {
            go(110, 104);
        }
        else if (map.scrolldir == 1)
        {
            player.yp -= MINITOWER_MAX_YPOS;
            go(game.roomx + 1, game.roomy + 1);
        }
        else
        {
            go(52, 53);
        }
    }
}

// Skipped during a respawn, when the view may still be far from the player.
void Main::toweredges(gameclass& game, mapclass& map, entityclass& obj)
{
    const int p = obj.getplayer();
    if (game.lifeseq != 0 || p < 0)
    {
        return;
    }
    const double d = obj.entities[p].yp - map.ypos;
    if (!map.invincibility)
    {
        if (d <= 0 || d >= VIEW_BOTTOM_EDGE)
        {
            game.deathseq = 30;
        }
    }
    else if (d <= 0 || d >= VIEW_BOTTOM_EDGE)
    {
        // An invincible player is not killed; the view follows instead, 10 up or 2 down per frame
        // until the player is back inside.
        map.ypos += d <= 0 ? -10 : 2;
        map.bypos = map.ypos / 2;
        map.bscroll = 0;
    }
    raisewarning(map.spikeleveltop, d <= SPIKE_WARN_TOP);
    raisewarning(map.spikelevelbottom, d >= SPIKE_WARN_BOTTOM);
}
