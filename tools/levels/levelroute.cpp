/*
 * Turns a replayed run through a level into ratings per room, a critical path and two text
 * reports. The constructor does the reckoning: it first rates each room from the replay's samples,
 * then finds the way from the first stay's room to the room of the crewmate taken last, and marks
 * and ranks the rooms on it. The lookups and the report builders are const and read what the
 * constructor left. Rooms are passed about as single numbers and turned into column and row only
 * for printing.
 */
#include "levels/levelroute.h"

#include "levels/levelmap.h"
#include "levels/levelreplay.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>

namespace
{
constexpr double FRAMES_PER_SECOND = 30;
// A block of a room, in pixels: the pieces' size, which the ratings are calibrated on.
constexpr int BLOCK_PIXELS = 80;
constexpr int BLOCKS_ACROSS = 4;

std::string seconds(int frames)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", frames / FRAMES_PER_SECOND);
    return text;
}

// The block is chosen by the middle of the player's box, not its corner. With x 150, w 20, y 90
// and h 20 the middle is (160, 100), so column 2, row 1 and block 2 + 1 * 4 = 6, though the left
// edge is still in column 1.
int blockof(const ratingsample& s)
{
    return (s.x + s.w / 2) / BLOCK_PIXELS + (s.y + s.h / 2) / BLOCK_PIXELS * BLOCKS_ACROSS;
}

// The highest rating of the stay's blocks.
int ratestay(const std::vector<ratingsample>& stay)
{
    // Samples are gathered by block whatever their order, so a block the player leaves and comes
    // back to within one stay is rated once, on both visits together.
    std::map<int, std::vector<ratingsample>> byblock;
    for (const ratingsample& s : stay)
    {
        byblock[blockof(s)].push_back(s);
    }
    // Ratings start from 1, so a stay never rates lower; 0 is left to mean a room with no rating.
    int rating = 1;
    for (const auto& [block, samples] : byblock)
    {
        rating = std::max(rating, levelrating::rate(levelrating::count(samples)));
    }
    return rating;
}

// Adds one stay's counts to a room's running total. Every count is summed but near, which keeps
// the smaller of the two.
void add(levelrating::counts& to, const levelrating::counts& c)
{
    to.passes += c.passes;
    to.flips += c.flips;
    to.waits += c.waits;
    to.gaps += c.gaps;
    to.timed += c.timed;
    to.exact += c.exact;
    to.near = std::min(to.near, c.near);
    to.frames += c.frames;
}
} // namespace

levelroute::levelroute(const levelmap& level, const levelreplay& replay)
    : level(level), replay(replay)
{
    // Must come first: crossed() and the critical marks below work on the rooms that this fills
    // in.
    rate();
    const int start =
        replay.stays.empty() ? 0 : level.room(replay.stays.front().rx, replay.stays.front().ry);
    // The last crewmate is the one the replay rescues last.
    int last = -1;
    // Takings are read in order and each crewmate overwrites the one before, so the last stands;
    // trinkets leave it alone. With no crewmate taken, last stays -1 and the critical path is
    // empty.
    for (const levelreplay::taking& t : replay.takings)
    {
        last = t.crewmate ? roomof(t) : last;
    }
    critical = last >= 0 ? playedway(start, last) : std::vector<int>{};
    std::vector<int> ratings;
    for (int room : critical)
    {
        const roomrating* r = crossed(room);
        // A room on the path that has no samples counts as 0 and so pulls the median down.
        ratings.push_back(r ? r->rating : 0);
        for (roomrating& each : rooms)
        {
            each.critical = each.critical || each.room == room;
        }
    }
    std::sort(ratings.begin(), ratings.end());
    if (!ratings.empty())
    {
        // The lower middle for an even number of rooms: ratings 1, 2, 4, 5 give index (4 - 1) / 2
        // = 1, a median of 2.
        median = ratings[(ratings.size() - 1) / 2];
        highest = ratings.back();
    }
}

