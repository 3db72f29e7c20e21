/*
 * Turns one line of room text, such as "enemy 100,80 push_x 3 if flag:12", into a roomobject
 * holding a call, a type, argument words, a side, a look and conditions. readobject cuts the line
 * at " if ", reads the conditions, then hands the words either to action, for lines without a
 * position, or to the reader that KINDS gives for the first word. The readers share an argreader
 * whose cursor moves over the words: positional words come first, then name=value items, and the
 * item getters work only after named has collected them. Failures travel back as message text,
 * with nullopt for success, and the first error stops the reading of further arguments. Conditions
 * can also be turned back into their word, into initializer text or into the game's own values.
 * The area functions at the end give each room the base for its default checkpoint ids.
 */
#include "rooms/roomobjects.h"

#include "leveldata/roomrows.h"
#include "world/areatable.h"
#include "world/worldconstants.h"

#include <algorithm>
#include <sstream>

namespace
{
std::vector<std::string> words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    std::string w;
    while (in >> w)
    {
        out.push_back(w);
    }
    return out;
}

// Accepts an optional leading minus and one to six digits, so "-12" passes while "", "-", "+5",
// "1-2" and "1234567" fail. The six digit cap keeps std::stoi from overflowing or throwing. On
// failure out keeps its old value.
bool readint(const std::string& s, int& out)
{
    const size_t digits = s.size() - (!s.empty() && s[0] == '-');
    if (digits == 0 || digits > 6 || s.find_first_not_of("-0123456789", 0) != std::string::npos ||
        s.find('-', 1) != std::string::npos)
    {
        return false;
    }
    out = std::stoi(s);
    return true;
}

// "X,Y", "X1,Y1,X2,Y2" or "WxH": whole numbers apart by the separator.
bool readints(const std::string& s, char by, size_t count, std::vector<int>& out)
{
    // Cleared first, so the caller's defaults are gone even when the text turns out to be bad.
    out.clear();
    std::istringstream in(s);
    std::string part;
    while (std::getline(in, part, by))
    {
        int v = 0;
        if (!readint(part, v))
        {
            return false;
        }
        out.push_back(v);
    }
    // getline yields no last empty part, so "3,4," splits into two good numbers and only the check
    // of the final character refuses it. An empty s yields no parts, so with a count above zero
    // the size test fails before back() is reached.
    return out.size() == count && s.back() != by;
}

