// The server management window on the real core and a real settings
// database, driven through its controls.
#include "ServerWindowsFixture.h"

#include "AlertSheet.h"
#include "POutlineView.h"
#include "ProjectBinder.h"
#include "ProjectServerConfiguration.h"
#include "ServerSelection.h"
#include "ServerSelectionController.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dataview.h>
#include <wx/file.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
// Derives the text fields from the name, so a value that ends up in the wrong row is recognisable.
// Port 2100 differs from the 21 and 22 the window fills in itself, which makes an overwritten port
// visible.
ServerInfo Server(const std::string& name, int iProtocol = 0)
{
    ServerInfo server;
    server.ServerName = name;
    server.Url = name + ".example.org";
    server.ServerUser = "user-" + name;
    server.ServerPass = "pass-" + name;
    server.Protocol = iProtocol;
    server.port = 2100;
    server.PassiveMode = false;
    return server;
}

// Reads the window's own rows, edits not yet stored included, in the order they are listed.
std::vector<std::string> RowNames(const ServerSelectionController& window)
{
    std::vector<std::string> vNames;
    for (const ServerItem& row : window.servers())
        vNames.push_back(row.m_pServerName);
    return vNames;
}

// Pairs each name with its id, so a server deleted and stored anew under the same name would still
// show up as a change.
std::vector<std::string> Described(const std::vector<ServerInfo>& vServers)
{
    std::vector<std::string> vRows;
    for (const ServerInfo& server : vServers)
        vRows.push_back(ServerInfo(server).ServerName + "=" + std::to_string(server.IDServer));
    return vRows;
}
} // namespace

class ServerManagementTest : public ServerWindowsTest
{
protected:
    // The box must stay ticked and locked in every state of the window, so this is repeated after
    // changing rows, adding, removing and emptying the list.
    void ExpectRememberBoxFixed(const ServerSelectionController& window)
    {
        EXPECT_TRUE(window.m_pRememberPassword->GetValue());
        EXPECT_FALSE(window.m_pRememberPassword->IsEnabled());
        EXPECT_EQ(window.m_pRememberPassword->GetToolTipText(), "The password is saved with the server.");
    }
};

TEST_F(ServerManagementTest, FillsInNameOrderAndWritesUntouchedServersBackAsRead)
{
    // Protocol 11 has no entry in the window's table. Just showing such a server must not replace
    // the number with one that has.
    ServerInfo odd = Server("beta", 11);
    odd.comment = "keep";
    // Seeded out of order, so the sorted rows checked below cannot come from the order of storing.
    Seed({odd, Server("Alpha", 1), Server("alpha", 7)});
    const std::vector<ServerInfo> before = Stored();
    ServerSelectionController& window = OpenServers();
    EXPECT_EQ(RowNames(window), (std::vector<std::string>{"Alpha", "alpha", "beta"}));
    // Opening selects the first row and fills the fields from it, with the password in its masked
    // field.
    EXPECT_EQ(window.selectedRow(), 0);
    EXPECT_EQ(window.m_pUserName->GetValue(), "user-Alpha");
    EXPECT_EQ(window.m_pPort->GetValue(), "2100");
    EXPECT_EQ(window.m_pProtocol->GetSelection(), 1);
    EXPECT_FALSE(window.m_pPassword->IsShown());
    EXPECT_TRUE(window.m_pSecurePassword->IsShown());
    ExpectRememberBoxFixed(window);

    // Visiting every row loads each server into the fields once, which is where an unwanted change
    // could slip into a server nobody edited.
    ClickRow(window, 1);
    EXPECT_FALSE(window.m_pServerUrl->IsShown()) << "the hosted service hides its address";
    ClickRow(window, 2);
    EXPECT_TRUE(window.m_pServerUrl->IsShown());
    EXPECT_EQ(window.m_pProtocol->GetSelection(), wxNOT_FOUND) << "a protocol outside the table selects no item";
    ClickRow(window, 0);
    ExpectRememberBoxFixed(window);
    // Closing is what writes the list, so the store is read again only after this.
    ASSERT_TRUE(CloseBox(window));

    const std::vector<ServerInfo> after = Stored();
    ASSERT_EQ(after.size(), before.size());
    for (const ServerInfo& server : before)
    {
        // Looks the server up by id because its position may differ between the two readings. The
        // pointer is null when the id is gone, so it is checked before use.
        const ServerInfo* pAfter = StoredById(after, server.IDServer);
        ASSERT_NE(pAfter, nullptr);
        EXPECT_EQ(Describe(*pAfter), Describe(server));
    }
}

