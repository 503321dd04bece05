// Both remote folder browsers over the real remote manager and the fixture's
// FTP and SFTP servers.
#include "ServerWindowsFixture.h"

#include "AppHarness.h"
#include "EFtpWorkerProtocols.h"
#include "GuiTest.h"
#include "ProjectBinder.h"
#include "ProjectServerConfiguration.h"
#include "ProjectServerConfigurationController.h"
#include "RemoteBinder.h"
#include "ChooserDriver.h"
#include "SavePanel.h"
#include "ServerSetts.h"
#include "ServerSettsController.h"
#include "ServerSelection.h"
#include "ServerSelectionController.h"
#include "ServerWindowsNeighbours.h"
#include "SheetHost.h"
#include "TransferServers.h"

#include "NewProjectFFSDialog.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dataview.h>
#include <wx/dir.h>
#include <wx/image.h>
#include <wx/filename.h>
#include <wx/stattext.h>

#include <fstream>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// An index in the result is also the row number in the list, which RowOf and the tests rely on.
std::vector<std::string> RowNames(const RemoteFolderBrowser& browser)
{
    std::vector<std::string> vNames;
    for (const DirectoryItem& row : browser.directories())
        vNames.push_back(row.m_pDirectoryName.utf8_string());
    return vNames;
}

// Compares whole names and returns the first match, or -1 when there is none. A link row carries
// its target in the name, so it is found only by its full text, such as "current -> ../site".
int RowOf(const RemoteFolderBrowser& browser, const std::string& name)
{
    const std::vector<std::string> vNames = RowNames(browser);
    for (size_t i = 0; i < vNames.size(); ++i)
        if (vNames[i] == name)
            return static_cast<int>(i);
    return -1;
}

// What the window shows, for people to look at; not compared.
void SaveScreenshot(wxWindow& window, const std::string& name)
{
    window.Update();
    // The condition is never true, so this pumps for the whole time limit and lets the window
    // finish drawing before its pixels are copied.
    PumpUntil([] { return false; }, 200);
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    wxClientDC screen(&window);
    const wxSize size = window.GetClientSize();
    wxBitmap bitmap(size);
    wxMemoryDC memory(bitmap);
    memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    // The bitmap has to be released from the memory context before it is saved, since wxWidgets
    // does not allow other use of it while it is selected.
    memory.SelectObject(wxNullBitmap);
    EXPECT_TRUE(bitmap.SaveFile(wxString::FromUTF8(AppHarness::ArtefactsFolder() + name), wxBITMAP_TYPE_PNG));
}

bool WriteText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}
} // namespace

