// qopple-levelshots LEVEL.xml[@N] OUT_DIR [--preview X,Y | --brief NN.brief]: draws a player
// level through the game's own room drawing and writes OUT_DIR/playerlevel_N_sheet.png, every
// room at a quarter size on the level's grid; with --preview, also OUT_DIR/playerlevel_N.png,
// room (X,Y) (from 0) at a fifth, the level card's preview, stored as the art is. With --brief,
// the preview is of the landmark the level's brief names.
#include "common/toolargs.h"
#include "common/toolfile.h"
#include "harness/headlessgame.h"
#include "harness/leveldump.h"
#include "host/hosttrace.h"
#include "host/pngcodec.h"
#include "levelgen/genbriefreader.h"
#include "levels/levelshotsheet.h"
#include "playerlevels/editor.h"

#include <charconv>
#include <iostream>
#include <optional>
#include <string>

namespace
{
// Returns 2 so that a caller can report and leave in one statement; each failure main finds for
// itself ends the program with that status.
int fail(const std::string& what)
{
    std::cerr << "qopple-levelshots: " << what << "\n";
    return 2;
}

// Succeeds only if the number uses up the entire text: "12" gives 12, while "12a" stops at the "a"
// and an empty text has no digits, so both fail. "-3" passes, so callers check the range
// themselves.
bool whole(const std::string& text, int& out)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// The parsed command line. The index stays 0 when the level argument has no "@N", and an empty
// preview means that only the sheet is written.
struct shotoptions
{
    std::string file;
    int index = 0;
    std::string outdir;
    std::optional<std::pair<int, int>> preview;
};

// The room of the landmark set piece the brief of level `index` names.
std::optional<std::string> briefpreview(const std::string& path, int index,
                                        std::pair<int, int>& out)
{
    std::string text;
    genbrief brief;
    if (auto e = readtextfile(path, text))
    {
        return e;
    }
    if (auto e = genbriefreader::read(path, text, brief))
    {
        return e;
    }
    // The landmark's coordinates only make sense in the level the brief was written for, so a
    // brief of another index is refused rather than previewing an unrelated room.
    if (brief.index != index)
    {
        return path + " is the brief of level " + std::to_string(brief.index) + ", not " +
               std::to_string(index);
    }
    const genplacement& landmark = *brief.placement(brief.preview);
    out = {landmark.x, landmark.y};
    return std::nullopt;
}

const char* const USAGE =
    "usage: qopple-levelshots LEVEL.xml[@N] OUT_DIR [--preview X,Y | --brief NN.brief]";

// Fills the options from the command line and returns an error text, or nothing on success. The
// slot is settled before the options are looked at, because briefpreview compares the brief's
// index with it.
std::optional<std::string> parse(int argc, char** argv, shotoptions& o)
{
    const std::string option = argc == 5 ? argv[3] : "";
    // An option always comes with its value, so only 3 or 5 arguments will do. With 4, the option
    // text stays empty and matches neither name, which leads to the usage text.
    if (argc != 3 && option != "--preview" && option != "--brief")
    {
        return USAGE;
    }
    const std::string level = argv[1];
    const size_t at = level.rfind('@');
    // Without an "@", rfind gives npos and substr then keeps the whole text as the file name. The
    // last "@" is the one that splits, so a path may contain others.
    o.file = level.substr(0, at);
    if (at != std::string::npos && (!whole(level.substr(at + 1), o.index) || o.index < 0 ||
                                    o.index >= editor::NUM_SHIPPED_LEVELS))
    {
        return "the slot after @ must be 0 to 16: " + level;
    }
    o.outdir = argv[2];
    if (option == "--brief")
    {
        // Makes the optional hold a pair first, so that briefpreview can write the room straight
        // into it. If that fails, main stops on the error before the preview is used.
        auto& room = o.preview.emplace();
        return briefpreview(argv[4], o.index, room);
    }
    if (option == "--preview")
    {
        const std::string room = argv[4];
        const size_t comma = room.find(',');
        int x = 0;
        int y = 0;
        if (comma == std::string::npos || !whole(room.substr(0, comma), x) ||
            !whole(room.substr(comma + 1), y))
        {
            return "--preview wants X,Y: " + room;
        }
        o.preview = {x, y};
    }
    return std::nullopt;
}
} // namespace

int main(int argc, char** argv)
{
    if (auto code = answertoolargs(argc, argv, USAGE, {"--preview", "--brief"}))
    {
        return *code;
    }
    shotoptions o;
    if (auto error = parse(argc, argv, o))
    {
        return fail(*error);
    }
    // Throws away the host's trace output, and is set before the game is created so that its start
    // is covered too.
    sethosttracesink([](const std::string&) {});
    headlessgame run("");
    if (auto error = playlevelfile(*run.game, o.file, o.index))
    {
        return fail(*error);
    }
    // Checked only once the level has been started, because the bounds are that level's own size.
    // Rooms count from 0, so a level 5 rooms wide takes x from 0 to 4.
    if (o.preview && (o.preview->first < 0 || o.preview->first >= editor::mapwidth ||
                      o.preview->second < 0 || o.preview->second >= editor::mapheight))
    {
        return fail("--preview room " + std::to_string(o.preview->first) + "," +
                    std::to_string(o.preview->second) + " lies outside the level");
    }
    const std::string name = o.outdir + "/playerlevel_" + std::to_string(o.index);
    const surface sheet = levelshotsheet::sheet(levelshotsheet::rooms(*run.game), editor::mapwidth);
    if (!writeartpng(sheet, name + "_sheet.png"))
    {
        return fail("cannot write " + name + "_sheet.png");
    }
    if (o.preview)
    {
        // Drawn afresh instead of reusing the sheet's picture, which shows the room's name.
        const surface room =
            levelshotsheet::room(*run.game, o.preview->first, o.preview->second, false);
        if (!writeartpng(levelshotsheet::shrink(room, levelshotsheet::PREVIEW_SCALE),
                         name + ".png"))
        {
            return fail("cannot write " + name + ".png");
        }
    }
    return 0;
}
