/*
 * Turns names into typed access to the running game's state, with values passed as text.
 * Constructing the registry walks the state parts; each class's field list calls a registrar,
 * which wraps every member it traces in a get and set pair. A caller then resolves a name to a
 * binding, checks its slot against the running game, and reads or writes through it. Bindings
 * point into the registry's maps, so the registry must outlive them and its entries must stay in
 * place.
 */
#include "harness/traceregistry.h"

#include "shell/stateparts.h"

#include <charconv>
#include <cstdio>
#include <type_traits>
#include <utility>

namespace
{
// The whole text read as one number.
template <class T> bool parsenumber(const std::string& text, T& v)
{
    // from_chars stops at the first character that does not fit, so the end pointer is compared
    // too: "12x" yields 12 but is refused. Empty text, a leading space or plus sign, and a number
    // too large for T also fail.
    auto result = std::from_chars(text.data(), text.data() + text.size(), v);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}
} // namespace

std::string tracevalue(int v)
{
    return std::to_string(v);
}
std::string tracevalue(uint64_t v)
{
    return std::to_string(v);
}

std::string tracevalue(bool v)
{
    return v ? "1" : "0";
}

std::string tracevalue(double v)
{
    // The shortest text that reads back as the same double: traces compare bit for bit.
    char text[32];
    // to_chars writes no terminating zero, hence the string built from two pointers. The longest
    // shortest-form double takes 24 characters, so 32 are enough.
    auto result = std::to_chars(text, text + sizeof text, v);
    return std::string(text, result.ptr);
}

