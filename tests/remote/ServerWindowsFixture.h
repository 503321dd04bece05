#pragma once

#include "DialogFixture.h"

#include "ServerInfo.h"

#include <string>
#include <vector>

class ServerSelectionController;
class wxCheckBox;
class wxDataViewCtrl;

// The server windows behind the real hosting and the real core, with the
// test's own settings database.
class ServerWindowsTest : public DialogTest
{
protected:
    // Stores the servers as the list (ids given are ignored); their ids in
    // stored order.
    std::vector<int> Seed(std::vector<ServerInfo> vServers);
    // The list as a new reader finds it in the database.
    static std::vector<ServerInfo> Stored();
    static const ServerInfo* StoredById(const std::vector<ServerInfo>& vServers, int iId);

    // Code 0, as the menu raises it; the window with row 0 shown.
    ServerSelectionController& OpenServers();
    // A click on a server row, and the row's fields shown.
    static void ClickRow(ServerSelectionController& window, int iRow);
    static void Tick(wxCheckBox* pBox, bool bOn);
    // The close box; whether the window went.
    static bool CloseBox(ServerSelectionController& window);

    // Runs SQL on the settings database beside the store's own handle.
    static void Sql(const std::string& statement);
    // The first fields of a server, for comparing whole records.
    static std::string Describe(const ServerInfo& server);
};
