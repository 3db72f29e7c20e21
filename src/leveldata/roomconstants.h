// Numbers the room sources name: the event states their trigger zones start, and which side a
// checkpoint or terminal stands on.
#pragma once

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
