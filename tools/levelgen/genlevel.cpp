#include "levelgen/genlevel.h"

#include "levelgen/genobjects.h"
#include "levelgen/genshape.h"
#include "levelgen/genwriter.h"
#include "playerlevels/editorconstants.h"

#include <algorithm>
#include <map>

namespace
{
using roomtiles = std::vector<std::vector<int>>;

// A room's cells as the room compiler shaped them, or its complaint.
struct shapedroom
{
    std::optional<std::string> error;
    roomtiles tiles;
};

// What the rounds of one level's making share. A round that takes one room again leaves the rooms
// composed before it as they were, and most after it too: those are neither shaped nor proved
// again, so a round costs the changed rooms' proofs and one play.
struct madebefore
{
    // By room and cells.
    std::map<std::string, shapedroom> shapes;
    // By all that a room's search can meet (see proofkey): the proof's verdict.
    std::map<std::string, std::optional<std::string>> proofs;
};

std::string roomname(const genbrief& b, int r)
{
    return "room (" + std::to_string(r % b.width) + "," + std::to_string(r / b.width) + ")";
}

class levelbuilder
{
public:
    levelbuilder(const geninputs& in, const genlock* lock, const genprover& prove,
                 const std::vector<int>& passed, madebefore& made)
        : in(in), b(in.brief), lock(lock), prove(prove), passed(passed), made(made)
    {
    }

    std::optional<std::string> run(std::string& document, std::vector<int>& attempts)
    {
        if (auto e = genmaze::build(in, maze))
        {
            return e;
        }
        if (auto e = genroute::build(in, maze, route))
        {
            return e;
        }
        gencompose compose(in, maze, route);
        if (auto e = checklock(compose))
        {
            return e;
        }
        const int n = b.width * b.height;
        rooms.assign(size_t(n), genroom());
        tiles.assign(size_t(n), roomtiles());
        attempts.assign(size_t(n), -1);
        for (int r = 0; r < n; r++)
        {
            gencompose::paint(rooms[r]);
            if (auto e = shape(r, rooms[r], tiles[r]))
            {
                return e;
            }
        }
        for (int r : route.order)
        {
            if (auto e = compose.generated(r) ? candidates(compose, r) : setpiece(compose, r))
            {
                return e;
            }
            attempts[r] = compose.generated(r) ? rooms[r].attempt : -1;
        }
        return assemble(document);
    }

    // Of those rooms, the generated one composed last; -1 when none is generated.
    int lastgenerated(const std::vector<int>& of) const
    {
        for (auto r = route.order.rbegin(); r != route.order.rend(); r++)
        {
            if (!maze.setpieces[*r] && std::find(of.begin(), of.end(), *r) != of.end())
            {
                return *r;
            }
        }
        return -1;
    }

private:
    // Every room the lock names takes candidates, and every one that takes them is named.
    std::optional<std::string> checklock(const gencompose& compose) const
    {
        for (int r = 0; lock && r < b.width * b.height; r++)
        {
            if (lock->attempts[r] >= 0 && !compose.generated(r))
            {
                return lock->path + ":" + std::to_string(lock->lines[r]) + ": " + roomname(b, r) +
                       " takes no candidate: it is a set piece or sealed rock";
            }
            if (lock->attempts[r] < 0 && compose.generated(r))
            {
                return lock->path + ":" + std::to_string(lock->end) + ": " + roomname(b, r) +
                       " is not in the lock";
            }
        }
        return std::nullopt;
    }

    std::optional<std::string> shape(int r, const genroom& room, roomtiles& out) const
    {
        std::string key = std::to_string(r);
        for (const std::string& row : room.rows)
        {
            key += "\n" + row;
        }
        auto known = made.shapes.find(key);
        if (known == made.shapes.end())
        {
            shapedroom s;
            s.error = genshape::shape(b, r, room, s.tiles);
            known = made.shapes.emplace(key, std::move(s)).first;
        }
        out = known->second.tiles;
        if (known->second.error)
        {
            return roomname(b, r) + " cannot be shaped: " + *known->second.error;
        }
        return std::nullopt;
    }

    std::optional<std::string> setpiece(gencompose& compose, int r)
    {
        if (auto e = compose.room(r, 0, rooms[r]))
        {
            return e;
        }
        if (auto e = shape(r, rooms[r], tiles[r]))
        {
            const genpiece& p = *maze.setpieces[r];
            return p.path + ":" + std::to_string(p.line) + ": set piece \"" + p.name + "\" in " +
                   *e;
        }
        return std::nullopt;
    }

