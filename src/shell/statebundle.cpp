#include "shell/statebundle.h"

#include "shell/stateparts.h"

#include <algorithm>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>

namespace
{
// The parts a bundle copies whole; the pools of slots all lie in them, but for the text boxes,
// whose boxes in use the bundle keeps beside them (a box beyond those is cleared when made).
template <class C>
constexpr bool heldwhole =
    std::is_same_v<C, gameclass> || std::is_same_v<C, entityclass> || std::is_same_v<C, mapclass> ||
    std::is_same_v<C, scriptclass> || std::is_same_v<C, helpclass>;

// Moves one field between the game and the bundle: saving appends its value, restoring reads
// the values back in the same order.
class fieldmover
{
public:
    // Saving into the values.
    explicit fieldmover(statebundle::fieldvalues& into) : into(&into) {}
    // Restoring from them.
    explicit fieldmover(const statebundle::fieldvalues& from) : from(&from) {}

    template <class T> void move(T& field)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        if (into != nullptr)
        {
            const auto* bytes = reinterpret_cast<const unsigned char*>(&field);
            into->bytes.insert(into->bytes.end(), bytes, bytes + sizeof field);
        }
        else
        {
            std::memcpy(&field, from->bytes.data() + byte, sizeof field);
            byte += sizeof field;
        }
    }
    void move(std::string& field)
    {
        std::optional<std::string> text = field;
        move(text);
        field = *text;
    }
    void move(std::optional<std::string>& field)
    {
        if (into != nullptr)
        {
            into->texts.push_back(field);
        }
        else
        {
            field = from->texts[text++];
        }
    }
    // One element of a list of truth values, which has no reference of its own.
    void move(std::vector<bool>::reference field)
    {
        bool v = field;
        move(v);
        field = v;
    }

private:
    statebundle::fieldvalues* into = nullptr;
    const statebundle::fieldvalues* from = nullptr;
    size_t byte = 0;
    size_t text = 0;
};

template <class C> struct fieldwalker
{
    C* object;
    fieldmover& mover;

    template <class M> void operator()(const char*, M C::*member) { mover.move(object->*member); }
    template <class M> void operator()(const char*, M C::*member, fieldrange)
    {
        mover.move(object->*member);
    }
    template <class M, class N> void operator()(const char*, M C::*outer, N M::*inner)
    {
        mover.move((object->*outer).*inner);
    }
    template <class M> void operator()(const char*, M* global) { mover.move(*global); }
    template <class L> void list(const char*, L C::*member, int)
    {
        for (auto&& element : object->*member)
        {
            mover.move(element);
        }
    }
    template <class L, class E, class M>
    void each(const char*, const char*, L* global, M E::*member, int count)
    {
        for (int k = 0; k < count && k < int(global->size()); k++)
        {
            mover.move((*global)[k].*member);
        }
    }
    template <class L> void cells(const char*, L C::*member)
    {
        for (auto&& element : object->*member)
        {
            mover.move(element);
        }
    }
};

struct partwalker
{
    Main& m;
    fieldmover& mover;

    template <class F> void part(const char*, F object)
    {
        using C = std::remove_reference_t<decltype(object(m))>;
        if constexpr (!heldwhole<C>)
        {
            fieldwalker<C> w{&object(m), mover};
            C::fields(w);
        }
    }
    template <class F, class U> void slots(const char*, F, U) {}
    template <class C> void statics(const char*)
    {
        fieldwalker<C> w{nullptr, mover};
        C::fields(w);
    }
};

void movefields(Main& m, fieldmover mover)
{
    partwalker walker{m, mover};
    stateparts(walker);
}

// A copy of a record without some of its members, which stay with the game: the members are
// moved aside for the copy and back.
template <class C, class... M> C without(C& record, M C::*... members)
{
    std::tuple<M...> kept{std::move(record.*members)...};
    C copy = record;
    std::tie(record.*members...) = std::move(kept);
    return copy;
}

// Puts a record back from the bundle's copy, keeping the game's own members.
template <class C, class from, class... M>
void restorewithout(C& record, from&& copy, M C::*... members)
{
    std::tuple<M...> kept{std::move(record.*members)...};
    record = std::forward<from>(copy);
    std::tie(record.*members...) = std::move(kept);
}

// The first used slots of a pool.
template <class T> std::vector<T> firstslots(const std::vector<T>& pool, int used)
{
    return {pool.begin(), pool.begin() + std::clamp(used, 0, int(pool.size()))};
}

// Puts back the first of a pool's slots, those the bundle keeps, into a pool of the size it had;
// the slots from there to used are cleared.
template <class T>
void restoreslots(std::vector<T>& pool, const std::vector<T>& kept, size_t size, size_t used)
{
    used = std::min(used, pool.size());
    std::fill(pool.begin() + std::min(kept.size(), used), pool.begin() + used, T());
    pool.resize(size);
    std::copy(kept.begin(), kept.end(), pool.begin());
}
} // namespace

statebundle::statebundle(Main& m)
    : obj(without(m.obj, &entityclass::blocks)), game(*m.game),
      map(without(m.map, &mapclass::tower)),
      script(without(m.script, &scriptclass::library, &scriptclass::commands)), help(m.help),
      textboxes(m.gxgfx.textbox.begin(), m.gxgfx.textbox.begin() + m.gxgfx.ntextbox),
      blocks(firstslots(m.obj.blocks, m.obj.nblocks)), blockslots(m.obj.blocks.size()),
      commands(firstslots(m.script.commands, m.script.scriptlength)),
      commandslots(m.script.commands.size())
{
    // The lists of the parts not held whole come to a few hundred plain values.
    fields.bytes.reserve(4096);
    movefields(m, fieldmover(fields));
}

template <class bundle> void statebundle::restorefrom(bundle&& b, Main& m)
{
    const size_t blocksinuse = size_t(std::max(m.obj.nblocks, 0));
    restorewithout(m.obj, std::forward<bundle>(b).obj, &entityclass::blocks);
    restoreslots(m.obj.blocks, b.blocks, b.blockslots, blocksinuse);
    *m.game = std::forward<bundle>(b).game;
    restorewithout(m.map, std::forward<bundle>(b).map, &mapclass::tower);
    restorewithout(m.script, std::forward<bundle>(b).script, &scriptclass::library,
                   &scriptclass::commands);
    // The lines past the script's length are never read: the next line added overwrites one.
    restoreslots(m.script.commands, b.commands, b.commandslots, 0);
    m.help = std::forward<bundle>(b).help;
    std::copy(b.textboxes.begin(), b.textboxes.end(), m.gxgfx.textbox.begin());
    movefields(m, fieldmover(std::as_const(b.fields)));
}

void statebundle::restore(Main& m) const&
{
    restorefrom(*this, m);
}

void statebundle::restore(Main& m) &&
{
    restorefrom(std::move(*this), m);
}
