// Independent pieces of work spread over a few of the machine's cores.
#pragma once

#include <functional>

// Calls work(0) .. work(n - 1), each once, on up to `most` threads, the caller's among them, and
// returns once every call has returned. Each call may touch only what is its own; the first
// exception one throws is thrown again here, after the rest have finished.
void inparallel(int n, int most, const std::function<void(int)>& work);
