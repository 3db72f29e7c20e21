// The converter of player-level scripts: finds a script of the level's script text by its head
// line and translates its lines, in the level's small language, into command lines.
#include "playerlevels/editor.h"
#include "script/scriptclass.h"
#include "script/scriptcommands.h"
#include "script/scriptconstants.h"
#include "script/scripttokens.h"

#include <algorithm>

namespace
{
// One crewman under all the names a level may use, with the pieces of command line that stand for
// him.
struct customcrew
{
    const char* words; // blank-separated
    const char* mood;  // the mood line before ",m)"
    const char* squeak;
    // Index into SPEAKER_COLOURS; 0 is left for a speaker who is none of the crew.
    int speaker;
};

// Player and cyan share speaker 1 but need separate rows, since their mood lines use different
// commands.
const customcrew CREW[] = {
    {"player", "changemood(player", "squeak(player)", 1},
    {"cyan vozovada 1", "changecustommood(customcyan", "squeak(player)", 1},
    {"purple violet pink 2", "changecustommood(purple", "squeak(purple)", 2},
    {"yellow zezuredez 3", "changecustommood(yellow", "squeak(yellow)", 3},
    {"red riravuvod 4", "changecustommood(red", "squeak(red)", 4},
    {"green rovazidod 5", "changecustommood(green", "squeak(green)", 5},
    {"blue roroveru 6", "changecustommood(blue", "squeak(blue)", 6},
};

// The order must agree with the speaker numbers in CREW. Apart from gray, each name serves as text
// colour, squeak word and customposition word alike.
const char* const SPEAKER_COLOURS[] = {"gray", "cyan", "purple", "yellow", "red", "green", "blue"};

const customcrew* findcrew(const std::string& word);

bool isall(const std::string& word)
{
    return word == "all" || word == "everybody" || word == "everyone";
}

// The player-level song numbers as the engine numbers them.
struct songmap
{
    // Compared as text, so 05 is not 5 and takes the fallback in music().
    const char* written;
    const char* line;
};

// The numbers part company from 5 on: a level's 5 becomes play(6) and its 7 becomes play(10). A
// number outside the list passes unchanged, so 12 gives play(12), the same song as 9.
const songmap SONGS[] = {
    {"0", "stopmusic()"}, {"1", "play(1)"},  {"2", "play(2)"},   {"3", "play(3)"},
    {"4", "play(4)"},     {"5", "play(6)"},  {"6", "play(8)"},   {"7", "play(10)"},
    {"8", "play(11)"},    {"9", "play(12)"}, {"10", "play(13)"}, {"11", "play(14)"},
};

// One translation: the values carried from line to line.
class conversion
{
public:
    // The range is start up to but not including end. The lines are held by reference and must
    // stay in place until translate() returns.
    conversion(scriptclass& s, const std::vector<std::string>& lines, size_t start, size_t end)
        : s(s), lines(lines), k(start), end(end)
    {
    }

    // Bars are put round the whole script only when somebody speaks in it. The box is closed after
    // the loop because a say on the last line has no later word to close it, and before the bars
    // are taken away.
    void translate()
    {
        const bool wrap = hasspeech();
        if (wrap)
        {
            s.add("cutscene()");
            s.add("untilbars()");
        }
        while (k < end)
        {
            line();
        }
        closebox();
        if (wrap)
        {
            s.add("endcutscene()");
            s.add("untilbars()");
        }
    }

private:
    scriptclass& s;
    const std::vector<std::string>& lines;
    // The next line to read. boxtext moves it over the spoken lines, so these are not taken for
    // commands.
    size_t k;
    // boxtext is bounded by the whole script text and not by this, so k can pass it; the loop in
    // translate() must therefore test with less-than.
    size_t end;
    // A box has been shown and its endtext is still owed. A further say or reply leaves it owed.
    bool pending = false;
    // Lasts from line to line until speaker or a say with a known name changes it.
    int speaker = 0;
    bool squeaks = true;
    int wordcount = 0;

