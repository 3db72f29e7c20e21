// The core game frame in a room: the automatic save, the background timers, the live frame with
// its entity passes, room wraps, exits and warp tokens, and what follows every frame.
#include "shell/main.h"

#include "game/playconstants.h"
#include "host/hostservices.h"
#include "leveldata/roomrows.h"
#include "platform/soundconstants.h"
#include "playerlevels/editor.h"
#include "world/worldconstants.h"

#include <algorithm>

namespace
{
constexpr int ALARM_REPEAT_FRAMES = 20;
// Frames near the elephant before the mood turns, and a cap one above it so that the count does
// not land on the trigger again while the player stays.
constexpr int UPSET_AT = 300;
constexpr int UPSET_MAX = 301;
constexpr int TILE_SAD = 144;
// Readiness fills in 11 frames, ten steps of 25 and then the cap at 255, and empties from full in
// 6.
constexpr int TELE_RISE = 25;
constexpr int TELE_FALL = 50;
constexpr int TELE_FULL = 255;

bool inroom(const gameclass& game, int x, int y)
{
    return game.roomx == x && game.roomy == y;
}

// Wraps an entity coordinate: at or past the low edge it moves by span, past the high edge back.
void wrapcoord(double& v, double low, double high, double span)
{
    if (v <= low)
    {
        v += span;
    }
    else if (v > high)
    {
        v -= span;
    }
}

// Entities of the room proper: everything but player-level warp lines, crewmen and teleporters.
bool roomentity(const entclass& e)
{
    return e.type < 50;
}

bool smallentity(const entclass& e)
{
    return roomentity(e) && e.size < DRAW_SPRITE_ARROWS;
}

// Where the escorted crewman of the first intermission stands in each of its rooms.
constexpr point SCM_POSITIONS[] = {{76, 161}, {10, 169}, {10, 177}, {10, 177}, {10, 185},
                                   {10, 185}, {10, 185}, {10, 41},  {10, 169}, {10, 169},
                                   {10, 129}, {10, 129}, {10, 65},  {10, 177}};
} // namespace

// One frame of play. deathseq picks either the death frame or the live one, with -1 meaning alive.
// The companion, the activity check and the teleporter are handled after it, so they see the room
// the player ended up in, and a teleport to a new area comes last.
void Main::gamelogic(KeyPoll&, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                     entityclass& obj, helpclass& help, musicclass& music)
{
    autosave(game, map, obj, help, music);
    game.savednoticeonceondisk(gxgfx);
    help.updateglow();
    if (game.alarmon)
    {
        game.alarmdelay--;
        if (game.alarmdelay <= 0)
        {
            music.playef(SFX_CRASHING);
            game.alarmdelay = ALARM_REPEAT_FRAMES;
        }
    }
    elephantmood(obj, music);
    game.lifesequence(obj);

    if (game.deathseq != -1)
    {
        deathframe(gxgfx, game, map, obj, help, music);
    }
    else
    {
        liveframe(gxgfx, game, map, obj, help, music);
    }

    companionafterroomchange(game, map, obj);
    game.activeactivity = obj.checkactivity();
    teleporterreadiness(game, obj);
    if (game.teleport_to_new_area)
    {
        script.teleport(gxgfx, game, map, obj, help, music);
    }
}

void Main::autosave(gameclass& game, mapclass& map, entityclass& obj, helpclass& help,
                    musicclass& music)
{
    if (!game.autoquicksave)
    {
        return;
    }
    // The request is dropped before the modes are looked at, so one made where saving is not
    // allowed is forgotten rather than carried out later.
    game.autoquicksave = false;
    if (game.intimetrial || game.nodeathmode || game.insecretlab || game.inintermission)
    {
        return;
    }
    if (map.custommodeforreal)
    {
        const int level = game.playcustomlevel;
        if (level >= 0 && level < int(editor::ListOfMetaData.size()))
        {
            game.customsavequick(editor::ListOfMetaData[level].file_num, map, obj, music, help);
        }
        return;
    }
    game.savequick(map, obj, music, help);
}

