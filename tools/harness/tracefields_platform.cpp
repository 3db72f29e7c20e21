// Traced fields of the sound player, the helpers, the device facts and the key poller.
#include "harness/tracefields.h"

#include "platform/device.h"
#include "shell/main.h"

// Registers getters from four sources, under the prefixes "music.", "help.", "device." and "key.".
// They differ in how the value is reached: music and help are members of Main, key is followed
// through a pointer-like member, and the device values belong to no Main object at all. The
// lambdas are merely handed over here, and when called they return a reference to the live value.
void registerplatformfields(traceregistry& reg)
{
    reg.add(
        "music.musicchannel", [](Main & m) -> auto& { return m.music.musicchannel; });
    reg.add(
        "music.currentsong", [](Main & m) -> auto& { return m.music.currentsong; });
    reg.add(
        "music.resumesong", [](Main & m) -> auto& { return m.music.resumesong; });
    reg.add(
        "music.musicfade", [](Main & m) -> auto& { return m.music.musicfade; });
    reg.add(
        "music.musicfadein", [](Main & m) -> auto& { return m.music.musicfadein; });
    reg.add(
        "music.nicefade", [](Main & m) -> auto& { return m.music.nicefade; });
    reg.add(
        "music.nicechange", [](Main & m) -> auto& { return m.music.nicechange; });
    reg.add(
        "music.currentefchan", [](Main & m) -> auto& { return m.music.currentefchan; });
    reg.add(
        "music.loopchannel", [](Main & m) -> auto& { return m.music.loopchannel; });
    reg.add(
        "help.glow", [](Main & m) -> auto& { return m.help.glow; });
    reg.add(
        "help.glowdir", [](Main & m) -> auto& { return m.help.glowdir; });
    reg.add(
        "help.slowsine", [](Main & m) -> auto& { return m.help.slowsine; });
    reg.add(
        "help.temp", [](Main & m) -> auto& { return m.help.temp; });
    reg.add(
        "help.temp2", [](Main & m) -> auto& { return m.help.temp2; });
    reg.add(
        "help.tempstring", [](Main & m) -> auto& { return m.help.tempstring; });
    // The parameter is left unnamed because the value does not come from the Main passed in; it is
    // still declared so that the getter is called in the same form as the others. device::xres
    // exists once for the whole program, so two Main objects would report the same value.
    reg.add(
        "device.xres", [](Main&) -> auto& { return device::xres; });
    reg.add(
        "device.yres", [](Main&) -> auto& { return device::yres; });
    reg.add(
        "device.deviceresolution", [](Main&) -> auto& { return device::deviceresolution; });
    reg.add(
        "device.devicetype", [](Main&) -> auto& { return device::devicetype; });
    // (*m.key) is resolved when the getter is called, so the key object has to exist by then, as
    // with m.game in registergamefields. The music and help getters above need nothing beyond the
    // Main itself.
    reg.add(
        "key.press", [](Main & m) -> auto& { return (*m.key).press; });
    reg.add(
        "key.click", [](Main & m) -> auto& { return (*m.key).click; });
    reg.add(
        "key.clickheld", [](Main & m) -> auto& { return (*m.key).clickheld; });
    reg.add(
        "key.hasclicked", [](Main & m) -> auto& { return (*m.key).hasclicked; });
    reg.add(
        "key.controlstick", [](Main & m) -> auto& { return (*m.key).controlstick; });
    reg.add(
        "key.controlstick_x", [](Main & m) -> auto& { return (*m.key).controlstick_x; });
    reg.add(
        "key.controlstick_y", [](Main & m) -> auto& { return (*m.key).controlstick_y; });
    reg.add(
        "key.pushleft", [](Main & m) -> auto& { return (*m.key).pushleft; });
    reg.add(
        "key.pushright", [](Main & m) -> auto& { return (*m.key).pushright; });
    reg.add(
        "key.firstmove", [](Main & m) -> auto& { return (*m.key).firstmove; });
    reg.add(
        "key.controlstick_xrange", [](Main & m) -> auto& { return (*m.key).controlstick_xrange; });
    reg.add(
        "key.controlstick_yrange", [](Main & m) -> auto& { return (*m.key).controlstick_yrange; });
    reg.add(
        "key.deadzone", [](Main & m) -> auto& { return (*m.key).deadzone; });
    reg.add(
        "key.deadzone_inner", [](Main & m) -> auto& { return (*m.key).deadzone_inner; });
}