// Edits keep the server's id, so its projects keep their server, and the
// fields the window does not show survive.
TEST_F(ServerManagementTest, EditsKeepTheIdAndTheFieldsTheWindowDoesNotShow)
{
    // Comment, remote folder, proxy, connections and the date flag have no control in the window.
    // They survive only if the edits are applied on top of the server that was read.
    ServerInfo server = Server("site");
    server.comment = "keep";
    server.remoteDir = "/www";
    server.IDProxy = 2;
    server.connections = 4;
    server.ModDateSet = true;
    const int iId = Seed({server}).at(0);
    ServerSelectionController& window = OpenServers();

    // Picking another protocol also sets the port that goes with it, so the 2100 from the seed
    // gives way to 22.
    Choose(window.m_pProtocol, 1);
    EXPECT_EQ(window.m_pPort->GetValue(), "22");
    Type(window.m_pNickName, "renamed");
    // The list follows the typing at once, before anything is stored.
    EXPECT_EQ(window.m_pServers->GetTextValue(0, 0), "renamed");
    Tick(window.m_pPasiveMode, true);
    ASSERT_TRUE(CloseBox(window));

    const std::vector<ServerInfo> after = Stored();
    ASSERT_EQ(after.size(), 1u);
    const ServerInfo& stored = after[0];
    // The same id shows that the server was updated in place and not removed and added again.
    EXPECT_EQ(stored.IDServer, iId);
    EXPECT_EQ(stored.ServerName, "renamed");
    EXPECT_EQ(stored.Protocol, 1);
    EXPECT_EQ(stored.port, 22);
    EXPECT_TRUE(stored.PassiveMode);
    EXPECT_EQ(stored.comment, "keep");
    EXPECT_EQ(stored.remoteDir, "/www");
    EXPECT_EQ(stored.IDProxy, 2);
    EXPECT_EQ(stored.connections, 4);
    EXPECT_TRUE(stored.ModDateSet);
}

// The hosted service cannot be reached from here: it is not offered, and a
// server of that kind stored earlier still shows as it is, marked.
TEST_F(ServerManagementTest, TheHostedServiceIsNotOfferedAndAStoredOneStillShowsMarked)
{
    // Protocol 7 is the hosted service. The row sorts first, so it is the one selected when the
    // window opens.
    ServerInfo hosted = Server("hosted", 7);
    hosted.connections = 2;
    Seed({hosted, Server("plain")});
    const std::vector<ServerInfo> before = Stored();
    ServerSelectionController& window = OpenServers();
    // Seven protocols are on offer, and the eighth entry is there just to show what this row has
    // stored, at index 7.
    EXPECT_EQ(window.m_pProtocol->GetCount(), 8u);
    EXPECT_EQ(window.m_pProtocol->GetSelection(), 7);
    EXPECT_EQ(window.m_pProtocol->GetStringSelection(), "Quenbrook Vantry (not supported here)");
    // Address, port and passive mode have no use for the hosted service, so the controls and their
    // labels are hidden together.
    const std::vector<wxWindow*> vHidden = {window.m_pServerUrl, window.m_pServerUrlLabel, window.m_pPort,
                                            window.m_pPortLabel, window.m_pPasiveMode};
    for (wxWindow* pHidden : vHidden)
        EXPECT_FALSE(pHidden->IsShown());

    // Moving to an ordinary server must take the extra entry out again, or the hosted service
    // could be picked for it.
    ClickRow(window, 1);
    EXPECT_EQ(window.m_pProtocol->GetCount(), 7u);
    for (unsigned i = 0; i < window.m_pProtocol->GetCount(); ++i)
        EXPECT_EQ(window.m_pProtocol->GetString(i).Find("Vantry"), wxNOT_FOUND) << i;
    EXPECT_EQ(window.m_pProtocol->GetSelection(), 0);
    ASSERT_TRUE(CloseBox(window));
    const std::vector<ServerInfo> after = Stored();
    ASSERT_EQ(after.size(), 2u);
    // Passing through the marked entry must not alter the stored protocol or any other field that
    // Describe reports.
    for (const ServerInfo& server : before)
    {
        const ServerInfo* pAfter = StoredById(after, server.IDServer);
        ASSERT_NE(pAfter, nullptr);
        EXPECT_EQ(Describe(*pAfter), Describe(server));
    }
}

