/*
 * Puts the game into play in a chosen room, and reads and checks the text form of a room fixture.
 * The entry functions share one path: a player is placed, the room is entered, the player is
 * placed again where its exact position matters, and beginplay puts the save point there.
 * beginplay reads the player's position and the current room back from the game, so it has to come
 * last. continuefromquicksave skips that path and leaves the whole start to the script code.
 */
#include "harness/playstart.h"

#include "common/toolfile.h"
#include "game/gameconstants.h"
#include "graphics/graphicsconstants.h"
#include "world/tmap.h"
#include "world/worldconstants.h"

#include <sstream>

namespace
{
bool tilerowok(const std::string& row)
{
    // Commas stand between cells, so the count starts at 1 and 39 commas make 40 cells. A minus
    // sign or a letter refuses the row.
    int cells = 1;
    for (char c : row)
    {
        if (c == ',')
        {
            cells++;
        }
        else if (c < '0' || c > '9')
        {
            return false;
        }
    }
    return cells == 40;
}

// What a room of the runner's choice sets beside the game's own start: play, in control.
void startplay(Main& m)
{
    gameclass& g = *m.game;
    // Control is given at once, and a state delay or room change left from before is cleared so
    // that it does not carry over into the new start.
    g.gamestate = gamemodes::GAMEMODE;
    g.hascontrol = true;
    g.statedelay = 0;
    g.roomchange = false;
}

void placeplayer(Main& m, double x, double y)
{
    // getplayer gives a negative number when there is no player yet; one is made then. An existing
    // player is moved, not doubled, which lets the entry functions call this both before and after
    // entering a room.
    int p = m.obj.getplayer();
    if (p < 0)
    {
        p = m.obj.createentity(*m.game, x, y, ENTITY_PLAYER);
    }
    m.obj.entities[p].xp = x;
    m.obj.entities[p].yp = y;
    m.obj.entities[p].dir = m.game->savedir;
}

// The start of a game of our own where the player stands: the save point, gravity and counters.
void beginplay(Main& m, int gravity)
{
    gameclass& g = *m.game;
    // A player must exist by now, since getplayer's result is used as an index unchecked.
    const entclass& player = m.obj.entities[m.obj.getplayer()];
    // The save point takes whole pixels: a player at 152.7 is saved at 152. The room comes from
    // the game, so it must have been entered already.
    g.beginat(int(player.xp), int(player.yp), g.roomx, g.roomy, gravity, g.savedir);
    startplay(m);
    m.gxgfx.fademode = FADE_NONE;
}
} // namespace

bool playableroom(int x, int y)
{
    const bool world = x >= WORLD_MIN && x <= WORLD_MAX && y >= WORLD_MIN && y <= WORLD_MAX;
    const bool final = x >= FINAL_MINX && x <= FINAL_MAXX && y >= FINAL_MINY && y <= FINAL_MAXY;
    return world || final;
}

bool insideroom(double x, double y, bool tower)
{
    // The upper edges are open: x 319.5 is inside and 320 is not. A NaN fails these comparisons
    // and so counts as outside.
    return x >= 0 && x < ROOM_COLUMNS * 8 && y >= 0 && y < (tower ? TOWER_ROWS : ROOM_ROWS) * 8;
}

std::string notplayableroom(const std::string& what)
{
    return what + " is not a room of the world (100 to 119 both ways) nor of the final level " +
           "(x 41 to 60, y 48 to 67)";
}

std::string notinsideroom(const std::string& what, bool tower)
{
    return what + (tower ? " lies outside the tower (x 0 to 319, y 0 to " +
                               std::to_string(TOWER_ROWS * 8 - 1) + ")"
                         : " lies outside the room (x 0 to 319, y 0 to 239)");
}

