#pragma once

#include <wx/panel.h>

class EditorController;
class SegmentedImageControl;
class wxBitmap;
class wxBitmapButton;
class wxBitmapToggleButton;
class wxStaticBitmap;

// The bar above the editors: the two switches with the picture between them,
// the split button and the segments of the two languages and the split mode.
// Its controller keeps every control in step with the core.
class EditorBarView : public wxPanel
{
public:
    EditorBarView(wxWindow* pParent, EditorController& controller);

    void setLeftSwitchImage(const wxBitmap& image);
    void setCenterSwitchImage(const wxBitmap& image);
    void setRightSwitchImage(const wxBitmap& image);
    void setSplitImage(const wxBitmap& image);
    void setSplitButtonState(bool bOn);

    wxBitmapButton* leftSwitchButton() const { return m_pLeftSwitchButton; }
    wxStaticBitmap* centerSwitchImage() const { return m_pCenterSwitchImage; }
    wxBitmapButton* rightSwitchButton() const { return m_pRightSwitchButton; }
    wxBitmapToggleButton* splitButton() const { return m_pSplitEditorAreaModeButton; }
    SegmentedImageControl* segmentedControl() const { return m_pSegmentedControl; }

private:
    EditorController& m_controller;
    wxBitmapButton* m_pLeftSwitchButton;
    wxStaticBitmap* m_pCenterSwitchImage;
    wxBitmapButton* m_pRightSwitchButton;
    wxBitmapToggleButton* m_pSplitEditorAreaModeButton;
    SegmentedImageControl* m_pSegmentedControl;
};
