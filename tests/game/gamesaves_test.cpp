// The saved games: every key round-trips through the stores into a fresh run, damaged saves
// load what they can, and the end of the game replaces the save in one step.
#include "game/eventstates.h"
#include "host/headless/headlesshost.h"
#include "host/hosttestsupport.h"
#include "shell/playfixture.h"

#include <chrono>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <random>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
// A game booted on stores kept in a folder, so that a second boot reads what the first wrote.
class savedgame : public gamemodes
{
public:
    explicit savedgame(const std::string& dir) : run(dir) {}
    headlessgame run;
    // Both references point into run, so run has to stay declared above them: members are
    // initialised in the order of declaration.
    Main& m = *run.game;
    gameclass& game = *m.game;
    // Returns the live store, so a test can alter single keys after a save; flush() then puts the
    // altered store in the folder for the next boot.
    hoststore& quick() { return run.host.stores.open("qopple_quicksave"); }
    void save() { game.savequick(m.map, m.obj, m.music, m.help); }
    void load() { game.loadquick(m.map, m.obj, m.music); }
};

// Distinct values in every field that a save holds.
void fillplay(savedgame& s)
{
    // The tests compare against these exact numbers after a load, so changing one here means
    // changing the expectations that quote it, such as savex 123 or deathcounts 33.
    gameclass& g = s.game;
    s.m.map.explored.assign(400, 0);
    s.m.map.explored[7] = 1;
    s.m.obj.flags[12] = 1;
    s.m.obj.flags[42] = 1;
    // The last of the 100 flags, with a value other than 0 or 1, so a save that dropped the tail
    // or stored flags as booleans would not compare equal.
    s.m.obj.flags[99] = 5;
    s.m.obj.collect[3] = 1;
    g.crewstats = {true, false, true, false, false, true};
    // With the final mode off, saverx and savery are judged as a room of the world. 111,107 passes
    // there, while the same pair with finalmode true is refused as out of range.
    s.m.map.finalmode = false;
    s.m.map.finalstretch = false;
    s.m.map.finalx = 46;
    s.m.map.finaly = 52;
    g.savex = 123;
    g.savey = 45;
    g.saverx = 111;
    g.savery = 107;
    g.savegc = 1;
    g.savedir = 0;
    g.savepoint = 9;
    g.trinkets = 4;
    s.m.music.play(SONG_LAB);
    g.teleportscript = "gohome";
    g.companion = 8;
    g.lastsaved = 3;
    g.supercrewmate = true;
    g.scmprogress = 6;
    g.scmmoveme = true;
    g.frames = 17;
    g.seconds = 7;
    g.minutes = 5;
    // With no hours the summary shows minutes and seconds only, so 5 and 7 come out as "05:07".
    g.hours = 0;
    g.deathcounts = 33;
    g.totalflips = 210;
    g.hardestroom = "The Long Fall";
    g.hardestroomdeaths = 12;
    g.roomx = 111;
    g.roomy = 107;
}
} // namespace

TEST(gamesaves, everykeywrittenatacheckpointreadsbackequalinafreshrun)
{
    // The first game lives in an inner block and is gone before the second boots on the same
    // folder, so whatever the second knows has come through the stored files.
    tempfolder dir;
    std::map<std::string, storevalue> written;
    {
        savedgame a(dir.path);
        fillplay(a);
        a.game.gamestate = gamemodes::GAMEMODE;
        a.game.autoquicksave = true;
        a.game.deathseq = -1;
        // The checkpoint's request is carried out first thing in the next frame; the clock
        // ticks in that frame's tail, after the save.
        a.run.step();
        EXPECT_FALSE(a.game.autoquicksave);
        // A copy, because the store goes away with the first game and the comparison at the end
        // still needs its contents.
        written = a.quick().data;
        // The number of keys in a full quick save. A key added to or dropped from the save changes
        // it here and in the other tests that expect 32.
        ASSERT_EQ(written.size(), 32u);
        EXPECT_EQ(std::get<std::string>(written["summary"]), "Space Station, 05:07");
    }
    savedgame b(dir.path);
    // The summary is already there after booting, before anything has been loaded.
    EXPECT_EQ(b.game.quicksummary, std::optional<std::string>("Space Station, 05:07"));
    b.load();
    EXPECT_EQ(b.game.savex, 123);
    EXPECT_EQ(b.game.teleportscript, "gohome");
    EXPECT_EQ(b.m.music.currentsong, SONG_LAB);
    EXPECT_TRUE(b.m.map.showtargets);
    EXPECT_TRUE(b.m.map.showtrinkets);
    EXPECT_TRUE(b.m.map.showteleporters);
    // Saving the loaded game again writes the same store, key for key.
    b.game.roomx = 111;
    // The room is set by hand to the one fillplay used, so that the second save describes the same
    // place and its summary can match the first.
    b.game.roomy = 107;
    b.save();
    EXPECT_EQ(b.quick().data, written);
}

