#pragma once

#include <wx/grid.h>

#include <optional>

class EditorSettingsModel;

// The foreground and background cells of the colour table: a swatch whose
// look tells whether the colour is the language default and whether the
// cell is the chosen one.
class ColorWellCell : public wxGridCellRenderer
{
public:
    struct SSquare
    {
        int x;
        int y;
        int side;
    };
    enum ECW_Look
    {
        ECW_NoColour,   // grey frame and a dash
        ECW_Blank,      // nothing
        ECW_LightFrame, // light grey frame only
        ECW_Swatch,     // grey frame, white ring, the colour
        ECW_ActiveSwatch, // black frame, white ring, the colour
    };

    static SSquare Geometry(int x, int y, int iWidth, int iHeight);
    static ECW_Look Look(bool bHasColour, bool bActive, bool bDefault);

    explicit ColorWellCell(const EditorSettingsModel& model) : m_model(model) {}

    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int iRow, int iCol,
              bool bSelected) override;
    wxSize GetBestSize(wxGrid&, wxGridCellAttr&, wxDC&, int, int) override { return wxSize(60, 17); }
    wxGridCellRenderer* Clone() const override { return new ColorWellCell(m_model); }

    // One swatch as the look asks, colour as 0x00BBGGRR.
    static void DrawSwatch(wxDC& dc, const wxRect& rect, ECW_Look look, int iColour);

private:
    const EditorSettingsModel& m_model;
};