void levelroute::rate()
{
    // The samples of one stay run on while the room stays the same.
    std::map<int, roomrating> byroom;
    // Each pass takes one run of samples with the same room, from up to but not including to. The
    // inner loop takes in at least the sample it starts on, so from always moves forward.
    for (size_t from = 0; from < replay.samples.size();)
    {
        const int room = replay.samples[from].room;
        size_t to = from;
        while (to < replay.samples.size() && replay.samples[to].room == room)
        {
            to++;
        }
        // Samples with a negative room belong to no room and are passed over, but they still part
        // the stays on either side.
        if (room >= 0)
        {
            const std::vector<ratingsample> stay(replay.samples.begin() + long(from),
                                                 replay.samples.begin() + long(to));
            roomrating& r = byroom[room];
            r.room = room;
            r.stays++;
            // The count is also given the sample just before the stay, which belongs to another
            // room or to none; the very first stay has none and passes null.
            add(r.counts, levelrating::count(stay, from > 0 ? &replay.samples[from - 1] : nullptr));
            r.rating = std::max(r.rating, ratestay(stay));
            for (const ratingsample& s : stay)
            {
                r.spikes = r.spikes || s.spikes;
                r.enemies = r.enemies || s.enemies;
            }
        }
        from = to;
    }
    // The map is ordered by room number, so rooms, and the report lines made from it, come out in
    // that order and not in the order of play.
    for (const auto& [room, r] : byroom)
    {
        rooms.push_back(r);
    }
}

// A breadth-first search over the moves really played, giving the way with the fewest rooms and so
// dropping detours. A route 0, 1, 2, 1, 3 has moves 0 to 1, 1 to 2 and 3, and 2 to 1, so the way
// from 0 to 3 is 0, 1, 3. When from equals to, the way is that one room.
std::vector<int> levelroute::playedway(int from, int to) const
{
    // The moves the route made from room to room, in the order it first made them.
    std::map<int, std::vector<int>> moves;
    for (size_t i = 1; i < replay.stays.size(); i++)
    {
        const levelreplay::stay& a = replay.stays[i - 1];
        const levelreplay::stay& b = replay.stays[i];
        std::vector<int>& on = moves[level.room(a.rx, a.ry)];
        if (std::find(on.begin(), on.end(), level.room(b.rx, b.ry)) == on.end())
        {
            on.push_back(level.room(b.rx, b.ry));
        }
    }
    // Holds the room each room was first reached from, and doubles as the record of rooms seen.
    // The start is its own predecessor.
    std::map<int, int> came{{from, from}};
    std::deque<int> queue{from};
    while (!queue.empty() && !came.count(to))
    {
        const int r = queue.front();
        queue.pop_front();
        for (int n : moves[r])
        {
            if (came.emplace(n, r).second)
            {
                queue.push_back(n);
            }
        }
    }
    if (!came.count(to))
    {
        return {};
    }
    std::vector<int> way{to};
    while (way.back() != from)
    {
        way.push_back(came[way.back()]);
    }
    std::reverse(way.begin(), way.end());
    return way;
}

int levelroute::roomof(const levelreplay::taking& t) const
{
    const int kind = t.crewmate ? levelmap::CREWMATE : levelmap::TRINKET;
    for (const levelmap::target& target : level.targets)
    {
        if (target.kind == kind && target.index == t.index)
        {
            return level.room(target.rx, target.ry);
        }
    }
    return -1;
}

// The pointer is into rooms, so it holds only while rooms is not resized; null means the route has
// no samples there.
const levelroute::roomrating* levelroute::crossed(int room) const
{
    for (const roomrating& r : rooms)
    {
        if (r.room == room)
        {
            return &r;
        }
    }
    return nullptr;
}

std::string levelroute::roomname(int room) const
{
    // Room numbers run row by row: in a level 5 wide, room 13 is 13 % 5 = 3 across and 13 / 5 = 2
    // down, printed "3,2".
    const int w = level.width;
    return std::to_string(room % w) + "," + std::to_string(room / w);
}

