// The real game booted headless, with an empty fixture room and a frame that runs the entity
// passes, the collision pass and the render phase's contact and animation pass in the order the
// game frame runs them.
#pragma once

#include "entities/entityclass.h"
#include "headlessgame.h"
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

    // One game frame's entity work: the platform passes with the player's carry, every other
    // slot from the highest down, the collision pass, the clean-up, then the render phase's
    // contact counters and animation.
    void frame()
    {
        const int player = obj.getplayer();
        if (obj.vertplatforms)
        {
            for (int i = obj.nentity - 1; i >= 0; i--)
            {
                if (ent(i).isplatform && ent(i).vx == 0)
                {
                    obj.removeblockat(int(ent(i).xp), int(ent(i).yp));
                    step(i);
                    obj.createblock(BLOCK, int(ent(i).xp), int(ent(i).yp), ent(i).w, ent(i).h);
                    obj.movingplatformfix(i, map);
                }
            }
        }
        if (obj.horplatforms)
        {
            for (int i = obj.nentity - 1; i >= 0; i--)
            {
                if (ent(i).isplatform && ent(i).vy == 0)
                {
                    obj.removeblockat(int(ent(i).xp), int(ent(i).yp));
                    step(i);
                    obj.hormovingplatformfix(i, map);
                }
            }
            if (player >= 0)
            {
                int carry = int(obj.entitycollideplatformfloor(map, player));
                if (carry <= -1000)
                {
                    carry = int(obj.entitycollideplatformroof(map, player));
                }
                if (carry > -1000)
                {
                    ent(player).newxp = ent(player).xp + carry;
                    obj.entitymapcollision(player, map);
                }
            }
        }
        for (int i = obj.nentity - 1; i >= 0; i--)
        {
            if (!ent(i).isplatform)
            {
                step(i);
            }
        }
        obj.entitycollisioncheck(m.gxgfx, game, map, m.music);
        obj.cleanup();
        render();
    }

    void render()
    {
        for (int i = 0; i < obj.nentity; i++)
        {
            entclass& e = ent(i);
            if (e.active &&
                (e.rule == RULE_PLAYER || e.rule >= RULE_CREW || e.type == ETYPE_CUSTOM_CREWMAN))
            {
                e.onground = obj.entitycollidefloor(map, i) ? 2 : e.onground - 1;
                e.onroof = obj.entitycollideroof(map, i) ? 2 : e.onroof - 1;
            }
            obj.animateentities(i, game, m.help);
        }
    }

    void frames(int n)
    {
        for (int k = 0; k < n; k++)
        {
            frame();
        }
    }

    void step(int i)
    {
        obj.updateentities(i, m.help, game, m.music);
        obj.updateentitylogic(i, game);
        obj.entitymapcollision(i, map);
    }

    headlessgame run;
    Main& m = *run.game;
    gameclass& game = *m.game;
    mapclass& map = m.map;
    entityclass& obj = m.obj;
};
