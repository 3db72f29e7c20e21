// Trace lines to stderr, or to whatever sink a test has put in place.
#include "host/hosttrace.h"

#include <cstdio>
#include <mutex>

namespace
{
std::mutex tracelock;
std::function<void(const std::string&)> tracesink;
} // namespace

void hosttrace(const std::string& line)
{
    // The sink runs outside the lock, so it may trace in turn.
    std::function<void(const std::string&)> sink;
    {
        std::lock_guard<std::mutex> hold(tracelock);
        sink = tracesink;
    }
    if (sink)
    {
        sink(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

void sethosttracesink(std::function<void(const std::string&)> sink)
{
    std::lock_guard<std::mutex> hold(tracelock);
    tracesink = std::move(sink);
}
