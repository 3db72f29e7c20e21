/*
 * Rewrites a script's short forms into interpreter commands and compares the result with a list of
 * expected shapes. An expander works on one file: it collects the named texts of all its scripts
 * first, then turns each script's lines into a new list with a parallel list of source lines, and
 * swaps that list in when the script is done. Boxes are parsed into a head, the commands between
 * and the dialogue, then written in a fixed command order. checkscriptshapes reads the line counts
 * and box records this leaves behind, so it needs the files already expanded.
 */
#include "scripts/scriptforms.h"

#include "entities/entityconstants.h"

#include <charconv>
#include <map>
#include <sstream>

namespace
{
constexpr int BOXRIGHT = 310;

// The fixed groups: "WORD ARG" -> the lines it stands for, with "$1", "$2" from ARG "A,B".
struct shortform
{
    const char* head;
    std::vector<std::string> lines;
};

std::vector<std::string> blink(const std::string& what)
{
    const std::string show = "show" + what + "()";
    const std::string hide = "hide" + what + "()";
    return {show,        "delay(10)", hide,        "delay(10)", show,
            "delay(10)", hide,        "delay(10)", show,        "delay(20)"};
}

const std::vector<shortform>& shortforms()
{
    static const std::vector<shortform> forms = {
        {"bars in", {"cutscene()", "untilbars()"}},
        {"bars out", {"endcutscene()", "untilbars()"}},
        {"fade in", {"fadein()", "untilfade()"}},
        {"fade out", {"fadeout()", "untilfade()"}},
        {"time skip", {"fadeout()", "untilfade()", "delay(30)", "fadein()", "untilfade()"}},
        {"jolt", {"flash(5)", "shake($1)", "playef($2,10)"}},
        {"blink ship", blink("ship")},
        {"blink teleporters", blink("teleporters")},
        {"blink targets", blink("targets")},
        {"reveal",
         {"delay(10)", "ifexplored($1,$2,alreadyvisited)", "gamemode(teleporter)", "delay(20)",
          "squeak(terminal)", "showcoordinates($1,$2)", "delay(10)", "hidecoordinates($1,$2)",
          "delay(10)", "showcoordinates($1,$2)", "delay(10)", "hidecoordinates($1,$2)", "delay(10)",
          "showcoordinates($1,$2)", "delay(45)", "gamemode(game)", "delay(20)"}},
    };
    return forms;
}

std::vector<std::string> split(const std::string& text, char by)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string part;
    while (std::getline(in, part, by))
    {
        out.push_back(part);
    }
    return out;
}

bool startswith(const std::string& text, const std::string& head)
{
    return text.compare(0, head.size(), head) == 0;
}

// Source lines are worked out as firstline + k, which is right only while the script still holds
// its source lines, so a file is to be expanded once: a second run would overwrite the recorded
// numbers with wrong ones.
class expander
{
public:
    explicit expander(scriptsourcefile& f) : f(f) {}

    std::vector<scriptproblem> run()
    {
        // All scripts are searched for defines before any is expanded, so a box can use a text
        // defined in a later script.
        readdefines();
        f.at.assign(f.scripts.size(), {});
        f.boxes.assign(f.scripts.size(), {});
        for (size_t i = 0; i < f.scripts.size(); i++)
        {
            expand(i);
        }
        return problems;
    }

private:
    scriptsourcefile& f;
    std::vector<scriptproblem> problems;
    std::vector<std::string> out;
    std::vector<int> at;
    // The named texts a box line can hold as {NAME}: the jukebox's song titles, which the game
    // shows as its buttons' prompts, and the file's own "define NAME TEXT" lines.
    std::map<std::string, std::string> named;

    void readdefines()
    {
        for (int n = 1; n <= 10; n++)
        {
            // The titles take the keys song1 to song10 first, so a define of one of those names is
            // reported as a second definition and the title stays.
            named["song" + std::to_string(n)] = JUKEBOX_TITLES[n - 1];
        }
        for (const scriptsource& s : f.scripts)
        {
            script = s.name;
            for (size_t k = 0; k < s.lines.size(); k++)
            {
                define(s.lines[k], s.firstline + int(k));
            }
        }
    }

