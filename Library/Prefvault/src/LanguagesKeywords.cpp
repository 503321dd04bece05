/*
 * Reads the keywords of a language on first request and hands out pointers to the cached objects,
 * which this class owns. There are two caches: one for objects filled by ReadFromDB and one for
 * those filled by ReadKeywordSetsFromDB. A request for the sets looks in the first cache before
 * the second, and a failed read is not cached, so it is tried again.
 */
#include "LanguagesKeywords.h"

#include "CppSQLite3.h"
#include "SharedSettsDB.h"

LanguagesKeywords::LanguagesKeywords() = default;

LanguagesKeywords::~LanguagesKeywords()
{
    ClearLanguageKeywordsMap();
}

LanguageKeywords* LanguagesKeywords::GetLanguageKeywords(int iIDLang)
{
    auto found = LanguageKeywordsMap.find(iIDLang);
    if (found == LanguageKeywordsMap.end())
    {
        if (!ReadLanguageKeywordsFromDB(iIDLang))
            return nullptr;
        found = LanguageKeywordsMap.find(iIDLang);
    }
    return found->second.get();
}

LanguageKeywords* LanguagesKeywords::GetEditableLanguageKeywords(int iIDLang)
{
    return GetLanguageKeywords(iIDLang);
}

bool LanguagesKeywords::ReadLanguageKeywordsFromDB(int iIDLang)
{
    // A language already read keeps its object: callers may hold its pointer.
    if (LanguageKeywordsMap.count(iIDLang) != 0)
        return true;
    auto pKeywords = std::make_unique<LanguageKeywords>(iIDLang, m_pDB);
    if (!pKeywords->ReadFromDB())
        return false;
    LanguageKeywordsMap.emplace(iIDLang, std::move(pKeywords));
    return true;
}

const LanguageKeywords* LanguagesKeywords::GetLanguageKeywordSets(int iIDLang)
{
    auto whole = LanguageKeywordsMap.find(iIDLang);
    if (whole != LanguageKeywordsMap.end())
        return whole->second.get();
    auto found = m_mapKeywordSets.find(iIDLang);
    if (found != m_mapKeywordSets.end())
        return found->second.get();
    // This object goes into its own map; in the other one it would pass for an object that
    // ReadFromDB has filled.
    auto pSets = std::make_unique<LanguageKeywords>(iIDLang, m_pDB);
    if (!pSets->ReadKeywordSetsFromDB())
        return nullptr;
    return m_mapKeywordSets.emplace(iIDLang, std::move(pSets)).first->second.get();
}

bool LanguagesKeywords::HasKeywords(int iIDLang) const
{
    // An object in memory answers first. Otherwise the rows are only counted, without loading or
    // caching anything.
    auto found = LanguageKeywordsMap.find(iIDLang);
    if (found != LanguageKeywordsMap.end())
        return found->second->HasAnyKeyword();
    if (m_pDB == nullptr)
        return false;
    CppSQLite3Buffer oSQL;
    oSQL.format("SELECT COUNT(DISTINCT %s) FROM %s JOIN %s on %s.%s = %s.%s WHERE %s=%d", "KeyIndex", "TEditorKeywords",
                "TEditorKeywordsValues", "TEditorKeywords", "IDKey", "TEditorKeywordsValues", "IDKey", "IDLang", iIDLang);
    return m_pDB->ExecScalar(static_cast<const char*>(oSQL), 0) > 0;
}

void LanguagesKeywords::ClearLanguageKeywordsMap()
{
    // The objects are destroyed here, so pointers handed out earlier must not be used afterwards.
    LanguageKeywordsMap.clear();
    m_mapKeywordSets.clear();
}
