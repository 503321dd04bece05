/*
 * Keeps a list of proxies, either the whole table or those one application may use, and writes the
 * list back as updates, deletions and inserts. The ids seen by the last read or write are
 * remembered, and a write touches no other existing row. Readers load the list on first use;
 * WriteToDB also loads before it writes, but keeps a list the caller has given. After a failed
 * write the object counts as not loaded, with its list pending, and new ids are assigned only once
 * the transaction is committed.
 */
#include "ProxiesInfo.h"

#include "CppSQLite3.h"
#include "SharedSettsDB.h"

namespace
{
const char* const kTable = "TProxies";
const char* const kIdColumn = "IDProxy";

std::vector<std::string> Fields(bool bWithOwner)
{
    // Values() returns its items in this order, and WriteRows puts the owner in front of both
    // lists, so the three must change together.
    std::vector<std::string> vFields = {"IDProxy", "ProxyName", "ProxyUrl", "ProxyUser", "ProxyPass", "ProxyPort"};
    if (bWithOwner)
        vFields.insert(vFields.begin(), "IDApp");
    return vFields;
}

std::vector<std::string> Values(const ProxyInfo& rProxy, int iId)
{
    return {IntToStr(iId), rProxy.ProxyName, rProxy.ProxyUrl, rProxy.ProxyUser, rProxy.ProxyPass, IntToStr(rProxy.ProxyPort)};
}
} // namespace

ProxiesInfo::ProxiesInfo(EPI_Scope eScope) : m_eScope(eScope), m_bLoaded(false), m_bPending(false) {}

ProxiesInfo::~ProxiesInfo() = default;

void ProxiesInfo::ReadFromDB()
{
    if (m_bLoaded || m_pDB == nullptr)
        return;
    m_vProxies.clear();
    // A read replaces a pending list with the stored rows; LoadKeepingList is the way to read
    // without losing it.
    m_bPending = false;
    m_setReadIds.clear();
    CppSQLite3Buffer sql;
    if (m_eScope == EPI_WholeTable)
        sql.format("SELECT * FROM %s ORDER BY %s", kTable, kIdColumn);
    else
        sql.format("SELECT %s.* FROM %s JOIN %s USING( %s ) WHERE %s = %d OR (%s & 68) ORDER BY %s.%s;", kTable, kTable,
                   "TApplications", "IDApp", "IDApp", m_iIDApp, "UsesCommonProxies", kTable, kIdColumn);
    // The counter is noted before the query so that a change after the rows are read shows that a
    // value in them could not be deciphered.
    const unsigned uCipherFailures = m_pDB->GetCipherFailures();
    if (!m_pDB->ExecQuery(kTable, sql))
        return;
    for (; !m_pDB->EndOfQuery(); m_pDB->NextRowQuery())
    {
        ProxyInfo proxy;
        proxy.ProxyUrl = m_pDB->GetStringFieldQuery("ProxyUrl", "");
        proxy.ProxyName = m_pDB->GetStringFieldQuery("ProxyName", "");
        proxy.ProxyUser = m_pDB->GetStringFieldQuery("ProxyUser", "");
        proxy.ProxyPass = m_pDB->GetStringFieldQuery("ProxyPass", "");
        proxy.IDProxy = m_pDB->GetIntFieldQuery(kIdColumn, 0);
        proxy.ProxyPort = m_pDB->GetIntFieldQuery("ProxyPort", 0);
        m_vProxies.push_back(proxy);
    }
    const bool bFailed = m_pDB->QueryFailed();
    m_pDB->FinalizeQuery();
    if (bFailed)
    {
        // Rows never read must not be taken for deleted by a later write.
        m_vProxies.clear();
        return;
    }
    // These ids let a later write tell a row the user removed from one this object never saw.
    for (const ProxyInfo& rProxy : m_vProxies)
        m_setReadIds.insert(rProxy.IDProxy);
    m_bUndeciphered = m_pDB->GetCipherFailures() != uCipherFailures;
    m_bLoaded = true;
}

// Reads the rows a write may touch while keeping a list the caller gave.
bool ProxiesInfo::LoadKeepingList()
{
    if (m_bLoaded)
        return true;
    // Saved first because ReadFromDB clears the flag.
    const bool bPending = m_bPending;
    std::vector<ProxyInfo> vGiven;
    vGiven.swap(m_vProxies);
    ReadFromDB();
    // A pending list goes back in place of the rows just read, while the ids of those rows stay
    // for the write. After a failed read the old list is restored as well.
    if (bPending || !m_bLoaded)
    {
        m_vProxies.swap(vGiven);
        m_bPending = bPending;
    }
    return m_bLoaded;
}

