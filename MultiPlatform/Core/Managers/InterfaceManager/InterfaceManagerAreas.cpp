// The window areas, the preview's own window, the splits and the stored pane
// arrangement.
#include "InterfaceManager.h"

#include "EditorBinder.h"
#include "InterfaceBinder.h"
#include "InterfaceManagerBinders.h"
#include "ProjectBinder.h"
#include "WebRenderBinder.h"

using InterfaceManagerBinders::Find;

namespace
{
const char* const kPaneArrangementKey = "PaneArrangement";
const char* const kAutoHidePanelsKey = "AutoHidePanels";

template <class TCall> void WithInterfaceBinder(TCall call)
{
    if (InterfaceBinder* pBinder = Find<InterfaceBinder>())
        call(*pBinder);
}
} // namespace

bool InterfaceManager::IsOnlyEditor() const
{
    return m_bProjectAreaCollapsed && m_bPreviewAreaCollapsed && m_bEditor2AreaCollapsed;
}

void InterfaceManager::SendAreaSplitState(EIM_RefreshCode eCode, bool bState)
{
    // The editors' split direction travels with the flag, so the receiver gets both from one
    // record.
    SAreaSplitState state;
    state.bState = bState;
    state.bSplitHorizontal = m_bEditorSplitHorizontal;
    Send(eCode, &state);
}

void InterfaceManager::SendOnlyEditorState()
{
    SendAreaSplitState(EIM_SetOnlyEditorAreaState, IsOnlyEditor());
}

void InterfaceManager::RenderActiveDocument()
{
    if (WebRenderBinder* pRender = Find<WebRenderBinder>())
        pRender->RenderActiveDocument(m_iActiveInterfaceId, false);
}

bool InterfaceManager::ShowProjectArea(bool bShow)
{
    // Recorded even when nothing changes: an area that was already collapsed must leave true here,
    // or leaving the editor-only view would open it.
    m_bPrevProjectAreaCollapsed = m_bProjectAreaCollapsed;
    if (m_bProjectAreaCollapsed == !bShow)
        return false;
    m_bProjectAreaCollapsed = !bShow;
    Send(EIM_ShowProjectArea, &bShow);
    Send(EIM_SetProjectAreaState, &m_bProjectAreaCollapsed);
    SendOnlyEditorState();
    return true;
}

bool InterfaceManager::ShowPreviewArea(bool bShow)
{
    // A preview in its own window has to be docked by InsertPreview first. This return comes
    // before the previous state is recorded, so a refused call leaves that flag alone.
    if (bShow && m_bPreviewOutside)
        return false;
    m_bPrevPreviewAreaCollapsed = m_bPreviewAreaCollapsed;
    if (m_bPreviewAreaCollapsed == !bShow)
        return false;
    m_bPreviewAreaCollapsed = !bShow;
    if (bShow && m_bPreviewEditMode)
        RenderActiveDocument();
    Send(EIM_ShowPreviewArea, &bShow);
    Send(EIM_SetPreviewAreaState, &m_bPreviewAreaCollapsed);
    SendOnlyEditorState();
    return true;
}

// The two editor areas are never collapsed together.
bool InterfaceManager::ShowMainEditorArea(bool bShow)
{
    if (!bShow && m_bEditor2AreaCollapsed)
        return false;
    m_bPrevMainEditorAreaCollapsed = m_bMainEditorAreaCollapsed;
    if (m_bMainEditorAreaCollapsed == !bShow)
        return false;
    m_bMainEditorAreaCollapsed = !bShow;
    Send(EIM_ShowMainEditorArea, &bShow);
    SendAreaSplitState(EIM_SetMainEditorAreaState, m_bMainEditorAreaCollapsed);
    SendOnlyEditorState();
    // The focus may have been in the area just collapsed, so it goes to the editor that remains.
    if (!bShow)
        WithInterfaceBinder([](InterfaceBinder& b) { b.SetFocusSecondaryEditor(); });
    return true;
}

