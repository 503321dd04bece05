#include "AutoCompPlacement.h"

wxPoint PlaceAutoCompList(const wxPoint& caret, int iLineHeight, const wxSize& list, const wxSize& editor)
{
    wxPoint place(caret.x, caret.y + iLineHeight);
    if (place.y + list.GetHeight() > editor.GetHeight())
        place.y = editor.GetHeight() - list.GetHeight() - 4;
    if (place.x + list.GetWidth() > editor.GetWidth())
        place.x -= list.GetWidth() + 2;
    return place;
}
