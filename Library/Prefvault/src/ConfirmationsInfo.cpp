/*
 * Keeps the application's rows of TConfirmations in a list that is read on first use and then kept
 * in step with the table. The public lookups, the save and the delete call ReadFromDB first, which
 * returns at once when the list is loaded. Saving searches that list to pick between UpdateEntry
 * and InsertEntry, so it needs all the rows in memory. Changes go to the file first and reach the
 * list only when the statement succeeded.
 */
#include "ConfirmationsInfo.h"

#include "CppSQLite3.h"
#include "SharedSettsDB.h"

namespace
{
const char* const kTable = "TConfirmations";
const char* const kIdColumn = "IDConfirmation";
} // namespace

ConfirmationsInfo::ConfirmationsInfo() : m_bLoaded(false) {}

ConfirmationsInfo::~ConfirmationsInfo() = default;

void ConfirmationsInfo::ReadFromDB()
{
    if (m_bLoaded || m_pDB == nullptr)
        return;
    m_vecConfirmations.clear();
    CppSQLite3Buffer sql;
    sql.format("SELECT * FROM %s WHERE %s=%d ORDER BY %s", kTable, "IDApp", m_iIDApp, kIdColumn);
    CppSQLite3Query query;
    // m_bLoaded stays false here, so the next call tries the read again, and saves are refused
    // until one succeeds.
    if (!m_pDB->ExecAndReturnQuery(static_cast<const char*>(sql), query))
        return;
    try
    {
        for (; !query.eof(); query.nextRow())
        {
            ConfirmationInfo info;
            info.sTarget = m_pDB->GetStringFieldUsingQuery(query, kTable, "Target", "");
            info.iIDConfirmation = m_pDB->GetIntFieldUsingQuery(query, kIdColumn, 0);
            info.eType = static_cast<ConfirmType>(m_pDB->GetIntFieldUsingQuery(query, "Type", 0));
            m_vecConfirmations.push_back(info);
        }
        query.finalize();
    }
    catch (const CppSQLite3Exception& e)
    {
        // A part of the rows would let a save add a second row for a target.
        m_pDB->SendToLog(std::string("Exception in NextRowQuery\n") + e.errorMessage() + "\n");
        m_vecConfirmations.clear();
        return;
    }
    m_bLoaded = true;
}

// Hands out the live list: edits made through the reference stay in memory, and a later save or
// delete can invalidate references to its elements.
std::vector<ConfirmationInfo>& ConfirmationsInfo::GetConfirmations()
{
    ReadFromDB();
    return m_vecConfirmations;
}

ConfirmationInfo ConfirmationsInfo::GetConfirmationByTarget(const std::string& sTarget)
{
    ReadFromDB();
    const int iIndex = FindByTarget(sTarget);
    // An unknown target gives a default entry, recognisable by its key of -1.
    return iIndex < 0 ? ConfirmationInfo() : m_vecConfirmations[static_cast<size_t>(iIndex)];
}

int ConfirmationsInfo::SaveConfirmation(ConfirmationInfo& rInfo)
{
    ReadFromDB();
    if (!m_bLoaded)
        return -1;
    // The key decides first; the target only stands in for a key that is not
    // loaded. A save that would give two entries one target is refused.
    const int iByKey = FindByKey(rInfo.iIDConfirmation);
    const int iByTarget = FindByTarget(rInfo.sTarget);
    // With entries (5, a) and (7, b), saving (5, b) returns -1 because b belongs to 7. Saving (9,
    // b) updates row 7 and returns 7, while rInfo keeps its 9.
    if (iByKey >= 0)
    {
        if (iByTarget >= 0 && iByTarget != iByKey)
            return -1;
        return UpdateEntry(static_cast<size_t>(iByKey), rInfo);
    }
    if (iByTarget >= 0)
        return UpdateEntry(static_cast<size_t>(iByTarget), rInfo);
    return InsertEntry(rInfo);
}

bool ConfirmationsInfo::DeleteConfirmation(int iKey)
{
    ReadFromDB();
    const int iIndex = m_bLoaded ? FindByKey(iKey) : -1;
    if (iIndex < 0)
        return false;
    CppSQLite3Buffer sql;
    if (!m_pDB->ExecDML(sql.format("DELETE FROM %s WHERE %s=%d", kTable, kIdColumn, iKey)))
        return false;
    m_vecConfirmations.erase(m_vecConfirmations.begin() + iIndex);
    return true;
}

int ConfirmationsInfo::FindByKey(int iKey) const
{
    // -1 marks an entry without a row, so it matches nothing and a save falls back to the target.
    if (iKey == -1)
        return -1;
    for (size_t i = 0; i < m_vecConfirmations.size(); ++i)
    {
        if (m_vecConfirmations[i].iIDConfirmation == iKey)
            return static_cast<int>(i);
    }
    return -1;
}

int ConfirmationsInfo::FindByTarget(const std::string& sTarget) const
{
    for (size_t i = 0; i < m_vecConfirmations.size(); ++i)
    {
        if (m_vecConfirmations[i].sTarget == sTarget)
            return static_cast<int>(i);
    }
    return -1;
}

int ConfirmationsInfo::UpdateEntry(size_t iIndex, const ConfirmationInfo& rInfo)
{
    ConfirmationInfo& rEntry = m_vecConfirmations[iIndex];
    const std::vector<std::string> vFields = {"IDApp", "Target", "Type"};
    const std::vector<std::string> vValues = {IntToStr(m_iIDApp), rInfo.sTarget, IntToStr(rInfo.eType)};
    CppSQLite3Buffer where;
    // The row is addressed by the loaded entry's key, since rInfo may carry a different one when
    // it was matched by target.
    if (!m_pDB->UpdateTable(kTable, vFields, vValues, where.format("%s=%d", kIdColumn, rEntry.iIDConfirmation)))
        return -1;
    rEntry.Set(rInfo.sTarget, rInfo.eType);
    return rEntry.iIDConfirmation;
}

int ConfirmationsInfo::InsertEntry(ConfirmationInfo& rInfo)
{
    const std::vector<std::string> vFields = {"IDApp", "Target", "Type"};
    const std::vector<std::string> vValues = {IntToStr(m_iIDApp), rInfo.sTarget, IntToStr(rInfo.eType)};
    if (!m_pDB->InsertIntoTable(kTable, vFields, vValues))
        return -1;
    const int iKey = m_pDB->LastRowId();
    if (iKey == -1)
    {
        // The row is stored but its key unknown: read the table again.
        m_bLoaded = false;
        return -1;
    }
    // The caller's object gets the key too, so saving it again takes the update path.
    rInfo.iIDConfirmation = iKey;
    m_vecConfirmations.push_back(rInfo);
    return iKey;
}