TEST_F(ServerManagementTest, AddingNamesNewRowsUniquelyAndRemovingTheFirstSelectsTheNext)
{
    // The default name is already taken, so the first added row has to get the suffix 1 and the
    // second the suffix 2.
    Seed({Server("New Server")});
    ServerSelectionController& window = OpenServers();
    Click(window.m_pAddServer);
    Click(window.m_pAddServer);
    EXPECT_EQ(RowNames(window), (std::vector<std::string>{"New Server", "New Server 1", "New Server 2"}));
    EXPECT_EQ(window.selectedRow(), 2);
    // The row list is right straight after the click, but the nickname field may be filled only
    // once pending events have run, so the test pumps until it is.
    EXPECT_TRUE(PumpUntil([&] { return window.m_pNickName->GetValue() == "New Server 2"; }, 30000));
    EXPECT_EQ(window.m_pServerUrl->GetValue(), "Your Server's Address");
    ExpectRememberBoxFixed(window);

    ClickRow(window, 0);
    // The next row moves up into index 0. The selected index therefore stays the same while the
    // server behind it changes, and the fields have to be reloaded all the same.
    Click(window.m_pRemoveServer);
    EXPECT_EQ(RowNames(window), (std::vector<std::string>{"New Server 1", "New Server 2"}));
    EXPECT_EQ(window.selectedRow(), 0);
    EXPECT_TRUE(PumpUntil([&] { return window.m_pNickName->GetValue() == "New Server 1"; }, 30000));
    ExpectRememberBoxFixed(window);
    ASSERT_TRUE(CloseBox(window));
    const std::vector<ServerInfo> after = Stored();
    ASSERT_EQ(after.size(), 2u);
    // The seeded server is gone from the store, and the new one was written with the placeholder
    // address and port 21 it was created with.
    EXPECT_EQ(after[0].ServerName, "New Server 1");
    EXPECT_EQ(after[0].Url, "Your Server's Address");
    EXPECT_EQ(after[0].port, 21);
}

TEST_F(ServerManagementTest, NoRowsStoresAnEmptyListAndDisablesTheFields)
{
    Seed({Server("a"), Server("b")});
    ServerSelectionController& window = OpenServers();
    // Each click removes the selected row. After the first one the remaining server is selected,
    // so the second click empties the list without another selection.
    Click(window.m_pRemoveServer);
    Click(window.m_pRemoveServer);
    EXPECT_TRUE(window.servers().empty());
    EXPECT_FALSE(window.m_pNickName->IsEnabled());
    EXPECT_FALSE(window.m_pProtocol->IsEnabled());
    // Adding has to stay possible, as it is the way out of an empty list.
    EXPECT_TRUE(window.m_pAddServer->IsEnabled());
    ExpectRememberBoxFixed(window);
    ASSERT_TRUE(CloseBox(window));
    // An empty list is a real result to be stored and must delete both servers, not be taken for
    // nothing to save.
    EXPECT_TRUE(Stored().empty());
}

TEST_F(ServerManagementTest, ABlankOrDuplicatedNicknameBringsItsAlertAndStoresNothing)
{
    struct SCase
    {
        const char* pTyped;
        const char* pMessage;
        const char* pInformative;
        int iSelected;
    };
    // Three spaces count as an empty nickname, and "a" is already the name of row 0. In both cases
    // the edited row is 1.
    const SCase cases[] = {
        {"   ", "Empty Server Nickname", "Please input a nickname for this server.", 1},
        {"a", "Duplicated Server Nickname", "Please select a different nickname for this server.", 1},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pMessage);
        Seed({Server("a"), Server("b")});
        // Taken before the edit, names and ids together, to prove that the refused close wrote
        // nothing at all.
        const std::vector<std::string> before = Described(Stored());
        ServerSelectionController& window = OpenServers();
        ClickRow(window, 1);
        Type(window.m_pNickName, c.pTyped);
        // Answer runs the action, replies to the alert that comes up and returns what it showed.
        const SShownAlert shown = Answer(AlertSheet::EAS_DefaultId, [&] { window.Close(); });
        EXPECT_EQ(shown.messageText, c.pMessage);
        EXPECT_EQ(shown.informativeText, c.pInformative);
        EXPECT_EQ(shown.buttons, (std::vector<std::string>{"OK", "", ""}));
        EXPECT_TRUE(window.IsShown());
        // The row at fault stays selected, so the nickname can be corrected right there.
        EXPECT_EQ(window.selectedRow(), c.iSelected);
        EXPECT_EQ(Described(Stored()), before);
        // Hidden and not closed: the nickname is still invalid, so another close would only bring
        // the alert back.
        window.Hide();
    }
}

