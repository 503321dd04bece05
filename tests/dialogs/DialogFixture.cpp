/*
 * Drives the dialogs over the real core and the real controller, with a recorder between the two
 * that notes what the core sends before handing it on. SetUp wires the panel and the frame into
 * the controller first, then starts the core on the recorder, so reports sent during the start
 * already find their targets. Tests make a request through a binder, act on controls with the
 * helpers here, and read the noted codes back, usually after clearing them just before the action.
 * Controls get synthesized events that are handled at once; what the core or the hosting leaves
 * pending runs in Settle or PumpUntil.
 */
#include "DialogFixture.h"
#include "ProjectOpenings.h"

#include "MasterBinder.h"
#include "ProjectBinder.h"
#include "ProjectManager.h"
#include "SheetHost.h"
#include "SiteFixture.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

// The call is noted before it is passed on, so a report that the controller sets off while
// handling this one is listed after it. The other refresh overrides keep the same order.
void ForwardingRecorder::refreshInterfaceManagerWithIUserParam(int iUserParam, void* pUserParam)
{
    RecordingAppController::refreshInterfaceManagerWithIUserParam(iUserParam, pUserParam);
    m_target.refreshInterfaceManagerWithIUserParam(iUserParam, pUserParam);
}

void ForwardingRecorder::refreshEditorManagerWithIUserParam(int iUserParam, void* pUserParam)
{
    RecordingAppController::refreshEditorManagerWithIUserParam(iUserParam, pUserParam);
    m_target.refreshEditorManagerWithIUserParam(iUserParam, pUserParam);
}

void ForwardingRecorder::refreshSettingsManagerWithIUserParam(int iUserParam, void* pUserParam)
{
    RecordingAppController::refreshSettingsManagerWithIUserParam(iUserParam, pUserParam);
    m_target.refreshSettingsManagerWithIUserParam(iUserParam, pUserParam);
}

void ForwardingRecorder::refreshReferenceManagerWithIUserParam(int iUserParam, void* pUserParam)
{
    RecordingAppController::refreshReferenceManagerWithIUserParam(iUserParam, pUserParam);
    m_target.refreshReferenceManagerWithIUserParam(iUserParam, pUserParam);
}

void ForwardingRecorder::refreshHelperManagerWithIUserParam(int iUserParam, void* pUserParam)
{
    RecordingAppController::refreshHelperManagerWithIUserParam(iUserParam, pUserParam);
    m_target.refreshHelperManagerWithIUserParam(iUserParam, pUserParam);
}

void ForwardingRecorder::refreshWebRenderManagerWithIUserParam(int iUserParam, void* pUserParam)
{
    RecordingAppController::refreshWebRenderManagerWithIUserParam(iUserParam, pUserParam);
    m_target.refreshWebRenderManagerWithIUserParam(iUserParam, pUserParam);
}

void ForwardingRecorder::refreshProjectManagerWithIUserParam(int iUserParam, void* pUserParam)
{
    RecordingAppController::refreshProjectManagerWithIUserParam(iUserParam, pUserParam);
    m_target.refreshProjectManagerWithIUserParam(iUserParam, pUserParam);
}

void ForwardingRecorder::refreshRemoteManagerWithIUserParam(int iUserParam, void* pUserParam)
{
    RecordingAppController::refreshRemoteManagerWithIUserParam(iUserParam, pUserParam);
    m_target.refreshRemoteManagerWithIUserParam(iUserParam, pUserParam);
}

void ForwardingRecorder::refreshPluginsManagerWithIUserParam(int iUserParam, void* pUserParam)
{
    RecordingAppController::refreshPluginsManagerWithIUserParam(iUserParam, pUserParam);
    m_target.refreshPluginsManagerWithIUserParam(iUserParam, pUserParam);
}

long ForwardingRecorder::sendScintilla(int editorId, int message, long wParam, long lParam)
{
    // The recorder's own result is dropped: the core acts on the answer, which has to come from
    // the real editor.
    RecordingAppController::sendScintilla(editorId, message, wParam, lParam);
    return m_target.sendScintilla(editorId, message, wParam, lParam);
}

void DialogTest::SetUp()
{
    PanelFixture<CoreTest>::SetUp();
    m_app.m_pProjectController = m_pPanel;
    m_app.m_pMainWindow = m_pFrame;
    // Where the core puts quick files and projects.
    Folder("home/Documents");
    // Remembers the ids the core gives to new files and projects, for requests that need them
    // afterwards. The record's type depends on both the manager and the code, so both are checked
    // before the cast; a later add overwrites the earlier id.
    m_recorder.m_fnOnRefresh = [this](RecordingAppController::EManager eManager, int iCode, void* pRecord)
    {
        if (eManager != RecordingAppController::Project || pRecord == nullptr)
            return;
        if (iCode == EPM_AddFile)
            m_iLastFileId = static_cast<const SAddFile*>(pRecord)->iFileID;
        else if (iCode == EPM_AddProject)
            m_iLastProjectId = static_cast<const SAddProject*>(pRecord)->iProjectID;
    };
    ASSERT_TRUE(StartCore(m_recorder));
    // The tests pass this id to the binder calls, so a negative one ends the test here.
    ASSERT_GE(Window(), 0);
}

void DialogTest::TearDown()
{
    // Panels still up end as at Cancel, before the core goes.
    CancelPanels();
    PanelFixture<CoreTest>::TearDown();
}

