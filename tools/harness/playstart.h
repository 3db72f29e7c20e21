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
// A player position inside the room's picture, 320 by 240 pixels, or in the tower's column, whose
// rooms are one picture 5600 pixels high.
bool insideroom(double x, double y, bool tower = false);
// The errors that name what the two above accept.
std::string notplayableroom(const std::string& what);
std::string notinsideroom(const std::string& what, bool tower = false);

// Reads 29 or 30 tile rows and, each optional, "tileset N", "player X Y" and "room RX RY" (the
// world room it stands in for); '#' starts a comment. An error text when the file is bad.
std::optional<std::string> readfixtureroom(const std::string& path, fixtureroom& out);

// Enters room (x, y) as a room change does: of the final frame, in final mode, when x is below
// 100, else of the world.
void gotoanyroom(Main& m, int x, int y);
// The same with a player standing at (px, py) before the entry: in slot 0, made before the
// room's objects, as every start of the game makes it.
void enterroom(Main& m, int x, int y, double px = DEFAULT_PLAYERX, double py = DEFAULT_PLAYERY);

// Puts the game into play in the fixture room: the room is entered (its neighbours recorded),
// its tiles replaced by the fixture's, the player placed there with the save point under it.
void enterfixtureroom(Main& m, const fixtureroom& room);

// Puts the game into play in room (x, y) of the world, or of the final frame, entered as a room
// change does, with the player at (px, py) (in the tower's column, tower pixels) and the save
// point under it.
void enterworldroom(Main& m, int x, int y, double px, double py, int gravity);
// The same with the player where the room entry puts one who stood in the middle of the room,
// gravity down.
void enterworldroom(Main& m, int x, int y);

// Loads the game save store and enters play at its save point, as "continue" does.
void continuefromquicksave(Main& m);
