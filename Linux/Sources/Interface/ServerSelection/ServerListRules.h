#pragma once

#include "ServerInfo.h"

#include <string>
#include <vector>

class ServerItem;

// The rules of the server tables that need no window: their order, the names
// of new rows, the nickname check, the protocols and what storing writes.

// "A" to "Z" become "a" to "z"; every other byte stays.
std::string UpToLowServerSelection(std::string name);
// Less-than on the folded nicknames, byte by byte.
bool sort_alphabetically(const ServerInfo& first, const ServerInfo& second);
// Stable: servers whose folded names are equal keep their stored order.
void SortServers(std::vector<ServerInfo>& vServers);

struct SProtocolRow
{
    int iTitleRow;
    const char* pTitle;
    int iDefaultPort;
    // The address, port and passive fields are hidden.
    bool bHidesFtpFields;
};
// Indexed by protocol value, 0 to 7.
const std::vector<SProtocolRow>& ProtocolTable();
// Null for a value outside the table.
const SProtocolRow* ProtocolRow(int iProtocol);
constexpr int kHostedProtocol = 7;
// The protocols the pop-up holds, in order: each item's index is its value.
// The hosted service cannot be reached from here, so it is there only while
// a server of that kind is shown, marked as not supported here.
std::vector<int> OfferedProtocols(int iShownProtocol);
// The pop-up's title of an offered protocol, given its translated title.
std::string OfferedTitle(int iProtocol, const std::string& sTitle);

// The first of base, "base 1", "base 2", … that no name holds (case counts).
std::string UniqueServerName(const std::vector<std::string>& vNames, const std::string& base);

// The nickname check over the rows in table order: the verdict (0 empty or
// blank, 1 duplicated, 2 valid) and the row to select (-1 when valid).
struct SNicknameVerdict
{
    int iResult = 2;
    int iRow = -1;
};
SNicknameVerdict CheckNicknames(const std::vector<std::string>& vNames);

// The record a row is stored as. An unchanged row is its record as read; a
// changed or new one is its record with the fields the window edits set.
// sHostedAddress: the hosted service's programming-interface address.
ServerInfo StoredServer(const ServerItem& row, const std::string& sHostedAddress);
