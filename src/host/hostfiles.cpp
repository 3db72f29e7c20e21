// File operations on POSIX calls, so that every step can be synced and every failure named.
#include "host/hostfiles.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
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

bool writesynced(const std::string& path, const std::string& contents, std::string& error)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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
    else if (::fsync(fd) != 0)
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

readresult readwholefile(const std::string& path, std::string& out, std::string& error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        if (errno == ENOENT)
        {
            return readresult::missing;
        }
        error = lasterror("cannot open", path);
        return readresult::failed;
    }
    out.clear();
    char buffer[65536];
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
            ::close(fd);
            return readresult::failed;
        }
        if (n == 0)
        {
            break;
        }
        out.append(buffer, size_t(n));
    }
    ::close(fd);
    return readresult::ok;
}

bool replacefile(const std::string& path, const std::string& contents, std::string& error)
{
    const std::string temp = path + ".tmp";
    if (!writesynced(temp, contents, error))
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
    return syncfolder(parentof(path), error);
}

bool removefile(const std::string& path, std::string& error)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
    {
        error = lasterror("cannot remove", path);
        return false;
    }
    return syncfolder(parentof(path), error);
}

bool renamefile(const std::string& from, const std::string& to, std::string& error)
{
    if (::rename(from.c_str(), to.c_str()) != 0)
    {
        error = lasterror("cannot rename " + from + " to", to);
        return false;
    }
    return syncfolder(parentof(to), error);
}

bool fileexists(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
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
