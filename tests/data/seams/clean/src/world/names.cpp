// Mentions in comments and texts are not uses: SDL, time(), rand() and <fstream>.
const char* credit = "SDL and time(0)";
double random01();
double sway()
{
    return random01();
}
int overtime(int t)
{
    return t;
}