// Each test starts with three stored servers in a fixed order and a small tree on the servers'
// disk. The tests pick servers by row: 0 is FTP, 1 is SFTP and 2 is FTP with a wrong password.
// Changing the order in SetUp therefore changes what many of the tests click.
class RemoteBrowsersTest : public ServerWindowsTest
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so a missing server shows up as
        // this one message instead of a row of timeouts.
        ASSERT_TRUE(TransferServers::Load()) << "the transfer servers are not running";
        ServerWindowsTest::SetUp();
        ServerInfo wrong = TransferServers::Server(EFWP_Ftp);
        wrong.ServerName = "wrong";
        // Everything but the name and the password is that of the working FTP server, so the
        // password is what makes the listing fail.
        wrong.SetServerPass("not-the-password", false);
        ServerInfo ftp = TransferServers::Server(EFWP_Ftp);
        ftp.ServerName = "ftp";
        ServerInfo sftp = TransferServers::Server(EFWP_Sftp);
        sftp.ServerName = "sftp";
        const std::vector<int> vIds = Seed({ftp, sftp, wrong});
        ASSERT_EQ(vIds.size(), 3u);
        m_iFtp = vIds[0];
        MakeRemoteTree();
    }

    // <unique>/{index.html, b.css, site/{page.html}, www/{current -> ../site}}
    void MakeRemoteTree()
    {
        // The leading slash is cut off because the root listing shows the bare folder name. Where
        // a full path is needed the slash is put back.
        m_sFolder = TransferServers::UniqueFolder().substr(1);
        const std::string root = TransferServers::OnDisk("/" + m_sFolder);
        // The order matters: mkdir creates a single level, so the root must exist before the two
        // folders inside it.
        for (const std::string& folder : {root, root + "/site", root + "/www"})
            ASSERT_EQ(0, mkdir(folder.c_str(), 0755)) << folder;
        ASSERT_TRUE(WriteText(root + "/index.html", "<p>index</p>"));
        ASSERT_TRUE(WriteText(root + "/b.css", "p{}"));
        ASSERT_TRUE(WriteText(root + "/site/page.html", "<p>page</p>"));
        // A relative target is resolved from the folder that holds the link. From www, "../site"
        // leads to the site folder next to it.
        ASSERT_EQ(0, symlink("../site", (root + "/www/current").c_str()));
    }

    // The server sheet, up after a name sheet accepted in the sites folder.
    ServerSettsController& OpenServerSheet(const std::string& name = "Fetched")
    {
        // Two sheets follow each other here: this call opens the name sheet, and accepting it
        // brings up the server sheet that the tests work with.
        EXPECT_TRUE(ProjectBinder::GetThis()->OnNewProjectFromServer(Window()));
        SavePanel* pPanel = m_app.m_pNewProjectFFSDialog->savePanel();
        EXPECT_NE(pPanel, nullptr);
        pPanel->setFolder(wxString::FromUTF8(Folder("sites")));
        ChooserDriver::TypeName(*pPanel, wxString::FromUTF8(name));
        Click(pPanel->okButton());
        EXPECT_NE(m_app.m_pServerSettsDialog, nullptr);
        EXPECT_TRUE(SheetHost::isSheet(m_app.m_pServerSettsDialog->window()));
        return *m_app.m_pServerSettsDialog->controller();
    }

    static void ClickServer(RemoteFolderBrowser& browser, int iRow)
    {
        // The row is selected before the event goes out, so a handler that asks the table for its
        // selection already finds the new row.
        browser.serverTable()->SelectRow(static_cast<unsigned>(iRow));
        wxDataViewEvent event(wxEVT_DATAVIEW_SELECTION_CHANGED, browser.serverTable(),
                              browser.serverTable()->RowToItem(iRow));
        browser.serverTable()->ProcessWindowEvent(event);
    }

    // A double click (or Enter) on a folder row.
    static void Activate(RemoteFolderBrowser& browser, int iRow)
    {
        // RowOf gives -1 for a missing name, which would turn into a huge row number in the
        // unsigned cast below. The assertion leaves only this helper, and the test itself goes on.
        ASSERT_GE(iRow, 0);
        wxDataViewModel* pModel = browser.directoryTable()->GetModel();
        const wxDataViewItem item = static_cast<wxDataViewVirtualListModel*>(pModel)->GetItem(static_cast<unsigned>(iRow));
        wxDataViewEvent event(wxEVT_DATAVIEW_ITEM_ACTIVATED, browser.directoryTable(), item);
        browser.directoryTable()->ProcessWindowEvent(event);
    }

    // Waits until no listing is running and there is at least one row. The failure row counts as a
    // row, so a failed listing ends the wait as well, while an empty folder would run into the
    // time limit. The click before it must have started the listing at once, otherwise the old
    // rows would already satisfy the check.
    static bool WaitListed(RemoteFolderBrowser& browser)
    {
        return PumpUntil([&] { return !browser.isListing() && !browser.directories().empty(); }, 30000);
    }

    // Into the test's own folder from the server's root.
    void WalkIntoTestFolder(RemoteFolderBrowser& browser)
    {
        ASSERT_TRUE(WaitListed(browser));
        // The rows found are printed on failure, which tells a wrong folder from a failed listing.
        ASSERT_NE(RowOf(browser, m_sFolder), -1) << ::testing::PrintToString(RowNames(browser));
        Activate(browser, RowOf(browser, m_sFolder));
        ASSERT_TRUE(WaitListed(browser));
    }

    // Id of the stored FTP server, for tests that bind a project to it. It is an id and not a row
    // number.
    int m_iFtp = -1;
    // Name of the test's folder directly under the servers' root, without slashes.
    std::string m_sFolder;
};

