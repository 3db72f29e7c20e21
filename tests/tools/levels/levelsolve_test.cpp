// The whole-level solver on small levels: the rooms it plans over, a solve whose input replays
// through the level to the list with the score recorded, a target it cannot reach, and the
// rating's events.
#include "harness/leveldump.h"
#include "harness/runneroptions.h"
#include "levels/levelmap.h"
#include "levels/levelrating.h"
#include "levels/levelreplay.h"
#include "levels/levelroute.h"
#include "levels/levelsolver.h"
#include "levels/levelstate.h"
#include "levels/levelwindow.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace
{
const std::string DATA = std::string(QOPPLE_TEST_DATA) + "/playerlevels/";
const std::string REPLAYS = std::string(QOPPLE_TEST_REPLAYS) + "/playerlevels/";
// A slot no other test plays.
constexpr int SLOT = 7;

std::string readfile(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The checkpoint hall with its objects replaced by these lines.
std::string hallwith(const tempfolder& folder, const std::string& objects)
{
    std::string doc = readfile(DATA + "checkpoint.xml");
    const size_t from = doc.find("<edEntities>") + std::string("<edEntities>").size();
    const size_t to = doc.find("</edEntities>");
    doc.replace(from, to - from, "\n" + objects);
    const std::string path = folder.path + "/hall.xml";
    std::ofstream(path) << doc;
    return path;
}

std::string object(int x, int y, int t, int p1)
{
    return "<edentity x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" t=\"" +
           std::to_string(t) + "\" p1=\"" + std::to_string(p1) +
           "\" p2=\"0\" p3=\"0\" p4=\"0\" p5=\"0\" p6=\"0\"></edentity>\n";
}

const std::string START = object(4, 25, 16, 0);
} // namespace

namespace
{
// The level file in the test's slot, and its play started.
void started(headlessgame& run, const std::string& file)
{
    ASSERT_EQ(playlevelfile(*run.game, file, SLOT), std::nullopt);
}

levelmap loaded(headlessgame& run, const std::string& file)
{
    started(run, file);
    return levelmap::ofloaded();
}
} // namespace

TEST(levelsolve, theroomsopenintoeachotherwheretheirtilesmeet)
{
    {
        // A wall down the whole of the shared edge (and the wrapped one) parts the two rooms.
        headlessgame run("");
        const levelmap level = loaded(run, DATA + "twostyles.xml");
        ASSERT_EQ(level.width, 2);
        EXPECT_TRUE(level.opens[0].empty());
        EXPECT_TRUE(level.path(0, 1).empty());
        EXPECT_TRUE(level.between(0, 1, 2).empty());
        ASSERT_EQ(level.targets.size(), 1u);
        EXPECT_EQ(level.targets[0].kind, levelmap::CREWMATE);
        EXPECT_EQ(std::make_pair(level.targets[0].rx, level.targets[0].x), std::make_pair(1, 160));
    }
    // The generated 5 by 5 level of the replay: every room but the sealed middle one leads to
    // every other, through open ports only.
    headlessgame run("");
    const levelmap level = loaded(run, REPLAYS + "fixture.xml");
    const std::vector<int> d = level.distances(0);
    for (int r = 0; r < 25; r++)
    {
        EXPECT_EQ(d[r] >= 0, r != level.room(2, 2)) << r;
    }
    const std::vector<int> way = level.path(0, level.room(4, 4));
    ASSERT_EQ(int(way.size()), d[level.room(4, 4)] + 1);
    for (size_t i = 1; i < way.size(); i++)
    {
        const auto& next = level.opens[way[i - 1]];
        EXPECT_NE(std::find(next.begin(), next.end(), way[i]), next.end());
    }
    const std::vector<bool> near = level.between(0, level.room(4, 4), 0);
    for (int r : way)
    {
        EXPECT_TRUE(near[r]) << r;
    }
    EXPECT_FALSE(near[level.room(2, 2)]);
}

// The document with the text `from` (its first place) replaced by `to`, written to the folder.
std::string changed(const tempfolder& folder, const std::string& file, const std::string& from,
                    const std::string& to)
{
    std::string doc = readfile(file);
    const size_t at = doc.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    doc.replace(at, from.size(), to);
    const std::string path = folder.path + "/changed.xml";
    std::ofstream(path) << doc;
    return path;
}

bool leads(const levelmap& level, int from, int to)
{
    const auto& next = level.opens[size_t(from)];
    return std::find(next.begin(), next.end(), to) != next.end();
}

TEST(levelsolve, tokensleadonewayandawrappingroomisneverleftacrossitswrap)
{
    tempfolder folder;
    {
        // A token in the walled-off first room lands in the second: one way, so a way there
        // and none back.
        headlessgame run("");
        const levelmap level =
            loaded(run, changed(folder, DATA + "twostyles.xml", "<edentity x=\"60\"",
                                "<edentity x=\"20\" y=\"12\" t=\"13\" p1=\"50\" p2=\"20\" p3=\"0\" "
                                "p4=\"0\" p5=\"0\" p6=\"0\"></edentity>\n<edentity x=\"60\""));
        EXPECT_TRUE(leads(level, 0, 1));
        EXPECT_FALSE(leads(level, 1, 0));
        EXPECT_EQ(level.path(0, 1), (std::vector<int>{0, 1}));
        EXPECT_TRUE(level.path(1, 0).empty());
        EXPECT_EQ(level.names[0], "Station");
        EXPECT_EQ(level.names[1], "Outside");
    }
    // Room (1,0) of the 5 by 5 level opens into (0,0) and (2,0); wrapping left to right it
    // leaves by neither, though both still lead into it.
    headlessgame run("");
    const levelmap open = loaded(run, REPLAYS + "fixture.xml");
    ASSERT_TRUE(leads(open, 1, 0));
    const levelmap wrapped = loaded(run, changed(folder, REPLAYS + "fixture.xml",
                                                 "warpdir=\"0\">First<", "warpdir=\"1\">First<"));
    EXPECT_FALSE(leads(wrapped, 1, 0));
    EXPECT_TRUE(leads(wrapped, 0, 1));
    EXPECT_EQ(leads(wrapped, 1, 2), false);
    EXPECT_EQ(leads(wrapped, 2, 1), leads(open, 2, 1));
    EXPECT_EQ(leads(wrapped, 1, 6), leads(open, 1, 6));
}

TEST(levelsolve, theroutetakesthetrinketfirstanditsreplayendsonthelevellist)
{
    tempfolder folder;
    // The trinket hangs under the ceiling: only a flip reaches it. The crewmate stands on the
    // floor on the far side.
    const std::string level = hallwith(folder, START + object(30, 25, 15, 3) + object(20, 2, 9, 0));
    headlessgame run("");
    started(run, level);
    levelsolver solver(run);
    ASSERT_EQ(solver.solve(), std::nullopt);
    ASSERT_EQ(solver.legs.size(), 2u);
    EXPECT_EQ(solver.legs[0].rfind("trinket 0 in room (0,0)", 0), 0u) << solver.legs[0];
    EXPECT_EQ(solver.legs[1].rfind("crewmate 0 in room (0,0)", 0), 0u) << solver.legs[1];
    EXPECT_NE(solver.input.find("BUTTON_96 1"), std::string::npos);

    const int frames = run.frame - 1;
    levelreplay replay;
    ASSERT_EQ(levelreplay::play(level, SLOT, solver.input, frames, replay, true), std::nullopt);
    EXPECT_TRUE(replay.onlevellist);
    EXPECT_EQ(replay.statsname, std::to_string(SLOT));
    EXPECT_EQ(replay.statsscore, 3);
    ASSERT_FALSE(replay.digests.empty());
    EXPECT_EQ(replay.digests.back().frame, frames);
    ASSERT_EQ(replay.stays.size(), 1u);
    EXPECT_EQ(replay.stays[0].frames, frames);
    EXPECT_FALSE(replay.samples.empty());
    EXPECT_TRUE(std::any_of(replay.samples.begin(), replay.samples.end(),
                            [](const ratingsample& s) { return s.window > 0; }));

    // Unrated, the replay reads no sample and measures no window, and the rest is the same.
    levelreplay plain;
    ASSERT_EQ(levelreplay::play(level, SLOT, solver.input, frames, plain), std::nullopt);
    EXPECT_TRUE(plain.samples.empty());
    EXPECT_TRUE(plain.digests == replay.digests);
    EXPECT_EQ(plain.stays[0].frames, replay.stays[0].frames);
    EXPECT_EQ(plain.longeststretch, replay.longeststretch);
    EXPECT_EQ(plain.takings.size(), replay.takings.size());
    EXPECT_EQ(plain.statsscore, replay.statsscore);
}

TEST(levelsolve, thewaytotheothercrewmatepassesthelastoneby)
{
    tempfolder folder;
    // Both crewmates stand on the floor; the last (the later object, both in one room) stands
    // between the start and the other, so only a walk along the ceiling keeps it for last.
    const std::string level =
        hallwith(folder, START + object(33, 25, 15, 2) + object(18, 25, 15, 3));
    headlessgame run("");
    started(run, level);
    levelsolver solver(run);
    ASSERT_EQ(solver.solve(), std::nullopt);
    ASSERT_EQ(solver.legs.size(), 2u);
    EXPECT_EQ(solver.legs[0].rfind("crewmate 0 ", 0), 0u) << solver.legs[0];
    EXPECT_EQ(solver.legs[1].rfind("crewmate 1 ", 0), 0u) << solver.legs[1];
    EXPECT_EQ(run.game->game->deathcounts, 0);
}

TEST(levelsolve, alevelwithnowaythroughisrefusednamingthetarget)
{
    tempfolder folder;
    const std::string wall = hallwith(folder, START + object(0, 10, 15, 3));
    // The passage's only way through waits at its start, where the second lift comes down: at
    // a walk it is a level, at safe waits none.
    const std::string unsafe = DATA + "nosafewait.xml";
    const std::string none = "no way to crewmate 0 in room (0,0) from room (0,0) at frame 1";
    struct
    {
        std::string level;
        bool safewaits;
        std::string refused;
    } cases[] = {
        {wall, false, none},
        {unsafe, false, ""},
        {unsafe, true, none},
    };
    for (const auto& c : cases)
    {
        headlessgame run("");
        started(run, c.level);
        levelsolver solver(run);
        solver.limit = 20000;
        solver.safewaits = c.safewaits;
        solver.margins = levelsolver::FORGIVING;
        const auto error = solver.solve();
        EXPECT_EQ(error.value_or(""), c.refused) << c.level << " safe " << c.safewaits;
    }
}

TEST(levelrating, eachapproachflipwaitandsqueezecountsonce)
{
    auto at = [](int hazard, bool flipped, bool waiting, int clearance)
    {
        ratingsample s;
        s.room = 0;
        s.hazard = hazard;
        s.flipped = flipped;
        s.waiting = waiting;
        s.clearance = clearance;
        return s;
    };
    std::vector<ratingsample> run;
    // Past a spike twice (4 pixels counts, 5 does not), flip and flip back, squeeze through one
    // gap of 3 tiles, and stand 8 frames for a figure, then 7 more (no second wait).
    for (int hazard : {20, 4, 3, 5, 20, 2, 9})
    {
        run.push_back(at(hazard, false, false, 6));
    }
    run.push_back(at(20, true, false, 6));
    run.push_back(at(20, false, false, 3));
    run.push_back(at(20, false, false, 2));
    for (int n = 0; n < 15; n++)
    {
        run.push_back(at(20, false, n != 8, 6));
    }
    const levelrating::counts c = levelrating::count(run);
    EXPECT_EQ(levelrating::describe(c), "passes 2 flips 2 waits 1 gaps 1 timed 0 exact 0 near 2");
    EXPECT_EQ(c.frames, int(run.size()));
}

TEST(levelrating, theflipwindowsaremeasuredontheplaythatwassampled)
{
    tempfolder folder;
    const std::string level = hallwith(folder, START + object(30, 25, 15, 3));
    // The walk begins within the first flip's trials and ends after them, so a trial leaves it
    // pressed: the play must still stand until its own input walks. Each flip of the hall may
    // come anywhere, the first no earlier than the first frame.
    const std::string input = "5 BUTTON_96 1\n6 BUTTON_96 0\n12 BUTTON_22 1\n50 BUTTON_22 0\n"
                              "60 BUTTON_96 1\n61 BUTTON_96 0\n";
    levelreplay replay;
    ASSERT_EQ(levelreplay::play(level, SLOT, input, 120, replay, true), std::nullopt);
    std::vector<std::pair<int, int>> windows;
    for (const ratingsample& s : replay.samples)
    {
        if (s.window > 0)
        {
            windows.emplace_back(s.frame, s.window);
        }
    }
    EXPECT_EQ(windows, (std::vector<std::pair<int, int>>{{5, 1 + 4 + levelwindow::REACH},
                                                         {60, levelwindow::WIDEST}}));
}

TEST(levelroute, aroomratesitshardeststaynotallitsstaysaddedup)
{
    // Three rooms in a row; the route goes 0, 1, 0, 1, 2 and makes two timed flips in each stay
    // in room 0: two a stay rate 2, four added up would rate 3.
    levelmap level;
    level.width = 3;
    level.height = 1;
    level.names = {"Dock", "", "Hall"};
    levelmap::target crew;
    crew.kind = levelmap::CREWMATE;
    crew.rx = 2;
    level.targets = {crew};
    levelreplay replay;
    auto at = [&](int room, int window, bool spikes)
    {
        ratingsample s;
        s.room = room;
        s.hazard = 20;
        s.window = window;
        s.clearance = 6;
        s.spikes = spikes;
        replay.samples.push_back(s);
    };
    int frame = 1;
    for (int room : {0, 1, 0, 1, 2})
    {
        replay.stays.push_back({frame, room, 0, 3, false});
        frame += 3;
        for (int window : {room == 0 ? 10 : 0, room == 0 ? 10 : 0, 0})
        {
            at(room, window, room == 0);
        }
    }
    replay.takings.push_back({true, 0, frame});
    const levelroute route(level, replay);
    ASSERT_EQ(route.rooms.size(), 3u);
    EXPECT_EQ(route.rooms[0].stays, 2);
    EXPECT_EQ(route.rooms[0].counts.timed, 4);
    EXPECT_EQ(route.rooms[0].rating, 2);
    // The critical path keeps to the moves the route made: 0, 1, 2.
    EXPECT_EQ(route.critical, (std::vector<int>{0, 1, 2}));
    const std::string log = route.text(0, frame, "solved in 1.0 s");
    EXPECT_NE(log.find("\npath 0,0 rating 2 hazard spikes name \"Dock\"\n"
                       "path 1,0 rating 1 hazard none unnamed\n"
                       "path 2,0 rating 1 hazard none name \"Hall\"\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("\ntake crewmate 0 in room 2,0 at frame 16\n"), std::string::npos) << log;
}

TEST(levelroute, aflipasthestaybeginscountsinthatroom)
{
    // The player flips on the frame it comes into room 1, and again two frames later.
    levelmap level;
    level.width = 2;
    level.height = 1;
    levelreplay replay;
    replay.stays = {{1, 0, 0, 2, false}, {3, 1, 0, 3, false}};
    for (const auto& [room, flipped] : std::vector<std::pair<int, bool>>{
             {0, false}, {0, false}, {1, true}, {1, true}, {1, false}})
    {
        ratingsample s;
        s.room = room;
        s.flipped = flipped;
        s.hazard = levelrating::FAR;
        replay.samples.push_back(s);
    }
    const levelroute route(level, replay);
    ASSERT_EQ(route.rooms.size(), 2u);
    EXPECT_EQ(route.rooms[0].counts.flips, 0);
    EXPECT_EQ(route.rooms[1].counts.flips, 2);
}

TEST(levelrating, awaitisonespotkeptwhileafiguremovesandthelogsaysitsplaceandlength)
{
    // The player's x, frame by frame, while a figure moves: a shuffle on one tile is a wait; a
    // slow walk that leaves the tile, a stay too short, a flip and a spot where nothing moves
    // are not.
    struct run
    {
        std::vector<int> xs;
        bool flipmidway;
        bool waiting;
        bool wait;
    };
    const run runs[] = {
        {{100, 101, 103, 104, 104, 103, 100, 96, 95, 99}, false, true, true},
        {{100, 102, 104, 106, 108, 110, 112, 114, 116, 118}, false, true, false},
        {{100, 100, 100, 100, 100, 100, 100}, false, true, false},
        {{100, 100, 100, 100, 100, 100, 100, 100, 100, 100}, true, true, false},
        {{100, 100, 100, 100, 100, 100, 100, 100, 100, 100}, false, false, false},
    };
    for (const run& r : runs)
    {
        levelreplay replay;
        for (size_t i = 0; i < r.xs.size(); i++)
        {
            ratingsample s;
            s.frame = 40 + int(i);
            s.room = 1;
            s.x = r.xs[i];
            s.y = 96;
            s.hazard = 30;
            s.clearance = 6;
            s.waiting = r.waiting;
            s.flipped = r.flipmidway && i >= r.xs.size() / 2;
            replay.samples.push_back(s);
        }
        const std::vector<levelrating::wait> waits = levelrating::waits(replay.samples);
        ASSERT_EQ(waits.size(), r.wait ? 1u : 0u) << r.xs[1];
        EXPECT_EQ(levelrating::count(replay.samples).waits, int(waits.size()));
        levelmap level;
        level.width = 2;
        level.height = 1;
        level.names = {"", ""};
        replay.stays.push_back({40, 1, 0, int(r.xs.size()), false});
        const std::string log = levelroute(level, replay).text(0, 50, "solved in 1.0 s");
        EXPECT_EQ(log.find("\nwait 40 1,0 100,96 10\n") != std::string::npos, r.wait) << log;
    }
}

TEST(levelrating, theratingweighsthehardestmomentandhowmanytheyare)
{
    // Timed and exact flips, waits and the nearest pass, as the pieces are rated by hand: a
    // walk is a 1; a flip at the right moment or a wait a 2; a flip within a cell or two or a
    // pass a hand's breadth from a hazard a 3; four moments one more, six two more.
    struct row
    {
        int timed, exact, waits, near, rating;
    };
    const row rows[] = {
        {0, 0, 0, levelrating::FAR, 1},
        {0, 0, 0, 5, 1},
        {1, 0, 0, 20, 2},
        {0, 0, 1, 20, 2},
        {2, 0, 1, 20, 2},
        {1, 1, 0, 20, 3},
        {0, 0, 0, 4, 3},
        {3, 0, 1, 20, 3},
        {3, 1, 1, 20, 4},
        {4, 0, 2, 20, 4},
        {5, 3, 1, 8, 5},
        {9, 9, 4, 0, 5},
    };
    for (const row& r : rows)
    {
        levelrating::counts c;
        c.timed = r.timed;
        c.exact = r.exact;
        c.waits = r.waits;
        c.near = r.near;
        EXPECT_EQ(levelrating::rate(c), r.rating)
            << r.timed << " " << r.exact << " " << r.waits << " " << r.near;
    }
}

namespace
{
// Whether the player of the input's play lives through standing still for the solver's safe
// span from the frame `from` on.
bool standingsurvives(const std::string& level, const std::string& input, int from)
{
    std::vector<headlessgame::inputevent> events;
    EXPECT_EQ(readinputtext(input, "input", events), std::nullopt);
    headlessgame run("");
    started(run, level);
    for (const auto& e : events)
    {
        if (e.frame < from)
        {
            run.schedule(e);
        }
    }
    run.run(from - 1);
    for (const char* control : {"BUTTON_21", "BUTTON_22", "BUTTON_96"})
    {
        run.press(control, 0);
    }
    const int deaths = run.game->game->deathcounts;
    run.run(levelsolver::SAFEWAIT);
    return run.game->game->deathcounts == deaths && run.game->game->deathseq == -1;
}
} // namespace

TEST(levelsolve, awaitisheldonlywherestandingstillsurvivesthefigures)
{
    // The start is the only place to wait for the lift past it, and the lift over it comes down
    // on it later: the route that may wait anywhere waits there; the route that waits safely
    // finds another way, and any wait it holds survives standing still.
    const std::string level = DATA + "safewait.xml";
    for (bool safe : {false, true})
    {
        headlessgame run("");
        started(run, level);
        levelsolver solver(run);
        solver.safewaits = safe;
        ASSERT_EQ(solver.solve(), std::nullopt) << safe;
        levelreplay replay;
        ASSERT_EQ(levelreplay::play(level, SLOT, solver.input, run.frame - 1, replay, true),
                  std::nullopt);
        const std::vector<levelrating::wait> waits = levelrating::waits(replay.samples);
        EXPECT_EQ(waits.empty(), safe);
        for (const levelrating::wait& w : waits)
        {
            EXPECT_EQ(standingsurvives(level, solver.input, w.frame), safe) << w.frame;
        }
    }
}

TEST(levelsolve, aboxthatspeaksateveryentryisreadthrougheachpass)
{
    // The prover's three rooms, the trinket moved to the last and the crewmate behind the start:
    // the route crosses the middle room there and back, and a box across the whole height of it
    // says its line each time the room is entered. One step back out and in again would make it
    // speak again, nearer than the trinket.
    tempfolder folder;
    const std::string level = changed(
        folder, DATA + "proof/proves.xml",
        "<edentity x=\"4\" y=\"25\" t=\"16\" p1=\"0\" p2=\"0\" p3=\"0\" p4=\"0\" p5=\"0\" "
        "p6=\"0\"></edentity>\n            <edentity x=\"60\" y=\"25\" t=\"9\" p1=\"0\" p2=\"0\" "
        "p3=\"0\" p4=\"0\" p5=\"0\" p6=\"0\"></edentity>\n            <edentity x=\"110\" "
        "y=\"25\" t=\"15\"",
        object(20, 25, 16, 0) + object(110, 25, 9, 0) +
            "<edentity x=\"40\" y=\"0\" t=\"19\" p1=\"3\" p2=\"30\" p3=\"0\" p4=\"0\" p5=\"0\" "
            "p6=\"0\">hail</edentity>\n<edentity x=\"4\" y=\"25\" t=\"15\"");
    std::string doc = readfile(level);
    doc.replace(doc.find("<script></script>"), 17,
                "<script>hail:|say(1)|A voice on the deck hails you.</script>");
    std::ofstream(level) << doc;

    headlessgame run("");
    started(run, level);
    levelsolver solver(run);
    const auto err = solver.solve();
    ASSERT_EQ(err, std::nullopt);
    ASSERT_EQ(solver.legs.size(), 2u);

    // The input plays to the level list, and the box spoke each time the middle room was
    // entered, there and back at least.
    std::vector<headlessgame::inputevent> events;
    ASSERT_EQ(readinputtext(solver.input, "input", events), std::nullopt);
    headlessgame replay("");
    started(replay, level);
    int spoke = 0;
    replay.game->script.onevent = [&spoke](const std::string& event, const std::string& name)
    { spoke += event == "load" && name == "custom_hail" ? 1 : 0; };
    for (const auto& e : events)
    {
        replay.schedule(e);
    }
    int entries = 0;
    for (int room = 0; replay.frame < run.frame;)
    {
        replay.step();
        const int now = replay.game->game->roomx - 100;
        entries += now == 1 && room != 1 ? 1 : 0;
        room = now;
    }
    EXPECT_GE(entries, 2);
    EXPECT_EQ(spoke, entries);
    EXPECT_EQ(replay.game->game->deathcounts, 0);
    EXPECT_TRUE(onlevellist(*replay.game));
}
