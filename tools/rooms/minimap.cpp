// qopple-minimap: paints the world minimap from the rooms the game loads and writes it as a PNG.
// usage: qopple-minimap OUT.png TILES.png TILES2.png TILES3.png
// The sheets give the walls their colours; every room is entered through the game's own room
// change, so the picture always agrees with the rooms.
#include "common/toolargs.h"
#include "common/toolfile.h"
#include "harness/headlessgame.h"
#include "host/hostassets.h"
#include "host/hosttrace.h"
#include "host/pngcodec.h"
#include "rooms/minimappainter.h"

#include <iostream>
#include <string>

// The tool makes one of the compiled-in pictures, so it runs the game without any of them: the
// start-up only misses the pictures and sounds, and entering rooms needs none.
extern const embeddedasset qopple_assets[] = {{nullptr, nullptr, 0}};
extern const size_t qopple_assetcount = 0;

namespace
{
const char* const USAGE = "usage: qopple-minimap OUT.png TILES.png TILES2.png TILES3.png";

bool readsheet(const std::string& path, surface& out)
{
    std::string bytes;
    if (auto error = readtextfile(path, bytes))
    {
        std::cerr << "qopple-minimap: " << *error << "\n";
        return false;
    }
    const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.data()),
                                        bytes.size());
    if (!decodepng(data, out))
    {
        std::cerr << "qopple-minimap: " << path << " is not a picture\n";
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    if (auto code = answertoolargs(argc, argv, USAGE, {}))
    {
        return *code;
    }
    if (argc != 5)
    {
        std::cerr << USAGE << "\n";
        return 2;
    }
    minimapsheets sheets;
    if (!readsheet(argv[2], sheets.station) || !readsheet(argv[3], sheets.world) ||
        !readsheet(argv[4], sheets.tower))
    {
        return 1;
    }
    sethosttracesink([](const std::string&) {});
    headlessgame run("");
    const surface picture = paintworldminimap(*run.game, sheets);
    sethosttracesink({});
    if (!writepng(picture, argv[1]))
    {
        std::cerr << "qopple-minimap: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
