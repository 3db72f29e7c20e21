/*
 * Folds the game's state into one 64-bit number. The entry point hands a parthasher to stateparts;
 * for a part, a pool of slots or a set of statics, it builds a fieldhasher and passes it to the
 * class's own fields function, which calls back with the fields. Every value ends as 64-bit words
 * in one shared hasher, so the visiting order is part of the result. Field names are ignored:
 * renaming a field keeps the digest, moving it in the list does not.
 */
#include "harness/statedigest.h"

#include "shell/stateparts.h"

#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace
{
// Each word is mixed with a key that steps on with every word, so the order counts, and the
// mixed words are summed: the multiplies do not wait on one another, which keeps it cheap enough
// to run after every frame. A change of any one word always changes the sum.
class hasher
{
public:
    uint64_t sum = 0;
    uint64_t key = 0;

    void word(uint64_t w)
    {
        key += 0x9E3779B97F4A7C15ull;
        // The multiplier is odd, so multiplying modulo 2^64 loses nothing, and the shift-xor below
        // can be undone too: two different words at the same position give different terms.
        const uint64_t x = (w ^ key) * 0xBF58476D1CE4E5B9ull;
        sum += x ^ (x >> 31);
    }
    uint64_t result() const
    {
        uint64_t z = (sum ^ (sum >> 30)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    void value(int v) { word(uint32_t(v)); }
    void value(bool v) { word(v ? 1 : 0); }
    void value(uint64_t v) { word(v); }
    void value(double v)
    {
        uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        word(bits);
    }
    void value(const std::string& v)
    {
        // The length goes first, so "ab" then "c" differs from "a" then "bc". Ten bytes make three
        // words: the length, eight bytes, then two bytes padded with zeros.
        word(v.size());
        for (size_t at = 0; at < v.size(); at += 8)
        {
            uint64_t chunk = 0;
            std::memcpy(&chunk, v.data() + at, std::min<size_t>(8, v.size() - at));
            word(chunk);
        }
    }
    void value(const std::optional<std::string>& v)
    {
        word(v ? 1 : 0);
        if (v)
        {
            value(*v);
        }
    }
    void value(const rectd& r)
    {
        for (double v : {r.x, r.y, r.w, r.h})
        {
            value(v);
        }
    }
    void value(const std::vector<int>& cells)
    {
        // Two cells share a word to halve the work: five cells give the count, two packed pairs
        // and one single.
        word(cells.size());
        size_t at = 0;
        for (; at + 1 < cells.size(); at += 2)
        {
            word(uint64_t(uint32_t(cells[at])) << 32 | uint32_t(cells[at + 1]));
        }
        if (at < cells.size())
        {
            value(cells[at]);
        }
    }
    template <class L> void value(const L& list)
    {
        word(list.size());
        for (auto element : list)
        {
            // The conversion matters for vector<bool>, whose elements are proxies: it turns them
            // into bool so that the right overload is chosen.
            value(typename L::value_type(element));
        }
    }
};

// One object's field list, each field hashed.
template <class C> struct fieldhasher
{
    C* object;
    hasher& h;

    template <class M> void operator()(const char*, M C::*member) { h.value(object->*member); }
    template <class M> void operator()(const char*, M C::*member, fieldrange)
    {
        h.value(object->*member);
    }
    template <class M, class N> void operator()(const char*, M C::*outer, N M::*inner)
    {
        h.value((object->*outer).*inner);
    }
    template <class M> void operator()(const char*, M* global) { h.value(*global); }
    template <class L> void list(const char*, L C::*member, int) { h.value(object->*member); }
    template <class L> void cells(const char*, L C::*member) { h.value(object->*member); }
    template <class L, class E, class M>
    void each(const char*, const char*, L* global, M E::*member, int count)
    {
        for (int k = 0; k < count && k < int(global->size()); k++)
        {
            h.value((*global)[k].*member);
        }
    }
};

struct parthasher
{
    Main& m;
    hasher& h;

    template <class F> void part(const char*, F object)
    {
        using C = std::remove_reference_t<decltype(object(m))>;
        fieldhasher<C> f{&object(m), h};
        C::fields(f);
    }
    template <class F, class U> void slots(const char*, F pool, U used)
    {
        auto& slots = pool(m);
        using C = typename std::remove_reference_t<decltype(slots)>::value_type;
        // Clamped to the pool: 70 used of 50 slots hashes 50. Leftovers in slots past n do not
        // count.
        const int n = std::min(used(m), int(slots.size()));
        h.value(n);
        for (int i = 0; i < n; i++)
        {
            fieldhasher<C> f{&slots[i], h};
            C::fields(f);
        }
    }
    template <class C> void statics(const char*)
    {
        // There is no object here, so the field list may name only globals; a member pointer would
        // read through null.
        fieldhasher<C> f{nullptr, h};
        C::fields(f);
    }
};
} // namespace

uint64_t statedigest(Main& m)
{
    hasher h;
    parthasher p{m, h};
    stateparts(p);
    return h.result();
}