std::string upper(std::string s)
{
    // The unsigned char parameter matters: std::toupper is undefined for negative values, which a
    // plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

bool among(const std::string& w, const std::vector<std::string>& names)
{
    return std::find(names.begin(), names.end(), w) != names.end();
}

// mover writes each word as BEHAVE_ and its upper case, "push_x" becoming BEHAVE_PUSH_X, so a word
// added here needs a constant of that exact name. The order carries no meaning.
const std::vector<std::string> BEHAVES = {
    "still",         "vertical_down", "vertical_up", "horizontal_left", "horizontal_right",
    "constant",      "push_x",        "push_y",      "constant_b",      "conveyor_right",
    "conveyor_left", "turret_x",      "bullet_x",    "turret_y",        "bullet_y",
    "follow_left",   "follow_right",  "ambush",      "step_left",       "step_right"};
// Written out with the prefix ROOMTRIGGER_ and in upper case: "tip_flip" becomes
// ROOMTRIGGER_TIP_FLIP.
const std::vector<std::string> TRIGGERS = {
    "map_hint",      "superzuviridoz", "zuviridoz",      "escort_hint",      "clear_hints",
    "face_happy",    "face_sad",       "cancel",         "tip_move_done",    "tip_flip",
    "firststeps",    "commstation",    "teleporterback", "rescue_blue",      "rescue_yellow",
    "rescue_green",  "rescue_red",     "int2_yellow",    "int2_red",         "int2_green",
    "int2_blue",     "int1_talk2",     "int1_talk3",     "int1_talk4",       "int1_talk5",
    "int1_talk6",    "int1_talk7",     "trenchwarfare",  "trinketcollector", "trial_finish",
    "final_stretch", "game_complete"};
// Written out with the prefix ACTIVITY_ and in upper case: "juke_1" becomes ACTIVITY_JUKE_1.
const std::vector<std::string> ACTIVITIES = {"terminal_station_1",
                                             "terminal_station_2",
                                             "terminal_station_3",
                                             "terminal_station_4",
                                             "terminal_outside_1",
                                             "terminal_outside_2",
                                             "terminal_outside_3",
                                             "terminal_outside_4",
                                             "terminal_outside_5",
                                             "terminal_outside_6",
                                             "terminal_finallevel",
                                             "terminal_warp_1",
                                             "terminal_warp_2",
                                             "terminal_lab_1",
                                             "terminal_lab_2",
                                             "terminal_secretlab",
                                             "terminal_shipcomputer",
                                             "terminal_radio",
                                             "terminal_jukebox",
                                             "juke_1",
                                             "juke_2",
                                             "juke_3",
                                             "juke_4",
                                             "juke_5",
                                             "juke_6",
                                             "juke_7",
                                             "juke_8",
                                             "juke_9",
                                             "juke_10",
                                             "talk_purple",
                                             "talk_yellow",
                                             "talk_red",
                                             "talk_green",
                                             "talk_blue"};
// The order matters here: a "rescued" condition stores the place in this list plus one, and
// conditionword turns that number back into the colour. Reordering changes what stored numbers
// mean.
const std::vector<std::string> CREW = {"purple", "yellow", "red", "green", "blue"};
const std::vector<std::string> CREWMATES = {"yellowflipped", "green", "blue", "red"};
// The names readlook accepts. named uses the same list to tell look items from a kind's own
// arguments, so a name may stand in both places, as "tile" does for a vanishing platform.
const std::vector<std::string> LOOK = {"tile", "colour",  "animate", "w",  "h",    "cx",
                                       "draw", "harmful", "dx",      "dy", "rule", "dtile"};
// A crewman hangs flipped under the ceiling: its rule, and the flipped frames six tiles on.
constexpr int RULE_CREW_FLIPPED = 7;
constexpr int FLIPPED_FRAMES = 6;

// The words of an object line after its kind and position, read one by one.
class argreader
{
public:
    argreader(const std::vector<std::string>& w, roomobject& out) : w(w), out(out) {}

    // A word with '=' is never taken as positional. For "enemy 10,20 still bounds=0,0,80,80" the
    // missing speed is therefore reported as missing, instead of the bounds being read as a speed.
    // On failure the cursor stays where it is.
    std::optional<std::string> positional(const std::string& what, std::string& value)
    {
        if (at >= w.size() || w[at].find('=') != std::string::npos)
        {
            return "a " + out.kind + " needs " + what;
        }
        value = w[at++];
        return std::nullopt;
    }

    // The limits are inclusive. value may already hold the out-of-range number when an error comes
    // back, so callers must look at the error first.
    std::optional<std::string> number(const std::string& what, int lo, int hi, int& value)
    {
        std::string s;
        if (auto error = positional(what, s))
        {
            return error;
        }
        if (!readint(s, value) || value < lo || value > hi)
        {
            return what + " '" + s + "' is not a number from " + std::to_string(lo) + " to " +
                   std::to_string(hi);
        }
        return std::nullopt;
    }

    // The match is exact and case matters. value is set even when the word is unknown, so it means
    // nothing until the error has been checked.
    std::optional<std::string> word(const std::string& what, const std::vector<std::string>& names,
                                    std::string& value)
    {
        if (auto error = positional(what, value))
        {
            return error;
        }
        if (!among(value, names))
        {
            return "unknown " + what + " '" + value + "'";
        }
        return std::nullopt;
    }

    std::optional<std::string> side()
    {
        std::string s;
        if (auto error = word("a side (floor or ceiling)", {"floor", "ceiling"}, s))
        {
            return error;
        }
        out.side = s == "floor" ? 1 : 0;
        // Pushed at once, so a reader that calls side() first gets the side as its first argument.
        out.args.push_back(s == "floor" ? "SIDE_FLOOR" : "SIDE_CEILING");
        return std::nullopt;
    }

    // name=value items, each allowed once; the rest must be in `allowed` or the look.
    std::optional<std::string> named(const std::vector<std::string>& allowed, bool look)
    {
        // Runs to the end of the line, so positional words must all be read before this. With an
        // empty allowed list and no look it serves as the end-of-line check: a leftover word is an
        // error.
        for (; at < w.size(); at++)
        {
            const size_t eq = w[at].find('=');
            const std::string name = w[at].substr(0, eq == std::string::npos ? 0 : eq);
            const std::string value = eq == std::string::npos ? "" : w[at].substr(eq + 1);
            // A bare word has no '=' and is refused here, which is how stray or misplaced words
            // get reported. A second item of the same name is refused as well, so no later value
            // silently replaces an earlier one.
            if (eq == std::string::npos || items.count(name) ||
                !(among(name, allowed) || (look && among(name, LOOK))))
            {
                return "unknown or repeated argument '" + w[at] + "' for a " + out.kind;
            }
            items[name] = value;
        }
        std::vector<std::string> lookwords;
        for (const auto& [name, value] : items)
        {
            // The kind's own arguments win over the look: "tile=50" on a vanishing platform stays
            // an argument for intitem and doesn't reach out.look.
            if (among(name, LOOK) && !among(name, allowed))
            {
                lookwords.push_back(name + "=" + value);
            }
        }
        return roomobjects::readlook(lookwords, out.look);
    }

    // The fallback is not held to lo and hi. checkpoint relies on this, passing -1 with a lower
    // limit of 0 to find out that no id was given.
    std::optional<std::string> intitem(const std::string& name, int lo, int hi, int fallback,
                                       int& value)
    {
        value = fallback;
        if (!items.count(name))
        {
            return std::nullopt;
        }
        if (!readint(items[name], value) || value < lo || value > hi)
        {
            return name + " '" + items[name] + "' is not a number from " + std::to_string(lo) +
                   " to " + std::to_string(hi);
        }
        return std::nullopt;
    }

    std::optional<std::string> bounds()
    {
        // Without the item a mover gets 320 by 240, the same pixel limits a warp token's
        // destination is held to. readints empties this vector before filling it, so a given list
        // replaces all four numbers.
        std::vector<int> b = {0, 0, 320, 240};
        if (items.count("bounds") && !readints(items["bounds"], ',', 4, b))
        {
            return "bounds '" + items["bounds"] + "' is not X1,Y1,X2,Y2";
        }
        for (int v : b)
        {
            out.args.push_back(std::to_string(v));
        }
        return std::nullopt;
    }

    // Both are references: the word list and the object must outlive the reader.
    const std::vector<std::string>& w;
    roomobject& out;
    // Words 0 and 1 are the kind and the position, already read by readobject, so arguments start
    // at 2.
    size_t at = 2;
    // Filled by named and empty before it runs; intitem and bounds called earlier would see no
    // items and quietly give their defaults.
    std::map<std::string, std::string> items;
};

using reader = std::optional<std::string> (*)(argreader& r, int& checkpoints, int key);

// The last step of a successful entity reader. The readers skip it on error, so call and type are
// set only when the whole line was good.
std::optional<std::string> entity(argreader& r, const std::string& type)
{
    r.out.call = "entity";
    r.out.type = type;
    return std::nullopt;
}

std::optional<std::string> checkpoint(argreader& r, int& checkpoints, int key)
{
    // Gives the arguments side, then id. With a key of 446500, the room's second checkpoint gets
    // 446501 by default. Keys of neighbouring rooms in a row lie 10 apart, so default ids stay
    // distinct for up to ten checkpoints a room.
    int id = 0;
    auto error = r.side();
    error = error ? error : r.named({"id"}, false);
    // A checkpoint's identity by default: the room's key and its place among the room's
    // checkpoints.
    error = error ? error : r.intitem("id", 0, 999999, key < 0 ? -1 : key + checkpoints, id);
    // Only the fallback can be negative, since a written id is held to 0 or more: the room has no
    // key and the line gave no id.
    if (!error && id < 0)
    {
        error = std::string("a checkpoint of this area needs its id=N");
    }
    // Counted even when the line carries its own id, so the default of a later checkpoint depends
    // on its place in the room and not on how the earlier ones were numbered.
    checkpoints++;
    r.out.args.push_back(std::to_string(id));
    return error ? error : entity(r, "ENTITY_CHECKPOINT");
}

// A mover's speed is pixels a frame, or for a step mover the length of its stride.
std::optional<std::string> mover(argreader& r, const std::string& type, bool look)
{
    std::string behave;
    int speed = 0;
    auto error = r.word("behaviour", BEHAVES, behave);
    error = error ? error : r.number("a speed", -64, 64, speed);
    error = error ? error : r.named({"bounds"}, look);
    error = error ? error : r.bounds();
    // bounds() has already pushed its four numbers, so these two go in front of them. "push_x 3"
    // without bounds ends as BEHAVE_PUSH_X, 3, 0, 0, 320, 240.
    r.out.args.insert(r.out.args.begin(), {"BEHAVE_" + upper(behave), std::to_string(speed)});
    return error ? error : entity(r, type);
}

std::optional<std::string> enemy(argreader& r, int&, int)
{
    return mover(r, "ENTITY_ENEMY", true);
}

// Unlike an enemy, a platform takes no look items: "tile=" or "colour=" on its line is an unknown
// argument.
std::optional<std::string> platform(argreader& r, int&, int)
{
    return mover(r, "ENTITY_MOVING_PLATFORM", false);
}

std::optional<std::string> conveyor(argreader& r, int&, int)
{
    std::string way;
    int speed = 0;
    auto error = r.word("a way (right, left, wideright or wideleft)",
                        {"right", "left", "wideright", "wideleft"}, way);
    error = error ? error : r.named({"speed"}, false);
    // The direction lies in the behaviour name, so the speed is never negative; 4 pixels a frame
    // when none is given.
    error = error ? error : r.intitem("speed", 0, 40, 4, speed);
    // "wideleft" loses its first four letters and becomes BEHAVE_WIDE_CONVEYOR_LEFT; plain "left"
    // becomes BEHAVE_CONVEYOR_LEFT.
    const bool wide = way.rfind("wide", 0) == 0;
    r.out.args = {std::string(wide ? "BEHAVE_WIDE_CONVEYOR_" : "BEHAVE_CONVEYOR_") +
                      upper(way.substr(wide ? 4 : 0)),
                  std::to_string(speed)};
    return error ? error : entity(r, "ENTITY_MOVING_PLATFORM");
}

std::optional<std::string> vanishing(argreader& r, int&, int)
{
    int tile = 0;
    auto error = r.named({"tile"}, false);
    error = error ? error : r.intitem("tile", 0, 1199, 0, tile);
    r.out.args.push_back(std::to_string(tile));
    return error ? error : entity(r, "ENTITY_DISAPPEARING_PLATFORM");
}

std::optional<std::string> terminal(argreader& r, int&, int)
{
    auto error = r.side();
    std::string inert;
    // "inert" counts only directly after the side. It changes the entity's type and adds no
    // argument.
    if (!error && r.at < r.w.size() && r.w[r.at] == "inert")
    {
        inert = "_INERT";
        r.at++;
    }
    error = error ? error : r.named({}, false);
    return error ? error : entity(r, "ENTITY_TERMINAL" + inert);
}

std::optional<std::string> trinket(argreader& r, int&, int)
{
    int index = 0;
    auto error = r.number("a collect index", 0, 19, index);
    std::string shown;
    if (!error && r.at < r.w.size() && r.w[r.at] == "shown")
    {
        shown = "_SHOWN";
        r.at++;
    }
    error = error ? error : r.named({}, false);
    r.out.args.push_back(std::to_string(index));
    // Trinkets rest on neither floor (1) nor ceiling (0); the two negative values keep a plain
    // trinket apart from a shown one.
    r.out.side = shown.empty() ? -1 : -2;
    return error ? error : entity(r, "ENTITY_TRINKET" + shown);
}

std::optional<std::string> gravityline(argreader& r, int&, int)
{
    std::string way;
    int length = 0;
    auto error = r.word("a way (horizontal or vertical)", {"horizontal", "vertical"}, way);
    error = error ? error : r.number("a length in pixels", 1, 999, length);
    error = error ? error : r.named({}, false);
    // The length is the sole argument, as the direction goes into the type: "horizontal 320" gives
    // ENTITY_GRAVITY_LINE_HORIZONTAL with 320.
    r.out.args.push_back(std::to_string(length));
    return error ? error : entity(r, "ENTITY_GRAVITY_LINE_" + upper(way));
}

std::optional<std::string> teleporter(argreader& r, int&, int)
{
    // Teleporters take no side word; they count as standing on a floor.
    r.out.side = 1;
    auto error = r.named({}, false);
    return error ? error : entity(r, "ENTITY_TELEPORTER");
}

std::optional<std::string> crewmate(argreader& r, int&, int)
{
    std::string who;
    auto error = r.word("crewmate", CREWMATES, who);
    error = error ? error : r.named({}, false);
    // The flipped yellow one is the only crewmate here under a ceiling. Its word also differs from
    // its type name, which has an underscore, hence the special case below.
    r.out.side = who == "yellowflipped" ? 0 : 1;
    r.out.args.push_back("AI_NONE");
    return error
               ? error
               : entity(r, "ENTITY_CREW_" + upper(who == "yellowflipped" ? "yellow_flipped" : who));
}

// A rescued crewmate waiting about the world, facing the player unless told which way it faces.
std::optional<std::string> crewman(argreader& r, int&, int)
{
    std::string colour;
    auto error = r.word("crew colour", CREW, colour);
    bool sad = false;
    bool flipped = false;
    std::string facing;
    // These words may come in any order after the colour. The first word that isn't one of them
    // ends the loop, and so does a second facing; named then refuses it if it has no '='.
    for (; !error && r.at < r.w.size(); r.at++)
    {
        const std::string& w = r.w[r.at];
        if (w == "sad" || w == "flipped")
        {
            (w == "sad" ? sad : flipped) = true;
        }
        else if ((w == "faceleft" || w == "faceright") && facing.empty())
        {
            facing = w;
        }
        else
        {
            break;
        }
    }
    error = error ? error : r.named({}, false);
    r.out.side = flipped ? 0 : 1;
    // The AI word must stay last here, because a given facing replaces it through back() and then
    // adds its direction. "red sad faceleft" ends as COL_CREW_RED, 1, AI_FACE, 0.
    r.out.args = {"COL_CREW_" + upper(colour), sad ? "1" : "0", "AI_FACEPLAYER"};
    if (!facing.empty())
    {
        r.out.args.back() = "AI_FACE";
        r.out.args.push_back(facing == "faceright" ? "1" : "0");
    }
    if (flipped)
    {
        // Replaces the whole look, which loses nothing because named was called without look
        // items.
        r.out.look = {{"rule", RULE_CREW_FLIPPED}, {"dtile", FLIPPED_FRAMES}};
    }
    return error ? error : entity(r, "ENTITY_CREWMAN");
}

// "to RX,RY cell CX,CY", "to RX,RY x N" or "to RX,RY y N": where a live token sends the player.
std::optional<std::string> destination(argreader& r)
{
    const std::string form = "a live warp token needs its destination: to RX,RY cell CX,CY, to "
                             "RX,RY x N or to RX,RY y N";
    std::vector<int> room;
    // Tests for three words, "to", the room and the form; the value after them has its own test
    // below. The size test comes first so that the indexing stays in range, and readints must
    // succeed before room[0] and room[1] exist.
    if (r.at + 3 > r.w.size() || r.w[r.at] != "to" || !readints(r.w[r.at + 1], ',', 2, room) ||
        !roomobjects::validkey(room[0], room[1]))
    {
        return form;
    }
    tokendestination& to = r.out.to;
    to.x = room[0];
    to.y = room[1];
    to.how = r.w[r.at + 2];
    r.at += 3;
    std::string value;
    if (r.at >= r.w.size())
    {
        return form;
    }
    value = r.w[r.at++];
    std::vector<int> cell;
    // A cell lies in a grid of 40 by 30, while x and y are pixels below 320 and 240. For x and y
    // the number goes straight into to.a, even if it is then found out of range. An unknown form
    // ends in false.
    const bool ok = to.how == "cell" ? readints(value, ',', 2, cell) && cell[0] >= 0 &&
                                           cell[0] < 40 && cell[1] >= 0 && cell[1] < 30
                    : to.how == "x" ? readint(value, to.a) && to.a >= 0 && to.a < 320
                    : to.how == "y" ? readint(value, to.a) && to.a >= 0 && to.a < 240
                                    : false;
    if (!ok)
    {
        return form;
    }
    // The cell form fills both numbers, "cell 5,12" giving a = 5 and b = 12. The x and y forms set
    // a alone.
    if (to.how == "cell")
    {
        to.a = cell[0];
        to.b = cell[1];
    }
    return std::nullopt;
}

// A live token's arguments stay 0: the game sends the player where the line's "to" says.
std::optional<std::string> warptoken(argreader& r, int&, int)
{
    const bool inert = r.at < r.w.size() && r.w[r.at] == "inert";
    // Adds one when the word was there, stepping over it. An inert token takes no destination, so
    // a "to" after "inert" is left for named to refuse.
    r.at += inert;
    auto error = inert ? std::nullopt : destination(r);
    error = error ? error : r.named({}, false);
    // The number of arguments differs by type: one for an inert token, two for a live one.
    r.out.args = inert ? std::vector<std::string>{"0"} : std::vector<std::string>{"0", "0"};
    return error ? error : entity(r, inert ? "ENTITY_WARP_TOKEN_INERT" : "ENTITY_WARP_TOKEN");
}

// A trophy stands on a floor (picture 0) or hangs under a ceiling (1); N is its number.
std::optional<std::string> trophy(argreader& r, int&, int)
{
    int number = 0;
    auto error = r.number("a trophy number", 1, 20, number);
    std::string side;
    // Reads the side with word instead of side(), because a trophy passes a picture number and not
    // a SIDE_ name.
    error = error ? error : r.word("a side (floor or ceiling)", {"floor", "ceiling"}, side);
    error = error ? error : r.named({}, false);
    // The two numberings run opposite ways: side is 1 for a floor, while the picture argument in
    // the next line is 0 for a floor.
    r.out.side = side == "floor" ? 1 : 0;
    r.out.args = {side == "floor" ? "0" : "1", std::to_string(number)};
    return error ? error : entity(r, "ENTITY_TROPHY");
}

// A block of the size given; a trigger or activity zone names what it starts, a wall nothing.
std::optional<std::string> zone(argreader& r, const std::string& type,
                                const std::vector<std::string>& names, const std::string& prefix)
{
    std::string size;
    std::string what;
    std::vector<int> wh;
    auto error = r.positional("a size WxH", size);
    if (!error && (!readints(size, 'x', 2, wh) || wh[0] <= 0 || wh[1] <= 0))
    {
        error = "size '" + size + "' is not WxH";
    }
    // An empty list of names means a plain wall. Any word after its size is left unread here and
    // refused by named.
    if (!error && !names.empty())
    {
        error = r.word(type == "TRIGGER" ? "event" : "activity", names, what);
    }
    error = error ? error : r.named({}, false);
    // Returns before out is filled, unlike most readers: after a bad size wh may hold fewer than
    // two numbers, and indexing it would go out of range.
    if (error)
    {
        return error;
    }
    r.out.call = "block";
    r.out.type = type;
    r.out.args = {std::to_string(wh[0]), std::to_string(wh[1]),
                  names.empty() ? "0" : prefix + upper(what)};
    return std::nullopt;
}

std::optional<std::string> wall(argreader& r, int&, int)
{
    return zone(r, "BLOCK", {}, "");
}

std::optional<std::string> trigger(argreader& r, int&, int)
{
    return zone(r, "TRIGGER", TRIGGERS, "ROOMTRIGGER_");
}

std::optional<std::string> activity(argreader& r, int&, int)
{
    return zone(r, "ACTIVITY", ACTIVITIES, "ACTIVITY_");
}

// The word that opens a line picks its reader here. Most kinds share their reader's name, but
// "block" goes to wall. The words in ACTIONS are tested earlier and never reach this table.
const std::map<std::string, reader> KINDS = {{"checkpoint", checkpoint},
                                             {"enemy", enemy},
                                             {"platform", platform},
                                             {"conveyor", conveyor},
                                             {"gravityline", gravityline},
                                             {"vanishing", vanishing},
                                             {"terminal", terminal},
                                             {"trinket", trinket},
                                             {"teleporter", teleporter},
                                             {"crewmate", crewmate},
                                             {"crewman", crewman},
                                             {"warptoken", warptoken},
                                             {"trigger", trigger},
                                             {"activity", activity},
                                             {"block", wall},
                                             {"trophy", trophy}};

// Must be kept in step with action: a word listed here without a branch there ends in that
// function's usage message.
const std::vector<std::string> ACTIONS = {"setflag", "teleportscript", "fatal", "nearelephant",
                                          "swnmode"};

// The room actions that have no position: a story flag set, the next teleporter journey, a
// deadly strip along the top or bottom edge, the elephant's nearness that saddens the player,
// the game's swn mode switched off.
std::optional<std::string> action(const std::vector<std::string>& w, roomobject& out)
{
    int n = 0;
    // Both words are passed on as the call's name with their digit as the argument. swnmode
    // accepts only 0, since a line can switch the mode off but not on.
    if ((w[0] == "nearelephant" && w.size() == 2 && (w[1] == "0" || w[1] == "1")) ||
        (w[0] == "swnmode" && w.size() == 2 && w[1] == "0"))
    {
        out.call = w[0];
        out.args = {w[1]};
        return std::nullopt;
    }
    if (w[0] == "setflag" && w.size() == 2 && readint(w[1], n) && n >= 0 && n < 100)
    {
        out.call = "setflag";
        out.args = {w[1]};
        return std::nullopt;
    }
    // The name is limited to lower case letters, digits and underscores, and goes into out.name
    // rather than into the arguments.
    if (w[0] == "teleportscript" && w.size() == 2 &&
        w[1].find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string::npos)
    {
        out.call = "teleportscript";
        out.name = w[1];
        return std::nullopt;
    }
    if (w[0] == "fatal" && w.size() == 2 && (w[1] == "top" || w[1] == "bottom"))
    {
        out.call = "fatal";
        out.name = w[1];
        return std::nullopt;
    }
    // Reached for a wrong number of words as well as for a bad value, so the message lists all the
    // forms.
    return "a " + w[0] +
           " line is: setflag N (0 to 99), teleportscript NAME, fatal top|bottom, nearelephant "
           "1|0 or swnmode 0";
}
} // namespace

