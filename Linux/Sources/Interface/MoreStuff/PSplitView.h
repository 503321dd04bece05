#pragma once

#include <wx/splitter.h>

// A split view of the main window: a 3-pixel divider drawn as grey, white,
// grey. It keeps its two panes, first the left or upper one, while one of
// them is collapsed, so that it can split them again in the same order.
class PSplitView : public wxSplitterWindow
{
public:
    static const int kDividerThickness = 3;

    // bVertical: the panes side by side.
    PSplitView(wxWindow* pParent, bool bVertical);

    void setPanes(wxWindow* pFirst, wxWindow* pSecond, int iPosition);
    wxWindow* firstPane() const { return m_pFirst; }
    wxWindow* secondPane() const { return m_pSecond; }
    // 0 for the first pane, 1 for the second, -1 for any other window.
    int paneIndex(const wxWindow* pPane) const;

    bool isVertical() const { return GetSplitMode() == wxSPLIT_VERTICAL; }
    void setVertical(bool bVertical);
    int dividerThickness() const { return GetSashSize(); }
    // The extent of a size along the split direction.
    int along(const wxSize& size) const { return isVertical() ? size.x : size.y; }
    // The size the split had before the size event being handled.
    wxSize lastSize() const { return m_lastSize; }

    // Hides one pane; the other fills the view.
    void collapse(wxWindow* pPane);
    // Shows both panes again, the divider at the position.
    void restore(int iPosition);
    // Places the divider so that the panes keep their present proportion
    // along the split direction.
    void retile();

protected:
    void DrawSash(wxDC& dc) override;

private:
    wxWindow* m_pFirst = nullptr;
    wxWindow* m_pSecond = nullptr;
};
