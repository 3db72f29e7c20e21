// qopple-levelgen BRIEF OUT.xml: composes a designed player level from its brief, pieces and
// scripts. A fault in the inputs is one "file:line: what" line and exit code 2.
#include "levelgen/genlevel.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: qopple-levelgen BRIEF OUT.xml\n");
        return 2;
    }
    geninputs in;
    std::string document;
    auto e = geninputs::load(argv[1], in);
    if (!e)
    {
        e = genlevel::generate(in, document);
    }
    if (e)
    {
        std::fprintf(stderr, "%s\n", e->c_str());
        return 2;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << document;
    out.close();
    if (!out)
    {
        std::fprintf(stderr, "%s:0: cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
