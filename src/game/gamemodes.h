// The ten game-mode numbers, declared once for the application, the game-state record and the
// script interpreter, which all name them the same.
#pragma once

struct gamemodes
{
    static constexpr int GAMEMODE = 0;
    static constexpr int TITLEMODE = 1;
    static constexpr int CLICKTOSTART = 2;
    static constexpr int FOCUSMODE = 3;
    static constexpr int MAPMODE = 4;
    static constexpr int TELEPORTERMODE = 5;
    static constexpr int GAMECOMPLETE = 6;
    static constexpr int GAMECOMPLETE2 = 7;
    static constexpr int EDITORMODE = 8;
    static constexpr int CONTROLTUTORIALMODE = 9;
};
