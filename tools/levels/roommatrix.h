// What one room of a player level lets the player do, found with the game's own physics: from
// each way in, the ways out and the targets (trinkets and crewmates) the player reaches alive.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class roommatrix
{
public:
    // The kinds of ways in.
    static constexpr int EDGE = 0;    // through an open run of an edge
    static constexpr int START = 1;   // the level's start
    static constexpr int LANDING = 2; // where a warp token sets the player down
    static constexpr int AFTER = 3;   // where the player stood when it took a target or set a flag

    struct entrance
    {
        int kind = EDGE;
        // EDGE: the side ('L', 'R', 'T', 'B'), its first and last open cell, and the gravity the
        // player comes in with (0 down, 1 up).
        char side = 0;
        int first = 0;
        int last = 0;
        int gravity = 0;
        // LANDING: the token's object in the document; AFTER: the target, "trinket N" or
        // "crewmate N", or the flag a press or a box set, "flag N", and the way in whose witness
        // of it the search goes on from.
        int token = -1;
        std::string target;
        std::string origin;
        // AFTER a flag: the flags set in the room before it, since it was entered.
        std::vector<int> before;
        // Where the search starts, in the room's pixels (EDGE, START and LANDING).
        double x = 0;
        double y = 0;

        // "L 12-17 down", "T 18-21", "start", "landing of token 7", "after trinket 2", "after
        // flag 3 with flags 1,2".
        std::string name() const;
        // AFTER a flag: the flags set in the room, this one among them.
        std::vector<int> flagsset() const;
    };

    // A way out: an edge run left with a gravity, or a warp token (its object) touched.
    struct exit
    {
        char side = 0;
        int first = 0;
        int last = 0;
        int gravity = 0;
        int token = -1;

        // "R 12-17 up", "B 4-9", "token 7".
        std::string name() const;
        bool operator<(const exit& o) const { return name() < o.name(); }
    };

    struct row
    {
        entrance from;
        std::set<exit> exits;
        std::set<std::string> targets;
        // The search stopped at its limit: it may reach more than it says.
        bool cut = false;
        // Where the player can get to but never away from again, alive, without dying: "152,96
        // down"; empty when there is no such place.
        std::string trap;
        // Each fact's witness, by the fact's name (an exit's, a target's, or CHECKPOINT for the
        // first checkpoint touched): the steps from the way in that reach it, one character a
        // step of STEPFRAMES frames (STEPS).
        std::map<std::string, std::string> witnesses;
    };

    // The witness's characters: standing, walking right, walking left; in capitals, with a flip
    // on the step's first frame; a press of the terminal the player stands by.
    static constexpr const char* STEPS = "srlSRLp";
    static constexpr int STEPFRAMES = 4;
    static constexpr const char* CHECKPOINT = "first checkpoint";

    // The room, from (0, 0) at the level's top left, and the flags its scripts test that are
    // set as it is entered (its changes made), in order.
    int x = 0;
    int y = 0;
    std::vector<int> flags;
    std::vector<row> rows;
    // The runs narrower than the player, which are no way in or out.
    std::vector<std::string> slots;
    // How many states the room's searches visited.
    size_t states = 0;

    // Whether coming in through the run of fromside that holds cell fromcell, with either
    // gravity, the player can leave through the run of toside that holds tocell, also by way of
    // the targets taken on the way.
    bool reaches(char fromside, int fromcell, char toside, int tocell) const;
    // Whether coming out through the exit the player comes in through that way in of the room
    // beyond: the facing side, the runs overlapping, and across a side with the same gravity.
    static bool leadsinto(const exit& e, const entrance& w);

    // "room X,Y", with " with flags A,B" where flags are set; "room (X,Y) ...", as failures name
    // it.
    std::string roomname() const;
    std::string place() const;
    // A list of flags as the lines write it: "1,2".
    static std::string flaglist(const std::vector<int>& flags);
    // The fact of flags set on one step, "flag 3" or "flags 3,4", and the flags of such a fact
    // (none for any other).
    static std::string flagfact(const std::vector<int>& flags);
    static std::vector<int> flagsof(const std::string& fact);

    // One line per row: "room X,Y from ENTRANCE: EXIT, ..., TARGET, ..." (or "nothing"); then,
    // indented, "taken from ENTRANCE" for a way in after a target, and a line per witness,
    // "FACT in N frames: STEPS".
    std::vector<std::string> lines() const;
    // The matrices of the rooms those lines are of, in their order; other lines are passed
    // over. An error names the room, the way in and the fact at the first fault: a fact with no
    // witness, a witness of no fact of its row, a step or a count of frames that is not one.
    static std::optional<std::string> read(const std::vector<std::string>& lines,
                                           std::vector<roommatrix>& out);
};
