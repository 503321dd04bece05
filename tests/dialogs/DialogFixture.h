#pragma once

#include "PanelFixture.h"

#include "AppController.h"
#include "ExpectAlert.h"
#include "RecordingAppController.h"

#include <wx/frame.h>

#include <functional>
#include <string>
#include <vector>

class wxButton;
class wxControlWithItems;
class wxTextCtrl;

// The real main window controller, without the windows launch end brings.
class DialogAppController : public AppController
{
public:
    void showUserAgreementParams() override {}
    void showDailyTips(int) override {}
    void showInitialMenuWithRecentProjects(const RecentProjectList&) override {}
};

// Notes each report and Scintilla message, then passes it on to the real
// controller, so a test sees which codes the core sent.
class ForwardingRecorder : public RecordingAppController
{
public:
    explicit ForwardingRecorder(AppController& target) : m_target(target) {}

    void refreshInterfaceManagerWithIUserParam(int iUserParam, void* pUserParam) override;
    void refreshEditorManagerWithIUserParam(int iUserParam, void* pUserParam) override;
    void refreshSettingsManagerWithIUserParam(int iUserParam, void* pUserParam) override;
    void refreshReferenceManagerWithIUserParam(int iUserParam, void* pUserParam) override;
    void refreshHelperManagerWithIUserParam(int iUserParam, void* pUserParam) override;
    void refreshWebRenderManagerWithIUserParam(int iUserParam, void* pUserParam) override;
    void refreshProjectManagerWithIUserParam(int iUserParam, void* pUserParam) override;
    void refreshRemoteManagerWithIUserParam(int iUserParam, void* pUserParam) override;
    void refreshPluginsManagerWithIUserParam(int iUserParam, void* pUserParam) override;
    long sendScintilla(int editorId, int message, long wParam, long lParam) override;

private:
    AppController& m_target;
};

// The dialogs behind the real AppController hosting, over the real core
// (started before any binder call), with the project panel in a window that
// is the dialogs' main window. The test program's own data folder holds the
// Trash the replace questions use.
class DialogTest : public PanelFixture<CoreTest>
{
protected:
    using Node = ProjectController::ProjectTreeNode;

    void SetUp() override;
    void TearDown() override;

    int Window() const;

    // The project codes the core sent, in order, and how often one came.
    std::vector<int> ProjectCodes() const;
    size_t Sent(int iCode) const;
    // Forgets the codes noted so far.
    void ResetCodes() { m_recorder.Reset(); }

    // A folder below the test's root (made with its parents); no trailing "/".
    std::string Folder(const std::string& relative) const;
    // SiteFixture's small project "<name>", opened in the window; its row.
    Node* OpenSmallProject(const std::string& name);
    static Node* Child(const Node& parent, const wxString& name);
    // A new quick file of the window; its id, -1 when none was made.
    int NewQuickFile();

    // A user's actions on a control: a click, text typed over the value.
    static void Click(wxButton* pButton);
    static void Type(wxTextCtrl* pField, const wxString& text);
    // A user's choice of an entry in a pop-up or a list.
    static void Choose(wxControlWithItems* pControl, int iIndex);

    // Runs fnStart, then answers the alert it brings with a button id of
    // AlertSheet, or with Escape (kEscape) on the alert really shown; checks
    // that the alert came up only after fnStart had returned.
    static constexpr int kEscape = 0;
    SShownAlert Answer(int iButtonId, const std::function<void()>& fnStart);
    // Lets pending events run for a moment.
    static void Settle(int iMs = 50);
    // Ends every panel up over the main window as Cancel does.
    void CancelPanels();

    DialogAppController m_app;
    ForwardingRecorder m_recorder{m_app};
    // The ids of the last file and project the core added to a tree.
    int m_iLastFileId = -1;
    int m_iLastProjectId = -1;
};
