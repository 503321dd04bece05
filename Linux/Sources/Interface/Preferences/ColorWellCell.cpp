/*
 * Paints a grid cell as a square colour swatch whose frame marks the model's current colour cell.
 * Draw reads the row's flags and colours from the settings model, Look reduces three flags to one
 * look, and DrawSwatch paints that look in the square Geometry computes. Nothing is kept between
 * paints.
 */
#include "ColorWellCell.h"

#include "EditorSettingsModel.h"

#include <wx/dc.h>

namespace
{

const wxColour kGrey(190, 190, 190);
const wxColour kLightGrey(228, 228, 228);

// Red is in the lowest byte, then green, then blue: 0xFF8000 gives red 0, green 128 and blue 255.
wxColour ColourOf(int iColour)
{
    return wxColour(static_cast<unsigned char>(iColour & 255), static_cast<unsigned char>((iColour >> 8) & 255),
                    static_cast<unsigned char>((iColour >> 16) & 255));
}

void Frame(wxDC& dc, const wxRect& square, const wxColour& colour)
{
    dc.SetPen(wxPen(colour, 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(square);
}

void Fill(wxDC& dc, const wxRect& square, const wxColour& colour)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(square);
}

} // namespace

// Takes the largest square that leaves a pixel at the cell's edges and shifts it along the longer
// side. A cell of 60 by 20 at the origin gives side 18, y 1 and x 0 + 1 + (60 - 18) / 2 = 22.
ColorWellCell::SSquare ColorWellCell::Geometry(int x, int y, int iWidth, int iHeight)
{
    const int iW = iWidth - 2;
    const int iH = iHeight - 2;
    if (iW > iH)
        return {x + 1 + (iWidth - iH) / 2, y + 1, iH};
    return {x + 1, y + 1 + (iHeight - iW) / 2, iW};
}

ColorWellCell::ECW_Look ColorWellCell::Look(bool bHasColour, bool bActive, bool bDefault)
{
    // A missing colour outranks the other flags, and a default outranks active, which then only
    // chooses between a light frame and nothing.
    if (!bHasColour)
        return ECW_NoColour;
    if (bDefault)
        return bActive ? ECW_LightFrame : ECW_Blank;
    return bActive ? ECW_ActiveSwatch : ECW_Swatch;
}

void ColorWellCell::DrawSwatch(wxDC& dc, const wxRect& rect, ECW_Look look, int iColour)
{
    const SSquare s = Geometry(rect.x, rect.y, rect.width, rect.height);
    const wxRect square(s.x, s.y, s.side, s.side);
    switch (look)
    {
    case ECW_NoColour:
        Frame(dc, square, kGrey);
        // A one-pixel dash inside the frame stands for "no colour"; iColour is not used for this
        // look.
        Fill(dc, wxRect(s.x + 5, rect.y + rect.height / 2, 6, 1), kGrey);
        break;
    case ECW_Blank:
        break;
    case ECW_LightFrame:
        Frame(dc, square, kLightGrey);
        break;
    case ECW_Swatch:
    case ECW_ActiveSwatch:
        // The layers shrink by one pixel on each side: a square of 18 gets an 18 frame, a 16 white
        // area and a 14 colour area, leaving a white ring between frame and colour.
        Frame(dc, square, look == ECW_ActiveSwatch ? *wxBLACK : kGrey);
        Fill(dc, wxRect(square).Deflate(1), *wxWHITE);
        Fill(dc, wxRect(square).Deflate(2), ColourOf(iColour));
        break;
    }
}

void ColorWellCell::Draw(wxGrid&, wxGridCellAttr&, wxDC& dc, const wxRect& rect, int iRow, int iCol, bool)
{
    // The whole cell is cleared first, so a blank look or a row the model does not have leaves
    // plain white, not an earlier swatch.
    Fill(dc, rect, *wxWHITE);
    auto& model = const_cast<EditorSettingsModel&>(m_model);
    const EditorTypeData* pRow = model.row(iRow);
    if (pRow == nullptr)
        return;
    // Any column other than the foreground one is treated as the background.
    const bool bFG = iCol == EditorSettingsModel::kForegroundColumn;
    const bool bHas = bFG ? pRow->hasFG : pRow->hasBG;
    const bool bActive = iRow == model.colorRow() && iCol == model.colorCol();
    // A margin, caret or bookmark colour is no text that follows the language
    // default: its swatch shows even when it equals that default.
    const bool bDefault = !pRow->isExtra && (bFG ? pRow->isFGDefault : pRow->isBGDefault);
    DrawSwatch(dc, rect, Look(bHas, bActive, bDefault), bFG ? pRow->foreground : pRow->background);
}