// "altstates:N" is its own test: the state equals N, where bare "altstates" is any state but 0.
const char* const ALTSTATES_IS = "altstatesis";

// The way back from readconditions: the internal name for the equality test becomes "altstates"
// again, so a negated one with state 3 gives "!altstates:3".
std::string roomobjects::conditionword(const objectcondition& c)
{
    const std::string what = c.what == ALTSTATES_IS ? "altstates" : c.what;
    std::string w = (c.negate ? "!" : "") + what;
    if (c.what == "rescued")
    {
        // Needs an arg from 1 to 5, as readconditions stores it; at() throws for anything else.
        return w + ":" + CREW.at(c.arg - 1);
    }
    // This list must match the entries of CONDITIONS that take no argument. One left out would be
    // written with ":0", which readconditions refuses for such a condition.
    const bool bare = c.what == "cutscenes" || c.what == "trial" || c.what == "nodeath" ||
                      c.what == "altstates" || c.what == "insecretlab";
    return bare ? w : w + ":" + std::to_string(c.arg);
}

// Builds the text of an initializer: "!flag:12" gives {ROOMCOND_FLAG, 12, true}. The constant
// comes from the upper case name, so table names and constants must agree in spelling.
std::string roomobjects::conditiontext(const objectcondition& c)
{
    return std::string("{ROOMCOND_") + upper(c.what) + ", " + std::to_string(c.arg) + ", " +
           (c.negate ? "true" : "false") + "}";
}