// "rating 2 hazard spikes,enemies name "The Tank"", or "not crossed" for a room the route
// never enters.
std::string levelroute::facts(int room) const
{
    const roomrating* r = crossed(room);
    // The room must be a valid index into the level's names, even when it was never crossed, since
    // the name is read before that is checked.
    const std::string& name = level.names[size_t(room)];
    const std::string named = name.empty() ? " unnamed" : " name \"" + name + "\"";
    if (!r)
    {
        return "not crossed" + named;
    }
    const std::string hazard = r->spikes && r->enemies ? "spikes,enemies"
                               : r->spikes             ? "spikes"
                               : r->enemies            ? "enemies"
                                                       : "none";
    return "rating " + std::to_string(r->rating) + " hazard " + hazard + named;
}

std::string levelroute::figures(int frames) const
{
    return "route " + std::to_string(frames) + " frames (" + seconds(frames) +
           ")\ncritical path: median rating " + std::to_string(median) + ", highest " +
           std::to_string(highest) +
           "\nlongest play without a checkpoint: " + std::to_string(replay.longeststretch) +
           " frames (" + seconds(replay.longeststretch) + ") from frame " +
           std::to_string(replay.stretchfrom) + "\n";
}

std::string levelroute::text(int index, int frames, const std::string& timing) const
{
    std::string out = "# The route of level " + std::to_string(index) +
                      " as qopple-levelsolve played it.\n# Each stay in a room: the frame it "
                      "began, the room (from 0), its frames, and whether a checkpoint was "
                      "touched.\n";
    for (const levelreplay::stay& s : replay.stays)
    {
        out += "stay " + std::to_string(s.frame) + " " + std::to_string(s.rx) + "," +
               std::to_string(s.ry) + " " + std::to_string(s.frames) +
               (s.checkpoint ? " checkpoint" : "") + "\n";
    }
    out += "# What was taken, in order, and the frame it was taken on.\n";
    for (const levelreplay::taking& t : replay.takings)
    {
        out += std::string("take ") + (t.crewmate ? "crewmate " : "trinket ") +
               std::to_string(t.index) + " in room " + roomname(roomof(t)) + " at frame " +
               std::to_string(t.frame) + "\n";
    }
    const std::vector<levelrating::wait> waits = levelrating::waits(replay.samples);
    if (!waits.empty())
    {
        out += "# Each wait for a moving enemy: the frame it began, the room, the player's place "
               "there in pixels, and its frames.\n";
    }
    for (const levelrating::wait& w : waits)
    {
        out += "wait " + std::to_string(w.frame) + " " + roomname(w.room) + " " +
               std::to_string(w.x) + "," + std::to_string(w.y) + " " + std::to_string(w.frames) +
               "\n";
    }
    out += "# Each room the route crosses: the rating of its hardest stay, the counts of all "
           "its stays, its hazards and name; critical: on the critical path.\n";
    for (const roomrating& r : rooms)
    {
        out += "room " + roomname(r.room) + " stays " + std::to_string(r.stays) + " " +
               levelrating::describe(r.counts) + " frames " + std::to_string(r.counts.frames) +
               " " + facts(r.room) + (r.critical ? " critical" : "") + "\n";
    }
    out += "# The critical path, from the start to the last crewmate's room, in order.\n";
    for (int room : critical)
    {
        out += "path " + roomname(room) + " " + facts(room) + "\n";
    }
    // The closing newline is needed by the loop below. It puts "# " before each line, and after
    // the last one find() must land on the final character so that at becomes the size and the
    // loop ends; with no newline found, npos + 1 would wrap to 0 and start over.
    const std::string figure = figures(frames) + timing + "\n";
    for (size_t at = 0; at < figure.size(); at = figure.find('\n', at) + 1)
    {
        out += "# ";
        out += figure.substr(at, figure.find('\n', at) - at + 1);
    }
    return out;
}

std::string levelroute::summary(int index, int frames, const std::string& timing) const
{
    return "level " + std::to_string(index) + ": " + std::to_string(replay.takings.size()) +
           " taken\n" + figures(frames) + timing + "\n";
}
