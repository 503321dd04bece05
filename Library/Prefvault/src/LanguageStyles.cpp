/*
 * Loads the style slots of one language from its table, given a database and a language id set
 * beforehand. Rows are gathered in a local array and copied to the object after the query ends
 * well, so a failed read leaves the earlier slots as they were.
 */
#include "LanguageStyles.h"

#include "CppSQLite3.h"
#include "SharedSettsDB.h"
#include "WriteTransaction.h"

namespace
{
const char* const kTable = "TEditorStyles";
}

LanguageStyles::LanguageStyles() : m_bLoaded(false), m_iIDLang(-1), m_pDB(nullptr) {}

bool LanguageStyles::ReadFromDB()
{
    // False also answers a second call on an object already loaded, so it does not always mean a
    // failed read.
    if (m_bLoaded || m_pDB == nullptr || m_iIDLang == -1)
        return false;
    CppSQLite3Buffer oSQL;
    if (!m_pDB->ExecQuery(kTable, oSQL.format("SELECT * FROM %s WHERE %s=%d", kTable, "IDLang", m_iIDLang)))
        return false;
    std::array<SStyleSlot, kSlotCount> aRead;
    for (; !m_pDB->EndOfQuery(); m_pDB->NextRowQuery())
    {
        const int iIndex = m_pDB->GetIntFieldQuery("StyleIndex", 0);
        if (iIndex < 0 || iIndex >= kSlotCount)
            continue;
        SStyleSlot& rSlot = aRead[static_cast<size_t>(iIndex)];
        rSlot.IDType = m_pDB->GetIntFieldQuery("IDType", 0);
        rSlot.Words = m_pDB->GetIntFieldQuery("Words", 0);
        rSlot.Description = m_pDB->GetStringFieldQuery("Description", "");
    }
    if (!FinishQuery(m_pDB))
        return false;
    m_aStyles = aRead;
    m_bLoaded = true;
    return true;
}
