// The bound on play between checkpoints: a level that plays too long without one is made again,
// the last generated room on that stretch taking its next candidate, those that hold a checkpoint
// first; a stretch through set pieces alone, or a room out of candidates, is one line; a lock is
// never played; and the game's own play of the small level reads its stretch, keeping its margins.
#include "common/toolfile.h"
#include "levelgen/genlevel.h"
#include "levelgen/genstretch.h"
#include "levelgentestsupport.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <set>
#include <string>

namespace
{
int roomof(const genbrief& b, int x, int y)
{
    return x + y * b.width;
}

// The checkpoints the document holds in room r.
int checkpoints(const std::string& doc, const genbrief& b, int r)
{
    const std::regex object("<edentity x=\"(\\d+)\" y=\"(\\d+)\" t=\"10\"");
    int n = 0;
    for (auto m = std::sregex_iterator(doc.begin(), doc.end(), object); m != std::sregex_iterator();
         m++)
    {
        n += std::stoi((*m)[1]) / 40 + std::stoi((*m)[2]) / 30 * b.width == r;
    }
    return n;
}

// The small level made with room r on that attempt, the rest as attempts has them.
std::string lockedwith(const geninputs& in, std::vector<int> attempts, int r, int attempt)
{
    genlock lock;
    lock.path = "test.lock";
    attempts[size_t(r)] = attempt;
    lock.attempts = attempts;
    lock.lines.assign(attempts.size(), 1);
    std::string doc;
    std::vector<int> made;
    return genlevel::generate(in, &lock, genprover(), doc, made) ? "" : doc;
}

// Plays each document as running that many frames through rooms without a checkpoint, the first
// `times` plays; 100 frames after.
genstretcher playing(int frames, std::vector<int> rooms, int times, int& plays)
{
    return [=, &plays](const std::string&, genstretch& out) -> std::optional<std::string>
    {
        out.frames = plays++ < times ? frames : 100;
        out.rooms = rooms;
        return std::nullopt;
    };
}

TEST(LevelgenStretch, TheLastRoomOnALongStretchTakesItsNextCandidateThatHoldsACheckpoint)
{
    const geninputs in = smallbrief();
    const genbrief& b = in.brief;
    std::string first;
    std::vector<int> before;
    ASSERT_FALSE(genlevel::generate(in, nullptr, genprover(), first, before));
    // Room (1,0) is composed before (3,1), whose attempts 0 to 2 hold no checkpoint and 3 does;
    // the start's set piece takes no candidate.
    const int early = roomof(b, 1, 0);
    const int late = roomof(b, 3, 1);
    int plays = 0;
    std::string doc;
    std::vector<int> attempts;
    ASSERT_FALSE(genlevel::generate(in, nullptr, genprover(), doc, attempts, nullptr,
                                    playing(MAX_STRETCH_FRAMES + 1, {0, late, early}, 1, plays)));
    EXPECT_EQ(plays, 2) << "played once, made again and played again";
    EXPECT_EQ(attempts[size_t(early)], before[size_t(early)]);
    ASSERT_GT(attempts[size_t(late)], before[size_t(late)]);
    // The attempt taken is the first past the one played that holds a checkpoint, if any does.
    int want = -1;
    for (int a = before[size_t(late)] + 1; a < MAX_ATTEMPTS && want < 0; a++)
    {
        const std::string made = lockedwith(in, before, late, a);
        want = !made.empty() && checkpoints(made, b, late) > 0 ? a : want;
    }
    ASSERT_GT(want, before[size_t(late)] + 1) << "the fixture's room (3,1) passes attempts by";
    EXPECT_EQ(attempts[size_t(late)], want);
    EXPECT_GT(checkpoints(doc, b, late), 0);
    EXPECT_EQ(checkpoints(first, b, late), 0) << "the fixture's first candidate holds none";
}

// A round after a long stretch proves again only what can meet a change: the room taken again,
// the rooms whose cells change with it, and those composed after a changed room that border it
// (a step played off an edge ends past it). Each generated room passes its proof.
TEST(LevelgenStretch, ARoundProvesOnlyTheRoomsThatMeetAChange)
{
    const geninputs in = smallbrief();
    const genbrief& b = in.brief;
    std::vector<int> proved;
    const genprover recording = [&](const std::string&, const genneeds& n)
    {
        proved.push_back(roomof(b, n.x, n.y));
        return std::optional<std::string>();
    };
    std::string doc;
    std::vector<int> attempts;
    std::vector<genroom> first;
    ASSERT_FALSE(genlevel::generate(in, nullptr, recording, doc, attempts, &first));
    // The first round proves each generated room once, in the order they are composed.
    const std::vector<int> order = proved;
    const int late = roomof(b, 3, 1);
    const auto composed = [&](int r)
    { return std::find(order.begin(), order.end(), r) - order.begin(); };
    ASSERT_LT(composed(late), ptrdiff_t(order.size()));
    proved.clear();
    int plays = 0;
    std::vector<genroom> second;
    ASSERT_FALSE(genlevel::generate(in, nullptr, recording, doc, attempts, &second,
                                    playing(MAX_STRETCH_FRAMES + 1, {0, late}, 1, plays)));
    ASSERT_EQ(plays, 2);
    ASSERT_EQ(std::vector<int>(proved.begin(), proved.begin() + ptrdiff_t(order.size())), order);
    const std::set<int> again(proved.begin() + ptrdiff_t(order.size()), proved.end());
    std::set<int> want;
    const auto changed = [&](int r) { return first[size_t(r)].rows != second[size_t(r)].rows; };
    for (int r : order)
    {
        const int x = r % b.width;
        const int y = r / b.width;
        const int across[] = {x + (y + b.height - 1) % b.height * b.width,
                              (x + 1) % b.width + y * b.width, x + (y + 1) % b.height * b.width,
                              (x + b.width - 1) % b.width + y * b.width};
        bool meets = changed(r);
        for (int c : across)
        {
            meets = meets || (changed(c) && composed(c) < composed(r));
        }
        if (meets)
        {
            want.insert(r);
        }
    }
    EXPECT_TRUE(want.count(late));
    EXPECT_LT(want.size(), order.size()) << "the fixture changes only part of the level";
    EXPECT_EQ(again, want);
}

TEST(LevelgenStretch, AStretchNoRoomCanMendIsOneLine)
{
    const geninputs in = smallbrief();
    const genbrief& b = in.brief;
    struct stretchcase
    {
        std::vector<int> rooms;
        std::string fails;
    };
    const stretchcase cases[] = {
        {{0, roomof(b, 4, 4)},
         "small.brief:20: the level plays 601 frames without a checkpoint through set pieces "
         "alone"},
        {{roomof(b, 1, 0)},
         "small.brief:20: room (1,0): none of its 24 candidates can be made; the last: "},
    };
    for (const stretchcase& c : cases)
    {
        int plays = 0;
        std::string doc;
        std::vector<int> attempts;
        const auto e = genlevel::generate(in, nullptr, genprover(), doc, attempts, nullptr,
                                          playing(MAX_STRETCH_FRAMES + 1, c.rooms, 1000, plays));
        ASSERT_TRUE(e);
        EXPECT_NE(e->find(c.fails), std::string::npos) << *e;
    }
}

TEST(LevelgenStretch, ALockIsNeverPlayed)
{
    const geninputs in = smallbrief();
    std::string doc;
    std::vector<int> attempts;
    ASSERT_FALSE(genlevel::generate(in, nullptr, genprover(), doc, attempts));
    genlock lock;
    lock.path = "test.lock";
    lock.attempts = attempts;
    lock.lines.assign(attempts.size(), 1);
    int plays = 0;
    std::string locked;
    ASSERT_FALSE(genlevel::generate(in, &lock, genprover(), locked, attempts, nullptr,
                                    playing(MAX_STRETCH_FRAMES + 1, {1}, 1000, plays)));
    EXPECT_EQ(plays, 0);
    EXPECT_EQ(locked, doc);
}

// The game plays the small level through (one checkpoint piece, so its stretches run long): the
// longest is read, and its rooms follow one another through the level's open edges.
TEST(LevelgenStretch, TheGamesPlayReadsTheSmallLevelsLongestStretch)
{
    const geninputs in = smallbrief();
    std::string doc;
    ASSERT_FALSE(genlevel::generate(in, doc));
    tempfolder scratch;
    genstretch played;
    const auto e =
        genstretchplay::stretcher(in.brief, scratch.path + "/playerlevel_2.xml")(doc, played);
    ASSERT_FALSE(e) << *e;
    EXPECT_GT(played.frames, MAX_STRETCH_FRAMES);
    ASSERT_GT(played.rooms.size(), 1u);
    const int w = in.brief.width;
    for (size_t i = 1; i < played.rooms.size(); i++)
    {
        const int a = played.rooms[i - 1];
        const int c = played.rooms[i];
        EXPECT_EQ(std::abs(a % w - c % w) + std::abs(a / w - c / w), 1)
            << "room " << a << " then " << c;
        EXPECT_NE(c, roomof(in.brief, 2, 2)) << "sealed rock";
    }
}
// The stretch is read off the route the level ships with, played as its solve plays it, keeping
// its distance from the hazards. In the long way round the crewmate is a short walk west of the
// start, across the level's bound, under a roof that passes 7 px over spikes; the route that keeps
// its margins walks east through all sixteen rooms, well over 600 frames without a checkpoint.
TEST(LevelgenStretch, TheStretchIsThatOfTheRouteThatKeepsItsMarginsFromTheHazards)
{
    genbrief b;
    b.index = 2;
    b.width = 16;
    b.setpieces.push_back({"crew", 15, 0, 1});
    b.last = "crew";
    std::string doc;
    ASSERT_EQ(readtextfile(LEVELGEN_DATA + "longwayround.xml", doc), std::nullopt);
    tempfolder scratch;
    genstretch played;
    const auto e = genstretchplay::stretcher(b, scratch.path + "/playerlevel_2.xml")(doc, played);
    ASSERT_FALSE(e) << *e;
    EXPECT_GT(played.frames, MAX_STRETCH_FRAMES);
    const std::vector<int> east = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    EXPECT_EQ(played.rooms, east);
}
} // namespace
