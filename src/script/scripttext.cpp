// Command words of the text boxes: staging a box, anchoring it to a speaker or the middle of the
// picture, opening it with or without a wait, closing it, and the crew's voices.
#include "entities/entityclass.h"
#include "game/gameclass.h"
#include "graphics/gxgraphicsclass.h"
#include "platform/musicclass.h"
#include "script/scriptarithmetic.h"
#include "script/scriptclass.h"
#include "script/scriptconstants.h"
#include "script/scriptcrewwords.h"

#include <algorithm>

namespace
{
// Only stages the box: colour, place and lines are kept in the script object, and nothing is shown
// until speak or speak_active.
void text(scriptclass& s, scriptcall&)
{
    const rgbcolour colour = textcolour(s.words[1]);
    s.r = colour.r;
    s.g = colour.g;
    s.b = colour.b;
    s.textx = bounded(s.number(2));
    s.texty = bounded(s.number(3));
    // The box takes at most the lines the script still has after this one.
    const int left = s.scriptlength - s.position - 1;
    // With 10 script lines and position 7, left is 2, so a request for 4 lines takes 2. The inner
    // max keeps the upper bound from falling below 0, which std::clamp requires.
    const int n = std::clamp(s.number(4), 0, std::max(left, 0));
    s.txtnumlines = n;
    // The store only grows. Older lines may remain past n, so readers must go by txtnumlines.
    if (n > int(s.txt.size()))
    {
        s.txt.resize(n);
    }
    for (int k = 0; k < n; k++)
    {
        s.txt[k] = s.commands[s.position + 1 + k];
    }
    // Steps over the copied lines so they are not run as commands. From position 7 with 2 lines it
    // ends at 9, the last line taken.
    s.position += n;
}

// The centre words place without an entity; true when the word was one of them.
bool centre(scriptclass& s)
{
    const std::string& w = s.words[1];
    const bool x = w == "centerx" || w == "center";
    const bool y = w == "centery" || w == "center";
    if (!x && !y)
    {
        return false;
    }
    // TEXT_CENTRE is a marker that openbox looks for, not a coordinate. With centerx or centery
    // the other axis keeps its staged value.
    s.textx = x ? TEXT_CENTRE : s.textx;
    s.texty = y ? TEXT_CENTRE : s.texty;
    s.words[2].clear();
    s.j = -1;
    return true;
}

// Anchors the staged box to entity k: above or below, by its facing.
void anchor(scriptclass& s, const entclass& e)
{
    // Needs s.j set to the entity's facing and the lines already staged, because the height above
    // depends on txtnumlines.
    const int x = int(e.xp);
    const int y = int(e.yp);
    const bool right = s.j == 1;
    s.textx = right ? x - TEXT_RIGHTEDGE_OFFSET : x - TEXT_RIGHTEDGE_MARGIN;
    if (s.words[2] == "above")
    {
        // Each line raises the box by 8. For y 100 and 3 lines, the top is 60 facing right and 58
        // otherwise.
        s.texty = y - (right ? 16 : 18) - 8 * s.txtnumlines;
    }
    else
    {
        // Without the word "above" the box goes below, where the number of lines does not matter:
        // y 100 gives 126.
        s.texty = y + 26;
    }
}

void position(scriptclass& s, scriptcall& c)
{
    s.j = 0;
    if (centre(s))
    {
        return;
    }
    const int k = s.who(s.words[1], c.obj);
    // An unknown speaker leaves the place given by the text command.
    if (k == NO_ENTITY)
    {
        return;
    }
    s.i = k;
    s.j = c.obj.entities[k].dir;
    anchor(s, c.obj.entities[k]);
}

void customposition(scriptclass& s, scriptcall& c)
{
    s.j = 0;
    if (centre(s))
    {
        return;
    }
    const std::string& w = s.words[1];
    const int index = crewindex(w);
    if (index == NO_CREW)
    {
        return;
    }
    const int k = c.obj.getcustomcrewman(index);
    // Slot 0 is accepted only for the player's words. For another crew word it counts as not
    // found, and the box goes to the middle.
    if (k == 0 && w != "player" && w != "cyan")
    {
        s.textx = TEXT_CENTRE;
        s.texty = TEXT_CENTRE;
        return;
    }
    s.i = k;
    s.j = c.obj.entities[k].dir;
    anchor(s, c.obj.entities[k]);
}

void openbox(scriptclass& s, scriptcall& c, bool active)
{
    gxgraphicsclass& gfx = c.gxgfx;
    gfx.createtextbox(s.txt[0], s.textx, s.texty, s.r, s.g, s.b);
    for (int k = 1; k < s.txtnumlines; k++)
    {
        gfx.addline(s.txt[k]);
    }
    // A small textx marks a box anchored by its right edge. The offset taken off in anchor is
    // added back and the width subtracted, so a figure at x 200 with a box 120 wide gives 80 plus
    // the margin. This must wait until all lines are added, as they can change the width.
    if (s.textx <= TEXT_RIGHTEDGE_LIMIT)
    {
        s.textx = s.textx + TEXT_RIGHTEDGE_OFFSET - gfx.textboxwidth() + TEXT_RIGHTEDGE_MARGIN;
        gfx.textboxmoveto(s.textx);
    }
    if (s.textx == TEXT_CENTRE)
    {
        gfx.textboxcenterx();
    }
    if (s.texty == TEXT_CENTRE)
    {
        gfx.textboxcentery();
    }
    gfx.textboxadjust();
    if (active)
    {
        gfx.textboxactive();
    }
    s.tell("box", s.scriptname);
    waitforpress(c.game);
}

// Shared by both closing words: the player regains control and the wait for a press ends.
void endtext(scriptcall& c)
{
    c.game.hascontrol = true;
    c.game.advancetext = false;
}

void squeak(scriptclass& s, scriptcall& c)
{
    const int sound = squeaksound(s.words[1]);
    // A negative number means the word has no voice, so nothing is played.
    if (sound >= 0)
    {
        c.music.playef(sound, SQUEAK_OFFSET);
    }
}

const scriptfamilyentry COMMANDS[] = {
    {"text", text},
    {"position", position},
    {"customposition", customposition},
    {"flipme",
     [](scriptclass& s, scriptcall& c)
     {
         if (c.gxgfx.flipmode)
         {
             // Mirrors the staged height, so it must run after position and before speak. Running
             // it twice restores the first value.
             s.texty = FLIPME_HEIGHT - s.texty;
         }
     }},
    {"backgroundtext", [](scriptclass&, scriptcall& c) { c.game.backgroundtext = true; }},
    {"speak", [](scriptclass& s, scriptcall& c) { openbox(s, c, false); }},
    {"speak_active", [](scriptclass& s, scriptcall& c) { openbox(s, c, true); }},
    {"endtext",
     [](scriptclass&, scriptcall& c)
     {
         c.gxgfx.textboxremove();
         endtext(c);
     }},
    {"endtextfast",
     [](scriptclass&, scriptcall& c)
     {
         c.gxgfx.textboxremovefast();
         endtext(c);
     }},
    {"textboxactive", [](scriptclass&, scriptcall& c) { c.gxgfx.textboxactive(); }},
    {"squeak", squeak},
};
} // namespace

std::span<const scriptfamilyentry> textcommands()
{
    return COMMANDS;
}
