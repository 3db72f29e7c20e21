// Ways into play for the runner and the tests: a room of our own from a text file, a continued
// game from the game save store.
#pragma once

#include "shell/main.h"

#include <optional>
#include <string>
#include <vector>

// Where a player stands when nothing says otherwise: the middle of the room.
constexpr double DEFAULT_PLAYERX = 152;
constexpr double DEFAULT_PLAYERY = 112;

struct fixtureroom
{
    std::vector<std::string> rows; // 29 or 30 rows of 40 comma-separated tiles
    double playerx = DEFAULT_PLAYERX;
    double playery = DEFAULT_PLAYERY;
    int roomx = 110;
    int roomy = 110;
    int tileset = 0;
    int gravity = 0;
};

// A room play can be put in: of the world (100 to 119 both ways) or of the final level's frame.
bool playableroom(int x, int y);
// A player position inside the room's picture, 320 by 240 pixels.
bool insideroom(double x, double y);
// The errors that name what the two above accept.
std::string notplayableroom(const std::string& what);
std::string notinsideroom(const std::string& what);

// Reads 29 or 30 tile rows and, each optional, "tileset N", "player X Y" and "room RX RY" (the
// world room it stands in for); '#' starts a comment. An error text when the file is bad.
std::optional<std::string> readfixtureroom(const std::string& path, fixtureroom& out);

// Puts the game into play in the fixture room: the room is entered (its neighbours recorded),
// its tiles replaced by the fixture's, the player placed there with the save point under it.
void enterfixtureroom(Main& m, const fixtureroom& room);

// Puts the game into play in room (x, y) of the world, or of the final frame, entered as a room
// change does, with the player at (px, py) and the save point under it.
void enterworldroom(Main& m, int x, int y, double px, double py, int gravity);

// Loads the game save store and enters play at its save point, as "continue" does.
void continuefromquicksave(Main& m);