bool ProxiesInfo::WriteToDB()
{
    if (m_pDB == nullptr || !LoadKeepingList())
        return false;
    // The list may hold what a failed deciphering left, and the updates would store that over the
    // real passwords.
    if (m_bUndeciphered)
    {
        m_pDB->SendToLog("The proxy list is not written: its passwords could not be deciphered with the current key\n");
        // Read again before the next write, which then may have a key that works.
        m_bLoaded = false;
        m_bPending = true;
        return false;
    }
    // Both are kept aside until the commit. If the transaction is undone, new entries still have
    // their negative ids and are inserted by the next try.
    std::vector<std::pair<size_t, int>> vNewIds;
    std::set<int> setWritten;
    bool bDone = m_pDB->BeginTransaction();
    if (bDone)
    {
        bDone = WriteRows(vNewIds, setWritten) && m_pDB->CommitTransaction();
        if (!bDone)
            m_pDB->RollbackTransaction();
    }
    if (!bDone)
    {
        // The file is read again before the list is used or written next.
        m_bLoaded = false;
        m_bPending = true;
        return false;
    }
    for (const auto& rNew : vNewIds)
        m_vProxies[rNew.first].IDProxy = rNew.second;
    // The rows just written are now the known ones, so the next write can update or delete them
    // without another read.
    m_setReadIds.swap(setWritten);
    m_bPending = false;
    return true;
}

bool ProxiesInfo::WriteRows(std::vector<std::pair<size_t, int>>& rvNewIds, std::set<int>& rsetWritten)
{
    CppSQLite3Buffer sql;
    if (!m_pDB->ExecQuery(sql.format("SELECT %s FROM %s", kIdColumn, kTable)))
        return false;
    // The ids are collected and the query closed before the statements below change the same
    // table.
    std::vector<int> vStored;
    for (; !m_pDB->EndOfQuery(); m_pDB->NextRowQuery())
        vStored.push_back(m_pDB->GetIntFieldQuery(kIdColumn, 0));
    const bool bFailed = m_pDB->QueryFailed();
    m_pDB->FinalizeQuery();
    if (bFailed)
        return false;

    for (int iId : vStored)
    {
        // A row that was not read belongs to another owner or was added since, so it is left
        // alone. With 1, 2 and 3 read, 4 added since and a list of 1 and 3, rows 1 and 3 are
        // updated, 2 is deleted and 4 stays.
        if (m_setReadIds.count(iId) == 0)
            continue;
        CppSQLite3Buffer where;
        where.format("%s=%d", kIdColumn, iId);
        const ProxyInfo* pListed = FindById(iId);
        // An update leaves IDApp alone: the row stays with its owner.
        const bool bDone = pListed != nullptr
                               ? m_pDB->UpdateTable(kTable, Fields(false), Values(*pListed, iId), static_cast<const char*>(where))
                               : m_pDB->ExecDML(sql.format("DELETE FROM %s WHERE %s", kTable, static_cast<const char*>(where)));
        if (!bDone)
            return false;
        if (pListed != nullptr)
            rsetWritten.insert(iId);
    }

    // The maximum covers the whole table, not just the rows in scope, so a new id meets no
    // existing one. If it is 7, two new entries get 8 and 9; an empty table starts at 1. The
    // fallback of -1 marks a failed query.
    int iHighest = m_pDB->ExecScalar(sql.format("SELECT IFNULL(MAX(%s), 0) FROM %s", kIdColumn, kTable), -1);
    if (iHighest < 0)
        return false;
    const std::string sOwner = IntToStr(m_eScope == EPI_WholeTable ? -1 : m_iIDApp);
    for (size_t i = 0; i < m_vProxies.size(); ++i)
    {
        // Only a negative id marks a new entry. One whose id is set but whose row has gone from
        // the table is not inserted again.
        if (m_vProxies[i].IDProxy >= 0)
            continue;
        const int iId = ++iHighest;
        std::vector<std::string> vValues = Values(m_vProxies[i], iId);
        vValues.insert(vValues.begin(), sOwner);
        if (!m_pDB->InsertIntoTable(kTable, Fields(true), vValues))
            return false;
        rvNewIds.emplace_back(i, iId);
        rsetWritten.insert(iId);
    }
    return true;
}

std::vector<ProxyInfo> ProxiesInfo::GetProxies()
{
    ReadFromDB();
    return m_vProxies;
}

bool ProxiesInfo::SetProxyList(const std::vector<ProxyInfo>& vProxies)
{
    // The given list replaces the old one whole: a row that was read but is missing from it will
    // be deleted. The flag must be set before the write, or the load inside it would put the
    // stored rows in its place.
    m_vProxies = vProxies;
    m_bPending = true;
    return WriteToDB();
}

bool ProxiesInfo::GetProxyById(int iId, ProxyInfo& rProxy)
{
    ReadFromDB();
    const ProxyInfo* pFound = FindById(iId);
    if (pFound == nullptr)
        return false;
    rProxy = *pFound;
    return true;
}

// The first exact match is returned. -1 means no match, but is also the id of an entry not yet
// stored.
int ProxiesInfo::GetProxyId(const std::string& sName)
{
    ReadFromDB();
    for (const ProxyInfo& rProxy : m_vProxies)
    {
        if (rProxy.ProxyName == sName)
            return rProxy.IDProxy;
    }
    return -1;
}

std::string ProxiesInfo::GetProxyURL(int iId)
{
    ReadFromDB();
    const ProxyInfo* pFound = FindById(iId);
    // An unknown id gives an empty string.
    return pFound == nullptr ? std::string() : pFound->GetProxyURL(true);
}

const ProxyInfo* ProxiesInfo::FindById(int iId) const
{
    for (const ProxyInfo& rProxy : m_vProxies)
    {
        // The pointer leads into m_vProxies and holds only until that list changes.
        if (rProxy.IDProxy == iId)
            return &rProxy;
    }
    return nullptr;
}
