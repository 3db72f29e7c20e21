// The authored rooms, compiled from content/rooms by the build: their tile rows and titles,
// their looks and the objects they create, and the way a level-data class loads them.
#pragma once

#include <string>

class entclass;
class entityclass;
class gameclass;

// What a condition of a room source tests.
enum
{
    ROOMCOND_CUTSCENES,
    ROOMCOND_TRIAL,
    ROOMCOND_TRIALLEVEL,
    ROOMCOND_NODEATH,
    ROOMCOND_RESCUED,
    ROOMCOND_TAKEN,
    ROOMCOND_FLAG,
    ROOMCOND_RECORDS,
    ROOMCOND_ALTSTATES,
    // The epilogue's state equals the argument.
    ROOMCOND_ALTSTATESIS,
    ROOMCOND_COMPANION,
    ROOMCOND_INSECRETLAB,
    ROOMCOND_LASTSAVED,
    // At least the argument's number of the crew are rescued.
    ROOMCOND_CREW
};

struct roomcondition
{
    int what;
    int arg;
    bool negate;
};

// The fields a look may change, in the order they are applied.
enum
{
    LOOK_TILE,
    LOOK_COLOUR,
    LOOK_ANIMATE,
    LOOK_W,
    LOOK_H,
    LOOK_CX,
    LOOK_DRAW,
    LOOK_HARMFUL,
    LOOK_DX,
    LOOK_DY,
    LOOK_RULE,
    // Moves the tile on by the value.
    LOOK_DTILE
};

struct lookfield
{
    int field;
    int value;
};

// What one line of a room's objects does.
enum
{
    ROOMOBJ_ENTITY,
    ROOMOBJ_BLOCK,
    ROOMOBJ_SETFLAG,
    ROOMOBJ_TELEPORTSCRIPT,
    ROOMOBJ_FATAL,
    ROOMOBJ_NEARELEPHANT,
    ROOMOBJ_SWNMODE
};

struct compiledobject
{
    int call;
    // The entity or block kind.
    int type;
    int x;
    int y;
    // vx, vy, p1 to p4 for an entity; w, h and the trigger or activity for a block; the flag.
    int args[6];
    // The teleport script; "top" or "bottom" for a deadly strip.
    const char* name;
    const roomcondition* conditions;
    int nconditions;
    const lookfield* look;
    int nlook;
};

struct compiledchoice
{
    const char* map;
    const roomcondition* conditions;
    int nconditions;
};

struct compiledsong
{
    int song;
    const roomcondition* conditions;
    int nconditions;
};

// How a warp token sets the player down in the room it leads to: standing on a cell with gravity
// down, or with one coordinate set and the other and gravity kept.
enum
{
    TOKEN_CELL,
    TOKEN_X,
    TOKEN_Y
};

// A live warp token of a room: where it stands, and the room it leads to.
struct compiledtoken
{
    int x;
    int y;
    int tox;
    int toy;
    int how;
    // The cell (a, b), or the coordinate a.
    int a;
    int b;
};

// Which ways a room wraps onto itself.
enum
{
    ROOMWRAP_X = 1,
    ROOMWRAP_Y = 2
};

struct compiledroom
{
    int x;
    int y;
    // The map shown when no choice holds.
    const char* mainmap;
    const compiledchoice* choices;
    int nchoices;
    const compiledobject* objects;
    int nobjects;
    int platformtile;
    int treadmill;
    const lookfield* enemylook;
    int nenemylook;
    // The tile set of the room's sheet.
    int tileset;
    // The room's colour, -1 where the area's rule gives it; its wrap; its background, 0 where
    // the area's rule picks it.
    int rcol;
    int wrap;
    int background;
    // The songs it starts on entry, the first that holds.
    const compiledsong* songs;
    int nsongs;
    const compiledtoken* tokens;
    int ntokens;
    // What it makes after the map's tile pass.
    const compiledobject* after;
    int nafter;
};

struct compiledmap
{
    int x;
    int y;
    // "" for a room's main map, else the name of an alternative map or row variant.
    const char* name;
    const char* const* rows;
    int count;
};

struct compiledtitle
{
    int x;
    int y;
    // "" for the title a room has when no mode picks another.
    const char* mode;
    const char* text;
};

// A map cell of a room's teleporter or trinket (world minus 100), with the trinket's index.
struct compiledcell
{
    int index;
    int x;
    int y;
};

// One compiled set of rooms, sorted by room and map name: the game's own, or one a test compiles.
struct compiledrooms
{
    const compiledmap* maps;
    int mapcount;
    const compiledtitle* titles;
    int titlecount;
    const compiledroom* rooms;
    int roomcount;
    // The cells of the teleporters and the trinkets (not the ones on display) of the sources.
    const compiledcell* teleportercells;
    int teleportercount;
    const compiledcell* trinketcells;
    int trinketcount;
};

// What a level-data class hands the map of a room it loaded from its source: its title for the
// game's mode, its colour (0 where the area's rule gives it) and whether it wraps across and down.
struct roomheading
{
    std::string title;
    int rcol;
    bool warpx;
    bool warpy;
};

// Generated from content/rooms by the build.
extern const compiledrooms gamerooms;

class roomrows
{
public:
    // The rooms the game loads: its own, unless a test has put another set in their place.
    static const compiledrooms* current;

    static const compiledroom* find(int x, int y);
    // Loads room (x, y) as its source says: the rows of the map its conditions choose, its
    // platform tile, and its objects in order, each under its conditions as they stand when it
    // is reached. False, with nothing done, for a room with no source.
    static bool load(int x, int y, gameclass& game, entityclass& obj);
    // The name of the map the room shows while the game stands as it does: the first choice
    // whose conditions hold, else its main map.
    static const char* chosenmap(const compiledroom& room, const gameclass& game,
                                 const entityclass& obj);
    // The objects the room makes after the map's tile pass, the same way.
    static void loadafter(int x, int y, gameclass& game, entityclass& obj);
    // The song the room starts on entry, or -1.
    static int song(int x, int y, const gameclass& game, const entityclass& obj);
    // The live warp token of room (x, y) that stands at (tx, ty), or nullptr.
    static const compiledtoken* token(int x, int y, int tx, int ty);
    static bool holds(const roomcondition* conditions, int count, const gameclass& game,
                      const entityclass& obj);
    static void applylook(entclass& e, const lookfield* look, int count);

    // Pushes the rows of the named map of room (x, y), or an empty room when there is no such
    // map, so the map never parses a short room.
    static void push(int x, int y, const std::string& name = "");
    // The room's title for the mode, or its plain title when the mode has none.
    static std::string title(int x, int y, const std::string& mode = "");
    // The title for the game's mode: no-death mode, else a time trial, else the plain one.
    static std::string title(int x, int y, const gameclass& game);
    // The heading of room (x, y), which has a source.
    static roomheading heading(int x, int y, const gameclass& game);
};
