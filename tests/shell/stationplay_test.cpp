// The lower station in play, room by room through the real room change: the bullet streams'
// rhythm and reach, the belts' carry, and the cells the belts close at the room edges.
#include "playfixture.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace
{
bool isbullet(const entclass& e)
{
    return e.active && e.type == ETYPE_MOVER &&
           (e.behave == BEHAVE_BULLET_X || e.behave == BEHAVE_BULLET_Y);
}

bool isconveyor(const entclass& e)
{
    return e.active && e.type == ETYPE_MOVER && e.rule == RULE_PLATFORM &&
           (e.behave == BEHAVE_CONVEYOR_RIGHT || e.behave == BEHAVE_CONVEYOR_LEFT);
}

// A stream seen frame by frame: the frames (from 1) on which a new bullet came in, every
// bullet's step between two frames, the furthest any bullet got along x, and the bullets on
// screen in the first frame.
struct stream
{
    std::vector<int> shots;
    std::vector<double> steps;
    double mostx = -1000;
    std::vector<double> firstframe;
};

// Plays the room for the given frames without a player, who would fall or walk out of it,
// watching the bullets along the stream's axis (x across, y upward).
stream watch(int rx, int ry, bool across, int frames)
{
    playsession s;
    enterworldroom(s.m, rx, ry, 160, 120, 0);
    s.obj.entities[s.obj.getplayer()].active = false;
    stream out;
    std::map<int, double> last;
    for (int n = 1; n <= frames; n++)
    {
        s.run.step();
        std::map<int, double> now;
        bool shot = false;
        for (int i = 0; i < s.obj.nentity; i++)
        {
            const entclass& e = s.obj.entities[i];
            if (!isbullet(e))
            {
                continue;
            }
            const double at = across ? e.xp : e.yp;
            now[i] = at;
            out.mostx = std::max(out.mostx, e.xp);
            // A slot not seen before, or one that took a new bullet further back.
            const auto before = last.find(i);
            if (before == last.end() || (across ? at < before->second : at > before->second))
            {
                shot = shot || n > 1 || (across ? at < 0 : at > 240);
            }
            else
            {
                out.steps.push_back(at - before->second);
            }
            if (n == 1 && e.yp + e.h > 0 && e.yp < 240 && e.xp + e.w > 0 && e.xp < 320)
            {
                out.firstframe.push_back(at);
            }
        }
        if (shot)
        {
            out.shots.push_back(n);
        }
        last = now;
    }
    std::sort(out.firstframe.begin(), out.firstframe.end());
    return out;
}

std::vector<int> gaps(const std::vector<int>& frames)
{
    std::vector<int> out;
    for (size_t k = 1; k < frames.size(); k++)
    {
        out.push_back(frames[k] - frames[k - 1]);
    }
    return out;
}
} // namespace

TEST(stationplay, thebulletstreamskeeptheirrhythmandreach)
{
    struct streamcase
    {
        int rx;
        int ry;
        bool across;
        int every;
        double step;
    };
    // Upward from the turret under the floor of the bullet column; rightward along the bullet
    // rows from the turret beyond the left edge.
    for (const streamcase& c :
         {streamcase{113, 109, false, 18, -6}, streamcase{113, 108, false, 18, -6},
          streamcase{114, 111, true, 14, 9}, streamcase{115, 111, true, 14, 9},
          streamcase{116, 111, true, 14, 9}})
    {
        SCOPED_TRACE(std::to_string(c.rx) + "," + std::to_string(c.ry));
        const stream s = watch(c.rx, c.ry, c.across, 120);
        ASSERT_GE(s.shots.size(), 5u);
        for (const int g : gaps(s.shots))
        {
            EXPECT_EQ(g, c.every);
        }
        for (const double d : s.steps)
        {
            EXPECT_EQ(d, c.step);
        }
        if (c.across)
        {
            // The first comes in on the first frame.
            EXPECT_EQ(s.shots[0], 1);
        }
        else
        {
            // Two bullets are already in the air on the first frame, 108 pixels apart.
            ASSERT_EQ(s.firstframe.size(), 2u);
            EXPECT_EQ(s.firstframe[1] - s.firstframe[0], 108);
        }
    }
    // The last room of the bullet rows stops its stream short of the still body at x 264.
    const stream end = watch(117, 111, true, 200);
    EXPECT_GE(end.shots.size(), 10u);
    EXPECT_LE(end.mostx, 240);
}

