// Numbers the hand-made rooms test and place: story flags, the event states their trigger zones
// start, and which side a checkpoint or terminal stands on.
#pragma once

// Story flags the rooms read or write.
inline constexpr int ROOMFLAG_TELEPORTERBACK = 7;
inline constexpr int ROOMFLAG_RESCUED_YELLOW = 10;
inline constexpr int ROOMFLAG_STATION_TRIGGER17_PLACED = 68;
inline constexpr int ROOMFLAG_TRINKETCOLLECTOR = 70;

// Event states the trigger zones of the rooms start.
enum
{
    ROOMTRIGGER_MAP_HINT = 8,
    ROOMTRIGGER_CANCEL = 17,
    ROOMTRIGGER_TIP_MOVE_DONE = 21,
    ROOMTRIGGER_TIP_FLIP = 22,
    ROOMTRIGGER_FIRSTSTEPS = 30,
    ROOMTRIGGER_COMMSTATION = 31,
    ROOMTRIGGER_TELEPORTERBACK = 32,
    ROOMTRIGGER_RESCUE_YELLOW = 34,
    ROOMTRIGGER_TRENCHWARFARE = 47,
    ROOMTRIGGER_TRINKETCOLLECTOR = 48,
    ROOMTRIGGER_TRIAL_FINISH = 82
};

// vx of a checkpoint or terminal: hanging under a ceiling, or standing on a floor.
enum
{
    SIDE_CEILING = 0,
    SIDE_FLOOR = 1
};
