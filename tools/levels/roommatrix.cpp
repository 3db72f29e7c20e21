#include "levels/roommatrix.h"

namespace
{
std::string span(char side, int first, int last)
{
    return std::string(1, side) + " " + std::to_string(first) + "-" + std::to_string(last);
}

// A side run is crossed standing on the floor or hanging from the ceiling; a shaft only one
// way, so its gravity goes without saying.
std::string withgravity(char side, int gravity)
{
    return side == 'L' || side == 'R' ? gravity ? " up" : " down" : "";
}

bool holds(char side, int first, int last, char wanted, int cell)
{
    return side == wanted && cell >= first && cell <= last;
}
} // namespace

std::string roommatrix::entrance::name() const
{
    switch (kind)
    {
    case START:
        return "start";
    case LANDING:
        return "landing of token " + std::to_string(token);
    case AFTER:
        return "after " + target;
    default:
        return span(side, first, last) + withgravity(side, gravity);
    }
}

std::string roommatrix::exit::name() const
{
    return token >= 0 ? "token " + std::to_string(token)
                      : span(side, first, last) + withgravity(side, gravity);
}

bool roommatrix::reaches(char fromside, int fromcell, char toside, int tocell) const
{
    // The rows the player can be in, grown by the targets taken until nothing more comes in.
    std::vector<bool> in(rows.size(), false);
    for (size_t k = 0; k < rows.size(); k++)
    {
        const entrance& e = rows[k].from;
        in[k] = e.kind == EDGE && holds(e.side, e.first, e.last, fromside, fromcell);
    }
    for (bool grew = true; grew;)
    {
        grew = false;
        for (size_t k = 0; k < rows.size(); k++)
        {
            for (size_t j = 0; j < rows.size() && in[k]; j++)
            {
                const entrance& e = rows[j].from;
                if (!in[j] && e.kind == AFTER && rows[k].targets.count(e.target))
                {
                    in[j] = grew = true;
                }
            }
        }
    }
    for (size_t k = 0; k < rows.size(); k++)
    {
        for (const exit& out : rows[k].exits)
        {
            if (in[k] && out.token < 0 && holds(out.side, out.first, out.last, toside, tocell))
            {
                return true;
            }
        }
    }
    return false;
}

std::vector<std::string> roommatrix::lines() const
{
    std::vector<std::string> out;
    for (const row& r : rows)
    {
        std::string line =
            "room " + std::to_string(x) + "," + std::to_string(y) + " from " + r.from.name() + ":";
        std::string sep = " ";
        for (const exit& e : r.exits)
        {
            line += sep + e.name();
            sep = ", ";
        }
        for (const std::string& t : r.targets)
        {
            line += sep + t;
            sep = ", ";
        }
        out.push_back(line + (sep == " " ? " nothing" : "") + (r.cut ? " (cut short)" : "") +
                      (r.trap.empty() ? "" : " (shut in at " + r.trap + ")"));
    }
    return out;
}
