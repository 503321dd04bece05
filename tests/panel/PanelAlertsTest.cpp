// The panel's questions and name checks through real flows: the core asks,
// the alert comes up on the main window after the core's call has returned,
// and the button pressed is what the core hears.
#include "PanelFlowFixture.h"

#include "ExpectAlert.h"

#include "EPM_RefreshCode.h"
#include "InterfaceBinder.h"
#include "ProjectBinder.h"
#include "ProjectManager.h"

#include <glib.h>

#include <dirent.h>

#include <algorithm>
#include <functional>

namespace
{

constexpr int kEscape = 0;

// Whether the item that stood at the path is in the Trash GLib uses.
bool InTrash(const std::string& path)
{
    const std::string trash = std::string(g_get_user_data_dir()) + "/Trash/";
    gchar* pEscaped = g_uri_escape_string(path.c_str(), "/", FALSE);
    const std::string line = std::string("Path=") + pEscaped + "\n";
    g_free(pEscaped);
    bool bFound = false;
    if (DIR* pDir = opendir((trash + "info").c_str()))
    {
        while (dirent* pEntry = readdir(pDir))
        {
            const std::string info = pEntry->d_name;
            const std::string suffix = ".trashinfo";
            if (info.size() <= suffix.size() || ReadFileText(trash + "info/" + info).find(line) == std::string::npos)
                continue;
            bFound = Exists(trash + "files/" + info.substr(0, info.size() - suffix.size()));
            if (bFound)
                break;
        }
        closedir(pDir);
    }
    return bFound;
}

} // namespace

class PanelAlertsTest : public PanelFlowTest
{
protected:
    static ProjectManager& Manager() { return *ProjectBinder::GetThis()->GetManager(); }

    // Starts a flow and answers the alert it brings with a button, or with
    // Escape on the alert really shown; then lets the core go on.
    SShownAlert Answer(int iButtonId, const std::function<void()>& fnStart)
    {
        SShownAlert shown;
        if (iButtonId != kEscape)
        {
            wxTEST_DIALOG(
                {
                    fnStart();
                    EXPECT_FALSE(shown.bShown) << "the alert is up before the core's call has returned";
                    PumpUntil([&] { return shown.bShown; }, 30000);
                    PumpUntil([] { return false; }, 50);
                },
                wxExpectModal<AlertSheet>(iButtonId, &shown));
            return shown;
        }
        AlertDismisser escape(AlertDismisser::EAD_Escape);
        fnStart();
        EXPECT_TRUE(PumpUntil([&] { return escape.Done(); }, 5000));
        PumpUntil([] { return false; }, 100);
        shown.bShown = escape.Done();
        return shown;
    }

    // Opens the file in the window, the active one, and types into it.
    void Modify(int iFileId, const std::string& text)
    {
        ASSERT_TRUE(InterfaceBinder::GetThis()->OnInterfaceActivate(Window()));
        ASSERT_TRUE(ProjectBinder::GetThis()->OnShowFile(Window(), iFileId));
        ASSERT_TRUE(ProjectBinder::GetThis()->ModifyFileContent(iFileId, text));
        ASSERT_TRUE(Modified(iFileId));
    }
    bool Modified(int iFileId)
    {
        const SFile* pFile = Manager().FindFile(iFileId);
        const SFileContent* pContent = pFile ? Manager().FindFileContent(pFile->iFileContentID) : nullptr;
        return pContent && pContent->bModified;
    }
    bool Sent(int iCode) const
    {
        return std::find(m_app.m_vProjectCodes.begin(), m_app.m_vProjectCodes.end(), iCode) != m_app.m_vProjectCodes.end();
    }
};