TEST(gamesaves, adamagedsaveloadswhatitholdsandkeepsthenewgamesvaluesfortherest)
{
    tempfolder dir;
    {
        savedgame a(dir.path);
        fillplay(a);
        a.save();
        hoststore& s = a.quick();
        s.remove("trinkets");
        s.settext("totalflips", "many"); // the wrong kind counts as missing
        // Only five entries: flag 4 becomes 7, while flags from 5 on keep what the new game has,
        // and the array stays 100 long.
        s.setintarray("flags", {0, 0, 0, 0, 7});
        // Numbers among the booleans are read as truth values, so the four entries give true,
        // false, true, false. The last two come from the new game, which is why crew member 5,
        // true in fillplay, ends up false.
        s.data["crewstats"] = std::vector<storescalar>{true, 0, 1, false};
        // An array of 30 is taken at its full stored length and is not reported, unlike the short
        // ones.
        std::vector<int> longer(30, 0);
        longer[25] = 1;
        s.setintarray("collect", longer);
        s.setboolarray("worldmap", {}); // an empty array is kept at its length as well
        s.flush();
    }
    // Capturing starts before the boot, so the exact list below also requires that booting on the
    // damaged save reports nothing itself.
    tracecapture trace;
    savedgame b(dir.path);
    const int newgametrinkets = b.game.trinkets;
    const int newgameflips = b.game.totalflips;
    b.m.obj.flags[50] = 3; // a new game's own flag beyond the stored five
    b.load();
    EXPECT_EQ(b.game.savex, 123);
    EXPECT_EQ(b.game.savey, 45);
    EXPECT_EQ(b.game.trinkets, newgametrinkets);
    EXPECT_EQ(b.game.totalflips, newgameflips);
    ASSERT_EQ(b.m.obj.flags.size(), 100u);
    EXPECT_EQ(b.m.obj.flags[4], 7);
    EXPECT_EQ(b.m.obj.flags[50], 3);
    EXPECT_EQ(b.game.crewstats, (std::vector<bool>{true, false, true, false, false, false}));
    ASSERT_EQ(b.m.obj.collect.size(), 30u);
    EXPECT_EQ(b.m.obj.collect[25], 1);
    EXPECT_EQ(b.m.map.explored.size(), 400u);
    // One line gathers the keys that are absent or of the wrong kind and another the short arrays.
    // The names follow the loader's order, not the order of the damage above, so reordering the
    // loader's keys changes these strings.
    EXPECT_EQ(trace.lines,
              (std::vector<std::string>{
                  "save: qopple_quicksave lacks trinkets totalflips; the new game's values stay",
                  "save: qopple_quicksave has short worldmap flags crewstats; the new game's "
                  "values fill them"}));
}

