// qopple-levelcheck FILE...: checks player-level documents; prints one "file:line: what" line
// per failure and exits 1 when there is any.
#include "levels/levelchecker.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::cerr << "usage: qopple-levelcheck FILE...\n";
        return 2;
    }
    int failed = 0;
    for (int i = 1; i < argc; i++)
    {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in)
        {
            std::cout << argv[i] << ":0: cannot be read\n";
            failed++;
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        for (const std::string& line : checklevel(argv[i], text.str(), levelindexof(argv[i])))
        {
            std::cout << line << "\n";
            failed++;
        }
    }
    return failed == 0 ? 0 : 1;
}
