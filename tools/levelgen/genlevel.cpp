#include "levelgen/genlevel.h"

#include "levelgen/genobjects.h"
#include "levelgen/genshape.h"
#include "levelgen/genwriter.h"

std::optional<std::string> genlevel::generate(const geninputs& in, std::string& document)
{
    genmaze maze;
    if (auto e = genmaze::build(in, maze))
    {
        return e;
    }
    genroute route;
    if (auto e = genroute::build(in, maze, route))
    {
        return e;
    }
    std::vector<genroom> rooms;
    if (auto e = gencompose::build(in, maze, route, rooms))
    {
        return e;
    }
    std::vector<std::vector<std::vector<int>>> tiles(rooms.size());
    for (size_t r = 0; r < rooms.size(); r++)
    {
        if (auto e = genshape::shape(in.brief, int(r), rooms[r], tiles[r]))
        {
            return e;
        }
    }
    genobjects objects;
    if (auto e = genobjects::build(in, maze, route, rooms, objects))
    {
        return e;
    }
    document = genwriter::document(in, tiles, objects);
    return std::nullopt;
}
