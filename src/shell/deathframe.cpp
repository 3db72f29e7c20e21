// The frames of play with rules of their own: a death in a room and the respawn, the no-death
// game over, the Zuviridoz's states, and the time trial's countdown and par.
#include "shell/main.h"

#include "game/gameconstants.h"
#include "game/playconstants.h"
#include "graphics/graphicsconstants.h"
#include "platform/soundconstants.h"

#include <algorithm>

namespace
{
constexpr int TILE_SAD = 144;
constexpr int TILE_STATION_SOLID = 59;
// The room whose vanished platforms leave a gap that a solid tile closes on every death.
constexpr int GAP_ROOM_X = 111;
constexpr int GAP_ROOM_Y = 107;
constexpr int GAP_MOVER_X = 152;

enum
{
    DISAPPEAR_FADING = 2,
    DISAPPEAR_GONE = 3,
    DISAPPEAR_RETURN = 4
};

// A fading platform may only take so many steps to finish its fade.
constexpr int MAX_FADE_STEPS = 1000;

// A survival time in frames and the rank reached with it. The ranks must run on from 1 without a
// gap, as zuviridozrank grants a rank only to a holder of the one before.
struct rankstep
{
    int frames;
    int rank;
};

constexpr rankstep RANKS[] = {{150, 1}, {300, 2}, {450, 3}, {600, 4}, {900, 5}, {1800, 6}};

// The horizontal gravity line at height y, or none.
entclass* lineat(entityclass& obj, int y)
{
    entclass& e = obj.entities[obj.getlineat(y)];
    return e.active && e.type == ETYPE_GRAVITY_LINE_HORIZONTAL && e.yp == y ? &e : nullptr;
}

int trialsong(int level)
{
    switch (level)
    {
    case TRIAL_LAB:
        return SONG_LAB;
    case TRIAL_TOWER:
        return SONG_TOWER;
    case TRIAL_WARP:
        return SONG_WARPZONE;
    case TRIAL_FINAL:
        return SONG_FINALLEVEL;
    default:
        return SONG_MAINTHEME;
    }
}
} // namespace

// Runs once a frame in place of liveframe while deathseq is not -1. The first three calls repeat
// on each frame of dying; what follows them happens on the one frame when the count is used up,
// when the player gets back control and the gravity kept in savegc.
void Main::deathframe(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, entityclass& obj,
                      helpclass& help, musicclass& music)
{
    deathfixups(game, map, obj, help, music);
    zuviridozdeath(game, music);
    if (!deathrunsout(gxgfx, game, map, obj, music))
    {
        return;
    }
    // The next run starts from nothing, while swnrecord and swnbestrank carry over.
    if (game.swnmode && game.swngame == SWN_SUPERZUVIRIDOZ)
    {
        game.swntimer = 0;
        game.swnmessage = 0;
        game.swnrank = 0;
    }
    game.gethardestroom(map);
    game.activetele = false;
    game.hascontrol = true;
    game.gravitycontrol = game.savegc;
    gxgfx.textboxremove();
    map.resetplayer(gxgfx, game, obj, music);
}

void Main::deathfixups(gameclass& game, mapclass& map, entityclass& obj, helpclass& help,
                       musicclass& music)
{
    const bool gaproom = game.roomx == GAP_ROOM_X && game.roomy == GAP_ROOM_Y;
    for (int ie = 0; ie < obj.nentity; ie++)
    {
        entclass& e = obj.entities[ie];
        if (!e.active)
        {
            continue;
        }
        if (gaproom && e.type == ETYPE_MOVER && e.xp < GAP_MOVER_X)
        {
            e.xp = GAP_MOVER_X;
            e.newxp = GAP_MOVER_X;
        }
        const bool platform = e.type == ETYPE_DISAPPEARING_PLATFORM;
        if (platform && e.state == DISAPPEAR_GONE)
        {
            e.state = DISAPPEAR_RETURN;
            if (gaproom)
            {
                map.settile(18, 9, TILE_STATION_SOLID);
            }
        }
        else if (platform && e.state == DISAPPEAR_FADING)
        {
            // The rest of the fade is played out within this one frame. The bound ends the loop
            // for a platform whose state never moves on, and the state is set to return either
            // way.
            for (int n = 0; n < MAX_FADE_STEPS && e.active && e.state == DISAPPEAR_FADING; n++)
            {
                obj.updateentities(ie, help, game, music);
            }
            e.state = DISAPPEAR_RETURN;
        }
        else if (platform && map.finalmode && map.finalstretch)
        {
            e.state = DISAPPEAR_RETURN;
        }
        else if (game.swnmode && game.deathseq < 15 && e.type == ETYPE_ZUVIRIDOZ_ENEMY)
        {
            // The enemies clear the screen before the player is back.
            e.xp += 5 * e.vx;
            e.yp += 5 * e.vy;
        }
    }
}

