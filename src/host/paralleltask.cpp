/*
 * Runs inparallel on a thread of its own and parks anything it throws in failure, which wait reads
 * only after joining.
 */
#include "host/paralleltask.h"

#include "host/hostparallel.h"

#include <utility>

paralleltask::paralleltask(int n, int most, std::function<void(int)> pieces)
    : work(std::move(pieces))
{
    thread = std::thread(
        [this, n, most]
        {
            try
            {
                inparallel(n, most, work);
            }
            catch (...)
            {
                failure = std::current_exception();
            }
        });
}

paralleltask::~paralleltask()
{
    if (thread.joinable())
    {
        thread.join();
    }
}

void paralleltask::wait()
{
    if (thread.joinable())
    {
        thread.join();
    }
    if (failure)
    {
        // The exchange empties failure before throwing, so a second wait returns instead of
        // throwing again.
        std::rethrow_exception(std::exchange(failure, nullptr));
    }
}
