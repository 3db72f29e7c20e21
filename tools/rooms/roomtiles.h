// What a tile number is on each sheet, as the game's collision and spike rules see it, and the
// piece rule that picks a wall or backdrop tile from the cells around it.
#pragma once

// Where a piece sits in its family's block of five rows by three columns.
struct piece
{
    int row = 0;
    int column = 0;
};

class roomtiles
{
public:
    // The sheets by their tile sets.
    static constexpr int STATION = 0;
    static constexpr int WORLD = 1;
    static constexpr int TOWER = 2;

    static bool solid(int sheet, int t);
    static bool floorspike(int sheet, int t);
    static bool ceilingspike(int sheet, int t);
    static bool wallspike(int sheet, int t);
    static bool spike(int sheet, int t)
    {
        return floorspike(sheet, t) || ceilingspike(sheet, t) || wallspike(sheet, t);
    }
    static bool backdrop(int sheet, int t);
    // The highest tile number a room drawn with the sheet may hold.
    static int highest(int sheet) { return sheet == STATION ? 1125 : sheet == WORLD ? 918 : 29; }

    // open(dx, dy) tells whether the neighbour at that offset is open for this piece's family.
    // False when no piece fits: a wall one cell thin, or two open diagonals.
    template <typename F> static bool pick(F open, piece& out)
    {
        const bool up = open(0, -1);
        const bool down = open(0, 1);
        const bool left = open(-1, 0);
        const bool right = open(1, 0);
        const int sides = up + down + left + right;
        if (sides == 0)
        {
            return pickinner(open(1, 1), open(-1, 1), open(1, -1), open(-1, -1), out);
        }
        if (sides == 1)
        {
            out = up ? piece{2, 1} : down ? piece{4, 1} : left ? piece{3, 0} : piece{3, 2};
            return true;
        }
        if (sides == 2 && (up != down))
        {
            out = piece{up ? 2 : 4, left ? 0 : 2};
            return true;
        }
        return false;
    }

    // A lattice cell (the world sheet's row 17) is a bar along the run it continues: column
    // offset 0 a vertical bar, 1 a horizontal one, 2 a crossing where a vertical and a horizontal
    // run meet; a bar's free end stays a bar. A lone cell takes the axis of the wall it meets,
    // above or below before beside. lattice(dx, dy) and solid(dx, dy) tell what that neighbour
    // is. False for a lone cell with no wall beside it: nothing says which way it runs.
    template <typename F, typename G> static bool picklattice(F lattice, G solid, int& offset)
    {
        const bool vertical = lattice(0, -1) || lattice(0, 1);
        const bool horizontal = lattice(-1, 0) || lattice(1, 0);
        if (vertical || horizontal)
        {
            offset = vertical && horizontal ? 2 : vertical ? 0 : 1;
            return true;
        }
        offset = solid(0, -1) || solid(0, 1) ? 0 : 1;
        return solid(0, -1) || solid(0, 1) || solid(-1, 0) || solid(1, 0);
    }
    // The lattice tiles of the world sheet: row 17, groups 0 to 12.
    static bool lattice(int sheet, int t) { return sheet == 1 && t >= 680 && t < 719; }

private:
    static bool pickinner(bool belowright, bool belowleft, bool aboveright, bool aboveleft,
                          piece& out);
};