namespace
{
struct knowncondition
{
    const char* name;
    // -1: no argument; 0: a number; 1: a crew colour.
    int arg;
    // Inclusive limits, looked at only when arg is 0.
    int lo;
    int hi;
    // What the game tests.
    int what;
};
// "altstates" twice: bare, and with the state it must equal.
const knowncondition CONDITIONS[] = {{"cutscenes", -1, 0, 0, ROOMCOND_CUTSCENES},
                                     {"trial", -1, 0, 0, ROOMCOND_TRIAL},
                                     {"triallevel", 0, 0, 99, ROOMCOND_TRIALLEVEL},
                                     {"nodeath", -1, 0, 0, ROOMCOND_NODEATH},
                                     {"rescued", 1, 0, 0, ROOMCOND_RESCUED},
                                     {"taken", 0, 0, 19, ROOMCOND_TAKEN},
                                     {"flag", 0, 0, 99, ROOMCOND_FLAG},
                                     {"records", 0, 0, 20, ROOMCOND_RECORDS},
                                     {"altstates", -1, 0, 0, ROOMCOND_ALTSTATES},
                                     {ALTSTATES_IS, 0, 0, 99, ROOMCOND_ALTSTATESIS},
                                     {"companion", 0, 0, 11, ROOMCOND_COMPANION},
                                     {"insecretlab", -1, 0, 0, ROOMCOND_INSECRETLAB},
                                     {"lastsaved", 0, 0, 5, ROOMCOND_LASTSAVED},
                                     {"crew", 0, 0, 6, ROOMCOND_CREW}};

// The result points into the constant table, so it stays valid and nobody frees it; null when no
// entry has that name.
const knowncondition* findcondition(const std::string& what)
{
    const auto known = std::find_if(std::begin(CONDITIONS), std::end(CONDITIONS),
                                    [&](const knowncondition& k) { return what == k.name; });
    return known == std::end(CONDITIONS) ? nullptr : known;
}
} // namespace