// Each case spoils one key of an otherwise good save and expects three things: the field keeps its
// value from before the load, one trace line names the key and number, and the other keys still
// load.
TEST(gamesaves, anumberthegamecannotgivekeepsthenewgamesvalue)
{
    struct outside
    {
        const char* key;
        int value;
        // Reads the field that the key is loaded into, since some belong to the map or the music
        // and not to the game class.
        std::function<int(savedgame&)> field;
    };
    // The extreme values would overflow later arithmetic if they got through. The small ones, such
    // as minutes 60, savegc 2 or currentsong NUM_SONGS, pin that the accepted range ends below
    // them.
    const outside cases[] = {
        {"saverx", INT_MAX, [](savedgame& s) { return s.game.saverx; }},
        {"savery", INT_MIN, [](savedgame& s) { return s.game.savery; }},
        {"saverx", 41, [](savedgame& s) { return s.game.saverx; }}, // the final frame's, not ours
        {"savex", INT_MAX, [](savedgame& s) { return s.game.savex; }},
        {"savey", -100000, [](savedgame& s) { return s.game.savey; }},
        {"finalx", INT_MIN, [](savedgame& s) { return s.m.map.finalx; }},
        {"finaly", 200, [](savedgame& s) { return s.m.map.finaly; }},
        {"savegc", 2, [](savedgame& s) { return s.game.savegc; }},
        {"savedir", -1, [](savedgame& s) { return s.game.savedir; }},
        {"trinkets", INT_MAX, [](savedgame& s) { return s.game.trinkets; }},
        {"currentsong", NUM_SONGS, [](savedgame& s) { return s.m.music.currentsong; }},
        {"companion", 12, [](savedgame& s) { return s.game.companion; }},
        {"lastsaved", 6, [](savedgame& s) { return s.game.lastsaved; }},
        {"scmprogress", -1, [](savedgame& s) { return s.game.scmprogress; }},
        {"frames", 30, [](savedgame& s) { return s.game.frames; }},
        {"seconds", INT_MAX, [](savedgame& s) { return s.game.seconds; }},
        {"minutes", 60, [](savedgame& s) { return s.game.minutes; }},
        {"hours", INT_MAX, [](savedgame& s) { return s.game.hours; }},
        {"deathcounts", INT_MAX, [](savedgame& s) { return s.game.deathcounts; }},
        {"totalflips", -1, [](savedgame& s) { return s.game.totalflips; }},
        {"hardestroomdeaths", INT_MAX, [](savedgame& s) { return s.game.hardestroomdeaths; }},
    };
    for (const outside& c : cases)
    {
        tempfolder dir;
        {
            savedgame a(dir.path);
            fillplay(a);
            a.save();
            a.quick().setint(c.key, c.value);
            a.quick().flush();
        }
        savedgame b(dir.path);
        // As a start mode does before it loads: the new game's start.
        b.game.saverx = 102;
        b.game.savery = 111;
        // Read after the start room is set and before the load, as this is the value that a
        // refused key must leave in place.
        const int newgame = c.field(b);
        {
            // The inner block limits the capture to load(), so lines traced while the game is
            // continued further down do not enter the comparison.
            tracecapture trace;
            b.load();
            EXPECT_EQ(c.field(b), newgame) << c.key << " " << c.value;
            // rfind from position 0 can match only at the very start, so this asks whether the key
            // begins with "save". That holds for savex or savegc but not for lastsaved, which is
            // no part of the position and gets the shorter message.
            const bool position = std::string(c.key).rfind("save", 0) == 0;
            EXPECT_EQ(trace.lines,
                      (std::vector<std::string>{
                          "save: qopple_quicksave has out-of-range " + std::string(c.key) + "=" +
                          std::to_string(c.value) + "; the new game's values stay" +
                          (position ? ", for the whole save position" : "")}));
        }
        // Checks both directions: 33 must have loaded in every case but the one that spoils
        // deathcounts itself, and there it must not appear.
        EXPECT_EQ(b.game.deathcounts == 33, std::string(c.key) != "deathcounts")
            << "the other keys load";
        // The game goes on from the save: under the sanitizers any overflow would be reported.
        continuefromquicksave(b.m);
        for (int n = 0; n < 30; n++)
        {
            b.run.step();
        }
    }
}

