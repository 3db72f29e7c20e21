// The distress call in the radio room: Zovare's seven messages, 100 frames apart, round and
// round until the player answers at the communication station or leaves the room.
#include "game/gameclass.h"

#include "game/eventstates.h"
#include "game/gamestatesteps.h"
#include "platform/musicclass.h"
#include "platform/soundconstants.h"

#include <vector>

using namespace statesteps;

namespace
{
struct radiomessage
{
    int x;
    int y;
    std::vector<const char*> lines;
};

constexpr int RADIO_GAP = 100;
constexpr int RADIO_TIMER = 60;

const radiomessage RADIO_MESSAGES[] = {
    {35, 15, {"This is Doctor Zovare.", "Does anyone read me?"}},
    {30, 12, {"If you can hear this,", "head for a comms station."}},
    {5, 22, {"Stay calm. Find a terminal", "and answer on this channel."}},
    {40, 15, {"Crew, please respond."}},
    {5, 8, {"Once you answer, I'll", "talk you through the next step."}},
    {45, 14, {"Zovare to crew. Come in."}},
    {25, 18, {"I'll keep calling."}}};
} // namespace

void gameclass::radiostates(gxgraphicsclass& gxgfx, mapclass&, entityclass&, helpclass&,
                            musicclass& music)
{
    const radiomessage& m = RADIO_MESSAGES[state - STATE_RADIO];
    music.playef(SFX_CREW5, 10);
    gxgfx.createtextbox(m.lines[0], m.x, m.y, TEXTCOL_PURPLE.r, TEXTCOL_PURPLE.g, TEXTCOL_PURPLE.b);
    for (size_t k = 1; k < m.lines.size(); k++)
    {
        gxgfx.addline(m.lines[k]);
    }
    gxgfx.textboxtimer(RADIO_TIMER);
    statedelay = RADIO_GAP;
    state = state == STATE_RADIO + 6 ? STATE_RADIO : state + 1;
}