void Main::zuviridozdeath(gameclass& game, musicclass& music)
{
    if (!game.swnmode)
    {
        return;
    }
    if (game.swngame == SWN_SURVIVE)
    {
        game.swnpenalty();
    }
    else if (game.swngame == SWN_SUPERZUVIRIDOZ)
    {
        game.swnstate = 0;
        game.swnstate2 = 0;
        game.swnstate3 = 0;
        game.swnstate4 = 0;
        game.swndelay = 0;
        // zuviridozstep raises swnrecord along with swntimer during the run, so the two being
        // equal here means that this run set or matched the record.
        if (game.swntimer >= game.swnrecord)
        {
            // The game service that would hear of the record does nothing in this build.
            if (game.swnmessage == 0)
            {
                music.playef(SFX_NEWRECORD, 10);
            }
            // Set after the test, so the sound is not repeated on the following frames of the same
            // death while the message stands.
            game.swnmessage = 1;
            game.swnrecord = game.swntimer;
        }
    }
}

// Counts one frame of dying and answers true only when deathseq has run out outside no-death mode.
// In no-death mode that moment leads to the game over instead, and the false answer keeps
// deathframe from reviving the player.
bool Main::deathrunsout(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, entityclass& obj,
                        musicclass& music)
{
    game.deathsequence(map, obj, music);
    game.deathseq--;
    if (game.deathseq > 0)
    {
        return false;
    }
    if (game.nodeathmode)
    {
        nodeathgameover(gxgfx, game, map);
        return false;
    }
    return true;
}

void Main::nodeathgameover(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map)
{
    // The player stays dead: the last frame of dying holds until the screen is black.
    game.deathseq = 1;
    game.gethardestroom(map);
    // The fade is asked for only while none is running; once the screen is black, the test after
    // this one resets the game to the menu.
    if (game.gameoverdelay <= -10 && gxgfx.fademode == FADE_NONE)
    {
        gxgfx.fademode = FADE_OUT_START;
    }
    if (gxgfx.fademode == FADE_BLACK)
    {
        script.resetgametomenu(*key, gxgfx, game, map, obj, help, music);
    }
}

