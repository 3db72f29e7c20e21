// Reads the one text form of tile rows: decimal numbers separated by single commas.
#pragma once

#include <string>

class rowtext
{
public:
    // Stores the row's numbers into cells[0], cells[1], ... and stops after count of them.
    // Cells past the row's last number keep what they held. An empty or non-numeric entry reads
    // as 0; a number with a fraction is cut toward zero.
    static void parse(const std::string& row, int* cells, int count);
};
