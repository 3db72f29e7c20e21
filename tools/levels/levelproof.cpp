/*
 * Proves that a whole level can be finished, from what is known of each room alone. Each room
 * gives a matrix with a row for each way in, telling which exits and targets can be reached from
 * there; a node is such a row together with the flags set in the level so far. The search links
 * nodes outward from the start, then looks for targets not reached, an order that takes them all
 * before the last crewmate, and traps. Proving and checking share that search and differ in where
 * the matrices come from: fresh room searches, or the certificate's rows.
 */
#include "levels/levelproof.h"

#include "levels/levelfairness.h"

#include "rooms/roomexits.h"
#include "rooms/searchworkers.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <type_traits>

namespace
{
std::string roomname(int x, int y)
{
    return "room (" + std::to_string(x) + "," + std::to_string(y) + ")";
}

// Null when no target has the name. The pointer leads into the rooms' own list, so it holds as
// long as that list is left alone.
const levelroomproof::target* findtarget(const levelroomproof& rooms, const std::string& name)
{
    for (const levelroomproof::target& t : rooms.targets)
    {
        if (t.name == name)
        {
            return &t;
        }
    }
    return nullptr;
}

// A room's matrix and its fairness faults as a worker sends them: every field, values byte for
// byte and each text or list after its length, so the matrix comes back as it was made.
class packer
{
public:
    std::string bytes;

    template <class T> void put(const T& v)
    {
        // Keeps a class from being copied byte for byte, which would send pointers instead of what
        // they lead to.
        static_assert(std::is_arithmetic_v<T>);
        bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    void put(const std::string& t)
    {
        put(t.size());
        bytes += t;
    }
    template <class L> void putlist(const L& list)
    {
        put(list.size());
        for (const auto& v : list)
        {
            put(v);
        }
    }
    void put(const roommatrix::entrance& e)
    {
        // The order here must be that of the reading side, since nothing in the bytes tells one
        // field from another. The side goes out as an int and is read back as one by the char
        // overload of get.
        for (int v : {e.kind, int(e.side), e.first, e.last, e.gravity, e.token})
        {
            put(v);
        }
        put(e.target);
        put(e.origin);
        putlist(e.before);
        put(e.x);
        put(e.y);
    }
    void put(const roommatrix::exit& e)
    {
        for (int v : {int(e.side), e.first, e.last, e.gravity, e.token})
        {
            put(v);
        }
    }
    void put(const roommatrix::row& r)
    {
        put(r.from);
        putlist(r.exits);
        putlist(r.targets);
        put(r.cut);
        put(r.trap);
        // The count goes first, so that the reader knows how many pairs of fact and steps follow.
        put(r.witnesses.size());
        for (const auto& [fact, steps] : r.witnesses)
        {
            put(fact);
            put(steps);
        }
    }
    void put(const roommatrix& m)
    {
        put(m.x);
        put(m.y);
        putlist(m.flags);
        putlist(m.rows);
        putlist(m.slots);
        put(m.states);
    }
};

// Reads what a packer wrote; a short or long answer is a fault, as if the worker had failed.
class unpacker
{
public:
    explicit unpacker(const std::string& bytes) : bytes(bytes) {}

