// The scrolling tower: its 700 rows, the backdrop behind it and the minitower buffer that holds
// whichever of the final level's two minitowers was entered last. All three wrap vertically.
#pragma once

#include <string>
#include <vector>

class towerclass
{
public:
    towerclass();

    bool minitowermode = false;
    std::vector<int> back;
    std::vector<int> contents;
    std::vector<int> minitower;
    std::vector<int> vmult;
    std::vector<std::string> realtmap;

    int at(int xp, int yp, int yoff) const;
    // The columns 0 to 39 of the row at(x, yp, yoff) reads, of the tower or the minitower.
    const int* row(int yp, int yoff) const;
    int miniat(int xp, int yp, int yoff) const;
    int backat(int xp, int yp, int yoff) const;

    void fillcontents(const std::vector<std::string>& rows);
    void fillminitower(const std::vector<std::string>& rows);
    void fillbackground(const std::vector<std::string>& rows);

    void loadbackground();
    void loadmap();
    void loadminitower1();
    void loadminitower2();
};
