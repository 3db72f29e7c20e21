/*
 * Turns the runner's command line into a runneroptions, checking values as it goes, and reads
 * scripted input. parserunneroptions walks the arguments once and handles --advance, then the
 * plain switches, then the options with a value. Rules that join several options wait until the
 * walk is over, so the order on the command line does not matter to them. Functions that can fail
 * return an error text, and nothing on success; after an error the output may be partly filled.
 * Input, script and custom script files are read during the walk, while other file names are just
 * stored.
 */
#include "harness/runneroptions.h"

#include "common/toolfile.h"
#include "harness/dumpscript.h"
#include "harness/playstart.h"
#include "harness/textadvance.h"
#include "harness/traceregistry.h"
#include "host/hostcontrollers.h"
#include "playerlevels/editor.h"
#include "world/worldconstants.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace
{
template <typename T> bool parsenumber(const std::string& text, T& out)
{
    auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text has to be the number: "12x" stops at the x and fails, as do an empty text, a
    // leading blank or plus sign, and a value too large for T. On "12x" out has still been set to
    // 12, so callers must not use it after a false.
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool parseframe(const std::string& text, int& out)
{
    // Frames count from 1, the first call of the frame handler, so 0 is refused.
    return parsenumber(text, out) && out >= 1;
}

// "FRAME:REST"
bool splitframe(const std::string& text, int& frame, std::string& rest)
{
    // The first colon splits, so the rest may hold more of them: "120:a:b.png" gives frame 120 and
    // "a:b.png".
    const size_t colon = text.find(':');
    if (colon == std::string::npos)
    {
        return false;
    }
    rest = text.substr(colon + 1);
    return parseframe(text.substr(0, colon), frame);
}

std::vector<std::string> splitcommas(const std::string& text)
{
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string item;
    // An empty item in the middle is kept and a trailing comma adds none: "a,,b" gives three
    // items, "a," gives one, and an empty text gives none.
    while (std::getline(in, item, ','))
    {
        out.push_back(item);
    }
    return out;
}

// "N", "FILE" or "FILE@N", N a shipped level's slot.
std::optional<std::string> parselevelchoice(const std::string& option, const std::string& text,
                                            runneroptions::levelchoice& out)
{
    // The last '@' splits, so a path may hold others: "a@b/c@3" is file "a@b/c" in slot 3. A path
    // with an '@' that no slot number follows is refused.
    const size_t at = text.rfind('@');
    std::string slot = text;
    out.file.clear();
    if (at != std::string::npos)
    {
        out.file = text.substr(0, at);
        slot = text.substr(at + 1);
    }
    else if (!parsenumber(text, out.index))
    {
        // A text that is no number is a file for slot 0. A file whose name is a number needs the
        // long form, such as "3@0".
        out.file = text;
        slot.assign(1, '0');
    }
    // The slot is parsed here for the three forms alike, overwriting what the try above may have
    // left: "12x" sets index to 12 there, then becomes file "12x" with index 0. An '@' with
    // nothing before it, as in "@3", is refused too.
    if (!parsenumber(slot, out.index) || out.index < 0 || out.index >= editor::NUM_SHIPPED_LEVELS ||
        (at != std::string::npos && out.file.empty()))
    {
        return "bad " + option + " '" + text + "' (expected a level 0 to " +
               std::to_string(editor::NUM_SHIPPED_LEVELS - 1) + ", FILE or FILE@N)";
    }
    return std::nullopt;
}

// The options that take no value, and the switch each turns on.
bool runneroptions::*switchoption(const std::string& option)
{
    // Each entry pairs a name with a pointer to the member it turns on, so a new switch needs one
    // line here and no branch in the parser. An option not in the table gives a null pointer, and
    // the parser goes on to the options with values.
    static const std::pair<const char*, bool runneroptions::*> SWITCHES[] = {
        {"--audio-log", &runneroptions::audiolog},
        {"--digest", &runneroptions::digest},
        {"--load-quick", &runneroptions::loadquick},
        {"--explore-all", &runneroptions::exploreall},
        {"--script-log", &runneroptions::scriptlog},
        {"--list-scripts", &runneroptions::listscripts},
    };
    for (const auto& [name, flag] : SWITCHES)
    {
        if (option == name)
        {
            return flag;
        }
    }
    return nullptr;
}

bool knowncontrol(const std::string& id)
{
    // These are the same ids headlessgame gives its controller, so a misspelt control is reported
    // while reading and not lost during the run.
    const auto& ids = standardcontrolids();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// --player inside the room played; the tower's column of the world is one room the tower's
// height. text is the option's value as given.
std::optional<std::string> playerinside(const runneroptions& out, const std::string& text)
{
    // The tall column applies to a world room given by --room. With a level, --room names one of
    // the level's rooms, and --play-room leaves room empty, so both use the ordinary height.
    const bool tower = out.room && !out.playlevel && out.room->first == TOWER_COLUMN;
    if (!out.player || insideroom(out.player->x, out.player->y, tower))
    {
        return std::nullopt;
    }
    return notinsideroom("--player " + shownvalue(text), tower);
}
} // namespace

std::string shownvalue(const std::string& text)
{
    constexpr size_t SHOWN = 40;
    // Keeps error lines short: a value of 41 characters shows its first 40 and three dots, one of
    // 40 is shown whole.
    return "'" + (text.size() > SHOWN ? text.substr(0, SHOWN) + "..." : text) + "'";
}

std::optional<std::string> readinputfile(const std::string& path,
                                         std::vector<headlessgame::inputevent>& out)
{
    // A folder, a pipe or a device is refused rather than run with no input or waited on.
    std::string text;
    if (auto error = readtextfile(path, text))
    {
        return "cannot read input file: " + *error;
    }
    return readinputtext(text, path, out);
}

std::optional<std::string> readinputtext(const std::string& text, const std::string& name,
                                         std::vector<headlessgame::inputevent>& out)
{
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line))
    {
        number++;
        if (const size_t hash = line.find('#'); hash != std::string::npos)
        {
            // Cutting at '#' comes before splitting into words, so a note may follow an event, and
            // a line that is all note counts as blank.
            line.resize(hash);
        }
        std::istringstream fields(line);
        // The fields are read as text and parsed later, because reading a number straight from the
        // stream would take "0.5x" as 0.5 and leave the x behind.
        std::string frame, control, value, extra;
        if (!(fields >> frame))
        {
            continue;
        }
        headlessgame::inputevent e;
        const std::string where = name + ":" + std::to_string(number) + ": ";
        // extra catches a fourth word, so a line with too much on it is refused rather than cut
        // short.
        if (!(fields >> control >> value) || (fields >> extra))
        {
            return where + "expected FRAME CONTROL_ID VALUE";
        }
        if (!parseframe(frame, e.frame))
        {
            return where + "bad frame " + shownvalue(frame);
        }
        if (!knowncontrol(control))
        {
            return where + "unknown control " + shownvalue(control);
        }
        if (!parsenumber(value, e.value))
        {
            return where + "bad value " + shownvalue(value);
        }
        e.control = control;
        // Events keep the file's order and need not be sorted by frame, since headlessgame files
        // them by frame when they are scheduled.
        out.push_back(e);
    }
    return std::nullopt;
}

