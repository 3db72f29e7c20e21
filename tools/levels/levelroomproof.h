// The rooms of one player level proved one at a time on the real game: the level is loaded as a
// level start loads it, and each room is searched from every way in (its edge runs, the level's
// start, the landings of warp tokens, the places where a target was taken) for the ways out
// and the trinkets and crewmates it leads to.
#pragma once

#include "harness/headlessgame.h"
#include "levels/roommatrix.h"
#include "shell/statebundle.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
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

    // The most states one search visits.
    static constexpr int LIMIT = 20000;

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
    // The crewmate whose rescue ends the level ("crewmate N"), if known: nothing is searched from
    // where it is taken.
    std::string last;

    // The matrix of room (x, y), from (0, 0) at the level's top left.
    roommatrix room(int x, int y, int limit = LIMIT);

private:
    // The states of a room's searches made with the same targets taken, numbered across the
    // searches, with the moves between them and what each state reaches at once.
    struct space;
    // A search that starts where another with the same targets taken has been is not repeated.
    struct start
    {
        roommatrix::entrance from;
        std::vector<int> taken;
        size_t state = 0;
    };

    std::unique_ptr<headlessgame> game;
    // The game just after the level's start, which every search begins from.
    std::unique_ptr<statebundle> clean;

    void findobjects();
    start explore(int x, int y, const roommatrix::entrance& from, const statebundle* state,
                  int limit, std::map<std::vector<int>, space>& spaces,
                  std::vector<std::pair<std::string, statebundle>>& after);
    roommatrix::row rowof(const start& s, const space& in) const;
};