    void define(const std::string& text, int line)
    {
        if (!startswith(text, "define "))
        {
            return;
        }
        // 7 is the length of "define ". In "define hail Hello there" name is 7, end 11 and body
        // 12, giving the key "hail" and the text "Hello there"; a missing part leaves body at
        // npos.
        const size_t name = text.find_first_not_of(' ', 7);
        const size_t end = text.find(' ', name);
        const size_t body = end == std::string::npos ? end : text.find_first_not_of(' ', end);
        if (body == std::string::npos)
        {
            problem(line, "a define needs a name and a text");
            return;
        }
        const std::string key = text.substr(name, end - name);
        if (!named.emplace(key, text.substr(body)).second)
        {
            problem(line, "the text '" + key + "' is defined twice");
        }
    }

    // A box line with each {NAME} replaced by its named text.
    std::string substituted(const std::string& d, int line)
    {
        std::string out;
        size_t from = 0;
        // The search goes on after the closing brace in d, so braces inside a replacement are not
        // expanded again.
        for (size_t open = d.find('{'); open != std::string::npos; open = d.find('{', from))
        {
            const size_t close = d.find('}', open);
            if (close == std::string::npos)
            {
                break;
            }
            const std::string key = d.substr(open + 1, close - open - 1);
            const auto it = named.find(key);
            if (it == named.end())
            {
                problem(line, "no text is named '" + key + "'");
            }
            out += d.substr(from, open - from) + (it == named.end() ? "" : it->second);
            from = close + 1;
        }
        return out + d.substr(from);
    }

    std::string script; // the script being expanded

    void problem(int line, const std::string& message)
    {
        problems.push_back({f.path, line, message, script});
    }

    // out and at grow together, one entry each, because scriptsourceline uses the recorded lines
    // only when both lengths agree.
    void emit(const std::string& text, int line)
    {
        out.push_back(text);
        at.push_back(line);
    }

    void expand(size_t i)
    {
        scriptsource& s = f.scripts[i];
        script = s.name;
        out.clear();
        at.clear();
        size_t k = 0;
        while (k < s.lines.size())
        {
            const int line = s.firstline + int(k);
            const std::string& text = s.lines[k];
            if (startswith(text, "box "))
            {
                // box takes the whole box and returns the index of the first line after it, so k
                // must not be advanced again.
                k = box(s, k, f.boxes[i]);
                continue;
            }
            if (startswith(text, ">"))
            {
                problem(line, "a box line outside a box");
            }
            else if (!startswith(text, "define ") && !refrain(text, line) && !group(text, line))
            {
                // Only a line that no form claimed is copied as it stands; refrain and group do
                // their work as they are tested and return true once they have.
                emit(text, line);
            }
            k++;
        }
        s.lines = out;
        f.at[i] = at;
    }

    // "refrain TEXT": TEXT, written as a box line is, may stand in more than one box.
    bool refrain(const std::string& text, int line)
    {
        if (!startswith(text, "refrain "))
        {
            return false;
        }
        // The "> " is put in front so that dialogue applies the same quoting and blank rules, and
        // names are replaced too, which makes the stored text equal to the expanded box line it
        // must match.
        f.refrains.push_back(substituted(dialogue("> " + text.substr(8), line), line));
        return true;
    }

    // A group's line with "$1", "$2" replaced by the arguments "A,B" of its source line.
    static std::string withargs(const std::string& l, const std::vector<std::string>& args)
    {
        std::string out;
        for (size_t c = 0; c < l.size(); c++)
        {
            // '1' gives 0 and '2' gives 1; a smaller character wraps to a huge size_t and a larger
            // one is 2 or more, so both leave the '$' as it is, like one that ends the line.
            const size_t a = c + 1 < l.size() ? size_t(l[c + 1] - '1') : 2;
            if (l[c] == '$' && a < 2)
            {
                out += a < args.size() ? args[a] : "";
                c++;
                continue;
            }
            out += l[c];
        }
        return out;
    }

