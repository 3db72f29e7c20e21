// The tools' reader, on the stores' own file operations.
#include "common/toolfile.h"

#include "host/hostfiles.h"

std::optional<std::string> readtextfile(const std::string& path, std::string& out,
                                        bool missingisempty)
{
    std::string error;
    switch (readwholefile(path, TOOL_FILE_LIMIT, out, error))
    {
    case readresult::ok:
        return std::nullopt;
    case readresult::missing:
        // Both failure branches empty the output, so no earlier or partly read text is left in it.
        // With missingisempty, that empty text is itself the successful result.
        out.clear();
        if (missingisempty)
        {
            return std::nullopt;
        }
        return path + ": no such file";
    default:
        // Any other result passes on the message readwholefile was given to fill.
        out.clear();
        return error;
    }
}