// The lists hold the server's items only, no "." or ".." rows; the button
// above the list goes back up.
TEST_F(RemoteBrowsersTest, TheServerSheetWalksDownAndBackUpWithItsButton)
{
    ServerSettsController& sheet = OpenServerSheet();
    EXPECT_TRUE(sheet.okButton()->IsEnabled());
    ClickServer(sheet, 0);
    // Nothing has been pumped since the click, so the label must have been shown by the click
    // itself.
    EXPECT_TRUE(sheet.progressLabel()->IsShown());
    EXPECT_EQ(sheet.progressLabel()->GetLabelText(), "Retrieving remote directory list in server ftp");
    ASSERT_TRUE(WaitListed(sheet));
    EXPECT_FALSE(sheet.progressLabel()->IsShown());
    EXPECT_EQ(RowOf(sheet, "."), -1);
    EXPECT_EQ(RowOf(sheet, ".."), -1);
    EXPECT_FALSE(sheet.upButton()->IsEnabled()) << "no way up from the root";
    Activate(sheet, RowOf(sheet, m_sFolder));
    ASSERT_TRUE(WaitListed(sheet));
    EXPECT_EQ(RowOf(sheet, "."), -1);
    EXPECT_EQ(RowOf(sheet, ".."), -1);
    EXPECT_NE(RowOf(sheet, "index.html"), -1);
    EXPECT_TRUE(sheet.upButton()->IsEnabled());
    // The path is kept without a leading slash, while the label below shows the same folder with
    // one.
    EXPECT_EQ(sheet.path().directoryPath(), m_sFolder);
    EXPECT_EQ(sheet.remoteLabel()->GetLabelText(), wxString::FromUTF8("/" + m_sFolder));
    SaveScreenshot(*m_app.m_pServerSettsDialog->window(), "server-sheet.png");
    // A file row is not walked.
    Activate(sheet, RowOf(sheet, "index.html"));
    // This is read without pumping, so a listing wrongly started by the activation would still be
    // running and be noticed.
    EXPECT_FALSE(sheet.isListing());

    Click(sheet.upButton());
    ASSERT_TRUE(WaitListed(sheet));
    EXPECT_NE(RowOf(sheet, m_sFolder), -1);
    EXPECT_EQ(sheet.path().directoryPath(), "");
    // Going up once from the test's folder brings the path back to the empty string at level 0,
    // the state in which the button is disabled again.
    EXPECT_EQ(sheet.path().level(), 0);
    EXPECT_FALSE(sheet.upButton()->IsEnabled());
}

TEST_F(RemoteBrowsersTest, ARelativeLinkOnSftpListsItsRealTarget)
{
    ServerSettsController& sheet = OpenServerSheet();
    ClickServer(sheet, 1);
    WalkIntoTestFolder(sheet);
    Activate(sheet, RowOf(sheet, "www"));
    ASSERT_TRUE(WaitListed(sheet));
    int iLink = -1;
    // The link is found by its flag and not by its name, so that the text of the row can be
    // checked separately below.
    for (size_t i = 0; i < sheet.directories().size(); ++i)
        if (sheet.directories()[i].m_bIsLink)
            iLink = static_cast<int>(i);
    ASSERT_NE(iLink, -1) << ::testing::PrintToString(RowNames(sheet));
    EXPECT_EQ(RowNames(sheet)[static_cast<size_t>(iLink)], "current -> ../site");
    Activate(sheet, iLink);
    ASSERT_TRUE(WaitListed(sheet));
    // The target is worked out before it is stored: "www" and "../site" give "site" under the
    // test's folder, with no ".." left in the path.
    EXPECT_EQ(sheet.path().directoryPath(), m_sFolder + "/site");
    EXPECT_NE(RowOf(sheet, "page.html"), -1) << ::testing::PrintToString(RowNames(sheet));
}