    // A fixed group, or false when the line is none.
    bool group(const std::string& text, int line)
    {
        for (const shortform& form : shortforms())
        {
            const std::string head = form.head;
            // The blank after the head keeps a longer word from matching. "jolt 20,3" becomes
            // flash(5), shake(20) and playef(3,10).
            if (text != head && !startswith(text, head + " "))
            {
                continue;
            }
            // A line equal to the head has no blank to skip, and min keeps substr from throwing at
            // a start past the end.
            const std::vector<std::string> args =
                split(text.substr(std::min(text.size(), head.size() + 1)), ',');
            for (const std::string& l : form.lines)
            {
                emit(withargs(l, args), line);
            }
            return true;
        }
        return false;
    }

    // The place has three forms: at with x and y, a figure with above or below, or center and
    // centerx with only y. place and write tell them apart by at and by whether figure is empty.
    struct boxhead
    {
        std::string speaker, figure, where = "above", squeak;
        int x = 0, y = 0;
        bool at = false, wait = true, keep = false, flipme = false;
    };

    bool readhead(const std::string& text, int line, boxhead& h)
    {
        std::vector<std::string> w;
        for (const std::string& part : split(text, ' '))
        {
            if (!part.empty())
            {
                w.push_back(part);
            }
        }
        if (w.size() < 4)
        {
            problem(line,
                    "a box needs a speaker and a place: above FIGURE, below FIGURE or at X,Y");
            return false;
        }
        h.speaker = w[1];
        h.squeak = w[1];
        if (w[2] == "at")
        {
            const std::vector<std::string> xy = split(w[3], ',');
            if (xy.size() != 2 || !readint(xy[0], h.x) || !readint(xy[1], h.y))
            {
                problem(line, "a box at a place needs X,Y, not '" + w[3] + "'");
                return false;
            }
            h.at = true;
        }
        else if (w[2] == "above" || w[2] == "below")
        {
            h.where = w[2];
            h.figure = w[3];
        }
        else if (w[2] == "center" || w[2] == "centerx")
        {
            // Centred by the box's own position line; centerx keeps the height Y.
            if (!readint(w[3], h.y))
            {
                problem(line, "a box at " + w[2] + " needs a height Y, not '" + w[3] + "'");
                return false;
            }
            h.where = w[2];
        }
        else
        {
            problem(line,
                    "a box's place is above, below, at, center or centerx, not '" + w[2] + "'");
            return false;
        }
        return readmarks(w, line, h);
    }

    bool readmarks(const std::vector<std::string>& w, int line, boxhead& h)
    {
        // Marks start after the place, in any order; when several set the squeak, the last one
        // wins. "squeak:terminal" gives "terminal", while a bare "squeak:" is an unknown mark.
        for (size_t m = 4; m < w.size(); m++)
        {
            if (w[m] == "cry")
                h.squeak = "cry";
            else if (w[m] == "nosqueak")
                h.squeak = "none";
            else if (w[m] == "nowait")
                h.wait = false;
            else if (w[m] == "keep")
                h.keep = true;
            else if (w[m] == "flipme")
                h.flipme = true;
            else if (startswith(w[m], "squeak:") && w[m].size() > 7)
                h.squeak = w[m].substr(7);
            else
            {
                problem(line, "unknown box mark '" + w[m] + "'");
                return false;
            }
        }
        return true;
    }

    // A whole number, as the box's text line will hold it: one that does not fit an int is
    // no place at all.
    static bool readint(const std::string& w, int& out)
    {
        // from_chars skips no blanks and takes no plus sign, and the end check refuses "12a"; out
        // may hold 12 by then, so it is good only when the result is true.
        const char* end = w.data() + w.size();
        const auto [stop, error] = std::from_chars(w.data(), end, out);
        return !w.empty() && error == std::errc() && stop == end;
    }

