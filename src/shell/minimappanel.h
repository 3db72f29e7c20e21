// Numbers of the minimap panel that the pause screen's map page and the teleporter screen share:
// where a room's cell lies, the pictures the panel is made of and its icon tiles.
#pragma once

inline constexpr int MINIMAP_X = 40;
inline constexpr int MINIMAP_Y = 21;
inline constexpr int MINIMAP_CELL_W = 12;
inline constexpr int MINIMAP_CELL_H = 9;

// Pictures of the graphics engine.
inline constexpr int PICTURE_WORLDMAP = 1;
inline constexpr int PICTURE_FOG = 2;
inline constexpr int PICTURE_PLAYERLEVELMAP = 12;

// Tiles of the first sheet; each flip-mode form is three tiles further on.
inline constexpr int MINIMAP_ICON_TELEPORTER = 1126;
inline constexpr int MINIMAP_ICON_CHOSEN = 1128;
inline constexpr int MINIMAP_ICON_TRINKET = 1086;
inline constexpr int MINIMAP_ICON_FLIPPED = 3;

// The top-left corner of a room's cell on the panel.
struct minimapcell
{
    int x = 0;
    int y = 0;
};