// A position is only usable as a whole: mixing a stored room with a new game's coordinates could
// put the player inside a wall. One bad key therefore discards all of them, and the result must
// equal a start without any save.
TEST(gamesaves, asavewithonebadpositionkeyresumesatthenewgamesstart)
{
    struct where
    {
        int roomx, roomy, x, y, gravity, dir, savepoint;
        bool finalmode;
        // The defaulted comparison covers every member, so a field added to this struct is
        // compared without further changes, provided the lambda below fills it in.
        bool operator==(const where&) const = default;
    };
    // Continues from the quick save, plays 30 frames and only then takes the snapshot, so a
    // position that changes once play is running is noticed too.
    const auto resumed = [](savedgame& s)
    {
        continuefromquicksave(s.m);
        for (int n = 0; n < 30; n++)
        {
            s.run.step();
        }
        const gameclass& g = s.game;
        return where{g.roomx,  g.roomy,   g.savex,     g.savey,
                     g.savegc, g.savedir, g.savepoint, s.m.map.finalmode};
    };
    // Continuing from no save at all starts where a new game starts.
    savedgame fresh("");
    const where start = resumed(fresh);

    struct damage
    {
        const char* key;
        std::function<void(hoststore&)> spoil;
        std::string trace;
    };
    const std::string whole = "; the new game's values stay, for the whole save position";
    // The damage comes in three kinds: a number out of range, a missing key and a value of the
    // wrong kind. The last is reported as "lacks", just like a missing one.
    const damage cases[] = {
        {"saverx", [](hoststore& s) { s.setint("saverx", 500); },
         "has out-of-range saverx=500" + whole},
        {"savery", [](hoststore& s) { s.setint("savery", 99); },
         "has out-of-range savery=99" + whole},
        {"savex", [](hoststore& s) { s.setint("savex", 641); },
         "has out-of-range savex=641" + whole},
        {"savey", [](hoststore& s) { s.remove("savey"); }, "lacks savey" + whole},
        {"savegc", [](hoststore& s) { s.setint("savegc", 2); },
         "has out-of-range savegc=2" + whole},
        {"savedir", [](hoststore& s) { s.settext("savedir", "left"); }, "lacks savedir" + whole},
        {"savepoint", [](hoststore& s) { s.setint("savepoint", -2); },
         "has out-of-range savepoint=-2" + whole},
        // The final level's frame with a room of the world: the room is out of that frame.
        {"finalmode", [](hoststore& s) { s.setbool("finalmode", true); },
         "has out-of-range saverx=111 savery=107" + whole},
    };
    for (const damage& c : cases)
    {
        tempfolder dir;
        {
            savedgame a(dir.path);
            fillplay(a);
            a.save();
            c.spoil(a.quick());
            a.quick().flush();
        }
        savedgame b(dir.path);
        tracecapture trace;
        // This call does the loading as well as the comparison, so it has to come before the
        // checks on the trace and on the other fields.
        EXPECT_EQ(resumed(b), start) << c.key;
        EXPECT_EQ(trace.lines, (std::vector<std::string>{"save: qopple_quicksave " + c.trace}))
            << c.key;
        EXPECT_EQ(b.game.trinkets, 4) << c.key << ": the rest of the save loads";
        EXPECT_EQ(b.game.deathcounts, 33) << c.key;
    }
}

// A number out of range costs the entire array, where a short array keeps its stored entries and
// is filled up: here entry 9 alone makes the loader keep the new game's worldmap.
TEST(gamesaves, anarrayentrythegamecannotgivekeepsthenewgamesarray)
{
    tempfolder dir;
    {
        savedgame a(dir.path);
        fillplay(a);
        a.save();
        std::vector<int> rooms(400, 0);
        rooms[9] = INT_MAX;
        a.quick().setintarray("worldmap", rooms);
        a.quick().flush();
    }
    savedgame b(dir.path);
    // A copy taken before the load, to compare the whole array and not just the entry that was
    // spoiled.
    const std::vector<int> newgame = b.m.map.explored;
    tracecapture trace;
    b.load();
    EXPECT_EQ(b.m.map.explored, newgame);
    EXPECT_EQ(b.m.obj.collect[3], 1) << "the other arrays load";
    EXPECT_EQ(trace.lines,
              (std::vector<std::string>{"save: qopple_quicksave has out-of-range "
                                        "worldmap[9]=2147483647; the new game's values stay"}));
}