    // The dialogue of one "> " line: quoted when it keeps edge blanks.
    std::string dialogue(const std::string& text, int line)
    {
        // The first two characters are cut off: "> Hello" gives "Hello", and a bare ">" gives an
        // empty line. Problems found below are only recorded; the text is returned all the same.
        std::string d = text.size() > 2 ? text.substr(2) : "";
        if (text.size() > 1 && text[1] != ' ')
        {
            problem(line, "a box line starts with '> '");
        }
        // A lone quote mark is not a quoted line, hence the size test. Inside quotes nothing is
        // checked, so "" is a way to write an empty box line.
        const bool quoted = d.size() >= 2 && d.front() == '"' && d.back() == '"';
        if (quoted)
        {
            return d.substr(1, d.size() - 2);
        }
        if (d.empty())
        {
            problem(line, "an empty box line");
        }
        else if (d.back() == ' ' || d.back() == '\t' || d.front() == ' ')
        {
            problem(line, "a box line with edge blanks is quoted");
        }
        return d;
    }

    // Reads from the head at k to the last box line and returns the index after it. A bad head
    // does not stop the reading, since its box lines would then be reported as standing outside a
    // box.
    size_t box(const scriptsource& s, size_t k, std::vector<scriptbox>& boxes)
    {
        const int headline = s.firstline + int(k);
        boxhead h;
        const bool good = readhead(s.lines[k], headline, h);
        k++;
        std::vector<std::pair<std::string, int>> between;
        // Commands between the head and the first box line are held back, because they are written
        // after the squeak and before the text command.
        while (k < s.lines.size() && !startswith(s.lines[k], ">") &&
               !startswith(s.lines[k], "box "))
        {
            between.emplace_back(s.lines[k], s.firstline + int(k));
            k++;
        }
        std::vector<std::string> lines;
        std::vector<int> linesat;
        size_t longest = 0;
        for (; k < s.lines.size() && startswith(s.lines[k], ">"); k++)
        {
            const int line = s.firstline + int(k);
            linesat.push_back(line);
            const std::string d = dialogue(s.lines[k], line);
            lines.push_back(substituted(d, line));
            // The test is on the line as written: "{song3}" alone counts, "{song3} again" does
            // not.
            if (!d.empty() && d.front() == '{' && d.find('}') == d.size() - 1)
            {
                f.refrains.push_back(lines.back()); // a named text is written once, used often
            }
            longest = std::max(longest, lines.back().size());
        }
        if (lines.empty())
        {
            problem(headline, "a box without lines");
            return k;
        }
        if (!good)
        {
            return k;
        }
        // The width is the longest line plus 2, times 8: at x 20 a line of 34 ends at 308 and
        // passes, one of 35 ends at 316 and is reported. long long keeps a large x from
        // overflowing the sum.
        if (h.at && h.x + (long long)(longest + 2) * 8 > BOXRIGHT)
        {
            problem(headline, "the box at x " + std::to_string(h.x) + " runs past " +
                                  std::to_string(BOXRIGHT));
        }
        write(h, between, lines, linesat, headline);
        boxes.push_back({h.speaker, int(lines.size()), place(h), h.squeak, h.wait, headline});
        return k;
    }

    static std::string place(const boxhead& h)
    {
        if (h.at)
        {
            return "at " + std::to_string(h.x) + "," + std::to_string(h.y);
        }
        return h.where + " " + (h.figure.empty() ? std::to_string(h.y) : h.figure);
    }

