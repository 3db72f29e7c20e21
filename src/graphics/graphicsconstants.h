// Shared numbers of the graphics engine.
#pragma once

enum
{
    FADE_NONE = 0,
    FADE_BLACK = 1,
    FADE_OUT_START = 2,
    FADE_OUT = 3,
    FADE_IN_START = 4,
    FADE_IN = 5
};

enum
{
    BUTTON_BLANK = 0,
    BUTTON_DPAD = 8
};

// The menu drawing codes of an option.
enum
{
    MENU_LAYOUT_BUTTON = 0,
    MENU_LAYOUT_BIG = 1,
    MENU_LAYOUT_BUTTON_LOW = 2,
    MENU_LAYOUT_CORNER = 3,
    MENU_LAYOUT_WIDE = 4,
    MENU_LAYOUT_TRIAL_LEFT = 5,
    MENU_LAYOUT_TRIAL_RIGHT = 6,
    MENU_LAYOUT_HIDDEN = 7,
    MENU_LAYOUT_HIDDEN2 = 8,
    MENU_LAYOUT_WIDE_ALT = 9,
    MENU_LAYOUT_BOTTOM = 10,
    MENU_LAYOUT_LEVELCARD = 11
};

// A colour as three channels, for the text-box colours callers pass.
struct rgbcolour
{
    int r = 0;
    int g = 0;
    int b = 0;
};

// Dialogue colours of the text boxes.
inline constexpr rgbcolour TEXTCOL_CYAN{164, 164, 255};
inline constexpr rgbcolour TEXTCOL_RED{255, 60, 60};
inline constexpr rgbcolour TEXTCOL_GREEN{144, 255, 144};
inline constexpr rgbcolour TEXTCOL_YELLOW{255, 255, 134};
inline constexpr rgbcolour TEXTCOL_BLUE{95, 95, 255};
inline constexpr rgbcolour TEXTCOL_PURPLE{255, 134, 255};
inline constexpr rgbcolour TEXTCOL_GRAY{174, 174, 174};

// Box colours that drawgui recognises by the colour shown: a plain text block, the two
// banners and the five crew faces. They sit one step from the dialogue colours on purpose.
inline constexpr rgbcolour TEXTBOX_PLAIN{0, 0, 0};
inline constexpr rgbcolour TEXTBOX_LEVELCOMPLETE{165, 165, 255};
inline constexpr rgbcolour TEXTBOX_GAMECOMPLETE{164, 165, 255};
inline constexpr rgbcolour TEXTBOX_FACE_PURPLE{175, 175, 174};
inline constexpr rgbcolour TEXTBOX_FACE_RED{175, 174, 175};
inline constexpr rgbcolour TEXTBOX_FACE_GREEN{175, 174, 174};
inline constexpr rgbcolour TEXTBOX_FACE_YELLOW{174, 175, 174};
inline constexpr rgbcolour TEXTBOX_FACE_BLUE{174, 174, 175};

// The tower sheet holds 30 tiles per colour row.
inline constexpr int TOWERSHEETCOLUMNS = 30;

inline constexpr int MAXTEXTBOXES = 20;
inline constexpr int TEXTBOXPOOL = 30;
inline constexpr int TEXTBOXLINES = 12;
