// The rooms of one player level proved one at a time on the real game: the level is loaded as a
// level start loads it, and each room is searched from every way in (its edge runs, the level's
// start, the landings of warp tokens, the places where a target was taken or a flag set) for
// the ways out, the trinkets and crewmates it leads to and the flags its terminals and boxes set.
// A room whose scripts test flags (its changes) is proved once for each set of them it is entered
// with.
#pragma once

#include "harness/headlessgame.h"
#include "levels/levelflags.h"
#include "levels/roommatrix.h"
#include "rooms/reachsearch.h"
#include "rooms/roomexits.h"
#include "shell/statebundle.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

class levelroomproof
{
public:
    // A trinket or crewmate of the level, by its collect index, and its room.
    struct target
    {
        std::string name;
        int x = 0;
        int y = 0;
    };
    // A warp token the game builds: its object, its room and the room and place it lands in.
    struct token
    {
        int object = 0;
        int x = 0;
        int y = 0;
        int tox = 0;
        int toy = 0;
        double landx = 0;
        double landy = 0;
    };

    // The most states one search visits. The key holds each hazard's place, so a room with
    // enemies to wait for has many more states than one without; a search cut short fails.
    static constexpr int LIMIT = 60000;

    // Loads the document's bytes into slot index of the level list, for this process, and starts
    // the level as its card does; error says why when the bytes are no level document.
    levelroomproof(const std::string& document, const std::string& name, int index = 0);
    ~levelroomproof();

    std::optional<std::string> error;
    int width = 0;
    int height = 0;
    // The level's start: its room and the player's place there.
    int startx = 0;
    int starty = 0;
    double startpx = 0;
    double startpy = 0;
    // Trinkets first, then crewmates, each by index.
    std::vector<target> targets;
    std::vector<token> tokens;
    // The level's difficulty, which says which fairness rules its rooms are held to.
    int difficulty = 1;
    // The crewmate whose rescue ends the level ("crewmate N"), if known: nothing is searched from
    // where it is taken.
    std::string last;
    // What the level's scripts do with flags, and the flags they can set, in order: each is a
    // fact of the row that sets it, a press of a terminal that sets one not set yet is a move.
    std::unique_ptr<levelflags> scripts;
    std::vector<int> watched;
    // Whether the player stands by a terminal whose script sets a flag not set yet.
    static bool presses(Main& m, const levelflags& scripts);
    // The game the rooms are played on, and its state just after the level's start, which every
    // search begins from.
    std::unique_ptr<headlessgame> game;
    std::unique_ptr<statebundle> clean;

    // The matrix of room (x, y), from (0, 0) at the level's top left, entered with flags set.
    // Each fact of a row comes with its witness, replayed on the game from the way in; a fact no
    // witness bears out is left out of the row.
    roommatrix room(int x, int y, int limit = LIMIT, const std::vector<int>& flags = {});
    // The flags the scripts of room (x, y)'s terminals and boxes test, in order: the room is the
    // same whichever others are set.
    std::vector<int> tested(int x, int y) const;
    // Holds a matrix (read from a certificate) to the game without searching: its ways in must
    // be the room's, and every witness must reach its fact on its last step. One line per
    // fault, naming the room, the way in and the fact; witnesses counts the replays.
    std::vector<std::string> replay(const roommatrix& given, size_t& witnesses);
    // The ways in of room (x, y) but those after a target; the game is left in the room.
    std::vector<roommatrix::entrance> entrances(int x, int y);
    // The game at the start of a way in of room (x, y) that is not after a target, the flags
    // given set first.
    statebundle enter(int x, int y, const roommatrix::entrance& from,
                      const std::vector<int>& flags = {});

private:
    // The states of a room's searches made with the same targets taken, numbered across the
    // searches, with the moves between them and what each state reaches at once.
    struct space;
    // What one state of play has come to, against the state its search began at.
    struct facts
    {
        std::set<roommatrix::exit> exits;
        std::set<std::string> targets;
        // The save point has moved on.
        bool checkpoint = false;
    };
    // The room being proved: its runs the player fits through, and what each search begins with.
    struct roomplay
    {
        int x = 0;
        int y = 0;
        std::vector<exitrun> runs;
    };
    struct origin
    {
        std::vector<int> taken;
        std::tuple<int, int, int, int, int> saved;
    };

    void findobjects();
    // The ways in of room (x, y) but those after a target, and its runs narrower than the
    // player; the game is left in the room.
    std::vector<roommatrix::entrance> waysin(roomplay& at, std::vector<std::string>& slots);
    // Where play goes on after the target a witness takes, if it takes it in the room.
    std::optional<statebundle> after(const roomplay& at, const statebundle& from,
                                     const std::string& steps, const std::string& target);
    facts factsat(Main& g, const roomplay& at, const origin& begin) const;
    // What the player has taken so far (the trinkets' and crewmates' records) and the watched
    // flags; and the targets and flags in now that are not in before.
    std::vector<int> taken(Main& m) const;
    std::vector<std::string> newlytaken(const std::vector<int>& before,
                                        const std::vector<int>& now) const;
    // A search of the room: presses allowed where the level has flags to set.
    reachsearch searcher();
    // Whether play may go on from a state (the player in the room, in play, nothing new taken).
    bool goeson(Main& g, const roomplay& at, const origin& begin) const;
    roommatrix::row explore(const roomplay& at, const roommatrix::entrance& from,
                            const statebundle& begin, int limit,
                            std::map<std::vector<int>, space>& spaces);
    // Plays steps from begin: how many it takes until fact holds, or why it never does.
    std::variant<size_t, std::string> bearsout(const roomplay& at, const statebundle& begin,
                                               const std::string& steps, const std::string& fact);
    // The witnesses of the wanted facts found by searching this way in alone, with states of
    // its own, so that the steps found are play itself; a fact it never comes to is left out.
    std::map<std::string, std::string> alone(const roomplay& at, const statebundle& begin,
                                             std::set<std::string> wanted, int limit);
};
