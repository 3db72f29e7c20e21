// The stores' folder from the environment, by the XDG rules unless QOPPLE_DATA_DIR says where.
#include "host/storedir.h"

#include "host/hostfiles.h"
#include "host/hosttrace.h"

#include <cstdlib>

std::string defaultstoredir()
{
    const char* own = std::getenv("QOPPLE_DATA_DIR");
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string dir;
    if (own && *own)
    {
        dir = own;
    }
    else if (xdg && xdg[0] == '/')
    {
        // The XDG rules say a relative XDG_DATA_HOME is to be ignored.
        dir = std::string(xdg) + "/qopple";
    }
    else if (home && *home)
    {
        dir = std::string(home) + "/.local/share/qopple";
    }
    else
    {
        hosttrace("stores: neither QOPPLE_DATA_DIR, XDG_DATA_HOME nor HOME is set");
        return "";
    }
    std::string error;
    if (!makefolders(dir, error))
    {
        hosttrace("stores: " + error);
        return "";
    }
    return dir;
}
