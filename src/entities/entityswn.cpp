// The Zuviridoz wave generator: which rows of enemies fly in, from which side and when, for the
// timed survival game and for the endless Vuvov Evazoriro; and the latter's colour cycle.
#include "entities/entityclass.h"

#include "game/gameclass.h"
#include "host/hostservices.h"

#include <array>

namespace
{
constexpr int FROM_LEFT = 0;
constexpr int FROM_RIGHT = 1;

// A whole random number from 0 to n - 1.
int randomof(int n)
{
    // The cast drops the fraction, so a draw below 1 never reaches n: 0.99 * 6 = 5.94 gives 5.
    return int(host().random->next() * n);
}

// Walks swnstate2 up and down the six rows, the end rows twice.
int nextbouncingrow(gameclass& game)
{
    // The row moves before it is returned, so from swnstate2 = 0 and swnstate3 = 0 successive
    // calls give 1, 2, 3, 4, 5, 5, 4, 3, 2, 1, 0, 0, 1. Zeroing both restarts that run.
    if (game.swnstate3 == 0)
    {
        game.swnstate2++;
        if (game.swnstate2 == 6)
        {
            game.swnstate3 = 1;
            game.swnstate2 = 5;
        }
    }
    else
    {
        game.swnstate2--;
        if (game.swnstate2 == -1)
        {
            game.swnstate3 = 0;
            game.swnstate2 = 0;
        }
    }
    return game.swnstate2;
}

// A delay of n makes generateswnwave skip n calls, so the state runs on call n + 1; with 0 it runs
// on the very next call.
void next(gameclass& game, int state, int delay)
{
    game.swnstate = state;
    game.swndelay = delay;
}
} // namespace

void entityclass::gravcreate(gameclass& game, int ypos, int dir, int xoff, int yoff)
{
    // Rows are 20 apart, from y 58 for row 0 to 158 for row 5. xoff moves the start outwards on
    // either side: 10 gives -160 on the left and 480 on the right, and a negative one starts
    // nearer in.
    const double y = 58 + 20 * ypos + yoff;
    if (dir == FROM_LEFT)
    {
        createentity(game, -150 - xoff, y, ENTITY_ZUVIRIDOZ_ENEMY, 0);
    }
    else
    {
        createentity(game, 470 + xoff, y, ENTITY_ZUVIRIDOZ_ENEMY, 1);
    }
}

int entityclass::swncolour(int t) const
{
    static const std::array<int, 6> COLOURS = {11, 6, 8, 12, 9, 7};
    return t >= 0 && t < int(COLOURS.size()) ? COLOURS[t] : 0;
}

// Recolours the enemies that exist at this moment; one created later is not touched until the next
// call.
void entityclass::swnenemiescol(int t)
{
    for (int k = 0; k < nentity; k++)
    {
        if (entities[k].active && entities[k].type == ETYPE_ZUVIRIDOZ_ENEMY)
        {
            entities[k].colour = swncolour(t);
        }
    }
}

void entityclass::generateswnwave(gameclass& game, helpclass&, int t)
{
    if (game.swndelay > 0)
    {
        game.swndelay--;
        return;
    }
    if (t == 0)
    {
        survivalwave(game);
    }
    else if (t == 1)
    {
        superwave(game);
    }
}

