// Planted use: game code opening a file itself instead of asking the host's stores.
#include <cstdio>

bool savebyhand(const char* text)
{
    FILE* f = fopen("qopple.sav", "w");
    return f != nullptr && fputs(text, f) >= 0;
}
