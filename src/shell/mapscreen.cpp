// The pause screen: the header naming where the player is, the tab bar and the page chosen, and
// the slide it shares with the teleporter screen.
#include "shell/main.h"

#include "game/eventstates.h"
#include "game/playconstants.h"
#include "graphics/graphicsconstants.h"
#include "playerlevels/editor.h"
#include "shell/pagetext.h"
#include "world/worldconstants.h"

#include <algorithm>
#include <array>

using pagetext::row;

namespace
{
// The slide moves this many pixels a frame, so a travel of 240 or 230 takes ten frames, the last
// one cut short by the clamp in slideandpresent.
constexpr int SLIDE_STEP = 25;
constexpr int HEADER_Y = 2;
constexpr int PAGE_TOP = 12;
constexpr int TAB_Y = 220;
constexpr int CREW_FRAME_FRAMES = 8;
constexpr int GREY = 64;
constexpr int CREW_COLUMN_X[] = {16, 176};
constexpr int CREW_ROW_Y = 24;
constexpr int CREW_ROW_STEP = 64;
constexpr int CREW_TEXT_X = 40;

struct bright
{
    int r;
    int g;
    int b;
};

bright brightof(const helpclass& help)
{
    return {196, 196, 255 - help.glow};
}

row brightrow(const helpclass& help, int y, std::string text, int scale = 1)
{
    const bright c = brightof(help);
    return {y, std::move(text), c.r, c.g, c.b, scale};
}

row greyrow(int y, std::string text, int level)
{
    return {y, std::move(text), level, level, level};
}

// Both ranges include their ends, so the ship covers six rooms: x 102 to 104 on rows 110 and 111.
bool theship(int x, int y)
{
    return x >= 102 && x <= 104 && y >= 110 && y <= 111;
}

// The second tab and what page 1 shows, by the first that holds.
enum class crewtab
{
    record,
    shipwarp,
    levelinfo,
    crew
};

// The secret lab wins over a finished game, and the finished-game flag counts only outside a
// custom level. The tab label and the page body both ask this function, so they can't disagree
// about what page 1 is.
crewtab crewtabof(const gameclass& game, const mapclass& map, const entityclass& obj)
{
    if (game.insecretlab)
    {
        return crewtab::record;
    }
    if (obj.flags[FLAG_GAME_COMPLETE] != 0 && !map.custommode)
    {
        return crewtab::shipwarp;
    }
    return map.custommode ? crewtab::levelinfo : crewtab::crew;
}

// Gives an empty string when nobody is left, or when more were found than the level lists, and
// levelinfopage then leaves the row out. With 5 in the level and 4 found, left is 1 and takes the
// singular wording.
std::string remainingcrew(const mapclass& map, const gameclass& game, const helpclass& help)
{
    const int left = map.customcrewmates - game.crewmates;
    if (left == 1)
    {
        return help.number(left) + " crewmate remains";
    }
    return left > 1 ? help.number(left) + " crewmates remain" : "";
}
} // namespace

// Draws back to front. The fill begins at PAGE_TOP, below the header, so it wipes the old page
// without touching the room name; the box must come before the tabs that sit on it. The fade and
// flash go over the finished page, and slideandpresent comes last because it puts the result on
// the screen.
void Main::maprender(KeyPoll&, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                     entityclass& obj, helpclass& help)
{
    screenheader(gxgfx, game, map, help, true);
    gxgfx.drawfillrect(0, PAGE_TOP, 320, 240 - PAGE_TOP, 10, 24, 26);
    // The count drops before the test, so after a reload of 8 the frame flips on the eighth draw.
    // Subtracting from 1 swaps between 0 and 1.
    if (--gxgfx.crewframedelay <= 0)
    {
        gxgfx.crewframedelay = CREW_FRAME_FRAMES;
        gxgfx.crewframe = 1 - gxgfx.crewframe;
    }
    gxgfx.drawtextbox(-10, 212, 42, 3, 65, 185, 207);
    pausetabs(gxgfx, game, map, obj, help);
    switch (game.menupage)
    {
    case MAPPAGE_MAP:
        mappage(gxgfx, game, map, obj, help);
        break;
    case MAPPAGE_CREW:
        crewpage(gxgfx, game, map, obj, help);
        break;
    case MAPPAGE_STATS:
        statspage(gxgfx, game, map, help);
        break;
    case MAPPAGE_QUIT:
        pagetext::printrows(gxgfx, {{80, "Press O to quit to main menu.", 146, 146, 180},
                                    {130, "(Note: The game is autosaved", 146, 146, 180},
                                    {140, "at every checkpoint.)", 146, 146, 180}});
        break;
    case MAPPAGE_QUITCONFIRM:
    case MAPPAGE_ZUVIRIDOZQUIT:
        questionpage(gxgfx, game, help);
        break;
    default:
        break;
    }
    gxgfx.drawfade();
    debugandflash(gxgfx, game);
    slideandpresent(gxgfx, game, map);
}

