// The crew talk selectors: each walks its crewmate's ordered rules over the story flags, the
// rescued crew, the room and the trinkets, takes the first rule that holds, sets or clears the
// flags it names and jumps to its talk.
#include "entities/entityclass.h"
#include "game/gameclass.h"
#include "script/scriptclass.h"
#include "script/scriptconstants.h"

#include <span>

namespace
{
// ALWAYS is the default kind of a test, so a slot that a rule leaves unfilled holds and never
// blocks it.
enum testkind
{
    ALWAYS,
    IN_SECRETLAB,
    FLAG_SET,
    FLAG_CLEAR,
    RESCUED,
    NOT_RESCUED,
    CREW_RESCUED_IS,
    CREW_RESCUED_ATMOST,
    TRINKETS_ATLEAST,
    TRINKETS_IS,
    ROOMX_IS,
    ROOMX_NOT,
    ROOM_IS
};

// What a means depends on the kind: a flag number, a crew index, a count or a room's x. b is read
// by ROOM_IS alone, as the room's y.
struct test
{
    testkind kind = ALWAYS;
    int a = 0;
    int b = 0;
};

// Only the first n entries count. The rest are 0, which would be taken for flag 0 if they were
// applied.
struct flaglist
{
    int n = 0;
    int flags[3] = {};
};

// A rule applies when all three tests hold, so one with empty tests always applies. When within is
// filled, the rule's own sets, clears and target are not used.
struct rule
{
    test tests[3];
    flaglist sets;
    flaglist clears;
    const char* target; // nullptr: the talk ends
    // A view of another table, which has to be defined above the rule that names it and live as
    // long.
    std::span<const rule> within = {};
};

// The indices a table gives are used unchecked, so each must be a valid flag or crew number.
bool holds(const test& t, const scriptcall& c)
{
    const gameclass& game = c.game;
    const std::vector<int>& flags = c.obj.flags;
    switch (t.kind)
    {
    case ALWAYS:
        return true;
    case IN_SECRETLAB:
        return game.insecretlab;
    // This and FLAG_CLEAR compare with exactly 1 and 0; a flag holding another value would meet
    // neither.
    case FLAG_SET:
        return flags[t.a] == 1;
    case FLAG_CLEAR:
        return flags[t.a] == 0;
    case RESCUED:
        return game.crewstats[t.a];
    case NOT_RESCUED:
        return !game.crewstats[t.a];
    case CREW_RESCUED_IS:
        return game.crewrescued() == t.a;
    case CREW_RESCUED_ATMOST:
        return game.crewrescued() <= t.a;
    case TRINKETS_ATLEAST:
        return game.trinkets >= t.a;
    case TRINKETS_IS:
        return game.trinkets == t.a;
    case ROOMX_IS:
        return game.roomx == t.a;
    case ROOMX_NOT:
        return game.roomx != t.a;
    case ROOM_IS:
        return game.roomx == t.a && game.roomy == t.b;
    }
    // Reached only by a kind that has no case above; its rule then never applies.
    return false;
}

bool holds(const rule& r, const scriptcall& c)
{
    for (const test& t : r.tests)
    {
        if (!holds(t, c))
        {
            return false;
        }
    }
    return true;
}

// The order of a table is its priority: the first rule that holds is carried out and ends the
// walk. Each table closes with a rule without tests, so some rule is always found.
void walk(std::span<const rule> rules, scriptclass& s, scriptcall& c)
{
    for (const rule& r : rules)
    {
        if (!holds(r, c))
        {
            continue;
        }
        // The inner table takes over for good; the rules after this one are not tried, whatever
        // the inner walk does.
        if (!r.within.empty())
        {
            walk(r.within, s, c);
            return;
        }
        // Flags are written before the jump, so the talk that starts already sees them changed.
        for (int k = 0; k < r.sets.n; k++)
        {
            c.obj.flags[r.sets.flags[k]] = 1;
        }
        for (int k = 0; k < r.clears.n; k++)
        {
            c.obj.flags[r.clears.flags[k]] = 0;
        }
        if (r.target != nullptr)
        {
            s.jump(r.target);
        }
        return;
    }
}

constexpr test secretlab{IN_SECRETLAB};
constexpr test complete{FLAG_SET, FLAG_GAME_COMPLETE};
// set, clear, rescued and missing build single tests, and flag builds a list of one, so that the
// tables below read as conditions and effects.
constexpr test set(int f)
{
    return {FLAG_SET, f};
}
constexpr test clear(int f)
{
    return {FLAG_CLEAR, f};
}
constexpr test rescued(int k)
{
    return {RESCUED, k};
}
constexpr test missing(int k)
{
    return {NOT_RESCUED, k};
}
constexpr flaglist flag(int f)
{
    return {1, {f}};
}

// Most rules here play once: they need their own flag clear and set it when taken. With green
// rescued, the first talk gives talkpurple_6 and the next passes on to the rules below. After the
// second intermission, either talkpurple_intermission2 or talkpurple_intermission3 plays,
// depending on whether the first intermission's talk was heard; both set the same flag, so the
// other is then closed. When nothing new is left, talkpurple_2 or talkpurple_1 repeats.
const rule PURPLE[] = {
    {{secretlab}, {}, {}, "talkpurple_9"},
    {{complete}, {}, {}, "talkpurple_8"},
    {{clear(FLAG_PURPLE_ON_GREEN), rescued(CREW_GREEN)},
     flag(FLAG_PURPLE_ON_GREEN),
     {},
     "talkpurple_6"},
    {{clear(FLAG_PURPLE_ON_BLUE), rescued(CREW_BLUE)},
     flag(FLAG_PURPLE_ON_BLUE),
     {},
     "talkpurple_4"},
    {{clear(FLAG_PURPLE_ON_RED), rescued(CREW_RED)}, flag(FLAG_PURPLE_ON_RED), {}, "talkpurple_5"},
    {{clear(FLAG_PURPLE_ON_YELLOW), rescued(CREW_YELLOW)},
     flag(FLAG_PURPLE_ON_YELLOW),
     {},
     "talkpurple_7"},
    {{set(FLAG_INTERMISSION1), clear(FLAG_INTERMISSION2), clear(FLAG_TALKPURPLE_INT1)},
     flag(FLAG_TALKPURPLE_INT1),
     {},
     "talkpurple_intermission1"},
    {{set(FLAG_INTERMISSION2), set(FLAG_TALKPURPLE_INT1), clear(FLAG_TALKPURPLE_INT2)},
     flag(FLAG_TALKPURPLE_INT2),
     {},
     "talkpurple_intermission2"},
    {{set(FLAG_INTERMISSION2), clear(FLAG_TALKPURPLE_INT1), clear(FLAG_TALKPURPLE_INT2)},
     flag(FLAG_TALKPURPLE_INT2),
     {},
     "talkpurple_intermission3"},
    {{clear(FLAG_TALKPURPLE_INTRO)}, flag(FLAG_TALKPURPLE_INTRO), {}, "talkpurple_intro"},
    {{clear(FLAG_TALKPURPLE_3)}, flag(FLAG_TALKPURPLE_3), {}, "talkpurple_3"},
    {{rescued(CREW_GREEN)}, {}, {}, "talkpurple_2"},
    {{}, {}, {}, "talkpurple_1"},
};

// Once the special talks are used up, the order is 3, 4, 5, 2 and then 1, whose rule clears
// FLAG_TALKYELLOW_2, so that 2 and 1 alternate from there on. talkyellow_trinket1 sets both shared
// trinket flags as well as its own, which closes the blue crewmate's three trinket talks in BLUE.
const rule YELLOW[] = {
    {{secretlab}, {}, {}, "talkyellow_12"},
    {{complete}, {}, {}, "talkyellow_11"},
    {{set(FLAG_INT_PARTNER_YELLOW), clear(FLAG_TALKYELLOW_6)},
     flag(FLAG_TALKYELLOW_6),
     {},
     "talkyellow_6"},
    {{clear(FLAG_TALKYELLOW_10), rescued(CREW_YELLOW)},
     flag(FLAG_TALKYELLOW_10),
     {},
     "talkyellow_10"},
    {{clear(FLAG_TALKYELLOW_TRINKET1), {CREW_RESCUED_IS, 5}, missing(CREW_BLUE)},
     {3, {FLAG_TALKYELLOW_TRINKET1, FLAG_TRINKETS_ON_MAP, FLAG_TRINKETS_MENTIONED}},
     {},
     "talkyellow_trinket1"},
    {{clear(FLAG_YELLOW_ON_BLUE), rescued(CREW_BLUE)},
     flag(FLAG_YELLOW_ON_BLUE),
     {},
     "talkyellow_8"},
    {{clear(FLAG_YELLOW_ON_GREEN), rescued(CREW_GREEN)},
     flag(FLAG_YELLOW_ON_GREEN),
     {},
     "talkyellow_7"},
    {{clear(FLAG_YELLOW_ON_RED), rescued(CREW_RED)}, flag(FLAG_YELLOW_ON_RED), {}, "talkyellow_9"},
    {{clear(FLAG_TALKYELLOW_3)}, flag(FLAG_TALKYELLOW_3), {}, "talkyellow_3"},
    {{clear(FLAG_TALKYELLOW_4)}, flag(FLAG_TALKYELLOW_4), {}, "talkyellow_4"},
    {{clear(FLAG_TALKYELLOW_5)}, flag(FLAG_TALKYELLOW_5), {}, "talkyellow_5"},
    {{clear(FLAG_TALKYELLOW_2)}, flag(FLAG_TALKYELLOW_2), {}, "talkyellow_2"},
    {{}, {}, flag(FLAG_TALKYELLOW_2), "talkyellow_1"},
};

// The red crewmate away from the ship answers by the room's x alone.
const rule RED_AWAY[] = {
    {{{ROOMX_IS, 100}}, {}, {}, "talkred_10"},
    {{{ROOMX_IS, 107}}, {}, {}, "talkred_11"},
    {{{ROOMX_IS, 114}}, {}, {}, "talkred_12"},
    {{}, {}, {}, nullptr},
};

// The second rule sends every room whose x is not 104 to RED_AWAY, so the rules below it are for x
// 104 only. The talks about missing crewmates play in turn until talkred_1 clears their three
// flags and the round starts again. With blue and green missing and yellow rescued, the round is
// 2, 3, 1, 2, 3, 1.
const rule RED[] = {
    {{secretlab}, {}, {}, "talkred_14"},
    {{{ROOMX_NOT, 104}}, {}, {}, nullptr, RED_AWAY},
    {{complete}, {}, {}, "talkred_13"},
    {{set(FLAG_INT_PARTNER_RED), clear(FLAG_TALKRED_9)}, flag(FLAG_TALKRED_9), {}, "talkred_9"},
    {{clear(FLAG_TALKRED_5)}, flag(FLAG_TALKRED_5), {}, "talkred_5"},
    {{clear(FLAG_RED_ON_BLUE), rescued(CREW_BLUE)}, flag(FLAG_RED_ON_BLUE), {}, "talkred_6"},
    {{clear(FLAG_RED_ON_GREEN), rescued(CREW_GREEN)}, flag(FLAG_RED_ON_GREEN), {}, "talkred_7"},
    {{clear(FLAG_RED_ON_YELLOW), rescued(CREW_YELLOW)}, flag(FLAG_RED_ON_YELLOW), {}, "talkred_8"},
    {{clear(FLAG_RED_ON_BLUE_MISSING), missing(CREW_BLUE)},
     flag(FLAG_RED_ON_BLUE_MISSING),
     {},
     "talkred_2"},
    {{clear(FLAG_RED_ON_GREEN_MISSING), missing(CREW_GREEN)},
     flag(FLAG_RED_ON_GREEN_MISSING),
     {},
     "talkred_3"},
    {{clear(FLAG_RED_ON_YELLOW_MISSING), missing(CREW_YELLOW)},
     flag(FLAG_RED_ON_YELLOW_MISSING),
     {},
     "talkred_4"},
    {{},
     {},
     {3, {FLAG_RED_ON_BLUE_MISSING, FLAG_RED_ON_GREEN_MISSING, FLAG_RED_ON_YELLOW_MISSING}},
     "talkred_1"},
};

// The two room rules stand above the completion rule, so rooms 103,109 and 101,109 keep their own
// talk after the game is complete. No rule clears a flag here: after talkgreen_2 has played once,
// talkgreen_1 repeats unless a rule above it opens.
const rule GREEN[] = {
    {{secretlab}, {}, {}, "talkgreen_11"},
    {{{ROOM_IS, 103, 109}}, {}, {}, "talkgreen_8"},
    {{{ROOM_IS, 101, 109}}, {}, {}, "talkgreen_9"},
    {{complete}, {}, {}, "talkgreen_10"},
    {{set(FLAG_INT_PARTNER_GREEN), clear(FLAG_TALKGREEN_7)},
     flag(FLAG_TALKGREEN_7),
     {},
     "talkgreen_7"},
    {{clear(FLAG_TALKGREEN_6)}, flag(FLAG_TALKGREEN_6), {}, "talkgreen_6"},
    {{clear(FLAG_GREEN_ON_YELLOW), rescued(CREW_YELLOW)},
     flag(FLAG_GREEN_ON_YELLOW),
     {},
     "talkgreen_5"},
    {{clear(FLAG_GREEN_ON_RED), rescued(CREW_RED)}, flag(FLAG_GREEN_ON_RED), {}, "talkgreen_4"},
    {{clear(FLAG_GREEN_ON_BLUE), rescued(CREW_BLUE)}, flag(FLAG_GREEN_ON_BLUE), {}, "talkgreen_3"},
    {{clear(FLAG_TALKGREEN_2)}, flag(FLAG_TALKGREEN_2), {}, "talkgreen_2"},
    {{}, {}, {}, "talkgreen_1"},
};

// Once the game is complete the blue crewmate only talks trinkets or the epilogue.
const rule BLUE_COMPLETE[] = {
    {{set(FLAG_TRINKETS_MENTIONED), clear(FLAG_TRINKETS_ON_MAP)},
     flag(FLAG_TRINKETS_ON_MAP),
     {},
     "talkblue_trinket2"},
    {{clear(FLAG_TRINKETS_MENTIONED), clear(FLAG_TRINKETS_ON_MAP)},
     flag(FLAG_TRINKETS_ON_MAP),
     {},
     "talkblue_trinket3"},
    {{{TRINKETS_ATLEAST, ALL_TRINKETS}}, {}, {}, "startepilogue"},
    {{}, {}, {}, "talkblue_8"},
};

// Completion hands over to BLUE_COMPLETE, so the rules below are for an unfinished game. With at
// most four rescued, talkblue_trinket1 only sets the mentioned flag. With exactly five, that flag
// picks talkblue_trinket2 when set and talkblue_trinket3 when clear, and either one sets
// FLAG_TRINKETS_ON_MAP, which closes both.
const rule BLUE[] = {
    {{secretlab}, {}, {}, "talkblue_9"},
    {{complete}, {}, {}, nullptr, BLUE_COMPLETE},
    {{set(FLAG_INT_PARTNER_BLUE), clear(FLAG_TALKBLUE_7)}, flag(FLAG_TALKBLUE_7), {}, "talkblue_7"},
    {{clear(FLAG_TALKBLUE_3), rescued(CREW_BLUE)}, flag(FLAG_TALKBLUE_3), {}, "talkblue_3"},
    {{clear(FLAG_TRINKETS_MENTIONED), {CREW_RESCUED_ATMOST, 4}},
     flag(FLAG_TRINKETS_MENTIONED),
     {},
     "talkblue_trinket1"},
    {{set(FLAG_TRINKETS_MENTIONED), clear(FLAG_TRINKETS_ON_MAP), {CREW_RESCUED_IS, 5}},
     flag(FLAG_TRINKETS_ON_MAP),
     {},
     "talkblue_trinket2"},
    {{clear(FLAG_TRINKETS_MENTIONED), clear(FLAG_TRINKETS_ON_MAP), {CREW_RESCUED_IS, 5}},
     flag(FLAG_TRINKETS_ON_MAP),
     {},
     "talkblue_trinket3"},
    {{clear(FLAG_BLUE_ON_YELLOW), rescued(CREW_YELLOW)},
     flag(FLAG_BLUE_ON_YELLOW),
     {},
     "talkblue_4"},
    {{clear(FLAG_BLUE_ON_RED), rescued(CREW_RED)}, flag(FLAG_BLUE_ON_RED), {}, "talkblue_5"},
    {{clear(FLAG_BLUE_ON_GREEN), rescued(CREW_GREEN)}, flag(FLAG_BLUE_ON_GREEN), {}, "talkblue_6"},
    {{rescued(CREW_YELLOW)}, {}, {}, "talkblue_2"},
    {{}, {}, {}, "talkblue_1"},
};

// The first two rules ask for opposite states of completion. One trinket short in a complete game
// fails the first on the count and the second on the flag, and so gives talkblue_trinket4.
const rule TRINKET_BLUE[] = {
    {{{TRINKETS_IS, ALL_TRINKETS}, complete}, {}, {}, "talkblue_trinket6"},
    {{{TRINKETS_ATLEAST, ALL_TRINKETS - 1}, clear(FLAG_GAME_COMPLETE)},
     {},
     {},
     "talkblue_trinket5"},
    {{}, {}, {}, "talkblue_trinket4"},
};

// Uses the same limit of one below the full count, but does not ask whether the game is complete.
const rule TRINKET_YELLOW[] = {
    {{{TRINKETS_ATLEAST, ALL_TRINKETS - 1}}, {}, {}, "talkyellow_trinket3"},
    {{}, {}, {}, "talkyellow_trinket2"},
};

// Each word is tied to one table. walk reads none of the command's words, so arguments have no
// effect.
const scriptfamilyentry COMMANDS[] = {
    {"purplecontrol", [](scriptclass& s, scriptcall& c) { walk(PURPLE, s, c); }},
    {"yellowcontrol", [](scriptclass& s, scriptcall& c) { walk(YELLOW, s, c); }},
    {"redcontrol", [](scriptclass& s, scriptcall& c) { walk(RED, s, c); }},
    {"greencontrol", [](scriptclass& s, scriptcall& c) { walk(GREEN, s, c); }},
    {"bluecontrol", [](scriptclass& s, scriptcall& c) { walk(BLUE, s, c); }},
    {"trinketbluecontrol", [](scriptclass& s, scriptcall& c) { walk(TRINKET_BLUE, s, c); }},
    {"trinketyellowcontrol", [](scriptclass& s, scriptcall& c) { walk(TRINKET_YELLOW, s, c); }},
};
} // namespace

std::span<const scriptfamilyentry> selectorcommands()
{
    return COMMANDS;
}