bool InterfaceManager::ShowEditor2Area(bool bShow)
{
    if (!bShow && m_bMainEditorAreaCollapsed)
        return false;
    m_bPrevEditor2AreaCollapsed = m_bEditor2AreaCollapsed;
    if (m_bEditor2AreaCollapsed == !bShow)
        return false;
    m_bEditor2AreaCollapsed = !bShow;
    Send(EIM_ShowEditor2Area, &bShow);
    SendAreaSplitState(EIM_SetEditor2AreaState, m_bEditor2AreaCollapsed);
    SendOnlyEditorState();
    if (!bShow)
        WithInterfaceBinder([](InterfaceBinder& b) { b.SetFocusMainEditorWindow(); });
    return true;
}

// Going in, each Show call records the state it finds; coming out, the records are negated into
// show arguments. Say the project area and the second editor are shown and the preview is
// collapsed: their flags become false, false and true, so leaving shows the first two and calls
// ShowPreviewArea(false), which changes nothing.
void InterfaceManager::ShowOnlyEditorArea(bool bOn)
{
    // Without this return a second request to enter would record the collapsed state itself as the
    // previous one, and leaving would bring nothing back.
    if (bOn == IsOnlyEditor())
        return;
    if (bOn)
    {
        ShowProjectArea(false);
        ShowPreviewArea(false);
        ShowEditor2Area(false);
        return;
    }
    ShowProjectArea(!m_bPrevProjectAreaCollapsed);
    ShowPreviewArea(!m_bPrevPreviewAreaCollapsed);
    ShowEditor2Area(!m_bPrevEditor2AreaCollapsed);
}

// A docked preview is collapsed before it can be taken out.
void InterfaceManager::InsertPreview(bool bInsert)
{
    if (!m_bPreviewAreaCollapsed && !bInsert)
        return;
    if (m_bPreviewOutside == !bInsert)
        return;
    m_bPreviewOutside = !bInsert;
    if (!bInsert && m_bPreviewEditMode)
        RenderActiveDocument();
    Send(EIM_InsertPreview, &bInsert);
    Send(EIM_SetInOutPreviewState, &m_bPreviewOutside);
}

void InterfaceManager::SplitEditorArea(bool bHorizontal)
{
    // There is no test for an unchanged direction: the record also carries the collapsed flags,
    // and each call sends it.
    m_bEditorSplitHorizontal = bHorizontal;
    SChangeSplitEditorMode mode;
    mode.bMainEditorCollapsed = m_bMainEditorAreaCollapsed;
    mode.bEditor2Collapsed = m_bEditor2AreaCollapsed;
    mode.bOnlyEditor = IsOnlyEditor();
    mode.bSplitHorizontal = bHorizontal;
    Send(EIM_SplitEditorArea, &mode);
}

// The editor area is always split across the preview's direction.
void InterfaceManager::SplitPreviewArea(bool bVertical)
{
    // A collapsed preview keeps its direction, so a caller that wants to change it has to do so
    // before collapsing the area.
    if (m_bPreviewAreaCollapsed || m_bPreviewSplitVertical == bVertical)
        return;
    m_bPreviewSplitVertical = bVertical;
    Send(EIM_SplitPreviewArea, &m_bPreviewSplitVertical);
    SplitEditorArea(!bVertical);
}

void InterfaceManager::SetMode(bool bEditMode, bool bRender)
{
    // A repeated mode ends here, so the preview history is not reset and the hotspots are not
    // touched, even when bRender is true.
    if (bEditMode == m_bPreviewEditMode)
        return;
    m_bPreviewEditMode = bEditMode;
    Send(EIM_ResetPreviewHistory, &m_bPreviewEditMode);
    if (WebRenderBinder* pRender = Find<WebRenderBinder>())
        pRender->SetMode(bEditMode, bRender);
    // Both ids stay -1 without a project binder and are passed on to the editor binder as they
    // are.
    int iMainEditorId = -1;
    int iEditor2Id = -1;
    if (ProjectBinder* pProject = Find<ProjectBinder>())
    {
        pProject->GetMainEditorID(m_iActiveInterfaceId, iMainEditorId);
        pProject->GetEditor2ID(m_iActiveInterfaceId, iEditor2Id);
    }
    if (EditorBinder* pEditor = Find<EditorBinder>())
    {
        pEditor->ActivateHotspots(bEditMode, iMainEditorId);
        pEditor->ActivateHotspots(bEditMode, iEditor2Id);
    }
}