std::optional<std::string> readfixtureroom(const std::string& path, fixtureroom& out)
{
    std::string text;
    if (auto error = readtextfile(path, text))
    {
        return "cannot read room file: " + *error;
    }
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line))
    {
        // Blank and comment lines are counted too, so the number in an error matches the one a
        // text editor shows.
        number++;
        if (const size_t hashmark = line.find('#'); hashmark != std::string::npos)
        {
            line.resize(hashmark);
        }
        std::istringstream words(line);
        std::string first;
        if (!(words >> first))
        {
            continue;
        }
        const std::string where = path + ":" + std::to_string(number) + ": ";
        if (first == "player")
        {
            if (!(words >> out.playerx >> out.playery))
            {
                return where + "expected player X Y";
            }
            // The tower flag is left at its default, so a fixture's player has to fit a room of
            // ordinary height, whichever room the fixture stands in for.
            if (!insideroom(out.playerx, out.playery))
            {
                return where + notinsideroom("the player");
            }
        }
        else if (first == "room")
        {
            if (!(words >> out.roomx >> out.roomy))
            {
                return where + "expected room RX RY";
            }
            if (!playableroom(out.roomx, out.roomy))
            {
                return where + notplayableroom("the room");
            }
        }
        else if (first == "tileset")
        {
            if (!(words >> out.tileset) || out.tileset < 0 || out.tileset > 2)
            {
                return where + "expected tileset 0, 1 or 2";
            }
        }
        else if (tilerowok(first))
        {
            out.rows.push_back(first);
        }
        else
        {
            return where + "expected a row of 40 tile numbers";
        }
    }
    // The row count can be judged after the last line and not before. On this or an earlier error,
    // out may already hold part of the file, so it should not be used.
    if (out.rows.size() != 29 && out.rows.size() != 30)
    {
        return path + ": a room has 29 or 30 tile rows, this one " +
               std::to_string(out.rows.size());
    }
    return std::nullopt;
}

void gotoanyroom(Main& m, int x, int y)
{
    // Set both ways and before the entry: going to room 110 after room 50 turns final mode off
    // again.
    m.map.finalmode = x < WORLD_MIN;
    m.map.gotoroom(x, y, m.gxgfx, *m.game, m.obj, m.music);
}

void enterroom(Main& m, int x, int y, double px, double py)
{
    placeplayer(m, px, py);
    gotoanyroom(m, x, y);
}

void enterfixtureroom(Main& m, const fixtureroom& room)
{
    gameclass& g = *m.game;
    enterroom(m, room.roomx, room.roomy, room.playerx, room.playery);
    // The room entry has filled the tiles with the real room's; they are cleared so that the
    // fixture's rows do not follow them.
    tmap::reset();
    for (const std::string& r : room.rows)
    {
        tmap::push(r);
    }
    m.map.tileset = room.tileset;
    // The thirtieth row is flagged before fillcontent and initspikes run, so both work with the
    // fixture's own tiles, tileset and height.
    m.map.extrarow = room.rows.size() == 30 ? 1 : 0;
    m.map.fillcontent();
    m.map.initspikes(g, m.obj);
    // Entering the room may have moved the player, and beginplay saves wherever it stands, so it
    // is put back first.
    placeplayer(m, room.playerx, room.playery);
    beginplay(m, room.gravity);
}

void enterworldroom(Main& m, int x, int y, double px, double py, int gravity)
{
    enterroom(m, x, y, px, py);
    // The tower's foot moves an entering player down to its floor; this one stands where told.
    placeplayer(m, px, py);
    beginplay(m, gravity);
}

void enterworldroom(Main& m, int x, int y)
{
    // No second placing here, unlike above: the save point goes where the room entry leaves the
    // player.
    enterroom(m, x, y, DEFAULT_PLAYERX, DEFAULT_PLAYERY);
    beginplay(m, 0);
}

void continuefromquicksave(Main& m)
{
    m.script.startgamemode(STARTMODE_LOADQUICK, *m.key, m.gxgfx, *m.game, m.map, m.obj, m.help,
                           m.music);
}
