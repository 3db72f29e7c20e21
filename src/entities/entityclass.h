// The entity list: the entity and block pools, the story flags and collectible records, and
// everything that creates, moves, animates and collides the entities of a room.
#pragma once

#include "entities/blockclass.h"
#include "entities/entclass.h"
#include "entities/entityconstants.h"
#include "host/surface.h"
#include "platform/fieldrange.h"

#include <string>
#include <vector>

class gameclass;
class gxgraphicsclass;
class helpclass;
class mapclass;
class musicclass;

class entityclass
{
public:
    // Pools, made once by init and never grown.
    std::vector<entclass> entities;
    int nentity = 0;
    std::vector<blockclass> blocks;
    int nblocks = 0;
    std::vector<entclass> linecrosskludge;
    int nlinecrosskludge = 0;

    // Story arrays, copied whole by the saves.
    std::vector<int> flags;
    std::vector<int> collect;
    std::vector<int> customcollect;
    std::vector<int> customcrewmoods;

    // Set by room builders before they create entities and blocks.
    int platformtile = 0;
    int customplatformtile = 0;
    int customenemy = 0;
    std::string customscript;
    bool customwarpmode = false;

    // Per-room switches.
    bool vertplatforms = false;
    bool horplatforms = false;
    bool opt_useblock = false;
    bool opt_usetrigger = false;
    bool opt_usedamage = false;
    bool opt_usedirectional = false;
    bool opt_usesafe = false;
    bool opt_useactivity = false;
    bool customwarpmodevon = false;
    bool customwarpmodehon = false;

    // The player's mood by the elephant, the trophy caption and the alternative room layouts.
    bool nearelephant = false;
    int upset = 0;
    bool upsetmode = false;
    int trophytext = 0;
    int trophytype = 0;
    int altstates = 0;
    bool mobilemenus = false;

    // Scratch kept between calls: the boxes under test, the last platform block found, the last
    // trigger found, and the settings of the last wall test (which the render phase's contact
    // probes reuse). skipblocks true means blocks ARE tested.
    ::rect temprect;
    ::rect temprect2;
    int px = 0;
    int py = 0;
    int activetrigger = -1;
    int dx = 0;
    int dy = 0;
    int dr = 0;
    bool skipblocks = false;
    bool skipdirblocks = false;

    void init();

    // Slots, flags and records.
    void cleanup();
    void changeflag(int t, int s);
    void resetallflags();
    void fatal_top();
    void fatal_bottom();
    void setblockcolour(int t, const std::string& col);
    bool gridmatch(int p1, int p2, int p3, int p4, int p11, int p21, int p31, int p41) const;
    int crewcolour(int t) const;
    void copylinecross(int t);
    void revertlinecross(int t, int s);

    // Blocks.
    void createblock(int t, int xp, int yp, int w = 0, int h = 0, int trig = 0);
    void removeallblocks();
    void removeblock(int t);
    void removeblockat(int x, int y);
    void removetrigger(int t);

    // Creation and the looks by room.
    int createentity(gameclass& game, double xp, double yp, int t, double vx = 0, double vy = 0,
                     int p1 = 0, int p2 = 0, int p3 = 320, int p4 = 240);
    void setenemyroom(int t, int rx, int ry);
    void setenemy(int t, int r);
    void settreadmillcolour(int t, int rx, int ry);
    static constexpr int rn(int rx, int ry) { return rx + ry * 100; }

    // Behaviour and animation.
    bool updateentities(int i, helpclass& help, gameclass& game, musicclass& music);
    void animateentities(int i, gameclass& game, helpclass& help);

    // Lookups.
    int getplayer() const;
    int getcompanion(int t) const;
    int getscm() const;
    int getlineat(int t) const;
    int getcrewman(int t) const;
    int getcustomcrewman(int t) const;
    int getteleporter() const;
    bool gettype(int t) const;

