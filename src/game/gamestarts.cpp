// Where each kind of game begins: the respawn point, gravity and facing of a new game, the
// secret lab, the intermissions, the time trials and a player level, and the counters and
// sequences every game starts from.
#include "game/gameclass.h"

#include "game/gameconstants.h"
#include "platform/musicclass.h"
#include "platform/soundconstants.h"

namespace
{
struct startpoint
{
    int x;
    int y;
    int rx;
    int ry;
    int gc;
    int dir;
};

constexpr startpoint NEWGAME{232, 113, 104, 110, 0, 1};
constexpr startpoint SPECIALS[] = {{104, 169, 118, 106, 0, 1}, {80, 57, 41, 56, 0, 0}};
constexpr startpoint TRIALS[NUM_TRIALS] = {{200, 161, 113, 105, 0, 1}, {191, 33, 102, 116, 0, 1},
                                           {84, 193, 108, 109, 0, 1},  {148, 38, 112, 114, 1, 0},
                                           {52, 73, 114, 101, 0, 1},   {101, 113, 46, 54, 0, 1}};

template <size_t N> const startpoint& choose(const startpoint (&table)[N], int t)
{
    return t >= 0 && t < int(N) ? table[t] : NEWGAME;
}
} // namespace

void gameclass::beginat(int x, int y, int rx, int ry, int gc, int dir)
{
    // The press that chose the menu entry must not flip the player.
    jumpheld = true;
    savex = x;
    savey = y;
    saverx = rx;
    savery = ry;
    savegc = gc;
    savedir = dir;
    savepoint = 0;
    gravitycontrol = savegc;
    coins = 0;
    trinkets = 0;
    state = 0;
    deathseq = -1;
    lifeseq = 0;
}

void gameclass::start(entityclass&, musicclass& music)
{
    beginat(NEWGAME.x, NEWGAME.y, NEWGAME.rx, NEWGAME.ry, NEWGAME.gc, NEWGAME.dir);
    if (!nocutscenes)
    {
        music.play(SONG_STORY);
    }
}

void gameclass::startspecial(int t, entityclass&, musicclass&)
{
    const startpoint& s = choose(SPECIALS, t);
    beginat(s.x, s.y, s.rx, s.ry, s.gc, s.dir);
}

void gameclass::starttrial(int t, entityclass&, musicclass&)
{
    const startpoint& s = choose(TRIALS, t);
    beginat(s.x, s.y, s.rx, s.ry, s.gc, s.dir);
}

void gameclass::customstart(entityclass&, musicclass&)
{
    beginat(edsavex, edsavey, edsaverx, edsavery, edsavegc, edsavedir);
    crewmates = 0;
}