    void tokenize(const std::string& text)
    {
        s.tokenize(text);
        wordcount = s.j + (s.tempword.empty() ? 0 : 1);
        // Only the command word is folded, and only A to Z, so Say works like say whatever the
        // locale.
        std::transform(s.words[0].begin(), s.words[0].end(), s.words[0].begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    }

    // Looks ahead without moving k. Spoken text cannot mislead it, because the say or reply above
    // that text has already ended the search.
    bool hasspeech()
    {
        for (size_t n = k; n < end; n++)
        {
            tokenize(lines[n]);
            if (s.words[0] == "say" || s.words[0] == "reply")
            {
                return true;
            }
        }
        return false;
    }

    void closebox()
    {
        if (pending)
        {
            s.add("endtext");
            pending = false;
        }
    }

    // An unknown name falls back to the player. For yellow and 1 the result is
    // changecustommood(yellow,1).
    void moodlines(const std::string& who, int m)
    {
        const std::string tail = scriptjoin({",", std::to_string(m), ")"});
        if (isall(who))
        {
            s.add(scriptjoin({"changemood(player", tail}));
            for (const char* w : {"customcyan", "purple", "yellow", "red", "green", "blue"})
            {
                s.add(scriptjoin({"changecustommood(", w, tail}));
            }
            return;
        }
        const customcrew* c = findcrew(who);
        s.add(scriptjoin({c == nullptr ? "changemood(player" : c->mood, tail}));
    }

    void squeakline(const std::string& who)
    {
        if (isall(who))
        {
            return;
        }
        const customcrew* c = findcrew(who);
        s.add(c == nullptr ? "squeak(player)" : c->squeak);
    }

    // The switch adds no line itself. A squeak asked for by name is added even while squeaks are
    // off, and an unknown name adds nothing.
    void squeakword(const std::string& who)
    {
        if (who == "on" || who == "off")
        {
            squeaks = who == "on";
        }
        else if (who == "cry" || who == "sad")
        {
            s.add("squeak(cry)");
        }
        else if (const customcrew* c = findcrew(who))
        {
            s.add(c->squeak);
        }
    }

    void music(const std::string& written)
    {
        for (const songmap& m : SONGS)
        {
            if (written == m.written)
            {
                s.add(m.line);
                return;
            }
        }
        s.add(scriptjoin({"play(", written, ")"}));
    }

    // The box text: n lines for n of 0 to 50, else one; never past the level's script text.
    void boxtext(const std::string& written)
    {
        const int n = scriptnumber(written);
        // The range is tested before the conversion, so a negative number gives one line and not a
        // huge count.
        const size_t count = n >= 0 && n <= CUSTOM_SAY_MAX ? size_t(n) : 1;
        // With 10 lines, k at 8 and a count of 5, last is 10 and two lines are copied.
        const size_t last = std::min(lines.size(), k + count);
        for (; k < last; k++)
        {
            s.add(lines[k]);
        }
    }

    void say(const std::string& n, const std::string& who)
    {
        const customcrew* c = findcrew(who);
        // Without a known name the speaker set earlier goes on speaking.
        if (c != nullptr)
        {
            speaker = c->speaker;
        }
        const std::string_view colour = SPEAKER_COLOURS[speaker];
        if (squeaks)
        {
            // Gray is a text colour but not a squeak word, so speaker 0 squeaks as the terminal.
            s.add(scriptjoin({"squeak(", speaker == 0 ? "terminal" : colour, ")"}));
        }
        s.add(speaker == 0 ? scriptjoin({"text(gray,0,114,", n, ")"})
                           : scriptjoin({"text(", colour, ",0,0,", n, ")"}));
        boxtext(n);
        s.add(speaker == 0 ? std::string("customposition(center)")
                           : scriptjoin({"customposition(", colour, ",above)"}));
        s.add("speak_active");
        pending = true;
    }

    // Speaks for the player and leaves speaker alone, so a later say without a name returns to the
    // earlier voice.
    void reply(const std::string& n)
    {
        if (squeaks)
        {
            s.add("squeak(player)");
        }
        s.add(scriptjoin({"text(cyan,0,0,", n, ")"}));
        boxtext(n);
        s.add("position(player,above)");
        s.add("speak_active");
        pending = true;
    }

    void line()
    {
        s.words[0].clear();
        // A slot that tokenize does not fill then reads as 1 and not as the argument of the line
        // before.
        s.words[1].assign(1, '1');
        const std::string& written = lines[k];
        tokenize(written);
        // Must come before the word is handled, since boxtext starts copying at k.
        k++;
        const std::string w = s.words[0];
        const std::string a = s.words[1];
        if (w == "speaker")
        {
            const customcrew* c = findcrew(a);
            speaker = c == nullptr ? 0 : c->speaker;
            return;
        }
        if (w == "say")
        {
            // Slot 2 is not reset above, so the count decides whether it belongs to this line.
            say(a, wordcount >= 3 ? s.words[2] : std::string());
            return;
        }
        if (w == "reply")
        {
            reply(a);
            return;
        }
        translateother(w, a, written);
    }

    // The words that close a pending box first.
    void translateother(const std::string& w, const std::string& a, const std::string& written)
    {
        const bool known = w == "music" || w == "flash" || w == "sad" || w == "cry" ||
                           w == "happy" || w == "squeak" || w == "delay" || w == "flag" ||
                           w == "warpdir" || w == "ifwarp" || w == "map" || w == "iftrinkets" ||
                           w == "ifflag" || w == "iftrinketsless" || w == "destroy";
        // An unknown word adds no command and leaves an open box open.
        if (!known)
        {
            return;
        }
        closebox();
        if (w == "music")
        {
            music(a);
        }
        else if (w == "flash")
        {
            s.add("flash(5)");
            s.add("shake(20)");
            s.add("playef(9,10)");
        }
        else if (w == "sad" || w == "cry" || w == "happy")
        {
            const bool happy = w == "happy";
            moodlines(a, happy ? 0 : 1);
            if (squeaks)
            {
                // Sadness has one squeak for everyone, while happiness uses the crewman's own.
                happy ? squeakline(a) : s.add("squeak(cry)");
            }
        }
        else if (w == "squeak")
        {
            squeakword(a);
        }
        else if (w == "delay" || w == "flag" || w == "warpdir" || w == "ifwarp")
        {
            // These words are written alike in both languages, so the line passes as it stands.
            s.add(written);
        }
        else if (w == "destroy")
        {
            if (a == "gravitylines" || a == "warptokens" || a == "platforms")
            {
                s.add(scriptjoin({"destroy(", a, ")"}));
            }
        }
        else
        {
            // The engine's names differ only by the prefix: ifflag(5,end) becomes
            // customifflag(5,end).
            s.add(scriptjoin({"custom", written}));
        }
    }
};

// The first row that holds the word wins. On nullptr each caller picks its own fallback: the
// player, speaker 0, or no change.
const customcrew* findcrew(const std::string& word)
{
    for (const customcrew& c : CREW)
    {
        if (scriptwordin(word, c.words))
        {
            return &c;
        }
    }
    return nullptr;
}
} // namespace

// Appends the translation of the first script whose head line is exactly the name and a colon; an
// unknown name adds nothing.
void scriptclass::loadcustom(const std::string& name)
{
    const std::vector<std::string>& lines = editor::customscript;
    const std::string head = scriptjoin({name, ":"});
    const auto found = std::find(lines.begin(), lines.end(), head);
    if (found == lines.end())
    {
        return;
    }
    const size_t start = size_t(found - lines.begin()) + 1;
    size_t end = start;
    // The body runs to the next line ending in a colon or to the end of the text. The empty test
    // must come first, as back() is undefined on an empty string.
    while (end < lines.size() && (lines[end].empty() || lines[end].back() != ':'))
    {
        end++;
    }
    conversion(*this, lines, start, end).translate();
}
