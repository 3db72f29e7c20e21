// Entity behaviour, one step per frame before the entity moves: movers turn and fire, platforms
// fade and return, tiles crumble, crewmen walk, and touched items act on the touch that the
// last collision pass recorded.
#include "entities/entityclass.h"

#include "game/eventstates.h"
#include "game/gameclass.h"
#include "platform/musicclass.h"
#include "platform/soundconstants.h"

#include <algorithm>

namespace
{
// Most effects start 10 milliseconds in.
constexpr int EFFECT_OFFSET = 10;

// A bouncer alternates between two velocities on one axis, turning when it leaves its bounds
// (or, through its wall state, when it hits a wall).
void bounce(entclass& e, double& velocity, double forstate2, double forstate3)
{
    // State 1 travels. States 2 and 3 each set a velocity and leave the other's number in onwall,
    // so the next stop turns the mover back. A mover going down with para 3 that passes y2 is
    // clamped and put in state 2; the following call sets vy to -3.
    switch (e.state)
    {
    case 1:
        if (e.outside())
        {
            e.state = e.onwall;
        }
        break;
    case 2:
        velocity = forstate2;
        e.onwall = 3;
        e.state = 1;
        break;
    case 3:
        velocity = forstate3;
        e.onwall = 2;
        e.state = 1;
        break;
    }
}

// Gives a mover its first direction and leaves one already under way alone. It has to run before
// bounce, which does nothing in state 0.
void startat(entclass& e, int state)
{
    if (e.state == 0)
    {
        e.state = state;
    }
}
} // namespace

// Steps slot i by its type. The result is true on every path, so it does not tell whether the slot
// was in use or acted.
bool entityclass::updateentities(int i, helpclass&, gameclass& game, musicclass& music)
{
    entclass& e = entities[i];
    if (!e.active)
    {
        return true;
    }
    // The call that brings the delay to 0 still returns here, so a delay of 8 skips exactly 8
    // calls.
    if (e.statedelay > 0)
    {
        e.statedelay--;
        return true;
    }
    switch (e.type)
    {
    case ETYPE_MOVER:
        updatemover(i, game);
        break;
    case ETYPE_ZUVIRIDOZ_ENEMY:
        if (e.state == 0)
        {
            // Behave 0 flies right and 1 flies left, each dropped once past its side of the
            // screen; other values keep their vx and are not removed here.
            e.vx = e.behave == 0 ? 7 : e.behave == 1 ? -7 : e.vx;
            if ((e.behave == 0 && e.xp > 320) || (e.behave == 1 && e.xp < -20))
            {
                e.active = false;
            }
        }
        break;
    case ETYPE_DISAPPEARING_PLATFORM:
        updatedisappearing(e, music);
        break;
    case ETYPE_CRUMBLE_TILE:
        // After the touch step come four steps that each advance the picture; the last one also
        // takes the block away, so the tile stays solid while it crumbles.
        if (e.state == 1)
        {
            e.life = 4;
            e.onentity = 0;
            music.playef(SFX_CRUMBLE, EFFECT_OFFSET);
            e.state = 2;
        }
        else if (e.state == 2)
        {
            e.life--;
            e.tile++;
            if (e.life <= 0)
            {
                removeblockat(int(e.xp), int(e.yp));
                e.active = false;
            }
        }
        break;
    case ETYPE_PARTICLE:
        if (e.state == 0)
        {
            e.life--;
            // Life 0 is still shown: a particle with life 2 survives two steps and goes on the
            // third.
            e.active = e.life >= 0;
        }
        break;
    case ETYPE_GRAVITY_LINE_HORIZONTAL:
        // The line rests with onentity 0 until life runs out, then is set ready again. Life is not
        // set here, so whoever puts the line in state 1 has to supply it.
        if (e.state == 1)
        {
            e.life--;
            e.onentity = 0;
            if (e.life <= 0)
            {
                e.state = 0;
                e.onentity = 1;
            }
        }
        break;
    case ETYPE_GRAVITY_LINE_VERTICAL:
        updatevline(e, game, music);
        break;
    case ETYPE_CREWMAN:
        updatecrewman(i, game);
        break;
    case ETYPE_SUPERCREWMATE:
        updatesupercrewmate(i, game);
        break;
    case ETYPE_CUSTOM_CREWMAN:
        if (e.state == 0)
        {
            const int p = getplayer();
            if (p >= 0)
            {
                approach(e, entities[p].xp, false);
            }
        }
        else
        {
            // Of the nonzero states only 1 has an effect, as updatetouched ignores the rest.
            updatetouched(i, game, music);
        }
        break;
    case ETYPE_TELEPORTER:
        if (e.state == 1)
        {
            // Only the dark picture 1 activates. A touch on a teleporter already lit just returns
            // to state 0, without saving again.
            if (e.tile == 1)
            {
                activateteleporter(i, game);
                music.playef(SFX_GAMESAVED, EFFECT_OFFSET);
            }
            e.state = 0;
        }
        else if (e.state == 2)
        {
            e.onentity = 0;
            e.tile = 6;
            e.colour = COL_RANDOM;
            setteleblock(e, game);
            e.state = 0;
        }
        break;
    default:
        updatetouched(i, game, music);
        break;
    }
    return true;
}

