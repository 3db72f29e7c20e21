#include "rooms/searchworkers.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// An answer on the pipe: one byte saying whether the job ended ('a') or threw ('e'), the length
// of what follows, then the bytes.
constexpr char ANSWERED = 'a';
constexpr char THREW = 'e';
constexpr size_t HEADER = 1 + sizeof(uint64_t);

std::string framed(char kind, const std::string& bytes)
{
    const uint64_t n = bytes.size();
    std::string out(1, kind);
    out.append(reinterpret_cast<const char*>(&n), sizeof n);
    return out + bytes;
}

// Runs a job and frames what comes of it; a job that throws is answered by its message.
std::string runframed(const searchworkers::job& job)
{
    try
    {
        return framed(ANSWERED, job());
    }
    catch (const std::exception& e)
    {
        return framed(THREW, e.what());
    }
    catch (...)
    {
        return framed(THREW, "an unknown exception");
    }
}

searchworkers::answer unframed(const std::string& bytes)
{
    searchworkers::answer out;
    uint64_t n = 0;
    if (bytes.size() >= HEADER)
    {
        std::memcpy(&n, bytes.data() + 1, sizeof n);
    }
    if (bytes.size() < HEADER || bytes.size() - HEADER != n ||
        (bytes[0] != ANSWERED && bytes[0] != THREW))
    {
        out.failure = "its worker sent " + std::to_string(bytes.size()) + " bytes, no whole answer";
        return out;
    }
    if (bytes[0] == THREW)
    {
        out.failure = "it threw: " + bytes.substr(HEADER);
        return out;
    }
    out.bytes = bytes.substr(HEADER);
    return out;
}

// A forked process shares every thread's locks as they stood, with none of the threads to
// release them: only a process of one thread forks.
bool onethread()
{
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks)
    {
        return false;
    }
    int n = 0;
    while (const dirent* e = readdir(tasks))
    {
        n += e->d_name[0] != '.';
    }
    closedir(tasks);
    return n == 1;
}

[[noreturn]] void beworker(const searchworkers::job& job, int out, pid_t parent)
{
    // A worker never outlives the tool that started it, and one that dies leaves no core file.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const rlimit nocore{0, 0};
    setrlimit(RLIMIT_CORE, &nocore);
    if (getppid() != parent)
    {
        _exit(1);
    }
    const std::string bytes = runframed(job);
    size_t sent = 0;
    while (sent < bytes.size())
    {
        const ssize_t n = write(out, bytes.data() + sent, bytes.size() - sent);
        if (n < 0 && errno == EINTR)
        {
            continue;
        }
        if (n <= 0)
        {
            _exit(1);
        }
        sent += size_t(n);
    }
    std::fflush(nullptr);
    // No destructors and no exit handlers: they belong to the tool, which runs them once.
    _exit(0);
}

struct worker
{
    size_t job = 0;
    pid_t pid = -1;
    int in = -1;
    std::string bytes;
};

std::string howitended(int status)
{
    if (WIFSIGNALED(status))
    {
        return std::string("its worker died of signal ") + strsignal(WTERMSIG(status));
    }
    return "its worker exited with code " + std::to_string(WEXITSTATUS(status));
}

// The workers running, ended as answers come in and heard in order; whatever is left when the
// run ends early is killed, so no worker outlives it.
class crew
{
public:
    crew(size_t jobs, const searchworkers::hearer& heard) : answers(jobs), heard(heard) {}
    ~crew()
    {
        for (worker& w : running)
        {
            kill(w.pid, SIGKILL);
            close(w.in);
            waitpid(w.pid, nullptr, 0);
        }
    }

    void start(const searchworkers::job& job, size_t k)
    {
        int pipe[2];
        if (pipe2(pipe, O_CLOEXEC) != 0)
        {
            answer(k, {{}, std::string("no pipe for its worker: ") + std::strerror(errno)});
            return;
        }
        std::fflush(nullptr);
        const pid_t parent = getpid();
        const pid_t pid = fork();
        if (pid == 0)
        {
            close(pipe[0]);
            beworker(job, pipe[1], parent);
        }
        close(pipe[1]);
        if (pid < 0)
        {
            close(pipe[0]);
            answer(k, {{}, std::string("no worker: ") + std::strerror(errno)});
            return;
        }
        running.push_back({k, pid, pipe[0], {}});
    }

    // Waits for some worker to send more or to end.
    void hear()
    {
        std::vector<pollfd> fds;
        for (const worker& w : running)
        {
            fds.push_back({w.in, POLLIN, 0});
        }
        if (poll(fds.data(), fds.size(), -1) < 0)
        {
            return;
        }
        for (size_t k = fds.size(); k-- > 0 && !ended;)
        {
            if (fds[k].revents)
            {
                read(k);
            }
        }
    }

    std::vector<worker> running;
    // The hearer has ended the run.
    bool ended = false;

private:
    void read(size_t k)
    {
        worker& w = running[k];
        char buffer[65536];
        const ssize_t n = ::read(w.in, buffer, sizeof buffer);
        if (n > 0)
        {
            w.bytes.append(buffer, size_t(n));
            return;
        }
        if (n < 0 && errno == EINTR)
        {
            return;
        }
        close(w.in);
        int status = 0;
        waitpid(w.pid, &status, 0);
        searchworkers::answer a = unframed(w.bytes);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        {
            a.failure = howitended(status);
        }
        const size_t job = w.job;
        running.erase(running.begin() + long(k));
        answer(job, std::move(a));
    }

    void answer(size_t k, searchworkers::answer a)
    {
        answers[k] = std::move(a);
        in.resize(answers.size(), false);
        in[k] = true;
        while (!ended && told < answers.size() && in[told])
        {
            ended = !heard(told, answers[told]);
            told++;
        }
    }

    std::vector<searchworkers::answer> answers;
    std::vector<bool> in;
    size_t told = 0;
    const searchworkers::hearer& heard;
};
} // namespace

void searchworkers::run(const std::vector<job>& jobs, const hearer& heard) const
{
    if (most <= 1 || jobs.size() <= 1)
    {
        for (size_t k = 0; k < jobs.size(); k++)
        {
            if (!heard(k, unframed(runframed(jobs[k]))))
            {
                return;
            }
        }
        return;
    }
    if (!onethread())
    {
        heard(0,
              {{}, "no worker: the tool runs threads, and a forked copy would share their locks"});
        return;
    }
    crew workers(jobs.size(), heard);
    size_t next = 0;
    while (!workers.ended && (next < jobs.size() || !workers.running.empty()))
    {
        while (!workers.ended && next < jobs.size() && int(workers.running.size()) < most)
        {
            workers.start(jobs[next], next);
            next++;
        }
        if (!workers.running.empty())
        {
            workers.hear();
        }
    }
}

int searchworkers::defaultjobs()
{
    return int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
}

std::optional<int> searchworkers::parsejobs(const char* text)
{
    int n = 0;
    char tail = 0;
    if (std::sscanf(text, "%d%c", &n, &tail) != 1 || n < 1 || n > 64)
    {
        return std::nullopt;
    }
    return n;
}