    // "box cyan above player" with "> Hello" gives squeak(cyan), text(cyan,0,0,1), Hello,
    // position(player,above) and speak_active. Commands made from the head carry the head's source
    // line, while the lines in between and the dialogue keep their own.
    void write(const boxhead& h, const std::vector<std::pair<std::string, int>>& between,
               const std::vector<std::string>& lines, const std::vector<int>& linesat, int line)
    {
        if (h.squeak != "none")
        {
            emit("squeak(" + h.squeak + ")", line);
        }
        for (const auto& [text, l] : between)
        {
            if (!group(text, l))
            {
                emit(text, l);
            }
        }
        // The count must equal the dialogue lines that follow, since scriptdialogue takes that
        // many lines as the box's text.
        emit("text(" + h.speaker + "," + std::to_string(h.x) + "," + std::to_string(h.y) + "," +
                 std::to_string(lines.size()) + ")",
             line);
        for (size_t d = 0; d < lines.size(); d++)
        {
            emit(lines[d], linesat[d]);
        }
        if (!h.figure.empty())
        {
            emit("position(" + h.figure + "," + h.where + ")", line);
        }
        else if (!h.at)
        {
            emit("position(" + h.where + ")", line);
        }
        if (!h.wait)
        {
            emit("backgroundtext", line);
        }
        if (h.flipme)
        {
            emit("flipme", line);
        }
        // choruslines joins boxes on speak, so keep is what lets equal lines in neighbouring boxes
        // pass as a chorus.
        emit(h.keep ? "speak" : "speak_active", line);
    }
};
} // namespace

std::vector<scriptproblem> expandscriptforms(scriptsourcefile& f)
{
    return expander(f).run();
}

namespace
{
struct scriptshape
{
    int length = 0;
    std::vector<std::string> boxes;
};

std::string boxshape(const scriptbox& b)
{
    std::string place = b.place;
    // Only the first blank changes: "above player" becomes "above:player", as in the expected line
    // "cyan 1 above:player cyan wait".
    place[place.find(' ')] = ':';
    return b.speaker + " " + std::to_string(b.lines) + " " + place + " " + b.squeak + " " +
           (b.wait ? "wait" : "nowait");
}

std::map<std::string, scriptshape> readshapes(const std::string& expected)
{
    std::map<std::string, scriptshape> shapes;
    std::istringstream in(expected);
    std::string line;
    scriptshape* current = nullptr;
    while (std::getline(in, line))
    {
        if (line.empty() || line[0] == '#')
        {
            continue;
        }
        if (line[0] != ' ')
        {
            std::istringstream words(line);
            std::string name;
            words >> name;
            // A pointer to a map's value stays valid as other scripts are added, so the indented
            // lines below can be appended through it.
            current = &shapes[name];
            words >> current->length;
            continue;
        }
        if (current != nullptr)
        {
            current->boxes.push_back(line.substr(line.find_first_not_of(' ')));
        }
    }
    return shapes;
}
} // namespace

std::vector<scriptproblem> checkscriptshapes(const std::vector<scriptsourcefile>& files,
                                             const std::string& path, const std::string& expected)
{
    const std::map<std::string, scriptshape> shapes = readshapes(expected);
    std::vector<scriptproblem> problems;
    for (const scriptsourcefile& f : files)
    {
        for (size_t i = 0; i < f.scripts.size(); i++)
        {
            const scriptsource& s = f.scripts[i];
            const int head = s.firstline - 1;
            const auto it = shapes.find(s.name);
            if (it == shapes.end())
            {
                problems.push_back({f.path, head, "has no shape in " + path, s.name});
                continue;
            }
            const scriptshape& want = it->second;
            if (int(s.lines.size()) != want.length)
            {
                problems.push_back({f.path, head,
                                    "has " + std::to_string(s.lines.size()) + " lines, not " +
                                        std::to_string(want.length),
                                    s.name});
            }
            const std::vector<scriptbox> none;
            const std::vector<scriptbox>& boxes = i < f.boxes.size() ? f.boxes[i] : none;
            // Runs over the longer list, so a surplus box on either side is reported against "no
            // box". Boxes are compared by position: one left out shifts those after it, and each
            // that then differs is reported.
            for (size_t b = 0; b < std::max(boxes.size(), want.boxes.size()); b++)
            {
                const std::string got = b < boxes.size() ? boxshape(boxes[b]) : "no box";
                const std::string wanted = b < want.boxes.size() ? want.boxes[b] : "no box";
                if (got != wanted)
                {
                    const int line = b < boxes.size() ? boxes[b].line : head;
                    problems.push_back(
                        {f.path, line,
                         "box " + std::to_string(b + 1) + " is '" + got + "', not '" + wanted + "'",
                         s.name});
                }
            }
        }
    }
    return problems;
}
