/*
 * Stands between the editor bar and the core. Clicks read which editor areas are hidden and become
 * commands to the interface manager; the core's reports come back as pictures, a selected segment
 * and caret text. These and the split mode are kept here as well as shown, so a report may come
 * before the bar exists, and setBarView shows it later. Segment 0 stands for the main editor
 * alone, 1 for both and 2 for the second alone.
 */
#include "EditorController.h"

#include "EditorBarView.h"
#include "ImageByName.h"
#include "InterfaceBinder.h"
#include "ProjectBinder.h"
#include "SegmentedImageControl.h"

#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/window.h>

#include <algorithm>
#include <cstdio>

namespace
{
const int kLabelWidth = 47;
const int kLabelHeight = 23;

InterfaceBinder* Interface()
{
    // Callers take null to mean that there is nobody to command and skip the call.
    return InterfaceBinder::HasInstance() ? InterfaceBinder::GetThis() : nullptr;
}

// A window that is not there counts as shown, as a message to nil answers no.
bool IsHidden(const wxWindow* pView)
{
    return pView != nullptr && !pView->IsShown();
}
} // namespace

EditorController::EditorController()
    : m_pLeftSwitchImage(ImageByName("switch_left_on.png")),
      m_pCenterSwitchImage(ImageByName("switch_arrow_none.png")),
      m_pRightSwitchImage(ImageByName("switch_right_on.png"))
{
}

EditorController::~EditorController()
{
    // The windows still listed outlive this object, and their later destruction must not call a
    // handler on it.
    for (wxWindow* pWindow : m_vWatched)
        pWindow->Unbind(wxEVT_DESTROY, &EditorController::OnWindowDestroyed, this);
}

void EditorController::watch(wxWindow* pWindow)
{
    // A window handed over twice is bound once, so the single Unbind in the destructor is enough.
    if (pWindow == nullptr || std::find(m_vWatched.begin(), m_vWatched.end(), pWindow) != m_vWatched.end())
        return;
    pWindow->Bind(wxEVT_DESTROY, &EditorController::OnWindowDestroyed, this);
    m_vWatched.push_back(pWindow);
}

void EditorController::OnWindowDestroyed(wxWindowDestroyEvent& event)
{
    // Skipped before the early return, so that other handlers see the event whichever window it is
    // about.
    event.Skip();
    // A child's destruction may reach its parent's handler too.
    wxObject* pGone = event.GetEventObject();
    auto it = std::find(m_vWatched.begin(), m_vWatched.end(), pGone);
    if (it == m_vWatched.end())
        return;
    // Off the list first, or the destructor would unbind from a window that is gone. The fields
    // that point to it are cleared next, and the null checks elsewhere rely on that.
    m_vWatched.erase(it);
    for (wxWindow** ppWindow : {&m_pMainEditorView, &m_pEditor2View, &m_pProjectView})
        if (*ppWindow == pGone)
            *ppWindow = nullptr;
    if (static_cast<wxObject*>(m_pCaretPosLabel) == pGone)
        m_pCaretPosLabel = nullptr;
    if (static_cast<wxObject*>(m_pBarView) == pGone)
        m_pBarView = nullptr;
}

void EditorController::setBarView(EditorBarView* pBarView)
{
    m_pBarView = pBarView;
    if (m_pBarView == nullptr)
        return;
    watch(m_pBarView);
    m_pBarView->setLeftSwitchImage(m_pLeftSwitchImage);
    m_pBarView->setCenterSwitchImage(m_pCenterSwitchImage);
    m_pBarView->setRightSwitchImage(m_pRightSwitchImage);
    m_pBarView->segmentedControl()->setSelectedSegment(m_iSelSegment);
    // The setter takes the horizontal sense, the opposite of the field, so this call shows the
    // mode without changing it.
    setSplitEditorAreaModeButtonState(!m_bIsVertical);
    awakeFromNib();
}

void EditorController::awakeFromNib()
{
    // Language pictures are not kept; they are drawn again from the short names.
    setMainLangName(m_pMainLanguageShort);
    setSecondLangName(m_pSecondLanguageShort);
}

void EditorController::setAreaViews(wxWindow* pMainEditorView, wxWindow* pEditor2View, wxWindow* pProjectView)
{
    m_pMainEditorView = pMainEditorView;
    m_pEditor2View = pEditor2View;
    m_pProjectView = pProjectView;
    for (wxWindow* pView : {pMainEditorView, pEditor2View, pProjectView})
        watch(pView);
}

void EditorController::setCaretPosLabel(wxStaticText* pLabel)
{
    m_pCaretPosLabel = pLabel;
    watch(m_pCaretPosLabel);
    // A position reported before the label existed is shown now.
    if (m_pCaretPosLabel != nullptr)
        m_pCaretPosLabel->SetLabel(wxString::FromUTF8(m_pCaretPosDisplay));
}