// upset counts frames beside the elephant. Leaving before 300 clears it at once; after the mood
// has turned it runs down by one a frame instead, so from 301 the sad face lasts about 300 frames
// more. Coming back during that time makes it climb again from where it stands.
void Main::elephantmood(entityclass& obj, musicclass& music)
{
    const int p = obj.getplayer();
    if (obj.nearelephant)
    {
        obj.upset++;
        if (obj.upset == UPSET_AT)
        {
            obj.upsetmode = true;
            if (p > -1)
            {
                obj.entities[p].tile = TILE_SAD;
            }
            music.playef(SFX_HURT, 10);
        }
        obj.upset = std::min(obj.upset, UPSET_MAX);
    }
    else if (obj.upsetmode)
    {
        obj.upset--;
        if (obj.upset <= 0)
        {
            obj.upset = 0;
            obj.upsetmode = false;
            if (p > -1)
            {
                obj.entities[p].tile = 0;
            }
        }
    }
    else
    {
        obj.upset = 0;
    }
}

// A pending script is loaded before anything moves. completestop freezes only the entities and
// their collisions; the clean-up, warp lines, exits and tokens still run. warplines goes before
// wrapsandexits because it sets the warpx and warpy read there.
void Main::liveframe(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, entityclass& obj,
                     helpclass& help, musicclass& music)
{
    finalcolourcycle(game, map, obj);
    game.updatestate(gxgfx, map, obj, help, music);
    if (game.startscript)
    {
        script.load(game.newscript);
        game.startscript = false;
    }
    escortguard(game, obj);
    zuviridozstep(game, obj, help, music);
    timetrialstep(game, obj, music);
    if (!game.completestop)
    {
        entitypasses(game, map, obj, help, music);
        obj.entitycollisioncheck(gxgfx, game, map, music);
    }
    obj.cleanup();
    warplines(game, map, obj);
    wrapsandexits(gxgfx, game, map, obj, music);
    warptokens(gxgfx, game, map, obj, music);
}

void Main::finalcolourcycle(gameclass& game, mapclass& map, entityclass& obj)
{
    if (!map.finalmode || !map.final_colormode || map.final_colorframe <= 0)
    {
        return;
    }
    map.final_colorframedelay--;
    if (map.final_colorframedelay > 0)
    {
        return;
    }
    // Speed 1 changes the colour every 40 frames and 2 every 15; with any other value the colour
    // stays as it is.
    if (map.final_colorframe == 1)
    {
        map.final_colorframedelay = 40;
    }
    else if (map.final_colorframe == 2)
    {
        map.final_colorframedelay = 15;
    }
    else
    {
        return;
    }
    int colour = 1 + int(host().random->next() * 6);
    // A draw of the current colour moves on to the next one, so each change can be seen: 3 becomes
    // 4, and 6 goes round to 1.
    if (colour == map.final_mapcol)
    {
        colour = colour % 6 + 1;
    }
    map.changefinalcol(colour, obj, game);
}

// In the room that matches the escort's progress (progress 3 is room 44), a player beyond x 280
// cannot accelerate to the right. Speed already gained is left as it is.
void Main::escortguard(gameclass& game, entityclass& obj)
{
    if (!game.supercrewmate || game.roomx != 41 + game.scmprogress)
    {
        return;
    }
    const int p = obj.getplayer();
    if (p > -1 && obj.entities[p].xp > 280 && obj.entities[p].ax > 0)
    {
        obj.entities[p].ax = 0;
        obj.entities[p].dir = 0;
    }
}

void Main::stepentity(int ie, gameclass& game, mapclass& map, entityclass& obj, helpclass& help,
                      musicclass& music)
{
    obj.updateentities(ie, help, game, music);
    obj.updateentitylogic(ie, game);
    obj.entitymapcollision(ie, map);
}