void entityclass::updatemover(int i, gameclass& game)
{
    entclass& e = entities[i];
    switch (e.behave)
    {
    case BEHAVE_VERTICAL_DOWN:
        // State 3 gives +para here, which is downward; the upward case starts in state 2 for
        // -para.
        startat(e, 3);
        bounce(e, e.vy, -e.para, e.para);
        break;
    case BEHAVE_VERTICAL_UP:
        startat(e, 2);
        bounce(e, e.vy, -e.para, e.para);
        break;
    case BEHAVE_HORIZONTAL_LEFT:
        // The two horizontal cases both start in state 3 and differ by the swapped signs passed to
        // bounce.
        startat(e, 3);
        bounce(e, e.vx, e.para, -e.para);
        break;
    case BEHAVE_HORIZONTAL_RIGHT:
        startat(e, 3);
        bounce(e, e.vx, -e.para, e.para);
        break;
    case BEHAVE_CONSTANT:
    case BEHAVE_CONSTANT_B:
        // State stays 0, so vx is written again on every step and a change made elsewhere does not
        // last.
        if (e.state == 0)
        {
            e.vx = e.para;
        }
        break;
    // Pushes until its state becomes 2, the value left in onwall for a hit; then it backs off by
    // one step of para, waits 8 calls and pushes again from state 0.
    case BEHAVE_PUSH_X:
        if (e.state == 0)
        {
            e.vx = e.para;
            e.onwall = 2;
            e.state = 1;
        }
        else if (e.state == 2)
        {
            e.vx = 0;
            e.onwall = 0;
            e.xp -= e.para;
            e.statedelay = 8;
            e.state = 0;
        }
        break;
    case BEHAVE_PUSH_Y:
        if (e.state == 0)
        {
            e.vy = e.para;
            e.onwall = 2;
            e.state = 1;
        }
        else if (e.state == 2)
        {
            // It keeps drifting back through the pause.
            e.vy = -e.para;
            e.onwall = 0;
            e.yp -= e.para;
            e.statedelay = 8;
            e.state = 0;
        }
        break;
    case BEHAVE_CONVEYOR_RIGHT:
    case BEHAVE_CONVEYOR_LEFT:
        // Runs once: the conveyor itself stays still.
        if (e.state == 0)
        {
            e.vx = 0;
            e.onwall = 0;
            e.state = 1;
        }
        break;
    case BEHAVE_TURRET_X:
    case BEHAVE_TURRET_Y:
        if (e.state == 0)
        {
            const bool across = e.behave == BEHAVE_TURRET_X;
            // The room's look turns a speed-1 enemy into the turret's bullet.
            createentity(game, across ? e.xp + 28 : e.xp, e.yp, ENTITY_ENEMY, e.behave, 1);
            e.state = 1;
            // The delay, then one call to return to state 0, separate the shots: a turret firing
            // across shoots every 14th call, the other every 18th.
            e.statedelay = across ? 12 : 16;
        }
        else if (e.state == 1)
        {
            e.state = 0;
        }
        break;
    case BEHAVE_BULLET_X:
        if (e.state == 0)
        {
            e.vx = e.para;
            e.state = 1;
        }
        else if (e.state == 1 && (e.xp >= 335 || (game.roomx == 117 && e.xp >= 232)))
        {
            e.active = false;
        }
        break;
    case BEHAVE_BULLET_Y:
        if (e.state == 0)
        {
            e.vy = e.para;
            e.state = 1;
        }
        else if (e.state == 1 && (e.yp <= -60 || (game.roomy == 108 && e.yp <= 60)))
        {
            e.active = false;
        }
        break;
    case BEHAVE_FOLLOW_LEFT:
    case BEHAVE_FOLLOW_RIGHT:
    {
        const bool left = e.behave == BEHAVE_FOLLOW_LEFT;
        // Waits in state 0 until the platform 32 pixels to its side has gone. Then state 3 makes
        // bounce set it moving in this same call, left or right to match the behaviour.
        if (e.state == 0 && platformgoneat(left ? e.xp - 32 : e.xp + 32))
        {
            e.state = 3;
        }
        if (left)
        {
            bounce(e, e.vx, e.para, -e.para);
        }
        else
        {
            bounce(e, e.vx, -e.para, e.para);
        }
        break;
    }
    case BEHAVE_AMBUSH:
    {
        const int p = getplayer();
        // The place is chosen once, from where the player stands, since bounce does not lead back
        // to state 0. A player at (200,150) gets picture 120 at (-64,162) in state 2, moving
        // right; one at (100,50) gets picture 96 at (320,24), moving left.
        if (e.state == 0 && p >= 0)
        {
            const entclass& player = entities[p];
            const bool low = player.yp > 112;
            e.tile = low ? 120 : 96;
            e.yp = low ? 162 : 24;
            const bool fromleft = player.xp > 160;
            e.xp = fromleft ? -64 : 320;
            e.state = fromleft ? 2 : 3;
        }
        bounce(e, e.vx, e.para, -e.para);
        break;
    }
    case BEHAVE_STEP_LEFT:
    case BEHAVE_STEP_RIGHT:
        if (e.state == 0)
        {
            // Moves by position rather than velocity: one jump of para, then 6 skipped calls, so a
            // jump every 7th call.
            e.xp += e.behave == BEHAVE_STEP_LEFT ? -e.para : e.para;
            e.statedelay = 6;
        }
        break;
    }
}