// Picks one of three names: a fixed one in the overworld, the glitch name on the pause screen,
// otherwise the plain room name. While a fade runs the fixed names are skipped, so an overworld
// room falls through to the other two. text only points at a string, so whatever it is given must
// outlive the branch that sets it.
void Main::screenheader(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, helpclass& help,
                        bool pausescreen)
{
    const int area = map.area(game.roomx, game.roomy);
    const std::string* text = &map.roomname;
    static const std::string SHIP = "The Ship";
    static const std::string DIMENSION = "Dimension QOPPLE";
    if ((area == AREA_OVERWORLD || area == AREA_OVERWORLD_B) && !map.custommode &&
        gxgfx.fademode == FADE_NONE)
    {
        text = theship(game.roomx, game.roomy) ? &SHIP : &DIMENSION;
    }
    else if (pausescreen)
    {
        // Kept in the map, not in a local, so that the pointer is still good at the print below.
        map.glitchname = map.getglitchname(game.roomx, game.roomy);
        text = &map.glitchname;
    }
    const bright c = brightof(help);
    gxgfx.print(5, HEADER_Y, *text, c.r, c.g, c.b, true);
}

void Main::pausetabs(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, entityclass& obj,
                     helpclass& help)
{
    const bright c = brightof(help);
    // The two question pages have no tab of their own, so a single label replaces the row of four.
    if (game.menupage == MAPPAGE_QUITCONFIRM || game.menupage == MAPPAGE_ZUVIRIDOZQUIT)
    {
        const char* label = game.menupage == MAPPAGE_QUITCONFIRM ? "[ QUIT ]" : "[ ZUVIRIDOZ ]";
        gxgfx.print(-1, TAB_Y, label, c.r, c.g, c.b, true);
        return;
    }
    static constexpr std::array<const char*, 4> CREWLABELS = {"GRAV", "SHIP", "CREW", "CREW"};
    const std::array<const char*, 4> labels = {"MAP", CREWLABELS[int(crewtabof(game, map, obj))],
                                               "STATS", "QUIT"};
    static constexpr int CENTRES[] = {40, 120, 200, 280};
    for (int tab = 0; tab < 4; tab++)
    {
        const std::string word = labels[tab];
        // Characters are 8 pixels wide, so 4 per letter is half the word: "STATS" around 200
        // starts at 180.
        const int x = CENTRES[tab] - 4 * int(word.size());
        // The loop index is compared directly with menupage, so the four tab pages must be
        // numbered 0 to 3 in label order.
        if (tab == game.menupage)
        {
            // Starting 8 pixels earlier makes room for the bracket, so the word itself stays put
            // when its tab is chosen.
            gxgfx.print(x - 8, TAB_Y, "[" + word + "]", c.r, c.g, c.b);
        }
        else
        {
            gxgfx.print(x, TAB_Y, word, GREY, GREY, GREY);
        }
    }
}

void Main::crewpage(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, entityclass& obj,
                    helpclass& help)
{
    switch (crewtabof(game, map, obj))
    {
    case crewtab::record:
    {
        std::vector<row> rows = {brightrow(help, 40, "VUVOV EVAZORIRO HIGHSCORE"),
                                 brightrow(help, 84, "Best Time"),
                                 brightrow(help, 96, help.timestring(game.swnrecord), 2)};
        // A null result means there is no next trophy to name, and the row is left out.
        if (const char* next = pagetext::nexttrophy(game.swnbestrank))
        {
            rows.push_back(brightrow(help, 132, next));
        }
        pagetext::printrows(gxgfx, rows);
        break;
    }
    case crewtab::shipwarp:
        pagetext::printrows(gxgfx, {brightrow(help, 110, "Press O to warp to the ship.")});
        break;
    case crewtab::levelinfo:
        levelinfopage(gxgfx, game, map, help);
        break;
    case crewtab::crew:
        crewlist(gxgfx, game, help);
        break;
    }
}

