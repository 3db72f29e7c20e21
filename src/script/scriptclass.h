// The script interpreter: holds the current script, loads scripts by name and steps through them
// once a frame; the same class starts every play mode.
#pragma once

#include "game/gamemodes.h"
#include "script/scriptlibrary.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

class KeyPoll;
class gxgraphicsclass;
class gameclass;
class mapclass;
class entityclass;
class helpclass;
class musicclass;
class scriptclass;

// The shared objects a command word works on, in the handlers' order.
struct scriptcall
{
    KeyPoll& key;
    gxgraphicsclass& gxgfx;
    gameclass& game;
    mapclass& map;
    entityclass& obj;
    helpclass& help;
    musicclass& music;
};

// One command word of a family and what it does.
using scripthandler = void (*)(scriptclass& s, scriptcall& c);
struct scriptfamilyentry
{
    const char* word;
    scripthandler run;
};

class scriptclass : public gamemodes
{
public:
    scriptclass();

    // The lists are made at these sizes; a longer script or line extends them.
    static constexpr int COMMANDS_SIZE = 500;
    static constexpr int WORDS_SIZE = 40;

    // The current script.
    std::vector<std::string> commands;
    int scriptlength = 0;
    int position = 0;
    int scriptdelay = 0;
    bool running = false;
    int looppoint = 0;
    int loopcount = 0;

    // The line being executed, cut into words; never cleared.
    std::vector<std::string> words;
    std::string tempword;
    std::string currentletter;

    // The staged text box.
    std::vector<std::string> txt;
    int txtnumlines = 0;
    int textx = 0;
    int texty = 0;
    int r = 0;
    int g = 0;
    int b = 0;

    // Scratch shared by every method; after a tokenize j holds the delimiter count.
    int i = 0;
    int j = 0;

    // The script loaded last; the full reset writes "null".
    std::string scriptname;
    // The play mode asked for last (the starters of each mode fill in what it does).
    int laststartmode = -1;

    // The named scripts: fixtures first, then the embedded library.
    scriptlibrary library;
    // Told of every load ("load" and the name), every step stopped by the run budget
    // ("stopped" and the name), and, for the script log, every line run ("line" and the line),
    // every box a speak opens ("box" and the script's name) and every who-word that found none
    // of its crew and addresses slot 0 instead ("fallback" and the word).
    std::function<void(const std::string& event, const std::string& name)> onevent;

    void load(const std::string& name);
    void add(const std::string& line);
    void tokenize(const std::string& line);
    void clearcustom();
    void run(KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, entityclass& obj,
             helpclass& help, musicclass& music);

    // The shared reading of a command's words.
    int number(int k) const;
    // Load as a command does: the common increment then lands on the new script's line 0.
    void jump(const std::string& name);
    // The entity a who-word addresses, as whoentity finds it, telling onevent of a fallback.
    int who(const std::string& word, const entityclass& obj);
    // Tells onevent, when someone listens.
    void tell(const std::string& event, const std::string& what);

    // The converter of player-level scripts: the lines of script name of the level.
    void loadcustom(const std::string& name);

    // The short way back to the title after a game over in no-death mode; the next start does
    // the full reset.
    void resetgametomenu(KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                         entityclass& obj, helpclass& help, musicclass& music);
    void startgamemode(int t, KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                       entityclass& obj, helpclass& help, musicclass& music);
    // The starts of the modes, and what most of them end with: the player made or put back at
    // the save point, and the save room entered (script/scriptstarts.cpp).
    void commontail(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, entityclass& obj,
                    musicclass& music);
    void continuegame(int t, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                      entityclass& obj, musicclass& music);
    void starttimetrial(int t, KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                        entityclass& obj, helpclass& help, musicclass& music);
    void startintermission(int t, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                           entityclass& obj, musicclass& music);
    void startplayerlevel(int t, KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game,
                          mapclass& map, entityclass& obj, helpclass& help, musicclass& music);
    // Teleporter travel: the arrival in the target room (script/scriptteleport.cpp).
    void teleport(gxgraphicsclass& gxgfx, gameclass& game, mapclass& map, entityclass& obj,
                  helpclass& help, musicclass& music);

    // Play starts, teleporter travel and the full reset (in their own files).
    // The full reset: no play mode, no sequence, no script, nothing explored; the game mode,
    // the fade, the music and the settings are the caller's (script/scriptreset.cpp).
    void hardreset(KeyPoll& key, gxgraphicsclass& gxgfx, gameclass& game, mapclass& map,
                   entityclass& obj, helpclass& help, musicclass& music);

    // The fields play depends on, one line each; the traces, the replay digest and the state
    // bundle all walk this list (docs/headless.md says how to add one).
    template <class visitor> static void fields(visitor& v)
    {
        v("running", &scriptclass::running);
        v("scriptname", &scriptclass::scriptname);
        v("laststartmode", &scriptclass::laststartmode);
        v("scriptlength", &scriptclass::scriptlength);
        v("position", &scriptclass::position);
        v("scriptdelay", &scriptclass::scriptdelay);
        v("looppoint", &scriptclass::looppoint);
        v("loopcount", &scriptclass::loopcount);
        v("tempword", &scriptclass::tempword);
        v("currentletter", &scriptclass::currentletter);
        v("txtnumlines", &scriptclass::txtnumlines);
        v("textx", &scriptclass::textx);
        v("texty", &scriptclass::texty);
        v("r", &scriptclass::r);
        v("g", &scriptclass::g);
        v("b", &scriptclass::b);
        v("i", &scriptclass::i);
        v("j", &scriptclass::j);
        v.list("words", &scriptclass::words, WORDS_SIZE);
        v.list("txt", &scriptclass::txt, WORDS_SIZE);
    }

private:
    void execute(scriptcall& c);
    void stopforbudget();
};

// The command families, each in its own file.
std::span<const scriptfamilyentry> timingcommands();
std::span<const scriptfamilyentry> textcommands();
std::span<const scriptfamilyentry> crewcommands();
std::span<const scriptfamilyentry> jumpcommands();
std::span<const scriptfamilyentry> storycommands();
std::span<const scriptfamilyentry> selectorcommands();
