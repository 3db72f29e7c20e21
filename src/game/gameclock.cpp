// The game clock and its texts.
#include "game/gameclass.h"

#include "platform/helpclass.h"

// Carries nest, so a single call can ripple all the way up: at 0:59:59 with frames at 29 it leaves
// hours at 1 and the three lower counters at 0. Hours have no upper limit here.
void gameclass::gameclock()
{
    frames++;
    if (frames >= 30)
    {
        frames -= 30;
        seconds++;
        if (seconds >= 60)
        {
            seconds -= 60;
            minutes++;
            if (minutes >= 60)
            {
                minutes -= 60;
                hours++;
            }
        }
    }
}

void gameclass::resetgameclock()
{
    frames = 0;
    seconds = 0;
    minutes = 0;
    hours = 0;
}

// An hour count of zero or less is left out, and a shown one is not padded. The text is built in
// the member tempstring, which timetstring overwrites too.
std::string gameclass::giventimestring(int hrs, int min, int sec, helpclass& help)
{
    tempstring = "";
    if (hrs > 0)
    {
        tempstring = std::to_string(hrs) + ":";
    }
    tempstring += help.twodigits(min) + ":" + help.twodigits(sec);
    return tempstring;
}

std::string gameclass::timestring(helpclass& help)
{
    return giventimestring(hours, minutes, seconds, help);
}

// Minutes never carry into hours: t = 3725 splits into 62 and 5.
std::string gameclass::timetstring(int t, helpclass& help)
{
    if (t >= 60)
    {
        tempstring = help.twodigits((t - t % 60) / 60) + ":" + help.twodigits(t % 60);
    }
    else
    {
        tempstring = "00:" + help.twodigits(t);
    }
    return tempstring;
}

std::string gameclass::partimestring(helpclass& help)
{
    return timetstring(timetrialpar, help);
}

std::string gameclass::resulttimestring(helpclass& help)
{
    return timetstring(timetrialresulttime, help);
}
