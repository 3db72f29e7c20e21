// Entity creation: every creation number's record, and the looks that enemies and conveyors
// take from the room they are made in.
#include "entities/entityclass.h"

#include "game/gameclass.h"
#include "leveldata/roomrows.h"

#include <array>

namespace
{
// The body box shared by the player and the crew sits inside the sprite, not at its corner: a
// figure at (100, 50) collides from x 106 to 118 and from y 52 to 73.
void crewbox(entclass& e)
{
    e.cx = 6;
    e.cy = 2;
    e.w = 12;
    e.h = 21;
}

void bounds(entclass& e, int x1, int y1, int x2, int y2)
{
    e.x1 = x1;
    e.y1 = y1;
    e.x2 = x2;
    e.y2 = y2;
}

// A touchable still figure: items, checkpoints, terminals, tokens, teleporters, trophies.
void touchable(entclass& e, int tile, int colour, int onentity)
{
    // All five fields are overwritten here, so a caller that wants another rule or animation has
    // to set it after this call, as the crumbling tile and the warp token do.
    e.rule = RULE_TOUCH;
    e.tile = tile;
    e.colour = colour;
    e.onentity = onentity;
    e.animate = ANIMATE_STILL;
}

void line(entclass& e, int type, int rule, int size, int w, int h)
{
    // A line is one pixel thick, so one of w and h is 1 and the other is its length. The line
    // tests measure its reach from xp, yp, w and h.
    e.type = type;
    e.rule = rule;
    e.size = size;
    e.w = w;
    e.h = h;
    e.life = 0;
    e.onentity = 1;
}

bool collected(const std::vector<int>& slots, int index)
{
    // An index outside the list counts as not collected, so a bad or missing number leaves its
    // item in the room instead of reading past the end.
    return index >= 0 && index < int(slots.size()) && slots[index] == 1;
}

// Player-level enemies borrow the looks of ten story rooms.
const std::array<std::array<int, 2>, 10> CUSTOM_ENEMY_ROOMS = {{
    {104, 100},
    {102, 100},
    {112, 103},
    {113, 112},
    {116, 109},
    {119, 101},
    {119, 102},
    {118, 103},
    {116, 100},
    {114, 102},
}};

// A player-level enemy's colour by the room's colour number.
int customenemycolour(int group)
{
    struct groupcolour
    {
        int colour;
        std::vector<int> groups;
    };
    // Each group number from 1 to 58 stands in exactly one row, so the order of the rows does not
    // affect the result. The table is static, so its vectors are built once and not for each
    // enemy.
    static const std::array<groupcolour, 8> COLOURS = {{
        {6, {3, 7, 12, 23, 28, 34, 42, 48, 58}},
        {7, {5, 9, 22, 25, 29, 31, 38, 46, 52, 53}},
        {12, {1, 6, 14, 27, 33, 44, 50, 57}},
        {9, {4, 17, 24, 30, 37, 45, 51, 55}},
        {20, {2, 11, 15, 19, 32, 36, 49}},
        {11, {8, 10, 13, 18, 26, 35, 41, 47, 54}},
        {8, {16, 20, 39, 43, 56}},
        {17, {21, 40}},
    }};
    for (const groupcolour& c : COLOURS)
    {
        for (int g : c.groups)
        {
            if (g == group)
            {
                return c.colour;
            }
        }
    }
    // Group 0, and any number above 58, is in no row and takes this colour.
    return 6;
}
} // namespace

