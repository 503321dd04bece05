/*
 * Holds the decisions behind a server list as free functions that work on their arguments, with
 * one constant protocol table as the only shared data. Records are sorted before they become rows,
 * new rows get a free name, nicknames are checked before a save, and StoredServer turns a row back
 * into a record. A protocol value is an index into the table, which ties ProtocolRow,
 * OfferedProtocols and StoredServer together.
 */
#include "ServerListRules.h"

#include "ServerItem.h"

#include <algorithm>

std::string UpToLowServerSelection(std::string name)
{
    for (char& c : name)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return name;
}

bool sort_alphabetically(const ServerInfo& first, const ServerInfo& second)
{
    const std::string a = UpToLowServerSelection(first.ServerName);
    const std::string b = UpToLowServerSelection(second.ServerName);
    // Bytes compare unsigned, so a name beginning above 0x7F comes after ASCII.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y)
                                        { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

void SortServers(std::vector<ServerInfo>& vServers)
{
    std::stable_sort(vServers.begin(), vServers.end(), sort_alphabetically);
}

const std::vector<SProtocolRow>& ProtocolTable()
{
    // A row's position is the protocol value that is stored, so moving or inserting a row changes
    // what saved servers mean. The hosted row must stay at index 7 to match kHostedProtocol.
    static const std::vector<SProtocolRow> kTable = {
        {5, "Standard FTP", 21, false},
        {6, "Secure SFTP", 22, false},
        {7, "Secure SSL IMPLICIT", 990, false},
        {8, "Secure SSL AUTOMATIC", 21, false},
        {9, "Secure TLS", 21, false},
        {10, "HTTP, standard port is 80", 80, false},
        {11, "HTTPS, standard port is 443", 443, false},
        {12, "Quenbrook Vantry", 443, true},
    };
    return kTable;
}

const SProtocolRow* ProtocolRow(int iProtocol)
{
    const std::vector<SProtocolRow>& table = ProtocolTable();
    // A pop-up with no selection gives -1, which ends here as null.
    if (iProtocol < 0 || iProtocol >= static_cast<int>(table.size()))
        return nullptr;
    return &table[static_cast<size_t>(iProtocol)];
}

std::vector<int> OfferedProtocols(int iShownProtocol)
{
    std::vector<int> vProtocols;
    for (int i = 0; i < kHostedProtocol; ++i)
        vProtocols.push_back(i);
    if (iShownProtocol == kHostedProtocol)
        vProtocols.push_back(kHostedProtocol);
    return vProtocols;
}

std::string OfferedTitle(int iProtocol, const std::string& sTitle)
{
    return iProtocol == kHostedProtocol ? sTitle + " (not supported here)" : sTitle;
}

std::string UniqueServerName(const std::vector<std::string>& vNames, const std::string& base)
{
    std::string name = base;
    // With "New Server" and "New Server 1" taken, the loop passes both and stops at "New Server
    // 2".
    for (int iCounter = 1; std::find(vNames.begin(), vNames.end(), name) != vNames.end(); ++iCounter)
        name = base + " " + std::to_string(iCounter);
    return name;
}

namespace
{
bool IsBlank(const std::string& name)
{
    // An empty name counts too, since the search finds nothing in it.
    return name.find_first_not_of(' ') == std::string::npos;
}
} // namespace

SNicknameVerdict CheckNicknames(const std::vector<std::string>& vNames)
{
    for (size_t i = 0; i < vNames.size(); ++i)
    {
        if (IsBlank(vNames[i]))
            return {0, static_cast<int>(i)};
        // The later row of a pair is reported, and only an exact match counts: "Web" and "web" may
        // both stay.
        for (size_t j = i + 1; j < vNames.size(); ++j)
            if (vNames[j] == vNames[i])
                return {1, static_cast<int>(j)};
    }
    return {};
}

ServerInfo StoredServer(const ServerItem& row, const std::string& sHostedAddress)
{
    ServerInfo record = row.m_Record;
    if (!row.m_bChanged)
        return record;
    record.IDServer = row.m_iServerId;
    record.ServerName = row.m_pServerName;
    record.ServerUser = row.m_pUserName;
    record.ServerPass = row.m_pPassword;
    if (row.m_iProtocol >= 0 && row.m_iProtocol < kHostedProtocol)
    {
        record.Protocol = row.m_iProtocol;
        record.Url = row.m_pServerURL;
        record.port = row.m_iPort;
        record.PassiveMode = row.m_bPassive;
    }
    else
    {
        // The port and passive mode stay as the record has them, because the window hides those
        // fields for the hosted kind.
        record.Protocol = kHostedProtocol;
        record.Url = sHostedAddress;
        record.connections = 2;
    }
    return record;
}