TEST_F(RemoteBrowsersTest, AnotherServerClickedDuringAListingCancelsIt)
{
    ServerSettsController& sheet = OpenServerSheet();
    ClickServer(sheet, 0);
    const long lFirst = sheet.taskID();
    ASSERT_NE(lFirst, -1);
    // No events are handled between the two clicks, so the first listing is still open when the
    // second server is chosen.
    ClickServer(sheet, 1);
    EXPECT_NE(sheet.taskID(), lFirst);
    ASSERT_TRUE(WaitListed(sheet));
    EXPECT_EQ(sheet.serverID(), sheet.servers()[1].m_iServerId);
    // The rows are remembered and compared after a further wait, because a late answer from the
    // first server would replace them.
    const std::vector<std::string> vShown = RowNames(sheet);
    Settle(500);
    EXPECT_EQ(RowNames(sheet), vShown) << "the cancelled listing never answers";
}

TEST_F(RemoteBrowsersTest, AWrongPasswordShowsTheFailureRowAndClearsTheChoice)
{
    ServerSettsController& sheet = OpenServerSheet();
    ClickServer(sheet, 2);
    // The single failure row ends this wait, since it makes the list non-empty.
    ASSERT_TRUE(WaitListed(sheet));
    EXPECT_EQ(RowNames(sheet), (std::vector<std::string>{"Failed to access folder. Please check your server settings"}));
    EXPECT_TRUE(sheet.directories()[0].m_bIsFail);
    // The chosen server and the table selection are both cleared. If only one were, the sheet
    // would show one server and act on another.
    EXPECT_EQ(sheet.serverID(), -1);
    EXPECT_EQ(sheet.serverTable()->GetSelectedRow(), wxNOT_FOUND);
    EXPECT_FALSE(sheet.progressLabel()->IsShown());
    // Choosing the row by its number must have no effect, so the failure text cannot be sent on as
    // a remote item.
    sheet.selectDirectoryRow(0);
    EXPECT_TRUE(sheet.selectedDirectoryRows().empty()) << "the failure row cannot be chosen";
}

// Items go in row order with the folder and the server; the core then
// closes the sheet and downloads them into the new project's folder.
TEST_F(RemoteBrowsersTest, OkSendsTheChosenRowsAndTheProjectGetsThem)
{
    ServerSettsController& sheet = OpenServerSheet("Fetched");
    ClickServer(sheet, 0);
    WalkIntoTestFolder(sheet);
    wxDataViewItemArray items;
    auto* pModel = static_cast<wxDataViewVirtualListModel*>(sheet.directoryTable()->GetModel());
    // The rows are looked up by name, since the order in which the server lists its items is not
    // fixed here.
    items.push_back(pModel->GetItem(static_cast<unsigned>(RowOf(sheet, "site"))));
    items.push_back(pModel->GetItem(static_cast<unsigned>(RowOf(sheet, "index.html"))));
    sheet.directoryTable()->SetSelections(items);
    // Codes sent while walking through the folders are dropped first, so the count below belongs
    // to the OK click alone.
    ResetCodes();
    Click(sheet.okButton());
    EXPECT_EQ(Sent(45), 1u);
    EXPECT_FALSE(SheetHost::isSheet(m_app.m_pServerSettsDialog->window()));
    const std::string project = m_env.Root() + "sites/Fetched";
    // The project file is taken as the sign that the download is over, so the two checks after it
    // look for the files without waiting again.
    ASSERT_TRUE(PumpUntil([&] { return wxFileExists(wxString::FromUTF8(project + ".lwproj")); }, 60000));
    EXPECT_TRUE(wxFileExists(wxString::FromUTF8(project + "/index.html")));
    EXPECT_TRUE(wxFileExists(wxString::FromUTF8(project + "/site/page.html")));
}