// Takes a slot, fills in the common fields and lets the case for the creation number do the rest.
// The meaning of vx, vy and p1 to p4 depends on the kind: a real velocity for particles, a
// behaviour and speed for movers, a length for lines, an item number for collectables. The result
// is the slot index, or -1 when no slot was to be had.
int entityclass::createentity(gameclass& game, double xp, double yp, int t, double vx, double vy,
                              int p1, int p2, int p3, int p4)
{
    const int k = newentityslot();
    if (k < 0)
    {
        return -1;
    }
    entclass& e = entities[k];
    // Kinds that set no type of their own below, such as the player and the custom crewman, keep
    // the creation number as their type.
    e.type = t;
    e.xp = xp;
    e.yp = yp;
    switch (t)
    {
    case ENTITY_PLAYER:
        crewbox(e);
        e.dir = 1;
        e.gravity = true;
        // For the player vx is a flag and not a speed: exactly 1 makes the figure invisible.
        e.invis = vx == 1;
        break;
    case ENTITY_ENEMY:
        e.type = ETYPE_MOVER;
        e.rule = RULE_HAZARD;
        e.tile = 24;
        e.colour = COL_PINK;
        e.harmful = true;
        e.animate = ANIMATE_PINGPONG4;
        e.behave = int(vx);
        e.para = int(vy);
        bounds(e, p1, p2, p3, p4);
        // The look comes last because setenemy chooses its turret part by para and then replaces
        // para, behave and some of the bounds. Set earlier, those changes would be overwritten by
        // the plain values above.
        roomenemylook(k, game.roomx, game.roomy);
        break;
    case ENTITY_MOVING_PLATFORM:
        createplatform(game, k, int(vx), int(vy), p1, p2, p3, p4);
        break;
    case ENTITY_DISAPPEARING_PLATFORM:
        e.type = ETYPE_DISAPPEARING_PLATFORM;
        touchable(e, disappearingtile(game, int(vx)), 0, 1);
        e.size = DRAW_PLATFORM4;
        // With a height of 10 the touch box runs from one pixel above the solid block to one pixel
        // below it. A player standing on the block merely meets its edge, which is no overlap, so
        // this extra pixel is what makes the contact register.
        e.cy = -1;
        e.w = 32;
        e.h = 10;
        e.behave = int(vx);
        e.para = int(vy);
        createblock(BLOCK, int(xp), int(yp), 32, 8);
        break;
    case ENTITY_CRUMBLE_TILE:
        e.type = ETYPE_CRUMBLE_TILE;
        touchable(e, 10, 0, 1);
        // This must follow touchable, which has just set RULE_TOUCH.
        e.rule = RULE_CREW;
        e.size = DRAW_TILE;
        e.cy = -1;
        e.w = 8;
        e.h = 10;
        e.behave = int(vx);
        e.para = int(vy);
        // The solid part is a separate block, 8 by 8, while the entity's own box is a pixel taller
        // on both sides so that standing on it counts as contact.
        createblock(BLOCK, int(xp), int(yp), 8, 8);
        break;
    case ENTITY_GRAVITY_TOKEN:
        e.type = ETYPE_GRAVITY_TOKEN;
        touchable(e, 11, 0, 1);
        e.behave = int(vx);
        e.para = int(vy);
        break;
    case ENTITY_PARTICLE_RED:
    case ENTITY_PARTICLE_BLUE:
        e.type = ETYPE_PARTICLE;
        e.rule = RULE_PLATFORM;
        e.size = DRAW_PARTICLE;
        // Both particle kinds end up with the same type and differ just in colour. Here vx and vy
        // are true velocities, and are not cut to whole numbers.
        e.colour = t == ENTITY_PARTICLE_RED ? COL_RED_FLICKER : COL_ORANGE_PULSE;
        e.vx = vx;
        e.vy = vy;
        e.life = 12;
        break;
    case ENTITY_COIN:
        e.type = ETYPE_COIN;
        touchable(e, 48, 0, 1);
        e.size = DRAW_HUETILE;
        e.w = 8;
        e.h = 8;
        e.para = int(vx);
        // para has to be set first, as it is the index looked up in the collected list.
        e.active = !collected(collect, e.para);
        break;
    case ENTITY_TRINKET:
    case ENTITY_TRINKET_SHOWN:
        e.type = ETYPE_TRINKET;
        touchable(e, 22, COL_TRINKET, t == ENTITY_TRINKET ? 1 : 0);
        e.para = int(vx);
        // The two kinds are opposites. An ordinary trinket is active while its slot is not
        // collected; the shown kind is active once it is, and cannot be touched because its
        // onentity is 0. An index out of range reads as not collected, so there the ordinary one
        // appears.
        e.active = collected(collect, e.para) == (t == ENTITY_TRINKET_SHOWN);
        break;
    case ENTITY_CHECKPOINT:
    {
        e.type = ETYPE_CHECKPOINT;
        // vy is the checkpoint's number. The one that matches the current save point is made
        // already lit, with onentity 0, so it does not react to a touch again; the others wait in
        // grey.
        const bool lit = game.savepoint == int(vy);
        touchable(e, 20 + int(vx), lit ? COL_PALE_BLUE : COL_GREY_PULSE, lit ? 0 : 1);
        e.para = int(vy);
        e.active = !game.nodeathmode;
        break;
    }
    case ENTITY_GRAVITY_LINE_HORIZONTAL:
        line(e, ETYPE_GRAVITY_LINE_HORIZONTAL, RULE_HLINE, DRAW_HLINE, int(vx), 1);
        break;
    case ENTITY_GRAVITY_LINE_VERTICAL:
        line(e, ETYPE_GRAVITY_LINE_VERTICAL, RULE_VLINE, DRAW_VLINE, 1, int(vx));
        break;
    case ENTITY_WARP_TOKEN:
        e.type = ETYPE_WARP_TOKEN;
        touchable(e, 18, COL_WHITE_FLICKER, 1);
        e.animate = 2;
        e.behave = int(vx);
        e.para = int(vy);
        break;
    case ENTITY_TELEPORTER:
        e.type = ETYPE_TELEPORTER;
        touchable(e, 1, COL_TELEPORTER_IDLE, 1);
        e.size = DRAW_TELEPORTER;
        e.w = 96;
        e.h = 96;
        e.para = int(vy);
        break;
    case ENTITY_CREW_GREEN:
        crewman(e, RULE_CREW, 144, COL_CREW_GREEN, 0, int(vx));
        break;
    case ENTITY_CREW_YELLOW_FLIPPED:
        crewman(e, RULE_CREW_FLIPPED, 150, COL_CREW_YELLOW, 1, int(vx));
        break;
    case ENTITY_CREW_BLUE:
        crewman(e, RULE_CREW, 144, COL_CREW_BLUE, 1, int(vx));
        break;
    case ENTITY_CREWMAN:
        // vx is the colour, p1 the starting state and p2 its parameter. A vy of 0 picks tile 0 and
        // any other value tile 144.
        crewman(e, RULE_CREW, int(vy) == 0 ? 0 : 144, int(vx), 0, p1);
        e.para = p2;
        if (p1 == AI_FACE)
        {
            // In the AI_FACE state p2 is a direction as well as para, so the figure faces the
            // right way from the start. This replaces the 0 passed to crewman.
            e.dir = p2;
        }
        break;
    case ENTITY_CREW_RED:
        crewman(e, RULE_CREW, 0, COL_RED, 1, int(vx));
        break;
    case ENTITY_TERMINAL:
    case ENTITY_TERMINAL_INERT:
        e.type = ETYPE_TERMINAL;
        touchable(e, 16 + int(vx), COL_GREY_PULSE, t == ENTITY_TERMINAL ? 1 : 0);
        e.para = int(vy);
        break;
    case ENTITY_ZUVIRIDOZ_ENEMY:
        e.rule = RULE_HAZARD;
        e.size = DRAW_SPRITE_ARROWS;
        e.tile = 78;
        e.colour = game.swngame == 1 ? swncolour(game.swncolstate) : COL_LIGHT_GREY;
        e.harmful = true;
        e.animate = ANIMATE_LOOP4;
        e.behave = int(vx);
        e.para = int(vy);
        // Limits this far outside the room leave the enemy free to travel well past both sides
        // before it meets one.
        bounds(e, -2000, -100, 5200, 340);
        break;
    case ENTITY_SUPERCREWMATE:
    {
        int mood = int(vy);
        if (mood == 2)
        {
            // A mood of 2 means that the colour decides: COL_CREW_BLUE gives mood 1 and so tile
            // 144, any other colour gives mood 0 and tile 0.
            mood = int(vx) == COL_CREW_BLUE ? 1 : 0;
        }
        crewman(e, RULE_CREW, mood == 0 ? 0 : 144, int(vx), 1, p1);
        // crewman has just written ETYPE_CREWMAN, so the type is replaced after the call. getscm,
        // scmcheckdamage and the block test in the wall checks all find this figure by its type.
        e.type = ETYPE_SUPERCREWMATE;
        bounds(e, -2000, -100, 5200, 340);
        e.para = p2;
        if (p1 == AI_FACE)
        {
            e.dir = p2;
        }
        break;
    }
    case ENTITY_TROPHY:
        createtrophy(game, k, int(vx), int(vy));
        break;
    case ENTITY_WARP_TOKEN_INERT:
        e.type = ETYPE_WARP_TOKEN;
        touchable(e, 18, COL_TRINKET, 0);
        e.size = DRAW_SPRITE6X;
        e.para = int(vy);
        break;
    case ENTITY_WARP_LINE_VERTICAL0:
    case ENTITY_WARP_LINE_VERTICAL1:
        // The creation number is passed on as the type, because customwarplinecheck recognises
        // warp lines by their four types.
        line(e, t, RULE_VLINE, DRAW_VLINE, 1, int(vx));
        e.invis = true;
        break;
    case ENTITY_WARP_LINE_HORIZONTAL2:
    case ENTITY_WARP_LINE_HORIZONTAL3:
        // customwarplinecheck expects exactly this rule on a horizontal warp line, so the two
        // places must change together. The vertical pair uses RULE_VLINE.
        line(e, t, RULE_CREW_FLIPPED, DRAW_HLINE, int(vx), 1);
        e.invis = true;
        break;
    case ENTITY_CUSTOM_CREWMAN:
    {
        const int crew = int(vy);
        // The range test comes before the lookup, so a crew number outside the table reads nothing
        // and counts as not sad.
        const bool sad = crew >= 0 && crew < NUM_CREW && customcrewmoods[crew] == 1;
        touchable(e, sad ? 144 : 0, crewcolour(crew), 1);
        e.animate = 0;
        crewbox(e);
        e.gravity = true;
        e.para = int(vx);
        // Rescued crew are recorded in customcollect, a list apart from the one for coins and
        // trinkets.
        e.active = !collected(customcollect, e.para);
        break;
    }
    case ENTITY_CUSTOM_ENEMY:
        e.type = ETYPE_MOVER;
        e.rule = RULE_HAZARD;
        e.harmful = true;
        e.behave = int(vx);
        e.para = int(vy);
        bounds(e, p1, p2, p3, p4);
        customenemylook(k);
        break;
    default:
        // Nothing makes an unknown kind; it stays a bare record at the origin.
        e.xp = 0;
        e.yp = 0;
        break;
    }
    // Until its first animation step the entity shows its own picture: a turret fires on its
    // first step and then waits, and the animation waits with it.
    e.drawframe = e.tile;
    return k;
}