bool InterfaceManager::ShowProjectAreaClick()
{
    if (!m_bInitialized)
        return false;
    BringUp();
    // The collapsed flag doubles as the show argument: true asks to show a collapsed area, false
    // to hide an open one, which makes the toggle.
    ShowProjectArea(m_bProjectAreaCollapsed);
    return true;
}

bool InterfaceManager::ShowPreviewAreaClick()
{
    if (!m_bInitialized)
        return false;
    BringUp();
    // The user's own choice replaces the automatic one: after this click the next previewable file
    // does not reopen the preview by itself.
    m_bPreviewAutoHidden = false;
    if (!m_bPreviewAreaCollapsed)
    {
        ShowPreviewArea(false);
        return true;
    }
    // Docking has to come first, because ShowPreviewArea(true) does nothing while the preview is
    // outside.
    if (m_bPreviewOutside)
        InsertPreview(true);
    ShowPreviewArea(true);
    return true;
}

bool InterfaceManager::ShowMainEditorAreaClick()
{
    if (!m_bInitialized)
        return false;
    BringUp();
    ShowMainEditorArea(m_bMainEditorAreaCollapsed);
    return true;
}

bool InterfaceManager::ShowEditor2AreaClick()
{
    if (!m_bInitialized)
        return false;
    BringUp();
    ShowEditor2Area(m_bEditor2AreaCollapsed);
    return true;
}

bool InterfaceManager::ShowOnlyEditorClick()
{
    if (!m_bInitialized)
        return false;
    ShowOnlyEditorArea(!IsOnlyEditor());
    return true;
}

bool InterfaceManager::MainEditorClick(bool bShow)
{
    if (!m_bInitialized)
        return false;
    ShowMainEditorArea(bShow);
    return true;
}

bool InterfaceManager::Editor2Click(bool bShow)
{
    if (!m_bInitialized)
        return false;
    ShowEditor2Area(bShow);
    return true;
}

// Shows before it hides, so the two-editors rule never blocks the switch.
bool InterfaceManager::SwitchClick(bool bShowMain, bool bShowEditor2)
{
    if (!m_bInitialized || bShowMain == bShowEditor2)
        return false;
    if (bShowMain)
    {
        ShowMainEditorArea(true);
        ShowEditor2Area(bShowEditor2);
        return true;
    }
    // With only the main editor shown, SwitchClick(false, true) opens the second area here and can
    // then collapse the first. In the other order the collapse would be refused and both areas
    // would end up shown.
    ShowEditor2Area(bShowEditor2);
    ShowMainEditorArea(false);
    return true;
}

bool InterfaceManager::SetModeClick(bool bEditMode, bool bRender)
{
    if (!m_bInitialized)
        return false;
    SetMode(bEditMode, bRender);
    return true;
}

bool InterfaceManager::PreviewClick(bool bShow, bool bReinsert)
{
    if (!m_bInitialized)
        return false;
    if (!bShow)
    {
        ShowPreviewArea(false);
        return true;
    }
    if (bReinsert)
        InsertPreview(true);
    ShowPreviewArea(true);
    return true;
}

bool InterfaceManager::InOutPreviewClick()
{
    if (!m_bInitialized)
        return false;
    // There are three states. Docked and shown goes out, after a collapse, because InsertPreview
    // refuses to take out an open area; outside comes back docked and shown; docked but collapsed
    // goes straight out. Two clicks from the last state therefore end with the preview shown, not
    // collapsed.
    if (!m_bPreviewAreaCollapsed)
    {
        ShowPreviewArea(false);
        InsertPreview(false);
    }
    else if (m_bPreviewOutside)
    {
        InsertPreview(true);
        ShowPreviewArea(true);
    }
    else
    {
        InsertPreview(false);
    }
    return true;
}

// Docked back into a preview area left collapsed, the preview would be gone
// from the screen: closing its window brings it back where it was docked.
bool InterfaceManager::OutsidePreviewCloseClick()
{
    if (!m_bInitialized)
        return false;
    if (!m_bPreviewOutside)
        return true;
    InsertPreview(true);
    ShowPreviewArea(true);
    return true;
}

bool InterfaceManager::SplitEditorAreaModeClick()
{
    if (!m_bInitialized)
        return false;
    SplitEditorArea(!m_bEditorSplitHorizontal);
    return true;
}