TEST_F(RemoteBrowsersTest, AListingThatCannotStartFailsAtOnce)
{
    // Refuses just the start of a listing and leaves everything else to the base class. The id is
    // not set, so the browser has to go by the false result.
    class Refusing : public ServerWindowsNeighbours
    {
    public:
        bool GetDirLisForANPFFS(int, const std::string&, int, long&) override { return false; }
    };
    Refusing refusing;
    ServerSettsController& sheet = OpenServerSheet();
    sheet.setNeighbours(&refusing);
    ClickServer(sheet, 0);
    // Checked right after the click with no pumping, which shows that the refusal is handled
    // inside the click.
    EXPECT_FALSE(sheet.isListing());
    EXPECT_TRUE(sheet.directories().at(0).m_bIsFail);
    EXPECT_FALSE(sheet.progressLabel()->IsShown());
    EXPECT_TRUE(sheet.directoryTable()->IsEnabled());
    // The sheet holds a plain pointer to a local object, so it is taken back before that object is
    // destroyed.
    sheet.setNeighbours(nullptr);
}

// The configuration window reopened for a project bound to the FTP server
// and <folder>/site: that server, its folder listed, site selected.
TEST_F(RemoteBrowsersTest, TheConfigurationWindowReopensOnTheStoredServerAndFolder)
{
    Node* pProject = OpenSmallProject("Published");
    ASSERT_NE(pProject, nullptr);
    const int iProject = (*pProject)->itemId();
    // The path is stored here with a leading slash. After OK it is read back as the folder
    // followed by "/site", without that slash.
    ASSERT_TRUE(RemoteBinder::GetThis()->SetProjectRemoteInfo(iProject, m_iFtp, "/" + m_sFolder + "/site"));
    ASSERT_TRUE(RemoteBinder::GetThis()->OnProjectServerConfiguration(Window(), iProject));
    ASSERT_NE(m_app.m_pProjectServerConfigurationDialog, nullptr);
    ProjectServerConfigurationController& window = *m_app.m_pProjectServerConfigurationDialog->controller();
    EXPECT_EQ(window.serverTable()->GetSelectedRow(), 0);
    ASSERT_TRUE(WaitListed(window));
    EXPECT_EQ(RowOf(window, ".."), -1);
    EXPECT_TRUE(window.upButton()->IsEnabled());
    const std::vector<int> vSelected = window.selectedDirectoryRows();
    // The stored folder is shown as a selected row in the listing of its parent, not opened
    // itself. That is why "site" is expected among the rows.
    ASSERT_EQ(vSelected.size(), 1u);
    EXPECT_EQ(RowNames(window)[static_cast<size_t>(vSelected[0])], "site");

    Click(window.okButton());
    EXPECT_FALSE(m_app.m_pProjectServerConfigurationDialog->window()->IsShown());
    // The value -2 is not an id the test expects, so finding the FTP server's id below proves that
    // the call wrote it.
    int iServer = -2;
    std::string remote;
    ASSERT_TRUE(RemoteBinder::GetThis()->GetProjectRemoteInfo(iProject, iServer, remote));
    EXPECT_EQ(iServer, m_iFtp);
    EXPECT_EQ(remote, m_sFolder + "/site");

    // The server-management button stores nothing and opens the server window.
    ASSERT_TRUE(RemoteBinder::GetThis()->OnProjectServerConfiguration(Window(), iProject));
    // The reference taken before the first OK is used again. This works because closing hides the
    // window and keeps its controller for the next opening.
    ASSERT_TRUE(WaitListed(window));
    // Another server is picked on purpose: if the button stored the choice, the project would be
    // bound to the SFTP server in the check below.
    ClickServer(window, 1);
    m_recorder.Reset();
    Click(window.serverManagementButton());
    EXPECT_FALSE(m_app.m_pProjectServerConfigurationDialog->window()->IsShown());
    EXPECT_EQ(m_recorder.Count(RecordingAppController::Remote, 0), 1u);
    ASSERT_TRUE(RemoteBinder::GetThis()->GetProjectRemoteInfo(iProject, iServer, remote));
    EXPECT_EQ(iServer, m_iFtp);
    ASSERT_NE(m_app.m_pServerSelectionDialog, nullptr);
    // The server window was opened by the button, so it is closed here and not left up for the
    // next test.
    m_app.m_pServerSelectionDialog->controller()->Hide();
}

