/*
 * Threads draw indices from one shared atomic counter until it reaches n, so a slow piece of work
 * holds up only the thread that took it.
 */
#include "host/hostparallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

void inparallel(int n, int most, const std::function<void(int)>& work)
{
    std::atomic<int> next{0};
    std::mutex lock;
    std::exception_ptr failure;
    const auto taketurns = [&]
    {
        for (int k = next++; k < n; k = next++)
        {
            try
            {
                work(k);
            }
            catch (...)
            {
                // Calls may throw at the same time, so the lock guards failure; the loop then goes
                // on to the next index.
                const std::lock_guard<std::mutex> hold(lock);
                if (!failure)
                {
                    failure = std::current_exception();
                }
            }
        }
    };
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    // With n = 10, 8 cores and most = 4 this gives 3 helpers, the caller being the fourth thread.
    const int helpers = std::clamp(std::min(n, cores), 1, std::max(most, 1)) - 1;
    std::vector<std::thread> threads;
    for (int t = 0; t < helpers; t++)
    {
        threads.emplace_back(taketurns);
    }
    taketurns();
    for (std::thread& t : threads)
    {
        t.join();
    }
    if (failure)
    {
        std::rethrow_exception(failure);
    }
}