bool InterfaceManager::SplitPreviewAreaModeClick()
{
    if (!m_bInitialized)
        return false;
    SplitPreviewArea(!m_bPreviewSplitVertical);
    return true;
}

bool InterfaceManager::OnProjectAreaCollapsed(bool bCollapsed)
{
    if (!m_bInitialized)
        return false;
    m_bProjectAreaCollapsed = bCollapsed;
    // The record here is the collapsed flag, the opposite of the show flag sent with
    // EIM_ShowProjectArea.
    Send(EIM_ShowVerticalProjectView, &bCollapsed);
    Send(EIM_SetProjectAreaState, &m_bProjectAreaCollapsed);
    return true;
}

bool InterfaceManager::OnPreviewAreaCollapsed(bool bCollapsed)
{
    if (!m_bInitialized)
        return false;
    // Only a real change drops the auto-hide mark. ShowPreviewArea sets the flag before it sends,
    // so if the interface reports that same collapse back, the values match and the mark survives
    // until the next previewable file.
    if (bCollapsed != m_bPreviewAreaCollapsed)
        m_bPreviewAutoHidden = false;
    m_bPreviewAreaCollapsed = bCollapsed;
    Send(EIM_SetPreviewAreaState, &m_bPreviewAreaCollapsed);
    return true;
}

bool InterfaceManager::OnMainEditorAreaCollapsed(bool bCollapsed)
{
    if (!m_bInitialized)
        return false;
    m_bMainEditorAreaCollapsed = bCollapsed;
    SendAreaSplitState(EIM_SetMainEditorAreaState, bCollapsed);
    return true;
}

bool InterfaceManager::OnEditor2AreaCollapsed(bool bCollapsed)
{
    if (!m_bInitialized)
        return false;
    m_bEditor2AreaCollapsed = bCollapsed;
    SendAreaSplitState(EIM_SetEditor2AreaState, bCollapsed);
    return true;
}

// Unlike ShowPreviewArea, this does not render the active document, and it succeeds when the area
// is already shown. It fails while the preview is in its own window.
bool InterfaceManager::ForceShowPreviewArea()
{
    if (!m_bInitialized || m_bPreviewOutside)
        return false;
    m_bPrevPreviewAreaCollapsed = m_bPreviewAreaCollapsed;
    if (!m_bPreviewAreaCollapsed)
        return true;
    m_bPreviewAreaCollapsed = false;
    bool bShow = true;
    Send(EIM_ShowPreviewArea, &bShow);
    Send(EIM_SetPreviewAreaState, &m_bPreviewAreaCollapsed);
    SendOnlyEditorState();
    return true;
}

bool InterfaceManager::ForceShowMainEditorArea()
{
    if (!m_bInitialized)
        return false;
    // No look at the other editor area is needed, since showing an area cannot leave both
    // collapsed.
    m_bPrevMainEditorAreaCollapsed = m_bMainEditorAreaCollapsed;
    if (!m_bMainEditorAreaCollapsed)
        return true;
    m_bMainEditorAreaCollapsed = false;
    bool bShow = true;
    Send(EIM_ShowMainEditorArea, &bShow);
    SendAreaSplitState(EIM_SetMainEditorAreaState, m_bMainEditorAreaCollapsed);
    SendOnlyEditorState();
    return true;
}

bool InterfaceManager::ForceShowEditor2Area()
{
    if (!m_bInitialized)
        return false;
    m_bPrevEditor2AreaCollapsed = m_bEditor2AreaCollapsed;
    if (!m_bEditor2AreaCollapsed)
        return true;
    m_bEditor2AreaCollapsed = false;
    bool bShow = true;
    Send(EIM_ShowEditor2Area, &bShow);
    SendAreaSplitState(EIM_SetEditor2AreaState, m_bEditor2AreaCollapsed);
    SendOnlyEditorState();
    return true;
}

// With the second editor collapsed, the main editor area stays open, because ShowMainEditorArea
// refuses the request; the return value does not tell the caller so.
bool InterfaceManager::ForceHidePreviewAndMainEditorAreas()
{
    if (!m_bInitialized)
        return false;
    ShowPreviewArea(false);
    ShowMainEditorArea(false);
    return true;
}

