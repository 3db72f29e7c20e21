// The world grid, the room being shown with its tile map, the switches of the frame of rooms in
// use (world, final level, player level), the tower view, the names and the colour cycles.
#pragma once

#include "leveldata/finalclass.h"
#include "leveldata/labclass.h"
#include "leveldata/otherlevelclass.h"
#include "leveldata/spacestation2class.h"
#include "leveldata/warpclass.h"
#include "platform/fieldrange.h"
#include "world/point.h"
#include "world/towerclass.h"
#include "world/worldconstants.h"

#include <string>
#include <vector>

class gxgraphicsclass;
class gameclass;
class entityclass;
class musicclass;

class mapclass
{
public:
    mapclass();

    // The room being shown.
    std::vector<int> contents;
    std::vector<int> vmult;
    int tileset = 0;
    int background = 0;
    int rcol = 0;
    bool warpx = false;
    bool warpy = false;
    std::string roomname;
    int extrarow = 0;
    bool roomtexton = false;
    int roomtextnumlines = 0;
    std::vector<int> roomtextx;
    std::vector<int> roomtexty;
    std::vector<std::string> roomtext;
    bool invincibility = false;
    std::vector<int> optimiser;
    int spikecount = 0;

    // The tower view.
    bool towermode = false;
    bool minitowermode = false;
    double ypos = 0;
    double bypos = 0;
    int cameramode = 0;
    int cameraseek = 0;
    int cameraseekframe = 0;
    int resumedelay = 0;
    int scrolldir = 0;
    int bscroll = 0;
    bool tdrawback = false;
    int spikeleveltop = 0;
    int spikelevelbottom = 0;

    // The world grid and the frames of rooms.
    std::vector<int> areamap;
    std::vector<std::string> realtmap;
    std::vector<int> explored;
    std::vector<int> roomdeaths;
    std::vector<int> roomdeathsfinal;
    bool finalmode = false;
    bool finalstretch = false;
    int finalx = 50;
    int finaly = 50;
    bool custommode = false;
    bool custommodeforreal = false;
    int customx = 0;
    int customy = 0;
    int customwidth = 0;
    int customheight = 0;
    int custommmxoff = 0;
    int custommmyoff = 0;
    int custommmxsize = 0;
    int custommmysize = 0;
    int customzoom = 0;
    bool customshowmm = false;
    int customtrinkets = 0;
    int customcrewmates = 0;

    // Area and room names.
    std::vector<std::string> specialnames;
    int glitchmode = 0;
    int glitchdelay = 0;
    std::string glitchname;

    // The tower colour cycle, which also colours the title menus and the credits.
    int r = 196;
    int g = 196;
    int b = 196;
    int colstate = 0;
    int colstatedelay = 0;
    int colsuperstate = 0;
    int check = 0;
    int cmode = 0;

    // The colour shift of the final level.
    bool final_colormode = false;
    int final_mapcol = 0;
    int final_aniframe = 0;
    int final_aniframedelay = 0;
    int final_colorframe = 0;
    int final_colorframedelay = 0;

    // Teleporters and trinkets on the world grid, for the map and teleporter screens.
    int numteleporters = 0;
    std::vector<point> teleporters;
    int numshinytrinkets = 0;
    std::vector<point> shinytrinkets;
    bool showteleporters = false;
    bool showtargets = false;
    bool showtrinkets = false;

    // The blink of the map screen's room cursor.
    int cursorstate = 0;
    int cursordelay = 0;

    // Owned objects.
    towerclass tower;
    otherlevelclass otherlevel;
    labclass lablevel;
    warpclass warplevel;
    spacestation2class spacestation2;
    finalclass finallevel;

    // Room model and collision.
    static int rn(int x, int y) { return x + y * 100; }
    int area(int x, int y) const;
    bool collide(int x, int y) const;
    bool spikecollide(int x, int y) const;
    void settile(int x, int y, int t);
    void fillcontent();
    void fillareamap(const std::vector<std::string>& rows);
    void exploretower();
    void hideship();
    void showship();
    void resetplayer(gxgraphicsclass& gfx, gameclass& game, entityclass& obj, musicclass& music);
    void warpto(int x, int y, int t, int tx, int ty, gxgraphicsclass& gfx, gameclass& game,
                entityclass& obj, musicclass& music);
    static int RGB(double red, double green, double blue);
    static int intpol(int a, int b, double c);

    // Room changes and room loading.
    void gotoroom(int x, int y, gxgraphicsclass& gfx, gameclass& game, entityclass& obj,
                  musicclass& music);
    void loadlevel(int x, int y, gxgraphicsclass& gfx, gameclass& game, entityclass& obj,
                   musicclass& music);

    // Blocks from tiles.
    void initspikes(gameclass& game, entityclass& obj);
    int checkspikeright(int x, int y, int t);
    int checkspikedown(int x, int y, int t);
    void clearoptimiser();

    // Area and room names.
    std::string currentarea(int t) const;
    void resetnames();
    // A reference to the name held, so that asking once a frame copies nothing new.
    const std::string& getglitchname(int x, int y);
    void transformname(int t);

