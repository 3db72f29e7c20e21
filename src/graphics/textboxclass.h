// One dialogue or notice box of the engine's pool: its lines, place, size and fade.
#pragma once

#include "graphics/graphicsconstants.h"
#include "host/surface.h"

#include <string>
#include <vector>

class textboxclass
{
public:
    int xp = 0;
    int yp = 0;
    int lw = 0;
    int w = 0;
    int h = 0;
    int numlines = 0;
    int r = 0;
    int g = 0;
    int b = 0;
    int tr = 0;
    int tg = 0;
    int tb = 0;
    rect textrect;
    bool active = false;
    int timer = 0;
    double tl = 0;
    int tm = 0;
    int iter = 0;
    int max = 0;
    std::vector<std::string> line = std::vector<std::string>(TEXTBOXLINES);

    void clear();
    void initcol(int rr, int gg, int bb);
    void setcol(int rr, int gg, int bb);
    void resize();
    void centerx();
    void centery();
    void adjust();
    void addline(const std::string& t);
    void update();
    void remove();
    void removefast();

    // The fields play depends on, one line each; the traces, the replay digest and the state
    // bundle all walk this list (docs/headless.md says how to add one).
    template <class visitor> static void fields(visitor& v)
    {
        v("xp", &textboxclass::xp);
        v("yp", &textboxclass::yp);
        v("lw", &textboxclass::lw);
        v("w", &textboxclass::w);
        v("h", &textboxclass::h);
        v("numlines", &textboxclass::numlines);
        v("r", &textboxclass::r);
        v("g", &textboxclass::g);
        v("b", &textboxclass::b);
        v("tr", &textboxclass::tr);
        v("tg", &textboxclass::tg);
        v("tb", &textboxclass::tb);
        v("active", &textboxclass::active);
        v("timer", &textboxclass::timer);
        v("tl", &textboxclass::tl);
        v("tm", &textboxclass::tm);
        v("iter", &textboxclass::iter);
        v("max", &textboxclass::max);
    }

private:
    void showfaded();
};