roomcondition roomobjects::compiled(const objectcondition& c)
{
    const knowncondition* known = findcondition(c.what);
    // Holds the same three parts as conditiontext, but as values. Conditions that came through
    // readconditions have a known name; -1 stands for any other.
    return {known ? known->what : -1, c.arg, c.negate};
}

std::optional<std::string> roomobjects::readconditions(const std::string& text,
                                                       std::vector<objectcondition>& out)
{
    // A copy, since the leading '!' is cut off below. words never yields an empty word, so w[0]
    // exists.
    for (std::string w : words(text))
    {
        objectcondition c;
        c.negate = w[0] == '!';
        w = w.substr(c.negate);
        const size_t colon = w.find(':');
        c.what = w.substr(0, colon);
        const std::string arg = colon == std::string::npos ? "" : w.substr(colon + 1);
        if (c.what == "altstates" && colon != std::string::npos)
        {
            // The colon alone decides between the two tests: "altstates" asks for any state but 0,
            // "altstates:3" for state 3.
            c.what = ALTSTATES_IS;
        }
        else if (c.what == ALTSTATES_IS)
        {
            // The internal name isn't part of the text format, so writing it directly is made to
            // fail the lookup.
            c.what = "";
        }
        const knowncondition* known = findcondition(c.what);
        // A colon must be there exactly when the condition takes an argument: "trial:1" and "flag"
        // both fail. "flag:" passes here but fails in readint, which wants a digit.
        bool ok = known && (known->arg < 0) == (colon == std::string::npos);
        if (ok && known->arg == 0)
        {
            ok = readint(arg, c.arg) && c.arg >= known->lo && c.arg <= known->hi;
        }
        if (ok && known->arg == 1)
        {
            ok = among(arg, CREW);
            // Counts from 1: "rescued:red" gives 3, red being third in CREW. For an unknown colour
            // the number is meaningless, but ok is already false.
            c.arg = int(std::find(CREW.begin(), CREW.end(), arg) - CREW.begin()) + 1;
        }
        if (!ok)
        {
            return "unknown condition '" + std::string(c.negate ? "!" : "") + w + "'";
        }
        out.push_back(c);
    }
    // Catches a line whose "if" is followed by nothing but spaces. The test is on out as a whole,
    // so it works only when out comes in empty, as it does from readobject.
    if (out.empty())
    {
        return std::string("'if' needs at least one condition");
    }
    return std::nullopt;
}

