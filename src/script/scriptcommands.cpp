/*
 * Describes the script language as data: a constant table gives each command word its least and
 * greatest number of arguments and the kind, range or word list of each one. Small constexpr
 * builders make the argument entries, and shared string constants hold the accepted words. A
 * caller can take the whole table or ask for the entry of one word, then test a word argument
 * against the entry's list with the membership function. Nothing here runs a command or rejects a
 * line, and the table does not change at run time, so no call has to come first.
 */
#include "script/scriptcommands.h"

#include <climits>
#include <cstring>

namespace
{
// Without bounds the whole int range is allowed, so num(0), the last argument of text, is limited
// only from below.
constexpr scriptarg num(int lo = INT_MIN, int hi = INT_MAX)
{
    return {ARG_NUMBER, lo, hi, ""};
}
// Keeps the pointer and not a copy, so the list must live as long as the table; the string
// literals below do.
constexpr scriptarg word(const char* words)
{
    return {ARG_WORD, 0, 0, words};
}
// Carries both a list and a range: createcrewman's fifth argument may be panic or a plain state
// number.
constexpr scriptarg wordornum(const char* words, int lo = INT_MIN, int hi = INT_MAX)
{
    return {ARG_WORD_OR_NUMBER, lo, hi, words};
}
constexpr scriptarg script()
{
    return {ARG_SCRIPT, 0, 0, ""};
}
constexpr scriptarg state()
{
    return {ARG_STATE, 0, 0, ""};
}
// Kept apart from script() because the name belongs to another set of scripts: ifflag and
// customifflag share one flag range and differ only in this argument.
constexpr scriptarg custom()
{
    return {ARG_CUSTOMSCRIPT, 0, 0, ""};
}

// The words of these lists are parted by exactly one blank. A second blank would form an empty
// word, which scriptwordin would then match with an empty argument.
constexpr const char* WHO = "player cyan purple yellow red green blue";
constexpr const char* PLACE = "player cyan purple yellow red green blue centerx centery center";
constexpr const char* TEXTCOLOUR =
    "player cyan purple yellow red green blue gray pink customcyan teleporter cry terminal";
constexpr const char* SQUEAKS = "player cyan purple yellow red green blue cry terminal";
constexpr const char* CREWCOLOUR = "cyan red green yellow blue purple gray";
constexpr const char* RECOLOUR = "cyan red green yellow blue purple teleporter";
constexpr const char* CUSTOMWHO = "player cyan customcyan purple pink yellow red green blue";
constexpr const char* ZONES = "purple yellow red green blue";
// The blank before the closing quote is needed: the two literals are joined as they stand, and
// without it followgreen and followblue would become one word.
constexpr const char* AIWORDS = "followplayer followpurple followyellow followred followgreen "
                                "followblue followposition faceleft faceright faceplayer panic";
// AIWORDS without faceplayer and panic. The changeai handler in scriptcrew.cpp stops at faceright
// in its own table, so the two must be changed together.
constexpr const char* CHANGEAIWORDS = "followplayer followpurple followyellow followred "
                                      "followgreen followblue followposition faceleft faceright";
constexpr const char* ABOVE = "above below";
constexpr const char* ONOFF = "on off";

// Rooms counted from 0, as gotoroom and ifexplored take them, run from 0 to 19.
constexpr int CELL = 19;
constexpr int FLAGMAX = 99;
constexpr int CREWMAX = 5;
// Rooms counted from 1, as warpdir and ifwarp take them, run from 1 to 20.
constexpr int ROOMMAX = 20;
constexpr int WARPMAX = 3;

// Argument slots a row does not fill keep the ARG_ANY default. Where the two counts differ, the
// last arguments may be left out: createcrewman takes 5 or 6, and 6 is also the size of the array,
// so a longer command needs SCRIPT_MAX_ARGS raised. The bounds of play and playef repeat the song
// and sound limits of scriptconstants.h as plain numbers, so a change there has to be made here
// too.
const scriptcommandspec COMMANDS[] = {
    // Timing, control, sound and screen.
    {"delay", 1, 1, {num()}},
    {"cutscene", 0, 0, {}},
    {"endcutscene", 0, 0, {}},
    {"untilbars", 0, 0, {}},
    {"befadein", 0, 0, {}},
    {"fadein", 0, 0, {}},
    {"fadeout", 0, 0, {}},
    {"untilfade", 0, 0, {}},
    {"blackout", 0, 0, {}},
    {"blackon", 0, 0, {}},
    {"nocontrol", 0, 0, {}},
    {"hascontrol", 0, 0, {}},
    {"gamestate", 1, 1, {state()}},
    {"gamemode", 1, 1, {word("teleporter game")}},
    {"flash", 1, 1, {num()}},
    {"shake", 1, 1, {num()}},
    {"alarmon", 0, 0, {}},
    {"alarmoff", 0, 0, {}},
    {"playef", 2, 2, {num(0, 27), num()}},
    {"play", 1, 1, {num(-1, 15)}},
    {"stopmusic", 0, 0, {}},
    {"resumemusic", 0, 0, {}},
    {"musicfadeout", 0, 0, {}},
    {"musicfadein", 0, 0, {}},
    {"trinketscriptmusic", 0, 0, {}},
    {"do", 1, 1, {num()}},
    {"loop", 0, 0, {}},
    // Text boxes and speech.
    {"text", 4, 4, {word(TEXTCOLOUR), num(), num(), num(0)}},
    {"position", 1, 2, {word(PLACE), word(ABOVE)}},
    {"customposition", 1, 2, {word(PLACE), word(ABOVE)}},
    {"flipme", 0, 0, {}},
    {"backgroundtext", 0, 0, {}},
    {"speak", 0, 0, {}},
    {"speak_active", 0, 0, {}},
    {"endtext", 0, 0, {}},
    {"endtextfast", 0, 0, {}},
    {"textboxactive", 0, 0, {}},
    {"squeak", 1, 1, {word(SQUEAKS)}},
    // Player, crew and entities.
    {"moveplayer", 2, 2, {num(), num()}},
    {"walk", 2, 2, {word("left right"), num()}},
    {"flip", 0, 0, {}},
    {"tofloor", 0, 0, {}},
    {"gotoposition", 3, 3, {num(), num(), num(0, 1)}},
    {"gotoroom", 2, 2, {num(0, CELL), num(0, CELL)}},
    {"setcheckpoint", 0, 0, {}},
    {"hideplayer", 0, 0, {}},
    {"showplayer", 0, 0, {}},
    {"createentity", 5, 5, {num(), num(), num(), num(), num()}},
    {"createcrewman", 5, 6, {num(), num(), word(CREWCOLOUR), num(0, 1), wordornum(AIWORDS), num()}},
    {"changemood", 2, 2, {word(WHO), num(0, 1)}},
    {"changecustommood", 2, 2, {word(CUSTOMWHO), num()}},
    {"changetile", 2, 2, {word(WHO), num()}},
    {"flipgravity", 1, 1, {word(WHO)}},
    {"changegravity", 1, 1, {word(WHO)}},
    {"changedir", 2, 2, {word(WHO), num()}},
    {"changeai", 2, 3, {word(WHO), wordornum(CHANGEAIWORDS), num()}},
    {"changecolour", 2, 2, {word(WHO), word(RECOLOUR)}},
    {"changeplayercolour", 1, 1, {word(RECOLOUR)}},
    {"restoreplayercolour", 0, 0, {}},
    {"activateteleporter", 0, 0, {}},
    {"activeteleporter", 0, 0, {}},
    {"face", 2, 2, {word(WHO), word(WHO)}},
    {"companion", 1, 1, {num(0, 11)}},
    {"qoppleman", 0, 0, {}},
    {"undoqoppleman", 0, 0, {}},
    {"destroy", 1, 1, {word("gravitylines warptokens platforms")}},
    // Conditions and jumps.
    {"ifexplored", 3, 3, {num(0, CELL), num(0, CELL), script()}},
    {"iflast", 2, 2, {num(0, CREWMAX), script()}},
    {"ifskip", 1, 1, {script()}},
    {"ifflag", 2, 2, {num(0, FLAGMAX), script()}},
    {"ifcrewlost", 2, 2, {num(0, CREWMAX), script()}},
    {"iftrinkets", 2, 2, {num(), script()}},
    {"iftrinketsless", 2, 2, {num(), script()}},
    {"loadscript", 1, 1, {script()}},
    {"customifflag", 2, 2, {num(0, FLAGMAX), custom()}},
    {"customiftrinkets", 2, 2, {num(), custom()}},
    {"customiftrinketsless", 2, 2, {num(), custom()}},
    {"ifwarp", 4, 4, {num(1, ROOMMAX), num(1, ROOMMAX), num(0, WARPMAX), custom()}},
    // Map display, story progress and the set pieces.
    {"hidecoordinates", 2, 2, {num(0, CELL), num(0, CELL)}},
    {"showcoordinates", 2, 2, {num(0, CELL), num(0, CELL)}},
    {"hideship", 0, 0, {}},
    {"showship", 0, 0, {}},
    {"hidesecretlab", 0, 0, {}},
    {"showsecretlab", 0, 0, {}},
    {"mobilecontrolsfixmap", 0, 0, {}},
    {"showteleporters", 0, 0, {}},
    {"hideteleporters", 0, 0, {}},
    {"showtargets", 0, 0, {}},
    {"hidetargets", 0, 0, {}},
    {"showtrinkets", 0, 0, {}},
    {"hidetrinkets", 0, 0, {}},
    {"custommap", 1, 1, {word(ONOFF)}},
    {"warpdir", 3, 3, {num(1, ROOMMAX), num(1, ROOMMAX), num(0, WARPMAX)}},
    {"flag", 2, 2, {num(0, FLAGMAX), word(ONOFF)}},
    {"rescued", 1, 1, {word(WHO)}},
    {"missing", 1, 1, {word(WHO)}},
    {"teleportscript", 1, 1, {script()}},
    {"altstates", 1, 1, {num()}},
    {"entersecretlab", 0, 0, {}},
    {"telesave", 0, 0, {}},
    {"finalmode", 2, 2, {num(41, 60), num(48, 67)}},
    {"rollcredits", 0, 0, {}},
    {"everybodysad", 0, 0, {}},
    {"createrescuedcrew", 0, 0, {}},
    {"createlastrescued", 0, 0, {}},
    {"createactivityzone", 1, 1, {word(ZONES)}},
    {"jukebox", 1, 1, {num(1, 10)}},
    {"foundtrinket", 1, 1, {num(0, 19)}},
    {"foundlab", 0, 0, {}},
    {"foundlab2", 0, 0, {}},
    {"specialline", 1, 1, {num(1, 2)}},
    {"clearteleportscript", 0, 0, {}},
    {"leavesecretlab", 0, 0, {}},
    {"startintermission2", 0, 0, {}},
    {"resetgame", 0, 0, {}},
    {"domobilecontrols", 0, 0, {}},
    // The crew talk selectors.
    {"purplecontrol", 0, 0, {}},
    {"yellowcontrol", 0, 0, {}},
    {"redcontrol", 0, 0, {}},
    {"greencontrol", 0, 0, {}},
    {"bluecontrol", 0, 0, {}},
    {"trinketbluecontrol", 0, 0, {}},
    {"trinketyellowcontrol", 0, 0, {}},
};
} // namespace

