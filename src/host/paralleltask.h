// Pieces of work spread over a few threads while the caller goes on with its own.
#pragma once

#include <exception>
#include <functional>
#include <thread>

class paralleltask
{
public:
    // Starts inparallel(n, most, work) on a thread of its own.
    paralleltask(int n, int most, std::function<void(int)> work);
    // Waits for the work: none is left running.
    ~paralleltask();
    paralleltask(const paralleltask&) = delete;
    paralleltask& operator=(const paralleltask&) = delete;

    // Returns once every call has returned, throwing the first exception one threw. Waiting
    // again returns at once.
    void wait();

private:
    std::function<void(int)> work;
    std::exception_ptr failure;
    std::thread thread;
};
