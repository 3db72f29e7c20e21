// Puts the stores' changes on disk one after another, on a thread of its own when asked, so that
// a frame that saves never waits for a slow disk.
#pragma once

#include "host/storebacking.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

enum class storewrites
{
    // Inside the call that asks: what a run of frames does then never depends on the disk.
    atonce,
    // On the writer's own thread, the caller asking later what became of each change.
    background,
};

class storewriter
{
public:
    // Makes one change; false, with the reason in error, when it did not reach disk.
    using work = std::function<bool(const storechange& change, std::string& error)>;

    storewriter(work make, storewrites when);
    // Makes every change asked for before it returns: none is dropped.
    ~storewriter();
    storewriter(const storewriter&) = delete;
    storewriter& operator=(const storewriter&) = delete;

    // Returns the change's number. The changes of one path are made in the order asked for; one
    // overtaken by a later change of its path before it starts is never made, and shares the
    // later one's outcome.
    long put(storechange change);
    // What became of change n of path, the last asked for it; error says why it failed.
    storestate outcome(const std::string& path, long n, std::string& error);
    // Returns once every change asked for so far has been made.
    void waitall();

private:
    struct waiting
    {
        long n = 0;
        storechange change;
    };
    struct made
    {
        long n = 0;
        bool ok = true;
        std::string error;
    };

    work make;
    std::mutex lock;
    std::condition_variable wake;
    std::condition_variable settled;
    long asked = 0;
    // At most one change waits per path; order holds the paths in the order they came.
    std::map<std::string, waiting> queue;
    std::deque<std::string> order;
    // The last change made of each path.
    std::map<std::string, made> done;
    bool busy = false;
    bool stopping = false;
    std::thread thread;

    void run();
};
