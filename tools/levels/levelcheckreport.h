// The failures found in one document, each one "file:line: what", and the places they name: the
// line of a byte of the document, and a room and a cell of the level.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class levelcheckreport
{
public:
    levelcheckreport(const std::string& file, const std::string& text) : file(file), text(text) {}

    const std::string& file;
    std::vector<std::string> failures;

    // A failure at the line that holds the byte at offset.
    void fail(size_t offset, const std::string& what);

    // "room (X,Y) cell (C,R)", rooms and cells counted from 0 within the level and the room.
    static std::string place(int roomx, int roomy, int cell, int row);
    // The characters a text shows: UTF-8 continuation bytes are not counted.
    static int characters(std::string_view s);

private:
    const std::string& text;

    int lineat(size_t offset) const;
};