// Steps the mode through its stages, one case a frame. The first game runs from SWN_SURVIVESTART
// through SWN_LINEGROW, SWN_SURVIVEINTRO and SWN_SURVIVE to SWN_LINEEXIT, which switches swnmode
// off and leaves SWN_SUPERSTART waiting. When swnmode is set again, the second game goes on
// through SWN_SUPERINTRO to SWN_SUPERZUVIRIDOZ. As liveframe is the caller, the clocks stand still
// during a death.
void Main::zuviridozstep(gameclass& game, entityclass& obj, helpclass& help, musicclass& music)
{
    if (!game.swnmode)
    {
        return;
    }
    switch (game.swngame)
    {
    case SWN_SURVIVE:
        game.swntimer--;
        if (game.swntimer <= 0)
        {
            music.niceplay(SONG_INTERMISSION);
            game.swngame = SWN_LINEEXIT;
        }
        else
        {
            obj.generateswnwave(game, help, 0);
        }
        break;
    case SWN_SUPERZUVIRIDOZ:
        game.swntimer++;
        game.swnrecord = std::max(game.swnrecord, game.swntimer);
        zuviridozrank(game, music);
        obj.generateswnwave(game, help, 1);
        game.swncoldelay--;
        if (game.swncoldelay <= 0)
        {
            // The colours go round 0 to 5, one step every 30 frames; from the 3 set in
            // SWN_SUPERINTRO the next are 4, 5 and 0.
            game.swncolstate = (game.swncolstate + 1) % 6;
            game.swncoldelay = 30;
            gxgfx.rcol = game.swncolstate;
            obj.swnenemiescol(game.swncolstate);
        }
        break;
    case SWN_SURVIVEINTRO:
        game.swndelay--;
        // A delay that is already 0 lets the stage end on its first frame.
        if (game.swndelay <= 0)
        {
            game.swngame = SWN_SURVIVE;
            game.swndelay = 0;
            game.swntimer = 1799;
        }
        break;
    case SWN_LINEGROW:
    {
        // The lookup answers slot 0 when no line is there; a missing line counts as grown.
        entclass* line = lineat(obj, 52);
        if (line != nullptr)
        {
            line->w += 24;
        }
        // The line grows by 24 a frame from x -8, so a width of 332 takes it to 324, just past the
        // right edge of the 320 wide room.
        if (line == nullptr || line->w > 332)
        {
            if (line != nullptr)
            {
                line->w = 332;
            }
            game.swngame = SWN_SURVIVEINTRO;
        }
        break;
    }
    case SWN_SURVIVESTART:
        game.swngame = SWN_LINEGROW;
        obj.createentity(game, -8, 52, ENTITY_GRAVITY_LINE_HORIZONTAL, 8);
        music.niceplay(SONG_TOWER);
        game.swndeaths = game.deathcounts;
        break;
    case SWN_LINEEXIT:
    {
        entclass* line = lineat(obj, 180);
        if (line != nullptr)
        {
            line->xp += 24;
        }
        if (line == nullptr || line->xp > 320)
        {
            if (line != nullptr)
            {
                line->active = false;
            }
            game.swnmode = false;
            game.swngame = SWN_SUPERSTART;
        }
        break;
    }
    case SWN_SUPERSTART:
        game.swngame = SWN_SUPERINTRO;
        music.niceplay(SONG_LAB);
        break;
    case SWN_SUPERINTRO:
        game.swndelay--;
        if (game.swndelay <= 0)
        {
            game.swngame = SWN_SUPERZUVIRIDOZ;
            game.swndelay = 0;
            game.swntimer = 0;
            game.swncolstate = 3;
            game.swncoldelay = 30;
        }
        break;
    default:
        break;
    }
}

// Grants at most one rank a call, the one after the current rank. A timer of 300 with swnrank 0
// gives rank 1 now and rank 2 on the next frame. The message and the sound come only when the best
// rank so far is beaten.
void Main::zuviridozrank(gameclass& game, musicclass& music)
{
    for (const rankstep& r : RANKS)
    {
        if (game.swntimer >= r.frames && game.swnrank == r.rank - 1)
        {
            game.swnrank = r.rank;
            if (game.swnrank > game.swnbestrank)
            {
                // The trophy would be reported to the game service, which does nothing here.
                game.swnbestrank = game.swnrank;
                game.swnmessage = 32;
                music.playef(SFX_TROPHY, 10);
            }
            return;
        }
    }
}

void Main::timetrialstep(gameclass& game, entityclass& obj, musicclass& music)
{
    if (!game.intimetrial)
    {
        return;
    }
    if (game.timetrialcountdown > 0)
    {
        game.hascontrol = true;
        game.timetrialcountdown--;
        // Control is taken away again for all but the last 30 frames: a countdown of 31 becomes 30
        // here, and on that frame the player may move and the song starts.
        if (game.timetrialcountdown > 30)
        {
            game.hascontrol = false;
        }
        const int c = game.timetrialcountdown;
        if (c == 120 || c == 90 || c == 60)
        {
            music.playef(SFX_COUNTDOWN, 10);
        }
        if (c == 30)
        {
            music.play(trialsong(game.timetriallevel));
            music.playef(SFX_GO, 10);
        }
    }
    // A time equal to the par still counts: with a par of 75, 1:15 keeps it and 1:16 loses it.
    // timetrialparlost makes the sad face and the sound happen once.
    if (!game.timetrialparlost && game.minutes * 60 + game.seconds > game.timetrialpar)
    {
        game.timetrialparlost = true;
        const int p = obj.getplayer();
        if (p > -1)
        {
            obj.entities[p].tile = TILE_SAD;
        }
        music.playef(SFX_HURT, 10);
    }
}
