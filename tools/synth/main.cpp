// qopple-synth: renders one effect or song source to Ogg Vorbis for the game, or to WAV to
// listen to.
#include "common/toolargs.h"
#include "synth/oggwriter.h"
#include "synth/renderer.h"
#include "synth/wavwriter.h"

#include "host/ogglength.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <string>

namespace
{
const char* const USAGE =
    "usage: qopple-synth ogg <source> <out.ogg> [<out.length>]\n"
    "       qopple-synth wav <source> <out.wav>\n"
    "a source is an effect (.sfx) or a song (.song); out.length gets the Ogg's\n"
    "length in milliseconds as the game's mixer reads it from the pages";

int usage()
{
    std::cerr << USAGE << "\n";
    return 2;
}

// Writes beside the target and renames, so a failed run never leaves half a file for the build
// to mistake for a finished one.
void save(const std::string& path, std::span<const uint8_t> bytes)
{
    std::string partial = path + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        out.close();
        if (!out)
        {
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            throw std::runtime_error(path + ": cannot write the file");
        }
    }
    std::filesystem::rename(partial, path);
}
// The game embeds this beside the sound, so that it need not walk every page of the Ogg at
// start-up; every digit of the double is kept, so it reads back the very value.
std::vector<uint8_t> lengthtext(const std::vector<uint8_t>& ogg)
{
    char text[40];
    const int n = std::snprintf(text, sizeof text, "%.17g\n", ogglengthms(ogg.data(), ogg.size()));
    return {text, text + n};
}
} // namespace

int main(int argc, char** argv)
{
    if (auto code = answertoolargs(argc, argv, USAGE, {}))
    {
        return *code;
    }
    const std::string format = argc > 1 ? argv[1] : "";
    if (!(format == "ogg" && (argc == 4 || argc == 5)) && !(format == "wav" && argc == 4))
    {
        return usage();
    }
    try
    {
        synth::stereobuffer sound = synth::renderfile(argv[2]);
        const std::vector<uint8_t> bytes =
            format == "ogg" ? synth::encodeogg(sound) : synth::encodewav(sound);
        save(argv[3], bytes);
        if (argc == 5)
        {
            save(argv[4], lengthtext(bytes));
        }
    }
    catch (const std::exception& fault)
    {
        std::cerr << fault.what() << "\n";
        return 1;
    }
    return 0;
}
