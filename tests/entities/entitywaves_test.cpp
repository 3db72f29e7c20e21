// The Zuviridoz wave generator, driven the way the game logic drives it: the survival game's
// bands and delays, the Vuvov Evazoriro's patterns, the same waves for the same seed, and the
// colour cycle.
#include "entitytestsupport.h"

#include "host/hostservices.h"

#include <tuple>
#include <vector>

namespace
{
// One enemy as it was sent: the generator call, where it starts and which way it flies.
using sent = std::tuple<int, double, double, int>;
} // namespace

class entitywaves : public entityroom
{
protected:
    void SetUp() override
    {
        entityroom::SetUp();
        startgame(0);
    }

    void startgame(int swngame)
    {
        obj.init();
        game.swngame = swngame;
        game.swnstate = game.swnstate2 = game.swnstate3 = game.swnstate4 = 0;
        game.swndelay = 0;
        game.swntimer = swngame == 0 ? 1799 : 0;
        game.swncolstate = 3;
        game.deathcounts = 0;
        game.swndeaths = 0;
    }

    // n generator calls as the game logic makes them; every enemy created, by call.
    std::vector<sent> run(int n)
    {
        std::vector<sent> out;
        for (int call = 1; call <= n; call++)
        {
            const int before = obj.nentity;
            if (game.swngame == 0)
            {
                game.swntimer--;
            }
            obj.generateswnwave(game, m.help, game.swngame);
            for (int k = before; k < obj.nentity; k++)
            {
                out.emplace_back(call, ent(k).xp, ent(k).yp, ent(k).behave);
            }
            // Keep the pool from filling: the enemies never fly in these runs.
            for (int k = 0; k < obj.nentity; k++)
            {
                ent(k).active = false;
            }
            obj.cleanup();
        }
        return out;
    }
};

TEST_F(entitywaves, thesurvivalgamesendsitsfirstenemyonthe27thcall)
{
    const std::vector<sent> first = run(27);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(std::get<0>(first[0]), 27);
    EXPECT_EQ(std::get<1>(first[0]), -150); // from the left
    EXPECT_EQ(std::get<3>(first[0]), 0);
    const double y = std::get<2>(first[0]);
    EXPECT_TRUE(y == 58 || y == 78 || y == 98 || y == 118 || y == 138 || y == 158) << y;
}

TEST_F(entitywaves, deathssincethestartlengthenthedelay)
{
    struct row
    {
        int deaths, firstcall;
    };
    const row rows[] = {{7, 27}, {8, 29}, {16, 31}, {26, 35}};
    for (const row& r : rows)
    {
        startgame(0);
        game.deathcounts = 40 + r.deaths;
        game.swndeaths = 40;
        const std::vector<sent> out = run(40);
        ASSERT_FALSE(out.empty()) << r.deaths;
        EXPECT_EQ(std::get<0>(out[0]), r.firstcall) << r.deaths;
    }
}

TEST_F(entitywaves, thelastfivesecondsbounceonefromtherighteverytenframes)
{
    game.swntimer = 151;
    game.swnstate2 = 0;
    game.swnstate3 = 0;
    const std::vector<sent> out = run(60);
    std::vector<int> calls;
    std::vector<double> rows;
    for (const sent& s : out)
    {
        calls.push_back(std::get<0>(s));
        rows.push_back((std::get<2>(s) - 58) / 20);
        EXPECT_EQ(std::get<1>(s), 470);
        EXPECT_EQ(std::get<3>(s), 1);
    }
    EXPECT_EQ(calls, (std::vector<int>{10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(rows, (std::vector<double>{1, 2, 3, 4, 5, 5}));
}

TEST_F(entitywaves, thesameseedgivesthesamewaves)
{
    host().random->reseed(42);
    const std::vector<sent> once = run(1800);
    startgame(0);
    host().random->reseed(42);
    const std::vector<sent> again = run(1800);
    EXPECT_GT(once.size(), 100u);
    EXPECT_EQ(once, again);

    startgame(1);
    host().random->reseed(42);
    const std::vector<sent> endless = run(3000);
    startgame(1);
    host().random->reseed(42);
    EXPECT_EQ(run(3000), endless);
    startgame(1);
    host().random->reseed(43);
    EXPECT_NE(run(3000), endless);
}

TEST_F(entitywaves, twohalfwallsfromthelefteveryelevenframesthenapause)
{
    startgame(1);
    game.swnstate = 10;
    const std::vector<sent> out = run(80);
    std::vector<std::pair<int, int>> waves; // call, number of enemies
    for (const sent& s : out)
    {
        EXPECT_EQ(std::get<1>(s), -150);
        if (waves.empty() || waves.back().first != std::get<0>(s))
        {
            waves.emplace_back(std::get<0>(s), 0);
        }
        waves.back().second++;
    }
    ASSERT_GE(waves.size(), 6u);
    const std::vector<std::pair<int, int>> expect = {{1, 3},  {12, 3}, {23, 3},
                                                     {34, 3}, {45, 3}, {56, 3}};
    const std::vector<std::pair<int, int>> firstsix(waves.begin(), waves.begin() + 6);
    EXPECT_EQ(firstsix, expect);
    // 31 calls after the last wall, state 0 chooses again.
    EXPECT_GE(waves.size() > 6 ? waves[6].first : 1000, 56 + 31 + 1);
}

TEST_F(entitywaves, enemiestakethecolourstepandrecolouronlythelivezuviridozenemies)
{
    const int expect[] = {11, 6, 8, 12, 9, 7, 0};
    for (int t = 0; t < 7; t++)
    {
        EXPECT_EQ(obj.swncolour(t), expect[t]);
    }
    obj.gravcreate(game, 0, 0);
    EXPECT_EQ(ent(0).colour, COL_LIGHT_GREY); // the survival game's enemies are grey

    startgame(1);
    game.swncolstate = 4;
    obj.gravcreate(game, 0, 0);
    obj.gravcreate(game, 2, 1, 10, 5);
    const int other = create(0, 0, ENTITY_ENEMY, BEHAVE_STILL, 0);
    EXPECT_EQ(ent(0).colour, 9);
    EXPECT_EQ(ent(1).xp, 480);
    EXPECT_EQ(ent(1).yp, 103);
    ent(1).active = false;
    obj.swnenemiescol(0);
    EXPECT_EQ(ent(0).colour, 11);
    EXPECT_EQ(ent(1).colour, 9);
    EXPECT_EQ(ent(other).colour, COL_PINK);
}