    template <class T> void get(T& v)
    {
        static_assert(std::is_arithmetic_v<T>);
        // A value that would run past the end is left as it was and marks the answer short. Reads
        // after it may still go on, so what was read counts only once whole() has said yes.
        if (at + sizeof v > bytes.size())
        {
            shortfall = true;
            return;
        }
        std::memcpy(&v, bytes.data() + at, sizeof v);
        at += sizeof v;
    }
    void get(std::string& t)
    {
        size_t n = 0;
        get(n);
        // Compares the length with what is left rather than adding it to the position, as a broken
        // length could overflow the sum. The position never passes the end, so the subtraction
        // cannot wrap.
        if (shortfall || n > bytes.size() - at)
        {
            shortfall = true;
            return;
        }
        t = bytes.substr(at, n);
        at += n;
    }
    template <class E, class L> void getlist(L& list, const auto& add)
    {
        size_t n = 0;
        get(n);
        // Stopping at a shortfall keeps a broken count from filling the list with empty entries.
        for (size_t k = 0; k < n && !shortfall; k++)
        {
            E v{};
            get(v);
            add(list, std::move(v));
        }
    }
    template <class E> void getlist(std::vector<E>& list)
    {
        getlist<E>(list, [](std::vector<E>& l, E&& v) { l.push_back(std::move(v)); });
    }
    template <class E> void getlist(std::set<E>& list)
    {
        getlist<E>(list, [](std::set<E>& l, E&& v) { l.insert(std::move(v)); });
    }
    // Preferred to the template for a char, as it must be: the writer sends an int, and reading
    // one byte would put every later field out of place.
    void get(char& c)
    {
        int v = 0;
        get(v);
        c = char(v);
    }
    void get(roommatrix::entrance& e)
    {
        get(e.kind);
        get(e.side);
        for (int* v : {&e.first, &e.last, &e.gravity, &e.token})
        {
            get(*v);
        }
        get(e.target);
        get(e.origin);
        getlist(e.before);
        get(e.x);
        get(e.y);
    }
    void get(roommatrix::exit& e)
    {
        get(e.side);
        for (int* v : {&e.first, &e.last, &e.gravity, &e.token})
        {
            get(*v);
        }
    }
    void get(roommatrix::row& r)
    {
        get(r.from);
        getlist(r.exits);
        getlist(r.targets);
        get(r.cut);
        get(r.trap);
        size_t n = 0;
        get(n);
        for (size_t k = 0; k < n && !shortfall; k++)
        {
            std::string fact;
            std::string steps;
            get(fact);
            get(steps);
            r.witnesses[fact] = steps;
        }
    }
    void get(roommatrix& m)
    {
        get(m.x);
        get(m.y);
        getlist(m.flags);
        getlist(m.rows);
        getlist(m.slots);
        get(m.states);
    }
    // Whether all of it was read, and no more.
    bool whole() const { return !shortfall && at == bytes.size(); }

private:
    // A reference, not a copy: the bytes must outlive the reader.
    const std::string& bytes;
    size_t at = 0;
    bool shortfall = false;
};
} // namespace

// Gives the index of the room's matrix for the flags set in the level, making the matrix the first
// time it is asked for. Indexes are handed out instead of references because the list goes on
// growing during the search.
size_t levelproof::matrixof(levelroomproof& rooms, int x, int y, const std::vector<int>& world)
{
    std::vector<int> flags;
    const std::vector<int> tested = rooms.tested(x, y);
    // Only flags the room tests can change it, so the others are cut away: with 2, 5 and 9 set and
    // a room that tests 5 and 7, the key is 5 alone, shared with an entry where just 5 is set.
    // Both lists must be sorted.
    std::set_intersection(world.begin(), world.end(), tested.begin(), tested.end(),
                          std::back_inserter(flags));
    if (const auto known = byroom.find({x, y, flags}); known != byroom.end())
    {
        return known->second;
    }
    const size_t at = matrices.size();
    if (given)
    {
        const auto held = std::find_if(given->begin(), given->end(),
                                       [&](const roommatrix& m)
                                       { return m.x == x && m.y == y && m.flags == flags; });
        // A room the certificate lacks gets a matrix without rows, so that the index returned is
        // valid and the search goes on past it. As it is kept by its key like the others, the
        // failure is written once.
        roommatrix asked;
        asked.x = x;
        asked.y = y;
        asked.flags = flags;
        if (held == given->end())
        {
            failures.push_back(asked.place() + ": the certificate holds no rows of it");
        }
        matrices.push_back(held != given->end() ? *held : asked);
    }
    else if (auto made = foreseen.find({x, y, flags}); made != foreseen.end())
    {
        // Can be moved out, since the next call for the same key is answered from byroom.
        matrices.push_back(std::move(made->second));
    }
    else
    {
        matrices.push_back(rooms.room(x, y, levelroomproof::LIMIT, flags));
    }
    // Fairness is held once for each room, whatever flags it is entered with; the insert tells
    // whether this is the first time.
    if (fair.insert({x, y}).second)
    {
        const auto made = foreseenfair.find({x, y});
        const std::vector<std::string> unfair =
            made != foreseenfair.end() ? made->second
                                       : levelfairness::check(rooms, x, y, rooms.difficulty);
        failures.insert(failures.end(), unfair.begin(), unfair.end());
    }
    if (progress)
    {
        progress(matrices.back());
    }
    byroom[{x, y, flags}] = at;
    return at;
}

// The number of the node for this row and these flags, adding it if it is new. The size of the
// list is the number a new node will get, so the push must follow at once for the map and the list
// to agree.
size_t levelproof::nodefor(size_t matrix, size_t row, const std::vector<int>& world)
{
    const auto [at, added] = nodeof.emplace(std::tuple(matrix, row, world), nodes.size());
    if (added)
    {
        nodes.push_back({matrix, row, world, {}});
    }
    return at->second;
}

// Finds the nodes play can go on to from this one: through each exit into the room beyond, and
// after each target on within the same room. Matrices and nodes not met before are made on the
// way.
void levelproof::link(levelroomproof& rooms, size_t at)
{
    const size_t mine = nodes[at].matrix;
    // Row and flags are copied because the calls below add to the matrices and nodes, which may
    // move what a reference points to.
    const roommatrix::row row = matrices[mine].rows[nodes[at].row];
    const std::vector<int> world = nodes[at].world;
    const int x = matrices[mine].x;
    const int y = matrices[mine].y;
    std::vector<size_t> next;
    // Adds a node for each row of a matrix whose way in fits, with the flags given; several rows
    // may fit one exit.
    const auto into = [&](size_t matrix, const std::vector<int>& then, auto&& fits)
    {
        for (size_t k = 0; k < matrices[matrix].rows.size(); k++)
        {
            if (fits(matrices[matrix].rows[k].from))
            {
                next.push_back(nodefor(matrix, k, then));
            }
        }
    };
    for (const roommatrix::exit& e : row.exits)
    {
        // A token leads to the landing rows of that same token, and it has no side to look beyond,
        // hence the continue.
        if (e.token >= 0)
        {
            for (const levelroomproof::token& t : rooms.tokens)
            {
                if (t.object == e.token)
                {
                    into(matrixof(rooms, t.tox, t.toy, world), world,
                         [&](const roommatrix::entrance& w)
                         { return w.kind == roommatrix::LANDING && w.token == e.token; });
                }
            }
            continue;
        }
        // The game numbers rooms from 100, the level from 0, so 100 is added for the call and
        // taken off the answer.
        const auto [nx, ny] =
            roomexits::beyond(100 + x, 100 + y, e.side, rooms.width, rooms.height);
        into(matrixof(rooms, nx - 100, ny - 100, world), world,
             [&](const roommatrix::entrance& w) { return roommatrix::leadsinto(e, w); });
    }
    for (const std::string& t : row.targets)
    {
        const std::vector<int> set = roommatrix::flagsof(t);
        // A target that sets no flag leaves the level's flags as they are, and play goes on from
        // the row that follows it.
        if (set.empty())
        {
            into(mine, world,
                 [&](const roommatrix::entrance& w)
                 { return w.kind == roommatrix::AFTER && w.target == t; });
            continue;
        }
        // On from the way in of the flags now set in the room, with them set in the level.
        roommatrix::entrance after;
        after.kind = roommatrix::AFTER;
        after.target = t;
        after.before = row.from.flagsset();
        // Kept sorted and without repeats, because the list is part of the node's key and is
        // intersected as a sorted range: 5 added to 2 and 7 gives 2, 5, 7.
        std::vector<int> then = world;
        then.insert(then.end(), set.begin(), set.end());
        std::sort(then.begin(), then.end());
        then.erase(std::unique(then.begin(), then.end()), then.end());
        // Stays in the matrix the room was entered with, since the player has not left it. The new
        // flags go with the node and pick the matrix of the next room entered. Rows are matched by
        // the flags set in the room, not by the target's name, so that different orders of setting
        // them meet in one row.
        into(mine, then,
             [&](const roommatrix::entrance& w)
             {
                 return w.kind == roommatrix::AFTER && !roommatrix::flagsof(w.target).empty() &&
                        w.flagsset() == after.flagsset();
             });
    }
    // Stored last and through the index, as the list of nodes may have moved since the start of
    // the call.
    nodes[at].next = next;
}

// Marks the nodes play can come to from one node, itself included. Each is marked when it is put
// on the stack, so circles among rooms end.
std::vector<bool> levelproof::reach(size_t from) const
{
    std::vector<bool> seen(nodes.size(), false);
    std::vector<size_t> todo{from};
    seen[from] = true;
    while (!todo.empty())
    {
        const size_t k = todo.back();
        todo.pop_back();
        for (size_t n : nodes[k].next)
        {
            if (!seen[n])
            {
                seen[n] = true;
                todo.push_back(n);
            }
        }
    }
    return seen;
}

std::string levelproof::where(size_t at) const
{
    // The same row is reached with other flags set elsewhere in the level.
    const std::vector<int>& world = nodes[at].world;
    const bool more = world != matrices[nodes[at].matrix].flags;
    return where(nodes[at].matrix, nodes[at].row) +
           (more ? " (flags " + roommatrix::flaglist(world) + " set)" : "");
}

std::string levelproof::where(size_t matrix, size_t row) const
{
    const roommatrix& m = matrices[matrix];
    return m.place() + " from " + m.rows[row].from.name();
}

bool levelproof::takes(size_t at, const std::string& target) const
{
    return matrices[nodes[at].matrix].rows[nodes[at].row].targets.count(target) > 0;
}

levelproof levelproof::prove(levelroomproof& rooms, int lastx, int lasty,
                             const std::function<void(const roommatrix&)>& progress, int jobs)
{
    levelproof p;
    p.progress = progress;
    p.jobs = jobs;
    p.search(rooms, lastx, lasty);
    return p;
}

// Replays the witnesses of the certificate's matrices in the rooms, then runs the same search as a
// proof, with the rows taken from the certificate instead of searched anew. A certificate that
// cannot be read ends the check at once.
levelproof levelproof::check(levelroomproof& rooms, const std::vector<std::string>& certificate,
                             int lastx, int lasty)
{
    levelproof p;
    std::vector<roommatrix> held;
    if (auto error = roommatrix::read(certificate, held))
    {
        p.failures.push_back(*error);
        return p;
    }
    for (const roommatrix& m : held)
    {
        const std::vector<std::string> f = rooms.replay(m, p.witnesses);
        p.failures.insert(p.failures.end(), f.begin(), f.end());
    }
    // Points to a local list, so it is cleared before the proof is returned; otherwise it would
    // outlive what it points to.
    p.given = &held;
    p.search(rooms, lastx, lasty);
    p.given = nullptr;
    // The text is compared as well, since rows that replay may still stand under head lines that
    // do not match them. The difference is reported only if nothing else failed.
    if (const auto d = differs(p.lines(rooms), certificate); d && p.failures.empty())
    {
        p.failures.push_back("the search over the certificate's rows writes " + *d);
    }
    return p;
}

std::optional<std::string> levelproof::differs(const std::vector<std::string>& written,
                                               const std::vector<std::string>& certificate)
{
    // Given both ends, mismatch copes with lists of unequal length: if the certificate stops after
    // two equal lines, the third written line is quoted against "nothing more".
    const auto [mine, theirs] =
        std::mismatch(written.begin(), written.end(), certificate.begin(), certificate.end());
    if (mine == written.end() && theirs == certificate.end())
    {
        return std::nullopt;
    }
    const auto quoted = [](const auto& at, const auto& end)
    { return at == end ? std::string("nothing more") : "'" + *at + "'"; };
    return quoted(mine, written.end()) + " where the certificate has " +
           quoted(theirs, certificate.end());
}

// Has the rooms searched by workers ahead of time and keeps the answers for matrixof to pick up.
// False when an answer failed or came back incomplete, with the failure already written.
bool levelproof::foresee(levelroomproof& rooms, int most)
{
    // Every room, entered with each set of the flags its scripts test: the search below takes
    // those it comes to. The first of each room holds its fairness faults as well, as the room
    // is held to them once.
    std::vector<std::tuple<int, int, std::vector<int>>> asked;
    std::vector<searchworkers::job> jobs;
    for (int y = 0; y < rooms.height; y++)
    {
        for (int x = 0; x < rooms.width; x++)
        {
            const std::vector<int> tested = rooms.tested(x, y);
            // Each bit of the number stands for one tested flag: with 3 and 8 tested there are
            // four jobs, and number 2 enters the room with 8 alone. The flags keep the order of
            // the tested list, as the key made in matrixof does.
            for (size_t set = 0; set < (size_t(1) << tested.size()); set++)
            {
                std::vector<int> flags;
                for (size_t k = 0; k < tested.size(); k++)
                {
                    if (set >> k & 1)
                    {
                        flags.push_back(tested[k]);
                    }
                }
                asked.emplace_back(x, y, flags);
                // Flags and coordinates are captured by value, as the loop's own are gone when the
                // job runs; the rooms are captured by reference and must last until the run is
                // over.
                jobs.push_back(
                    [&rooms, x, y, flags, first = set == 0]
                    {
                        packer out;
                        out.put(rooms.room(x, y, levelroomproof::LIMIT, flags));
                        // Written for every set, empty after the first, so that each answer has
                        // the same two parts for the reader below.
                        out.putlist(first ? levelfairness::check(rooms, x, y, rooms.difficulty)
                                          : std::vector<std::string>());
                        return out.bytes;
                    });
            }
        }
    }
    searchworkers workers;
    workers.most = most;
    bool heard = true;
    workers.run(jobs,
                [&](size_t k, const searchworkers::answer& a)
                {
                    const auto& [x, y, flags] = asked[k];
                    roommatrix m;
                    std::vector<std::string> unfair;
                    unpacker in(a.bytes);
                    if (!a.failure)
                    {
                        in.get(m);
                        in.getlist(unfair);
                    }
                    if (a.failure || !in.whole())
                    {
                        // Names the room and gives the worker's own reason, or says that the bytes
                        // were too few or too many.
                        failures.push_back(roomname(x, y) + ": its search came to nothing: " +
                                           a.failure.value_or("its worker's answer is not whole"));
                        heard = false;
                        return false;
                    }
                    if (flags.empty())
                    {
                        // The entry with no flags is the one job of the room that carried its
                        // fairness faults.
                        foreseenfair[{x, y}] = unfair;
                    }
                    foreseen[asked[k]] = std::move(m);
                    return true;
                });
    return heard;
}

// The part that proving and checking share. It returns early, with a failure noted, when the rooms
// hold an error, no last crewmate is found, the workers fail or the start has no row.
void levelproof::search(levelroomproof& rooms, int lastx, int lasty)
{
    levelproof& p = *this;
    if (rooms.error)
    {
        p.failures.push_back(*rooms.error);
        return;
    }
    for (const levelroomproof::target& t : rooms.targets)
    {
        // A negative column means any room will do. The loop does not stop at a match, so the last
        // crewmate listed among those that fit is taken.
        const bool here = lastx < 0 || (t.x == lastx && t.y == lasty);
        if (t.name.rfind("crewmate", 0) == 0 && here)
        {
            p.last = t.name;
            p.lastx = t.x;
            p.lasty = t.y;
        }
    }
    if (p.last.empty())
    {
        p.failures.push_back(lastx < 0 ? "the level has no crewmate"
                                       : roomname(lastx, lasty) + " holds no crewmate");
        return;
    }
    // Set before the searches below, so that they are made with the last crewmate known.
    rooms.last = p.last;
    // With a certificate or a single job nothing is searched ahead; matrixof then gets each matrix
    // when a link first needs it.
    if (!given && jobs > 1 && !foresee(rooms, jobs))
    {
        return;
    }
    const size_t startroom = p.matrixof(rooms, rooms.startx, rooms.starty, {});
    // Stays at this value if no row of the starting room is a start, since 0 is a node's number.
    // The level begins with no flags set.
    size_t start = SIZE_MAX;
    for (size_t k = 0; k < p.matrices[startroom].rows.size(); k++)
    {
        if (p.matrices[startroom].rows[k].from.kind == roommatrix::START)
        {
            start = p.nodefor(startroom, k, {});
        }
    }
    if (start == SIZE_MAX)
    {
        p.failures.push_back(roomname(rooms.startx, rooms.starty) + ": the start is outside it");
        return;
    }
    // Out from the start, proving each room the first time the search comes to it.
    std::vector<bool> reached{};
    std::vector<size_t> todo{start};
    while (!todo.empty())
    {
        const size_t k = todo.back();
        todo.pop_back();
        // The link made in the last turn may have added nodes, so the mask grows before it is
        // read. A node may wait on the stack more than once; the test below lets it be linked only
        // once.
        reached.resize(p.nodes.size(), false);
        if (reached[k])
        {
            continue;
        }
        reached[k] = true;
        p.link(rooms, k);
        todo.insert(todo.end(), p.nodes[k].next.begin(), p.nodes[k].next.end());
    }
    reached.resize(p.nodes.size(), false);
    // A search that met its limit may reach more than its row says, traps among it.
    for (size_t m = 0; m < p.matrices.size(); m++)
    {
        // Goes over the rows of each matrix made, whether or not the search came in by that way.
        for (size_t r = 0; r < p.matrices[m].rows.size(); r++)
        {
            if (p.matrices[m].rows[r].cut)
            {
                p.failures.push_back(p.where(m, r) + ": the search was cut short at its limit of " +
                                     std::to_string(levelroomproof::LIMIT) + " states");
            }
        }
    }
    bool all = true;
    for (const levelroomproof::target& t : rooms.targets)
    {
        bool found = false;
        for (size_t k = 0; k < p.nodes.size(); k++)
        {
            // It is enough that one reached node takes the target, whichever way in and flags it
            // has.
            found = found || (reached[k] && p.takes(k, t.name));
        }
        if (!found)
        {
            p.failures.push_back(roomname(t.x, t.y) + ": " + t.name +
                                 " is not reached from the start");
        }
        all = all && found;
    }
    // Order and traps are judged only once each target can be reached; a missing one has its own
    // line above.
    if (all)
    {
        p.checkorder(rooms, reached);
        p.checktraps(reached);
    }
}

// Looks for one order that takes the other targets and still leaves the last crewmate within
// reach. Each target is measured by how many nodes remain reachable after it, the targets are
// sorted by that count, and each must still lead to the next.
void levelproof::checkorder(const levelroomproof& rooms, const std::vector<bool>& reached)
{
    // Each target but the last crewmate, with what can still be reached once it is taken.
    struct taken
    {
        std::string name;
        std::vector<bool> then;
        size_t count = 0;
    };
    std::vector<taken> order;
    for (const levelroomproof::target& t : rooms.targets)
    {
        if (t.name == last)
        {
            continue;
        }
        // Where the flags set before it differ, the way on from it that leaves the most.
        taken k{t.name, std::vector<bool>(nodes.size(), false), 0};
        for (size_t n = 0; n < nodes.size(); n++)
        {
            const roommatrix::entrance& w = matrices[nodes[n].matrix].rows[nodes[n].row].from;
            // These rows are where play goes on once the target is taken; nodes the search did not
            // reach say nothing about it.
            if (w.kind == roommatrix::AFTER && w.target == t.name && reached[n])
            {
                const std::vector<bool> then = reach(n);
                const size_t count = size_t(std::count(then.begin(), then.end(), true));
                // Among equal counts the first is kept. A target with no such node keeps an empty
                // mask and a count of 0, so nothing can follow it in the test below.
                if (count > k.count)
                {
                    k.then = then;
                    k.count = count;
                }
            }
        }
        order.push_back(k);
    }
    // Taking a target never opens a way, so if there is an order at all, each target leaves
    // less to reach than the one before it: the order of what is left, most first.
    std::stable_sort(order.begin(), order.end(),
                     [](const taken& a, const taken& b) { return a.count > b.count; });
    const auto canstill = [&](const taken& after, const std::string& target)
    {
        for (size_t n = 0; n < nodes.size(); n++)
        {
            if (after.then[n] && takes(n, target))
            {
                return true;
            }
        }
        return false;
    };
    for (size_t k = 0; k < order.size(); k++)
    {
        // With A, B and C leaving 30, 22 and 9 nodes, the pairs tested are A to B, B to C, and C
        // to the last crewmate.
        const std::string next = k + 1 < order.size() ? order[k + 1].name : last;
        if (!canstill(order[k], next))
        {
            // Both lookups find their target, as the names in the order and the last one were
            // taken from this same list.
            const levelroomproof::target* at = findtarget(rooms, order[k].name);
            const levelroomproof::target* then = findtarget(rooms, next);
            failures.push_back(roomname(at->x, at->y) + " after " + order[k].name + ": " + next +
                               (next == last ? " (the last crewmate)" : "") + " in " +
                               roomname(then->x, then->y) +
                               " can no longer be reached, so no order takes every target "
                               "before the last crewmate");
            // One broken step spoils the order, so only the first is reported.
            return;
        }
    }
}

// Reports each reached node from which the game can no longer be finished. Walking backwards once
// from the nodes that take the last crewmate marks all that still lead there, which spares a
// separate walk from each node.
void levelproof::checktraps(const std::vector<bool>& reached)
{
    // Where the last crewmate can still be reached from: back from every way it is taken.
    std::vector<std::vector<size_t>> back(nodes.size());
    std::vector<bool> alive(nodes.size(), false);
    std::vector<size_t> todo;
    for (size_t k = 0; k < nodes.size(); k++)
    {
        for (size_t n : nodes[k].next)
        {
            back[n].push_back(k);
        }
        // Only reached nodes that take the last crewmate begin the walk; a node that takes it is
        // itself no dead end.
        if (reached[k] && takes(k, last))
        {
            alive[k] = true;
            todo.push_back(k);
        }
    }
    while (!todo.empty())
    {
        const size_t k = todo.back();
        todo.pop_back();
        for (size_t from : back[k])
        {
            if (!alive[from])
            {
                alive[from] = true;
                todo.push_back(from);
            }
        }
    }
    for (size_t k = 0; k < nodes.size(); k++)
    {
        const roommatrix::row& row = matrices[nodes[k].matrix].rows[nodes[k].row];
        if (!reached[k])
        {
            continue;
        }
        // The row's own trap goes first, as it holds even where the last crewmate can be reached
        // from the same way in. A node thus gets one line, not two.
        if (!row.trap.empty())
        {
            failures.push_back(where(k) + ": a trap: the player can be shut in at " + row.trap);
        }
        else if (!alive[k])
        {
            failures.push_back(where(k) + ": a trap: the last crewmate can no longer be reached");
        }
    }
}

// Writes the proof as the certificate's text: three head lines, then the lines of each matrix. The
// check compares its own output with the certificate line by line, so a change of wording or order
// here makes certificates written before it fail.
std::vector<std::string> levelproof::lines(const levelroomproof& rooms) const
{
    int trinkets = 0;
    for (const levelroomproof::target& t : rooms.targets)
    {
        // A name that begins with t counts as a trinket, and the remaining targets are written as
        // crewmates.
        trinkets += t.name[0] == 't';
    }
    size_t ways = 0;
    // Pointers are sorted and the matrices left in place, because nodes refer to them by index.
    std::vector<const roommatrix*> sorted;
    for (const roommatrix& m : matrices)
    {
        ways += m.rows.size();
        sorted.push_back(&m);
    }
    // By room row, then column, then flags, so that the text does not depend on the order in which
    // the search came to the rooms.
    std::sort(sorted.begin(), sorted.end(),
              [](const roommatrix* a, const roommatrix* b)
              { return std::tie(a->y, a->x, a->flags) < std::tie(b->y, b->x, b->flags); });
    std::vector<std::string> out = {
        "level " + std::to_string(rooms.width) + "x" + std::to_string(rooms.height) +
            ", start in room " + std::to_string(rooms.startx) + "," + std::to_string(rooms.starty) +
            " at " + std::to_string(int(rooms.startpx)) + "," + std::to_string(int(rooms.startpy)),
        "last " + last + " in room " + std::to_string(lastx) + "," + std::to_string(lasty),
        "targets " + std::to_string(trinkets) + " trinkets, " +
            std::to_string(rooms.targets.size() - trinkets) + " crewmates; rooms proved " +
            std::to_string(matrices.size()) + ", ways in " + std::to_string(ways)};
    for (const roommatrix* m : sorted)
    {
        const std::vector<std::string> l = m->lines();
        out.insert(out.end(), l.begin(), l.end());
    }
    return out;
}