// Files and projects: the buttons the core names, and what each one does.
TEST_F(PanelAlertsTest, DeleteQuestionsAnswerByButton)
{
    const struct
    {
        const char* pszName; // also the project's name
        bool bProject;
        int iButtonId;
        bool bRowKept;
        bool bProjectFileTrashed;
        bool bPageTrashed;
    } cases[] = {
        {"delfile", false, AlertSheet::EAS_DefaultId, false, false, true},
        {"100%", false, AlertSheet::EAS_OtherId, true, false, false},
        {"allfiles", true, AlertSheet::EAS_AlternateId, false, true, true},
        {"definition", true, AlertSheet::EAS_DefaultId, false, true, false},
        {"keep", true, AlertSheet::EAS_OtherId, true, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        const std::string projectPath = WriteSmallProject(c.pszName);
        const std::string page = m_env.Root() + c.pszName + "/" + c.pszName + ".html";
        Node* pProject = Open(projectPath);
        ASSERT_NE(pProject, nullptr);
        const int iProject = (*pProject)->itemId();
        const int iPage = (*Child(*pProject, wxString::FromUTF8(c.pszName) + ".html"))->itemId();
        const SShownAlert shown =
            Answer(c.iButtonId,
                   [&]
                   {
                       ASSERT_TRUE(c.bProject ? ProjectBinder::GetThis()->OnDeleteProject(Window(), iProject)
                                              : ProjectBinder::GetThis()->OnDeleteFile(Window(), iPage));
                   });
        ASSERT_TRUE(shown.bShown);
        if (c.bProject)
        {
            EXPECT_EQ(shown.buttons, (std::vector<std::string>{"Delete Definition Only", "Delete All Files", "Cancel"}));
            EXPECT_EQ(m_pPanel->projectNodeWithId(iProject) != nullptr, c.bRowKept);
        }
        else
        {
            EXPECT_EQ(shown.buttons, (std::vector<std::string>{"Delete", "", "Cancel"}));
            // The name as it stands, a "%" in it included.
            EXPECT_EQ(shown.informativeText, "You are about to delete \"" + page + "\" file. Are you sure?");
            EXPECT_EQ(m_pPanel->fileNodeInProject(iProject, iPage) != nullptr, c.bRowKept);
        }
        EXPECT_EQ(InTrash(projectPath), c.bProjectFileTrashed);
        EXPECT_EQ(InTrash(page), c.bPageTrashed);
        EXPECT_EQ(Exists(page), !c.bPageTrashed);
    }
}

// Yes saves first, No goes on with the text on disk, Cancel sends nothing.
TEST_F(PanelAlertsTest, SaveFirstQuestionsAnswerYesNoOrNothing)
{
    const struct
    {
        const char* pszName;
        bool bTemplate; // else duplicate
        int iButtonId;
        bool bWentOn;
        const char* pszOnDisk;
    } cases[] = {
        {"tyes", true, AlertSheet::EAS_DefaultId, true, "typed"},
        {"tno", true, AlertSheet::EAS_OtherId, true, "<p>tno</p>\n"},
        {"tcancel", true, AlertSheet::EAS_AlternateId, false, "<p>tcancel</p>\n"},
        {"dno", false, AlertSheet::EAS_OtherId, true, "<p>dno</p>\n"},
        {"dcancel", false, AlertSheet::EAS_AlternateId, false, "<p>dcancel</p>\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        Node* pProject = Open(WriteSmallProject(c.pszName));
        ASSERT_NE(pProject, nullptr);
        const int iProject = (*pProject)->itemId();
        const std::string page = m_env.Root() + c.pszName + "/" + c.pszName + ".html";
        const int iPage = (*Child(*pProject, wxString::FromUTF8(c.pszName) + ".html"))->itemId();
        Modify(iPage, "typed");
        m_app.m_vProjectCodes.clear();
        // What the disk holds when the core goes on to the template's name.
        std::string atDialog = "<not asked>";
        m_app.m_fnBeforeCode = [&](int iCode)
        {
            if (iCode == EPM_ShowProjectSaveAsTemplateDialog)
                atDialog = ReadFileText(page);
        };
        const size_t rows = pProject->ChildCount();
        const SShownAlert shown =
            Answer(c.iButtonId,
                   [&]
                   {
                       ASSERT_TRUE(c.bTemplate ? ProjectBinder::GetThis()->OnProjectSaveAsTemplate(Window(), iProject)
                                               : ProjectBinder::GetThis()->OnDuplicateFile(Window(), iProject, iPage, ENT_File));
                   });
        ASSERT_TRUE(shown.bShown);
        EXPECT_EQ(shown.buttons, (std::vector<std::string>{"Yes", "Cancel", "No"}));
        EXPECT_EQ(Sent(c.bTemplate ? EPM_ShowSaveAsTemplateSaveProjectDialog : EPM_ShowDuplicateFileDialog), true);
        EXPECT_EQ(ReadFileText(page), c.pszOnDisk);
        EXPECT_EQ(Modified(iPage), c.pszOnDisk != std::string("typed"));
        m_app.m_fnBeforeCode = nullptr;
        if (c.bTemplate)
        {
            EXPECT_EQ(atDialog, c.bWentOn ? c.pszOnDisk : "<not asked>");
            continue;
        }
        // The copy is a new row next to the original, with the text on disk.
        ASSERT_EQ(pProject->ChildCount(), rows + (c.bWentOn ? 1 : 0));
        for (const Node* pRow : pProject->Snapshot())
        {
            if ((*pRow)->isFile() && (*pRow)->itemId() != iPage)
            {
                EXPECT_EQ(ReadFileText((*pRow)->filename().utf8_string()), c.pszOnDisk);
            }
        }
    }
}

// A question closed without a button sends nothing: the text typed into a
// reference stays, and the project and the file stay as they are.
TEST_F(PanelAlertsTest, EscapeOnAQuestionSendsNothing)
{
    Node* pSite = Open(WriteSite());
    ASSERT_NE(pSite, nullptr);
    const int iSite = (*pSite)->itemId();
    const int iRef = (*Child(*pSite, "ref.html"))->itemId();
    const int iIndex = (*Child(*pSite, "index.html"))->itemId();
    Modify(iRef, "typed in the reference");
    Modify(iIndex, "typed in the page");
    ASSERT_TRUE(Modified(iRef));
    ASSERT_TRUE(Modified(iIndex));
    const size_t rows = pSite->ChildCount();
    const struct
    {
        const char* pszName;
        int iCode;
        std::function<bool()> fnStart;
    } cases[] = {
        {"reference", EPM_ShowDeleteFileReferenceDialog,
         [&] { return ProjectBinder::GetThis()->OnDeleteFileReference(Window(), iSite, iRef, ENT_FileReference); }},
        {"project", EPM_ShowDeleteProjectDialog1, [&] { return ProjectBinder::GetThis()->OnDeleteProject(Window(), iSite); }},
        {"duplicate", EPM_ShowDuplicateFileDialog,
         [&] { return ProjectBinder::GetThis()->OnDuplicateFile(Window(), iSite, iIndex, ENT_File); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        m_app.m_vProjectCodes.clear();
        EXPECT_TRUE(Answer(kEscape, [&] { ASSERT_TRUE(c.fnStart()); }).bShown);
        EXPECT_EQ(m_app.m_vProjectCodes, std::vector<int>{c.iCode});
    }
    ASSERT_EQ(m_pPanel->projectNodeWithId(iSite), pSite);
    EXPECT_EQ(pSite->ChildCount(), rows);
    EXPECT_NE(m_pPanel->fileNodeInProject(iSite, iRef), nullptr);
    std::string text;
    ASSERT_TRUE(ProjectBinder::GetThis()->GetFileContent(iRef, text));
    EXPECT_EQ(text, "typed in the reference");
    EXPECT_TRUE(Modified(iRef));
    EXPECT_TRUE(Exists(m_env.Root() + "site/site.lwproj"));
}

// A new folder confirmed under a name that a folder on disk already has: the
// alert comes after the confirming call, and its button, or Escape, brings
// the temporary row back into editing with its whole name selected.
TEST_F(PanelAlertsTest, ARefusedNewFolderNameIsEditedAgain)
{
    Node* pSite = Open(WriteSite());
    ASSERT_NE(pSite, nullptr);
    m_env.WriteFile("site/pages/old/x.txt", "");
    Node* pPages = Child(*pSite, "pages");
    POutlineView& view = *m_pPanel->m_pProjectOutlineView;
    for (int iButtonId : {static_cast<int>(AlertSheet::EAS_DefaultId), kEscape})
    {
        SCOPED_TRACE(iButtonId);
        ASSERT_TRUE(ProjectBinder::GetThis()->OnNewFolder(Window(), (*pSite)->itemId(), (*pPages)->itemId(), ENT_Folder));
        Node* pTemp = pPages->ChildAt(0);
        ASSERT_EQ((*pTemp)->itemId(), -1);
        ASSERT_TRUE(PumpUntil([&] { return view.GetEditControl() != nullptr; }));
        // What the in-place editor does with the typed name before it commits.
        view.EndEditLabel(view.itemOfNode(pTemp), true);
        ASSERT_EQ(view.GetEditControl(), nullptr);
        const wxString parent = (*pTemp)->filename().BeforeLast('/');
        (*pTemp)->setName("old");
        (*pTemp)->setFilename(parent + "/old");
        m_app.m_vProjectCodes.clear();

        const SShownAlert shown = Answer(iButtonId, [] { ProjectBinder::GetThis()->OnNewFolderDialogOK("old"); });
        ASSERT_TRUE(shown.bShown);
        if (iButtonId != kEscape)
        {
            EXPECT_EQ(shown.buttons, (std::vector<std::string>{"OK", "", ""}));
        }
        EXPECT_EQ(m_app.m_vProjectCodes, (std::vector<int>{EPM_Show_NF_FolderNameExistsInFS, EPM_SetNewFolderInEditionMode}));
        ASSERT_TRUE(PumpUntil([&] { return view.GetEditControl() != nullptr; }));
        EXPECT_EQ(pPages->ChildAt(0), pTemp);
        EXPECT_EQ(m_pPanel->projectSelectedNodes(), std::vector<Node*>{pTemp});
        long from = -1;
        long to = -1;
        view.GetEditControl()->GetSelection(&from, &to);
        EXPECT_EQ(from, 0);
        EXPECT_EQ(to, static_cast<long>(view.GetEditControl()->GetValue().length()));
        // The user gives another name.
        view.EndEditLabel(view.itemOfNode(pTemp), true);
        const std::string fresh = "new" + std::to_string(iButtonId);
        (*pTemp)->setName(fresh);
        (*pTemp)->setFilename(parent + "/" + fresh);
        ASSERT_TRUE(ProjectBinder::GetThis()->OnNewFolderDialogOK(fresh));
        EXPECT_NE((*pTemp)->itemId(), -1);
    }
}
