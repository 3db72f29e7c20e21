// A crowded room: 200 live entities of every common kind in a walled room. One frame of their
// logic with the collision pass and the render phase's contact and animation steps, and one
// frame of drawing them.
#include "harness/headlessgame.h"

#include "world/worldconstants.h"

#include <benchmark/benchmark.h>

namespace
{
// A fixture that both benchmarks build fresh: the constructor lays the walls and fills the entity
// list, then logic() advances the room and draw() paints it as it stands. Nothing resets the room
// between frames, so each logic() call starts from where the one before left the entities.
class crowdedroom
{
public:
    crowdedroom()
    {
        m.obj.init();
        m.map.towermode = false;
        m.map.extrarow = 0;
        for (int y = 0; y < 29; y++)
        {
            for (int x = 0; x < 40; x++)
            {
                // Besides the border, row 14 gets ledges four tiles wide with gaps of five: x % 9
                // < 4 holds for columns 0 to 3, 9 to 12, 18 to 21 and so on.
                const bool edge = x == 0 || x == 39 || y == 0 || y == 28 || (y == 14 && x % 9 < 4);
                m.map.settile(x, y, edge ? TILE_SOLID : 0);
            }
        }
        game.deathseq = -1;
        game.roomx = 105;
        game.roomy = 105;
        make(100, 100, ENTITY_PLAYER);
        make(0, 60, ENTITY_GRAVITY_LINE_HORIZONTAL, 320);
        make(200, 8, ENTITY_GRAVITY_LINE_VERTICAL, 100);
        // The bound is the entity count, not k, so the player and the two lines made above count
        // towards the limit.
        for (int k = 0; m.obj.nentity < MAX_ENTITIES; k++)
        {
            // The strides share no factor with 280 or 190, so neither coordinate repeats early.
            // For k = 8, x is 16 + 296 % 280 = 32 and y is 16 + 424 % 190 = 60.
            const double x = 16 + (k * 37) % 280;
            const double y = 16 + (k * 53) % 190;
            switch (k % 6)
            {
            case 0:
                make(x, y, ENTITY_ENEMY, BEHAVE_HORIZONTAL_LEFT + k % 2, 2, 8, 8, 312, 224);
                break;
            case 1:
                make(x, y, ENTITY_ENEMY, BEHAVE_VERTICAL_DOWN + k % 2, 3, 8, 8, 312, 224);
                break;
            case 2:
                make(x, y, ENTITY_CREWMAN, COL_CREW_RED, 0, AI_FOLLOWPLAYER);
                break;
            case 3:
                make(x, y, ENTITY_TRINKET, k % 20);
                break;
            case 4:
                make(x, y, ENTITY_CHECKPOINT, k % 2, k);
                break;
            case 5:
                make(x, y, ENTITY_TERMINAL, 0);
                break;
            }
        }
        // No touch may take anything away while we measure; a death is undone after each frame.
        for (int k = 0; k < m.obj.nentity; k++)
        {
            m.obj.entities[k].onentity = 0;
        }
    }

    void logic()
    {
        m.entitypasses(game, m.map, m.obj, m.help, m.music);
        m.obj.entitycollisioncheck(m.gxgfx, game, m.map, m.music);
        m.obj.cleanup();
        m.contactpass(game, m.map, m.obj, m.help);
        game.deathseq = -1;
    }

    void draw() { m.gxgfx.drawentities(m.map, m.obj, m.help); }

    // Counts active entries only, as nentity alone would take in inactive ones too.
    int live() const
    {
        int n = 0;
        for (int k = 0; k < m.obj.nentity; k++)
        {
            n += m.obj.entities[k].active ? 1 : 0;
        }
        return n;
    }

private:
    void make(double x, double y, int t, double vx = 0, double vy = 0, int p1 = 0, int p2 = 0,
              int p3 = 320, int p4 = 240)
    {
        m.obj.createentity(game, x, y, t, vx, vy, p1, p2, p3, p4);
    }

    // Declaration order matters here: m and game are references into run, so run must be built
    // first.
    headlessgame run{""};
    Main& m = *run.game;
    gameclass& game = *m.game;
};
} // namespace

static void entitylogicframe(benchmark::State& state)
{
    crowdedroom room;
    for (auto _ : state)
    {
        room.logic();
    }
    state.counters["entities"] = room.live();
}
BENCHMARK(entitylogicframe)->Unit(benchmark::kMicrosecond);

static void entitydrawframe(benchmark::State& state)
{
    crowdedroom room;
    // One untimed logic frame comes first, so the entities have been through their contact and
    // animation steps before the first draw. Every timed draw then paints that same state.
    room.logic();
    for (auto _ : state)
    {
        room.draw();
    }
    state.counters["entities"] = room.live();
}
BENCHMARK(entitydrawframe)->Unit(benchmark::kMicrosecond);