    // Boxes and contact tests.
    void settemprect(int t);
    void rectset(int x, int y, int w, int h);
    void rect2set(int x, int y, int w, int h);
    bool cblocks(int t);
    int getgridpoint(int p) const { return p / 8; }
    bool entitycollide(int a, int b);
    bool checkdamage();
    bool scmcheckdamage();
    int checktrigger();
    int checkactivity();
    bool checkdirectional(int t);
    bool entitycollidefloor(mapclass& map, int t);
    bool entitycollideroof(mapclass& map, int t);
    double entitycollideplatformfloor(mapclass& map, int t);
    double entitycollideplatformroof(mapclass& map, int t);
    bool checkplatform();
    // Strict overlap: rectangles that only share an edge, or have no area, do not overlap.
    static bool rectsoverlap(const ::rect& a, const ::rect& b);
    // An entity's box for the overlap tests and contact probes: offset first, then truncated.
    static ::rect entitybox(const entclass& e);
    double hplatformat() const;
    int yline(double a, double b) const { return a < b ? -1 : 1; }
    bool entityhlinecollide(int t, int l) const;
    bool entityvlinecollide(int t, int l) const;
    bool entitywarphlinecollide(int t, int l) const;
    bool entitywarpvlinecollide(int t, int l) const;
    void customwarplinecheck(int i);
    bool checktowerspikes(int t, mapclass& map);

    // Movement against the tile map.
    void updateentitylogic(int t, gameclass& game);
    void entitymapcollision(int t, mapclass& map);
    bool testwallsx(int t, mapclass& map, int tx, int ty);
    bool testwallsy(int t, mapclass& map, int tx, int ty);
    bool checkwall(mapclass& map);
    bool checkblocks();
    void applyfriction(int t, double xrate, double yrate);
    void fixfriction(int t, double xfix, double xrate, double yrate);
    void movingplatformfix(int t, mapclass& map);
    void scmmovingplatformfix(int t, mapclass& map);
    void hormovingplatformfix(int t, mapclass& map);

    // The player's collision pass.
    void entitycollisioncheck(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                              musicclass& music);

    // The Zuviridoz.
    void generateswnwave(gameclass& game, helpclass& help, int t);
    void gravcreate(gameclass& game, int ypos, int dir, int xoff = 0, int yoff = 0);
    int swncolour(int t) const;
    void swnenemiescol(int t);

    // The fields play depends on, one line each; the traces, the replay digest and the state
    // bundle all walk this list (docs/headless.md says how to add one).
    template <class visitor> static void fields(visitor& v)
    {
        v("nentity", &entityclass::nentity, fieldrange{0, MAX_ENTITIES});
        v("nblocks", &entityclass::nblocks, fieldrange{0, MAX_BLOCKS});
        v("nlinecrosskludge", &entityclass::nlinecrosskludge, fieldrange{0, MAX_LINECROSS});
        v("platformtile", &entityclass::platformtile);
        v("customplatformtile", &entityclass::customplatformtile);
        v("customenemy", &entityclass::customenemy);
        v("customscript", &entityclass::customscript);
        v("customwarpmode", &entityclass::customwarpmode);
        v("vertplatforms", &entityclass::vertplatforms);
        v("horplatforms", &entityclass::horplatforms);
        v("opt_useblock", &entityclass::opt_useblock);
        v("opt_usetrigger", &entityclass::opt_usetrigger);
        v("opt_usedamage", &entityclass::opt_usedamage);
        v("opt_usedirectional", &entityclass::opt_usedirectional);
        v("opt_usesafe", &entityclass::opt_usesafe);
        v("opt_useactivity", &entityclass::opt_useactivity);
        v("customwarpmodevon", &entityclass::customwarpmodevon);
        v("customwarpmodehon", &entityclass::customwarpmodehon);
        v("nearelephant", &entityclass::nearelephant);
        v("upset", &entityclass::upset);
        v("upsetmode", &entityclass::upsetmode);
        v("trophytext", &entityclass::trophytext);
        v("trophytype", &entityclass::trophytype);
        v("altstates", &entityclass::altstates);
        v("mobilemenus", &entityclass::mobilemenus);
        v("px", &entityclass::px);
        v("py", &entityclass::py);
        v("activetrigger", &entityclass::activetrigger);
        v("dx", &entityclass::dx);
        v("dy", &entityclass::dy);
        v("dr", &entityclass::dr);
        v("skipblocks", &entityclass::skipblocks);
        v("skipdirblocks", &entityclass::skipdirblocks);
        v.list("flags", &entityclass::flags, NUM_FLAGS);
        v.list("collect", &entityclass::collect, NUM_COLLECT);
        v.list("customcollect", &entityclass::customcollect, NUM_COLLECT);
        v.list("customcrewmoods", &entityclass::customcrewmoods, NUM_CREW);
    }

private:
    int newentityslot();
    int newblockslot();
    void crewman(entclass& e, int rule, int tile, int colour, int dir, int state);
    int disappearingtile(const gameclass& game, int vx) const;
    void createplatform(gameclass& game, int k, int behave, int speed, int p1, int p2, int p3,
                        int p4);
    void createtrophy(gameclass& game, int k, int variant, int number);
    void roomenemylook(int k, int x, int y);
    void customenemylook(int k);

