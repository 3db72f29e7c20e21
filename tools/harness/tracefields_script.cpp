// Traced fields of the script interpreter.
#include "harness/tracefields.h"

#include "script/scriptconstants.h"
#include "shell/main.h"

#include <string>

namespace
{
// The word and box lists are traced entry by entry, as far as they are made at start.
void addlist(traceregistry& reg, const std::string& name,
             std::vector<std::string> scriptclass::*list, int size)
{
    // The size comes from the caller and is not compared with the list. The accessor indexes
    // without a check, so the list must hold at least size entries whenever a field is read. A
    // size of 0 registers nothing.
    for (int k = 0; k < size; k++)
    {
        // For the name "words" and k 2 this makes "script.words[2]". Both list and k are captured
        // by value because they are gone once addlist returns, and the element is looked up afresh
        // on each call, so the entry still works after the vector reallocates.
        reg.add(
            "script." + name + "[" + std::to_string(k) + "]",
            [ list, k ](Main & m) -> auto& { return (m.script.*list)[k]; });
    }
}
} // namespace

void registerscriptfields(traceregistry& reg)
{
    reg.add(
        "script.running", [](Main & m) -> auto& { return m.script.running; });
    reg.add(
        "script.scriptname", [](Main & m) -> auto& { return m.script.scriptname; });
    reg.add(
        "script.laststartmode", [](Main & m) -> auto& { return m.script.laststartmode; });
    reg.add(
        "script.position", [](Main & m) -> auto& { return m.script.position; });
    reg.add(
        "script.scriptlength", [](Main & m) -> auto& { return m.script.scriptlength; });
    reg.add(
        "script.scriptdelay", [](Main & m) -> auto& { return m.script.scriptdelay; });
    reg.add(
        "script.looppoint", [](Main & m) -> auto& { return m.script.looppoint; });
    reg.add(
        "script.loopcount", [](Main & m) -> auto& { return m.script.loopcount; });
    reg.add(
        "script.tempword", [](Main & m) -> auto& { return m.script.tempword; });
    reg.add(
        "script.currentletter", [](Main & m) -> auto& { return m.script.currentletter; });
    reg.add(
        "script.txtnumlines", [](Main & m) -> auto& { return m.script.txtnumlines; });
    reg.add(
        "script.textx", [](Main & m) -> auto& { return m.script.textx; });
    reg.add(
        "script.texty", [](Main & m) -> auto& { return m.script.texty; });
    reg.add(
        "script.r", [](Main & m) -> auto& { return m.script.r; });
    reg.add(
        "script.g", [](Main & m) -> auto& { return m.script.g; });
    reg.add(
        "script.b", [](Main & m) -> auto& { return m.script.b; });
    reg.add(
        "script.i", [](Main & m) -> auto& { return m.script.i; });
    reg.add(
        "script.j", [](Main & m) -> auto& { return m.script.j; });
    // Both lists are registered with the same count, giving indices 0 to SCRIPT_WORDS_SIZE - 1 in
    // each. If either list is ever made shorter at start, its count here has to shrink with it.
    addlist(reg, "words", &scriptclass::words, SCRIPT_WORDS_SIZE);
    addlist(reg, "txt", &scriptclass::txt, SCRIPT_WORDS_SIZE);
}
