// The real game booted headless, with an empty fixture room and a frame that runs the game
// frame's entity passes, the collision pass and the render phase's contact and animation pass.
#pragma once

#include "entities/entityclass.h"
#include "harness/headlessgame.h"
#include "world/worldconstants.h"

#include <gtest/gtest.h>

class entityroom : public ::testing::Test
{
protected:
    explicit entityroom(uint64_t seed = 1) : run("", 1920, 1080, seed) {}

    void SetUp() override
    {
        obj.init();
        map.towermode = false;
        map.extrarow = 0;
        map.invincibility = false;
        for (int y = 0; y < 29; y++)
        {
            for (int x = 0; x < 40; x++)
            {
                map.settile(x, y, 0);
            }
        }
        game.deathseq = -1;
        game.gravitycontrol = 0;
        game.roomx = 105;
        game.roomy = 105;
        game.supercrewmate = false;
        game.completestop = false;
    }

    // Solid tiles over the cells x0..x1, y0..y1.
    void wall(int x0, int y0, int x1, int y1)
    {
        for (int y = y0; y <= y1; y++)
        {
            for (int x = x0; x <= x1; x++)
            {
                map.settile(x, y, TILE_SOLID);
            }
        }
    }

    int create(double x, double y, int t, double vx = 0, double vy = 0, int p1 = 0, int p2 = 0,
               int p3 = 320, int p4 = 240)
    {
        return obj.createentity(game, x, y, t, vx, vy, p1, p2, p3, p4);
    }

    entclass& ent(int i) { return obj.entities[i]; }

    // One game frame's entity work as the game frame does it (platform passes with the
    // player's carry, every other slot from the highest down, the collision pass and the
    // clean-up), then the render phase's contact counters and animation.
    void frame()
    {
        m.entitypasses(game, map, obj, m.help, m.music);
        obj.entitycollisioncheck(m.gxgfx, game, map, m.music);
        obj.cleanup();
        render();
    }

    void render() { m.contactpass(game, map, obj, m.help); }

    void frames(int n)
    {
        for (int k = 0; k < n; k++)
        {
            frame();
        }
    }

    headlessgame run;
    Main& m = *run.game;
    gameclass& game = *m.game;
    mapclass& map = m.map;
    entityclass& obj = m.obj;
};
