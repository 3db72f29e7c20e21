// Area names for the saves, and the special room names of the final level: three that flicker
// into a garbled variant now and then, five that decay into another title during the last
// stretch.
#include "world/mapclass.h"

#include "host/hostservices.h"
#include "world/worldconstants.h"

#include <vector>

namespace
{
// A room's position in SPECIAL_ROOMS links it to its name and variants, so reordering that table
// means reordering the name tables too.
struct specialroom
{
    int x;
    int y;
};

// The rooms of the special names, by index into specialnames.
const specialroom SPECIAL_ROOMS[] = {{42, 51}, {48, 51}, {49, 51}, {45, 51},
                                     {46, 51}, {47, 51}, {50, 53}, {50, 54}};
// Indices 0 to 2 flicker and 3 to 7 change. Room (46, 51) has index 4, so it uses chain 4 - 3 = 1,
// which starts at "The Garden Hour".
const int FIRST_CHANGING = 3;

// The flickering rooms: the proper name and its garbled variant.
const std::string FLICKER_NAMES[3][2] = {{"Weather at Ten", "Weqther at Ten"},
                                         {"Please Stand By", "Please Stqnd By"},
                                         {"Tonight's Feature", "Tonight's Featqre"}};

// The changing rooms: each chain decays from a broadcast into noise and settles on another one.
const std::vector<std::vector<const char*>> CHANGE_CHAINS = {
    {"Regular Programming", "Regulqr Programming", "Reguqqr Proqramming", "Qeguqqr Pqoqrqmming",
     "Qeqqqqr Pqqqqqmmiqg", "Qqqqqqq Qqqqqqqqqqq", "Qqqq Qqqq Qqqqqqq", "Tqqt Cqqd Qeqqqns",
     "Tqst Cqrd Reqqrns", "Test Card Retqrns", "Test Card Returns"},
    {"The Garden Hour", "The Gardqn Hour", "Thq Gqrdqn Hqur", "Qqq Qqqqqq Qqqq", "Qqqq Qqqq Qqqq",
     "Kqqp Fqqm Lqqe", "Kelp Fqrm Live", "Kelp Farm Live"},
    {"Sunday Matinee", "Sundqy Mqtinee", "Qqqdqy Qqqqqqq", "Qqqqqqqq Qqqqq", "Mqdnqght Bqngo",
     "Midnight Bingo"},
    {"Stay Tuned", "Stqy Tuned", "Stqy Tqned", "Qtqy Qqqeq", "Qqqq Qqqqq", "Qqqqqqqqq Qqqqqq",
     "Cqqstgqard Rqscqe", "Coastguard Rescue"},
    {"Weather and Tides", "Weather Qnd Tides", "Weqther Qnd Tqdes", "Qeqqhqr Qnq Qqqes",
     "Qqqqqqq Qqq Qqqqq", "Qqqqqqqqq Qqqqqqqq", "Gqqdnqght Evqryqne", "Goodnight Everyone"}};

// The index of the special room (x, y), or -1.
int specialindex(int x, int y)
{
    // The 8 is the length of SPECIAL_ROOMS and has to grow with it, as do the same limits in
    // resetnames and transformname.
    for (int i = 0; i < 8; i++)
    {
        if (SPECIAL_ROOMS[i].x == x && SPECIAL_ROOMS[i].y == y)
        {
            return i;
        }
    }
    return -1;
}

bool flickers(int i)
{
    return i >= 0 && i < FIRST_CHANGING;
}

// Rejects the -1 of an ordinary room but has no upper bound, so transformname checks that itself.
bool changes(int i)
{
    return i >= FIRST_CHANGING;
}
} // namespace

std::string mapclass::currentarea(int t) const
{
    switch (t)
    {
    case AREA_OVERWORLD:
    case AREA_OVERWORLD_B:
        return "Dimension QOPPLE";
    case AREA_LAB:
        return "Laboratory";
    case AREA_TOWER:
    case AREA_TOWER_SIDE:
        return "The Tower";
    case AREA_WARPZONE:
        return "Warpzone";
    case AREA_SPACESTATION:
        return "Space Station";
    case AREA_FINAL:
    case AREA_PANIC_TOP:
    case AREA_PANIC_BOTTOM:
    case AREA_CHALLENGE_BOTTOM:
    case AREA_CHALLENGE_TOP:
        return "Outside Dimension QOPPLE";
    // Player levels land here, as they have no area name of their own.
    default:
        return "???";
    }
}

// Undoes all decay: specialnames is the only record of how far each chain has gone.
void mapclass::resetnames()
{
    for (int i = 0; i < FIRST_CHANGING; i++)
    {
        specialnames[i] = FLICKER_NAMES[i][0];
    }
    for (int i = FIRST_CHANGING; i < 8; i++)
    {
        specialnames[i] = CHANGE_CHAINS[i - FIRST_CHANGING].front();
    }
    glitchmode = 0;
    glitchdelay = 0;
}

// The level data marks these rooms with the name "glitch" or "change", and the shown title is
// looked up by cell. Calls advance the timers, so the flicker speed depends on how often this is
// called.
const std::string& mapclass::getglitchname(int x, int y)
{
    int i = specialindex(x, y);
    if (roomname == "glitch")
    {
        glitchdelay--;
        // From a delay of 0, the fifth call switches to the variant and the fifth after that
        // switches back. The proper name then gets a pause of at least 20 extra calls before the
        // next flicker.
        if (glitchdelay <= -5)
        {
            glitchmode = 1 - glitchmode;
            glitchdelay = 0;
            if (glitchmode == 0)
            {
                glitchdelay = 20 + int(host().random->next() * 10);
            }
        }
        // A marked room outside the table shows the marker itself; this also keeps -1 from being
        // used as an index.
        if (!flickers(i))
        {
            return roomname;
        }
        return glitchmode == 0 ? specialnames[i] : FLICKER_NAMES[i][1];
    }
    if (roomname == "change")
    {
        if (!changes(i))
        {
            return roomname;
        }
        if (finalstretch)
        {
            transformname(i);
        }
        return specialnames[i];
    }
    return roomname;
}

// Moves one title a single step along its chain when the delay runs out. A waiting call lowers the
// delay twice, so 5 goes to 3, then 1, and the third call takes the step.
void mapclass::transformname(int t)
{
    glitchdelay--;
    if (glitchdelay <= 0)
    {
        if (changes(t) && t < 8)
        {
            const std::vector<const char*>& chain = CHANGE_CHAINS[t - FIRST_CHANGING];
            // The last name is never compared, so a chain that reaches it stays there.
            for (size_t k = 0; k + 1 < chain.size(); k++)
            {
                // The current text is the only position marker, so names within a chain must
                // differ; a repeated one would send the title back to its first occurrence.
                if (specialnames[t] == chain[k])
                {
                    specialnames[t] = chain[k + 1];
                    // Without this exit the next pass would match the name just stored, and the
                    // title would run to the chain's end in one call.
                    break;
                }
            }
        }
        glitchdelay = 5;
    }
    else
    {
        glitchdelay--;
    }
}

// Reads the names without touching the timers, so calling it does not disturb the flicker. A
// flickering room gives its garbled form whatever glitchmode is.
std::string mapclass::glitchedname(int x, int y) const
{
    int i = specialindex(x, y);
    if (roomname == "glitch" && flickers(i))
    {
        return FLICKER_NAMES[i][1];
    }
    if (roomname == "change" && changes(i))
    {
        return specialnames[i];
    }
    return roomname;
}
