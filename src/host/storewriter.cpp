// The stores' writer: a queue of whole-file changes, at most one waiting per file, made in order.
#include "host/storewriter.h"

// Numbers each change under the lock, then makes it inside put or, with a thread, in run. For the
// thread, queue holds the change and order its path's turn; make runs with the lock released. Both
// ways record the result in done, where outcome looks it up by path and number.
storewriter::storewriter(work maker, storewrites when) : make(std::move(maker))
{
    if (when == storewrites::background)
    {
        thread = std::thread([this] { run(); });
    }
}

storewriter::~storewriter()
{
    if (!thread.joinable())
    {
        return;
    }
    {
        std::lock_guard<std::mutex> hold(lock);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
}

long storewriter::put(storechange change)
{
    std::unique_lock<std::mutex> hold(lock);
    const long n = ++asked;
    if (!thread.joinable())
    {
        hold.unlock();
        std::string error;
        const bool ok = make(change, error);
        hold.lock();
        done[change.path] = made{n, ok, std::move(error)};
        return n;
    }
    const std::string path = change.path;
    // A path already waiting keeps its place in order and only its change is replaced, so order
    // never lists a path twice.
    if (queue.insert_or_assign(path, waiting{n, std::move(change)}).second)
    {
        order.push_back(path);
    }
    hold.unlock();
    wake.notify_one();
    return n;
}

storestate storewriter::outcome(const std::string& path, long n, std::string& error)
{
    std::lock_guard<std::mutex> hold(lock);
    const auto it = done.find(path);
    // Change 4, overtaken by 5, reads as writing until done holds 5, then takes 5's result.
    if (it == done.end() || it->second.n < n)
    {
        return storestate::writing;
    }
    error = it->second.error;
    return it->second.ok ? storestate::ondisk : storestate::failed;
}

void storewriter::waitall()
{
    std::unique_lock<std::mutex> hold(lock);
    settled.wait(hold, [this] { return order.empty() && !busy; });
}

void storewriter::run()
{
    std::unique_lock<std::mutex> hold(lock);
    for (;;)
    {
        wake.wait(hold, [this] { return stopping || !order.empty(); });
        // Empty here means stopping is set, so a stop still drains the queue first.
        if (order.empty())
        {
            return;
        }
        const std::string path = order.front();
        order.pop_front();
        waiting next = std::move(queue.at(path));
        queue.erase(path);
        // Set before unlocking: order may already be empty, and waitall would otherwise return
        // mid-change.
        busy = true;
        hold.unlock();
        std::string error;
        const bool ok = make(next.change, error);
        hold.lock();
        done[path] = made{next.n, ok, std::move(error)};
        busy = false;
        settled.notify_all();
    }
}
