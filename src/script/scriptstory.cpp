// Command words of the map display, the story's progress and the set pieces: explored cells and
// icon layers, story flags and the crew record, the secret lab, the final frame, the credits, the
// crew figures and talk zones, the jukebox, the notices and the lines that name missing crew.
#include "entities/entityclass.h"
#include "game/gameclass.h"
#include "game/gameconstants.h"
#include "graphics/gxgraphicsclass.h"
#include "platform/helpclass.h"
#include "platform/musicclass.h"
#include "platform/soundconstants.h"
#include "playerlevels/editor.h"
#include "script/scriptarithmetic.h"
#include "script/scriptclass.h"
#include "script/scriptconstants.h"
#include "script/scriptcrewwords.h"
#include "script/scripttokens.h"
#include "world/mapclass.h"
#include "world/worldconstants.h"

#include <algorithm>
#include <iterator>

namespace
{
// Holds one x, y pair. The map tables store grid cells in it, while the jukebox table stores
// positions inside a room, so the two kinds must not be mixed.
struct cell
{
    int x;
    int y;
};

// Column and row, counted from zero. setcells writes these without a range check, so each pair
// must lie inside the world grid.
const cell SECRETLAB_CELLS[] = {{16, 5}, {17, 5}, {18, 5}, {17, 6},
                                {18, 6}, {19, 6}, {19, 7}, {19, 8}};
const cell MOBILEFIX_CELLS[] = {{5, 9}, {6, 9}, {7, 9}, {6, 10}, {7, 10}, {8, 10}};

// Entry n - 1 belongs to button n, and the order is not left to right: button 7 sits at 36, 40.
// jukebox finds the light to change by comparing positions exactly, so an edit here must match
// where the entities stand.
const cell JUKEBOX_PLACES[JUKEBOX_BUTTONS] = {{84, 80},   {124, 80},  {172, 80}, {212, 80},
                                              {84, 128},  {172, 128}, {36, 40},  {212, 128},
                                              {124, 128}, {260, 40}};

// The spaces centre the title by hand: 8 before and 7 after its 16 characters make 31, the length
// of the trinket line below it.
constexpr const char* CONGRATULATIONS = "        Congratulations!       ";
constexpr const char* FOUND_TRINKET = "You have found a shiny trinket!";
constexpr const char* FOUND_LAB = "You have found the secret lab!";
// One entry per line of the box. foundlab2 takes the count from the array, so lines can be added
// or dropped here alone.
constexpr const char* FOUND_LAB2[] = {
    "The secret lab is seperate from", "the rest of the game. You can",
    "now come back here at any time", "by selecting the new SECRET LAB",
    "option in the play menu."};

// N is deduced from the table, so a longer or shorter list needs no count passed along.
template <size_t N> void setcells(mapclass& map, const cell (&cells)[N], int value)
{
    for (const cell& k : cells)
    {
        map.explored[k.x + WORLD_SIZE * k.y] = value;
    }
}

void setcoordinates(scriptclass& s, scriptcall& c, int value)
{
    // A pair outside the grid yields a negative index, and the command then changes nothing.
    const int cellindex = gridrecord(s.number(1), s.number(2), WORLD_SIZE, WORLD_CELLS);
    if (cellindex >= 0)
    {
        c.map.explored[cellindex] = value;
    }
}

void custommap(scriptclass& s, scriptcall& c)
{
    // Another word than these two leaves the setting as it was, instead of counting as off.
    if (s.words[1] == "on" || s.words[1] == "off")
    {
        c.map.customshowmm = s.words[1] == "on";
    }
}

// The current room's wrap and background by its new direction.
void rewrap(scriptcall& c, int dir, int x, int y)
{
    mapclass& map = c.map;
    // Both wraps are cleared before the switch, so each case sets just what it needs. An unknown
    // direction leaves the room without wrap but with its old background.
    map.warpx = false;
    map.warpy = false;
    switch (dir)
    {
    // Returns early because the star background does not take the warp colour, so rcol stays as it
    // was.
    case 0:
        map.background = BACKGROUND_STARS;
        return;
    case 1:
        map.warpx = true;
        map.background = BACKGROUND_SCROLL_LEFT;
        break;
    case 2:
        map.warpy = true;
        map.background = BACKGROUND_SCROLL_UP;
        break;
    case 3:
        map.warpx = true;
        map.warpy = true;
        map.background = BACKGROUND_TUNNEL;
        break;
    default:
        return;
    }
    // Reached for directions 1 to 3 only, whose backgrounds take their colour from the room's own
    // record.
    c.gxgfx.rcol = editor::getwarpbackground(x, y);
}

void warpdir(scriptclass& s, scriptcall& c)
{
    // Scripts count rooms from 1 and the level array from 0. The subtraction is done in long long
    // so that the lowest int cannot overflow.
    const long long x = s.number(1) - 1LL;
    const long long y = s.number(2) - 1LL;
    // Rows are editor::maxwidth rooms apart whatever the size of the current level, so that width
    // must be used to find the record.
    const int room = gridrecord(x, y, editor::maxwidth, int(editor::level.size()));
    if (room < 0)
    {
        return;
    }
    const int dir = s.number(3);
    editor::level[room].warpdir = dir;
    c.gxgfx.backgrounddrawn = false;
    // The game's room numbers carry the WORLD_MIN offset, which is taken off before comparing.
    // Changing another room touches its record, while the room on screen must also be rewrapped at
    // once.
    if (c.game.roomx - WORLD_MIN == x && c.game.roomy - WORLD_MIN == y)
    {
        rewrap(c, dir, int(x), int(y));
    }
}

void flag(scriptclass& s, scriptcall& c)
{
    const int n = s.number(1);
    // The number comes straight from the script, so it is checked before it can reach changeflag
    // as an index.
    if (n < 0 || n >= NUM_FLAGS)
    {
        return;
    }
    if (s.words[2] == "on" || s.words[2] == "off")
    {
        c.obj.changeflag(n, s.words[2] == "on" ? 1 : 0);
    }
}

void setrescued(scriptclass& s, scriptcall& c, bool value)
{
    // Turns the crew word into an index into crewstats. An unknown word gives NO_CREW, which must
    // not be used as an index.
    const int k = crewindex(s.words[1]);
    if (k != NO_CREW)
    {
        c.game.crewstats[k] = value;
    }
}

void entersecretlab(scriptclass&, scriptcall& c)
{
    c.game.unlock[UNLOCK_SECRETLAB] = true;
    c.game.insecretlab = true;
    // The unlock is written at once: nothing writes the store when the program ends.
    c.game.savestats(c.map, c.gxgfx);
}

void telesave(scriptclass&, scriptcall& c)
{
    gameclass& game = c.game;
    // The quick save is skipped in time trials, no death mode and intermissions, the same test
    // that teleport() makes before its own save.
    if (!game.intimetrial && !game.nodeathmode && !game.inintermission)
    {
        game.savequick(c.map, c.obj, c.music, c.help);
    }
}

void finalmode(scriptclass& s, scriptcall& c)
{
    const int x = s.number(1);
    const int y = s.number(2);
    // If either coordinate is out of range the whole command is dropped, before the mode or the
    // position is touched.
    if (x < FINAL_MINX || x > FINAL_MAXX || y < FINAL_MINY || y > FINAL_MAXY)
    {
        return;
    }
    // The mode and both copies of the position are set before gotoroom is called, so the room is
    // entered with them already in agreement.
    c.map.finalmode = true;
    c.map.finalx = x;
    c.map.finaly = y;
    c.game.roomx = x;
    c.game.roomy = y;
    c.map.gotoroom(x, y, c.gxgfx, c.game, c.obj, c.music);
}

void everybodysad(scriptclass&, scriptcall& c)
{
    for (int k = 0; k < c.obj.nentity; k++)
    {
        entclass& e = c.obj.entities[k];
        // Figures are picked by rule, so the player and the crew change together without the
        // script naming them.
        if (e.rule == RULE_PLAYER || e.rule == RULE_CREW)
        {
            e.tile = TILE_SAD;
        }
    }
}

// Lines up the rescued crew but leaves out the one saved last, whom createlastrescued places
// separately at LASTRESCUED_X.
void createrescuedcrew(scriptclass&, scriptcall& c)
{
    int x = RESCUED_ROW_X;
    for (int k = CREW_YELLOW; k <= CREW_BLUE; k++)
    {
        if (c.game.crewstats[k] && c.game.lastsaved != k)
        {
            c.obj.createentity(c.game, x, RESCUED_ROW_Y, ENTITY_CREWMAN, c.obj.crewcolour(k), 0,
                               AI_FACE, 0);
            // The place moves on only when a figure was made, so the row has no gaps. If just the
            // second and fourth candidates qualify, they stand at RESCUED_ROW_X and one step
            // further.
            x += RESCUED_ROW_STEP;
        }
    }
}

void createlastrescued(scriptclass&, scriptcall& c)
{
    const int last = c.game.lastsaved;
    // lastsaved may hold a value outside the crew range handled here. The figure is still made
    // then, in dark grey.
    const int colour =
        last >= CREW_YELLOW && last <= CREW_BLUE ? c.obj.crewcolour(last) : COL_DARK_GREY;
    c.obj.createentity(c.game, LASTRESCUED_X, RESCUED_ROW_Y, ENTITY_CREWMAN, colour, 0,
                       AI_DELAYEDWALK, LASTRESCUED_WAIT);
    // The lookup comes after createentity so that it can find the new figure. A dir of 1 is the
    // value the text box code treats as facing right.
    c.obj.entities[c.obj.getcrewman(last)].dir = 1;
}

void createactivityzone(scriptclass& s, scriptcall& c)
{
    const int k = crewindex(s.words[1]);
    // Words whose index lies below CREW_PURPLE get no zone, and the check stands before the index
    // is used to look up a figure.
    if (k < CREW_PURPLE)
    {
        return;
    }
    const entclass& e = c.obj.entities[c.obj.getcrewman(k)];
    const int x = int(e.xp) - ZONE_LEFT;
    // The green figure gets a zone around its own height. The others get a column starting at the
    // top of the room, whatever height the figure stands at. The crew index k goes along as the
    // zone's last argument in both cases.
    if (k == CREW_GREEN)
    {
        c.obj.createblock(ACTIVITY, x, int(e.yp) - GREEN_ZONE_UP, ZONE_WIDTH, GREEN_ZONE_HEIGHT, k);
    }
    else
    {
        c.obj.createblock(ACTIVITY, x, 0, ZONE_WIDTH, COLUMN_ZONE_HEIGHT, k);
    }
}

// Works in two passes: first every active terminal is set to grey, then the chosen one is lit. The
// order matters, since the grey pass would otherwise wipe out the new light.
void jukebox(scriptclass& s, scriptcall& c)
{
    entityclass& obj = c.obj;
    for (int k = 0; k < obj.nentity; k++)
    {
        if (obj.entities[k].active && obj.entities[k].type == ETYPE_TERMINAL)
        {
            obj.entities[k].colour = COL_GREY_PULSE;
        }
    }
    const int n = s.number(1);
    // A number outside the buttons, such as 0, ends here with all active terminals grey and no
    // zone made.
    if (n < 1 || n > JUKEBOX_BUTTONS)
    {
        return;
    }
    const cell place = JUKEBOX_PLACES[n - 1];
    // The activity number is the jukebox base plus the button, so button 1 gives base + 1 and the
    // base itself is not used.
    obj.createblock(ACTIVITY, place.x, place.y, JUKEBOX_ZONE_W, JUKEBOX_ZONE_H,
                    ACTIVITY_TERMINAL_JUKEBOX + n);
    for (int k = 0; k < obj.nentity; k++)
    {
        entclass& e = obj.entities[k];
        // Compares exactly, so the light must stand on the table's spot. For button 1 that is x 84
        // + JUKEBOX_LIGHT_DX and y 80.
        if (e.xp == place.x + JUKEBOX_LIGHT_DX && e.yp == place.y)
        {
            e.colour = COL_PALE_BLUE;
        }
    }
}

// Opens a grey notice with its first line. Callers add further lines and do the centring
// afterwards.
void greybox(scriptcall& c, const std::string& first, int y)
{
    c.gxgfx.createtextbox(first, NOTICE_X, y, GREY_TEXT, GREY_TEXT, GREY_TEXT);
}

void foundtrinket(scriptclass& s, scriptcall& c)
{
    // The music is silenced before the jingle starts, so the two do not play over each other.
    c.music.silencedasmusik();
    c.music.playef(SFX_MINIJINGLE, SQUEAK_OFFSET);
    // Raised before the notices are built, because the second box prints this count: with 4
    // trinkets held, it reads 5.
    c.game.trinkets++;
    const int n = s.number(1);
    if (n >= 0 && n < NUM_COLLECT)
    {
        c.obj.collect[n] = 1;
    }
    gxgraphicsclass& gfx = c.gxgfx;
    // Earlier boxes are cleared first, so the two notices made below stand alone.
    gfx.textboxremovefast();
    greybox(c, CONGRATULATIONS, NOTICE_Y);
    gfx.addline("");
    gfx.addline(FOUND_TRINKET);
    // Centred before the second greybox call, as each notice needs its own centring.
    gfx.textboxcenterx();
    greybox(c, scriptjoin({" ", c.help.number(c.game.trinkets), " out of Twenty "}),
            NOTICE_COUNT_Y);
    gfx.textboxcenterx();
    waitforpress(c.game);
}

void foundlab(scriptclass&, scriptcall& c)
{
    c.music.playef(SFX_MINIJINGLE, SQUEAK_OFFSET);
    c.gxgfx.textboxremovefast();
    greybox(c, CONGRATULATIONS, NOTICE_Y);
    c.gxgfx.addline("");
    c.gxgfx.addline(FOUND_LAB);
    c.gxgfx.textboxcenter();
    waitforpress(c.game);
}

void foundlab2(scriptclass&, scriptcall& c)
{
    c.gxgfx.textboxremovefast();
    greybox(c, FOUND_LAB2[0], NOTICE_Y);
    // Starts at 1 because entry 0 already opened the box.
    for (size_t k = 1; k < std::size(FOUND_LAB2); k++)
    {
        c.gxgfx.addline(FOUND_LAB2[k]);
    }
    c.gxgfx.textboxcenter();
    waitforpress(c.game);
}

// Rewrites lines staged by an earlier text command, so it belongs between text and speak, which
// reads txt and txtnumlines.
void specialline(scriptclass& s, scriptcall& c)
{
    switch (s.number(1))
    {
    case 1:
        s.txtnumlines = 1;
        s.txt[0] = scriptjoin({"I worry about ", c.game.unrescued(), ", Doctor."});
        break;
    case 2:
        // Below five rescued the line speaks of everyone; from five on it puts in the name that
        // unrescued() gives. Either way txt[0] stays as the script staged it.
        if (c.game.crewrescued() < 5)
        {
            s.txtnumlines = 3;
            s.txt[1] = "everyone still out there,";
            s.txt[2] = "day and night.";
        }
        else
        {
            s.txtnumlines = 2;
            s.txt[1] = scriptjoin({c.game.unrescued(), ", day and night."});
        }
        break;
    default:
        break;
    }
}

void startintermission2(scriptclass&, scriptcall& c)
{
    gameclass& game = c.game;
    c.map.finalmode = true;
    c.map.finalx = INT2_FINALX;
    c.map.finaly = INT2_FINALY;
    // Replaces the whole save point, the same fields that savepointhere fills after a teleport, so
    // no part of the earlier one remains.
    game.savex = INT2_SAVEX;
    game.savey = INT2_SAVEY;
    game.saverx = INT2_SAVERX;
    game.savery = INT2_SAVERY;
    game.savegc = 0;
    game.savedir = 0;
    game.savepoint = 0;
    game.gravitycontrol = 0;
    c.map.gotoroom(INT2_FINALX, INT2_FINALY, c.gxgfx, game, c.obj, c.music);
}

// Back to the start of a game: the map, the player, the story and the counters.
void resetgame(scriptclass&, scriptcall& c)
{
    gameclass& game = c.game;
    c.map.resetmap();
    c.map.finalmode = false;
    c.map.finalstretch = false;
    c.obj.resetallflags();
    // The collected marks and the trinket count are cleared together, since foundtrinket raises
    // both.
    std::fill(c.obj.collect.begin(), c.obj.collect.end(), 0);
    game.trinkets = 0;
    game.resetgameclock();
    game.deathcounts = 0;
    game.gravitycontrol = 0;
    game.hascontrol = true;
    // Drops a teleport still being asked for. The pending teleport script is not touched here;
    // clearteleportscript does that.
    game.teleport = false;
    game.teleport_to_new_area = false;
    game.companion = 0;
    const int p = c.obj.getplayer();
    // There may be no player entity, and NO_ENTITY must not be used as an index. The happy tile
    // undoes what everybodysad did to the player.
    if (p != NO_ENTITY)
    {
        c.obj.entities[p].tile = TILE_HAPPY;
    }
}

// Pairs each command word with its handler. Words that differ only in a value share one function
// through small lambdas, which must stay without captures if they are to fit a plain function
// pointer. The word domobilecontrols is accepted and does nothing.
const scriptfamilyentry COMMANDS[] = {
    {"hidecoordinates", [](scriptclass& s, scriptcall& c) { setcoordinates(s, c, 0); }},
    {"showcoordinates", [](scriptclass& s, scriptcall& c) { setcoordinates(s, c, 1); }},
    {"hideship", [](scriptclass&, scriptcall& c) { c.map.hideship(); }},
    {"showship", [](scriptclass&, scriptcall& c) { c.map.showship(); }},
    {"hidesecretlab", [](scriptclass&, scriptcall& c) { setcells(c.map, SECRETLAB_CELLS, 0); }},
    {"showsecretlab", [](scriptclass&, scriptcall& c) { setcells(c.map, SECRETLAB_CELLS, 1); }},
    {"mobilecontrolsfixmap",
     [](scriptclass&, scriptcall& c) { setcells(c.map, MOBILEFIX_CELLS, 0); }},
    {"showteleporters", [](scriptclass&, scriptcall& c) { c.map.showteleporters = true; }},
    {"hideteleporters", [](scriptclass&, scriptcall& c) { c.map.showteleporters = false; }},
    {"showtargets", [](scriptclass&, scriptcall& c) { c.map.showtargets = true; }},
    {"hidetargets", [](scriptclass&, scriptcall& c) { c.map.showtargets = false; }},
    {"showtrinkets", [](scriptclass&, scriptcall& c) { c.map.showtrinkets = true; }},
    {"hidetrinkets", [](scriptclass&, scriptcall& c) { c.map.showtrinkets = false; }},
    {"custommap", custommap},
    {"warpdir", warpdir},
    {"flag", flag},
    {"rescued", [](scriptclass& s, scriptcall& c) { setrescued(s, c, true); }},
    {"missing", [](scriptclass& s, scriptcall& c) { setrescued(s, c, false); }},
    {"teleportscript", [](scriptclass& s, scriptcall& c) { c.game.teleportscript = s.words[1]; }},
    {"altstates", [](scriptclass& s, scriptcall& c) { c.obj.altstates = s.number(1); }},
    {"entersecretlab", entersecretlab},
    {"telesave", telesave},
    {"finalmode", finalmode},
    {"rollcredits",
     [](scriptclass&, scriptcall& c)
     {
         // The credits start at position 0 under a fresh fade, so an earlier showing leaves
         // nothing behind.
         c.game.gamestate = scriptclass::GAMECOMPLETE;
         c.gxgfx.fademode = FADE_IN_START;
         c.game.creditposition = 0;
     }},
    {"everybodysad", everybodysad},
    {"createrescuedcrew", createrescuedcrew},
    {"createlastrescued", createlastrescued},
    {"createactivityzone", createactivityzone},
    {"jukebox", jukebox},
    {"foundtrinket", foundtrinket},
    {"foundlab", foundlab},
    {"foundlab2", foundlab2},
    {"specialline", specialline},
    {"clearteleportscript", [](scriptclass&, scriptcall& c) { c.game.teleportscript.clear(); }},
    {"leavesecretlab", [](scriptclass&, scriptcall& c) { c.game.insecretlab = false; }},
    {"startintermission2", startintermission2},
    {"resetgame", resetgame},
    {"domobilecontrols", [](scriptclass&, scriptcall&) {}},
};
} // namespace

std::span<const scriptfamilyentry> storycommands()
{
    // The span only points at the table, which is static and so remains valid for the whole run.
    return COMMANDS;
}
