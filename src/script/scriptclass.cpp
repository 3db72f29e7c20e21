/*
 * Steps through scripts line by line. A load fills commands from the library or, for a name with
 * the custom prefix, through loadcustom; run then cuts the line at position into words and calls
 * the handler found for the first one. The words are shared state that handlers read, so tokenize
 * has to come before execute. A run goes on within one call until a delay, a pause, the script's
 * end or the line budget stops it.
 */
#include "script/scriptclass.h"

#include "entities/entityclass.h"
#include "game/gameclass.h"
#include "graphics/graphicsconstants.h"
#include "graphics/gxgraphicsclass.h"
#include "host/hosttrace.h"
#include "playerlevels/editor.h"
#include "script/scriptcommands.h"
#include "script/scriptconstants.h"
#include "script/scriptcrewwords.h"
#include "script/scripttokens.h"

#include <unordered_map>

namespace
{
// The handler of every word of the command table, found once by word.
struct dispatchtable
{
    std::unordered_map<std::string, scripthandler> byword;

    dispatchtable()
    {
        std::unordered_map<std::string, scripthandler> families;
        for (auto family : {timingcommands(), textcommands(), crewcommands(), jumpcommands(),
                            storycommands(), selectorcommands()})
        {
            for (const scriptfamilyentry& e : family)
            {
                // A word found in two families keeps the handler of the family listed earlier, as
                // emplace does not replace.
                families.emplace(e.word, e.run);
            }
        }
        // The table's order decides: the first equal word is the one that runs.
        for (const scriptcommandspec& command : scriptcommandtable())
        {
            const auto found = families.find(command.word);
            // A table word without a handler is left out, so execute passes over it like an
            // unknown word.
            if (found != families.end())
            {
                byword.emplace(command.word, found->second);
            }
        }
    }
};

const dispatchtable& dispatch()
{
    static const dispatchtable table;
    return table;
}
} // namespace

scriptclass::scriptclass() : commands(COMMANDS_SIZE), words(WORDS_SIZE), txt(WORDS_SIZE) {}

// Old lines stay in commands past the new end, so scriptlength, not the size of the list, says
// where the script stops. An unknown library name gives a running script of length 0, which run
// ends at its next step.
void scriptclass::load(const std::string& name)
{
    position = 0;
    scriptlength = 0;
    running = true;
    scriptname = name;
    tell("load", name);
    if (name.compare(0, CUSTOM_PREFIX_LENGTH, CUSTOM_PREFIX) == 0)
    {
        loadcustom(name.substr(CUSTOM_PREFIX_LENGTH));
    }
    else if (const std::vector<std::string>* lines = library.find(name))
    {
        for (const std::string& line : *lines)
        {
            add(line);
        }
    }
    running = true;
}

void scriptclass::add(const std::string& line)
{
    if (scriptlength >= int(commands.size()))
    {
        commands.resize(scriptlength + 1);
    }
    commands[scriptlength] = line;
    scriptlength++;
}

void scriptclass::tokenize(const std::string& line)
{
    j = tokenizeline(line, words, tempword);
}

void scriptclass::clearcustom()
{
    editor::customscript.clear();
}

int scriptclass::number(int k) const
{
    return scriptnumber(words[k]);
}

void scriptclass::jump(const std::string& name)
{
    load(name);
    // Position is -1 until the increment in run makes it 0, so this is only for handlers called
    // from there.
    position--;
}

int scriptclass::who(const std::string& word, const entityclass& obj)
{
    const int k = whoentity(word, obj);
    if (onevent && whofellback(word, obj, k))
    {
        onevent("fallback", word);
    }
    return k;
}

void scriptclass::tell(const std::string& event, const std::string& what)
{
    if (onevent)
    {
        onevent(event, what);
    }
}

void scriptclass::run(KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                      entityclass& obj, helpclass& help, musicclass& music)
{
    scriptcall c{key, gxgfx, game, map, obj, help, music};
    int budget = SCRIPT_RUN_BUDGET;
    while (running && scriptdelay <= 0 && !game.pausescript)
    {
        // Tested before the budget, so a script that ends exactly on its last allowed line
        // finishes normally and is not reported as stopped.
        if (position >= scriptlength)
        {
            running = false;
        }
        else if (budget == 0)
        {
            stopforbudget();
        }
        else
        {
            budget--;
            // Told before the handler runs, since a handler may load another script over these
            // lines.
            tell("line", commands[position]);
            tokenize(commands[position]);
            // Cleared before each line, so a press set by one line does not carry into the next.
            game.press_left = false;
            game.press_right = false;
            game.press_action = false;
            game.press_map = false;
            execute(c);
            position++;
        }
    }
    // The call that sets a delay already counts one off: a delay of 3 leaves here as 2, and the
    // next line runs on the third call after, if nothing pauses it.
    if (scriptdelay > 0)
    {
        scriptdelay--;
    }
}

void scriptclass::execute(scriptcall& c)
{
    const auto& table = dispatch().byword;
    const auto found = table.find(words[0]);
    if (found != table.end())
    {
        found->second(*this, c);
    }
}

void scriptclass::stopforbudget()
{
    running = false;
    hosttrace(scriptjoin({"script: ", scriptname, " ran ", std::to_string(SCRIPT_RUN_BUDGET),
                          " lines without waiting and was stopped"}));
    tell("stopped", scriptname);
}