    // The lock's candidate, or the first that can be made and passes the proof.
    std::optional<std::string> candidates(gencompose& compose, int r)
    {
        if (lock)
        {
            const int attempt = lock->attempts[r];
            if (auto e = candidate(compose, r, attempt, false))
            {
                return lock->path + ":" + std::to_string(lock->lines[r]) + ": " + roomname(b, r) +
                       " attempt " + std::to_string(attempt) + " cannot be made: " + *e;
            }
            return std::nullopt;
        }
        std::string last = "attempt " + std::to_string(passed[r]) + " plays over " +
                           std::to_string(MAX_STRETCH_FRAMES) + " frames without a checkpoint";
        for (int attempt : order(compose, r))
        {
            const auto e = candidate(compose, r, attempt, true);
            if (!e)
            {
                return std::nullopt;
            }
            last = *e;
        }
        return b.fail("map", roomname(b, r) + ": none of its " + std::to_string(MAX_ATTEMPTS) +
                                 " candidates can be made; the last: " + last);
    }

    // The attempts room r tries: all in turn; after a stretch too long without a checkpoint, the
    // ones past the attempt it played, those that hold a checkpoint first.
    std::vector<int> order(gencompose& compose, int r)
    {
        std::vector<int> out;
        for (int attempt = passed[r] + 1; attempt < MAX_ATTEMPTS; attempt++)
        {
            out.push_back(attempt);
        }
        if (passed[r] >= 0)
        {
            std::stable_partition(out.begin(), out.end(),
                                  [&](int attempt)
                                  { return holdscheckpoint(compose, r, attempt); });
        }
        return out;
    }

    bool holdscheckpoint(gencompose& compose, int r, int attempt)
    {
        genroom room;
        if (compose.room(r, attempt, room))
        {
            return false;
        }
        std::swap(rooms[r], room);
        genobjects objects;
        const bool built = !genobjects::build(in, maze, route, rooms, objects);
        std::swap(rooms[r], room);
        return built && std::any_of(objects.objects.begin(), objects.objects.end(),
                                    [&](const genobject& o) {
                                        return o.t == EDENT_CHECKPOINT &&
                                               o.x / 40 + o.y / 30 * b.width == r;
                                    });
    }

    std::optional<std::string> candidate(gencompose& compose, int r, int attempt, bool proving)
    {
        genroom room;
        roomtiles t;
        if (auto e = compose.room(r, attempt, room))
        {
            return e;
        }
        if (auto e = shape(r, room, t))
        {
            return e;
        }
        if (auto e = repeated(t))
        {
            return e;
        }
        std::swap(rooms[r], room);
        std::swap(tiles[r], t);
        if (proving && prove)
        {
            if (auto e = proved(r))
            {
                std::swap(rooms[r], room);
                std::swap(tiles[r], t);
                return e;
            }
        }
        compose.take(r, rooms[r]);
        return std::nullopt;
    }

    // No two rooms of a level have the same tiles.
    std::optional<std::string> repeated(const roomtiles& t) const
    {
        for (int o = 0; o < int(rooms.size()); o++)
        {
            if (rooms[o].composed() && tiles[o] == t)
            {
                return "it has the same tiles as " + roomname(b, o);
            }
        }
        return std::nullopt;
    }

    // The route's needs of room r.
    genneeds needs(int r) const
    {
        genneeds out;
        out.x = r % b.width;
        out.y = r / b.width;
        out.trinket = route.trinket[r];
        out.wraps = maze.warpdir;
        for (int side = 0; side < 4; side++)
        {
            const int across = maze.neighbour(r, side, b.wrapx, b.wrapy);
            for (int k = 0; k < 4; k++)
            {
                if (!(maze.ports[r][side] >> k & 1))
                {
                    continue;
                }
                const bool first = out.ports.empty() || out.ports.back().side != side;
                if (first && side == route.entry[r])
                {
                    out.entry = int(out.ports.size());
                }
                if (first && across >= 0 && route.onroute[across] && route.parent[across] == r &&
                    route.entry[across] == oppositeside(side))
                {
                    out.onward.push_back(int(out.ports.size()));
                }
                out.ports.push_back({side, k});
            }
        }
        out.entry = route.onroute[r] ? out.entry : -1;
        return out;
    }

    // The proof's verdict on room r as the level now stands; a room that meets nothing new is
    // not searched again.
    std::optional<std::string> proved(int r)
    {
        genobjects objects;
        if (auto e = genobjects::build(in, maze, route, rooms, objects))
        {
            return e;
        }
        const genneeds n = needs(r);
        const std::string key = proofkey(r, n, objects);
        auto known = made.proofs.find(key);
        if (known == made.proofs.end())
        {
            known =
                made.proofs.emplace(key, prove(genwriter::document(in, tiles, objects), n)).first;
        }
        return known->second;
    }

