// The dialogs of new projects from a server or a web site, driven through
// the project binder the way the interface drives them.
#include "CoreFixture.h"
#include "EFtpWorkerProtocols.h"
#include "FlowScript.h"
#include "ProjectBinder.h"
#include "SProjectCodeRecords.h"
#include "ServersInfo.h"
#include "SettingsBinder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{
// Drives the new-project dialogs without any window. Each test passes its script a table of rows:
// a label, a call on the binder, the value that call must return, the codes it must send and,
// where needed, a check on the recorded records. SetUp leaves one known server in the settings and
// a Documents folder for the rows to use.
class NewProjectDialogsTest : public CoreTest
{
protected:
    void SetUp() override
    {
        // The core has to run before the settings are asked for below. A failed ASSERT here leaves
        // SetUp at once, so no later line works on a core that did not start.
        ASSERT_TRUE(StartCore(m_recorder));
        // The trailing slash is part of the value: the tests append file names directly and
        // compare it with the location the dialogs propose.
        m_sDocs = m_env.Home() + "Documents/";
        ASSERT_EQ(0, mkdir(m_sDocs.c_str(), 0700));
        void* pRecord = nullptr;
        // GetInfo hands back an untyped pointer and the casts below are unchecked, so ESM_Servers
        // and ServersInfo must stay paired.
        ASSERT_TRUE(SettingsBinder::GetThis()->GetInfo(ESM_Servers, pRecord));
        ServerInfo server;
        server.Url = "ftp.example.org";
        server.Protocol = EFWP_Ftp;
        ASSERT_TRUE(static_cast<ServersInfo*>(pRecord)->SetServerList({server}));
        // The server above was given no ID, so the one in use is read back from the stored list.
        // at(0) throws on an empty list instead of reading past its end.
        m_iServerID = static_cast<ServersInfo*>(pRecord)->GetServerList(false).at(0).IDServer;
    }

    // Builds the check for an alert whose texts come from the core. The texts are listed as
    // message, default, alternate and other button, then informative text, so "OK", "", "" means
    // an alert with a single button. The closure copies its arguments because it runs after this
    // function has returned.
    static std::function<void(const RecordingProjectCallback&)> Alert(int iCode, const std::vector<std::string>& vTexts)
    {
        return [=](const RecordingProjectCallback& sent)
        {
            // First gives null both when the code was never sent and when its record has another
            // type, so the next assertion covers either case.
            const SShowAlert* pAlert = sent.First<SShowAlert>(iCode);
            ASSERT_NE(nullptr, pAlert);
            EXPECT_EQ(0, pAlert->iInterfaceID);
            EXPECT_EQ(vTexts, (std::vector<std::string>{pAlert->messageText, pAlert->defaultButton, pAlert->alternateButton,
                                                        pAlert->otherButton, pAlert->informativeText}));
        };
    }

    // The same kind of check for codes that carry one string. What the string holds depends on the
    // code: for 22 it is the bare name, "x|y", for 23 the full path of the project file already
    // there.
    static std::function<void(const RecordingProjectCallback&)> Named(int iCode, const std::string& sText)
    {
        return [=](const RecordingProjectCallback& sent)
        {
            ASSERT_NE(nullptr, sent.First<SNewProjectFromWebsiteName>(iCode));
            EXPECT_EQ(sText, sent.First<SNewProjectFromWebsiteName>(iCode)->sProjectName);
        };
    }

    // m_recorder has to be constructed before this member, which takes it in its initializer.
    FlowScript m_script{m_recorder};
    std::string m_sDocs;
    int m_iServerID = -1;
};
} // namespace