    // Map tables and colour cycles.
    void setteleporter(int t, int x, int y);
    void settrinket(int t, int x, int y);
    void initmapdata();
    void resetmap();
    void updatetowerglow();
    void nexttowercolour();
    void settowercolour(int t);
    void setcol(int r1, int g1, int b1, int r2, int g2, int b2, int c);
    int finalat(int x, int y) const;
    void changefinalcol(int t, entityclass& obj, gameclass& game);
    static int maptiletoenemycol(int t);

    // The name a special room of the final level is recorded under in the statistics: the
    // garbled variant of a flickering room, the current variant of a changing room.
    std::string glitchedname(int x, int y) const;

    // The fields play depends on, one line each; the traces, the replay digest and the state
    // bundle all walk this list (docs/headless.md says how to add one).
    template <class visitor> static void fields(visitor& v)
    {
        v("tileset", &mapclass::tileset);
        v("background", &mapclass::background);
        v("rcol", &mapclass::rcol);
        v("warpx", &mapclass::warpx);
        v("warpy", &mapclass::warpy);
        v("roomname", &mapclass::roomname);
        v("extrarow", &mapclass::extrarow, fieldrange{0, 1});
        v("roomtexton", &mapclass::roomtexton);
        v("roomtextnumlines", &mapclass::roomtextnumlines, fieldrange{0, MAX_ROOM_TEXTS});
        v("invincibility", &mapclass::invincibility);
        v("towermode", &mapclass::towermode);
        v("minitowermode", &mapclass::minitowermode);
        v("ypos", &mapclass::ypos);
        v("bypos", &mapclass::bypos);
        v("cameramode", &mapclass::cameramode);
        v("cameraseek", &mapclass::cameraseek);
        v("cameraseekframe", &mapclass::cameraseekframe);
        v("resumedelay", &mapclass::resumedelay);
        v("scrolldir", &mapclass::scrolldir);
        v("bscroll", &mapclass::bscroll);
        v("tdrawback", &mapclass::tdrawback);
        v("spikeleveltop", &mapclass::spikeleveltop);
        v("spikelevelbottom", &mapclass::spikelevelbottom);
        v("finalmode", &mapclass::finalmode);
        v("finalstretch", &mapclass::finalstretch);
        v("finalx", &mapclass::finalx);
        v("finaly", &mapclass::finaly);
        v("custommode", &mapclass::custommode);
        v("custommodeforreal", &mapclass::custommodeforreal);
        v("customx", &mapclass::customx);
        v("customy", &mapclass::customy);
        v("customwidth", &mapclass::customwidth);
        v("customheight", &mapclass::customheight);
        v("custommmxoff", &mapclass::custommmxoff);
        v("custommmyoff", &mapclass::custommmyoff);
        v("custommmxsize", &mapclass::custommmxsize);
        v("custommmysize", &mapclass::custommmysize);
        v("customzoom", &mapclass::customzoom);
        v("customshowmm", &mapclass::customshowmm);
        v("customtrinkets", &mapclass::customtrinkets);
        v("customcrewmates", &mapclass::customcrewmates);
        v("glitchmode", &mapclass::glitchmode);
        v("glitchdelay", &mapclass::glitchdelay);
        v("glitchname", &mapclass::glitchname);
        v("r", &mapclass::r);
        v("g", &mapclass::g);
        v("b", &mapclass::b);
        v("colstate", &mapclass::colstate);
        v("colstatedelay", &mapclass::colstatedelay);
        v("colsuperstate", &mapclass::colsuperstate);
        v("final_colormode", &mapclass::final_colormode);
        v("final_mapcol", &mapclass::final_mapcol);
        v("final_aniframe", &mapclass::final_aniframe);
        v("final_aniframedelay", &mapclass::final_aniframedelay);
        v("final_colorframe", &mapclass::final_colorframe);
        v("final_colorframedelay", &mapclass::final_colorframedelay);
        v("showteleporters", &mapclass::showteleporters);
        v("showtargets", &mapclass::showtargets);
        v("showtrinkets", &mapclass::showtrinkets);
        v("customshowmm", &mapclass::customshowmm);
        v("cursorstate", &mapclass::cursorstate);
        v("cursordelay", &mapclass::cursordelay);
        v.list("explored", &mapclass::explored, WORLD_CELLS);
        v.list("roomdeaths", &mapclass::roomdeaths, WORLD_CELLS);
        v.list("roomdeathsfinal", &mapclass::roomdeathsfinal, WORLD_CELLS);
        v("tower.minitowermode", &mapclass::tower, &towerclass::minitowermode);
        // The room's tiles: digested and kept, too many to trace.
        v.cells("contents", &mapclass::contents);
    }

private:
    int finalareacode(int x, int y) const;
    // A room of the tower's column entered at its foot or at its top: the view, and the player
    // at the foot, move to where that entry lies in the tower.
    void settowerentry(int t, int y, entityclass& obj);
    void applyroomsource(int x, int y, gxgraphicsclass& gfx);
    void buildroom(int t, int x, int y, gxgraphicsclass& gfx, gameclass& game, entityclass& obj);
    void loadcustomroom(int x, int y, gxgraphicsclass& gfx, gameclass& game, entityclass& obj);
    void entertower(bool minitower, int direction, const std::string& name);
    void entertowerview(int top);
    void enterminitowerend(bool atbottom, gameclass& game, entityclass& obj);
    void makeconveyorground(entityclass& obj);
    void makespikeblock(int c, int r, int t, entityclass& obj);
    void computetowercolour();
};