TEST(gamesaves, theshipstartoftheteleportersaveloadsitselevenkeys)
{
    tempfolder dir;
    savedgame a(dir.path);
    a.game.telegotoship();
    EXPECT_FALSE(a.run.host.stores.open("qopple_telesave").has("summary"));
    EXPECT_EQ(a.game.telesummary, std::optional<std::string>(""));
    tracecapture trace;
    // The ship start stores no totalflips, so the load must leave the count as it was. The keys it
    // lacks are also why the trace is expected to hold something at the end.
    const int flips = a.game.totalflips;
    a.game.loadtele(a.m.map, a.m.obj, a.m.music);
    EXPECT_EQ(a.game.savex, 104);
    EXPECT_EQ(a.game.savey, 129);
    EXPECT_EQ(a.game.saverx, 102);
    EXPECT_EQ(a.game.savery, 111);
    EXPECT_EQ(a.game.savedir, 1);
    EXPECT_EQ(a.m.music.currentsong, SONG_OVERWORLD);
    EXPECT_EQ(a.game.totalflips, flips);
    EXPECT_FALSE(trace.lines.empty());
}

TEST(gamesaves, theendofthegamereplacesthesaveinonestep)
{
    tempfolder dir;
    savedgame a(dir.path);
    fillplay(a);
    // A key that the save does not write itself. Its absence after the end of the game shows that
    // the store's contents were replaced and not merged into.
    a.quick().settext("stale", "from an older build");
    a.save();
    const std::string path = a.quick().path;
    ASSERT_TRUE(std::filesystem::exists(path));

    // The state matters to what is expected of deletequick(): here the file must outlive the call,
    // whereas the test that starts a new game from TITLEMODE expects the stored keys to be gone.
    a.game.gamestate = gamemodes::GAMECOMPLETE2;
    a.game.deletequick();
    EXPECT_EQ(a.game.quicksummary, std::optional<std::string>(""));
    EXPECT_TRUE(std::filesystem::exists(path)); // the old save stays on disk until replaced
    // A time over an hour adds the hours unpadded in front, so 1, 2 and 3 give "1:02:03". It also
    // differs from fillplay's 05:07, which tells the new summary from the old.
    a.game.hours = 1;
    a.game.minutes = 2;
    a.game.seconds = 3;
    a.game.savetele(a.m.map, a.m.obj, a.m.music, a.m.help);
    a.game.telegotoship();
    EXPECT_EQ(a.game.quicksummary, std::optional<std::string>("Space Station, 1:02:03"));

    // Booted while the first game is still alive, so it finds what the calls above have already
    // written and nothing that closing the first game might add.
    savedgame b(dir.path);
    EXPECT_EQ(b.game.quicksummary, std::optional<std::string>("Space Station, 1:02:03"));
    EXPECT_FALSE(b.quick().has("stale"));
    EXPECT_EQ(b.quick().data.size(), 32u);
}

TEST(gamesaves, startinganewgameclearsthesaveondisk)
{
    tempfolder dir;
    {
        savedgame a(dir.path);
        fillplay(a);
        a.save();
        a.game.gamestate = gamemodes::TITLEMODE;
        a.game.deletequick();
        a.game.deletetele();
    }
    savedgame b(dir.path);
    EXPECT_EQ(b.game.quicksummary, std::optional<std::string>(""));
    EXPECT_FALSE(b.quick().has("savex"));
}

