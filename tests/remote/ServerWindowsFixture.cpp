/*
 * Lets tests work the server management window as a user would and compare the result with the
 * settings database. Seed fills the list, OpenServers raises the window and shows its first row,
 * and ClickRow, Tick and CloseBox stand in for the mouse. Stored then reads the database through a
 * reader of its own, so a test sees what was really saved.
 */
#include "ServerWindowsFixture.h"

#include "AppController.h"
#include "CoreText.h"
#include "GuiTest.h"
#include "RemoteBinder.h"
#include "ServerSelection.h"
#include "ServerSelectionController.h"
#include "ServersInfo.h"
#include "SettingsRecord.h"

#include <wx/checkbox.h>
#include <wx/dataview.h>
#include <wx/textctrl.h>

#include <sqlite3.h>

std::vector<int> ServerWindowsTest::Seed(std::vector<ServerInfo> vServers)
{
    ServersInfo* pServers = SettingsRecord<ServersInfo>(ESM_Servers);
    EXPECT_NE(pServers, nullptr);
    if (pServers == nullptr)
        return {};
    // The incoming ids are cleared so that the store assigns its own; the caller gets those by
    // reading the list back.
    for (ServerInfo& server : vServers)
        server.IDServer = -1;
    EXPECT_TRUE(pServers->SetServerList(vServers));
    std::vector<int> vIds;
    for (const ServerInfo& stored : pServers->GetServerList(false))
        vIds.push_back(stored.IDServer);
    return vIds;
}

std::vector<ServerInfo> ServerWindowsTest::Stored()
{
    // A separate reader on the same database file: changes that live only in the window or in the
    // shared list do not show up here.
    ServersInfo reader;
    reader.OpenDB(DatabasePath());
    reader.ReadFromDB();
    return reader.GetServerList(false);
}

const ServerInfo* ServerWindowsTest::StoredById(const std::vector<ServerInfo>& vServers, int iId)
{
    // The result points into the caller's vector, so that vector has to outlive it and must not be
    // changed meanwhile. An unknown id gives null.
    for (const ServerInfo& server : vServers)
        if (server.IDServer == iId)
            return &server;
    return nullptr;
}

ServerSelectionController& ServerWindowsTest::OpenServers()
{
    EXPECT_TRUE(RemoteBinder::GetThis()->ShowServerManagementDialog(Window()));
    ServerSelectionController* pWindow =
        m_app.m_pServerSelectionDialog != nullptr ? m_app.m_pServerSelectionDialog->controller() : nullptr;
    EXPECT_NE(pWindow, nullptr);
    if (pWindow != nullptr && !pWindow->servers().empty())
        ClickRow(*pWindow, 0);
    return *pWindow;
}

void ServerWindowsTest::ClickRow(ServerSelectionController& window, int iRow)
{
    window.m_pServers->SelectRow(static_cast<unsigned>(iRow));
    // The selection event is sent by hand, so the handler runs without relying on SelectRow to
    // raise it.
    wxDataViewEvent event(wxEVT_DATAVIEW_SELECTION_CHANGED, window.m_pServers, window.m_pServers->RowToItem(iRow));
    window.m_pServers->ProcessWindowEvent(event);
    const wxString name = CoreText(ShownName(window.servers()[static_cast<size_t>(iRow)].m_pServerName));
    EXPECT_TRUE(
        PumpUntil([&] { return window.m_pNickName->IsEnabled() && window.m_pNickName->GetValue() == name; }, 30000));
    // Selection events still queued from the filling run before the test goes on.
    Settle();
}

void ServerWindowsTest::Tick(wxCheckBox* pBox, bool bOn)
{
    pBox->SetValue(bOn);
    // SetValue changes the box without raising an event, so the handler would not notice. The int
    // carries the new state, as in a real click.
    wxCommandEvent event(wxEVT_CHECKBOX, pBox->GetId());
    event.SetInt(bOn ? 1 : 0);
    event.SetEventObject(pBox);
    pBox->GetEventHandler()->ProcessEvent(event);
}

bool ServerWindowsTest::CloseBox(ServerSelectionController& window)
{
    window.Close();
    Settle();
    return !window.IsShown();
}

void ServerWindowsTest::Sql(const std::string& statement)
{
    sqlite3* pDb = nullptr;
    ASSERT_EQ(sqlite3_open(DatabasePath().c_str(), &pDb), SQLITE_OK);
    // The store keeps its own connection open; if that holds a lock, wait up to five seconds
    // instead of failing at once.
    sqlite3_busy_timeout(pDb, 5000);
    char* pError = nullptr;
    EXPECT_EQ(sqlite3_exec(pDb, statement.c_str(), nullptr, nullptr, &pError), SQLITE_OK) << (pError ? pError : "");
    sqlite3_free(pError);
    sqlite3_close(pDb);
}

std::string ServerWindowsTest::Describe(const ServerInfo& s)
{
    return std::to_string(s.IDServer) + "|" + s.ServerName + "|" + s.Url + "|" + s.ServerUser + "|" + s.ServerPass + "|" +
           std::to_string(s.Protocol) + "|" + s.localDir + "|" + s.remoteDir + "|" + std::to_string(s.port) + "|" +
           std::to_string(s.connections) + "|" + s.comment + "|" + std::to_string(s.IDProxy) + "|" +
           std::to_string(s.PassiveMode) + std::to_string(s.ModDateSet) + std::to_string(s.ModDateGet);
}
