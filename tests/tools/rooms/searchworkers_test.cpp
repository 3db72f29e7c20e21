// The worker processes the room searches run in: answers come back in the jobs' order whatever
// order the workers end in, a worker that throws, exits with an error, dies or sends nothing is
// a failure and never an empty answer, and a run ended early leaves no worker behind.
#include "rooms/searchworkers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using answers = std::vector<searchworkers::answer>;

answers runall(int most, const std::vector<searchworkers::job>& jobs)
{
    searchworkers workers;
    workers.most = most;
    answers out;
    workers.run(jobs,
                [&](size_t k, const searchworkers::answer& a)
                {
                    EXPECT_EQ(k, out.size());
                    out.push_back(a);
                    return true;
                });
    return out;
}

// No process this test started is left, running or unreaped.
bool noworkerleft()
{
    return waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

TEST(SearchWorkers, AnswersComeInTheJobsOrderWhicheverWorkerEndsFirst)
{
    std::vector<searchworkers::job> jobs;
    for (int k = 0; k < 7; k++)
    {
        // The first jobs take longest, so the workers end in the other order.
        jobs.push_back(
            [k]
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(40 * (7 - k)));
                return std::string(size_t(k) * 40000, char('a' + k));
            });
    }
    const answers alone = runall(1, jobs);
    const answers side = runall(3, jobs);
    ASSERT_EQ(alone.size(), 7u);
    ASSERT_EQ(side.size(), 7u);
    for (size_t k = 0; k < 7; k++)
    {
        EXPECT_FALSE(side[k].failure) << k << ": " << *side[k].failure;
        EXPECT_EQ(side[k].bytes, std::string(k * 40000, char('a' + k))) << k;
        EXPECT_EQ(side[k].bytes, alone[k].bytes) << k;
    }
    EXPECT_TRUE(noworkerleft());
}

struct failingcase
{
    const char* what;
    searchworkers::job job;
    const char* failure;
};

TEST(SearchWorkers, AWorkerThatFailsIsAFailureAndTheOthersStillAnswer)
{
    const std::vector<failingcase> cases = {
        {"throws", []() -> std::string { throw std::runtime_error("no room"); },
         "it threw: no room"},
        {"exits with an error", []() -> std::string { _exit(3); }, "its worker exited with code 3"},
        {"dies", []() -> std::string { std::abort(); }, "its worker died of signal Aborted"},
        {"is killed",
         []() -> std::string
         {
             raise(SIGKILL);
             return "late";
         },
         "its worker died of signal Killed"},
        {"ends and sends nothing", []() -> std::string { _exit(0); },
         "its worker sent 0 bytes, no whole answer"},
    };
    for (const failingcase& c : cases)
    {
        const searchworkers::job fine = [] { return std::string("fine"); };
        const answers got = runall(2, {fine, c.job, fine});
        ASSERT_EQ(got.size(), 3u) << c.what;
        ASSERT_TRUE(got[1].failure) << c.what << " was taken for \"" << got[1].bytes << "\"";
        EXPECT_EQ(*got[1].failure, c.failure) << c.what;
        for (size_t k : {0u, 2u})
        {
            EXPECT_FALSE(got[k].failure) << c.what;
            EXPECT_EQ(got[k].bytes, "fine") << c.what;
        }
        EXPECT_TRUE(noworkerleft()) << c.what;
    }
    // In the tool's own process, a job that throws is a failure as well.
    const answers alone = runall(1, {cases[0].job});
    ASSERT_TRUE(alone[0].failure);
    EXPECT_EQ(*alone[0].failure, "it threw: no room");
}

TEST(SearchWorkers, ARunEndedEarlyKillsTheWorkersStillRunning)
{
    const searchworkers::job quick = [] { return std::string("taken"); };
    const searchworkers::job slow = []
    {
        std::this_thread::sleep_for(std::chrono::seconds(60));
        return std::string("too late");
    };
    searchworkers workers;
    workers.most = 3;
    std::vector<size_t> heard;
    const auto began = std::chrono::steady_clock::now();
    workers.run({quick, slow, slow, quick},
                [&](size_t k, const searchworkers::answer&)
                {
                    heard.push_back(k);
                    return false;
                });
    EXPECT_EQ(heard, std::vector<size_t>{0});
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(30));
    EXPECT_TRUE(noworkerleft());
}
} // namespace
