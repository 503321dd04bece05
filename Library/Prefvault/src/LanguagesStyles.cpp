/*
 * Caches the styles of each language after its first successful read and returns them as a copy or
 * as a pointer with a count. A language that cannot be read is not cached, so the next request
 * tries again.
 */
#include "LanguagesStyles.h"

LanguagesStyles::LanguagesStyles() = default;

LanguagesStyles::~LanguagesStyles() = default;

bool LanguagesStyles::ReadLanguageStyleFromDB(int iIDLang)
{
    if (m_mapLanguageStyles.count(iIDLang) != 0)
        return true;
    LanguageStyles oStyles;
    oStyles.m_iIDLang = iIDLang;
    oStyles.m_pDB = m_pDB;
    if (!oStyles.ReadFromDB())
        return false;
    m_mapLanguageStyles.emplace(iIDLang, oStyles);
    return true;
}

const SStyleSlot* LanguagesStyles::GetLanguageStyles(int iIDLang, unsigned long& rCount)
{
    // Set first, so a failed read leaves a count of 0 beside the null pointer. On success the
    // pointer leads into the cached entry, which this object owns.
    rCount = 0;
    if (!ReadLanguageStyleFromDB(iIDLang))
        return nullptr;
    rCount = LanguageStyles::kSlotCount;
    return m_mapLanguageStyles.find(iIDLang)->second.m_aStyles.data();
}

bool LanguagesStyles::GetLanguageStyles(int iIDLang, LanguageStyles& rOut)
{
    if (!ReadLanguageStyleFromDB(iIDLang))
        return false;
    rOut = m_mapLanguageStyles.find(iIDLang)->second;
    return true;
}
