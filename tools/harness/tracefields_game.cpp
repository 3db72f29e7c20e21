// Traced fields of the game-state record.
#include "harness/tracefields.h"

#include "game/gameconstants.h"
#include "shell/main.h"

#include <string>

// Hands the registry named getters for the fields of the game object, so that a value can be found
// by a string such as "game.roomx". Nothing is read while this runs: it has no Main at hand and
// passes on lambdas, which take a Main when called and follow m.game to the live field. Plain
// fields go through add, while unlock, unlocknotify and crewstats go through addbit with one entry
// per index. registergraphicsfields and registerplatformfields fill a registry in the same way
// under other prefixes, which keeps the names apart.
void registergamefields(traceregistry& reg)
{
    // The explicit auto& return type makes the getter hand back the field itself; without it the
    // lambda would return a copy, cut off from the game. The type is deduced for each lambda
    // separately, so fields of different types can be registered in the same form. The reference
    // is const only if the field is, so a write through it changes the running game.
    reg.add(
        "game.gamestate", [](Main & m) -> auto& { return (*m.game).gamestate; });
    // The step through m.game happens when the getter is called, so m.game has to point to a live
    // object by then, though not yet at registration. A reference obtained earlier goes stale when
    // that object is destroyed, so call the getter again after the game object has been replaced.
    reg.add(
        "game.state", [](Main & m) -> auto& { return (*m.game).state; });
    reg.add(
        "game.statedelay", [](Main & m) -> auto& { return (*m.game).statedelay; });
    // The name is a plain string that the compiler does not compare with the field. Renaming
    // startscript in the game class breaks the lambda at build time, but the text
    // "game.startscript" stays as it is until edited by hand, and whatever looks the field up by
    // that text depends on it.
    reg.add(
        "game.startscript", [](Main & m) -> auto& { return (*m.game).startscript; });
    reg.add(
        "game.newscript", [](Main & m) -> auto& { return (*m.game).newscript; });
    // Returning auto& needs something a reference can bind to, so hascontrol has to remain an
    // ordinary member. Turning it into a bit-field, or into a function that returns by value,
    // would stop this lambda from compiling. The same holds for the other fields registered with
    // add.
    reg.add(
        "game.hascontrol", [](Main & m) -> auto& { return (*m.game).hascontrol; });
    reg.add(
        "game.completestop", [](Main & m) -> auto& { return (*m.game).completestop; });
    reg.add(
        "game.advancetext", [](Main & m) -> auto& { return (*m.game).advancetext; });
    reg.add(
        "game.pausescript", [](Main & m) -> auto& { return (*m.game).pausescript; });
    reg.add(
        "game.backgroundtext", [](Main & m) -> auto& { return (*m.game).backgroundtext; });
    reg.add(
        "game.roomchange", [](Main & m) -> auto& { return (*m.game).roomchange; });
    reg.add(
        "game.test", [](Main & m) -> auto& { return (*m.game).test; });
    reg.add(
        "game.teststring", [](Main & m) -> auto& { return (*m.game).teststring; });
    // The press_ entries show what the game object has stored, not what the key object holds. The
    // key object's own fields are registered under "key." in registerplatformfields, so input can
    // be followed on both sides by reading the two groups from the same moment.
    reg.add(
        "game.press_left", [](Main & m) -> auto& { return (*m.game).press_left; });
    reg.add(
        "game.press_right", [](Main & m) -> auto& { return (*m.game).press_right; });
    reg.add(
        "game.press_action", [](Main & m) -> auto& { return (*m.game).press_action; });
    reg.add(
        "game.press_map", [](Main & m) -> auto& { return (*m.game).press_map; });
    reg.add(
        "game.jumpheld", [](Main & m) -> auto& { return (*m.game).jumpheld; });
    reg.add(
        "game.jumppressed", [](Main & m) -> auto& { return (*m.game).jumppressed; });
    reg.add(
        "game.mapheld", [](Main & m) -> auto& { return (*m.game).mapheld; });
    reg.add(
        "game.tapleft", [](Main & m) -> auto& { return (*m.game).tapleft; });
    reg.add(
        "game.tapright", [](Main & m) -> auto& { return (*m.game).tapright; });
    reg.add(
        "game.gravitycontrol", [](Main & m) -> auto& { return (*m.game).gravitycontrol; });
    reg.add(
        "game.inertia", [](Main & m) -> auto& { return (*m.game).inertia; });
    reg.add(
        "game.roomx", [](Main & m) -> auto& { return (*m.game).roomx; });
    reg.add(
        "game.roomy", [](Main & m) -> auto& { return (*m.game).roomy; });
    reg.add(
        "game.door_left", [](Main & m) -> auto& { return (*m.game).door_left; });
    reg.add(
        "game.door_right", [](Main & m) -> auto& { return (*m.game).door_right; });
    reg.add(
        "game.door_up", [](Main & m) -> auto& { return (*m.game).door_up; });
    reg.add(
        "game.door_down", [](Main & m) -> auto& { return (*m.game).door_down; });
    reg.add(
        "game.roomchangedir", [](Main & m) -> auto& { return (*m.game).roomchangedir; });
    // savex and saverx differ by one letter and are separate fields, as are savey and savery. A
    // mix-up between the name and the lambda would still compile and would report the wrong value
    // under a believable name, so check both halves of the call when copying one of these lines.
    reg.add(
        "game.savex", [](Main & m) -> auto& { return (*m.game).savex; });
    reg.add(
        "game.savey", [](Main & m) -> auto& { return (*m.game).savey; });
    reg.add(
        "game.saverx", [](Main & m) -> auto& { return (*m.game).saverx; });
    reg.add(
        "game.savery", [](Main & m) -> auto& { return (*m.game).savery; });
    reg.add(
        "game.savegc", [](Main & m) -> auto& { return (*m.game).savegc; });
    reg.add(
        "game.savedir", [](Main & m) -> auto& { return (*m.game).savedir; });
    reg.add(
        "game.savepoint", [](Main & m) -> auto& { return (*m.game).savepoint; });
    // The ed entries repeat savex to savedir but read six fields of their own, so a change to
    // game.savex does not show under game.edsavex. savepoint has no ed entry in this list.
    reg.add(
        "game.edsavex", [](Main & m) -> auto& { return (*m.game).edsavex; });
    reg.add(
        "game.edsavey", [](Main & m) -> auto& { return (*m.game).edsavey; });
    reg.add(
        "game.edsaverx", [](Main & m) -> auto& { return (*m.game).edsaverx; });
    reg.add(
        "game.edsavery", [](Main & m) -> auto& { return (*m.game).edsavery; });
    reg.add(
        "game.edsavegc", [](Main & m) -> auto& { return (*m.game).edsavegc; });
    reg.add(
        "game.edsavedir", [](Main & m) -> auto& { return (*m.game).edsavedir; });
    reg.add(
        "game.autoquicksave", [](Main & m) -> auto& { return (*m.game).autoquicksave; });
    reg.add(
        "game.mobilequicksave_thisroom",
        [](Main & m) -> auto& { return (*m.game).mobilequicksave_thisroom; });
    reg.add(
        "game.deathseq", [](Main & m) -> auto& { return (*m.game).deathseq; });
    reg.add(
        "game.lifeseq", [](Main & m) -> auto& { return (*m.game).lifeseq; });
    reg.add(
        "game.gameoverdelay", [](Main & m) -> auto& { return (*m.game).gameoverdelay; });
    reg.add(
        "game.scmhurt", [](Main & m) -> auto& { return (*m.game).scmhurt; });
    reg.add(
        "game.deathcounts", [](Main & m) -> auto& { return (*m.game).deathcounts; });
    reg.add(
        "game.currentroomdeaths", [](Main & m) -> auto& { return (*m.game).currentroomdeaths; });
    reg.add(
        "game.hardestroom", [](Main & m) -> auto& { return (*m.game).hardestroom; });
    reg.add(
        "game.hardestroomdeaths", [](Main & m) -> auto& { return (*m.game).hardestroomdeaths; });
    reg.add(
        "game.totalflips", [](Main & m) -> auto& { return (*m.game).totalflips; });
    // frames, seconds, minutes and hours are separate entries, and nothing here joins them into
    // one total. Code that wants a single time has to combine the four itself and should read them
    // from the same moment, because the getters refer to live fields that can change between two
    // reads.
    reg.add(
        "game.frames", [](Main & m) -> auto& { return (*m.game).frames; });
    reg.add(
        "game.seconds", [](Main & m) -> auto& { return (*m.game).seconds; });
    reg.add(
        "game.minutes", [](Main & m) -> auto& { return (*m.game).minutes; });
    reg.add(
        "game.hours", [](Main & m) -> auto& { return (*m.game).hours; });
    reg.add(
        "game.savetime", [](Main & m) -> auto& { return (*m.game).savetime; });
    reg.add(
        "game.savearea", [](Main & m) -> auto& { return (*m.game).savearea; });
    reg.add(
        "game.lastsaved", [](Main & m) -> auto& { return (*m.game).lastsaved; });
    // Several names in this list end in trinkets: game.trinkets, game.stat_trinkets,
    // game.tele_trinkets and game.quick_trinkets. They read four different fields, so a search by
    // the last part of the name is not enough to pick one.
    reg.add(
        "game.trinkets", [](Main & m) -> auto& { return (*m.game).trinkets; });
    reg.add(
        "game.crewmates", [](Main & m) -> auto& { return (*m.game).crewmates; });
    reg.add(
        "game.companion", [](Main & m) -> auto& { return (*m.game).companion; });
    reg.add(
        "game.supercrewmate", [](Main & m) -> auto& { return (*m.game).supercrewmate; });
    reg.add(
        "game.scmprogress", [](Main & m) -> auto& { return (*m.game).scmprogress; });
    reg.add(
        "game.scmmoveme", [](Main & m) -> auto& { return (*m.game).scmmoveme; });
    reg.add(
        "game.activetele", [](Main & m) -> auto& { return (*m.game).activetele; });
    reg.add(
        "game.readytotele", [](Main & m) -> auto& { return (*m.game).readytotele; });
    reg.add(
        "game.teleport_to_new_area",
        [](Main & m) -> auto& { return (*m.game).teleport_to_new_area; });
    reg.add(
        "game.teleport_to_x", [](Main & m) -> auto& { return (*m.game).teleport_to_x; });
    reg.add(
        "game.teleport_to_y", [](Main & m) -> auto& { return (*m.game).teleport_to_y; });
    reg.add(
        "game.teleportscript", [](Main & m) -> auto& { return (*m.game).teleportscript; });
    reg.add(
        "game.useteleporter", [](Main & m) -> auto& { return (*m.game).useteleporter; });
    reg.add(
        "game.teleport_to_teleporter",
        [](Main & m) -> auto& { return (*m.game).teleport_to_teleporter; });
    // The whole name "game.teleport" is also the beginning of others, such as
    // "game.teleportscript", "game.teleport_to_x" and "game.teleportxpos". Picking this field
    // therefore takes an exact match; a match on the beginning of the name would bring in the
    // others too.
    reg.add(
        "game.teleport", [](Main & m) -> auto& { return (*m.game).teleport; });
    reg.add(
        "game.edteleportent", [](Main & m) -> auto& { return (*m.game).edteleportent; });
    reg.add(
        "game.teleportxpos", [](Main & m) -> auto& { return (*m.game).teleportxpos; });
    reg.add(
        "game.activeactivity", [](Main & m) -> auto& { return (*m.game).activeactivity; });
    reg.add(
        "game.act_fade", [](Main & m) -> auto& { return (*m.game).act_fade; });
    reg.add(
        "game.activity_lastprompt",
        [](Main & m) -> auto& { return (*m.game).activity_lastprompt; });
    reg.add(
        "game.activity_r", [](Main & m) -> auto& { return (*m.game).activity_r; });
    reg.add(
        "game.activity_g", [](Main & m) -> auto& { return (*m.game).activity_g; });
    reg.add(
        "game.activity_b", [](Main & m) -> auto& { return (*m.game).activity_b; });
    reg.add(
        "game.alarmon", [](Main & m) -> auto& { return (*m.game).alarmon; });
    reg.add(
        "game.alarmdelay", [](Main & m) -> auto& { return (*m.game).alarmdelay; });
    reg.add(
        "game.blackout", [](Main & m) -> auto& { return (*m.game).blackout; });
    reg.add(
        "game.screenshake", [](Main & m) -> auto& { return (*m.game).screenshake; });
    reg.add(
        "game.flashlight", [](Main & m) -> auto& { return (*m.game).flashlight; });
    reg.add(
        "game.nodeathmode", [](Main & m) -> auto& { return (*m.game).nodeathmode; });
    reg.add(
        "game.nocutscenes", [](Main & m) -> auto& { return (*m.game).nocutscenes; });
    reg.add(
        "game.intimetrial", [](Main & m) -> auto& { return (*m.game).intimetrial; });
    reg.add(
        "game.timetriallevel", [](Main & m) -> auto& { return (*m.game).timetriallevel; });
    reg.add(
        "game.timetrialcountdown", [](Main & m) -> auto& { return (*m.game).timetrialcountdown; });
    reg.add(
        "game.timetrialpar", [](Main & m) -> auto& { return (*m.game).timetrialpar; });
    reg.add(
        "game.timetrialshinytarget",
        [](Main & m) -> auto& { return (*m.game).timetrialshinytarget; });
    reg.add(
        "game.timetrialparlost", [](Main & m) -> auto& { return (*m.game).timetrialparlost; });
    reg.add(
        "game.timetrialresulttime",
        [](Main & m) -> auto& { return (*m.game).timetrialresulttime; });
    reg.add(
        "game.timetrialrank", [](Main & m) -> auto& { return (*m.game).timetrialrank; });
    reg.add(
        "game.insecretlab", [](Main & m) -> auto& { return (*m.game).insecretlab; });
    reg.add(
        "game.inintermission", [](Main & m) -> auto& { return (*m.game).inintermission; });
    reg.add(
        "game.customcol", [](Main & m) -> auto& { return (*m.game).customcol; });
    reg.add(
        "game.playcustomlevel", [](Main & m) -> auto& { return (*m.game).playcustomlevel; });
    reg.add(
        "game.customlevelfilename",
        [](Main & m) -> auto& { return (*m.game).customlevelfilename; });
    reg.add(
        "game.levelpage", [](Main & m) -> auto& { return (*m.game).levelpage; });
    reg.add(
        "game.swnmode", [](Main & m) -> auto& { return (*m.game).swnmode; });
    reg.add(
        "game.swngame", [](Main & m) -> auto& { return (*m.game).swngame; });
    // The numbering begins without a digit: swnstate is followed by swnstate2, swnstate3 and
    // swnstate4, and there is no swnstate1 entry. Code that builds these names from a number has
    // to treat the first one apart.
    reg.add(
        "game.swnstate", [](Main & m) -> auto& { return (*m.game).swnstate; });
    reg.add(
        "game.swnstate2", [](Main & m) -> auto& { return (*m.game).swnstate2; });
    reg.add(
        "game.swnstate3", [](Main & m) -> auto& { return (*m.game).swnstate3; });
    reg.add(
        "game.swnstate4", [](Main & m) -> auto& { return (*m.game).swnstate4; });
    reg.add(
        "game.swndelay", [](Main & m) -> auto& { return (*m.game).swndelay; });
    reg.add(
        "game.swndeaths", [](Main & m) -> auto& { return (*m.game).swndeaths; });
    reg.add(
        "game.swntimer", [](Main & m) -> auto& { return (*m.game).swntimer; });
    reg.add(
        "game.swncolstate", [](Main & m) -> auto& { return (*m.game).swncolstate; });
    reg.add(
        "game.swncoldelay", [](Main & m) -> auto& { return (*m.game).swncoldelay; });
    reg.add(
        "game.swnrecord", [](Main & m) -> auto& { return (*m.game).swnrecord; });
    reg.add(
        "game.swnbestrank", [](Main & m) -> auto& { return (*m.game).swnbestrank; });
    reg.add(
        "game.swnrank", [](Main & m) -> auto& { return (*m.game).swnrank; });
    reg.add(
        "game.swnmessage", [](Main & m) -> auto& { return (*m.game).swnmessage; });
    reg.add(
        "game.bestgamedeaths", [](Main & m) -> auto& { return (*m.game).bestgamedeaths; });
    reg.add(
        "game.stat_trinkets", [](Main & m) -> auto& { return (*m.game).stat_trinkets; });
    reg.add(
        "game.noflashingmode", [](Main & m) -> auto& { return (*m.game).noflashingmode; });
    reg.add(
        "game.colourblindmode", [](Main & m) -> auto& { return (*m.game).colourblindmode; });
    reg.add(
        "game.slowdown", [](Main & m) -> auto& { return (*m.game).slowdown; });
    reg.add(
        "game.fullscreen", [](Main & m) -> auto& { return (*m.game).fullscreen; });
    reg.add(
        "game.advanced_mode", [](Main & m) -> auto& { return (*m.game).advanced_mode; });
    reg.add(
        "game.advanced_smoothing", [](Main & m) -> auto& { return (*m.game).advanced_smoothing; });
    reg.add(
        "game.advanced_scaling", [](Main & m) -> auto& { return (*m.game).advanced_scaling; });
    reg.add(
        "game.controlstyle", [](Main & m) -> auto& { return (*m.game).controlstyle; });
    reg.add(
        "game.controlsensitivity", [](Main & m) -> auto& { return (*m.game).controlsensitivity; });
    reg.add(
        "game.showcontroltutorial",
        [](Main & m) -> auto& { return (*m.game).showcontroltutorial; });
    reg.add(
        "game.savemystats", [](Main & m) -> auto& { return (*m.game).savemystats; });
    reg.add(
        "game.nummenuoptions", [](Main & m) -> auto& { return (*m.game).nummenuoptions; });
    reg.add(
        "game.currentmenuoption", [](Main & m) -> auto& { return (*m.game).currentmenuoption; });
    // The getter copies nothing, whatever the type of the field. Code that wants to compare the
    // menu name with a later one must take its own copy first, since a kept reference shows the
    // new value as soon as the game changes the field, and the comparison would then find no
    // difference.
    reg.add(
        "game.currentmenuname", [](Main & m) -> auto& { return (*m.game).currentmenuname; });
    reg.add(
        "game.previousmenuname", [](Main & m) -> auto& { return (*m.game).previousmenuname; });
    reg.add(
        "game.menuxoff", [](Main & m) -> auto& { return (*m.game).menuxoff; });
    reg.add(
        "game.menuyoff", [](Main & m) -> auto& { return (*m.game).menuyoff; });
    reg.add(
        "game.menucountdown", [](Main & m) -> auto& { return (*m.game).menucountdown; });
    reg.add(
        "game.menudest", [](Main & m) -> auto& { return (*m.game).menudest; });
    reg.add(
        "game.menuselection", [](Main & m) -> auto& { return (*m.game).menuselection; });
    reg.add(
        "game.mainmenu", [](Main & m) -> auto& { return (*m.game).mainmenu; });
    reg.add(
        "game.menustart", [](Main & m) -> auto& { return (*m.game).menustart; });
    reg.add(
        "game.showloadingnotice", [](Main & m) -> auto& { return (*m.game).showloadingnotice; });
    reg.add(
        "game.menupage", [](Main & m) -> auto& { return (*m.game).menupage; });
    reg.add(
        "game.menukludge", [](Main & m) -> auto& { return (*m.game).menukludge; });
    reg.add(
        "game.creditposition", [](Main & m) -> auto& { return (*m.game).creditposition; });
    reg.add(
        "game.creditposx", [](Main & m) -> auto& { return (*m.game).creditposx; });
    reg.add(
        "game.creditposy", [](Main & m) -> auto& { return (*m.game).creditposy; });
    reg.add(
        "game.creditposdelay", [](Main & m) -> auto& { return (*m.game).creditposdelay; });
    reg.add(
        "game.mobilemenu", [](Main & m) -> auto& { return (*m.game).mobilemenu; });
    reg.add(
        "game.telesummary", [](Main & m) -> auto& { return (*m.game).telesummary; });
    reg.add(
        "game.quicksummary", [](Main & m) -> auto& { return (*m.game).quicksummary; });
    reg.add(
        "game.telecookieexists", [](Main & m) -> auto& { return (*m.game).telecookieexists; });
    reg.add(
        "game.quickcookieexists", [](Main & m) -> auto& { return (*m.game).quickcookieexists; });
    reg.add(
        "game.levelstatscookieloaded",
        [](Main & m) -> auto& { return (*m.game).levelstatscookieloaded; });
    reg.add(
        "game.numcustomlevelstats",
        [](Main & m) -> auto& { return (*m.game).numcustomlevelstats; });
    reg.add(
        "game.customlevelstatsloaded",
        [](Main & m) -> auto& { return (*m.game).customlevelstatsloaded; });
    reg.add(
        "game.infocus", [](Main & m) -> auto& { return (*m.game).infocus; });
    reg.add(
        "game.muted", [](Main & m) -> auto& { return (*m.game).muted; });
    reg.add(
        "game.globalsound", [](Main & m) -> auto& { return (*m.game).globalsound; });
    reg.add(
        "game.mutebutton", [](Main & m) -> auto& { return (*m.game).mutebutton; });
    reg.add(
        "game.paused", [](Main & m) -> auto& { return (*m.game).paused; });
    reg.add(
        "game.recording", [](Main & m) -> auto& { return (*m.game).recording; });
    // The tele_ and quick_ entries come in pairs for gametime, trinkets and currentarea, each half
    // reading its own field. A further value that exists in both forms needs two add calls, since
    // nothing here derives one name from the other.
    reg.add(
        "game.tele_gametime", [](Main & m) -> auto& { return (*m.game).tele_gametime; });
    reg.add(
        "game.quick_gametime", [](Main & m) -> auto& { return (*m.game).quick_gametime; });
    reg.add(
        "game.tele_trinkets", [](Main & m) -> auto& { return (*m.game).tele_trinkets; });
    reg.add(
        "game.quick_trinkets", [](Main & m) -> auto& { return (*m.game).quick_trinkets; });
    reg.add(
        "game.tele_currentarea", [](Main & m) -> auto& { return (*m.game).tele_currentarea; });
    reg.add(
        "game.quick_currentarea", [](Main & m) -> auto& { return (*m.game).quick_currentarea; });
    reg.add(
        "game.coins", [](Main & m) -> auto& { return (*m.game).coins; });
    // The prefix matters most for short, general names. "i" and "j" are also registered under
    // "gfx.", and "temp" and "tempstring" under both "gfx." and "help.", each time for a member of
    // a different object. The loops below count with a local k that has nothing to do with these
    // fields.
    reg.add(
        "game.i", [](Main & m) -> auto& { return (*m.game).i; });
    reg.add(
        "game.j", [](Main & m) -> auto& { return (*m.game).j; });
    reg.add(
        "game.temp", [](Main & m) -> auto& { return (*m.game).temp; });
    reg.add(
        "game.tempstring", [](Main & m) -> auto& { return (*m.game).tempstring; });
    // The unlocks are traced one by one: game.unlock[8], game.unlocknotify[17].
    for (int k = 0; k < NUM_UNLOCKS; k++)
    {
        // Built once per pass and used for both names below, so the two entries of one pass carry
        // the same number. For k = 3 it is "[3]", which gives "game.unlock[3]" and
        // "game.unlocknotify[3]". std::to_string yields a std::string, which is what lets + join
        // the number to the literals.
        const std::string index = "[" + std::to_string(k) + "]";
        // The lambda returns the whole unlock field on each pass, and k goes along as a separate
        // argument to say which part is meant. The lambda thus captures nothing and cannot be left
        // holding a loop variable that is gone after the loop. k runs from 0 to NUM_UNLOCKS - 1,
        // so unlock has to cover that whole range.
        reg.addbit(
            "game.unlock" + index, [](Main & m) -> auto& { return (*m.game).unlock; }, k);
        // Sharing the pass makes the calls alternate: unlock[0], unlocknotify[0], unlock[1],
        // unlocknotify[1] and so on, 2 * NUM_UNLOCKS calls in total. It also means that both
        // fields have to cover the same indexes; if one of them is to get a different size, it
        // needs a loop of its own.
        reg.addbit(
            "game.unlocknotify" + index, [](Main & m) -> auto& { return (*m.game).unlocknotify; },
            k);
    }
    // Who has been rescued, one crew member at a time: game.crewstats[2].
    for (int k = 0; k < NUM_CREW; k++)
    {
        // This loop has its own bound: the first pass registers "game.crewstats[0]" and the last
        // one the index NUM_CREW - 1. The joined name is a temporary that is destroyed at the end
        // of the statement, so it can outlast the call only as a string of the registry's own, not
        // as a pointer to these characters.
        reg.addbit(
            "game.crewstats[" + std::to_string(k) + "]",
            [](Main & m) -> auto& { return (*m.game).crewstats; }, k);
    }
}