TEST(gamesaves, aplayerlevelsavetouchesonlyitsownstore)
{
    tempfolder dir;
    savedgame a(dir.path);
    fillplay(a);
    a.m.obj.customcollect[2] = 1;
    a.game.crewmates = 2;
    a.m.map.customshowmm = true;
    a.game.customsavequick(3, a.m.map, a.m.obj, a.m.music, a.m.help);
    EXPECT_TRUE(a.game.customcookieexists[3]);
    EXPECT_FALSE(a.game.customcookieexists[2]);
    // Four keys more than the 32 of the quick save.
    EXPECT_EQ(a.run.host.stores.open("qopple_custom_3").data.size(), 36u);
    EXPECT_FALSE(a.quick().has("savex"));
    EXPECT_EQ(a.game.quicksummary, std::optional<std::string>(""));

    tracecapture trace;
    // There is no slot 99; the request has to leave a line in the trace.
    a.game.customsavequick(99, a.m.map, a.m.obj, a.m.music, a.m.help);
    EXPECT_FALSE(trace.lines.empty());

    // The three values are wiped first, so that finding them again afterwards proves they came out
    // of the store.
    a.m.obj.customcollect[2] = 0;
    a.game.crewmates = 0;
    a.m.map.customshowmm = false;
    a.game.customloadquick(3, a.m.map, a.m.obj, a.m.music);
    EXPECT_EQ(a.m.obj.customcollect[2], 1);
    EXPECT_EQ(a.game.crewmates, 2);
    EXPECT_TRUE(a.m.map.customshowmm);
}

TEST(gamesaves, aloadinthefinalstretchrestoresitscolourcycle)
{
    // Saving and loading happen in the same game here, so no folder is needed to carry the store
    // over.
    savedgame a("");
    a.m.map.finalmode = true;
    a.m.map.finalstretch = true;
    // The room has to lie in the final level's frame, because finalmode is on and a room of the
    // world would make the load discard the position.
    a.game.saverx = 46;
    a.game.savery = 52;
    a.save();
    a.m.map.finalmode = false;
    a.m.map.finalstretch = false;
    // Cleared so that the cycle seen after the load was started by it: colour mode on, frame 1 and
    // map colour 0.
    a.m.map.final_colormode = false;
    a.m.map.final_colorframe = 0;
    a.load();
    EXPECT_TRUE(a.m.map.final_colormode);
    EXPECT_EQ(a.m.map.final_colorframe, 1);
    EXPECT_EQ(a.m.map.final_mapcol, 0);
}

namespace
{
// The game as the desktop runs it: its stores written on the writer's own thread.
class desktopsaves
{
public:
    explicit desktopsaves(const std::string& dir)
        : host(dir, 1920, 1080, 1, storewrites::background)
    {
        // The host is installed before Main is built, and the destructor drops Main before it
        // uninstalls the host, so Main exists only while a host is in place.
        sethost(&host.services);
        m = std::make_unique<Main>();
    }
    ~desktopsaves()
    {
        m.reset();
        sethost(nullptr);
    }
    headlesshost host;
    // Held by pointer because it can be built only in the constructor's body, once the host is
    // installed. Being declared after host, it would also be destroyed first.
    std::unique_ptr<Main> m;
    gameclass& game() { return *m->game; }
    void step()
    {
        host.pollevents();
        m->mainloop();
        host.endframe();
    }
    // Looks at the first text box alone and compares its text exactly, padding spaces included.
    // The count is checked first, so no box is read when none is open.
    bool showsnotice() const
    {
        const gxgraphicsclass& g = m->gxgfx;
        return g.ntextbox > 0 && g.textbox[0].line[0] == "    Game Saved    ";
    }
};
} // namespace