bool InterfaceManager::ActionsForShowImages()
{
    if (!m_bInitialized)
        return false;
    // The result is ignored: with the preview in its own window there is no area to open, and the
    // browsers list is still disabled.
    ForceShowPreviewArea();
    bool bEnable = false;
    Send(EIM_EnableBrowsersList, &bEnable);
    return true;
}

bool InterfaceManager::ActionsForShowPreviewableFiles(bool bShowMainEditor)
{
    if (!m_bInitialized)
        return false;
    if (bShowMainEditor)
        ForceShowMainEditorArea();
    // ShowPreviewArea is used rather than ForceShowPreviewArea, so in edit mode the document is
    // rendered as the preview comes back. The mark is cleared afterwards whatever the outcome.
    if (m_bPreviewAutoHidden)
        ShowPreviewArea(true);
    m_bPreviewAutoHidden = false;
    bool bTrue = true;
    Send(EIM_ShowMainEditor, &bTrue);
    Send(EIM_EnableBrowsersList, &bTrue);
    return true;
}

bool InterfaceManager::ActionsForShowNonPreviewableFiles(bool bShowEditor2)
{
    if (!m_bInitialized)
        return false;
    // The preview hidden here comes back with the next previewable file.
    if (ReadProgramInt(kAutoHidePanelsKey) != 0)
    {
        // Has to run before the hide, which sets the collapsed flag. The old mark is kept because
        // a second such file finds the preview already collapsed: the first file gives false ||
        // !false, true, and the second true || !true, still true. A preview the user had collapsed
        // gives false || !true, false, and is not reopened later.
        m_bPreviewAutoHidden = m_bPreviewAutoHidden || !m_bPreviewAreaCollapsed;
        ForceHidePreviewAndMainEditorAreas();
    }
    if (bShowEditor2)
        ForceShowEditor2Area();
    bool bTrue = true;
    Send(EIM_ShowEditor2, &bTrue);
    return true;
}

bool InterfaceManager::ActionsForCloseLastPreviewableFile(int iEditorId)
{
    if (!m_bInitialized)
        return false;
    HideMainEditor(iEditorId);
    bool bEnable = false;
    Send(EIM_EnableBrowsersList, &bEnable);
    return true;
}

bool InterfaceManager::ActionsForCloseLastNonPreviewableFile(int iEditorId)
{
    if (!m_bInitialized)
        return false;
    HideEditor2(iEditorId);
    return true;
}

bool InterfaceManager::HideMainEditor(int iEditorId)
{
    if (!m_bInitialized)
        return false;
    bool bShow = false;
    Send(EIM_ShowMainEditor, &bShow);
    if (EditorBinder* pEditor = Find<EditorBinder>())
        pEditor->SetFocusEditor1(iEditorId, false);
    return true;
}

bool InterfaceManager::HideEditor2(int iEditorId)
{
    if (!m_bInitialized)
        return false;
    bool bShow = false;
    Send(EIM_ShowEditor2, &bShow);
    if (EditorBinder* pEditor = Find<EditorBinder>())
        pEditor->SetFocusEditor2(iEditorId, false);
    return true;
}

bool InterfaceManager::ShowMainEditor()
{
    if (!m_bInitialized)
        return false;
    bool bShow = true;
    Send(EIM_ShowMainEditor, &bShow);
    return true;
}

bool InterfaceManager::ShowEditor2()
{
    if (!m_bInitialized)
        return false;
    bool bShow = true;
    Send(EIM_ShowEditor2, &bShow);
    return true;
}

int InterfaceManager::PaneArrangement() const
{
    // With the default state the mask is 0. Preview and second editor collapsed give 1 + 16 = 17.
    // A preview in its own window has no bit of its own and is stored like a collapsed one.
    int iMask = 0;
    if (m_bPreviewAreaCollapsed)
        iMask |= EPM_PreviewCollapsed;
    // The field says vertical and the bit says horizontal, hence the negation.
    if (!m_bPreviewSplitVertical)
        iMask |= EPM_PreviewSplitHorizontal;
    if (m_bEditorSplitHorizontal)
        iMask |= EPM_EditorSplitHorizontal;
    if (m_bMainEditorAreaCollapsed)
        iMask |= EPM_MainEditorCollapsed;
    if (m_bEditor2AreaCollapsed)
        iMask |= EPM_Editor2Collapsed;
    if (m_bProjectAreaCollapsed)
        iMask |= EPM_ProjectCollapsed;
    return iMask;
}

