// Searches run side by side in worker processes. The game's state is global, so threads cannot
// share it: each job runs in a copy of this whole process (fork) and sends its answer back as
// bytes. Answers come back in the jobs' order, whichever worker ends first, so what a tool
// writes is the same whatever the number of workers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

class searchworkers
{
public:
    // What a job sent back, or why it sent nothing: a worker that exits with an error, dies of
    // a signal or sends a short answer fails, and is never taken for an empty answer.
    struct answer
    {
        std::string bytes;
        std::optional<std::string> failure;
    };
    using job = std::function<std::string()>;

    // The most workers at once; 1 runs each job in this process, one after another, as a tool
    // did before it had workers.
    int most = 1;

    // Hears an answer, in the jobs' order: false ends the run, the jobs after it unheard.
    using hearer = std::function<bool(size_t k, const answer& a)>;

    // Runs the jobs, at most `most` at a time, each answer heard as soon as it and all before it
    // are in. Every worker has ended when it returns: those still running when the run ends are
    // killed.
    void run(const std::vector<job>& jobs, const hearer& heard) const;

    // The tools' default: four workers, or one a core where there are fewer cores.
    static int defaultjobs();
    // Reads the number of "--jobs N": 1 to 64; nullopt when it is no such number.
    static std::optional<int> parsejobs(const char* text);
};
