/*
 * Lays out the editor bar and passes its clicks to the controller without acting on them itself.
 * The way back is through the setters: the controller pushes pictures and the split state into
 * controls that start blank. The two meet at the end of the constructor, and the bar holds the
 * controller by reference, so the controller has to live as long as clicks can arrive.
 */
#include "EditorBarView.h"

#include "EditorController.h"
#include "SegmentedImageControl.h"

#include <wx/bmpbuttn.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/tglbtn.h>

#include <initializer_list>

namespace
{
const wxSize kSegmentSize(47, 23);
const wxSize kSwitchSize(22, 16);
const wxSize kSplitSize(16, 16);
} // namespace

EditorBarView::EditorBarView(wxWindow* pParent, EditorController& controller)
    : wxPanel(pParent), m_controller(controller)
{
    // The blank bitmaps give the controls their size for the layout until the controller sends the
    // real pictures.
    m_pLeftSwitchButton = new wxBitmapButton(this, wxID_ANY, wxBitmap(kSwitchSize.x, kSwitchSize.y),
                                             wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT | wxBORDER_NONE);
    m_pCenterSwitchImage = new wxStaticBitmap(this, wxID_ANY, wxBitmap(kSplitSize.x, kSplitSize.y));
    m_pRightSwitchButton = new wxBitmapButton(this, wxID_ANY, wxBitmap(kSwitchSize.x, kSwitchSize.y),
                                              wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT | wxBORDER_NONE);
    m_pSplitEditorAreaModeButton = new wxBitmapToggleButton(this, wxID_ANY, wxBitmap(kSplitSize.x, kSplitSize.y),
                                                            wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    m_pSegmentedControl = new SegmentedImageControl(this, 3, kSegmentSize);
    // A click on the bar leaves the keyboard in the editor the user was in,
    // which stays the active one.
    for (wxWindow* pControl : std::initializer_list<wxWindow*>{m_pLeftSwitchButton, m_pRightSwitchButton,
                                                               m_pSplitEditorAreaModeButton, m_pSegmentedControl})
        pControl->SetCanFocus(false);

    auto* pSizer = new wxBoxSizer(wxHORIZONTAL);
    pSizer->Add(m_pLeftSwitchButton, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    pSizer->Add(m_pCenterSwitchImage, 0, wxALIGN_CENTER_VERTICAL);
    pSizer->Add(m_pRightSwitchButton, 0, wxALIGN_CENTER_VERTICAL);
    // One spacer on each side shares the free width equally, which keeps the segments between the
    // two groups as the bar grows.
    pSizer->AddStretchSpacer();
    pSizer->Add(m_pSegmentedControl, 0, wxALIGN_CENTER_VERTICAL);
    pSizer->AddStretchSpacer();
    pSizer->Add(m_pSplitEditorAreaModeButton, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    SetSizerAndFit(pSizer);

    m_pLeftSwitchButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_controller.mainEditorClick(); });
    m_pRightSwitchButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_controller.editor2Click(); });
    m_pSplitEditorAreaModeButton->Bind(wxEVT_TOGGLEBUTTON, [this](wxCommandEvent&) { m_controller.splitEditorModeClick(); });
    m_pSegmentedControl->setOnClick([this](int iSegment) { m_controller.switchClick(iSegment); });
    // This comes last because the controller answers at once by calling the setters and the
    // segments, which need every control to exist.
    m_controller.setBarView(this);
}

void EditorBarView::setLeftSwitchImage(const wxBitmap& image)
{
    m_pLeftSwitchButton->SetBitmapLabel(image);
}

void EditorBarView::setCenterSwitchImage(const wxBitmap& image)
{
    m_pCenterSwitchImage->SetBitmap(image);
}

void EditorBarView::setRightSwitchImage(const wxBitmap& image)
{
    m_pRightSwitchButton->SetBitmapLabel(image);
}

void EditorBarView::setSplitImage(const wxBitmap& image)
{
    m_pSplitEditorAreaModeButton->SetBitmapLabel(image);
    // The middle segment shows the same picture as the split button, so both change together.
    m_pSegmentedControl->setImage(1, image);
}

void EditorBarView::setSplitButtonState(bool bOn)
{
    // SetValue sends no toggle event, so a state reported by the core does not come back as a
    // click.
    m_pSplitEditorAreaModeButton->SetValue(bOn);
}
