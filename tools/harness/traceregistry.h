// The fields the headless runner can trace and set, by name: "game.state", "player.xp",
// "ent[3].yp", "textbox[0].tl" ... Built from the field lists beside the game's classes.
#pragma once

#include "platform/fieldrange.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class Main;

// A value as the runner prints it, and the parsing back for --set.
std::string tracevalue(int v);
std::string tracevalue(uint64_t v);
std::string tracevalue(bool v);
std::string tracevalue(double v);
std::string tracevalue(const std::string& v);
std::string tracevalue(const std::optional<std::string>& v);
bool parsetracevalue(const std::string& text, int& v);
bool parsetracevalue(const std::string& text, uint64_t& v);
bool parsetracevalue(const std::string& text, bool& v);
bool parsetracevalue(const std::string& text, double& v);
bool parsetracevalue(const std::string& text, std::string& v);
bool parsetracevalue(const std::string& text, std::optional<std::string>& v);

class traceregistry
{
public:
    struct field
    {
        std::function<std::string(Main&, int)> get;
        std::function<bool(Main&, int, const std::string&)> set;
        // The values set may give a count or slot field; none for the others.
        std::optional<fieldrange> range;
    };
    struct family
    {
        // How many slots the family has; fields of the family take an index below it.
        std::function<int(Main&)> count;
        std::map<std::string, field> fields;
    };

    // A resolved name: which field, and for a family the slot (or -1 for "the player").
    struct binding
    {
        const field* f = nullptr;
        const family* fam = nullptr;
        int index = -1;
        bool isplayer = false;
        std::string name;
    };

    // Every field of the field lists the state parts name (shell/stateparts.h).
    traceregistry();

    // Checks a name; an error text when the registry does not know it.
    std::optional<std::string> resolve(const std::string& name, binding& out) const;
    // Slots are checked against the running game, after start-up.
    std::optional<std::string> checkindex(Main& m, const binding& b) const;

    std::string get(Main& m, const binding& b) const;
    // False when the text is not a value of the field's kind, or lies outside its range.
    bool set(Main& m, const binding& b, const std::string& value) const;

    std::vector<std::string> names() const;

    // "game.state", "obj.flags[5]" ...
    std::map<std::string, field> plain;
    // "ent", "block", "textbox": the fields of one slot, by name.
    std::map<std::string, family> families;
};

// The registry with every field the game offers.
const traceregistry& gametraceregistry();
