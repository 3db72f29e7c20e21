// Work spread over threads: every piece runs exactly once, and a failure reaches the caller only
// once every piece has run.
#include "host/hostparallel.h"
#include "host/paralleltask.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

TEST(hostparallel, everypiecerunsonce)
{
    struct spread
    {
        int n;
        int most;
    };
    const spread cases[] = {{0, 3}, {1, 3}, {17, 1}, {17, 3}, {17, 64}, {5, 0}};
    for (const spread& c : cases)
    {
        std::vector<std::atomic<int>> runs(c.n);
        inparallel(c.n, c.most, [&](int k) { runs[k]++; });
        for (int k = 0; k < c.n; k++)
        {
            EXPECT_EQ(runs[k], 1) << "piece " << k << " of " << c.n << " on " << c.most;
        }
    }
}

TEST(hostparallel, afailurecomesbackafterthewholerun)
{
    std::atomic<int> ran{0};
    EXPECT_THROW(inparallel(12, 3,
                            [&](int k)
                            {
                                ran++;
                                if (k % 4 == 1)
                                {
                                    throw std::runtime_error("piece " + std::to_string(k));
                                }
                            }),
                 std::runtime_error);
    EXPECT_EQ(ran, 12);
}

// Started on a thread of its own: the caller goes on meanwhile, and waiting (or the end of the
// task) finds every piece done; a failure is thrown by the first wait only.
TEST(hostparallel, ataskrunsbesidethecallerandisawaited)
{
    std::vector<std::atomic<int>> runs(9);
    {
        paralleltask task(9, 3, [&](int k) { runs[k]++; });
    }
    for (const auto& r : runs)
    {
        EXPECT_EQ(r, 1);
    }
    paralleltask failing(5, 2,
                         [](int k)
                         {
                             if (k == 3)
                             {
                                 throw std::runtime_error("piece 3");
                             }
                         });
    EXPECT_THROW(failing.wait(), std::runtime_error);
    EXPECT_NO_THROW(failing.wait());
}