TEST(stationplay, everybeltcarriesfourpixelsaframeitsway)
{
    int tested = 0;
    for (int ry = 110; ry <= 113; ry++)
    {
        for (int rx = 111; rx <= 118; rx++)
        {
            playsession room;
            enterworldroom(room.m, rx, ry, 160, 120, 0);
            std::vector<entclass> belts;
            for (int i = 0; i < room.obj.nentity; i++)
            {
                if (isconveyor(room.obj.entities[i]))
                {
                    belts.push_back(room.obj.entities[i]);
                }
            }
            for (const entclass& belt : belts)
            {
                const int way = belt.behave == BEHAVE_CONVEYOR_RIGHT ? 1 : -1;
                int carried = 0;
                // On top with gravity down, and underneath with gravity up.
                for (const int gravity : {0, 1})
                {
                    playsession s;
                    const double x = belt.xp + belt.w / 2 - 12;
                    const double y = gravity == 0 ? belt.yp - 23 : belt.yp + belt.h - 2;
                    enterworldroom(s.m, rx, ry, x, y, gravity);
                    s.map.invincibility = true;
                    // As if it had stood there a frame: the carry moves the player on to where
                    // its last step meant to go.
                    s.player().newxp = x;
                    s.player().newyp = y;
                    s.run.run(2);
                    const entclass& p = s.player();
                    const bool touching = gravity == 0 ? p.onground > 0 : p.onroof > 0;
                    const double before = p.xp;
                    s.run.step();
                    const double moved = p.xp - before;
                    // Only where the player could stand: not in a wall, still beside the belt.
                    if (!touching || std::abs(p.yp - y) > 1 || s.game.roomx != rx)
                    {
                        continue;
                    }
                    SCOPED_TRACE(std::to_string(rx) + "," + std::to_string(ry) + " belt at " +
                                 std::to_string(int(belt.xp)) + "," + std::to_string(int(belt.yp)) +
                                 " gravity " + std::to_string(gravity));
                    EXPECT_EQ(moved, 4 * way);
                    carried++;
                }
                EXPECT_GT(carried, 0) << "a belt nobody can stand on in " << rx << "," << ry
                                      << " at " << belt.xp << "," << belt.yp;
                tested++;
            }
        }
    }
    EXPECT_GT(tested, 40);
}

TEST(stationplay, thebeltroomsofrow49areclosedattheiredgesinrows13and14)
{
    for (const int rx : {114, 115})
    {
        SCOPED_TRACE(rx);
        playsession s;
        enterworldroom(s.m, rx, 113, 160, 40, 0);
        for (const int row : {13, 14})
        {
            EXPECT_TRUE(s.map.collide(0, row));
            EXPECT_TRUE(s.map.collide(39, row));
        }
    }
}

TEST(stationplay, aturretshowsitsownpicturefromthefirstframe)
{
    // A turret fires on its first step and then waits; its picture must not wait with it.
    for (const auto& [rx, ry] : std::vector<std::pair<int, int>>{
             {113, 108}, {113, 109}, {113, 110}, {113, 111}, {114, 111}, {117, 111}})
    {
        SCOPED_TRACE(std::to_string(rx) + "," + std::to_string(ry));
        playsession s;
        enterworldroom(s.m, rx, ry, 160, 120, 0);
        s.run.step();
        int turrets = 0;
        for (int i = 0; i < s.obj.nentity; i++)
        {
            const entclass& e = s.obj.entities[i];
            if (e.active && e.type == ETYPE_MOVER &&
                (e.behave == BEHAVE_TURRET_X || e.behave == BEHAVE_TURRET_Y))
            {
                EXPECT_GE(e.drawframe, e.tile);
                EXPECT_LT(e.drawframe, e.tile + 4);
                turrets++;
            }
        }
        EXPECT_EQ(turrets, 1);
    }
}

namespace
{
struct figure
{
    int type;
    int x;
    int y;

    bool operator==(const figure&) const = default;
};

// The room's entities but the player, in creation order.
std::vector<const entclass*> roomentities(playsession& s)
{
    std::vector<const entclass*> out;
    for (int i = 0; i < s.obj.nentity; i++)
    {
        const entclass& e = s.obj.entities[i];
        if (e.active && e.type != ETYPE_PLAYER)
        {
            out.push_back(&e);
        }
    }
    return out;
}

std::vector<figure> figuresin(playsession& s)
{
    std::vector<figure> out;
    for (const entclass* e : roomentities(s))
    {
        out.push_back({e->type, int(e->xp), int(e->yp)});
    }
    return out;
}

std::vector<figure> loaded(int rx, int ry, bool trial)
{
    playsession s;
    s.game.intimetrial = trial;
    enterworldroom(s.m, rx, ry, 160, 120, 0);
    return figuresin(s);
}
} // namespace