// The view covers the static array itself and takes its length from it, so a new row needs no
// count changed and the span stays valid for the whole run.
std::span<const scriptcommandspec> scriptcommandtable()
{
    return COMMANDS;
}

// Compares whole words and minds case, so Delay does not find delay. The pointer leads into the
// static table and must not be freed.
const scriptcommandspec* findscriptcommand(const std::string& word)
{
    for (const scriptcommandspec& c : COMMANDS)
    {
        if (word == c.word)
        {
            return &c;
        }
    }
    return nullptr;
}

// A part of a word does not count: follow is not found in a list that holds followplayer. For off
// in "on off", the first word fails on length 2 against 3, then the second matches.
bool scriptwordin(const std::string& word, const char* list)
{
    const size_t n = word.size();
    for (const char* p = list; *p != '\0';)
    {
        // The last word has no blank after it, so its length runs to the end of the string.
        const char* end = std::strchr(p, ' ');
        const size_t len = end == nullptr ? std::strlen(p) : size_t(end - p);
        if (len == n && word.compare(0, n, p, len) == 0)
        {
            return true;
        }
        p += len;
        // After the last word p already stands on the terminator; stepping on without this test
        // would carry it past the end of the string.
        p += *p == ' ' ? 1 : 0;
    }
    return false;
}