std::string tracevalue(const std::string& v)
{
    std::string out = "\"";
    for (char c : v)
    {
        // Without the backslash, a quote inside the value would look like the closing one: a"b is
        // printed as "a\"b".
        if (c == '"' || c == '\\')
        {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

std::string tracevalue(const std::optional<std::string>& v)
{
    // An absent value prints without quotes, which tells it from a string holding the word none.
    return v ? tracevalue(*v) : "none";
}

bool parsetracevalue(const std::string& text, int& v)
{
    return parsenumber(text, v);
}

bool parsetracevalue(const std::string& text, uint64_t& v)
{
    return parsenumber(text, v);
}

bool parsetracevalue(const std::string& text, bool& v)
{
    if (text == "1" || text == "true")
    {
        v = true;
        return true;
    }
    if (text == "0" || text == "false")
    {
        v = false;
        return true;
    }
    return false;
}

bool parsetracevalue(const std::string& text, double& v)
{
    return parsenumber(text, v);
}

bool parsetracevalue(const std::string& text, std::string& v)
{
    // The text is taken as it stands, empty included; quotes are neither needed nor removed.
    v = text;
    return true;
}

bool parsetracevalue(const std::string& text, std::optional<std::string>& v)
{
    v = text;
    return true;
}

namespace
{
// Both ends are allowed: with 0 to 3, 3 passes and 4 does not. Overload resolution picks this one
// for int alone; other types go to the template below, which ignores the range.
bool inrange(int v, const std::optional<fieldrange>& range)
{
    return !range || (v >= range->lo && v <= range->hi);
}
template <class T> bool inrange(const T&, const std::optional<fieldrange>&)
{
    return true;
}

// A field read and written through ref(main, slot), which gives a T& (or, for one element of a
// list of truth values, the list's stand-in for one).
template <class T, class F> traceregistry::field makefield(F ref, std::optional<fieldrange> range)
{
    traceregistry::field f;
    // The conversion to T matters for a vector of bool, whose element access gives a proxy object;
    // it turns that into a real bool before tracevalue is chosen.
    f.get = [ref](Main& m, int n) { return tracevalue(T(ref(m, n))); };
    f.set = [ref, range](Main& m, int n, const std::string& text)
    {
        // Parsing goes into a temporary, so a refused text or an out-of-range number leaves the
        // game's value untouched.
        T value{};
        if (!parsetracevalue(text, value) || !inrange(value, range))
        {
            return false;
        }
        ref(m, n) = value;
        return true;
    };
    f.range = range;
    return f;
}

// Registers the lines of one class's field list: as "PREFIX.NAME" among the plain fields, or
// as the fields of one slot of a family (an empty prefix).
template <class C> class registrar
{
public:
    using access = std::function<C&(Main&, int)>;

    registrar(std::map<std::string, traceregistry::field>& into, std::string prefix, access object)
        : into(into), prefix(std::move(prefix)), object(std::move(object))
    {
    }

    template <class M> void operator()(const char* name, M C::*member)
    {
        add(name, member, std::nullopt);
    }
    template <class M> void operator()(const char* name, M C::*member, fieldrange range)
    {
        add(name, member, range);
    }
    template <class M, class N> void operator()(const char* name, M C::*outer, N M::*inner)
    {
        // Copies object into the closure instead of capturing this, because the registrar is a
        // local that is gone by the time the field is read.
        put<N>(
            name,
            [object = object, outer, inner](Main& m, int n) -> N&
            { return (object(m, n).*outer).*inner; },
            std::nullopt);
    }
    // The address of a static member is an ordinary pointer, so such fields arrive here and need
    // neither the Main nor the slot.
    template <class M> void operator()(const char* name, M* global)
    {
        put<M>(
            name, [global](Main&, int) -> M& { return *global; }, std::nullopt);
    }
    template <class L> void list(const char* name, L C::*member, int count)
    {
        using T = typename L::value_type;
        for (int k = 0; k < count; k++)
        {
            std::string element = name;
            element += '[';
            element += std::to_string(k);
            element += ']';
            // decltype(auto) passes on whatever indexing returns: a reference for ordinary lists,
            // a proxy by value for a vector of bool, to which a T& could not bind.
            put<T>(
                element,
                [object = object, member, k](Main& m, int n) -> decltype(auto)
                { return (object(m, n).*member)[k]; },
                std::nullopt);
        }
    }

    // One field of each of count records of a list: "LIST[K].NAME".
    template <class L, class E, class M>
    void each(const char* listname, const char* name, L* global, M E::*member, int count)
    {
        for (int k = 0; k < count; k++)
        {
            std::string element = listname;
            element += '[';
            element += std::to_string(k);
            element += "].";
            element += name;
            put<M>(
                element, [global, member, k](Main&, int) -> M& { return (*global)[k].*member; },
                std::nullopt);
        }
    }

    // Too many to trace one by one.
    template <class L> void cells(const char*, L C::*) {}

private:
    template <class M> void add(const char* name, M C::*member, std::optional<fieldrange> range)
    {
        put<M>(
            name, [object = object, member](Main& m, int n) -> M& { return object(m, n).*member; },
            range);
    }
    template <class T, class F>
    void put(const std::string& name, F ref, std::optional<fieldrange> range)
    {
        // Assignment replaces an earlier entry of the same name, so the last registration wins.
        into[prefix + name] = makefield<T>(ref, range);
    }

    std::map<std::string, traceregistry::field>& into;
    std::string prefix;
    access object;
};

// Walks the state parts, registering each one's field list.
struct partregistrar
{
    traceregistry& reg;

    template <class F> void part(const char* name, F object)
    {
        using C = std::remove_reference_t<decltype(object(std::declval<Main&>()))>;
        registrar<C> r(reg.plain, std::string(name) + ".",
                       [object](Main& m, int) -> C& { return object(m); });
        C::fields(r);
    }
    template <class F, class U> void slots(const char* name, F pool, U)
    {
        using C =
            typename std::remove_reference_t<decltype(pool(std::declval<Main&>()))>::value_type;
        traceregistry::family& fam = reg.families[name];
        fam.count = [pool](Main& m) { return int(pool(m).size()); };
        // The prefix is empty because resolve strips "ent[3]." before looking up "yp". The slot is
        // not checked here, so checkindex has to come first.
        registrar<C> r(fam.fields, "", [pool](Main& m, int n) -> C& { return pool(m)[n]; });
        C::fields(r);
    }
    template <class C> void statics(const char* name)
    {
        // The accessor is empty, and calling it would throw std::bad_function_call. Classes walked
        // this way must therefore list only globals, never ordinary members.
        registrar<C> r(reg.plain, std::string(name) + ".", nullptr);
        C::fields(r);
    }
};
} // namespace

traceregistry::traceregistry()
{
    partregistrar r{*this};
    stateparts(r);
}

std::optional<std::string> traceregistry::resolve(const std::string& name, binding& out) const
{
    out = binding();
    out.name = name;
    // Whole names are tried first, so a plain name with brackets such as "obj.flags[5]" is found
    // before its brackets could be read as a slot.
    if (auto it = plain.find(name); it != plain.end())
    {
        out.f = &it->second;
        return std::nullopt;
    }
    const size_t dot = name.find('.');
    if (dot == std::string::npos)
    {
        return "unknown field '" + name + "'";
    }
    std::string head = name.substr(0, dot);
    const std::string tail = name.substr(dot + 1);
    if (head == "player")
    {
        head = "ent";
        out.isplayer = true;
    }
    else
    {
        const size_t open = head.find('[');
        if (open == std::string::npos || head.back() != ']')
        {
            return "unknown field '" + name + "'";
        }
        // For "ent[3]" the bracket is at 3 and the length is 6, so this takes one character from
        // position 4: "3". Empty brackets give empty text, which fails to parse.
        const std::string number = head.substr(open + 1, head.size() - open - 2);
        if (!parsetracevalue(number, out.index) || out.index < 0)
        {
            return "bad slot number in '" + name + "'";
        }
        head = head.substr(0, open);
    }
    auto fam = families.find(head);
    if (fam == families.end())
    {
        return "unknown field '" + name + "'";
    }
    auto f = fam->second.fields.find(tail);
    if (f == fam->second.fields.end())
    {
        return "unknown field '" + name + "'";
    }
    out.fam = &fam->second;
    out.f = &f->second;
    return std::nullopt;
}

std::optional<std::string> traceregistry::checkindex(Main& m, const binding& b) const
{
    // Plain fields have no slot, and the player's is looked up anew at each access.
    if (b.fam == nullptr || b.isplayer)
    {
        return std::nullopt;
    }
    const int count = b.fam->count(m);
    if (b.index >= count)
    {
        return "slot out of range in '" + b.name + "' (there are " + std::to_string(count) + ")";
    }
    return std::nullopt;
}

std::string traceregistry::get(Main& m, const binding& b) const
{
    int index = b.index;
    if (b.isplayer)
    {
        // Asked on every read, so the binding follows the player to another slot. A negative
        // answer means there is none, shown as "-"; set returns false in that case.
        index = m.obj.getplayer();
        if (index < 0)
        {
            return "-";
        }
    }
    return b.f->get(m, index);
}

bool traceregistry::set(Main& m, const binding& b, const std::string& value) const
{
    int index = b.index;
    if (b.isplayer)
    {
        index = m.obj.getplayer();
        if (index < 0)
        {
            return false;
        }
    }
    return b.f->set(m, index, value);
}

std::vector<std::string> traceregistry::names() const
{
    std::vector<std::string> out;
    for (const auto& [name, f] : plain)
    {
        out.push_back(name);
    }
    for (const auto& [famname, fam] : families)
    {
        for (const auto& [name, f] : fam.fields)
        {
            out.push_back((famname == "ent" ? "ent[N]." : famname + "[N].") + name);
        }
    }
    return out;
}

const traceregistry& gametraceregistry()
{
    // Built once, on the first call, and kept until the program ends, so bindings resolved from it
    // stay valid.
    static const traceregistry registry;
    return registry;
}