// Whether some disappearing platform, in use or not, has gone at exactly this x.
bool entityclass::platformgoneat(double x) const
{
    for (int k = 0; k < nentity; k++)
    {
        const entclass& d = entities[k];
        // The x values are compared exactly, so a follower only reacts when it is placed precisely
        // 32 pixels from the platform.
        if (d.type == ETYPE_DISAPPEARING_PLATFORM && d.state == 3 && d.xp == x)
        {
            return true;
        }
    }
    return false;
}

// State 1 begins the fade, 2 fades, 3 is gone, 4 begins the return and 5 fades back in to rest at
// 0. Nothing here leaves state 3: the return has to be started from outside by setting state 4.
void entityclass::updatedisappearing(entclass& e, musicclass& music)
{
    switch (e.state)
    {
    case 1:
        e.life = 12;
        e.onentity = 0;
        music.playef(SFX_VANISH, EFFECT_OFFSET);
        e.state = 2;
        break;
    case 2:
        e.life--;
        // Life runs from 11 down to 0 and the picture advances at 9, 6, 3 and 0, four pictures in
        // twelve steps.
        if (e.life % 3 == 0)
        {
            e.tile++;
        }
        if (e.life <= 0)
        {
            // The block goes only when the fade ends, so the platform can still be stood on until
            // then.
            removeblockat(int(e.xp), int(e.yp));
            e.invis = true;
            e.state = 3;
        }
        break;
    case 4:
        // The block returns at once, before the picture is whole again. It uses the same truncated
        // position that removeblockat is given, so the two have to stay alike.
        createblock(BLOCK, int(e.xp), int(e.yp), 32, 8);
        e.invis = false;
        e.tile--;
        e.onentity = 1;
        e.state = 5;
        break;
    case 5:
        // Life is 0 on arrival from the fade and climbs 3, 6, 9, 12, so every step takes a picture
        // off.
        e.life += 3;
        if (e.life % 3 == 0)
        {
            e.tile--;
        }
        if (e.life >= 12)
        {
            e.life = 12;
            // Makes up for one step too many: with base picture t the fade ended at t+4, state 4
            // gives t+3 and the four steps here reach t-1, so this brings back t.
            e.tile++;
            e.state = 0;
        }
        break;
    }
}

