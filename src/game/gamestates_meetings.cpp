// The crew meetings and the demo notice: sequences the rooms of this game no longer start,
// kept whole so that a room or script that sets their first state gets a finished scene.
#include "game/gameclass.h"

#include "entities/entityclass.h"
#include "game/gamestatesteps.h"
#include "platform/musicclass.h"
#include "platform/soundconstants.h"

#include <vector>

using namespace statesteps;

namespace
{
// One speech of a meeting, shown as a single box: text[0] opens it and later entries are added
// under it, so text needs at least one entry.
struct line
{
    bool crewmate; // false: the player speaks
    std::vector<std::string> text;
};

struct meeting
{
    // First state of the meeting, which owns base to base + 12: 100 covers 100 to 112 and 120
    // covers 120 to 132. The ranges must stay clear of each other and of the demo notice at 115 to
    // 118.
    int base;
    // Also picks the rescue that follows the companion's teleport: 6 goes on to state 3006 and 7
    // to state 3020.
    int companion;
    // Index into obj.flags. Once it is set, step 0 sends the state back to 0 and the talk does not
    // start.
    int flag;
    int gravity; // the side the player is brought to before the talk
    int crew;
    int squeak;
    rgbcolour colour;
    // Must hold five entries: steps 2, 4, 6, 8 and 10 read one each, and the closing step is fixed
    // at 12.
    std::vector<line> lines;
};

constexpr int DEMO_NOTICE = 115;
constexpr int TILE_SAD_OFFSET = 144;

const meeting MEETINGS[] = {{100,
                             6,
                             4,
                             0,
                             CREW_GREEN,
                             SFX_CREW2,
                             TEXTCOL_GREEN,
                             {{true, {"Oh! You made it too!"}},
                              {false, {"Rovazidod! Are you hurt?"}},
                              {true, {"Just shaken. The ship", "threw us all over."}},
                              {false, {"Stay close to me.", "We'll find the others."}},
                              {true, {"Right behind you!"}}}},
                            {120,
                             7,
                             5,
                             1,
                             CREW_YELLOW,
                             SFX_CREW4,
                             TEXTCOL_YELLOW,
                             {{true, {"Hello down there!"}},
                              {false, {"Professor! You're upside", "down!"}},
                              {true, {"Quite. The gravity here", "is most interesting."}},
                              {false, {"Come on, let's get you", "back to the ship."}},
                              {true, {"Lead the way!"}}}}};

void sayline(gxgraphicsclass& gxgfx, const meeting& m, const line& l, musicclass& music)
{
    gxgfx.textboxremovefast();
    const rgbcolour c = l.crewmate ? m.colour : TEXTCOL_CYAN;
    gxgfx.createtextbox(l.text[0], -1, l.crewmate ? 60 : 150, c.r, c.g, c.b);
    for (size_t k = 1; k < l.text.size(); k++)
    {
        gxgfx.addline(l.text[k]);
    }
    music.playef(l.crewmate ? m.squeak : SFX_CREW1, 10);
}
} // namespace

void gameclass::meetingstates(gxgraphicsclass& gxgfx, mapclass&, entityclass& obj, helpclass&,
                              musicclass& music)
{
    if (state >= DEMO_NOTICE && state <= DEMO_NOTICE + 3)
    {
        switch (state - DEMO_NOTICE)
        {
        case 0:
            hascontrol = false;
            state++;
            break;
        case 1:
            box(gxgfx, {"  This is as far as the demo goes.  ", "  Thank you for playing!  "}, -1,
                200, {255, 64, 64});
            advancetext = true;
            state++;
            break;
        // State 117 has no case, so the notice stays up and nothing here changes the state until
        // 118 closes it.
        case 3:
            gxgfx.textboxremove();
            hascontrol = true;
            advancetext = false;
            state = 0;
            break;
        }
        return;
    }
    for (const meeting& m : MEETINGS)
    {
        const int step = state - m.base;
        if (step < 0 || step > 12)
        {
            continue;
        }
        const int p = obj.getplayer();
        if (step == 0)
        {
            obj.removetrigger(m.base);
            state = firsttime(obj, m.flag) ? state + 1 : 0;
        }
        else if (step == 1)
        {
            hascontrol = false;
            // Step 1 repeats until the player lands; this comparison keeps the flip and its sound
            // to the first pass.
            if (gravitycontrol != m.gravity)
            {
                gravitycontrol = m.gravity;
                music.playef(m.gravity == 0 ? SFX_JUMP2 : SFX_JUMP, 10);
            }
            // Gravity 0 waits for the ground, the other side for the roof. Without a player the
            // test passes at once, which also keeps a negative p from being used as an index.
            const bool landed =
                p < 0 || (m.gravity == 0 ? obj.entities[p].onground : obj.entities[p].onroof) > 0;
            state += landed ? 1 : 0;
        }
        else if (step == 12)
        {
            gxgfx.textboxremove();
            hascontrol = true;
            advancetext = false;
            state = 0;
        }
        else if (step % 2 == 0)
        {
            companion = m.companion;
            const int said = step / 2 - 1;
            sayline(gxgfx, m, m.lines[said], music);
            const int c = obj.getcrewman(m.crew);
            // With the last line, a tile of 144 or more drops by 144, so 144 becomes 0; a smaller
            // one is kept, as it would turn negative.
            if (said == int(m.lines.size()) - 1 && obj.entities[c].type == ETYPE_CREWMAN &&
                obj.entities[c].tile >= TILE_SAD_OFFSET)
            {
                obj.entities[c].tile -= TILE_SAD_OFFSET;
            }
            advancetext = true;
            state++;
        }
        return;
    }
}