// Platforms move first, the vertical ones before the horizontal, and everything else after them,
// so the player and the enemies meet platforms where they stand this frame. The velocity tests
// split the moving platforms: one with a vx is left to the second pass, one with a vy to the
// first.
void Main::entitypasses(gameclass& game, mapclass& map, entityclass& obj, helpclass& help,
                        musicclass& music)
{
    if (obj.vertplatforms)
    {
        for (int ie = obj.nentity - 1; ie >= 0; ie--)
        {
            entclass& e = obj.entities[ie];
            // A slot left inactive keeps its old fields; stepping it would leave a block behind.
            if (!e.active || !e.isplatform || e.vx != 0)
            {
                continue;
            }
            // A platform is solid through a separate block. The block is taken away at the old
            // position before the step and laid again at the new one; otherwise a solid patch
            // would remain where the platform was.
            obj.removeblockat(int(e.xp), int(e.yp));
            stepentity(ie, game, map, obj, help, music);
            obj.createblock(BLOCK, int(e.xp), int(e.yp), e.w, e.h);
            obj.movingplatformfix(ie, map);
            if (game.supercrewmate)
            {
                obj.scmmovingplatformfix(ie, map);
            }
        }
    }
    if (obj.horplatforms)
    {
        for (int ie = obj.nentity - 1; ie >= 0; ie--)
        {
            entclass& e = obj.entities[ie];
            if (!e.active || !e.isplatform || e.vy != 0)
            {
                continue;
            }
            obj.removeblockat(int(e.xp), int(e.yp));
            stepentity(ie, game, map, obj, help, music);
            obj.hormovingplatformfix(ie, map);
        }
        carryplayer(map, obj);
    }
    for (int ie = obj.nentity - 1; ie >= 0; ie--)
    {
        if (!obj.entities[ie].isplatform)
        {
            stepentity(ie, game, map, obj, help, music);
        }
    }
}

// Moves a player who touches a platform along with it. The floor is asked first and the roof only
// if that finds nothing. The shift goes through newxp and the map collision rather than straight
// into xp, so that a wall can stop it.
void Main::carryplayer(mapclass& map, entityclass& obj)
{
    const int p = obj.getplayer();
    if (p < 0)
    {
        return;
    }
    double carry = obj.entitycollideplatformfloor(map, p);
    if (carry <= NO_PLATFORM)
    {
        carry = obj.entitycollideplatformroof(map, p);
    }
    if (carry > NO_PLATFORM)
    {
        obj.entities[p].newxp = obj.entities[p].xp + carry;
        obj.entitymapcollision(p, map);
    }
}

// Works out afresh each frame whether the room warps. The player is checked against the lines only
// near an edge with an exit; away from those edges both flags stay false. The results feed warpx
// and warpy, which decide between wrapping and leaving the room in wrapsandexits.
void Main::warplines(gameclass& game, mapclass& map, entityclass& obj)
{
    if (!obj.customwarpmode)
    {
        return;
    }
    obj.customwarpmodehon = false;
    obj.customwarpmodevon = false;
    const int p = obj.getplayer();
    if (p > -1)
    {
        const entclass& e = obj.entities[p];
        if ((game.door_down > -2 && e.yp >= 210) || (game.door_up > -2 && e.yp < 14) ||
            (game.door_left > -2 && e.xp < 2) || (game.door_right > -2 && e.xp >= 292))
        {
            obj.customwarplinecheck(p);
        }
    }
    map.warpy = obj.customwarpmodehon;
    map.warpx = obj.customwarpmodevon;
}