    // Everything of the document a search of room r can meet: what the route needs of it, the
    // warp tokens that land in it, and its own tiles, record and objects and those of every room
    // play steps into as it leaves (a step's last frames are played past the edge or the token).
    // The script library and the start are the brief's, whatever the round.
    std::string proofkey(int r, const genneeds& n, const genobjects& objects) const
    {
        std::string key;
        const auto add = [&key](int v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
        const auto text = [&](const std::string& t)
        {
            add(int(t.size()));
            key += t;
        };
        for (int v : {r, n.entry, int(n.trinket), int(n.ports.size())})
        {
            add(v);
        }
        for (const genport& p : n.ports)
        {
            add(p.side * 4 + p.block);
        }
        for (int k : n.onward)
        {
            add(k);
        }
        for (const genobject& o : objects.objects)
        {
            if (o.t == EDENT_WARP_TOKEN && o.p[0] / 40 == n.x && o.p[1] / 30 == n.y)
            {
                add(o.x);
                add(o.y);
            }
        }
        for (int room : reached(r, objects))
        {
            add(room);
            for (const std::vector<int>& row : tiles[size_t(room)])
            {
                key.append(reinterpret_cast<const char*>(row.data()), row.size() * sizeof(int));
            }
            const genrecord& rec = objects.records[size_t(room % b.width + 20 * (room / b.width))];
            for (int v : {rec.tileset, rec.tilecol, rec.platv, rec.enemytype, rec.warpdir})
            {
                add(v);
            }
            for (int k = 0; k < 4; k++)
            {
                add(rec.plat[k]);
                add(rec.enemy[k]);
            }
            text(rec.name);
            for (const genobject& o : objects.objects)
            {
                if (o.x / 40 + o.y / 30 * b.width != room)
                {
                    continue;
                }
                for (int v : {o.x, o.y, o.t, o.p[0], o.p[1], o.p[2], o.p[3], o.p[4], o.p[5]})
                {
                    add(v);
                }
                text(o.text);
            }
        }
        return key;
    }

    // Room r, the rooms across its four sides (wrapping at the level's bounds, as the room change
    // does) and the rooms its warp tokens land in.
    std::vector<int> reached(int r, const genobjects& objects) const
    {
        const int x = r % b.width;
        const int y = r / b.width;
        std::vector<int> out = {r, x + (y + b.height - 1) % b.height * b.width,
                                (x + 1) % b.width + y * b.width, x + (y + 1) % b.height * b.width,
                                (x + b.width - 1) % b.width + y * b.width};
        for (const genobject& o : objects.objects)
        {
            const bool lands =
                o.p[0] >= 0 && o.p[0] / 40 < b.width && o.p[1] >= 0 && o.p[1] / 30 < b.height;
            if (o.t == EDENT_WARP_TOKEN && o.x / 40 + o.y / 30 * b.width == r && lands)
            {
                out.push_back(o.p[0] / 40 + o.p[1] / 30 * b.width);
            }
        }
        return out;
    }

    std::optional<std::string> assemble(std::string& document) const
    {
        genobjects objects;
        if (auto e = genobjects::build(in, maze, route, rooms, objects))
        {
            return e;
        }
        document = genwriter::document(in, tiles, objects);
        return std::nullopt;
    }

public:
    // Every room as composed.
    std::vector<genroom> rooms;

private:
    const geninputs& in;
    const genbrief& b;
    const genlock* lock;
    const genprover& prove;
    // Per room: the attempts up to this one are passed by (-1: none).
    const std::vector<int>& passed;
    madebefore& made;
    genmaze maze;
    genroute route;
    std::vector<roomtiles> tiles;
};
} // namespace

std::optional<std::string> genlevel::generate(const geninputs& in, const genlock* lock,
                                              const genprover& prove, std::string& document,
                                              std::vector<int>& attempts,
                                              std::vector<genroom>* composed,
                                              const genstretcher& stretch)
{
    const genbrief& b = in.brief;
    std::vector<int> passed(size_t(b.width * b.height), -1);
    madebefore made;
    for (;;)
    {
        levelbuilder builder(in, lock, prove, passed, made);
        auto e = builder.run(document, attempts);
        if (composed)
        {
            *composed = builder.rooms;
        }
        if (e || lock || !stretch)
        {
            return e;
        }
        genstretch played;
        if (auto e = stretch(document, played))
        {
            return b.fail("map", *e);
        }
        if (played.frames <= MAX_STRETCH_FRAMES)
        {
            return std::nullopt;
        }
        const int r = builder.lastgenerated(played.rooms);
        if (r < 0)
        {
            return b.fail("map", "the level plays " + std::to_string(played.frames) +
                                     " frames without a checkpoint through set pieces alone");
        }
        passed[size_t(r)] = attempts[size_t(r)];
    }
}

std::optional<std::string> genlevel::generate(const geninputs& in, std::string& document)
{
    std::vector<int> attempts;
    return generate(in, nullptr, genprover(), document, attempts);
}