std::optional<std::string> roomobjects::readlook(const std::vector<std::string>& items,
                                                 objectlook& out)
{
    for (const std::string& item : items)
    {
        const size_t eq = item.find('=');
        const std::string name = item.substr(0, eq == std::string::npos ? 0 : eq);
        int v = 0;
        // Names already in out count as repeated too, so a second call can't override an earlier
        // look. Items before the bad one remain in out when an error is returned.
        if (eq == std::string::npos || !among(name, LOOK) || out.count(name) ||
            !readint(item.substr(eq + 1), v))
        {
            return "unknown or repeated look '" + item + "'";
        }
        out[name] = v;
    }
    return std::nullopt;
}

int roomobjects::area(int x, int y)
{
    if (x < WORLD_MIN || x > WORLD_MAX || y < WORLD_MIN || y > WORLD_MAX)
    {
        return -1;
    }
    // This block of three columns by two rows has a code of its own, and must be tested before the
    // table, whose entry it overrides.
    if (x >= 102 && x <= 104 && (y == 110 || y == 111))
    {
        return 100;
    }
    // The range test at the top protects this index; a room outside the grid has no row.
    std::istringstream row(AREA_ROWS[y - WORLD_MIN]);
    std::string code;
    // Reads one code more than the column's distance from WORLD_MIN, so the first column takes one
    // read and code ends up holding the room's own entry. Rows need a number for every column, as
    // std::stoi throws on text without one.
    for (int i = 0; i <= x - WORLD_MIN; i++)
    {
        std::getline(row, code, ',');
    }
    const int a = std::stoi(code);
    // Codes 0 and 1 count as the same area, so callers never see a 1.
    return a == 1 ? 0 : a;
}

