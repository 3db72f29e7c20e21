// The game's process-wide statics, put back as a fresh process has them: a game constructed
// after another (the tests, the tools, a second run in one process) starts from the same state.
#pragma once

// The pad flags, the row buffer, the player-level model and the device facts.
void resetsharedstate();
