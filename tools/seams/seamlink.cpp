// Links every object of the game with the host library alone, without the files, the stores'
// folder or the environment: a call from the game into any of them leaves this program unlinked
// and the build fails. Running it does nothing.
int main()
{
    return 0;
}