// The caller owns the checkpoint counter: it should start at 0 for a room and be passed on through
// that room's lines in order, or default ids shift or repeat. When an error is returned, out may
// be partly filled.
std::optional<std::string> roomobjects::readobject(const std::string& text, int roomx, int roomy,
                                                   int& checkpoints, roomobject& out)
{
    out = roomobject();
    // Only an "if" with a space on both sides starts the conditions. Without one, cond is npos and
    // the substr below takes the whole text.
    const size_t cond = text.find(" if ");
    const std::vector<std::string> w = words(text.substr(0, cond));
    if (w.empty())
    {
        return std::string("an empty object line");
    }
    out.kind = w[0];
    if (cond != std::string::npos)
    {
        // Skips the four characters of " if ". Conditions are read before the kind is known, so
        // actions can carry them just as placed objects do.
        if (auto error = readconditions(text.substr(cond + 4), out.conditions))
        {
            return error;
        }
    }
    if (among(w[0], ACTIONS))
    {
        return action(w, out);
    }
    const auto kind = KINDS.find(w[0]);
    if (kind == KINDS.end())
    {
        return "unknown kind of object '" + w[0] + "'";
    }
    std::vector<int> at;
    // Only the form is checked: negative positions and ones beyond the room's edges pass.
    if (w.size() < 2 || !readints(w[1], ',', 2, at))
    {
        return "a " + w[0] + " needs its position X,Y in the room's pixels";
    }
    out.x = at[0];
    out.y = at[1];
    argreader r(w, out);
    // Each reader receives the counter and the room's key, though only checkpoint uses them.
    return kind->second(r, checkpoints, checkpointbase(roomx, roomy));
}

