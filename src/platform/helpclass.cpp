/*
 * Fills small lookup tables, moves a value up and down as a pulse, and turns numbers into words
 * and frame counts into time text. init must run before timestring, which reads the splitseconds
 * table. updateglow advances the pulse by one step a call, and timestring leaves its working
 * values in temp, temp2 and tempstring.
 */
#include "platform/helpclass.h"

#include <cmath>

void helpclass::init()
{
    sine.clear();
    cosine.clear();
    for (int i = 0; i < 64; i++)
    {
        sine.push_back(std::sin(i * 6.283 / 64));
        cosine.push_back(std::cos(i * 6.283 / 64));
    }
    splitseconds.clear();
    for (int i = 0; i < 30; i++)
    {
        splitseconds.push_back(2 * i);
    }
    glow = 0;
    glowdir = 0;
    slowsine = 0;
}

void helpclass::updateglow()
{
    slowsine++;
    if (slowsine >= 64)
    {
        slowsine = 0;
    }
    // glow climbs by 2 to 62, turns, and falls back to 0, so a full swing takes 62 calls.
    if (glowdir == 0)
    {
        glow += 2;
        if (glow >= 62)
        {
            glowdir = 1;
        }
    }
    else
    {
        glow -= 2;
        if (glow < 2)
        {
            glowdir = 0;
        }
    }
}

std::string helpclass::number(int t) const
{
    static const char* const words[] = {"Zero",    "One",       "Two",       "Three",    "Four",
                                        "Five",    "Six",       "Seven",     "Eight",    "Nine",
                                        "Ten",     "Eleven",    "Twelve",    "Thirteen", "Fourteen",
                                        "Fifteen", "Sixteen",   "Seventeen", "Eighteen", "Nineteen",
                                        "Twenty",  "Twenty One"};
    if (t < 0 || t > 21)
    {
        return "Some";
    }
    return words[t];
}

std::string helpclass::twodigits(int t) const
{
    if (t < 10)
    {
        std::string text = "0";
        text += std::to_string(t);
        return text;
    }
    if (t >= 100)
    {
        return "??";
    }
    return std::to_string(t);
}

std::string helpclass::timestring(int t)
{
    // t counts thirtieths of a second and must not be negative, since its remainder indexes the
    // table: 1845 gives 61 seconds and remainder 15, so the text is 1:01:30.
    temp = (t - (t % 30)) / 30;
    const std::string fraction = twodigits(splitseconds[t % 30]);
    if (temp < 60)
    {
        tempstring = std::to_string(temp) + ":" + fraction;
    }
    else
    {
        temp2 = (temp - (temp % 60)) / 60;
        tempstring = std::to_string(temp2) + ":" + twodigits(temp % 60) + ":" + fraction;
    }
    return tempstring;
}
