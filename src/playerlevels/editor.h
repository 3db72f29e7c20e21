// The player-level model: the shipped player levels and the level being played.
#pragma once

#include "playerlevels/edentitiesclass.h"
#include "playerlevels/editordataclass.h"
#include "playerlevels/edlevelclass.h"
#include "playerlevels/levelmetadata.h"

#include <string>
#include <vector>

class editor
{
public:
    static constexpr int NUM_SHIPPED_LEVELS = 17;
    static constexpr int maxwidth = 20;
    static constexpr int maxheight = 20;
    static constexpr int MAX_ENTITIES = 3000;
    // The level grid holds the widest and tallest level: 20 rooms of 40 by 30 tiles each way.
    static constexpr int GRID_COLUMNS = maxwidth * 40;
    static constexpr int GRID_ROWS = maxheight * 30;

    static std::vector<LevelMetaData> ListOfMetaData;
    static std::vector<int> playerlevel_spikyness;

    // The level being played. The pools are sized once and never grow.
    static int mapwidth;
    static int mapheight;
    static std::vector<edlevelclass> level;
    static EditorDataclass editordata;
    static std::vector<edentitiesclass> edentity;
    static std::vector<int> contents;
    static std::vector<int> swapmap;
    static int numtrinkets;
    static int numcrewmates;
    // The level's script text, one entry per line, in document order.
    static std::vector<std::string> customscript;
    // The level's song, 0 for none.
    static int levmusic;

    static void init();
    static void getDirectoryData();

    // Rooms of the level, counted from 100.
    static void loadlevel(int rx, int ry);
    static int findtrinket(int t);
    static int findcrewmate(int t);
    static int getlevelcol(int t);
    static int getwarpbackground(int rx, int ry);

    // Whether the 0-based room (x, y) lies inside the level and its records; a level whose size
    // is out of range only has the rooms the records can hold.
    static bool roominlevel(int x, int y);
    // How many placed objects are in use, never more than the pool holds.
    static int usedentities();

    // The fields play depends on, one line each; the traces, the replay digest and the state
    // bundle all walk this list (docs/headless.md says how to add one).
    template <class visitor> static void fields(visitor& v)
    {
        v("mapwidth", &mapwidth);
        v("mapheight", &mapheight);
        v("numtrinkets", &numtrinkets);
        v("numcrewmates", &numcrewmates);
        v("numedentities", &editordata.numedentities);
        // Each room's wrap, which scripts change while the level is played.
        for (int k = 0; k < maxwidth * maxheight; k++)
        {
            std::string name = "level[";
            name += std::to_string(k);
            name += "].warpdir";
            v(name.c_str(), &level[k].warpdir);
        }
    }

private:
    static int countbefore(int t, int kind);
};
