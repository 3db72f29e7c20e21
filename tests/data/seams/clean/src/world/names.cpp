// Mentions in comments and texts are not uses: SDL, time(), rand(), clock(), fopen, <fstream>
// and <filesystem>.
const char* credit = "SDL and time(0)";
const char* saying = "fopen the clock()";
double random01();
double sway()
{
    return random01();
}
int overtime(int t)
{
    return t;
}
int roomclock(int t)
{
    return overtime(t);
}