// Stored before the save prompts, so a cancelled quit stores it too: the
// value still describes the window as it is.
bool InterfaceManager::QuitLoomwright()
{
    if (!m_bInitialized)
        return false;
    WriteProgramInt(kPaneArrangementKey, PaneArrangement());
    ProjectBinder* pProject = Find<ProjectBinder>();
    // Without a project binder the answer is false, although the arrangement has been written;
    // otherwise the project manager's answer is returned.
    return pProject != nullptr && pProject->OnCloseApplication();
}

// The mask may come from a damaged or foreign row: bits beyond the six are
// ignored, and the rule that keeps one editor area shown still holds.
bool InterfaceManager::ChangeInitialPaneArrangement(EPM_pane_arrangement eMask)
{
    if (!m_bInitialized)
        return false;
    const bool bPreviewHorizontal = (eMask & EPM_PreviewSplitHorizontal) != 0;
    const bool bEditorHorizontal = (eMask & EPM_EditorSplitHorizontal) != 0;
    // The splits come before the collapses, because SplitPreviewArea ignores a collapsed preview.
    if (bPreviewHorizontal)
        SplitPreviewArea(!m_bPreviewSplitVertical);
    // Turning the preview horizontal has already set the editors' horizontal flag, so a flip is
    // needed only when the two bits differ. From the defaults, mask 6 needs none, as both are
    // horizontal after the step above. Mask 2 sets the editors' flag there and flips it back here;
    // mask 4 leaves the preview alone and sets only the editors' flag.
    if (bPreviewHorizontal != bEditorHorizontal)
        SplitEditorArea(!m_bEditorSplitHorizontal);
    if (eMask & EPM_PreviewCollapsed)
        ShowPreviewArea(false);
    // Mask 24 asks for both editor areas to go: the main one collapses here, and the request for
    // the second is then refused.
    if (eMask & EPM_MainEditorCollapsed)
        ShowMainEditorArea(false);
    if (eMask & EPM_Editor2Collapsed)
        ShowEditor2Area(false);
    if (eMask & EPM_ProjectCollapsed)
        ShowProjectArea(false);
    return true;
}

bool InterfaceManager::ChangeProjectAreaTab(const char* szTab, bool bShowArea)
{
    if (!m_bInitialized)
        return false;
    if (bShowArea && m_bProjectAreaCollapsed)
        ShowProjectArea(true);
    // A null name becomes an empty one, since a std::string must not be built from a null pointer.
    const std::string sTab = szTab == nullptr ? std::string() : std::string(szTab);
    if (sTab != m_sProjectAreaTab)
    {
        m_sProjectAreaTab = sTab;
        // The const_cast only fits the name to Send's void pointer; the receiver must not write
        // through it.
        Send(EIM_ChangeProjectAreaTab, const_cast<char*>(m_sProjectAreaTab.c_str()));
    }
    return true;
}

bool InterfaceManager::ProjectAreaButtonClick(const char* szTab)
{
    return ChangeProjectAreaTab(szTab, true);
}

// Only asks the interface to switch the tree: nothing is stored, and a collapsed project area is
// not opened by this call. The three methods after it work the same way.
bool InterfaceManager::ViewProjectFilesTree()
{
    if (!m_bInitialized)
        return false;
    bool bTrue = true;
    Send(EIM_ViewProjectFilesTree, &bTrue);
    return true;
}

bool InterfaceManager::ViewFilesByTypeTree()
{
    if (!m_bInitialized)
        return false;
    bool bTrue = true;
    Send(EIM_ViewFilesByTypeTree, &bTrue);
    return true;
}

bool InterfaceManager::ViewOpenFilesTree()
{
    if (!m_bInitialized)
        return false;
    bool bTrue = true;
    Send(EIM_ViewOpenFilesTree, &bTrue);
    return true;
}

bool InterfaceManager::ViewBookmarksTree()
{
    if (!m_bInitialized)
        return false;
    bool bTrue = true;
    Send(EIM_ViewBookmarksTree, &bTrue);
    return true;
}