void DialogTest::CancelPanels()
{
    // Collected first, because ending a sheet can change the frame's list of children while it is
    // being walked.
    std::vector<wxWindow*> vSheets;
    for (wxWindow* pChild : m_pFrame->GetChildren())
        if (SheetHost::isSheet(pChild))
            vSheets.push_back(pChild);
    for (wxWindow* pSheet : vSheets)
        SheetHost::end(pSheet, wxID_CANCEL);
    Settle();
}

int DialogTest::Window() const
{
    return m_pPanel->interfaceId();
}

std::vector<int> DialogTest::ProjectCodes() const
{
    std::vector<int> vCodes;
    // The manager is compared too, since a code is a plain number that another manager's report
    // may also carry.
    for (const auto& call : m_recorder.Calls())
        if (call.eManager == RecordingAppController::Project)
            vCodes.push_back(call.iCode);
    return vCodes;
}

size_t DialogTest::Sent(int iCode) const
{
    // Counts from the last ResetCodes, so a test clears the codes right before the action it
    // measures.
    return m_recorder.Count(RecordingAppController::Project, iCode);
}

std::string DialogTest::Folder(const std::string& relative) const
{
    const std::string path = m_env.Root() + relative;
    // With the full flag an existing folder is no error, so a test may ask for the same folder
    // again.
    wxFileName::Mkdir(wxString::FromUTF8(path), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return path;
}

DialogTest::Node* DialogTest::OpenSmallProject(const std::string& name)
{
    const std::string projectPath = SiteFixture::WriteSmallProject(m_env, name);
    if (!ProjectBinder::GetThis()->OnOpenRecentElement(Window(), projectPath) || !WaitUntilProjectsOpened())
        return nullptr;
    // Matched by the full path, not the shown name; header rows are passed over before their file
    // name is asked for.
    for (Node* pRow : m_pPanel->projectRootTreeNode()->Snapshot())
        if (!(*pRow)->isHeaderNode() && (*pRow)->filename() == wxString::FromUTF8(projectPath))
            return pRow;
    return nullptr;
}

int DialogTest::NewQuickFile()
{
    ProjectBinder* pBinder = ProjectBinder::GetThis();
    if (!pBinder->OnQuickFile(Window()))
        return -1;
    ProjectManager& manager = *pBinder->GetManager();
    // A quick file belongs to the window's internal project. The new id is read from the end of
    // that project's list, so this has to follow the request directly, before another file is
    // added.
    const SProject* pInternal = manager.FindProject(manager.FindInterface(Window())->iInternalProjectID);
    return pInternal != nullptr && !pInternal->lFileIDs.empty() ? pInternal->lFileIDs.back() : -1;
}

DialogTest::Node* DialogTest::Child(const Node& parent, const wxString& name)
{
    // Looks at direct children only and gives the first match, or nullptr.
    for (Node* pChild : parent.Snapshot())
        if ((*pChild)->name() == name)
            return pChild;
    return nullptr;
}

void DialogTest::Click(wxButton* pButton)
{
    ASSERT_NE(pButton, nullptr);
    // A disabled button swallows the click, as it would for a user; the test then sees that
    // nothing was sent.
    if (!pButton->IsEnabled())
        return;
    wxCommandEvent event(wxEVT_BUTTON, pButton->GetId());
    event.SetEventObject(pButton);
    pButton->GetEventHandler()->ProcessEvent(event);
}

void DialogTest::Type(wxTextCtrl* pField, const wxString& text)
{
    ASSERT_NE(pField, nullptr);
    // SetValue, unlike ChangeValue, sends the text event, so the dialog reacts as it does to
    // typing.
    pField->SetValue(text);
}

void DialogTest::Choose(wxControlWithItems* pControl, int iIndex)
{
    ASSERT_NE(pControl, nullptr);
    pControl->SetSelection(iIndex);
    // SetSelection sends no event by itself, so the one a user's choice would cause is made here,
    // of the kind that a list box or a pop-up sends.
    wxCommandEvent event(dynamic_cast<wxListBox*>(pControl) != nullptr ? wxEVT_LISTBOX : wxEVT_CHOICE, pControl->GetId());
    event.SetInt(iIndex);
    event.SetEventObject(pControl);
    pControl->GetEventHandler()->ProcessEvent(event);
}

SShownAlert DialogTest::Answer(int iButtonId, const std::function<void()>& fnStart)
{
    SShownAlert shown;
    if (iButtonId != kEscape)
    {
        // The expectation is in place while fnStart runs, and answers the modal call with the
        // button id without a real click. The alert must still be down when fnStart returns, and
        // is then awaited for up to 30 seconds.
        wxTEST_DIALOG(
            {
                fnStart();
                EXPECT_FALSE(shown.bShown) << "the alert is up before the core's call has returned";
                PumpUntil([&] { return shown.bShown; }, 30000);
                Settle();
            },
            wxExpectModal<AlertSheet>(iButtonId, &shown));
        return shown;
    }
    // Set up before fnStart so that it is ready when the alert appears. On this path only bShown
    // is filled in; the texts of the result stay as constructed.
    AlertDismisser escape(AlertDismisser::EAD_Escape);
    fnStart();
    EXPECT_TRUE(PumpUntil([&] { return escape.Done(); }, 5000));
    Settle(100);
    shown.bShown = escape.Done();
    return shown;
}

void DialogTest::Settle(int iMs)
{
    // The condition is never true, so the loop runs events for the whole time given.
    PumpUntil([] { return false; }, iMs);
}