// A server edited in the server window keeps its id, so the project bound to
// it keeps its server and now uploads.
TEST_F(RemoteBrowsersTest, AnEditedServerKeepsItsProjectsWhichThenUpload)
{
    ServerInfo badUser = TransferServers::Server(EFWP_Ftp);
    badUser.ServerName = "publish";
    badUser.ServerUser = "nobody-here";
    // Seeding replaces the three servers from SetUp, which is why a single stored server is
    // expected later.
    const int iId = Seed({badUser}).at(0);
    const std::string remote = "/" + m_sFolder + "/up";
    const std::string onDisk = TransferServers::OnDisk(remote);
    ASSERT_EQ(0, mkdir(onDisk.c_str(), 0755));
    const passwd* pUser = getpwnam(TransferServers::Get("LW_USER").c_str());
    ASSERT_NE(pUser, nullptr);
    // The folder was made by the test's own user, but the upload logs in as LW_USER, who must own
    // it to write there. Giving a file to another user normally needs root rights.
    ASSERT_EQ(0, chown(onDisk.c_str(), pUser->pw_uid, pUser->pw_gid));
    Node* pProject = OpenSmallProject("Uploaded");
    ASSERT_NE(pProject, nullptr);
    const int iProject = (*pProject)->itemId();
    ASSERT_TRUE(RemoteBinder::GetThis()->SetProjectRemoteInfo(iProject, iId, remote));

    ServerSelectionController& window = OpenServers();
    Type(window.m_pUserName, wxString::FromUTF8(TransferServers::Get("LW_USER")));
    // Closing the window is what saves the typed user name, so the stored list is read only after
    // this.
    ASSERT_TRUE(CloseBox(window));
    const std::vector<ServerInfo> after = Stored();
    ASSERT_EQ(after.size(), 1u);
    // A project refers to its server by id. If editing replaced the entry with a new id, the
    // project would be left without a server and the upload below could not start.
    EXPECT_EQ(after[0].IDServer, iId);
    EXPECT_EQ(after[0].ServerUser, TransferServers::Get("LW_USER"));

    bool bEnabled = false;
    ASSERT_TRUE(ProjectBinder::GetThis()->ValidateUploadContextMenuItems(iProject, ENT_Project, bEnabled));
    EXPECT_TRUE(bEnabled);
    ASSERT_TRUE(ProjectBinder::GetThis()->OnUploadProject(Window(), iProject));
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            // GetAllFiles appends to the array it is given, so each pass of the wait starts with
            // an empty one.
            wxArrayString files;
            return wxDir::GetAllFiles(wxString::FromUTF8(onDisk), &files) > 0 &&
                   files.Index(wxString::FromUTF8(onDisk + "/Uploaded.html")) != wxNOT_FOUND;
        },
        60000))
        << "the project's files on the server; remote codes: " << [&]
    {
        // This text is built only when the expectation fails, since gtest evaluates streamed
        // values just for a failure. It lists the recorded calls as manager:code.
        std::string codes;
        for (const auto& call : m_recorder.Calls())
            if (call.eManager == RecordingAppController::Remote || call.eManager == RecordingAppController::Project)
                codes += std::to_string(call.eManager) + ":" + std::to_string(call.iCode) + " ";
        wxArrayString files;
        // The whole test folder is listed and not just the upload folder, so files that landed in
        // the wrong place show up in the message.
        wxDir::GetAllFiles(wxString::FromUTF8(TransferServers::OnDisk("/" + m_sFolder)), &files);
        for (const wxString& file : files)
            codes += file.utf8_string() + " ";
        return codes;
    }();
}
