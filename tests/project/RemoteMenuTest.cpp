// The busy indicator and task-bar codes, and which remote menu items a
// node of the project tree offers.
#include "EFtpWorkerProtocols.h"
#include "ProjectFixture.h"
#include "SProjectCodeRecords.h"
#include "ServersInfo.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
class RemoteMenuTest : public ProjectTest
{
protected:
    void SetUp() override
    {
        m_iSite = FirstWindowWithSite(m_iInternal, m_sSite);
        // A second project, needed so that a transfer can run on a node that is not being asked
        // about.
        m_iOther = m_build.Project(0, "Other", m_env.WriteFile("Other/Other.lwproj", ""));
        m_iCss = m_build.Folder(m_iSite, m_iSite, ENT_Project, m_sSite + "css/");
        m_iIndex = m_build.File(m_iSite, m_iSite, ENT_Project, m_env.WriteFile("Site/index.html", ""));
        // GetSettingsInfo hands the record back as an untyped pointer, so the cast is right only
        // for the ESM_Servers request.
        void* pRecord = nullptr;
        ASSERT_TRUE(m_pNeighbours->GetSettingsInfo(ESM_Servers, pRecord));
        ServersInfo* pServers = static_cast<ServersInfo*>(pRecord);
        ServerInfo ftp;
        ftp.Url = "ftp.example.org";
        ftp.Protocol = EFWP_Ftp;
        ServerInfo hosted;
        hosted.Url = "vantry.example.com";
        hosted.Protocol = EFWP_Vantry;
        ASSERT_TRUE(pServers->SetServerList({ftp, hosted}));
        // The list is built from copies of the two local records, so the ids have to be read back
        // from it: position 0 is the FTP server and position 1 the hosted one.
        m_iFtp = pServers->GetServerList(false).at(0).IDServer;
        m_iHosted = pServers->GetServerList(false).at(1).IDServer;
        m_callback.Reset();
    }

    using Rule = bool (ProjectManager::*)(int, ENodeType, bool&);

    // "-" when the rule gives no answer, else "1" or "0".
    std::string Ask(Rule rule, int iNodeID, ENodeType eType)
    {
        // Starts as true, so a "0" can only come from a rule that really wrote false.
        bool bEnabled = true;
        if (!(m_manager.*rule)(iNodeID, eType, bEnabled))
            return "-";
        return bEnabled ? "1" : "0";
    }

    std::string m_sSite;
    int m_iInternal = -1;
    int m_iSite = -1;
    int m_iOther = -1;
    int m_iCss = -1;
    int m_iIndex = -1;
    int m_iFtp = -1;
    int m_iHosted = -1;
};
} // namespace

TEST_F(RemoteMenuTest, ProgressAndTaskBarCodesGoOutWithTheirRecords)
{
    EXPECT_TRUE(m_manager.ShowAndStartProgressBar());
    EXPECT_TRUE(m_manager.ShowTaskBarMessage());
    // The two bytes are the UTF-8 form of an accented e. They must come out of the wxString as the
    // same bytes in the record's message.
    EXPECT_TRUE(m_manager.SendTaskBarMessage(wxString::FromUTF8("Uploading File caf\xC3\xA9.html  50.00% : a"), false));
    EXPECT_TRUE(m_manager.SendTaskBarMessage(wxString("2 plug-ins failed"), true));
    EXPECT_TRUE(m_manager.HideTaskBarMessage());
    EXPECT_TRUE(m_manager.HideAndStopProgressBar());
    EXPECT_TRUE(m_manager.ShowAndStartProgressForItem(m_iSite, m_iCss, ENT_Folder));
    EXPECT_TRUE(m_manager.HideAndStopProgressForItem(m_iSite, m_iCss, ENT_Folder));
    // Plain numbers pin the values of the codes as well as their order. The two 9s are the two
    // task-bar messages.
    EXPECT_EQ((std::vector<int>{4, 8, 9, 9, 10, 5, 6, 7}), m_callback.Codes());
    // Both messages carry the same code, so they are picked by position, 2 and 3 in the list
    // above. The pointer form of any_cast gives null for a wrong record type, which the asserts
    // below catch.
    const auto* pFirst = std::any_cast<STaskBarMessage>(&m_callback.m_vCalls[2].record);
    const auto* pSecond = std::any_cast<STaskBarMessage>(&m_callback.m_vCalls[3].record);
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    EXPECT_EQ("Uploading File caf\xC3\xA9.html  50.00% : a", pFirst->sMessage);
    EXPECT_FALSE(pFirst->bIsLink);
    EXPECT_EQ("2 plug-ins failed", pSecond->sMessage);
    EXPECT_TRUE(pSecond->bIsLink);
    const auto* pRow = m_callback.First<SProgressForItem>(EPM_ShowAndStartProgressForItem);
    ASSERT_NE(nullptr, pRow);
    EXPECT_EQ(m_iSite, pRow->iProjectID);
    EXPECT_EQ(m_iCss, pRow->iNodeID);
    EXPECT_EQ(ENT_Folder, pRow->nodeType);

    // This manager has been given no callback, so the calls have nowhere to send their codes and
    // return false.
    ProjectManager idle;
    EXPECT_FALSE(idle.ShowAndStartProgressBar());
    EXPECT_FALSE(idle.SendTaskBarMessage(wxString("x"), false));
    EXPECT_FALSE(idle.ShowAndStartProgressForItem(1, 1, ENT_Project));
}

