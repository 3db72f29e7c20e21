// Area names, and the flickering and changing names of the final level's special rooms.
#include "worldfixture.h"

#include "world/worldconstants.h"

#include <set>

TEST_F(worldtest, areanames)
{
    const std::pair<int, const char*> names[] = {{AREA_OVERWORLD, "Dimension QOPPLE"},
                                                 {AREA_OVERWORLD_B, "Dimension QOPPLE"},
                                                 {AREA_LAB, "Laboratory"},
                                                 {AREA_TOWER, "The Tower"},
                                                 {AREA_WARPZONE, "Warpzone"},
                                                 {AREA_SPACESTATION, "Space Station"},
                                                 {AREA_FINAL, "Outside Dimension QOPPLE"},
                                                 {AREA_PANIC_TOP, "Outside Dimension QOPPLE"},
                                                 {AREA_CHALLENGE_TOP, "Outside Dimension QOPPLE"},
                                                 {AREA_TOWER_SIDE, "The Tower"},
                                                 {AREA_PLAYER_LEVEL, "???"},
                                                 {-1, "???"}};
    for (const auto& [code, name] : names)
    {
        EXPECT_EQ(map.currentarea(code), name) << code;
    }
}

TEST_F(worldtest, aflickeringnameshowsitsgarbledvariantforfiveframes)
{
    map.resetnames();
    // The room name acts as a key here: getglitchname answers with the special name of the room at
    // the coordinates it is given, which for (42,51) is entry 0.
    map.roomname = "glitch";
    const std::string proper = map.specialnames[0];
    std::vector<bool> garbled;
    std::string variant;
    for (int frame = 1; frame <= 60; frame++)
    {
        // Each call counts as one frame. The 60 calls cover the flicker on frames 5 to 9 and a
        // second one that starts between frames 35 and 44.
        const std::string shown = map.getglitchname(42, 51);
        garbled.push_back(shown != proper);
        if (shown != proper)
        {
            variant = shown;
        }
    }
    for (int frame = 1; frame <= 9; frame++)
    {
        EXPECT_EQ(garbled[frame - 1], frame >= 5) << frame;
    }
    // Then the proper name for 25 to 34 frames before the next flicker.
    int run = 0;
    // Index 9 is frame 10, the first after the flicker. The bound keeps the index within the 60
    // entries; a name that stayed proper to the end would give a run of 51 and fail the upper
    // limit.
    while (10 + run <= 60 && !garbled[9 + run])
    {
        run++;
    }
    EXPECT_GE(run, 25);
    EXPECT_LE(run, 34);
    // The variant differs from the name in one letter, which became a q.
    ASSERT_EQ(variant.size(), proper.size());
    int diffs = 0;
    // The equal sizes asserted above keep variant[i] in range. Without any flicker the variant
    // would be empty and the test would have stopped there.
    for (size_t i = 0; i < proper.size(); i++)
    {
        if (variant[i] != proper[i])
        {
            diffs++;
            EXPECT_TRUE(variant[i] == 'q' || variant[i] == 'Q');
        }
    }
    EXPECT_EQ(diffs, 1);
    EXPECT_EQ(map.glitchedname(42, 51), variant);
}

TEST_F(worldtest, changechainsrunonlyinthefinalstretchandstopattheirlastvariant)
{
    // The index is the room's entry in specialnames. The length counts the successive names with
    // the first included, so 11 means ten changes.
    const struct
    {
        int x, y, index;
        size_t length;
    } rooms[] = {{45, 51, 3, 11}, {46, 51, 4, 8}, {47, 51, 5, 6}, {50, 53, 6, 8}, {50, 54, 7, 8}};
    std::set<std::string> finals;
    for (const auto& r : rooms)
    {
        map.resetnames();
        map.roomname = "change";
        map.finalstretch = false;
        const std::string first = map.getglitchname(r.x, r.y);
        for (int k = 0; k < 50; k++)
        {
            EXPECT_EQ(map.getglitchname(r.x, r.y), first);
        }
        map.finalstretch = true;
        std::vector<std::string> seen = {first};
        for (int k = 0; k < 100; k++)
        {
            const std::string shown = map.getglitchname(r.x, r.y);
            // Only a change is recorded, so a name that stays up for several calls counts once.
            if (shown != seen.back())
            {
                seen.push_back(shown);
            }
        }
        EXPECT_EQ(seen.size(), r.length) << r.index;
        // The chain's progress is kept in specialnames itself, which is why each room starts with
        // resetnames.
        EXPECT_EQ(map.specialnames[r.index], seen.back());
        EXPECT_EQ(seen.back().find('q'), std::string::npos);
        EXPECT_NE(seen.back(), first);
        finals.insert(seen.back());
    }
    EXPECT_EQ(finals.size(), 5u);
}

TEST_F(worldtest, otherroomsnamedbyakeyshowthekey)
{
    map.roomname = "glitch";
    EXPECT_EQ(map.getglitchname(45, 51), "glitch");
    map.roomname = "change";
    // The final stretch is on, so the key comes back because (42,51) has no change chain and not
    // because chains are halted.
    map.finalstretch = true;
    EXPECT_EQ(map.getglitchname(42, 51), "change");
    map.roomname = "Just a room";
    EXPECT_EQ(map.getglitchname(42, 51), "Just a room");
}
