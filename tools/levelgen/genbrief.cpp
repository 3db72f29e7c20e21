/*
 * Finds set pieces in a brief and words its errors as path, line and fault.
 */
#include "levelgen/genbrief.h"

#include <algorithm>

std::string genbrief::fail(const std::string& field, const std::string& what) const
{
    const auto it = lines.find(field);
    return failat(it == lines.end() ? 0 : it->second, what);
}

std::string genbrief::failat(int line, const std::string& what) const
{
    return path + ":" + std::to_string(line) + ": " + what;
}

std::vector<int> genchange::flags() const
{
    std::vector<int> out;
    for (const auto& [flag, script] : setters)
    {
        out.push_back(flag);
    }
    std::sort(out.begin(), out.end());
    // unique drops only neighbouring repeats, hence the sort first: 7, 3, 7 becomes 3, 7, 7 and
    // then 3, 7.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

const genplacement* genbrief::placement(const std::string& piece) const
{
    if (start.piece == piece)
    {
        return &start;
    }
    for (const genplacement& p : setpieces)
    {
        if (p.piece == piece)
        {
            return &p;
        }
    }
    return nullptr;
}