// A failed write keeps the window and its edits; the next close stores.
TEST_F(ServerManagementTest, AFailedSaveKeepsTheWindowOpenWithItsEdits)
{
    const int iId = Seed({Server("a")}).at(0);
    // The trigger aborts every UPDATE on the server table. Saving the renamed server thus fails
    // inside the database, while reading keeps working for the checks below.
    Sql("CREATE TRIGGER no_update BEFORE UPDATE ON TServers BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    ServerSelectionController& window = OpenServers();
    Type(window.m_pNickName, "renamed");
    const SShownAlert shown = Answer(AlertSheet::EAS_DefaultId, [&] { window.Close(); });
    EXPECT_EQ(shown.messageText, "Servers Not Saved");
    EXPECT_EQ(shown.informativeText,
              "The server list could not be written to the settings database. Your changes are still in this window.");
    EXPECT_TRUE(window.IsShown());
    EXPECT_EQ(RowNames(window), (std::vector<std::string>{"renamed"}));
    // The store must still hold the old name while the window already shows the new one.
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored()[0].ServerName, "a");

    // With the trigger gone the same edits go through on the next close, without being typed again
    // and under the same id.
    Sql("DROP TRIGGER no_update;");
    ASSERT_TRUE(CloseBox(window));
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored()[0].ServerName, "renamed");
    EXPECT_EQ(Stored()[0].IDServer, iId);
}

TEST_F(ServerManagementTest, TheProjectConfigurationButtonFollowsTheProjectRowAndStoresFirst)
{
    Seed({Server("a")});
    ServerSelectionController& window = OpenServers();
    window.setProjectController(m_pPanel);
    // A project controller alone is not enough; with no project row selected the button stays
    // disabled.
    EXPECT_FALSE(window.m_pPToProjectConfiguration->IsEnabled());

    Node* pProject = OpenSmallProject("Site");
    ASSERT_NE(pProject, nullptr);
    POutlineView& tree = *m_pPanel->m_pProjectOutlineView;
    tree.SelectItem(tree.itemOfNode(pProject));
    // Selecting the row does not reach this window by itself here, so the button's state is worked
    // out again by an explicit call.
    window.enableToProjectConfigurationControl();
    ASSERT_TRUE(window.m_pPToProjectConfiguration->IsEnabled());

    Type(window.m_pNickName, "stored first");
    // Opening the project was recorded as well, so the recorder is emptied to let the count below
    // cover the click alone.
    m_recorder.Reset();
    // One click stores the edits, hides this window and brings up the project's configuration.
    // Storing has to come first so that the dialog works on the renamed server.
    Click(window.m_pPToProjectConfiguration);
    EXPECT_FALSE(window.IsShown());
    EXPECT_EQ(Stored().at(0).ServerName, "stored first");
    EXPECT_EQ(m_recorder.Count(RecordingAppController::Remote, 1), 1u);
    // The dialog and its window are checked one after the other, since each is dereferenced next.
    ASSERT_NE(m_app.m_pProjectServerConfigurationDialog, nullptr);
    ASSERT_NE(m_app.m_pProjectServerConfigurationDialog->window(), nullptr);
    EXPECT_TRUE(m_app.m_pProjectServerConfigurationDialog->window()->IsShown());
    m_app.m_pProjectServerConfigurationDialog->window()->Hide();
}

namespace
{
// Every text a window shows or carries, except in the password fields.
void CollectTexts(wxWindow* pWindow, const ServerSelectionController& window, std::string& texts)
{
    // Leaves out the text of the two password fields only; their children are still visited like
    // those of any other window.
    if (pWindow != window.m_pPassword && pWindow != window.m_pSecurePassword)
    {
        // The line breaks keep neighbouring texts apart, so two harmless pieces cannot join into a
        // match.
        texts += pWindow->GetLabel().utf8_string() + "\n" + pWindow->GetName().utf8_string() + "\n" +
                 pWindow->GetToolTipText().utf8_string() + "\n";
        // A text field's content is its value and not its label, so it has to be read separately.
        if (auto* pField = dynamic_cast<wxTextCtrl*>(pWindow))
            texts += pField->GetValue().utf8_string() + "\n";
    }
    for (wxWindow* pChild : pWindow->GetChildren())
        CollectTexts(pChild, window, texts);
}

// Returns an empty text when the file does not exist or cannot be opened.
std::string FileText(const std::string& path)
{
    wxFile file;
    wxString text;
    // ISO 8859-1 maps each byte to one character, so a binary file such as the database is read
    // without conversion errors and can be searched byte for byte.
    if (wxFileExists(wxString::FromUTF8(path)) && file.Open(wxString::FromUTF8(path)))
        file.ReadAll(&text, wxConvISO8859_1);
    return text.ToStdString(wxConvISO8859_1);
}
} // namespace

