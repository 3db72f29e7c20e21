// The room compiler: reads every room source named on the command line and writes the tile rows,
// titles, looks and objects as generated C++ for the level-data classes. Output is sorted by room
// and map, so the same sources give the same file. With --resave it rewrites each source in its
// canonical form instead. With --tables it holds each room to the tile bounds the room tables
// give its columns and rows.
#include "common/toolargs.h"
#include "common/toolfile.h"
#include "rooms/roomcompiler.h"
#include "rooms/roomexpect.h"
#include "rooms/roomsource.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

namespace
{
// The order shown here matters: main looks for --table first and then --tables, each as the first
// argument left, so the two cannot be swapped.
const char* const USAGE = "usage: qopple-roomc [--table NAME] [--tables TABLES.txt] OUTPUT.cpp "
                          "ROOM...\n"
                          "       qopple-roomc --resave ROOM...";

// Makes a C++ string literal of s. Quotes and backslashes get a backslash before them, so a title
// such as a"b comes out as "a\"b"; other characters pass through byte for byte.
std::string quoted(const std::string& s)
{
    std::string out = "\"";
    for (char c : s)
    {
        if (c == '"' || c == '\\')
        {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

// One map of one room in its finished form. A room with three maps gives three of these, told
// apart by name, which is also how the room's choices and main map refer to them.
struct compiled
{
    int x;
    int y;
    std::string name;
    std::vector<std::string> rows;
};

// The bounds of the tables, when given, keep each room within its stated tiles.
bool compileall(const std::vector<roomsource>& rooms, const roomexpectfile& tables,
                std::vector<compiled>& out)
{
    // A failure is only remembered here and the loop goes on, so one run reports the errors of
    // every room. Failed maps are still added to out, so the caller must not use it when the
    // result is false.
    bool ok = true;
    for (const roomsource& room : rooms)
    {
        for (const roommap& map : room.maps)
        {
            std::vector<std::vector<int>> tiles;
            std::vector<std::string> errors;
            std::vector<std::string> warnings;
            if (!roomcompiler::compile(room, map, tiles, errors, &warnings,
                                       tables.backdropmost(room.x, room.y)))
            {
                for (const std::string& e : errors)
                {
                    std::cerr << room.path << ": " << e << "\n";
                }
                ok = false;
            }
            // Warnings are printed whether or not the map compiled, and leave ok as it is.
            for (const std::string& w : warnings)
            {
                std::cerr << room.path << ": warning: " << w << "\n";
            }
            compiled c{room.x, room.y, map.name, {}};
            for (size_t r = 0; r < tiles.size(); r++)
            {
                // The zeros a row or the room pushes past its grid, which the map never parses.
                const auto extra = room.rowextra.find(int(r));
                std::vector<int> row = tiles[r];
                // Widens only the rows named in rowextra, which is keyed by row index: a row of 40
                // tiles with an extra of 2 is written with 42 numbers.
                row.resize(row.size() + (extra == room.rowextra.end() ? 0 : extra->second), 0);
                c.rows.push_back(roomcompiler::rowtext(row));
            }
            // Adds whole rows of 40 zeros below the grid. They count in rows.size(), which
            // generate writes beside the map: 30 compiled rows and an extrarows of 1 give 31.
            c.rows.resize(c.rows.size() + room.extrarows,
                          roomcompiler::rowtext(std::vector<int>(40, 0)));
            out.push_back(c);
        }
    }
    return ok;
}

// Each name here is a key of a look and, in upper case after LOOK_, a constant in the generated
// code. A key a look can hold must be in this list: lookarray skips unknown ones but still gives
// look.size() as the length, which would then run past the array.
const char* const LOOKFIELDS[] = {"tile", "colour",  "animate", "w",  "h",    "cx",
                                  "draw", "harmful", "dx",      "dy", "rule", "dtile"};

// "NAME, COUNT" of an array written before, or "nullptr, 0".
std::string arrayref(const std::string& name, size_t count)
{
    // C++ has no arrays of length zero, so the writers below leave an empty list out altogether
    // and refer to it as null with a count of 0. Two objects of room 3 give "OBJECTS_3, 2".
    return count ? name + ", " + std::to_string(count) : "nullptr, 0";
}

// Writes the look's fields in the order they are applied; the array's reference.
std::string lookarray(std::ostringstream& s, const std::string& name, const objectlook& look)
{
    if (look.empty())
    {
        return arrayref(name, 0);
    }
    s << "const lookfield " << name << "[] = {";
    for (const char* field : LOOKFIELDS)
    {
        if (look.count(field))
        {
            std::string upper = field;
            for (char& c : upper)
            {
                // toupper is undefined for negative values, which a plain char may hold, hence the
                // cast.
                c = char(std::toupper(static_cast<unsigned char>(c)));
            }
            s << "{LOOK_" << upper << ", " << look.at(field) << "}, ";
        }
    }
    s << "};\n";
    return arrayref(name, look.size());
}

// Writes the conditions into s as an array of their own and returns the reference to it. Callers
// must do this before they write the array that uses the reference, since the generated code has
// to declare a name before using it.
std::string conditionarray(std::ostringstream& s, const std::string& name,
                           const std::vector<objectcondition>& conditions)
{
    if (conditions.empty())
    {
        return arrayref(name, 0);
    }
    s << "const roomcondition " << name << "[] = {";
    for (const objectcondition& c : conditions)
    {
        s << roomobjects::conditiontext(c) << ", ";
    }
    s << "};\n";
    return arrayref(name, conditions.size());
}

// Turns the call word of an object into its constant. A word not in the table makes at() throw,
// and nothing here catches it, so a new kind of call needs its entry.
std::string objectcall(const roomobject& o)
{
    static const std::map<std::string, std::string> CALLS = {
        {"entity", "ROOMOBJ_ENTITY"},   {"block", "ROOMOBJ_BLOCK"},
        {"setflag", "ROOMOBJ_SETFLAG"}, {"teleportscript", "ROOMOBJ_TELEPORTSCRIPT"},
        {"fatal", "ROOMOBJ_FATAL"},     {"nearelephant", "ROOMOBJ_NEARELEPHANT"},
        {"swnmode", "ROOMOBJ_SWNMODE"}};
    return CALLS.at(o.call);
}

// The objects of one list as an array written before; the array's reference.
std::string objectarray(std::ostringstream& s, const std::string& name,
                        const std::vector<roomobject>& list)
{
    // The objects' texts are gathered here first because the conditions and looks they refer to go
    // into s during the loop. Writing the objects straight away would put those arrays in the
    // middle of this one.
    std::vector<std::string> objects;
    for (size_t i = 0; i < list.size(); i++)
    {
        const roomobject& o = list[i];
        // The list's name already holds the room's number, so these names stay unique across the
        // generated file: object 0 of room 3 gets WHEN_OBJECTS_3_0 and LOOK_OBJECTS_3_0, and the
        // same object of its after list WHEN_AFTER_3_0.
        const std::string oid = name + "_" + std::to_string(i);
        std::vector<std::string> args = o.args;
        // Missing arguments are filled up to six. An entity given only 3 becomes 3, 0, 0, 0, 320,
        // 240, while another call given only 3 becomes 3 and five zeros.
        const std::vector<std::string> defaults = {"0", "0", "0", "0", "320", "240"};
        for (size_t a = args.size(); a < defaults.size(); a++)
        {
            args.push_back(o.call == "entity" ? defaults[a] : "0");
        }
        std::ostringstream text;
        // An object without a type still needs a value in that place, or the fields after it would
        // shift by one.
        text << '{' << objectcall(o) << ", " << (o.type.empty() ? "0" : o.type) << ", " << o.x
             << ", " << o.y << ", {";
        for (size_t a = 0; a < args.size(); a++)
        {
            text << (a ? ", " : "") << args[a];
        }
        text << "}, " << quoted(o.name) << ", " << conditionarray(s, "WHEN_" + oid, o.conditions)
             << ", " << lookarray(s, "LOOK_" + oid, o.look) << '}';
        objects.push_back(text.str());
    }
    if (!objects.empty())
    {
        s << "const compiledobject " << name << "[] = {\n";
        for (const std::string& o : objects)
        {
            s << "    " << o << ",\n";
        }
        s << "};\n";
    }
    return arrayref(name, objects.size());
}

// Works as objectarray does: the PLAYS_ arrays of conditions go into s in the first loop, and the
// songs that refer to them only after it.
std::string songarray(std::ostringstream& s, const std::string& id, const roomsource& room)
{
    std::vector<std::string> songs;
    for (size_t i = 0; i < room.songs.size(); i++)
    {
        const roomsong& song = room.songs[i];
        songs.push_back(
            "{" + std::to_string(song.song) + ", " +
            conditionarray(s, "PLAYS_" + id + "_" + std::to_string(i), song.conditions) + "}");
    }
    if (!songs.empty())
    {
        s << "const compiledsong SONGS_" << id << "[] = {";
        for (const std::string& song : songs)
        {
            s << song << ", ";
        }
        s << "};\n";
    }
    return arrayref("SONGS_" + id, songs.size());
}

// A token's row refers to no other array, so it can be written straight into s. The lookup of how
// the token lands throws for a word outside the three listed.
std::string tokenarray(std::ostringstream& s, const std::string& id, const roomsource& room)
{
    const std::vector<const roomobject*> tokens = room.tokens();
    static const std::map<std::string, std::string> HOW = {
        {"cell", "TOKEN_CELL"}, {"x", "TOKEN_X"}, {"y", "TOKEN_Y"}};
    if (!tokens.empty())
    {
        s << "const compiledtoken TOKENS_" << id << "[] = {";
        for (const roomobject* o : tokens)
        {
            s << "{" << o->x << ", " << o->y << ", " << o->to.x << ", " << o->to.y << ", "
              << HOW.at(o->to.how) << ", " << o->to.a << ", " << o->to.b << "}, ";
        }
        s << "};\n";
    }
    return arrayref("TOKENS_" + id, tokens.size());
}

// Every room's choices, objects, looks, songs and tokens; then the table of rooms.
std::vector<std::string> generaterooms(std::ostringstream& s, const std::vector<roomsource>& rooms)
{
    // The rows of the room table are returned, not written, because s is still receiving the
    // arrays they refer to. The caller writes them once all rooms are done.
    std::vector<std::string> entries;
    for (size_t r = 0; r < rooms.size(); r++)
    {
        const roomsource& room = rooms[r];
        // The room's place in the sorted list numbers all its arrays. Adding a room therefore
        // renames the arrays of every room after it.
        const std::string id = std::to_string(r);
        std::vector<std::string> choices;
        for (size_t c = 0; c < room.mapchoices.size(); c++)
        {
            const mapchoice& m = room.mapchoices[c];
            std::ostringstream choice;
            choice << '{' << quoted(m.map) << ", "
                   << conditionarray(s, "CHOOSE_" + id + "_" + std::to_string(c), m.conditions)
                   << '}';
            choices.push_back(choice.str());
        }
        if (!choices.empty())
        {
            s << "const compiledchoice CHOICES_" << id << "[] = {";
            for (const std::string& c : choices)
            {
                s << c << ", ";
            }
            s << "};\n";
        }
        // Each of these calls writes to s as well as returning a reference, so their order is the
        // order of the arrays in the output.
        const std::string objects = objectarray(s, "OBJECTS_" + id, room.objects);
        const std::string after = objectarray(s, "AFTER_" + id, room.after);
        const std::string enemylook = lookarray(s, "ENEMYLOOK_" + id, room.enemylook);
        const std::string songs = songarray(s, id, room);
        const std::string tokens = tokenarray(s, id, room);
        // Any other text, the empty one included, means no wrapping and gives 0.
        const int wrap = room.wrap == "x" ? 1 : room.wrap == "y" ? 2 : room.wrap == "both" ? 3 : 0;
        const std::string background = room.background == "boxes"    ? "BACKGROUND_BOXES"
                                       : room.background == "tunnel" ? "BACKGROUND_TUNNEL"
                                                                     : "0";
        std::ostringstream entry;
        // The fields are matched by position, so this order has to follow the declaration of
        // compiledroom.
        entry << '{' << room.x << ", " << room.y << ", " << quoted(room.mainmap().name) << ", "
              << arrayref("CHOICES_" + id, choices.size()) << ", " << objects << ", "
              << room.platformtile << ", " << room.treadmill << ", " << enemylook << ", "
              << room.sheet << ", " << room.rcol << ", " << wrap << ", " << background << ", "
              << songs << ", " << tokens << ", " << after << '}';
        entries.push_back(entry.str());
    }
    return entries;
}

// The map's cells of each teleporter or trinket, for the map screens. Only the world's rooms
// have cells there: a final-frame room's would fall west of the map and push the world's own
// teleporters out of their places in the table.
int generatecells(std::ostringstream& s, const std::vector<roomsource>& rooms,
                  const std::string& which, const std::string& name)
{
    s << "const compiledcell " << name << "[] = {\n";
    int count = 0;
    for (const roomsource& room : rooms)
    {
        if (room.x < 100 || room.y < 100)
        {
            continue;
        }
        for (const roomobject& o : room.objects)
        {
            // The kind alone is not enough: objects of type ENTITY_TRINKET_SHOWN are left out even
            // when their kind matches.
            if (o.kind == which && o.type != "ENTITY_TRINKET_SHOWN")
            {
                // A trinket's first argument becomes the cell's index, and at() throws if it has
                // none; a teleporter always gets 0. The coordinates lose 100, so room 112,105 is
                // written as 12, 5.
                const std::string index = o.kind == "trinket" ? o.args.at(0) : "0";
                s << "    {" << index << ", " << room.x - 100 << ", " << room.y - 100 << "},\n";
                count++;
            }
        }
    }
    // The closing row keeps the array from being empty when no room matches. It is not part of the
    // count returned.
    s << "    {0, 0, 0},\n};\n";
    return count;
}

// Builds the whole output in memory, so main can compare it with the old file before touching it.
// Everything is written ahead of its first use: rows before maps, and each room's arrays before
// the table of rooms.
std::string generate(const std::vector<roomsource>& rooms, const std::vector<compiled>& maps,
                     const std::string& table)
{
    std::ostringstream s;
    s << "// Generated by qopple-roomc from room sources; edit the sources, not this file.\n"
      << "#include \"leveldata/roomrows.h\"\n\n#include \"entities/entityconstants.h\"\n"
      << "#include \"graphics/colourcodes.h\"\n#include \"leveldata/roomconstants.h\"\n"
      << "#include \"world/worldconstants.h\"\n\nnamespace\n{\n";
    for (size_t m = 0; m < maps.size(); m++)
    {
        s << "const char* const ROWS_" << m << "[] = {\n";
        for (const std::string& row : maps[m].rows)
        {
            s << "    " << quoted(row) << ",\n";
        }
        s << "};\n";
    }
    s << "const compiledmap MAPS[] = {\n";
    // Runs over maps in the same order as the loop that wrote the rows, so number m here names the
    // rows of the same map.
    for (size_t m = 0; m < maps.size(); m++)
    {
        s << "    {" << maps[m].x << ", " << maps[m].y << ", " << quoted(maps[m].name) << ", ROWS_"
          << m << ", " << maps[m].rows.size() << "},\n";
    }
    // The blank last row of each table keeps it valid when nothing was added; the counts written
    // at the end leave it out.
    s << "    {0, 0, \"\", nullptr, 0},\n};\n\nconst compiledtitle TITLES[] = {\n";
    int titles = 0;
    for (const roomsource& room : rooms)
    {
        for (const auto& [mode, text] : room.titles)
        {
            s << "    {" << room.x << ", " << room.y << ", " << quoted(mode) << ", " << quoted(text)
              << "},\n";
            titles++;
        }
    }
    s << "    {0, 0, \"\", \"\"},\n};\n\n";
    // Must run before the ROOMS line is written, as it puts the rooms' own arrays into s.
    const std::vector<std::string> entries = generaterooms(s, rooms);
    s << "const compiledroom ROOMS[] = {\n";
    for (const std::string& e : entries)
    {
        s << "    " << e << ",\n";
    }
    s << "    {},\n};\n\n";
    const int teleporters = generatecells(s, rooms, "teleporter", "TELEPORTERCELLS");
    const int trinkets = generatecells(s, rooms, "trinket", "TRINKETCELLS");
    // The arrays sit in an unnamed namespace, so files generated under different table names can
    // be linked together. The extern line is needed because a const object at namespace scope is
    // otherwise visible only in its own file.
    s << "} // namespace\n\nextern const compiledrooms " << table << ";\nconst compiledrooms "
      << table << " = {MAPS, " << maps.size() << ", TITLES, " << titles << ", ROOMS, "
      << rooms.size() << ", TELEPORTERCELLS, " << teleporters << ", TRINKETCELLS, " << trinkets
      << "};\n";
    return s.str();
}
} // namespace

// Each source rewritten through the reader; a file already canonical is left alone.
int resave(const std::vector<std::string>& paths)
{
    // Stops at the first file that fails; the files before it have already been rewritten and stay
    // so.
    for (const std::string& path : paths)
    {
        roomsource room;
        std::string old;
        if (auto error = readtextfile(path, old))
        {
            std::cerr << *error << "\n";
            return 1;
        }
        if (auto error = roomsource::parse(old, path, room))
        {
            std::cerr << *error << "\n";
            return 1;
        }
        const std::string text = room.text();
        if (text == old)
        {
            continue;
        }
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        // Closing flushes the stream, so a write that fails only at the end still shows in the
        // check below.
        out.close();
        if (!out)
        {
            std::cerr << path << ": cannot write the room\n";
            return 1;
        }
    }
    return 0;
}

int main(int argc, char** argv)
{
    if (auto code = answertoolargs(argc, argv, USAGE, {"--resave", "--table", "--tables"}))
    {
        return *code;
    }
    // Every argument after --resave is a source, and no output file is named.
    if (argc >= 2 && std::string(argv[1]) == "--resave")
    {
        return resave({argv + 2, argv + argc});
    }
    roomexpectfile tables;
    std::string table = "gamerooms";
    if (argc >= 3 && std::string(argv[1]) == "--table")
    {
        table = argv[2];
        // Dropping two arguments makes argv[1] the next one to look at. With --table A --tables T
        // OUT ROOM, argc goes from 7 to 5 to 3, and argv[1] ends up as OUT with the rooms from
        // argv[2] on.
        argc -= 2;
        argv += 2;
    }
    if (argc >= 3 && std::string(argv[1]) == "--tables")
    {
        if (auto error = roomexpectfile::readall(argv[2], tables))
        {
            std::cerr << *error << "\n";
            return 1;
        }
        argc -= 2;
        argv += 2;
    }
    if (argc < 2)
    {
        std::cerr << USAGE << "\n";
        return 2;
    }
    std::vector<roomsource> rooms;
    if (auto error = roomsource::readall({argv + 2, argv + argc}, rooms))
    {
        std::cerr << *error << "\n";
        return 1;
    }
    // Sorts by row of the world and then by column. This fixes the numbering of the generated
    // arrays and puts two sources for the same room side by side, which the check below relies on.
    std::sort(rooms.begin(), rooms.end(),
              [](const roomsource& a, const roomsource& b)
              { return std::pair(a.y, a.x) < std::pair(b.y, b.x); });
    for (size_t r = 1; r < rooms.size(); r++)
    {
        if (rooms[r].x == rooms[r - 1].x && rooms[r].y == rooms[r - 1].y)
        {
            std::cerr << rooms[r].path << ": room " << rooms[r].name() << " is also in "
                      << rooms[r - 1].path << "\n";
            return 1;
        }
    }
    std::vector<compiled> maps;
    // One failing room stops the run before the output is opened, so an earlier output file stays
    // as it was.
    if (!compileall(rooms, tables, maps))
    {
        return 1;
    }
    // The name is part of the order because a room can have several maps at the same place;
    // without it their order would not be settled.
    std::sort(maps.begin(), maps.end(),
              [](const compiled& a, const compiled& b)
              { return std::tie(a.y, a.x, a.name) < std::tie(b.y, b.x, b.name); });
    const std::string text = generate(rooms, maps, table);
    // The rows are written only when they change, so the build compiles them only then; a pipe
    // or a device named as the output is refused before anything waits on it.
    std::string oldtext;
    if (auto error = readtextfile(argv[1], oldtext, true))
    {
        std::cerr << *error << "\n";
        return 1;
    }
    if (oldtext != text)
    {
        // Binary mode writes the text without translating line ends, so the file holds exactly the
        // bytes that were generated.
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out)
        {
            std::cerr << argv[1] << ": cannot write the compiled rooms\n";
            return 1;
        }
    }
    return 0;
}
