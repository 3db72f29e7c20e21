// The few file operations the stores need, each reporting why it failed.
#pragma once

#include <string>

enum class readresult
{
    ok,
    missing,
    failed,
};

readresult readwholefile(const std::string& path, std::string& out, std::string& error);

// Writes path.tmp, syncs it, renames it over path and syncs the folder, so that the file is
// either the old one or the new one whatever happens midway.
bool replacefile(const std::string& path, const std::string& contents, std::string& error);

// Removing a file that is not there succeeds.
bool removefile(const std::string& path, std::string& error);
bool renamefile(const std::string& from, const std::string& to, std::string& error);
bool fileexists(const std::string& path);

// Creates the folder and its parents as needed; true when it exists as a folder afterwards.
bool makefolders(const std::string& dir, std::string& error);
bool writablefolder(const std::string& dir);
