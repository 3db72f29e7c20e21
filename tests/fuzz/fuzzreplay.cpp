// Runs a fuzz harness over the files of its corpus, once each, without libFuzzer: how the
// regular test suite keeps every harness and its corpus working.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace
{
std::vector<std::filesystem::path> inputsof(const std::filesystem::path& arg)
{
    std::vector<std::filesystem::path> out;
    if (!std::filesystem::is_directory(arg))
    {
        out.push_back(arg);
        return out;
    }
    for (const auto& entry : std::filesystem::directory_iterator(arg))
    {
        if (entry.is_regular_file())
        {
            out.push_back(entry.path());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}
} // namespace

int main(int argc, char** argv)
{
    size_t ran = 0;
    for (int i = 1; i < argc; i++)
    {
        for (const std::filesystem::path& file : inputsof(argv[i]))
        {
            std::ifstream in(file, std::ios::binary);
            if (!in)
            {
                std::cerr << "cannot read " << file.string() << "\n";
                return 1;
            }
            const std::string bytes{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            ran++;
        }
    }
    // An empty or missing corpus would pass without testing anything.
    if (ran == 0)
    {
        std::cerr << "no inputs found\n";
        return 1;
    }
    std::cout << ran << " inputs ran\n";
    return 0;
}
