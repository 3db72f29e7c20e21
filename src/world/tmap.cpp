#include "world/tmap.h"

std::vector<std::string> tmap::contents(30);
int tmap::index = 0;

void tmap::clear()
{
    contents.assign(30, std::string());
    index = 0;
}

void tmap::push(const std::string& t)
{
    // The buffer grows rather than drop a row, so a longer room never loses its tail.
    if (index >= int(contents.size()))
    {
        contents.resize(index + 1);
    }
    contents[index] = t;
    index++;
}
