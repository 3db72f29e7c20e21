// qopple-synth: renders one effect or song source to Ogg Vorbis for the game, or to WAV to
// listen to.
#include "common/toolargs.h"
#include "synth/oggwriter.h"
#include "synth/renderer.h"
#include "synth/wavwriter.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace
{
const char* const USAGE = "usage: qopple-synth ogg <source> <out.ogg>\n"
                          "       qopple-synth wav <source> <out.wav>\n"
                          "a source is an effect (.sfx) or a song (.song)";

int usage()
{
    std::cerr << USAGE << "\n";
    return 2;
}

// Writes beside the target and renames, so a failed run never leaves half a file for the build
// to mistake for a finished one.
void save(const std::string& path, const std::vector<uint8_t>& bytes)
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
} // namespace

int main(int argc, char** argv)
{
    if (auto code = answertoolargs(argc, argv, USAGE, {}))
    {
        return *code;
    }
    if (argc != 4)
    {
        return usage();
    }
    std::string format = argv[1];
    if (format != "ogg" && format != "wav")
    {
        return usage();
    }
    try
    {
        synth::stereobuffer sound = synth::renderfile(argv[2]);
        save(argv[3], format == "ogg" ? synth::encodeogg(sound) : synth::encodewav(sound));
    }
    catch (const std::exception& fault)
    {
        std::cerr << fault.what() << "\n";
        return 1;
    }
    return 0;
}
