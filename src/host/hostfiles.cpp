// File operations on POSIX calls, so that every step can be synced and every failure named.
#include "host/hostfiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Far more kept files than anyone would leave lying about; the bound only ends the search.
constexpr int MAX_KEPT_NAMES = 100000;

std::string lasterror(const std::string& what, const std::string& path)
{
    return what + " " + path + ": " + std::strerror(errno);
}

std::string parentof(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
    {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A rename is only durable once the folder that holds the name is synced too.
bool syncfolder(const std::string& dir, std::string& error)
{
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
    {
        error = lasterror("cannot open folder", dir);
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    if (!ok)
    {
        error = lasterror("cannot sync folder", dir);
    }
    ::close(fd);
    return ok;
}

// Held while a file of the folder is replaced: two games on one folder take turns, so neither
// removes or renames the other's temporary file midway. Where the folder cannot be locked, the
// write goes ahead unlocked, as it would with one game.
class folderlock
{
public:
    explicit folderlock(const std::string& dir)
        : fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        while (fd >= 0 && ::flock(fd, LOCK_EX) != 0 && errno == EINTR)
        {
        }
    }
    ~folderlock()
    {
        if (fd >= 0)
        {
            ::close(fd);
        }
    }
    folderlock(const folderlock&) = delete;
    folderlock& operator=(const folderlock&) = delete;

private:
    int fd;
};

bool writeall(int fd, const std::string& contents)
{
    size_t done = 0;
    while (done < contents.size())
    {
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR)
        {
            continue;
        }
        if (n <= 0)
        {
            return false;
        }
        done += size_t(n);
    }
    return true;
}

bool writenew(const std::string& path, const std::string& contents, filesync sync,
              std::string& error)
{
    // Created afresh: O_EXCL refuses anything already there, a link included.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        error = lasterror("cannot create", path);
        return false;
    }
    bool ok = writeall(fd, contents);
    if (!ok)
    {
        error = lasterror("cannot write", path);
    }
    else if (sync == filesync::synced && ::fsync(fd) != 0)
    {
        error = lasterror("cannot sync", path);
        ok = false;
    }
    if (::close(fd) != 0 && ok)
    {
        error = lasterror("cannot close", path);
        ok = false;
    }
    return ok;
}
} // namespace

readresult readwholefile(const std::string& path, size_t limit, std::string& out,
                         std::string& error)
{
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
    {
        if (errno == ENOENT)
        {
            return readresult::missing;
        }
        error = lasterror("cannot open", path);
        return errno == ENXIO ? readresult::notregular : readresult::failed;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    {
        error = path + " is not a regular file";
        ::close(fd);
        return readresult::notregular;
    }
    out.clear();
    char buffer[65536];
    readresult result = readresult::ok;
    for (;;)
    {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
        {
            continue;
        }
        if (n < 0)
        {
            error = lasterror("cannot read", path);
            result = readresult::failed;
            break;
        }
        if (n == 0)
        {
            break;
        }
        // Checked while reading, not from the size alone: the file may still be growing.
        if (out.size() + size_t(n) > limit)
        {
            error = path + " is larger than " + std::to_string(limit) + " bytes";
            result = readresult::failed;
            break;
        }
        out.append(buffer, size_t(n));
    }
    ::close(fd);
    return result;
}

bool replacefile(const std::string& path, const std::string& contents, std::string& error,
                 filesync sync)
{
    const std::string temp = path + ".tmp";
    const folderlock turn(parentof(path));
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT)
    {
        error = lasterror("cannot remove the stale", temp);
        return false;
    }
    if (!writenew(temp, contents, sync, error))
    {
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0)
    {
        error = lasterror("cannot rename " + temp + " to", path);
        ::unlink(temp.c_str());
        return false;
    }
    return sync == filesync::unsynced || syncfolder(parentof(path), error);
}

bool removefile(const std::string& path, std::string& error, filesync sync)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
    {
        error = lasterror("cannot remove", path);
        return false;
    }
    return sync == filesync::unsynced || syncfolder(parentof(path), error);
}

bool renametofreename(const std::string& from, const std::string& base, std::string& chosen,
                      std::string& error)
{
    for (int n = 0; n < MAX_KEPT_NAMES; n++)
    {
        chosen = n == 0 ? base : base + "." + std::to_string(n);
        // RENAME_NOREPLACE: a name taken by then, even by another program, is never replaced.
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, chosen.c_str(), RENAME_NOREPLACE) == 0)
        {
            return syncfolder(parentof(chosen), error);
        }
        if (errno != EEXIST)
        {
            error = lasterror("cannot rename " + from + " to", chosen);
            return false;
        }
    }
    error = "cannot rename " + from + ": " + base + " and its numbered names are all taken";
    return false;
}

bool makefolders(const std::string& dir, std::string& error)
{
    for (size_t at = dir.find('/', 1);; at = dir.find('/', at + 1))
    {
        const std::string prefix = dir.substr(0, at);
        if (!prefix.empty() && ::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST)
        {
            error = lasterror("cannot create folder", prefix);
            return false;
        }
        if (at == std::string::npos)
        {
            break;
        }
    }
    struct stat st;
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    {
        error = dir + " is not a folder";
        return false;
    }
    return true;
}

bool writablefolder(const std::string& dir)
{
    return ::access(dir.c_str(), W_OK | X_OK) == 0;
}
