// The header of the player level being played.
#pragma once

class EditorDataclass
{
public:
    int numedentities = 0;
};