void Main::wrapsandexits(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, entityclass& obj,
                         musicclass& music)
{
    const bool enemiesroam = !map.custommode && inroom(game, 118, 102);
    for (int ie = 0; ie < obj.nentity; ie++)
    {
        entclass& e = obj.entities[ie];
        if (map.warpx && map.warpy && smallentity(e))
        {
            // The span is matched to the limits so that an entity does not wrap straight back: x
            // -10 becomes 310, which is not past the high edge, and 311 becomes -9.
            wrapcoord(e.xp, -10, 310, 320);
            wrapcoord(e.yp, -12, 226, 232);
        }
        else if (map.warpx && !map.warpy && smallentity(e))
        {
            if (enemiesroam && e.rule == RULE_HAZARD)
            {
                wrapcoord(e.xp, -80, 320, 400);
            }
            else
            {
                wrapcoord(e.xp, -10, 310, 320);
            }
        }
        else if (!map.warpx && map.warpy && roomentity(e))
        {
            wrapcoord(e.yp, -12, 226, 232);
            // The player is left out because the side exits below take care of x in this case.
            if (e.rule != RULE_PLAYER)
            {
                wrapcoord(e.xp, -30, 320, 350);
            }
        }
    }

    const int p = obj.getplayer();
    if (p < 0 || (map.warpx && map.warpy))
    {
        return;
    }
    entclass& player = obj.entities[p];
    auto go = [&](int x, int y) { map.gotoroom(x, y, gxgfx, game, obj, music); };
    if (!map.warpy)
    {
        if (game.door_down > -2 && player.yp >= 238)
        {
            // The position is carried over to the far side before the room loads. 238 becomes -2,
            // which the upward exit does not take, so the player is not sent straight back; the
            // other three exits keep a similar margin.
            player.yp -= 240;
            go(game.roomx, game.roomy + 1);
        }
        if (game.door_up > -2 && player.yp < -2)
        {
            player.yp += 240;
            go(game.roomx, game.roomy - 1);
        }
    }
    if (!map.warpx)
    {
        if (game.door_left > -2 && player.xp < -14)
        {
            player.xp += 320;
            go(game.roomx - 1, game.roomy);
        }
        if (game.door_right > -2 && player.xp >= 308)
        {
            player.xp -= 320;
            go(game.roomx + 1, game.roomy);
        }
    }
}

void Main::warptokens(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, entityclass& obj,
                      musicclass& music)
{
    if (!game.teleport)
    {
        return;
    }
    const int p = obj.getplayer();
    if (map.custommode)
    {
        const int t = game.edteleportent;
        if (t >= 0 && t < obj.nentity)
        {
            // behave and para hold a cell counted over the whole level, with rooms of 40 by 30
            // cells. Cell 85, 33 is room 102, 101 at column 5, row 5, two rows being added to the
            // 3 left over.
            const int x = obj.entities[t].behave;
            const int y = obj.entities[t].para;
            map.warpto(100 + x / 40, 100 + y / 30, p, x % 40, y % 30 + 2, gxgfx, game, obj, music);
        }
        game.teleport = false;
        game.flashlight = 6;
        game.screenshake = 25;
        return;
    }

    const int t = game.edteleportent;
    const compiledtoken* to = t >= 0 && t < obj.nentity
                                  ? roomrows::token(game.roomx, game.roomy, int(obj.entities[t].xp),
                                                    int(obj.entities[t].yp))
                                  : nullptr;
    if (to != nullptr && p > -1)
    {
        if (to->how == TOKEN_CELL)
        {
            map.warpto(to->tox, to->toy, p, to->a, to->b, gxgfx, game, obj, music);
        }
        else
        {
            (to->how == TOKEN_X ? obj.entities[p].xp : obj.entities[p].yp) = to->a;
            // Only one coordinate has been replaced, so the player enters the new room at the same
            // place along the other axis.
            map.gotoroom(to->tox, to->toy, gxgfx, game, obj, music);
            game.teleport = false;
        }
    }
    if (!game.teleport)
    {
        game.flashlight = 6;
        game.screenshake = 25;
    }
}

