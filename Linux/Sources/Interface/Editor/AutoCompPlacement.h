#pragma once

#include <wx/gdicmn.h>

// Where the completion list opens, in the editor's client coordinates: just
// below the caret's line; moved up to sit 4 pixels above the bottom when it
// would leave the editor there; opened to the left of the caret when it would
// pass the right edge, or, where there is no room for it there either, with
// its right edge on the editor's, never over the margins left of iTextLeft.
// caret is the top-left point of the caret's position.
wxPoint PlaceAutoCompList(const wxPoint& caret, int iLineHeight, const wxSize& list, const wxSize& editor, int iTextLeft);