TEST_F(NewProjectDialogsTest, FromServerRefusesNamesServersAndEmptyChoices)
{
    // An empty file is enough to make the name "Taken" refused; its content plays no part.
    m_env.WriteFile("home/Documents/Taken.lwproj", "");
    const std::string sDocs = m_sDocs;
    std::vector<SElementInfo> vNone;
    // One valid item lets the "no server" row fail on the ID -1 alone, while "no items" pairs the
    // real ID with an empty list. Each row breaks a single condition.
    std::vector<SElementInfo> vOne = {{false, "a.html", 1, 0}};
    // The order of the rows matters: names are refused first, "good" then moves from the name
    // dialog to the server dialog, and only after that are server and items refused. In this flow
    // refusals still return true, so the codes tell them apart. An empty folder sends no code at
    // all.
    m_script.Run({
        {"open", [](ProjectBinder& b) { return b.OnNewProjectFromServer(0); }, true, {42},
         [&](const RecordingProjectCallback& sent)
         {
             ASSERT_NE(nullptr, sent.First<SShowNewProjectFromServerDialog>(42));
             EXPECT_EQ("Untitled", sent.First<SShowNewProjectFromServerDialog>(42)->sName);
             EXPECT_EQ(sDocs, sent.First<SShowNewProjectFromServerDialog>(42)->sLocation);
         }},
        {"no folder", [](ProjectBinder& b) { return b.OnNewProjectFromServerDialogOK("Site", ""); }, true, {}, nullptr},
        {"blank", [&](ProjectBinder& b) { return b.OnNewProjectFromServerDialogOK(" \t", sDocs); }, true, {46},
         Alert(46, {"Project name field is empty or contains only blanks", "OK", "", "", "Please write a project name."})},
        {"a:b", [&](ProjectBinder& b) { return b.OnNewProjectFromServerDialogOK("a:b", sDocs); }, true, {47},
         Alert(47, {"Invalid project name", "OK", "", "", "a:b is not valid. Please write a valid project name."})},
        {"taken", [&](ProjectBinder& b) { return b.OnNewProjectFromServerDialogOK("Taken", sDocs); }, true, {48},
         Alert(48, {"Error", "OK", "", "",
                    sDocs + "Taken.lwproj already exists in your file system. Please write a different project name."})},
        {"acknowledge", [](ProjectBinder& b) { return b.On_NPFFS_ProjectNameExistsInFS_OK(); }, true, {50}, nullptr},
        {"good", [&](ProjectBinder& b) { return b.OnNewProjectFromServerDialogOK("Good.old", sDocs); }, true, {43, 44},
         [&](const RecordingProjectCallback& sent)
         {
             ASSERT_NE(nullptr, sent.First<SShowNewProjectFromServerServerDialog>(44));
             // The size is asserted before front(), which is undefined on an empty list.
             ASSERT_EQ(1u, sent.First<SShowNewProjectFromServerServerDialog>(44)->lServers.size());
             EXPECT_EQ(m_iServerID, sent.First<SShowNewProjectFromServerServerDialog>(44)->lServers.front().IDServer);
         }},
        {"no server", [&](ProjectBinder& b) { return b.OnNewProjectFromServerDialog2OK("/", vOne, -1); }, true, {51},
         Alert(51, {"No server selected", "OK", "", "", "Please select a server from the left table."})},
        {"no items", [&](ProjectBinder& b) { return b.OnNewProjectFromServerDialog2OK("/", vNone, m_iServerID); }, true,
         {53}, Alert(53, {"No items selected", "OK", "", "", "Please select at least one file or folder to download."})},
        {"acknowledge", [](ProjectBinder& b) { return b.On_NPFFS_NoSelectedItems_OK(); }, true, {54}, nullptr},
    });
    // An accepted name alone creates nothing: the flow stopped at the missing server and items, so
    // no folder may have appeared.
    EXPECT_FALSE(Exists(m_sDocs + "Good"));
}

TEST_F(NewProjectDialogsTest, FromWebsiteSendsTheNameOrPathOfARefusal)
{
    m_env.WriteFile("home/Documents/Taken.lwproj", "");
    const std::string sDocs = m_sDocs;
    // Unlike the server flow, a refusal here returns false. A missing address or folder sends no
    // code; a blank, invalid or taken name sends 21, 22 or 23. Acknowledging the taken name
    // returns true and sends 25.
    m_script.Run({
        {"open", [](ProjectBinder& b) { return b.OnNewProjectFromWebsite(0); }, true, {19},
         [&](const RecordingProjectCallback& sent)
         {
             const auto* pDialog = sent.First<SShowNewProjectFromWebsiteDialog>(19);
             ASSERT_NE(nullptr, pDialog);
             EXPECT_EQ("Untitled", pDialog->sProjectName);
             EXPECT_EQ(sDocs, pDialog->sLocation);
             EXPECT_EQ("www.example.com", pDialog->sWebAddress);
         }},
        {"no address", [&](ProjectBinder& b) { return b.OnNewProjectFromWebsiteDialogOK("", "Site", sDocs, 0); }, false, {}, nullptr},
        {"no folder", [](ProjectBinder& b) { return b.OnNewProjectFromWebsiteDialogOK("a.example", "Site", "", 0); }, false,
         {}, nullptr},
        {"blank", [&](ProjectBinder& b) { return b.OnNewProjectFromWebsiteDialogOK("a.example", " ", sDocs, 0); }, false,
         {21},
         [](const RecordingProjectCallback& sent)
         {
             // A blank name leaves nothing to quote, so the record checked here holds just the
             // interface ID, the 0 given when the dialog was opened.
             ASSERT_NE(nullptr, sent.First<SInterfaceRequest>(21));
             EXPECT_EQ(0, sent.First<SInterfaceRequest>(21)->iInterfaceID);
         }},
        {"x|y", [&](ProjectBinder& b) { return b.OnNewProjectFromWebsiteDialogOK("a.example", "x|y", sDocs, 0); }, false,
         {22}, Named(22, "x|y")},
        {"taken", [&](ProjectBinder& b) { return b.OnNewProjectFromWebsiteDialogOK("a.example", "Taken", sDocs, 0); },
         false, {23}, Named(23, sDocs + "Taken.lwproj")},
        {"acknowledge", [](ProjectBinder& b) { return b.On_NPFW_ProjectNameExistsInFS_OK(); }, true, {25}, nullptr},
    });
}