// Makes the companion after a room change; roomchange is cleared first so that this happens once.
// made tells the end of the method whether to copy the player's speed and direction, which lets
// the two enter the room in step.
void Main::companionafterroomchange(gameclass& game, mapclass& map, entityclass& obj)
{
    if (!game.roomchange)
    {
        return;
    }
    game.roomchange = false;
    if (game.companion <= 0)
    {
        return;
    }
    const int p = obj.getplayer();
    const double px = p > -1 ? obj.entities[p].xp : 0;
    const int colour = obj.crewcolour(game.lastsaved);
    bool made = true;
    switch (game.companion)
    {
    case 6:
        obj.createentity(game, px, 121, ENTITY_CREW_GREEN, AI_COMPANION);
        break;
    case 7:
        made = game.roomy <= 105;
        if (made)
        {
            obj.createentity(game, game.roomx == 110 ? 320 : px, 86, ENTITY_CREW_YELLOW_FLIPPED,
                             AI_COMPANION);
        }
        break;
    case 8:
        made = game.roomy >= 104;
        if (made)
        {
            obj.createentity(game, game.roomx == 102 ? 310 : px, 177, ENTITY_CREW_BLUE,
                             AI_COMPANION);
        }
        break;
    case 9:
        made = !map.towermode;
        if (made)
        {
            obj.createentity(game, game.roomx == 110 && px < 20 ? 100 : px, 185, ENTITY_CREWMAN,
                             COL_CREW_RED, 0, AI_COMPANION);
        }
        break;
    case 10:
        made = partnerarrives(game, obj, px, colour);
        break;
    case 11:
        escortarrives(game, obj, px, colour);
        made = false;
        break;
    default:
        made = false;
        break;
    }
    const int c = obj.getcompanion(game.companion);
    if (made && c > -1 && p > -1)
    {
        obj.entities[c].vx = obj.entities[p].vx;
        obj.entities[c].dir = obj.entities[p].dir;
    }
}

// The partner's drop happens once. Before it, row 51 has the partner at a fixed spot; the first
// room from row 52 on sets the flag and lets the partner in at y -20, above the player. After that
// the partner is placed at 160, 177 in those rows, facing the player.
bool Main::partnerarrives(gameclass& game, entityclass& obj, double px, int colour)
{
    const bool dropped = obj.flags[FLAG_INT2_PARTNER_DROPPED] != 0;
    if (game.roomy == 51 && !dropped)
    {
        obj.createentity(game, 225, 169, ENTITY_CREWMAN, colour, 0, AI_FOLLOWPLAYER);
        return true;
    }
    if (game.roomy < 52)
    {
        return false;
    }
    if (dropped)
    {
        obj.createentity(game, 160, 177, ENTITY_CREWMAN, colour, 0, AI_FACEPLAYER, 1);
    }
    else
    {
        obj.changeflag(FLAG_INT2_PARTNER_DROPPED, 1);
        obj.createentity(game, px, -20, ENTITY_CREWMAN, colour, 0, AI_FOLLOWPLAYER);
    }
    return true;
}

void Main::escortarrives(gameclass& game, entityclass& obj, double px, int colour)
{
    const int progress = game.scmprogress;
    // The escort appears only in the room that matches its progress, and the range 0 to 13 keeps
    // the index inside the 14 entries of the table.
    if (game.roomx - 41 == progress && progress >= 0 && progress <= 13)
    {
        double x = SCM_POSITIONS[progress].x;
        double y = SCM_POSITIONS[progress].y;
        if (progress == 3 && game.scmmoveme)
        {
            x = px;
            y = 185;
            // Cleared here so that the block below does not move the new crewman a second time.
            game.scmmoveme = false;
        }
        obj.createentity(game, x, y, ENTITY_SUPERCREWMATE, colour, progress == 13 ? 0 : 2);
    }
    if (game.scmmoveme)
    {
        const int scm = obj.getscm();
        if (scm > -1)
        {
            obj.entities[scm].xp = px;
        }
        game.scmmoveme = false;
    }
}

// Readiness climbs while the player's box overlaps the active teleporter's block, and falls twice
// as fast outside it or when no teleporter is active, staying within 0 and 255.
void Main::teleporterreadiness(gameclass& game, entityclass& obj)
{
    if (game.activetele)
    {
        const int p = obj.getplayer();
        const bool inzone = p > -1 && entityclass::rectsoverlap(
                                          entityclass::entitybox(obj.entities[p]), game.teleblock);
        game.readytotele = inzone ? std::min(game.readytotele + TELE_RISE, TELE_FULL)
                                  : std::max(game.readytotele - TELE_FALL, 0);
    }
    else if (game.readytotele > 0)
    {
        game.readytotele = std::max(game.readytotele - TELE_FALL, 0);
    }
}
