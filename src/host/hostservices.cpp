// The one pointer to the running back end's services. A back end must set it before the game
// is created; until then host() gives an empty set of services whose pointers are all null.
#include "host/hostservices.h"

namespace
{
hostservices unset;
hostservices* current = nullptr;
} // namespace

hostservices& host()
{
    return current ? *current : unset;
}

void sethost(hostservices* services)
{
    current = services;
}