TEST(stationplay, theroomsmaketheirfiguresinorder)
{
    // The checkpoint row of (117,108): one every 24 pixels, standing and hanging in turn.
    {
        playsession s;
        enterworldroom(s.m, 117, 108, 160, 120, 0);
        const std::vector<const entclass*> made = roomentities(s);
        ASSERT_EQ(made.size(), 31u);
        std::vector<int> ids;
        for (int k = 0; k < 11; k++)
        {
            const entclass& c = *made[k];
            ASSERT_EQ(c.type, ETYPE_CHECKPOINT);
            EXPECT_EQ(c.xp, 32 + 24 * k);
            EXPECT_EQ(c.yp, k % 2 == 0 ? 40 : 24);
            EXPECT_EQ(c.tile, k % 2 == 0 ? 21 : 20);
            ids.push_back(c.para);
        }
        EXPECT_EQ(ids, (std::vector<int>{444560, 444551, 444552, 444553, 444554, 444555, 444556,
                                         444557, 444558, 444559, 444550}));
    }
    // The column's head: checkpoint, cap, turret under the floor, two bullets where creation
    // leaves them, and the teleporter only outside a trial.
    const std::vector<figure> gate = {{ETYPE_CHECKPOINT, 112, 128}, {ETYPE_MOVER, 56, 40},
                                      {ETYPE_MOVER, 56, 288},       {ETYPE_MOVER, 60, 176},
                                      {ETYPE_MOVER, 60, 68},        {ETYPE_TELEPORTER, 144, 44}};
    EXPECT_EQ(loaded(113, 108, false), gate);
    EXPECT_EQ(loaded(113, 108, true), std::vector<figure>(gate.begin(), gate.end() - 1));
    // The bullet row's turret on screen and its bullets 117 pixels apart.
    const std::vector<figure> firing = loaded(113, 111, false);
    ASSERT_EQ(firing.size(), 8u);
    EXPECT_EQ(std::vector<figure>(firing.begin() + 4, firing.end()),
              (std::vector<figure>{{ETYPE_MOVER, 16, 136},
                                   {ETYPE_MOVER, 133, 146},
                                   {ETYPE_MOVER, 250, 146},
                                   {ETYPE_MOVER, 367, 146}}));
}

TEST(stationplay, theshaftsfootholdsthelasttrinketandthefourthterminal)
{
    playsession s;
    enterworldroom(s.m, 118, 114, 100, 120, 0);
    EXPECT_EQ(figuresin(s), (std::vector<figure>{{ETYPE_TRINKET, 224, 144},
                                                 {ETYPE_CHECKPOINT, 160, 152},
                                                 {ETYPE_TERMINAL, 24, 152}}));
    const std::vector<const entclass*> made = roomentities(s);
    EXPECT_EQ(made[0]->para, 5);
    EXPECT_EQ(made[1]->para, 450560);
    // The zone is made as number 16, the fourth station terminal: its prompt, script and colour
    // say so; the number itself is not kept in the block.
    int zones = 0;
    for (int k = 0; k < s.obj.nblocks; k++)
    {
        const blockclass& b = s.obj.blocks[k];
        if (b.active && b.type == ACTIVITY)
        {
            EXPECT_EQ(std::vector<int>({b.xp, b.yp, b.wp, b.hp}),
                      std::vector<int>({20, 152, 20, 16}));
            EXPECT_EQ(b.script, "terminal_station_4");
            EXPECT_EQ(b.prompt, "Press Y to activate terminal");
            EXPECT_EQ(std::vector<int>({b.r, b.g, b.b}), std::vector<int>({255, 130, 20}));
            EXPECT_EQ(b.trigger, 0);
            zones++;
        }
    }
    EXPECT_EQ(zones, 1);
}

TEST(stationplay, thebeltsshowwhichwaytheycarry)
{
    playsession s;
    enterworldroom(s.m, 114, 112, 160, 40, 0);
    int belts = 0;
    for (int i = 0; i < s.obj.nentity; i++)
    {
        const entclass& e = s.obj.entities[i];
        if (isconveyor(e))
        {
            EXPECT_EQ(e.tile, e.behave == BEHAVE_CONVEYOR_RIGHT ? 831 : 791);
            belts++;
        }
    }
    EXPECT_EQ(belts, 4);
}

TEST(stationplay, thetrialandthestorychangewhattheirroomshold)
{
    // The trial's start room flips the player back down at its line, 48 pixels long.
    for (const bool trial : {false, true})
    {
        playsession s;
        s.game.intimetrial = trial;
        enterworldroom(s.m, 112, 114, 148, 38, 1);
        int lines = 0;
        for (const entclass* e : roomentities(s))
        {
            if (e->type == ETYPE_GRAVITY_LINE_HORIZONTAL)
            {
                EXPECT_EQ(std::vector<int>({int(e->xp), int(e->yp), e->w}),
                          std::vector<int>({136, 92, 48}));
                lines++;
            }
        }
        EXPECT_EQ(lines, trial ? 1 : 0);
    }
    // Riravuvod waits in the middle band once rescued, until Zezuredez is.
    for (const bool yellow : {false, true})
    {
        playsession s;
        s.game.crewstats[CREW_RED] = true;
        s.game.crewstats[CREW_YELLOW] = yellow;
        enterworldroom(s.m, 114, 109, 60, 40, 0);
        int red = 0;
        for (const entclass* e : roomentities(s))
        {
            red += e->type == ETYPE_CREWMAN && e->colour == COL_CREW_RED ? 1 : 0;
        }
        EXPECT_EQ(red, yellow ? 0 : 1);
    }
}
