#pragma once

#include <wx/bitmap.h>
#include <wx/dataview.h>

// A cell of a list or outline that shows an icon, after a margin, then a
// text that can be edited in place. Editing and selection stay within the
// text, so the editor never covers the icon. Without an image the cell is a
// plain text cell.
class ImageAndTextCell : public wxDataViewCustomRenderer
{
public:
    explicit ImageAndTextCell(wxDataViewCellMode eMode = wxDATAVIEW_CELL_EDITABLE,
                              const wxString& variantType = "string");

    const wxBitmap& image() const { return m_pImage; }
    void setImage(const wxBitmap& image) { m_pImage = image; }
    int leftMargin() const { return m_iLeftMargin; }
    void setLeftMargin(int iMargin) { m_iLeftMargin = iMargin; }

    // Where the icon and the text go in a cell's bounds.
    wxRect imageRectForBounds(const wxRect& bounds) const;
    wxRect titleRectForBounds(const wxRect& bounds) const;
    // Whether a point of the cell lies on the icon, where a click edits nothing.
    bool isOnImage(const wxPoint& point, const wxRect& bounds) const;

    bool SetValue(const wxVariant& value) override;
    bool GetValue(wxVariant& value) const override;
    bool Render(wxRect cell, wxDC* pDC, int iState) override;
    wxSize GetSize() const override;
    bool HasEditorCtrl() const override { return true; }
    wxWindow* CreateEditorCtrl(wxWindow* pParent, wxRect labelRect, const wxVariant& value) override;
    bool GetValueFromEditorCtrl(wxWindow* pEditor, wxVariant& value) override;
    bool ActivateCell(const wxRect& cell, wxDataViewModel* pModel, const wxDataViewItem& item, unsigned int column,
                      const wxMouseEvent* pMouseEvent) override;

private:
    // The icon slice: the margin, the icon and two points after it.
    int ImageSliceWidth() const;
    // The frame cut to the text's height around its middle.
    wxRect CentredVertically(const wxRect& frame) const;
    int TextHeight() const;

    wxBitmap m_pImage;
    int m_iLeftMargin = 3;
    wxString m_text;
};
