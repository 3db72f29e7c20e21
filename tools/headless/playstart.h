// Ways into play for the runner and the tests: a room of our own from a text file, a continued
// game from the game save store, and a digest of the game record and the entities.
#pragma once

#include "shell/main.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct fixtureroom
{
    std::vector<std::string> rows; // 30 rows of 40 comma-separated tiles
    double playerx = 0;
    double playery = 0;
    int roomx = 110;
    int roomy = 110;
};

// Reads "player X Y", an optional "room RX RY" and 30 tile rows; '#' starts a comment. An
// error text when the file is bad.
std::optional<std::string> readfixtureroom(const std::string& path, fixtureroom& out);

// Puts the game into play in the fixture room: the room is entered (its neighbours recorded),
// its tiles replaced by the fixture's, the player placed there with the save point under it.
void enterfixtureroom(Main& m, const fixtureroom& room);

// Loads the game save store and enters play at its save point, as "continue" does.
void continuefromquicksave(Main& m);

// FNV-1a over every traced field of the game record and of every entity slot in use.
uint64_t gamedigest(Main& m);