TEST_F(ServerManagementTest, APasswordIsOnlyEverInThePasswordFields)
{
    const std::string secret = "Zq8-unshown-Pw";
    ServerInfo other = Server("other");
    // The stored password begins with the typed one, so a single search for the shorter text finds
    // either of them.
    other.ServerPass = secret + "-stored";
    Seed({Server("a"), other});
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();

    // Capturing has begun before the window opens, so output from loading the stored password is
    // covered too.
    ServerSelectionController& window = OpenServers();
    // Typed into row 0, then the selection goes away and comes back, which proves that the unsaved
    // password is kept with its row.
    Type(window.m_pSecurePassword, secret);
    ClickRow(window, 1);
    // Ticking the box swaps the masked field for the plain one, which must show the password of
    // the row selected now.
    Tick(window.m_pShowPassword, true);
    EXPECT_TRUE(window.m_pPassword->IsShown());
    EXPECT_EQ(window.m_pPassword->GetValue(), wxString(secret + "-stored"));
    Tick(window.m_pShowPassword, false);
    ClickRow(window, 0);
    EXPECT_EQ(window.m_pSecurePassword->GetValue(), wxString(secret));
    std::string texts = window.GetTitle().utf8_string();
    CollectTexts(&window, window, texts);
    // The cells of the list are no child windows, so their texts are fetched from the control
    // itself.
    for (unsigned uRow = 0; uRow < 2; ++uRow)
        texts += window.m_pServers->GetTextValue(uRow, 0).utf8_string();

    // A failing save is provoked on purpose, because error messages and logging are where a
    // password might be written out.
    Sql("CREATE TRIGGER no_update BEFORE UPDATE ON TServers BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    Answer(AlertSheet::EAS_DefaultId, [&] { window.Close(); });
    Sql("DROP TRIGGER no_update;");
    ASSERT_TRUE(CloseBox(window));

    // Fetched after the last close, so the output of both the failed and the successful save is
    // searched.
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(texts.find(secret), std::string::npos);
    EXPECT_EQ(out.find(secret), std::string::npos);
    EXPECT_EQ(err.find(secret), std::string::npos);
    std::string logPath;
    ASSERT_TRUE(ProjectBinder::GetThis()->GetCommLogFile(logPath));
    EXPECT_EQ(FileText(logPath).find(secret), std::string::npos);
    EXPECT_EQ(FileText(DatabasePath()).find(secret), std::string::npos) << "the store keeps passwords enciphered";
    const std::vector<ServerInfo> after = Stored();
    ASSERT_EQ(after.size(), 2u);
    // Both passwords read back unchanged, so their absence from the raw database file does not
    // mean they were lost.
    EXPECT_EQ(after[0].ServerPass, secret);
    EXPECT_EQ(after[1].ServerPass, secret + "-stored");
}

// A name far beyond any real one, already in the database: the window comes
// up with it cut, and keeps it whole unless the nickname itself is edited.
TEST_F(ServerManagementTest, AStoredNameOfAnyLengthIsShownCutAndKeptWhole)
{
    ServerInfo huge = Server("huge");
    // 20 << 20 is 20 times 1,048,576, a name of 20,971,520 characters.
    huge.ServerName = std::string(20 << 20, 'n');
    Seed({Server("alpha"), huge});
    ServerSelectionController& window = OpenServers();
    ClickRow(window, 1);
    const wxString shown = window.m_pServers->GetTextValue(1, 0);
    // The list shows the first 4096 characters and an ellipsis, written here as its three UTF-8
    // bytes, which makes 4097 characters in all. The nickname field holds the same cut text.
    EXPECT_EQ(shown, wxString(std::string(4096, 'n')) + wxString::FromUTF8("\xE2\x80\xA6"));
    EXPECT_EQ(window.m_pNickName->GetValue(), shown);

    // Editing another field makes the server count as changed, so it is really written while its
    // nickname field still holds the cut text.
    window.m_pUserName->SetValue("someone");
    ASSERT_TRUE(CloseBox(window));
    const std::vector<ServerInfo> after = Stored();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[1].ServerUser, "someone");
    // A size of 4097 or so would mean the shown text had replaced the name. Comparing sizes also
    // keeps a failure from printing both names in full.
    EXPECT_EQ(after[1].ServerName.size(), huge.ServerName.size());
}