// State 1 flips gravity at the touch, 2 waits for life to run out and makes the line ready, 3
// refills life to 4 before waiting, and 4 waits with the life it has.
void entityclass::updatevline(entclass& e, gameclass& game, musicclass& music)
{
    switch (e.state)
    {
    case 1:
    {
        e.onentity = 3;
        music.playef(SFX_BLIP, EFFECT_OFFSET);
        // The flip has to come first, because the speed below is chosen from the new
        // gravitycontrol.
        game.flipgravity(true);
        const int p = getplayer();
        if (p >= 0)
        {
            // The line sends the player off at no less than speed 3.
            double& vy = entities[p].vy;
            // With gravitycontrol 0 a vy of -1 becomes 3 and a vy of 5 stays 5; otherwise the same
            // holds upward with -3.
            vy = game.gravitycontrol == 0 ? std::max(vy, 3.0) : std::min(vy, -3.0);
        }
        e.state = 2;
        break;
    }
    case 2:
        e.life--;
        if (e.life <= 0)
        {
            e.state = 0;
            e.onentity = 1;
        }
        break;
    case 3:
        e.life = 4;
        e.onentity = 3;
        e.state = 2;
        break;
    case 4:
        e.onentity = 3;
        e.state = 2;
        break;
    }
}

// Items, checkpoints, tokens, terminals and trophies act in the step after their touch.
void entityclass::updatetouched(int i, gameclass& game, musicclass& music)
{
    entclass& e = entities[i];
    if (e.state != 1)
    {
        return;
    }
    switch (e.type)
    {
    case ETYPE_GRAVITY_TOKEN:
        e.active = false;
        // The token keeps the player's speed as it is.
        game.flipgravity(false);
        break;
    case ETYPE_COIN:
        game.coins++;
        music.playef(SFX_COIN, EFFECT_OFFSET);
        // Coins and trinkets mark the same list, so a coin and a trinket with equal para would
        // share one slot.
        setcollected(collect, e.para);
        e.active = false;
        break;
    case ETYPE_TRINKET:
        game.trinkets++;
        // In a time trial the trinket only counts and sounds; otherwise it also starts its message
        // state, silences the music and raises the best count, which never drops here.
        if (game.intimetrial)
        {
            setcollected(collect, e.para);
            music.playef(SFX_NEWRECORD, EFFECT_OFFSET);
        }
        else
        {
            game.state = STATE_TRINKET_FOUND;
            music.silencedasmusik();
            music.playef(SFX_MINIJINGLE, EFFECT_OFFSET);
            setcollected(collect, e.para);
            game.stat_trinkets = std::max(game.stat_trinkets, game.trinkets);
        }
        e.active = false;
        break;
    case ETYPE_CHECKPOINT:
        lightcheckpoint(i, game);
        music.playef(SFX_SAVE, EFFECT_OFFSET);
        break;
    case ETYPE_WARP_TOKEN:
    {
        e.onentity = 0;
        music.playef(SFX_TELEPORT, 0);
        game.teleport = true;
        game.edteleportent = i;
        // The token's x selects the value, with fractions cut off; at another x teleportxpos keeps
        // its former value.
        switch (int(e.xp))
        {
        case 96:
            game.teleportxpos = 1;
            break;
        case 40:
            game.teleportxpos = 2;
            break;
        case 224:
            game.teleportxpos = 3;
            break;
        case 168:
            game.teleportxpos = 4;
            break;
        }
        break;
    }
    case ETYPE_TERMINAL:
        e.colour = COL_PALE_BLUE;
        e.onentity = 0;
        music.playef(SFX_TERMINAL, EFFECT_OFFSET);
        e.state = 0;
        break;
    case ETYPE_TROPHY:
        // Each touched step adds 2 up to 30, so the text needs 15 touched steps from 0. State
        // returns to 0 so that the next touch can count again.
        trophytext = std::min(trophytext + 2, 30);
        trophytype = e.para;
        e.state = 0;
        break;
    case ETYPE_CUSTOM_CREWMAN:
        game.crewmates++;
        if (!game.intimetrial)
        {
            game.state = STATE_CREWMATE_FOUND;
            if (music.currentsong != -1)
            {
                music.silencedasmusik();
            }
        }
        music.playef(SFX_RESCUE, EFFECT_OFFSET);
        setcollected(customcollect, e.para);
        e.active = false;
        break;
    }
}

