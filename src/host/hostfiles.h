// The few file operations the stores need, each reporting why it failed.
#pragma once

#include <cstddef>
#include <string>

enum class readresult
{
    ok,
    missing,
    // A regular file that cannot be read, or is larger than the limit.
    failed,
    // A folder, a pipe, a device or a link to one: never read, never moved.
    notregular,
};

// Reads a regular file of at most limit bytes. A pipe or a device in its place is neither read
// nor waited on, so nothing found in the folder can hang the program or fill its memory.
readresult readwholefile(const std::string& path, size_t limit, std::string& out,
                         std::string& error);

// How far a change of a file is taken before it counts as made.
enum class filesync
{
    // File and folder synced to the disk: after a power cut too, the old file or the new one.
    synced,
    // Left to the system to write out: every program, this one after a crash included, still
    // finds the old file or the new one, but a power cut may lose the change. For a folder that
    // is removed when its program ends, where the disk's speed is all a sync would add.
    unsynced,
};

// Writes path.tmp, syncs it, renames it over path and syncs the folder, so that the file is
// either the old one or the new one whatever happens midway. Whatever stands at path.tmp
// before (a file left by a crash, a link planted there) is removed, never written through.
// Programs replacing files of one folder take turns, under a lock on the folder.
bool replacefile(const std::string& path, const std::string& contents, std::string& error,
                 filesync sync = filesync::synced);

// Removing a file that is not there succeeds.
bool removefile(const std::string& path, std::string& error, filesync sync = filesync::synced);
// Renames from to base, or to base.1, base.2, ... when those are taken: nothing is replaced.
// chosen is the name it got.
bool renametofreename(const std::string& from, const std::string& base, std::string& chosen,
                      std::string& error);

// Creates the folder and its parents as needed; true when it exists as a folder afterwards.
bool makefolders(const std::string& dir, std::string& error);
bool writablefolder(const std::string& dir);
