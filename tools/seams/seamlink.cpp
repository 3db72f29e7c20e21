// Links every object of the game with the host library alone, without the files, the stores'
// folder or the environment: a call from the game into any of them leaves this program unlinked
// and the build fails. Running it does nothing.
#include "common/toolargs.h"

int main(int argc, char** argv)
{
    const char* const usage = "usage: qopple-seamlink (it links the game without the host's files "
                              "and environment; running it does nothing)";
    return answertoolargs(argc, argv, usage, {}).value_or(0);
}