void entityclass::crewman(entclass& e, int rule, int tile, int colour, int dir, int state)
{
    // The type is written here without regard to what it was, so a caller that needs another one
    // sets it afterwards.
    e.type = ETYPE_CREWMAN;
    e.rule = rule;
    e.tile = tile;
    e.colour = colour;
    crewbox(e);
    e.dir = dir;
    e.state = state;
    e.gravity = true;
}

int entityclass::disappearingtile(const gameclass& game, int vx) const
{
    // The first source that gives a tile wins: the level's custom platform tile, then a positive
    // vx, then the two rooms with a tile of their own, and last the plain 2. The same vx is also
    // stored as the entity's behave.
    if (customplatformtile > 0)
    {
        return customplatformtile;
    }
    if (vx > 0)
    {
        return vx;
    }
    if (game.roomx == 49 && game.roomy == 52)
    {
        return 18;
    }
    if (game.roomx == 50 && game.roomy == 52)
    {
        return 22;
    }
    return 2;
}

// Builds a moving platform or a conveyor in slot k, together with the solid block that is stood
// on. It also raises vertplatforms or horplatforms to record which kinds of platform the room
// holds.
void entityclass::createplatform(gameclass& game, int k, int behave, int speed, int p1, int p2,
                                 int p3, int p4)
{
    entclass& e = entities[k];
    e.type = ETYPE_MOVER;
    e.rule = RULE_PLATFORM;
    e.size = DRAW_PLATFORM4;
    e.w = 32;
    e.h = 8;
    e.tile = 1;
    // A custom tile comes before the room's platformtile. When neither is set, the platform's four
    // limits pick the tile from the table, and limits that match no row leave it at 1.
    if (customplatformtile > 0)
    {
        e.tile = customplatformtile;
    }
    else if (platformtile > 0)
    {
        e.tile = platformtile;
    }
    else
    {
        struct boxtile
        {
            int x1, y1, x2, y2, tile;
        };
        static const std::array<boxtile, 5> BOXES = {{
            {100, 70, 320, 160, 616},
            {72, 0, 248, 240, 610},
            {-20, 0, 320, 240, 413},
            {-96, -72, 400, 312, 26},
            {-32, -40, 352, 264, 27},
        }};
        for (const boxtile& b : BOXES)
        {
            if (gridmatch(p1, p2, p3, p4, b.x1, b.y1, b.x2, b.y2))
            {
                e.tile = b.tile;
            }
        }
    }

    if (behave <= BEHAVE_VERTICAL_UP || behave == BEHAVE_PUSH_Y || behave == BEHAVE_CONSTANT_B)
    {
        vertplatforms = true;
    }
    if ((behave >= BEHAVE_HORIZONTAL_LEFT && behave <= BEHAVE_PUSH_X) ||
        behave == BEHAVE_FOLLOW_LEFT || behave == BEHAVE_FOLLOW_RIGHT)
    {
        horplatforms = true;
    }
    // This follows the range tests above, which look at the original behaviour number. Once the
    // double width is noted, 2 is taken off so that the code below and hplatformat have just the
    // two plain conveyor kinds to deal with.
    if (behave == BEHAVE_WIDE_CONVEYOR_RIGHT || behave == BEHAVE_WIDE_CONVEYOR_LEFT)
    {
        e.w = 64;
        e.size = DRAW_PLATFORM8;
        behave -= 2;
    }
    e.behave = behave;
    e.para = speed;

    if (behave == BEHAVE_CONVEYOR_RIGHT || behave == BEHAVE_CONVEYOR_LEFT)
    {
        const bool right = behave == BEHAVE_CONVEYOR_RIGHT;
        horplatforms = true;
        e.animate = right ? ANIMATE_LOOP4_REVERSE_FAST : ANIMATE_LOOP4_FAST;
        if (customplatformtile > 0)
        {
            // The conveyor tiles lie at fixed distances from the custom platform tile: with a base
            // of 36, a left conveyor uses 40 and a right one 44.
            e.tile = customplatformtile + 4 + (right ? 4 : 0);
        }
        else
        {
            // settreadmillcolour overwrites the tile chosen earlier, so the 40 for a right
            // conveyor must be added after it. With the plain tile 20, a left conveyor shows 20
            // and a right one 60.
            settreadmillcolour(k, game.roomx, game.roomy);
            e.tile += right ? 40 : 0;
        }
    }
    else
    {
        e.animate = ANIMATE_STILL;
    }
    bounds(e, p1, p2, p3, p4);
    e.isplatform = true;
    // hplatformat later finds the platform by comparing its position with that of the block, so
    // both start from the same xp and yp.
    createblock(BLOCK, int(e.xp), int(e.yp), 32, 8);
}