void entityclass::setcollected(std::vector<int>& slots, int index)
{
    // An index outside the list is ignored, negative ones included, so an item with no slot can
    // still be collected.
    if (index >= 0 && index < int(slots.size()))
    {
        slots[index] = 1;
    }
}

void entityclass::unlightcheckpoints()
{
    for (int k = 0; k < nentity; k++)
    {
        if (entities[k].active && entities[k].type == ETYPE_CHECKPOINT)
        {
            entities[k].colour = COL_GREY_PULSE;
            entities[k].onentity = 1;
        }
    }
}

void entityclass::requestautosave(gameclass& game)
{
    // Asks at most once until mobilequicksave_thisroom is cleared, however many checkpoints are
    // touched meanwhile.
    if (!game.mobilequicksave_thisroom)
    {
        game.autoquicksave = true;
        game.mobilequicksave_thisroom = true;
    }
}

// Without a player the saved direction stays as it was.
void entityclass::saveplayerdir(gameclass& game) const
{
    const int p = getplayer();
    if (p >= 0)
    {
        game.savedir = entities[p].dir;
    }
}

void entityclass::lightcheckpoint(int i, gameclass& game)
{
    // This comes first because it also greys the checkpoint being lit; run later, it would undo
    // the colour and onentity set below.
    unlightcheckpoints();
    entclass& e = entities[i];
    e.colour = COL_PALE_BLUE;
    e.onentity = 0;
    game.savepoint = e.para;
    game.savex = int(e.xp - 4);
    // Picture 20 saves for the ceiling and 21 for the floor; another picture leaves savey and
    // savegc unchanged. A floor checkpoint at (100,80) saves (96,72).
    const bool ceiling = e.tile == 20;
    if (ceiling)
    {
        game.savey = int(e.yp - 1);
        game.savegc = 1;
    }
    else if (e.tile == 21)
    {
        game.savey = int(e.yp - 8);
        game.savegc = 0;
    }
    game.saverx = game.roomx;
    game.savery = game.roomy;
    saveplayerdir(game);
    e.state = 0;
    requestautosave(game);
}

void entityclass::setteleblock(const entclass& e, gameclass& game)
{
    game.activetele = true;
    // A square of 160 that starts 32 pixels left of and above the teleporter: at (100,60) it
    // covers x 68 to 228 and y 28 to 188.
    game.teleblock = {int(e.xp - 32), int(e.yp - 32), 160, 160};
}

void entityclass::activateteleporter(int i, gameclass& game)
{
    entclass& e = entities[i];
    e.onentity = 0;
    // Leaving picture 1 is what keeps later touches from activating it again.
    e.tile = 2;
    e.colour = COL_TELEPORTER_ACTIVE;
    // Only the saved message depends on the mode; the save point and the autosave request below
    // are made in each case.
    if (!game.intimetrial && !game.nodeathmode)
    {
        game.state = STATE_GAME_SAVED;
        game.statedelay = 0;
    }
    setteleblock(e, game);
    unlightcheckpoints();
    game.savepoint = e.para;
    // The save point lies 44 pixels in from the teleporter's corner and always has floor gravity:
    // a teleporter at (100,60) saves (144,104).
    game.savex = int(e.xp + 44);
    game.savey = int(e.yp + 44);
    game.savegc = 0;
    game.saverx = game.roomx;
    game.savery = game.roomy;
    saveplayerdir(game);
    requestautosave(game);
}

// Turn toward a target x beyond 5 pixels; accelerate toward it beyond 45.
void entityclass::approach(entclass& e, double target, bool accelerate)
{
    if (target > e.xp + 5)
    {
        e.dir = 1;
    }
    else if (target < e.xp - 5)
    {
        e.dir = 0;
    }
    // Within 5 pixels the direction stays as it was, which stops a crewman from turning back and
    // forth beside its target.
    if (!accelerate)
    {
        return;
    }
    // Within 45 pixels ax is left alone, not cleared, so a caller that needs a stop has to zero it
    // beforehand, as panic does.
    if (target > e.xp + 45)
    {
        e.ax = 3;
    }
    else if (target < e.xp - 45)
    {
        e.ax = -3;
    }
}

