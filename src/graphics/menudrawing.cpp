// The options of a title-screen menu: staggered text rows, and cards for the player levels.
#include "graphics/gxgraphicsclass.h"

#include "game/gameclass.h"
#include "playerlevels/editor.h"

#include <charconv>

namespace
{
// Draws the title menu option by option, letting the layout entry choose between a staggered text
// row and a level card. Text rows are printed in the menu colour, or grey when inactive, and the
// selected one gets brackets and capitals. A level card reads its caption as a level index and its
// alternative caption as a score, then stacks panels, texts, rating tiles, badges and a picture.
// Lists shorter than the option count are tolerated through a lookup that yields null.
constexpr int INACTIVEGREY = 128;
constexpr int SPIKETILE = 8;
constexpr int BADGE_ALLTRINKETS = 188;
constexpr int BADGE_COMPLETED = 184;
constexpr int SCORE_ALLTRINKETS = 3;
constexpr int SCORE_COMPLETED = 1;

// The whole number a caption holds, 0 when it holds none.
int captionvalue(const std::string& text)
{
    // from_chars leaves this untouched when it finds no number or one too large for an int, so the
    // starting 0 is the fallback.
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Bounds-checked lookup: null for a negative or too large index. The pointer aims into the list,
// so it must not be kept across a change of that list.
template <typename T> const T* entry(const std::vector<T>& list, int k)
{
    return k >= 0 && k < int(list.size()) ? &list[k] : nullptr;
}

int scaled(int channel, double factor)
{
    // Cuts the fraction off: 200 * 0.1875 is 37.5 and gives 37.
    return int(channel * factor);
}
} // namespace

void gxgraphicsclass::drawmenu(gameclass& game, int cr, int cg, int cb, helpclass&, int division)
{
    for (int option = 0; option < game.nummenuoptions; option++)
    {
        const std::string* caption = entry(game.menuoptions, option);
        if (caption == nullptr)
        {
            // The captions are contiguous, so the first index past their end finishes the menu
            // even if nummenuoptions is larger.
            break;
        }
        const int* layout = entry(game.menuoptionslayout, option);
        if (layout != nullptr && *layout == MENU_LAYOUT_LEVELCARD)
        {
            drawlevelcard(game, option, cr, cg, cb);
            continue;
        }
        const bool selected = option == game.currentmenuoption;
        // An option without an entry in the active list counts as inactive and is drawn grey.
        const bool active =
            option < int(game.menuoptionsactive.size()) && game.menuoptionsactive[option];
        const int x = 110 + option * division + game.menuxoff;
        const int y = 140 + 12 * option + game.menuyoff;
        const int r = active ? cr : INACTIVEGREY;
        const int g = active ? cg : INACTIVEGREY;
        const int b = active ? cb : INACTIVEGREY;
        if (!selected)
        {
            print(x, y, *caption, r, g, b);
            continue;
        }
        // The brackets take two characters, so the caption stays where it stands unselected.
        tempstring = "[ ";
        for (char c : *caption)
        {
            // Only the ASCII letters a to z change. The bytes of longer UTF-8 characters fall
            // outside that range and pass through whole.
            tempstring += active && c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
        }
        tempstring += " ]";
        print(x - 16, y, tempstring, r, g, b);
    }
}

void gxgraphicsclass::drawlevelcard(gameclass& game, int option, int cr, int cg, int cb)
{
    const bool selected = option == game.currentmenuoption;
    const int k = captionvalue(game.menuoptions[option]);
    const std::string* alt = entry(game.menuoptions_alt, option);
    const int score = alt != nullptr ? captionvalue(*alt) : 0;
    const int y = 10 + 65 * option;
    const int cardheight = 2 * b_size + 5;

    // An unselected card uses a quarter of each selected factor. A channel of 200 gives shadow 50,
    // card 200 and face 150 when selected, and 12, 50 and 37 otherwise.
    const double shadow = selected ? 0.25 : 0.0625;
    const double card = selected ? 1 : 0.25;
    const double face = selected ? 0.75 : 0.1875;
    // Painted back to front: the shadow lies 4 pixels right of and below the card, and the face
    // leaves a 2 pixel border.
    drawfillrect(24, y - 2, 280, cardheight, scaled(cr, shadow), scaled(cg, shadow),
                 scaled(cb, shadow));
    drawfillrect(20, y - 6, 280, cardheight, scaled(cr, card), scaled(cg, card), scaled(cb, card));
    drawfillrect(22, y - 4, 276, cardheight - 4, scaled(cr, face), scaled(cg, face),
                 scaled(cb, face));

    const int title = selected ? 255 : 63;
    const int detail = selected ? 196 : 49;
    // An index outside the level list skips title and creator, but the rest of the card is still
    // drawn.
    if (const LevelMetaData* level = entry(editor::ListOfMetaData, k))
    {
        print(120, y, level->title, title, title, title);
        print(120, y + 10, level->creator, detail, detail, detail);
    }
    print(120, y + 38, "spikyness: ", detail, detail, detail);
    const int* rating = entry(editor::playerlevel_spikyness, k);
    // A missing rating gives no tiles. A rating of 3 puts them at x 208, 216 and 224.
    for (int j = 0; rating != nullptr && j < *rating; j++)
    {
        drawtile(208 + 8 * j, y + 38, SPIKETILE);
    }

    if (score == SCORE_ALLTRINKETS)
    {
        drawsprite(260, y + 27, BADGE_ALLTRINKETS, 255, 255, 255);
    }
    // A score of 3 earns both badges and 1 earns just this one; other scores show none.
    if (score == SCORE_ALLTRINKETS || score == SCORE_COMPLETED)
    {
        drawsprite(280, y + 30, BADGE_COMPLETED, 255, 255, 255);
    }
    drawplayerlevelimage(k, 26, y);
}