// Every trophy starts in the grey unlit look, and lit replaces tile and colour if its condition
// holds. A number with no branch below stays grey.
void entityclass::createtrophy(gameclass& game, int k, int variant, int number)
{
    entclass& e = entities[k];
    e.type = ETYPE_TROPHY;
    touchable(e, 180 + variant, COL_GREY_PULSE, 1);
    e.para = number;

    // A negative bestgamedeaths means that there is no finished game to judge. Without this test
    // it would pass every death limit, being smaller than all of them.
    const bool completed = game.bestgamedeaths > -1;
    auto fewdeaths = [&](int most) { return completed && game.bestgamedeaths <= most; };
    auto lit = [&](int tile, int colour)
    {
        // The variant shifts the lit picture just as it shifts the unlit one: variant 1 goes from
        // tile 181 to 185 when the base is 184.
        e.tile = tile + variant;
        e.colour = colour;
    };
    // The time-trial trophies: trial n's best rank, each in its own colour.
    static const std::array<int, 6> TRIALTILE = {184, 186, 184, 184, 184, 184};
    static const std::array<int, 6> TRIALCOLOUR = {31, 35, 33, 32, 34, 30};
    if (number >= 1 && number <= 6)
    {
        // Numbers start at 1 and the arrays at 0, hence the subtraction; the range test above
        // keeps the index between 0 and 5.
        if (game.bestrank[number - 1] >= 3)
        {
            lit(TRIALTILE[number - 1], TRIALCOLOUR[number - 1]);
        }
        return;
    }
    // The Zuviridoz trophies: a best rank of number - 12 or more.
    static const std::array<int, 6> SWNCOLOUR = {39, 39, 39, 38, 36, 40};
    if (number >= 13 && number <= 18)
    {
        // Number 13 needs a rank of at least 1 and number 18 a rank of 6, so a higher rank lights
        // every trophy below it too.
        if (game.swnbestrank >= number - 12)
        {
            lit(182, SWNCOLOUR[number - 13]);
        }
        return;
    }
    switch (number)
    {
    case 7:
    case 8:
        if (game.unlock[number == 7 ? 5 : 19])
        {
            lit(188, 37);
            e.h = 19;
        }
        break;
    case 9:
        // The limit itself still counts: exactly 50 deaths lights this trophy, and with it those
        // for 100, 250 and 500.
        if (fewdeaths(50))
        {
            lit(182, 40);
        }
        break;
    case 10:
        if (fewdeaths(100))
        {
            lit(182, 36);
        }
        break;
    case 11:
        if (fewdeaths(250))
        {
            lit(182, 38);
        }
        break;
    case 12:
        if (fewdeaths(500))
        {
            lit(182, 39);
        }
        break;
    case 19:
        if (game.unlock[20])
        {
            // This one bypasses lit, so the variant has no effect on its tile, and it moves up and
            // to the left when it changes to the larger drawing size.
            e.tile = 3;
            e.colour = COL_RANDOM;
            e.size = DRAW_SPRITE6X;
            e.xp -= 64;
            e.yp -= 128;
        }
        break;
    }
}

