// One entity slot: the player, crew, enemies, platforms, lines and everything else that moves,
// is touched or is drawn over a room's tiles.
#pragma once

class entclass
{
public:
    bool active = false;
    bool invis = false;
    int type = 0;
    int size = 0;
    int tile = 0;
    int rule = 0;
    int state = 0;
    int statedelay = 0;
    int behave = 0;
    int animate = 0;
    int para = 0;
    int life = 0;
    int colour = 0;
    double xp = 0;
    double yp = 0;
    // Left alone by clear: the next movement step or room change sets them.
    double oldxp = 0;
    double oldyp = 0;
    double ax = 0;
    double ay = 0;
    double vx = 0;
    double vy = 0;
    int cx = 0;
    int cy = 0;
    int w = 16;
    int h = 16;
    double newxp = 0;
    double newyp = 0;
    bool isplatform = false;
    int x1 = 0;
    int y1 = 0;
    int x2 = 320;
    int y2 = 240;
    int onentity = 0;
    bool harmful = false;
    int onwall = 0;
    int onxwall = 0;
    int onywall = 0;
    bool jumping = false;
    bool gravity = false;
    int onground = 0;
    int onroof = 0;
    int jumpframe = 0;
    int framedelay = 0;
    int drawframe = 0;
    int walkingframe = 0;
    int dir = 0;
    int actionframe = 0;

    void clear();
    // Puts the entity back inside its bounds, one side per call; true when it had to.
    bool outside();

    // The fields play depends on, one line each; the traces, the replay digest and the state
    // bundle all walk this list (docs/headless.md says how to add one).
    template <class visitor> static void fields(visitor& v)
    {
        v("active", &entclass::active);
        v("invis", &entclass::invis);
        v("type", &entclass::type);
        v("size", &entclass::size);
        v("tile", &entclass::tile);
        v("rule", &entclass::rule);
        v("state", &entclass::state);
        v("statedelay", &entclass::statedelay);
        v("behave", &entclass::behave);
        v("animate", &entclass::animate);
        v("para", &entclass::para);
        v("life", &entclass::life);
        v("colour", &entclass::colour);
        v("xp", &entclass::xp);
        v("yp", &entclass::yp);
        v("oldxp", &entclass::oldxp);
        v("oldyp", &entclass::oldyp);
        v("ax", &entclass::ax);
        v("ay", &entclass::ay);
        v("vx", &entclass::vx);
        v("vy", &entclass::vy);
        v("cx", &entclass::cx);
        v("cy", &entclass::cy);
        v("w", &entclass::w);
        v("h", &entclass::h);
        v("newxp", &entclass::newxp);
        v("newyp", &entclass::newyp);
        v("isplatform", &entclass::isplatform);
        v("x1", &entclass::x1);
        v("y1", &entclass::y1);
        v("x2", &entclass::x2);
        v("y2", &entclass::y2);
        v("onentity", &entclass::onentity);
        v("harmful", &entclass::harmful);
        v("onwall", &entclass::onwall);
        v("onxwall", &entclass::onxwall);
        v("onywall", &entclass::onywall);
        v("jumping", &entclass::jumping);
        v("gravity", &entclass::gravity);
        v("onground", &entclass::onground);
        v("onroof", &entclass::onroof);
        v("jumpframe", &entclass::jumpframe);
        v("framedelay", &entclass::framedelay);
        v("drawframe", &entclass::drawframe);
        v("walkingframe", &entclass::walkingframe);
        v("dir", &entclass::dir);
        v("actionframe", &entclass::actionframe);
    }
};