void entityclass::updatecrewman(int i, gameclass& game)
{
    entclass& e = entities[i];
    const int p = getplayer();
    switch (e.state)
    {
    case AI_COMPANION:
        e.tile = e.rule == RULE_CREW_FLIPPED ? 6 : 0;
        if (p >= 0)
        {
            approach(e, entities[p].xp, true);
        }
        // In this one room the companion gets no push to the left once it is left of x 155, though
        // it still turns to face the player.
        if (game.roomx == 110 && game.roomy == 105 && e.ax < 0 && e.xp < 155)
        {
            e.ax = 0;
        }
        break;
    case AI_FOLLOW:
    case AI_FOLLOWPLAYER:
        if (p >= 0)
        {
            approach(e, entities[p].xp, true);
        }
        break;
    case AI_FOLLOWPURPLE:
    case AI_FOLLOWYELLOW:
    case AI_FOLLOWRED:
    case AI_FOLLOWGREEN:
    case AI_FOLLOWBLUE:
        // The state's distance from AI_FOLLOWPURPLE picks the crewman, so the follow states and
        // the crew constants have to run in the same order.
        approach(e, entities[getcrewman(e.state - AI_FOLLOWPURPLE + CREW_PURPLE)].xp, true);
        break;
    case AI_FOLLOWPOSITION:
        // Here para is the x to walk to; in the delayed walk below it counts the steps to wait
        // before going right.
        approach(e, e.para, true);
        break;
    case AI_FACEPLAYER:
        if (p >= 0)
        {
            approach(e, entities[p].xp, false);
        }
        break;
    case AI_DELAYEDWALK:
        if (e.para > 0)
        {
            e.para--;
        }
        else
        {
            e.dir = 1;
            e.ax = 3;
        }
        break;
    case AI_PANIC:
        panic(e);
        break;
    }
}

// Panic paces between x 40 and x 280, pausing 30 steps at each end; the phase lives in life.
void entityclass::panic(entclass& e)
{
    switch (e.life)
    {
    case 0:
    case 2:
        // Zeroed first so that a zero after approach means the target is near. The push therefore
        // ends at x 85 on the way to 40, and at x 235 on the way to 280.
        e.ax = 0;
        approach(e, e.life == 0 ? 40 : 280, true);
        if (e.ax == 0)
        {
            e.life++;
            e.para = 30;
        }
        break;
    case 1:
    case 3:
        e.para--;
        if (e.para <= 0)
        {
            // Life goes 0, 1, 2, 3 and back to 0: even phases walk, odd ones wait.
            e.life = (e.life + 1) % 4;
        }
        break;
    }
}

void entityclass::updatesupercrewmate(int i, gameclass& game)
{
    entclass& e = entities[i];
    if (e.state != 0)
    {
        return;
    }
    const int p = getplayer();
    if (p >= 0)
    {
        const entclass& player = entities[p];
        // It follows only while the player stands on a floor. In the air or on a ceiling the
        // player is merely faced, and the push is dropped.
        if (player.onground > 0)
        {
            if (player.xp > e.xp + 5)
            {
                // Unlike approach, it does not turn left for a player at x 15 or less.
                e.dir = 1;
            }
            else if (player.xp > 15 && player.xp < e.xp - 5)
            {
                e.dir = 0;
            }
            if (player.xp > e.xp + 45)
            {
                e.ax = 3;
            }
            else if (player.xp < e.xp - 45)
            {
                e.ax = -3;
            }
            // Keeps it from being pushed further left once it is left of x 60.
            if (e.ax < 0 && e.xp < 60)
            {
                e.ax = 0;
            }
        }
        else
        {
            approach(e, player.xp, false);
            e.ax = 0;
        }
    }
    // Past x 240 it heads for the right edge whatever the player does, so this has to follow the
    // choices above to override them.
    if (e.xp > 240)
    {
        e.ax = 3;
        e.dir = 1;
    }
    // Reaching x 310 counts as progress once, since the slot is freed in the same step.
    if (e.xp >= 310)
    {
        game.scmprogress++;
        e.active = false;
    }
}
