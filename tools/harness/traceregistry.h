// The fields the headless runner can trace and set, by name: "game.state", "player.xp",
// "ent[3].yp", "textbox[0].tl" ... Each part of the game registers its own.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class Main;

// A value as the runner prints it, and the parsing back for --set.
std::string tracevalue(int v);
std::string tracevalue(bool v);
std::string tracevalue(double v);
std::string tracevalue(const std::string& v);
std::string tracevalue(const std::optional<std::string>& v);
bool parsetracevalue(const std::string& text, int& v);
bool parsetracevalue(const std::string& text, bool& v);
bool parsetracevalue(const std::string& text, double& v);
bool parsetracevalue(const std::string& text, std::string& v);
bool parsetracevalue(const std::string& text, std::optional<std::string>& v);

class traceregistry
{
public:
    // The lowest and highest value a count or an index may take in the running game.
    using bounds = std::function<std::pair<int, int>(Main&)>;

    struct field
    {
        std::function<std::string(Main&, int)> get;
        std::function<bool(Main&, int, const std::string&)> set;
        // Set for counts and indices: a value outside would walk off the pool they count.
        bounds range;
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

    // A plain field: ref(main) gives a reference to an int, bool, double or text.
    template <typename F> void add(const std::string& name, F ref)
    {
        plain[name] = makefield([ref](Main & m, int) -> auto& { return ref(m); });
    }

    // One element of a list of truth values (which hands out no plain references):
    // list(main) gives the list, k the element.
    template <typename F> void addbit(const std::string& name, F list, int k)
    {
        field f;
        f.get = [list, k](Main& m, int) { return tracevalue(bool(list(m)[k])); };
        f.set = [list, k](Main& m, int, const std::string& text)
        {
            bool value = false;
            if (!parsetracevalue(text, value))
            {
                return false;
            }
            list(m)[k] = value;
            return true;
        };
        plain[name] = f;
    }

    // A field of a numbered family: ref(main, n) gives the reference for slot n.
    template <typename F>
    void addindexed(const std::string& familyname, const std::string& name, F ref)
    {
        families[familyname].fields[name] = makefield(ref);
    }
    void setcount(const std::string& familyname, std::function<int(Main&)> count)
    {
        families[familyname].count = std::move(count);
    }
    // Gives a plain field already added the values --set may give it.
    void limit(const std::string& name, bounds range) { plain.at(name).range = std::move(range); }

    // Checks a name; an error text when the registry does not know it.
    std::optional<std::string> resolve(const std::string& name, binding& out) const;
    // Slots are checked against the running game, after start-up.
    std::optional<std::string> checkindex(Main& m, const binding& b) const;

    // An error text when the field has bounds and the value lies outside them.
    std::optional<std::string> checkvalue(Main& m, const binding& b,
                                          const std::string& value) const;

    std::string get(Main& m, const binding& b) const;
    bool set(Main& m, const binding& b, const std::string& value) const;

    std::vector<std::string> names() const;

private:
    template <typename F> static field makefield(F ref)
    {
        field f;
        f.get = [ref](Main& m, int n) { return tracevalue(ref(m, n)); };
        f.set = [ref](Main& m, int n, const std::string& text)
        {
            auto& target = ref(m, n);
            std::remove_reference_t<decltype(target)> value{};
            if (!parsetracevalue(text, value))
            {
                return false;
            }
            target = value;
            return true;
        };
        return f;
    }

    std::map<std::string, field> plain;
    std::map<std::string, family> families;
};

// The registry with every field the game offers.
const traceregistry& gametraceregistry();