TEST_F(RemoteMenuTest, RulesFollowTheServerThePathAndTheRunningTransfers)
{
    struct SCase
    {
        const char* pName;
        std::function<void()> fnArrange;
        // remote, upload, cancel, show in browser, configuration; then the
        // main menu's upload, cancel and configuration.
        std::string sProject;
        std::string sFolder;
    };
    // An id that is in neither entry of the server list, as if the server had been deleted while
    // the project still names it.
    const int iDeleted = 987;
    // In "11011101" remote, upload, show in browser and configuration are on, cancel is off, and
    // of the main menu's three only cancel is off. The folder's string differs only in the last
    // place, since the main menu's configuration is for projects. An FTP server at the root loses
    // only show in browser, while a hosted server without a slug and a deleted server read the
    // same as no server.
    const SCase cases[] = {
        {"no server", [] {}, "10001001", "10001000"},
        {"ftp at /www", [&] { m_pNeighbours->m_mRemote[m_iSite] = {m_iFtp, "/www", ""}; }, "11011101", "11011100"},
        {"ftp at the root", [&] { m_pNeighbours->m_mRemote[m_iSite] = {m_iFtp, "/", ""}; }, "11001101", "11001100"},
        {"hosted at the root", [&] { m_pNeighbours->m_mRemote[m_iSite] = {m_iHosted, "", ""}; }, "10001001",
         "10001000"},
        {"hosted with a slug", [&] { m_pNeighbours->m_mRemote[m_iSite] = {m_iHosted, "/slug", ""}; }, "11011101",
         "11011100"},
        {"deleted server", [&] { m_pNeighbours->m_mRemote[m_iSite] = {iDeleted, "/www", ""}; }, "10001001", "10001000"},
        {"this node transferring",
         [&]
         {
             m_pNeighbours->m_mRemote[m_iSite] = {m_iFtp, "/www", ""};
             // Both nodes are listed because the project and the folder are each asked about.
             // Upload and configuration turn off and cancel turns on, in both menus.
             m_pNeighbours->m_vBoundNodes = {{m_iSite, ENT_Project}, {m_iCss, ENT_Folder}};
         },
         "10110010", "10110010"},
        {"another node transferring",
         [&]
         {
             m_pNeighbours->m_mRemote[m_iSite] = {m_iFtp, "/www", ""};
             // The main menu's three items all go off, and so does the remote item, yet the node's
             // own upload and configuration stay on.
             m_pNeighbours->m_vBoundNodes = {{m_iOther, ENT_Project}};
         },
         "01011000", "01011000"},
    };
    // The order must match the positions in the expected strings; moving a rule changes what each
    // character means.
    const Rule rules[] = {&ProjectManager::ValidateRemoteMenu,
                          &ProjectManager::ValidateUploadContextMenuItems,
                          &ProjectManager::ValidateCancelContextMenuItems,
                          &ProjectManager::ValidateShowInBroserContextMenuItems,
                          &ProjectManager::ValidateConfigurationContextMenuItems,
                          &ProjectManager::ValidateUploadMenuItems,
                          &ProjectManager::ValidateCancelMenuItems,
                          &ProjectManager::ValidateConfigurationMenuItems};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        // Undoes the previous case. The "no server" case arranges nothing itself and depends on
        // this.
        m_pNeighbours->m_mRemote.erase(m_iSite);
        m_pNeighbours->m_vBoundNodes.clear();
        c.fnArrange();
        std::string sProject;
        std::string sFolder;
        for (Rule rule : rules)
        {
            sProject += Ask(rule, m_iSite, ENT_Project);
            sFolder += Ask(rule, m_iCss, ENT_Folder);
        }
        EXPECT_EQ(c.sProject, sProject);
        EXPECT_EQ(c.sFolder, sFolder);
    }
}

TEST_F(RemoteMenuTest, NodesWithoutAProjectOrAnAnswerGetNone)
{
    const int iLoose = m_build.File(m_iInternal, m_iInternal, ENT_Project, m_env.WriteFile("loose.html", ""));
    // "0" is an answer, with the item disabled; "-" below means the rule refused to answer. A
    // loose file and the internal project get the first, unknown ids the second.
    EXPECT_EQ("0", Ask(&ProjectManager::ValidateRemoteMenu, iLoose, ENT_File));
    EXPECT_EQ("0", Ask(&ProjectManager::ValidateRemoteMenu, m_iInternal, ENT_Project));
    EXPECT_EQ("-", Ask(&ProjectManager::ValidateRemoteMenu, -1, ENT_Project));
    EXPECT_EQ("-", Ask(&ProjectManager::ValidateRemoteMenu, 999, ENT_File));
    EXPECT_EQ("-", Ask(&ProjectManager::ValidateUploadContextMenuItems, m_iIndex, ENodeType(7)));
    // When the neighbour cannot say which transfers are running, the rules give no answer, even
    // for a valid file.
    m_pNeighbours->m_bOperationsKnown = false;
    EXPECT_EQ("-", Ask(&ProjectManager::ValidateRemoteMenu, m_iIndex, ENT_File));
    EXPECT_EQ("-", Ask(&ProjectManager::ValidateUploadMenuItems, m_iIndex, ENT_File));
}
