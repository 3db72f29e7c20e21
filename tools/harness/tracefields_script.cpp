// Traced fields of the script interpreter.
#include "harness/tracefields.h"

#include "shell/main.h"

void registerscriptfields(traceregistry& reg)
{
    reg.add(
        "script.running", [](Main & m) -> auto& { return m.script.running; });
    reg.add(
        "script.scriptname", [](Main & m) -> auto& { return m.script.scriptname; });
    reg.add(
        "script.laststartmode", [](Main & m) -> auto& { return m.script.laststartmode; });
}
