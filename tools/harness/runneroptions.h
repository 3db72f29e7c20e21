// The headless runner's command line.
#pragma once

#include "harness/headlessgame.h"
#include "script/scriptsources.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct runneroptions
{
    int frames = 0;
    std::string storedir; // empty: a new temporary folder
    int displaywidth = 1920;
    int displayheight = 1080;
    uint64_t seed = 1;
    std::vector<headlessgame::inputevent> input;
    std::vector<std::string> trace;
    int traceevery = 1;
    std::vector<std::pair<int, std::string>> screenshots;
    bool audiolog = false;
    std::vector<std::pair<int, bool>> focus;
    std::vector<std::pair<std::string, std::string>> sets;
    std::string playroom; // --play-room FILE: a fixture room to play in, empty for none
    // --play-room X,Y: a room of the world (or of the final frame) entered as a room change does.
    std::optional<std::pair<int, int>> room;
    // --player X,Y[,G]: where the player stands in the room played, and its gravity.
    struct placement
    {
        int x = 0;
        int y = 0;
        int gravity = 0;
    };
    std::optional<placement> player;
    int quicksaveat = 0; // write the game save after this frame, 0 for never
    bool loadquick = false;
    // --start-mode N: the title starts play mode N on frame 1, as after a menu's choice.
    std::optional<int> startmode;
    bool digest = false;
    // --digest-every K: print "digest FRAME HEX" after every K-th frame and after the last.
    int digestevery = 0;
    // --check-digests FILE: the run must take the digests recorded there, frame for frame.
    std::string checkdigests;
    bool exploreall = false; // --explore-all: every world cell counts as explored
    // --dump-room X,Y: print that room as JSON after start-up and the sets, then exit.
    std::optional<std::pair<int, int>> dumproom;
    // A player level by its slot, or a document from a file standing in for a slot (0 unless
    // FILE@N names one).
    struct levelchoice
    {
        int index = 0;
        std::string file; // empty: the shipped document
    };
    // --dump-level N|FILE[@N]: print the loaded level as JSON, then exit.
    std::optional<levelchoice> dumplevel;
    // --play-level N|FILE[@N] or --continue-level N: play the level from its start, or from its
    // save, as its card in the level list does.
    std::optional<levelchoice> playlevel;
    bool continuelevel = false;
    // --minimap FILE.png: write the level's minimap picture after the level start.
    std::string minimap;
    // Scripts: fixtures looked up before the library, the player level's script text, a script
    // loaded once play has started, one printed instead of running, and the load log.
    std::vector<scriptsource> scripts;
    std::optional<std::vector<std::string>> customscript;
    std::string runscript;
    std::string dumpscript;
    bool scriptlog = false;
    // --advance [K]: press the action button K frames after each wait for it, release it the
    // next frame.
    std::optional<int> advance;
    bool listscripts = false; // --list-scripts: print the library's names in order, then exit
};

// Parses the arguments (without the program name); an error text when they are bad.
std::optional<std::string> parserunneroptions(const std::vector<std::string>& args,
                                              runneroptions& out);

// A value as messages show it: quoted, and cut short when it is long.
std::string shownvalue(const std::string& text);

// Reads an input file of "FRAME CONTROL_ID VALUE" lines; '#' starts a comment.
std::optional<std::string> readinputfile(const std::string& path,
                                         std::vector<headlessgame::inputevent>& out);
// The same on text already read; name is how messages call it.
std::optional<std::string> readinputtext(const std::string& text, const std::string& name,
                                         std::vector<headlessgame::inputevent>& out);