    void updatemover(int i, gameclass& game);
    bool platformgoneat(double x) const;
    void updatedisappearing(entclass& e, musicclass& music);
    void updatevline(entclass& e, gameclass& game, musicclass& music);
    void updatetouched(int i, gameclass& game, musicclass& music);
    static void setcollected(std::vector<int>& slots, int index);
    void unlightcheckpoints();
    static void requestautosave(gameclass& game);
    void saveplayerdir(gameclass& game) const;
    void lightcheckpoint(int i, gameclass& game);
    static void setteleblock(const entclass& e, gameclass& game);
    void activateteleporter(int i, gameclass& game);
    static void approach(entclass& e, double target, bool accelerate);
    void updatecrewman(int i, gameclass& game);
    static void panic(entclass& e);
    void updatesupercrewmate(int i, gameclass& game);
    static void animatemover(entclass& e);
    static void animatecrew(entclass& e, const gameclass& game, bool isplayer);
    static void animateteleporter(entclass& e);

    bool spritescollide(const gxgraphicsclass& gxgfx, int a, int b) const;
    void playertouches(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, musicclass& music,
                       int p);
    void supercrewmatetouches(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map);
    void pushout(int t, gameclass& game, mapclass& map);

    void survivalwave(gameclass& game);
    void superwave(gameclass& game);

    int playerblock(int kind, bool used);
    void platformpush(int t, int j, mapclass& map, bool setcontact);
    static bool xrangesmeet(const entclass& e, const entclass& line);
    static bool yrangesmeet(const entclass& e, const entclass& line);

    // The cells of temprect that the wall and spike tests probe: the four corners, the rows 6,
    // 12 and 18 below the top at both sides for boxes tall enough, and the column 6 right of
    // the left edge at top and bottom for boxes at least 12 wide.
    template <typename F> bool probecells(F hit) const
    {
        const int left = getgridpoint(temprect.x);
        const int top = getgridpoint(temprect.y);
        const int right = getgridpoint(temprect.x + temprect.w - 1);
        const int bottom = getgridpoint(temprect.y + temprect.h - 1);
        if (hit(left, top) || hit(right, top) || hit(left, bottom) || hit(right, bottom))
        {
            return true;
        }
        for (int below : {6, 12, 18})
        {
            const int row = getgridpoint(temprect.y + below);
            if (temprect.h >= below + 6 && (hit(left, row) || hit(right, row)))
            {
                return true;
            }
        }
        const int middle = getgridpoint(temprect.x + 6);
        return temprect.w >= 12 && (hit(middle, top) || hit(middle, bottom));
    }
};
