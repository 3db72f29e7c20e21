// The proof that a player level can be finished, over the matrices of its rooms: from the
// level's start every trinket and crewmate can be reached, the last crewmate after all the
// others, and nowhere the player can get to shuts it in for good. The search carries the flags
// set so far: a room whose changes wait on flags is proved as it is with each set it is entered
// with, so a change is proved from where its script runs, in the rooms it changes.
#pragma once

#include "levels/levelroomproof.h"
#include "levels/roommatrix.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

class levelproof
{
public:
    // The rooms' matrices, in the order the search first came to them.
    std::vector<roommatrix> matrices;
    // One line per failure, naming the room and the way in; empty when the level proves.
    std::vector<std::string> failures;
    // The crewmate rescued last ("crewmate N") and its room.
    std::string last;
    int lastx = 0;
    int lasty = 0;

    // lastroom: the room of the crewmate to be rescued last, or (-1, -1) for the last crewmate
    // of the document's list.
    // progress, when given, hears of each room once it is proved. With jobs over 1, every
    // room's searches are made first, that many side by side in worker processes; the proof is
    // the same, line for line, and a worker that fails fails it.
    static levelproof prove(levelroomproof& rooms, int lastx = -1, int lasty = -1,
                            const std::function<void(const roommatrix&)>& progress = nullptr,
                            int jobs = 1);

    // The quick check of a certificate's lines: every room's ways in and witnesses held to the
    // game (levelroomproof::replay), then the same search over the rows it holds, which must
    // write the certificate's lines again. It cannot tell whether a row lists every way out and
    // target, or whether a place shuts the player in: those rest on the full proof.
    static levelproof check(levelroomproof& rooms, const std::vector<std::string>& certificate,
                            int lastx = -1, int lasty = -1);
    // The witnesses the check replayed.
    size_t witnesses = 0;

    // What the certificate holds: the level's figures, then every room's matrix.
    std::vector<std::string> lines(const levelroomproof& rooms) const;
    // Where lines a proof writes part from a certificate's: "'LINE' where the certificate has
    // 'LINE'"; nullopt when they are the same.
    static std::optional<std::string> differs(const std::vector<std::string>& written,
                                              const std::vector<std::string>& certificate);

private:
    // A row of a room's matrix with the flags set in the level so far.
    struct node
    {
        size_t matrix = 0;
        size_t row = 0;
        std::vector<int> world;
        std::vector<size_t> next;
    };
    std::vector<node> nodes;
    std::map<std::tuple<size_t, size_t, std::vector<int>>, size_t> nodeof;
    // Each room's matrices, by the flags it was entered with.
    std::map<std::tuple<int, int, std::vector<int>>, size_t> byroom;
    std::set<std::pair<int, int>> fair;
    // The searches made ahead by workers, by room and flags, and each room's fairness faults.
    std::map<std::tuple<int, int, std::vector<int>>, roommatrix> foreseen;
    std::map<std::pair<int, int>, std::vector<std::string>> foreseenfair;

    std::function<void(const roommatrix&)> progress;
    // The rows a check takes from the certificate instead of searching the rooms.
    const std::vector<roommatrix>* given = nullptr;

    void search(levelroomproof& rooms, int lastx, int lasty);
    // Searches every room with every set of the flags it tests, in workers; false when a worker
    // failed, and failures says which.
    bool foresee(levelroomproof& rooms, int jobs);
    int jobs = 1;

    // The matrix of room (x, y) as the flags of world leave it.
    size_t matrixof(levelroomproof& rooms, int x, int y, const std::vector<int>& world);
    size_t nodefor(size_t matrix, size_t row, const std::vector<int>& world);
    std::string where(size_t matrix, size_t row) const;
    void link(levelroomproof& rooms, size_t at);
    std::vector<bool> reach(size_t from) const;
    std::string where(size_t at) const;
    bool takes(size_t at, const std::string& target) const;
    void checkorder(const levelroomproof& rooms, const std::vector<bool>& reached);
    void checktraps(const std::vector<bool>& reached);
};