void Main::crewlist(gxgraphicsclass& gxgfx, gameclass& game, helpclass& help)
{
    for (int member = 0; member < 6; member++)
    {
        // Members 0 to 2 fill the left column and 3 to 5 the right. Member 4 lands at x 176, y 88.
        const int x = CREW_COLUMN_X[member / 3];
        const int y = CREW_ROW_Y + CREW_ROW_STEP * (member % 3);
        const bool rescued = game.crewstats[member];
        gxgfx.drawcrewman(x, y, member, rescued, help);
        // Name over status; in flip mode the two swap lines so that they still read downwards.
        const int namey = gxgfx.flipmode ? y + 20 : y + 10;
        const int statusy = gxgfx.flipmode ? y + 10 : y + 20;
        if (rescued)
        {
            gxgfx.printcrewname(x + CREW_TEXT_X, namey, member);
            gxgfx.printcrewnamestatus(x + CREW_TEXT_X, statusy, member);
        }
        else
        {
            gxgfx.printcrewnamedark(x + CREW_TEXT_X, namey, member);
            gxgfx.print(x + CREW_TEXT_X, statusy, "Missing...", GREY, GREY, GREY);
        }
    }
}

void Main::levelinfopage(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, helpclass& help)
{
    // The chosen level may not index the loaded list; the page body then stays blank while header
    // and tabs still show.
    if (game.playcustomlevel < 0 || game.playcustomlevel >= int(editor::ListOfMetaData.size()))
    {
        return;
    }
    const LevelMetaData& level = editor::ListOfMetaData[game.playcustomlevel];
    std::vector<row> rows = {
        brightrow(help, 32, level.title, 2), greyrow(60, "by " + level.creator, 196),
        greyrow(70, level.website, 196),     greyrow(96, level.Desc1, 196),
        greyrow(106, level.Desc2, 196),      greyrow(116, level.Desc3, 196)};
    const std::string remaining = remainingcrew(map, game, help);
    if (!remaining.empty())
    {
        rows.push_back(brightrow(help, 150, remaining));
    }
    pagetext::printrows(gxgfx, rows);
}

void Main::statspage(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, helpclass& help)
{
    const std::string total =
        map.custommode ? " out of " + help.number(map.customtrinkets) : " out of Twenty";
    constexpr int VALUE = 96;
    pagetext::printrows(gxgfx, {brightrow(help, 48, "[Trinkets found]"),
                                greyrow(60, help.number(game.trinkets) + total, VALUE),
                                brightrow(help, 98, "[Number of Deaths]"),
                                greyrow(110, std::to_string(game.deathcounts), VALUE),
                                brightrow(help, 148, "[Time Taken]"),
                                greyrow(160, game.timestring(help), VALUE)});
}

void Main::questionpage(gxgraphicsclass& gxgfx, gameclass& game, helpclass& help)
{
    const bright c = brightof(help);
    if (game.menupage == MAPPAGE_ZUVIRIDOZQUIT)
    {
        pagetext::printrows(gxgfx, {{70, "Do you want to return to", c.r, c.g, c.b},
                                    {80, "the secret laboratory?", c.r, c.g, c.b}});
    }
    else if (game.intimetrial || game.insecretlab || game.nodeathmode || game.menukludge)
    {
        pagetext::printrows(gxgfx, {{76, "Return to main menu?", c.r, c.g, c.b}});
    }
    else
    {
        pagetext::printrows(gxgfx, {{70, "Do you want to quit? You will", c.r, c.g, c.b},
                                    {80, "lose any unsaved progress.", c.r, c.g, c.b}});
    }
    // Three frames in eight the dimmer shade.
    if (help.slowsine % 8 > 4)
    {
        gxgfx.drawmobilebutton(game, 140, 110, 48, gxgfx.b_size, "QUIT", 65, 185, 207);
    }
    else
    {
        gxgfx.drawmobilebutton(game, 140, 110, 48, gxgfx.b_size, "QUIT", 78, 222, 248);
    }
}

// Exactly one branch presents the frame. menuoffset is 0 with the screen in place and bottom when
// it has slid away. Leaving is tested first, so a resume during the opening slide turns back from
// the current offset. A shake waits until the slide is over, since its counter only drops in its
// own branch.
void Main::slideandpresent(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map)
{
    const int bottom = map.extrarow ? 230 : 240;
    if (gxgfx.resumegamemode)
    {
        gxgfx.menuoffset += SLIDE_STEP;
        // Play resumes only once the screen is fully away: 225 steps to 250, is cut to 240, and
        // the mode changes on that frame.
        if (gxgfx.menuoffset >= bottom)
        {
            gxgfx.menuoffset = bottom;
            game.mapheld = true;
            game.gamestate = GAMEMODE;
        }
        gxgfx.menuoffrender();
    }
    else if (gxgfx.menuoffset > 0)
    {
        // From 240, nine steps leave 15; the tenth would give -10, so it stops at 0.
        gxgfx.menuoffset = std::max(gxgfx.menuoffset - SLIDE_STEP, 0);
        gxgfx.menuoffrender();
    }
    else if (game.screenshake > 0 && !game.noflashingmode)
    {
        game.screenshake--;
        gxgfx.screenshake();
    }
    else
    {
        gxgfx.render();
    }
}
