// The movement figures and a fading platform through the real game: pad presses, the game
// frame's passes and the render phase's contact counters and animation.
#include "shell/playfixture.h"

#include <vector>

namespace
{
const char* const O = "BUTTON_96";
const char* const RIGHT = "BUTTON_22";
} // namespace

class entityplay : public playtest
{
protected:
    // Steps n frames and gives the player's speed on one axis after each.
    std::vector<double> speeds(int n, double entclass::*speed)
    {
        std::vector<double> out;
        for (int k = 0; k < n; k++)
        {
            run.step();
            out.push_back(player().*speed);
        }
        return out;
    }

    static void expectspeeds(const std::vector<double>& got, const std::vector<double>& want)
    {
        ASSERT_EQ(got.size(), want.size());
        for (size_t k = 0; k < got.size(); k++)
        {
            EXPECT_DOUBLE_EQ(got[k], want[k]) << "frame " << k + 1;
        }
    }
};

TEST_F(entityplay, holdingrightrunsto6andalonghold)
{
    play(corridor(), 40, FLOOR_Y);
    settle();
    pad(RIGHT, 1);
    expectspeeds(speeds(5, &entclass::vx), {1.9, 3.8, 5.7, 6, 6});
    run.run(10);
    pad(RIGHT, 0);
    expectspeeds(speeds(5, &entclass::vx), {4.9, 3.8, 2.7, 1.6, 0});
}

TEST_F(entityplay, aflipfromthefloorreachesminus10)
{
    play(corridor(), 100, FLOOR_Y);
    settle();
    pad(O, 1);
    run.step(); // the flip: vy -4, ay -3, then this frame's logic
    EXPECT_EQ(game.gravitycontrol, 1);
    EXPECT_DOUBLE_EQ(player().vy, -6.75);
    expectspeeds(speeds(2, &entclass::vy), {-9.5, -10});
    // In the air with gravity up, facing left as play starts: the upside-down air picture.
    ASSERT_EQ(player().dir, 0);
    EXPECT_EQ(player().drawframe, player().tile + 10);
}

TEST_F(entityplay, adisappearingplatformfadesinthegameframe)
{
    // A platform over a pit; the player stands on it.
    play(bandedroom({{0, 1, 1}}), 100, 100);
    const int platform = obj.createentity(game, 96, 123, ENTITY_DISAPPEARING_PLATFORM, 40);
    std::vector<int> shown;
    for (int n = 1; n <= 14; n++)
    {
        run.step();
        shown.push_back(obj.entities[platform].invis ? -1 : obj.entities[platform].drawframe);
    }
    // Touched in the first frame, T + 1 at frame 5, T + 2 at 8, T + 3 at 11, gone at 14.
    EXPECT_EQ(shown, (std::vector<int>{40, 40, 40, 40, 41, 41, 41, 42, 42, 42, 43, 43, 43, -1}));
    run.run(3);
    EXPECT_GT(player().yp, 102);
}
