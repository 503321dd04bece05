#include "AutoCompPlacement.h"

#include <algorithm>

wxPoint PlaceAutoCompList(const wxPoint& caret, int iLineHeight, const wxSize& list, const wxSize& editor, int iTextLeft)
{
    wxPoint place(caret.x, caret.y + iLineHeight);
    if (place.y + list.GetHeight() > editor.GetHeight())
        place.y = editor.GetHeight() - list.GetHeight() - 4;
    if (place.x + list.GetWidth() > editor.GetWidth())
    {
        place.x -= list.GetWidth() + 2;
        // Flipped past the text the list would lie over the line numbers,
        // away from the caret.
        if (place.x < iTextLeft)
            place.x = std::max(iTextLeft, editor.GetWidth() - list.GetWidth());
    }
    return place;
}
