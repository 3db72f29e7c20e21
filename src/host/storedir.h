// Where the desktop keeps its stores, as the environment says.
#pragma once

#include <string>

// The folder of the stores: QOPPLE_DATA_DIR, else $XDG_DATA_HOME/qopple, else
// ~/.local/share/qopple. Created when missing; "" when it cannot be made.
std::string defaultstoredir();