// Waves take turns with state 0: it picks a wave state and a wait from swntimer, and the wave
// state creates its enemies and hands straight back. With a delay of 8 the waves come 10 calls
// apart: 8 skipped, one for the wave, one for the choice.
void entityclass::survivalwave(gameclass& game)
{
    switch (game.swnstate)
    {
    case 0:
    {
        struct band
        {
            int upto, state, delay;
            bool pairs;
        };
        // Sorted by rising upto, because the first band that fits wins: a swntimer of 400 fails
        // 360 and stops at 420. Above 1800 none fits and the defaults below stand.
        static const std::array<band, 13> BANDS = {{
            {150, 9, 8, false},
            {300, 6, 12, false},
            {360, 5, 15, true},
            {420, 7, 15, true},
            {480, 5, 15, true},
            {540, 7, 15, true},
            {600, 5, 15, true},
            {900, 4, 20, false},
            {1050, 3, 10, false},
            {1200, 3, 20, false},
            {1500, 2, 10, false},
            {1650, 1, 15, false},
            {1800, 1, 25, false},
        }};
        int state = 1;
        int delay = 5;
        for (const band& b : BANDS)
        {
            if (game.swntimer <= b.upto)
            {
                // In a pairs band swnstate2 must be 0 or 1: it turns 5 into 6 or 7 into 8, and
                // those states flip it, so edge rows and middle rows alternate.
                state = b.state + (b.pairs ? game.swnstate2 : 0);
                delay = b.delay;
                break;
            }
        }
        const int deaths = game.deathcounts - game.swndeaths;
        // The steps add up: 8 deaths past swndeaths lengthen the wait by 2, 16 by 4 and 26 by 8.
        delay += (deaths > 7 ? 2 : 0) + (deaths > 15 ? 2 : 0) + (deaths > 25 ? 4 : 0);
        next(game, state, delay);
        return;
    }
    case 1:
        gravcreate(game, randomof(6), FROM_LEFT);
        break;
    case 2:
        gravcreate(game, nextbouncingrow(game), FROM_LEFT);
        break;
    case 3:
        gravcreate(game, randomof(6), FROM_RIGHT);
        break;
    case 4:
    {
        // The two rows sum to 5, so the enemies never share a row: 1 meets 4.
        const int row = randomof(6);
        gravcreate(game, row, FROM_LEFT);
        gravcreate(game, 5 - row, FROM_RIGHT);
        game.swnstate2 = 0;
        break;
    }
    case 5:
    case 7:
        gravcreate(game, 0, game.swnstate == 5 ? FROM_LEFT : FROM_RIGHT);
        gravcreate(game, 5, game.swnstate == 5 ? FROM_LEFT : FROM_RIGHT);
        game.swnstate2 = 1;
        break;
    case 6:
    case 8:
        gravcreate(game, 2, game.swnstate == 6 ? FROM_LEFT : FROM_RIGHT);
        gravcreate(game, 3, game.swnstate == 6 ? FROM_LEFT : FROM_RIGHT);
        game.swnstate2 = 0;
        break;
    case 9:
        gravcreate(game, nextbouncingrow(game), FROM_RIGHT);
        break;
    default:
        return;
    }
    next(game, 0, 0);
}