// True for a room of the world grid or of the separate final frame, both with inclusive limits.
// destination uses it to refuse tokens that lead to no room.
bool roomobjects::validkey(int x, int y)
{
    const bool world = x >= WORLD_MIN && x <= WORLD_MAX && y >= WORLD_MIN && y <= WORLD_MAX;
    return world || (x >= FINAL_MINX && x <= FINAL_MAXX && y >= FINAL_MINY && y <= FINAL_MAXY);
}

int roomobjects::checkpointbase(int x, int y)
{
    // The areas with frames of their own number their checkpoints from the room's place there:
    // the laboratory's two wings meet across the world's vertical wrap.
    if (x < WORLD_MIN)
    {
        return y * 1000 + x * 10;
    }
    switch (area(x, y))
    {
    case STATION:
        // Rows lie 1000 apart and columns 10, which leaves the last digit for the checkpoint's
        // place. A station room at 112,110 gets 400000 + 46000 + 500 = 446500.
        return 400000 + (y - 64) * 1000 + (x - 62) * 10;
    case LAB:
        // The two offsets make the rows run on across the wrap: row 119 gives 119 - 66 = 53 and
        // row 100 gives 100 - 46 = 54.
        return 200000 + (y < 105 ? y - 46 : y - 66) * 1000 + (x - 52) * 10;
    case WARPZONE:
        return (y - 51) * 1000 + (x - 64) * 10;
    default:
        // Tells checkpoint that there is no default, so each checkpoint in such a room must write
        // its id.
        return -1;
    }
}