std::optional<std::string> parserunneroptions(const std::vector<std::string>& args,
                                              runneroptions& out)
{
    // The last --player as typed, kept for the check at the end, when it is known which room it
    // belongs to.
    std::string playertext;
    for (size_t i = 0; i < args.size(); i++)
    {
        const std::string& option = args[i];
        // Moves i on to the value, so it must be called once per option. The next argument is
        // taken whatever it looks like, even when it starts with dashes.
        auto value = [&]() -> std::optional<std::string>
        {
            if (i + 1 >= args.size())
            {
                return std::nullopt;
            }
            return args[++i];
        };
        // An option with a value has to stand both in this list and in a branch below. Missing
        // here, it is reported as unknown; missing below, its value is swallowed and nothing
        // happens.
        const bool known =
            option == "--frames" || option == "--store-dir" || option == "--display" ||
            option == "--seed" || option == "--input" || option == "--trace" ||
            option == "--trace-every" || option == "--screenshot" || option == "--focus" ||
            option == "--set" || option == "--play-room" || option == "--room" ||
            option == "--player" || option == "--quicksave-at" || option == "--dump-room" ||
            option == "--dump-level" || option == "--minimap" || option == "--play-level" ||
            option == "--continue-level" || option == "--digest-every" ||
            option == "--check-digests" || option == "--scripts" || option == "--run-script" ||
            option == "--custom-script" || option == "--dump-script" || option == "--start-mode";
        if (option == "--advance")
        {
            // K is optional: a number right after the option is its delay.
            int delay = 0;
            // "--advance 5" takes the 5 and skips it. In "--advance --frames 10" the next argument
            // is no number, so the default applies and --frames is read as an option of its own.
            // "--advance 0" is an error, not the default.
            if (i + 1 < args.size() && parsenumber(args[i + 1], delay))
            {
                if (delay < 1)
                {
                    return "bad --advance " + shownvalue(args[i + 1]) + " (expected frames from 1)";
                }
                i++;
            }
            else
            {
                // Set outright, because a failed parse may have left a number in delay, as "5x"
                // leaves 5.
                delay = textadvance::DEFAULT_DELAY;
            }
            out.advance = delay;
            continue;
        }
        if (bool runneroptions::*flag = switchoption(option))
        {
            out.*flag = true;
            continue;
        }
        if (!known)
        {
            // Comes before the value is fetched, so a misspelt option at the end of the line is
            // called unknown and not told that it needs a value.
            return "unknown option " + shownvalue(option);
        }
        const std::optional<std::string> v = value();
        if (!v)
        {
            return option + " needs a value";
        }
        if (option == "--frames")
        {
            // Zero frames is accepted; a negative count is not.
            if (!parsenumber(*v, out.frames) || out.frames < 0)
            {
                return "bad frame count " + shownvalue(*v);
            }
        }
        else if (option == "--store-dir")
        {
            out.storedir = *v;
        }
        else if (option == "--display")
        {
            const size_t x = v->find('x');
            // The first 'x' splits, and both sides must be whole numbers from 1: "1920x1080"
            // passes, while "1920x" and "0x1080" do not.
            if (x == std::string::npos || !parsenumber(v->substr(0, x), out.displaywidth) ||
                !parsenumber(v->substr(x + 1), out.displayheight) || out.displaywidth < 1 ||
                out.displayheight < 1)
            {
                return "bad display size " + shownvalue(*v) + " (expected WIDTHxHEIGHT)";
            }
        }
        else if (option == "--seed")
        {
            if (!parsenumber(*v, out.seed))
            {
                return "bad seed " + shownvalue(*v);
            }
        }
        else if (option == "--input")
        {
            if (auto error = readinputfile(*v, out.input))
            {
                return error;
            }
        }
        else if (option == "--trace")
        {
            for (const std::string& name : splitcommas(*v))
            {
                // The binding is dropped: resolving here just proves that the name exists, so a
                // bad one stops the runner before the game runs. Names from several --trace
                // options add up.
                traceregistry::binding b;
                if (auto error = gametraceregistry().resolve(name, b))
                {
                    return error;
                }
                out.trace.push_back(name);
            }
        }
        else if (option == "--trace-every")
        {
            if (!parsenumber(*v, out.traceevery) || out.traceevery < 1)
            {
                return "bad --trace-every " + shownvalue(*v);
            }
        }
        else if (option == "--screenshot")
        {
            int frame = 0;
            std::string file;
            if (!splitframe(*v, frame, file) || file.empty())
            {
                return "bad --screenshot " + shownvalue(*v) + " (expected FRAME:FILE.png)";
            }
            out.screenshots.emplace_back(frame, file);
        }
        else if (option == "--focus")
        {
            int frame = 0;
            std::string state;
            if (!splitframe(*v, frame, state) || (state != "0" && state != "1"))
            {
                return "bad --focus " + shownvalue(*v) + " (expected FRAME:0 or FRAME:1)";
            }
            out.focus.emplace_back(frame, state == "1");
        }
        else if (option == "--play-room")
        {
            out.playroom = *v;
        }
        else if (option == "--room")
        {
            const std::vector<std::string> xy = splitcommas(*v);
            int x = 0;
            int y = 0;
            if (xy.size() != 2 || !parsenumber(xy[0], x) || !parsenumber(xy[1], y))
            {
                return "bad --room " + shownvalue(*v) + " (expected X,Y)";
            }
            // Checked on the spot, before it is known whether a level is played, so a room of a
            // level has to lie in these ranges too.
            if (!playableroom(x, y))
            {
                return notplayableroom("--room " + shownvalue(*v));
            }
            out.room = std::pair(x, y);
        }
        else if (option == "--player")
        {
            const std::vector<std::string> parts = splitcommas(*v);
            runneroptions::placement at;
            // Gravity is tested when a third part is given; with two parts it keeps the
            // placement's own default.
            if (parts.size() < 2 || parts.size() > 3 || !parsenumber(parts[0], at.x) ||
                !parsenumber(parts[1], at.y) ||
                (parts.size() == 3 &&
                 (!parsenumber(parts[2], at.gravity) || at.gravity < 0 || at.gravity > 1)))
            {
                return "bad --player " + shownvalue(*v) + " (expected X,Y or X,Y,G with G 0 or 1)";
            }
            playertext = *v;
            out.player = at;
        }
        else if (option == "--quicksave-at")
        {
            if (!parseframe(*v, out.quicksaveat))
            {
                return "bad --quicksave-at " + shownvalue(*v);
            }
        }
        else if (option == "--set")
        {
            // The first '=' splits, so the value may hold more: "f=a=b" sets f to "a=b". The field
            // is looked up now, but the value is passed on as text and not judged here.
            const size_t eq = v->find('=');
            traceregistry::binding b;
            if (eq == std::string::npos)
            {
                return "bad --set " + shownvalue(*v) + " (expected FIELD=VALUE)";
            }
            if (auto error = gametraceregistry().resolve(v->substr(0, eq), b))
            {
                return error;
            }
            out.sets.emplace_back(v->substr(0, eq), v->substr(eq + 1));
        }
        else if (option == "--digest-every")
        {
            if (!parsenumber(*v, out.digestevery) || out.digestevery < 1)
            {
                return "bad --digest-every '" + *v + "'";
            }
        }
        else if (option == "--check-digests")
        {
            out.checkdigests = *v;
        }
        else if (option == "--scripts")
        {
            if (auto error = readscriptfile(*v, out.scripts))
            {
                return error;
            }
        }
        else if (option == "--custom-script")
        {
            // A second --custom-script starts over instead of adding to the first. An empty file
            // still leaves the optional set, which tells it from no option at all.
            out.customscript.emplace();
            if (auto error = readcustomscriptfile(*v, *out.customscript))
            {
                return error;
            }
        }
        else if (option == "--run-script" || option == "--dump-script")
        {
            // The two options differ just in the field they fill, so they share the check for an
            // empty name.
            if (v->empty())
            {
                return option + " needs a script name";
            }
            (option == "--run-script" ? out.runscript : out.dumpscript) = *v;
        }
        else if (option == "--start-mode")
        {
            int mode = 0;
            if (!parsenumber(*v, mode))
            {
                return "bad --start-mode '" + *v + "' (expected a number)";
            }
            out.startmode = mode;
        }
        else if (option == "--dump-room")
        {
            // The first comma splits, so "1,2,3" fails because "2,3" is no number. The range is
            // not checked here, unlike for --room.
            const size_t comma = v->find(',');
            int x = 0;
            int y = 0;
            if (comma == std::string::npos || !parsenumber(v->substr(0, comma), x) ||
                !parsenumber(v->substr(comma + 1), y))
            {
                return "bad --dump-room " + shownvalue(*v) + " (expected X,Y)";
            }
            out.dumproom = std::pair(x, y);
        }
        else if (option == "--dump-level")
        {
            // Parsed into a local, so out.dumplevel is set when the text was good and stays as it
            // was otherwise.
            runneroptions::levelchoice level;
            if (auto error = parselevelchoice(option, *v, level))
            {
                return error;
            }
            out.dumplevel = level;
        }
        else if (option == "--play-level" || option == "--continue-level")
        {
            runneroptions::levelchoice level;
            if (auto error = parselevelchoice(option, *v, level))
            {
                return error;
            }
            // parselevelchoice accepts files too, so they are turned away here: "3" continues slot
            // 3, while "my.level" and "my.level@3" are errors.
            if (option == "--continue-level" && !level.file.empty())
            {
                return "bad --continue-level " + shownvalue(*v) + " (expected a level 0 to " +
                       std::to_string(editor::NUM_SHIPPED_LEVELS - 1) + ")";
            }
            // Also catches the same option given twice, as in "--play-level 1 --play-level 2",
            // where the second would otherwise replace the first.
            if (out.playlevel)
            {
                return "--play-level and --continue-level each start a level: give one";
            }
            out.playlevel = level;
            out.continuelevel = option == "--continue-level";
        }
        else if (option == "--minimap")
        {
            out.minimap = *v;
        }
    }
    // From here on the rules join several options, which can be judged once all the arguments are
    // read: --minimap may come before the level it belongs to.
    if (!out.minimap.empty() && !out.dumplevel && !out.playlevel)
    {
        return "--minimap needs --dump-level, --play-level or --continue-level";
    }
    if (out.playlevel && (out.loadquick || !out.playroom.empty() || out.dumplevel))
    {
        return "a level started by --play-level or --continue-level cannot also take --play-room, "
               "--load-quick or --dump-level";
    }
    // A level returns here, before the count of starting places below, so --room may go with
    // --play-level without being taken for a second start.
    if (out.playlevel)
    {
        // --room then names a room of the level.
        return out.player && !out.room ? std::optional<std::string>("--player needs --room")
                                       : playerinside(out, playertext);
    }
    // The four ways to start are counted as 0 or 1: "--load-quick --room 110,110" makes 2 and is
    // refused. None at all is fine and leaves the start to the game.
    const int starts = int(out.loadquick) + int(!out.playroom.empty()) + int(out.room.has_value()) +
                       int(out.startmode.has_value());
    if (starts > 1)
    {
        return "--load-quick, --play-room, --room and --start-mode each choose where play "
               "starts: give one";
    }
    // A position means nothing without a room to stand in, so --load-quick or --start-mode alone
    // does not do.
    if (out.player && out.playroom.empty() && !out.room)
    {
        return "--player needs --play-room or --room";
    }
    // Last, since the limits depend on the room: y 1000 fits the tower's column but no ordinary
    // room.
    return playerinside(out, playertext);
}