// A round opens in state 0, which goes to 2 or, three times in four, to 4. State 4 leads through
// one of 28 to 31 into 3, which goes on to 1 or 2, and the waves those pick end back in 0. The
// choosing states zero swnstate2 because some waves count or step rows with it.
void entityclass::superwave(gameclass& game)
{
    const int s = game.swnstate;
    switch (s)
    {
    // The choosing states create nothing and hand over at once.
    case 0:
        game.swnstate3 = 0;
        game.swnstate4 = 0;
        next(game, randomof(100) < 25 ? 2 : 4, 0);
        game.swnstate2 = 0;
        break;
    case 1:
    {
        static const std::array<int, 8> PICK = {10, 12, 14, 20, 21, 22, 22, 14};
        next(game, PICK[randomof(8)], 0);
        game.swnstate2 = 0;
        break;
    }
    case 2:
    {
        static const std::array<int, 6> PICK = {23, 24, 25, 26, 27, 14};
        next(game, PICK[randomof(6)], 0);
        game.swnstate2 = 0;
        break;
    }
    case 3:
        // swnstate2 only holds the draw here; states 1 and 2 zero it before a wave reads it.
        game.swnstate2 = randomof(100);
        next(game, game.swnstate2 < 25 ? 1 : 2, 0);
        break;
    case 4:
    {
        static const std::array<int, 6> PICK = {28, 29, 28, 29, 30, 31};
        next(game, PICK[randomof(6)], 0);
        game.swnstate2 = 0;
        break;
    }
    // Two half-walls, three passes.
    case 10:
    case 12:
    {
        const int side = s == 10 ? FROM_LEFT : FROM_RIGHT;
        for (int row = 0; row < 3; row++)
        {
            gravcreate(game, row, side);
        }
        next(game, s + 1, 10);
        break;
    }
    case 11:
    case 13:
    {
        const int side = s == 11 ? FROM_LEFT : FROM_RIGHT;
        for (int row = 3; row < 6; row++)
        {
            gravcreate(game, row, side);
        }
        // Counts passes: at 1 and 2 the first half-wall comes again, and at 3 the wave ends, after
        // 18 enemies.
        game.swnstate2++;
        if (game.swnstate2 == 3)
        {
            next(game, 0, 30);
        }
        else
        {
            next(game, s - 1, 10);
        }
        break;
    }
    // A diagonal of crossing pairs.
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    {
        const int row = s - 14;
        gravcreate(game, row, FROM_LEFT);
        gravcreate(game, 5 - row, FROM_RIGHT);
        next(game, s == 19 ? 0 : s + 1, 20);
        break;
    }
    case 20:
    case 21:
        // swnstate4 runs on from the opening wave, which leaves it at 7 after states 28 and 29 and
        // at 3 after 30 and 31. From 3 this state makes four enemies, at counts 4, 5, 6 and 7;
        // from 7 it makes one.
        game.swnstate4++;
        gravcreate(game, nextbouncingrow(game), s == 20 ? FROM_LEFT : FROM_RIGHT);
        next(game, game.swnstate4 <= 6 ? s : 0, 10);
        break;
    case 22:
    {
        game.swnstate4++;
        const int row = randomof(6);
        gravcreate(game, row, FROM_LEFT);
        gravcreate(game, 5 - row, FROM_RIGHT);
        next(game, game.swnstate4 <= 12 ? 22 : 0, 18);
        game.swnstate2 = 0;
        break;
    }
    // An arrowhead.
    case 23:
    case 24:
    {
        // The fourth argument shifts x, not y: from the left, rows 2 and 3 each start one enemy at
        // -165 and one at -135, around the -150 of rows 1 and 4.
        const int side = s == 23 ? FROM_LEFT : FROM_RIGHT;
        gravcreate(game, 1, side);
        gravcreate(game, 2, side, 15);
        gravcreate(game, 2, side, -15);
        gravcreate(game, 3, side, 15);
        gravcreate(game, 3, side, -15);
        gravcreate(game, 4, side);
        next(game, 0, 15);
        break;
    }
    case 25:
        gravcreate(game, 0, FROM_LEFT);
        gravcreate(game, 1, FROM_RIGHT, 0, 10);
        gravcreate(game, 4, FROM_RIGHT, 0, -10);
        gravcreate(game, 5, FROM_LEFT);
        next(game, 0, 20);
        break;
    // A staggered line.
    case 26:
    case 27:
    {
        const int side = s == 26 ? FROM_RIGHT : FROM_LEFT;
        gravcreate(game, 0, side);
        gravcreate(game, 1, side, 10);
        gravcreate(game, 4, side, 40);
        gravcreate(game, 5, side, 50);
        next(game, 0, 20);
        break;
    }
    case 28:
    case 29:
        // Seven enemies: counts 1 to 6 come back here after a delay of 8, and count 7 moves on to
        // state 3.
        game.swnstate4++;
        gravcreate(game, randomof(6), s == 28 ? FROM_LEFT : FROM_RIGHT);
        if (game.swnstate4 <= 6)
        {
            next(game, s, 8);
        }
        else
        {
            next(game, 3, 15);
        }
        game.swnstate2 = 0;
        break;
    case 30:
    case 31:
    {
        game.swnstate4++;
        // The row is drawn from 0 to 2 so that its mirror falls in 3 to 5; both enemies come from
        // the same side.
        const int row = randomof(3);
        const int side = s == 30 ? FROM_LEFT : FROM_RIGHT;
        gravcreate(game, row, side);
        gravcreate(game, 5 - row, side);
        if (game.swnstate4 <= 2)
        {
            next(game, s, 14);
        }
        else
        {
            next(game, 3, 15);
        }
        game.swnstate2 = 0;
        break;
    }
    }
}
