// One copy of the running game's state, to go back to: the records play keeps from one frame to
// the next are copied whole, and of the objects that cannot be (the graphics engine with its
// surfaces, the sound player with the host's handles, the poller, the random source, the classes
// of statics) the fields of their field lists. A bundle restored puts the game back in the
// state it was saved in, digest for digest.
//
// The tower's grids are the game's tables, loaded as a room is entered, and the script library is
// the embedded scripts read once: play never writes either, so a bundle leaves them where they
// are. Of the pool of blocks it keeps the slots in use: a slot past them is always a cleared one
// (a slot is cleared as it is freed and as it is taken), so a restore clears the rest. Of the
// current script it keeps the lines up to its length, the only ones play reads.
#pragma once

#include "shell/main.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class statebundle
{
public:
    // Saves the game's state.
    explicit statebundle(Main& m);

    // From a bundle kept for more restores, or moved from one used for the last time.
    void restore(Main& m) const&;
    void restore(Main& m) &&;

    // The records, whole.
    entityclass obj;
    gameclass game;
    mapclass map;
    scriptclass script;
    helpclass help;
    // The text boxes and the blocks in use, with the slots of the pool of blocks; the lines of
    // the current script, with the slots of its list.
    std::vector<textboxclass> textboxes;
    std::vector<blockclass> blocks;
    size_t blockslots = 0;
    std::vector<std::string> commands;
    size_t commandslots = 0;

    // The fields of the other state parts' lists, in the order the lists give them: the plain
    // values byte for byte, the texts apart.
    struct fieldvalues
    {
        std::vector<unsigned char> bytes;
        std::vector<std::optional<std::string>> texts;
    };
    fieldvalues fields;

private:
    template <class bundle> static void restorefrom(bundle&& b, Main& m);
};