TEST(gamesaves, thenoticeofabackgroundsaveshowsonceitisondisk)
{
    tempfolder dir;
    desktopsaves d(dir.path);
    enterworldroom(*d.m, 104, 110, 152, 112, 0);
    d.step();
    {
        // Another game writing into the folder holds the disk for a while.
        const int held = ::open(dir.path.c_str(), O_RDONLY | O_DIRECTORY);
        // An flock belongs to the open file description, so it holds off the writer thread even
        // within this process if the writer locks the folder through a descriptor of its own.
        // Closing this descriptor releases it.
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
        d.game().state = STATE_GAME_SAVED;
        for (int n = 0; n < 20; n++)
        {
            d.step();
            EXPECT_FALSE(d.showsnotice()) << "frame " << n << ": the save is not on disk yet";
        }
        EXPECT_EQ(d.game().state, 0);
        EXPECT_TRUE(d.game().hascontrol) << "play goes on meanwhile";
        ::close(held);
    }
    // The writer works in real time and not in frames, so each turn sleeps 10 ms; the loop gives
    // up after 500 turns, about five seconds.
    for (int n = 0; n < 500 && !d.showsnotice(); n++)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        d.step();
    }
    ASSERT_TRUE(d.showsnotice());
    EXPECT_FALSE(d.game().savednoticewaiting);

    // A save that never gets there shows nothing, and says so.
    for (int n = 0; n < 100 && d.showsnotice(); n++)
    {
        // The first notice has to be gone before the failing save starts, or it would be taken for
        // a second one.
        d.step();
    }
    ASSERT_FALSE(d.showsnotice());
    // Without its folder the store cannot be written, which makes the next save fail.
    std::filesystem::remove_all(dir.path);
    tracecapture trace;
    d.game().state = STATE_GAME_SAVED;
    // The flag is still down until a frame has acted on the new state, so n == 0 forces the first
    // step; without it the loop would end before it began.
    for (int n = 0; n < 500 && (n == 0 || d.game().savednoticewaiting); n++)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        d.step();
        EXPECT_FALSE(d.showsnotice());
    }
    EXPECT_FALSE(d.game().savednoticewaiting);
    EXPECT_NE(std::find(trace.lines.begin(), trace.lines.end(),
                        "save: the game save was not written; no notice shown"),
              trace.lines.end());
}

TEST(gamesaves, akillatanymomentofabackgroundsaveleavesawholesave)
{
    tempfolder dir;
    // A fixed seed repeats the same delays, though where in a save each kill lands still depends
    // on the machine.
    std::mt19937 random(35);
    for (int round = 0; round < 15; round++)
    {
        // The child sends one byte through this pipe when its first save is on disk, and the
        // parent's read blocks until then.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t pid = ::fork();
        if (pid == 0)
        {
            sethosttracesink([](const std::string&) {});
            // All rounds share one folder, so a later child starts on whatever the previous kill
            // left there.
            desktopsaves d(dir.path);
            gameclass& g = d.game();
            // The loop has no way out: the child ends only by the kill and so never runs on into
            // the checks below or into other tests.
            for (int v = 0;; v++)
            {
                // Two keys far apart in the file that every save keeps in step.
                g.deathcounts = v;
                // Gives the check its invariant: for v = 2345 the save holds deathcounts 2345 and
                // trinkets 345. A file mixing two saves would normally break the match.
                g.trinkets = v % 1000;
                g.savequick(d.m->map, d.m->obj, d.m->music, d.m->help);
                // The kills fall once the first save is on disk: from then on the old save or
                // the new one must be found.
                while (v == 0 && g.quickcookie->state() == storestate::writing)
                {
                    std::this_thread::yield();
                }
                if (v == 0)
                {
                    (void)!::write(ready[1], "r", 1);
                }
            }
        }
        char r = 0;
        ASSERT_EQ(::read(ready[0], &r, 1), 1);
        // Between 0 and 19999 microseconds, to spread the kills over different moments of the
        // writing.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        ::kill(pid, SIGKILL);
        // Waiting for the child makes sure it has ended, and has let go of its files, before the
        // folder is read.
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(ready[0]);
        ::close(ready[1]);

        tracecapture trace;
        hoststores stores = folderstores(dir.path);
        const hoststore& s = stores.open("qopple_quicksave");
        // The first line is fetched only if the check fails, when there is at least one, so the
        // index never meets an empty list.
        EXPECT_TRUE(trace.lines.empty()) << "round " << round << ": " << trace.lines[0];
        EXPECT_EQ(s.data.size(), 32u) << "round " << round;
        EXPECT_EQ(s.getint("trinkets"), s.getint("deathcounts") % 1000) << "round " << round;
    }
}
