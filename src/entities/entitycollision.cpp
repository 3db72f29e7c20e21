// The player's collision pass, once per frame after everything has moved: enemies, platforms,
// touchable items, gravity lines, the escorted crewman, being stuck in a wall, damage zones and
// trigger zones. It only records what happened; the touched entities act next frame.
#include "entities/entityclass.h"

#include "game/gameclass.h"
#include "graphics/gxgraphicsclass.h"
#include "platform/musicclass.h"
#include "platform/soundconstants.h"
#include "world/mapclass.h"

namespace
{
constexpr int DEATHSEQ_START = 30;

bool insheet(const std::vector<surface>& sheet, int frame)
{
    return frame >= 0 && frame < int(sheet.size());
}
} // namespace

// Two plain sprites only collide where both have a visible pixel; a frame outside the sheet
// draws nothing and so hits nothing.
bool entityclass::spritescollide(const gxgraphicsclass& gxgfx, int a, int b) const
{
    const std::vector<surface>& sheet = gxgfx.flipmode ? gxgfx.flipsprites : gxgfx.sprites;
    const entclass& ea = entities[a];
    const entclass& eb = entities[b];
    if (!insheet(sheet, ea.drawframe) || !insheet(sheet, eb.drawframe))
    {
        return false;
    }
    return pixeloverlap(sheet[ea.drawframe], int(ea.xp), int(ea.yp), sheet[eb.drawframe],
                        int(eb.xp), int(eb.yp));
}

void entityclass::entitycollisioncheck(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                                       musicclass& music)
{
    const int p = getplayer();
    if (p < 0)
    {
        return;
    }
    if (entities[p].active)
    {
        playertouches(gxgfx, game, map, music, p);
    }
    if (game.supercrewmate)
    {
        supercrewmatetouches(gxgfx, game, map);
    }

    pushout(p, game, map);
    if (game.supercrewmate)
    {
        pushout(getscm(), game, map);
    }

    if (!map.invincibility && checkdamage())
    {
        game.deathseq = DEATHSEQ_START;
    }
    if (game.supercrewmate && !map.invincibility && scmcheckdamage())
    {
        game.scmhurt = true;
        game.deathseq = DEATHSEQ_START;
    }

    activetrigger = -1;
    const int trigger = checktrigger();
    if (trigger != -1)
    {
        game.state = trigger;
        game.statedelay = 0;
    }
}

void entityclass::playertouches(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                                musicclass& music, int p)
{
    for (int j = 0; j < nentity; j++)
    {
        entclass& e = entities[j];
        if (j == p || !e.active || entities[p].rule != RULE_PLAYER)
        {
            continue;
        }
        if (e.rule == RULE_HAZARD && e.harmful && entitycollide(p, j) && !map.invincibility)
        {
            const bool pixelexact = entities[p].size == DRAW_SPRITE &&
                                    (e.size == DRAW_SPRITE || e.size == DRAW_SPRITE_ARROWS);
            if (!pixelexact || spritescollide(gxgfx, p, j))
            {
                game.deathseq = DEATHSEQ_START;
            }
        }
        if (e.rule == RULE_PLATFORM && entitycollide(p, j))
        {
            // The platform pass puts the block back next frame.
            removeblockat(int(e.xp), int(e.yp));
        }
        if ((e.rule == RULE_TOUCH || e.rule == RULE_CREW) && e.onentity > 0 && entitycollide(p, j))
        {
            e.state = e.onentity;
        }
        if (e.rule == RULE_HLINE && game.deathseq == -1 && e.onentity > 0 &&
            entityhlinecollide(p, j))
        {
            music.playef(SFX_BLIP, 10);
            game.flipgravity(true);
            // The line turns the player round at no less than speed 1.
            double& vy = entities[p].vy;
            if (game.gravitycontrol == 0 && vy < 1)
            {
                vy = 1;
            }
            if (game.gravitycontrol == 1 && vy > -1)
            {
                vy = -1;
            }
            e.state = e.onentity;
            e.life = 6;
        }
        if (e.rule == RULE_VLINE && game.deathseq == -1 && e.onentity > 0 &&
            entityvlinecollide(p, j))
        {
            e.state = e.onentity;
            e.life = 4;
        }
    }
}

void entityclass::supercrewmatetouches(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map)
{
    for (int s = 0; s < nentity; s++)
    {
        if (!entities[s].active || entities[s].type != ETYPE_SUPERCREWMATE)
        {
            continue;
        }
        for (int j = 0; j < nentity; j++)
        {
            entclass& e = entities[j];
            if (j == s || !e.active)
            {
                continue;
            }
            if (e.rule == RULE_HAZARD && e.harmful && entitycollide(s, j) && !map.invincibility)
            {
                const bool pixelexact = entities[s].size == DRAW_SPRITE && e.size == DRAW_SPRITE;
                if (!pixelexact || spritescollide(gxgfx, s, j))
                {
                    game.deathseq = DEATHSEQ_START;
                    game.scmhurt = true;
                }
            }
            if (e.rule == RULE_PLATFORM && entitycollide(s, j))
            {
                removeblockat(int(e.xp), int(e.yp));
            }
            if (e.type == ETYPE_CHECKPOINT && e.rule == RULE_TOUCH && e.onentity > 0 &&
                entitycollide(s, j))
            {
                e.state = e.onentity;
            }
        }
    }
}

// A figure stuck in a wall with no free shortened move is lifted 3 pixels against gravity.
void entityclass::pushout(int t, gameclass& game, mapclass& map)
{
    entclass& e = entities[t];
    skipdirblocks = true;
    if (!testwallsx(t, map, int(e.xp), int(e.yp)))
    {
        e.yp += game.gravitycontrol == 0 ? -3 : 3;
    }
    skipdirblocks = false;
}
