/*
 * Walks the controls from last to first, so that each one's left edge and the gap fix where its
 * neighbour ends.
 */
#include "RowFromRight.h"

#include <wx/window.h>

void PlaceRowFromRight(const std::vector<wxWindow*>& vControls, int iRight, int iCentreY, int iGap)
{
    int iX = iRight;
    for (auto it = vControls.rbegin(); it != vControls.rend(); ++it)
    {
        const wxSize size = (*it)->GetBestSize();
        iX -= size.x;
        (*it)->SetSize(iX, iCentreY - size.y / 2, size.x, size.y);
        iX -= iGap;
    }
}