void EditorController::setCaretPosDisplay(const std::string& text)
{
    m_pCaretPosDisplay = text;
    if (m_pCaretPosLabel != nullptr)
        m_pCaretPosLabel->SetLabel(wxString::FromUTF8(text));
}

void EditorController::showCaretPos(const SCaretPos& position)
{
    char text[48];
    snprintf(text, sizeof text, "%ld:%ld", position.lLine + 1, position.lColumn + 1);
    setCaretPosDisplay(text);
}

void EditorController::setLeftSwitchImage(const std::string& name)
{
    m_pLeftSwitchImage = ImageByName(name);
    if (m_pBarView != nullptr)
        m_pBarView->setLeftSwitchImage(m_pLeftSwitchImage);
}

void EditorController::setCenterSwitchImage(const std::string& name)
{
    m_pCenterSwitchImage = ImageByName(name);
    if (m_pBarView != nullptr)
        m_pBarView->setCenterSwitchImage(m_pCenterSwitchImage);
}

void EditorController::setRightSwitchImage(const std::string& name)
{
    m_pRightSwitchImage = ImageByName(name);
    if (m_pBarView != nullptr)
        m_pBarView->setRightSwitchImage(m_pRightSwitchImage);
}

void EditorController::setMainEditorAreaButtonState(bool bShown)
{
    setLeftSwitchImage(bShown ? "switch_left_on.png" : "switch_left_off.png");
    // The argument decides this side's picture only. The arrow and the segment follow from whether
    // the views are shown, so the views have to be in their new state before the report comes.
    checkCenterSwitchButtonState();
}

void EditorController::setEditor2AreaButtonState(bool bShown)
{
    setRightSwitchImage(bShown ? "switch_right_on.png" : "switch_right_off.png");
    checkCenterSwitchButtonState();
}

// A click on the segments is answered by the click itself: the states the
// core reports meanwhile do not move the selection.
void EditorController::checkCenterSwitchButtonState()
{
    if (m_bUserClickSegment)
        return;
    const bool bMainHidden = mainEditorHidden();
    const bool bEditor2Hidden = editor2Hidden();
    if (!bMainHidden && !bEditor2Hidden)
    {
        setCenterSwitchImage("switch_arrow_none.png");
        selectSegment(1);
    }
    else if (bMainHidden)
    {
        // Both areas hidden ends here too, since the main one is asked about first.
        setCenterSwitchImage("switch_arrow_left.png");
        selectSegment(2);
    }
    else
    {
        setCenterSwitchImage("switch_arrow_right.png");
        selectSegment(0);
    }
}

void EditorController::selectSegment(int iSegment)
{
    m_iSelSegment = iSegment;
    if (m_pBarView != nullptr)
        m_pBarView->segmentedControl()->setSelectedSegment(iSegment);
}

void EditorController::setSplitEditorAreaModeButtonState(bool bSplitHorizontal)
{
    // Kept even without a bar, for setBarView to show.
    m_bIsVertical = !bSplitHorizontal;
    if (m_pBarView == nullptr)
        return;
    m_pBarView->setSplitButtonState(bSplitHorizontal);
    m_pBarView->setSplitImage(ImageByName(bSplitHorizontal ? "application_osx_split_vertical_c_16.png"
                                                           : "application_osx_split_horizontal_c_16.png"));
}

void EditorController::setMainLanguageShort(const std::string& name)
{
    // Stored without drawing: setMainLangName changes the picture. A name given only to that
    // method is lost when a bar connects, because the label is then drawn from this field.
    m_pMainLanguageShort = name;
}

void EditorController::setMainLangName(const std::string& name)
{
    if (m_pBarView != nullptr)
        m_pBarView->segmentedControl()->setImage(0, imageForLang(name));
}

void EditorController::setSecondLanguageShort(const std::string& name)
{
    m_pSecondLanguageShort = name;
}

void EditorController::setSecondLangName(const std::string& name)
{
    if (m_pBarView != nullptr)
        m_pBarView->segmentedControl()->setImage(2, imageForLang(name));
}

