// The row buffer a level-data class fills with one room's tile rows for the map to parse.
#pragma once

#include <string>
#include <vector>

class tmap
{
public:
    // Row texts of the rooms pushed so far; a row a room does not push keeps an earlier room's.
    static std::vector<std::string> contents;
    // Where the next pushed row goes.
    static int index;

    static void reset() { index = 0; }
    // The buffer as a fresh process has it: 30 empty rows.
    static void clear();
    static void push(const std::string& t);
};
