// The player-level model: the shipped player levels and the level being played.
#pragma once

#include "playerlevels/edentitiesclass.h"
#include "playerlevels/editordataclass.h"
#include "playerlevels/edlevelclass.h"
#include "playerlevels/levelmetadata.h"
#include "playerlevels/parsedlevel.h"

#include <string>
#include <vector>

class gameclass;
class gxgraphicsclass;
class mapclass;

class editor
{
public:
    static constexpr int NUM_SHIPPED_LEVELS = 17;
    static constexpr int maxwidth = 20;
    static constexpr int maxheight = 20;
    static constexpr int MAX_ENTITIES = 3000;
    static constexpr int MAX_HOOKS = 500;
    // The level grid holds the widest and tallest level: 20 rooms of 40 by 30 tiles each way.
    static constexpr int GRID_COLUMNS = maxwidth * 40;
    static constexpr int GRID_ROWS = maxheight * 30;
    // Rooms of the level are records x + maxwidth * y.
    static constexpr int NUM_ROOMS = maxwidth * maxheight;

    // The shipped documents, parsed once at start-up, with the difficulty of each.
    static std::vector<parsedlevel> playerlevel;
    static std::vector<int> playerlevel_spikyness;
    static std::vector<LevelMetaData> ListOfMetaData;

    // The level being played. The pools are sized once and never grow.
    static EditorDataclass editordata;
    static std::string Desc1;
    static std::string Desc2;
    static std::string Desc3;
    static std::string website;
    static int mapwidth;
    static int mapheight;
    static int levmusic;
    static int version;
    static std::vector<int> contents;
    static std::vector<int> vmult;
    static std::vector<int> swapmap;
    static std::vector<edlevelclass> level;
    static std::vector<edentitiesclass> edentity;
    static std::vector<std::string> customscript;
    static int numtrinkets;
    static int numcrewmates;
    static std::vector<std::string> hooklist;
    static int numhooks;

    // The level editor's own state. The editor never runs in this build; its state is only
    // cleared by a reset.
    static int entcol, notedelay, drawmode, tilex, tiley, keydelay, lclickdelay, levx, levy;
    static int entframe, entframedelay, warpent, boundarymod, boundarytype;
    static int boundx1, boundx2, boundy1, boundy2, sblength, sbx, sby, pagey;
    static int scripthelppage, scripthelppagedelay, hookmenupage, hookmenu, dmtile;
    static bool savekey, loadkey, roomnamehide, saveandquit, shiftmenu, shiftkey, spacemenu;
    static bool settingskey, updatetiles, changeroom, deletekeyheld, dmtileeditor;
    static bool textmod, titlemod, creatormod, desc1mod, desc2mod, desc3mod, websitemod;
    static bool roomnamemod, scripttextmod, scripteditmod, settingsmod, warpmod;
    static std::string note, keybuffer, filename, m_editorSavePath, sbscript;
    static std::string author, description, title;
    static std::vector<std::string> sb;
    static std::vector<std::string> directoryList;
    static int temp;

    static void init();
    static void reset();
    // The model as a fresh process has it: every pool and count, and the rooms' looks that a
    // reset leaves as the last level left them.
    static void clearmodel();
    static void getDirectoryData();
    static LevelMetaData getLevelMetaData(int t);

    // Copies shipped document t into the model; a document that did not parse, or an index past
    // the list, leaves the model reset.
    static void load(int t);
    static void weirdloadthing(int t);
    // Nothing in this build writes a level.
    static void save();

    // Where the level starts, into the game's edsave fields.
    static void findstartpoint(gameclass& game);
    // How many objects of the kind come before object t in the list.
    static int findtrinket(int t);
    static int findcrewmate(int t);
    static int findwarptoken(int t);
    static void countstuff();
    // 1 when tile (x, y) of the whole level is solid; outside the level counts as solid.
    static int absfree(int x, int y);
    // Sizes the map's minimap and paints it into picture 12.
    static void generatecustomminimap(gxgraphicsclass& gxgfx, mapclass& map);

    // Rooms of the level, counted from 100.
    static void loadlevel(int rx, int ry);
    static int getlevelcol(int t);
    static int getwarpbackground(int rx, int ry);

    // Whether the 0-based room (x, y) lies inside the level and its records; a level whose size
    // is out of range only has the rooms the records can hold.
    static bool roominlevel(int x, int y);
    // Whether tile (x, y) of the whole level lies inside the level.
    static bool tileinlevel(int x, int y);
    // How many placed objects are in use, never more than the pool holds.
    static int usedentities();

    // The editor's screens, which have no game mode to run in.
    static void editorrender();
    static void editorlogic();
    static void editorinput();

    // The fields play depends on, one line each; the traces, the replay digest and the state
    // bundle all walk this list (docs/headless.md says how to add one).
    template <class visitor> static void fields(visitor& v)
    {
        v("mapwidth", &mapwidth);
        v("mapheight", &mapheight);
        v("levmusic", &levmusic);
        v("numtrinkets", &numtrinkets);
        v("numcrewmates", &numcrewmates);
        v("numedentities", &editordata.numedentities);
        // Each room's wrap, which scripts change while the level is played: level[K].warpdir.
        v.each("level", "warpdir", &level, &edlevelclass::warpdir, maxwidth * maxheight);
    }

private:
    static int countbefore(int t, int kind);
    static void gethooks();
};
