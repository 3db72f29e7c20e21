// The host may read files and clocks.
#include <chrono>
#include <fstream>