// The look of a story enemy: the turret families of the two corridors, and otherwise the look of
// the room.
void entityclass::roomenemylook(int k, int x, int y)
{
    if (y == 111 && x >= 113 && x <= 117)
    {
        setenemy(0, k);
    }
    else if (x == 113 && y >= 108 && y <= 110)
    {
        setenemy(1, k);
    }
    // The room's own look is applied after the turret look, so where a room has one it has the
    // last word.
    setenemyroom(k, x, y);
}

void entityclass::customenemylook(int k)
{
    // An enemy number outside the table falls back to its first row.
    const int kind =
        customenemy >= 0 && customenemy < int(CUSTOM_ENEMY_ROOMS.size()) ? customenemy : 0;
    setenemyroom(k, CUSTOM_ENEMY_ROOMS[kind][0], CUSTOM_ENEMY_ROOMS[kind][1]);
    if (customplatformtile > 0)
    {
        // Twelve consecutive tile numbers share a colour group: tiles 36 to 47 give group 3 and so
        // colour 6. This must follow setenemyroom, whose look may set a colour too.
        entities[k].colour = customenemycolour(customplatformtile / 12);
    }
}

// Here t is the turret family and r the entity's slot. On entry para says which part to build: 0
// the turret, 1 its bullet, 2 a still piece. Any other value changes nothing. A bullet's para is
// then replaced by its speed, so a second call would not recognise the part.
void entityclass::setenemy(int t, int r)
{
    entclass& e = entities[r];
    auto box = [&e](int cx, int cy, int w, int h)
    {
        e.cx = cx;
        e.cy = cy;
        e.w = w;
        e.h = h;
    };
    auto body = [&e](int tile, int animate, int behave)
    {
        e.tile = tile;
        e.animate = animate;
        e.colour = 6;
        e.behave = behave;
    };
    if (t == 0)
    {
        switch (e.para)
        {
        case 0:
            body(60, ANIMATE_LOOP2_FAST, BEHAVE_TURRET_X);
            box(0, 0, 32, 32);
            e.x1 = -200;
            break;
        case 1:
            body(63, ANIMATE_STILL, BEHAVE_BULLET_X);
            box(1, 1, 26, 10);
            // The bullet is moved relative to the position it was created at, so this shift must
            // happen once per bullet.
            e.yp += 10;
            e.para = 9;
            e.x1 = -200;
            e.x2 = 400;
            break;
        case 2:
            body(62, ANIMATE_STILL, BEHAVE_STILL);
            box(0, 0, 32, 32);
            break;
        }
    }
    else if (t == 1)
    {
        switch (e.para)
        {
        case 0:
            body(72, ANIMATE_LOOP2_STEP2_FAST, BEHAVE_TURRET_Y);
            box(0, 24, 64, 40);
            e.size = DRAW_SPRITE2X2;
            break;
        case 1:
            body(76, ANIMATE_STILL, BEHAVE_BULLET_Y);
            box(0, 6, 32, 12);
            e.xp += 4;
            e.yp -= 4;
            // The negative value sends this family's bullet the opposite way along its axis from a
            // positive one.
            e.para = -6;
            e.x2 = 400;
            break;
        case 2:
            body(77, ANIMATE_STILL, BEHAVE_STILL);
            box(0, 0, 32, 16);
            break;
        }
    }
}

// Here t is the entity's slot, unlike in setenemy. The coordinates need not be those of the
// current room: customenemylook passes those of the story room whose look it borrows.
void entityclass::setenemyroom(int t, int rx, int ry)
{
    // A room built from its source says its enemies' look there; anywhere else they keep the
    // look they were made with.
    if (const compiledroom* room = roomrows::find(rx, ry); room && room->nenemylook > 0)
    {
        roomrows::applylook(entities[t], room->enemylook, room->nenemylook);
    }
}

void entityclass::settreadmillcolour(int t, int rx, int ry)
{
    // A room built from its source says its conveyors' colour; every other one takes the plain.
    const compiledroom* room = roomrows::find(rx, ry);
    // The colour is carried by the tile number; the entity's colour field is left alone.
    entities[t].tile = room && room->treadmill > 0 ? room->treadmill : 20;
}
