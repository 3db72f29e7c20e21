/*
 * Turns the words of script arguments into crew indices, entity slots, colours and sounds by
 * whole-word, case-sensitive search in two fixed tables. An unknown word gives a sentinel or a
 * default colour instead of an error. whoentity turns a word into a slot, and whofellback then
 * tells a true match from the slot 0 fallback. The wait for a press uses no words and works on the
 * game's switches alone.
 */
#include "script/scriptcrewwords.h"

#include "entities/entityclass.h"
#include "game/gameclass.h"
#include "platform/joypad.h"
#include "platform/soundconstants.h"

namespace
{
struct crewword
{
    const char* word;
    int index;
    rgbcolour text;
    int squeak;
};

// "player" repeats cyan's values, so both words share index, text colour and squeak; whoentity and
// whofellback tell them apart by testing "player" themselves.
const crewword CREW[] = {
    {"player", CREW_CYAN, TEXTCOL_CYAN, SFX_CREW1},
    {"cyan", CREW_CYAN, TEXTCOL_CYAN, SFX_CREW1},
    {"purple", CREW_PURPLE, TEXTCOL_PURPLE, SFX_CREW5},
    {"yellow", CREW_YELLOW, TEXTCOL_YELLOW, SFX_CREW4},
    {"red", CREW_RED, TEXTCOL_RED, SFX_CREW6},
    {"green", CREW_GREEN, TEXTCOL_GREEN, SFX_CREW2},
    {"blue", CREW_BLUE, TEXTCOL_BLUE, SFX_CREW3},
};

const crewword* findcrew(const std::string& word)
{
    for (const crewword& c : CREW)
    {
        if (word == c.word)
        {
            return &c;
        }
    }
    return nullptr;
}

struct colourword
{
    const char* word;
    int colour;
};

// "teleporter" carries COL_RANDOM, which recolour passes on but crewmancolour turns into dark
// grey.
const colourword RECOLOURS[] = {
    {"cyan", COL_CREW_CYAN},     {"red", COL_CREW_RED},   {"green", COL_CREW_GREEN},
    {"yellow", COL_CREW_YELLOW}, {"blue", COL_CREW_BLUE}, {"purple", COL_CREW_PURPLE},
    {"teleporter", COL_RANDOM},
};

int findcolour(const std::string& word)
{
    for (const colourword& c : RECOLOURS)
    {
        if (word == c.word)
        {
            return c.colour;
        }
    }
    return -1;
}
} // namespace

int crewindex(const std::string& word)
{
    const crewword* c = findcrew(word);
    return c == nullptr ? NO_CREW : c->index;
}

int whoentity(const std::string& word, const entityclass& obj)
{
    // Tested before the table, which would map "player" to cyan and look for a cyan crewman.
    if (word == "player")
    {
        return obj.getplayer();
    }
    const int k = crewindex(word);
    return k == NO_CREW ? NO_ENTITY : obj.getcrewman(k);
}

bool whofellback(const std::string& word, const entityclass& obj, int k)
{
    if (k != 0 || word == "player")
    {
        return false;
    }
    const int crew = crewindex(word);
    // Also guards the read of entities[0] below: with an empty room a known crew word counts as
    // fallen back, an unknown one does not.
    if (crew == NO_CREW || obj.nentity == 0)
    {
        return crew != NO_CREW;
    }
    const entclass& first = obj.entities[0];
    const bool crewman = first.rule == RULE_CREW || first.rule == RULE_CREW_FLIPPED;
    // Slot 0 is a true match only when it is a crewman by rule and also wears that crew's colour.
    return !(crewman && first.colour == obj.crewcolour(crew));
}

rgbcolour textcolour(const std::string& word)
{
    const crewword* c = findcrew(word);
    return c == nullptr ? TEXTCOL_GRAY : c->text;
}

int squeaksound(const std::string& word)
{
    if (const crewword* c = findcrew(word))
    {
        return c->squeak;
    }
    return word == "cry" ? SFX_HURT : word == "terminal" ? SFX_BLIP2 : -1;
}

int crewmancolour(const std::string& word)
{
    if (word == "gray")
    {
        return COL_DARK_GREY;
    }
    const int c = findcolour(word);
    return c == -1 || c == COL_RANDOM ? COL_DARK_GREY : c;
}

int recolour(const std::string& word)
{
    return findcolour(word);
}

int custommoodindex(const std::string& word)
{
    if (word == "customcyan")
    {
        return CREW_CYAN;
    }
    if (word == "pink")
    {
        return CREW_PURPLE;
    }
    return crewindex(word);
}

void waitforpress(gameclass& game)
{
    if (!game.backgroundtext)
    {
        game.advancetext = true;
        game.hascontrol = false;
        game.pausescript = true;
        // A button already down is marked as held, so the box waits for a new press.
        if (joypad::BUTTON_O || joypad::BUTTON_U || joypad::BUTTON_A)
        {
            game.jumpheld = true;
        }
    }
    // Cleared on both paths, so one backgroundtext spares one box.
    game.backgroundtext = false;
}