// Drawn black on white, then the darkness becomes the opacity of the text
// colour, so that the label sits on any button.
wxBitmap EditorController::imageForLang(const std::string& name)
{
    wxBitmap canvas(kLabelWidth, kLabelHeight, 24);
    {
        // The inner block ends the drawing context, which releases the bitmap before it is
        // converted.
        wxMemoryDC dc(canvas);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
        font.SetPixelSize(wxSize(0, 11));
        dc.SetFont(font);
        dc.SetTextForeground(*wxBLACK);
        const wxString text = wxString::FromUTF8(name);
        const wxSize extent = dc.GetTextExtent(text);
        // A text 27 wide and 13 high starts at x 10 and y 4: centred, then raised by one pixel.
        dc.DrawText(text, (kLabelWidth - extent.x) / 2, (kLabelHeight - extent.y) / 2 - 1);
    }
    wxImage image = canvas.ConvertToImage();
    image.InitAlpha();
    const wxColour ink = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT);
    for (int y = 0; y < kLabelHeight; ++y)
    {
        for (int x = 0; x < kLabelWidth; ++x)
        {
            // The red value has to be read before SetRGB replaces it. White paper, 255, becomes
            // opacity 0, full ink becomes 255, and a smoothed edge of 155 becomes 100.
            image.SetAlpha(x, y, static_cast<unsigned char>(255 - image.GetRed(x, y)));
            image.SetRGB(x, y, ink.Red(), ink.Green(), ink.Blue());
        }
    }
    return wxBitmap(image);
}

bool EditorController::mainEditorHidden() const
{
    return IsHidden(m_pMainEditorView);
}

bool EditorController::editor2Hidden() const
{
    return IsHidden(m_pEditor2View);
}

// Passing the hidden state shows a hidden area and collapses a shown one.
void EditorController::mainEditorClick()
{
    if (InterfaceBinder* pInterface = Interface())
        pInterface->MainEditorClick(mainEditorHidden());
}

void EditorController::editor2Click()
{
    if (InterfaceBinder* pInterface = Interface())
        pInterface->Editor2Click(editor2Hidden());
}

void EditorController::splitEditorModeClick()
{
    if (InterfaceBinder* pInterface = Interface())
        pInterface->SplitEditorAreaModeClick();
}

void EditorController::switchClick(int iSegment)
{
    // Both states are read before any command goes out, since a command may change them.
    const bool bMainHidden = mainEditorHidden();
    const bool bEditor2Hidden = editor2Hidden();
    // While this is set, reports that arrive from within the commands leave the segment alone.
    // Reports that come after the call has returned move it again.
    m_bUserClickSegment = true;
    if (iSegment == m_iSelSegment)
        segmentClickedAgain(iSegment, bMainHidden, bEditor2Hidden);
    else
        segmentClickedNew(iSegment, bMainHidden, bEditor2Hidden);
    m_bUserClickSegment = false;
}

void EditorController::segmentClickedAgain(int iSegment, bool bMainHidden, bool bEditor2Hidden)
{
    InterfaceBinder* pInterface = Interface();
    if (iSegment == 1)
    {
        // The middle segment is already selected, so a second click on it changes the split mode
        // instead.
        if (pInterface != nullptr)
            pInterface->SplitEditorAreaModeClick();
        return;
    }
    if (iSegment != 0 && iSegment != 2)
        return;
    if (pInterface != nullptr)
        pInterface->SwitchClick(bMainHidden, bEditor2Hidden);
    // A second click on an outer segment moves the selection to the opposite end, 0 to 2 or 2 to
    // 0, even when there is no manager to command.
    selectSegment(iSegment == 2 ? 0 : 2);
}

void EditorController::segmentClickedNew(int iSegment, bool bMainHidden, bool bEditor2Hidden)
{
    // Only the field is set here; selectSegment would set the bar's control as well.
    m_iSelSegment = iSegment;
    InterfaceBinder* pInterface = Interface();
    if (pInterface == nullptr)
        return;
    switch (iSegment)
    {
    case 2:
        // With both areas shown the flag is false, which collapses the main area and leaves the
        // second. With one area shown, SwitchClick gets both states instead.
        if (bMainHidden == bEditor2Hidden)
            pInterface->MainEditorClick(bMainHidden);
        else
            pInterface->SwitchClick(bMainHidden, bEditor2Hidden);
        break;
    case 1:
        // Only a hidden area gets a command, since true asks for it to be shown; an area already
        // shown stays as it is.
        if (bMainHidden)
            pInterface->MainEditorClick(true);
        if (bEditor2Hidden)
            pInterface->Editor2Click(true);
        break;
    case 0:
        // The mirror of segment 2: with both areas shown, the second one is collapsed.
        if (bMainHidden == bEditor2Hidden)
            pInterface->Editor2Click(bEditor2Hidden);
        else
            pInterface->SwitchClick(bMainHidden, bEditor2Hidden);
        break;
    default:
        break;
    }
}

void EditorController::filenameDropped(const std::string& path)
{
    // Stays -1 when there is no interface manager, and the project gets it in that form.
    int iInterfaceId = -1;
    if (InterfaceBinder* pInterface = Interface())
        pInterface->GetActiveInterfaceID(iInterfaceId);
    if (ProjectBinder::HasInstance())
        ProjectBinder::GetThis()->OnOpenFileFromDragAndDrop(iInterfaceId, path);
}
