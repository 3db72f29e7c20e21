// The random source must give the same reals for a seed on every machine: replays rely on it.
#include "host/hostrandom.h"

#include <gtest/gtest.h>

TEST(hostrandom, knownsequenceperseed)
{
    // xoshiro256** seeded by splitmix64, top 53 bits over 2^53, worked out independently.
    struct seedcase
    {
        uint64_t seed;
        double first[3];
    };
    const seedcase cases[] = {
        {1, {0.7029218331588505, 0.5204366199388569, 0.5741057000197225}},
        {0, {0.6012629994179048, 0.7477740925472398, 0.10301998939503632}},
        {12345, {0.7438081631565894, 0.13004553462783452, 0.9633344930128545}},
    };
    for (const seedcase& c : cases)
    {
        hostrandom r(c.seed);
        for (double expected : c.first)
        {
            EXPECT_EQ(r.next(), expected) << "seed " << c.seed;
        }
        r.reseed(c.seed);
        EXPECT_EQ(r.next(), c.first[0]) << "reseeding starts over";
    }
}

TEST(hostrandom, staysinunitinterval)
{
    hostrandom r(99);
    double lowest = 1;
    double highest = 0;
    for (int i = 0; i < 100000; i++)
    {
        const double v = r.next();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, 0.001);
    EXPECT_GT(highest, 0.999);
}
