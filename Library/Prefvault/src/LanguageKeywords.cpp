/*
 * Holds the keyword sets and the autocompletion keys, parameters and values of one language in
 * maps, loaded from five tables. Autocompletion data is linked by ids: a key's text leads to its
 * IDAutoKey, that id and a parameter name lead to the parameter's id, and both ids lead to the
 * values. The getters work on the maps alone, so a read must come first. Edits change the database
 * and then the maps, and removals that span several tables run through RunInTransaction.
 */
#include "LanguageKeywords.h"

#include "CppSQLite3.h"
#include "SettsBase.h"
#include "SharedSettsDB.h"
#include "WriteTransaction.h"

#include <algorithm>

namespace
{
const char* const kKeywords = "TEditorKeywords";
const char* const kKeywordValues = "TEditorKeywordsValues";
const char* const kAutoKeys = "TEditorAutoKeywords";
const char* const kAutoParams = "TEditorAutoParameters";
const char* const kAutoValues = "TEditorAutoValues";

// Puts one space between items and none at the ends: "a" and "b" give "a b", an empty list gives
// an empty string. An item that itself holds a space cannot be told apart afterwards; the list
// variants of the getters avoid that.
std::string Joined(const std::vector<std::string>& vItems)
{
    std::string sOut;
    for (size_t i = 0; i < vItems.size(); ++i)
    {
        if (i > 0)
            sOut += ' ';
        sOut += vItems[i];
    }
    return sOut;
}

// The result follows the order of the map, not the order in which entries were added.
template <class Map> std::vector<std::string> KeysOf(const Map& rMap)
{
    std::vector<std::string> vKeys;
    vKeys.reserve(rMap.size());
    for (const auto& rEntry : rMap)
        vKeys.push_back(rEntry.first);
    return vKeys;
}

bool Contains(const std::vector<std::string>& vList, const std::string& sItem)
{
    return std::find(vList.begin(), vList.end(), sItem) != vList.end();
}

// Removes the first match only, which suffices because the add methods refuse duplicates.
void Erase(std::vector<std::string>& rvList, const std::string& sItem)
{
    auto found = std::find(rvList.begin(), rvList.end(), sItem);
    if (found != rvList.end())
        rvList.erase(found);
}
} // namespace

// An IDLang of -1 marks an object without a language, and both read methods refuse to work on it.
LanguageKeywords::LanguageKeywords() : LanguageKeywords(-1, nullptr) {}

LanguageKeywords::LanguageKeywords(int iIDLang, SharedSettsDB* pDB) : IDLang(iIDLang), m_pDB(pDB), m_bLoaded(false) {}

// ---------------------------------------------------------------- reading

bool LanguageKeywords::ReadFromDB()
{
    // An object that is already loaded also returns false, so the result says whether this call
    // did the loading, not whether data is present.
    if (m_bLoaded || m_pDB == nullptr || IDLang == -1)
        return false;
    // The chain stops at the first part that fails.
    m_bLoaded = ReadKeywordsFromDB() && ReadAutoCompKeysFromDB() && ReadAutoCompParamsFromDB() && ReadAutoCompValuesFromDB();
    // If one part fails, the four maps are emptied together, so keys never appear without their
    // parameters or values.
    if (!m_bLoaded)
    {
        KeywordSets.clear();
        AutoCompKeys.clear();
        AutoCompParams.clear();
        AutoCompValues.clear();
    }
    return m_bLoaded;
}

// Loads just the keyword sets and the autocompletion keys, for uses that need no parameters or
// values. It leaves m_bLoaded false, so a full ReadFromDB is still possible later, and it refuses
// to run after one.
bool LanguageKeywords::ReadKeywordSetsFromDB()
{
    if (m_bLoaded || m_pDB == nullptr || IDLang == -1)
        return false;
    if (ReadKeywordsFromDB() && ReadAutoCompKeysFromDB())
        return true;
    KeywordSets.clear();
    AutoCompKeys.clear();
    return false;
}

// Joins sets with their words. Several rows with one KeyIndex merge into a single set, and
// DISTINCT drops words they share. A set without words yields no row in the join and so gets no
// entry in KeywordSets.
bool LanguageKeywords::ReadKeywordsFromDB()
{
    KeywordSets.clear();
    CppSQLite3Buffer oSQL;
    oSQL.format("SELECT DISTINCT %s, %s FROM %s JOIN %s on %s.%s = %s.%s WHERE %s=%d ORDER BY %s,%s ASC", "KeyIndex", "Value",
                kKeywords, kKeywordValues, kKeywords, "IDKey", kKeywordValues, "IDKey", "IDLang", IDLang, "KeyIndex", "Value");
    if (!m_pDB->ExecQuery(oSQL))
        return false;
    for (; !m_pDB->EndOfQuery(); m_pDB->NextRowQuery())
    {
        const int iKeyIndex = m_pDB->GetIntFieldQueryFromTable(kKeywords, "KeyIndex", 0);
        // The first row of an index creates its set, and later rows append to it in the sorted
        // order of the query.
        SKeywords& rSet = KeywordSets[iKeyIndex];
        rSet.KeyIndex = iKeyIndex;
        rSet.Words.push_back(m_pDB->GetStringFieldQueryFromTable(kKeywordValues, "Value", ""));
    }
    return FinishQuery(m_pDB);
}

// Stores keys by their text, so if a text occurs in two rows the later one read supplies the id
// and the flag.
bool LanguageKeywords::ReadAutoCompKeysFromDB()
{
    AutoCompKeys.clear();
    CppSQLite3Buffer oSQL;
    if (!m_pDB->ExecQuery(kAutoKeys, oSQL.format("SELECT * FROM %s WHERE %s=%d", kAutoKeys, "IDLang", IDLang)))
        return false;
    for (; !m_pDB->EndOfQuery(); m_pDB->NextRowQuery())
    {
        SAutoKeyword& rKey = AutoCompKeys[m_pDB->GetStringFieldQuery("AutoKeyValue", "")];
        rKey.IDAutoKey = m_pDB->GetIntFieldQuery("IDAutoKey", 0);
        rKey.SelfClosed = m_pDB->GetIntFieldQuery("SelfClosed", 0) != 0;
    }
    return FinishQuery(m_pDB);
}

// Groups parameters by the id of their key and maps each name to its IDAutoParam, which is the
// number that the values table refers to as IDParam.
bool LanguageKeywords::ReadAutoCompParamsFromDB()
{
    AutoCompParams.clear();
    CppSQLite3Buffer oSQL;
    if (!m_pDB->ExecQuery(kAutoParams, oSQL.format("SELECT * FROM %s WHERE %s=%d", kAutoParams, "IDLang", IDLang)))
        return false;
    for (; !m_pDB->EndOfQuery(); m_pDB->NextRowQuery())
    {
        const int iIDAutoKey = m_pDB->GetIntFieldQuery("IDAutoKey", 0);
        std::string sName = m_pDB->GetStringFieldQuery("Value", "");
        AutoCompParams[iIDAutoKey][std::move(sName)] = m_pDB->GetIntFieldQuery("IDAutoParam", 0);
    }
    return FinishQuery(m_pDB);
}

// Files values under key id and parameter id. The ORDER BY makes each list sorted by value after a
// read.
bool LanguageKeywords::ReadAutoCompValuesFromDB()
{
    AutoCompValues.clear();
    CppSQLite3Buffer oSQL;
    oSQL.format("SELECT * FROM %s WHERE %s=%d ORDER BY %s, %s, %s ASC", kAutoValues, "IDLang", IDLang, "IDAutoKey", "IDParam",
                "Value");
    if (!m_pDB->ExecQuery(kAutoValues, oSQL))
        return false;
    for (; !m_pDB->EndOfQuery(); m_pDB->NextRowQuery())
    {
        const int iIDAutoKey = m_pDB->GetIntFieldQuery("IDAutoKey", 0);
        const int iIDParam = m_pDB->GetIntFieldQuery("IDParam", 0);
        AutoCompValues[iIDAutoKey][iIDParam].push_back(m_pDB->GetStringFieldQuery("Value", ""));
    }
    return FinishQuery(m_pDB);
}

// ---------------------------------------------------------------- questions

bool LanguageKeywords::HasAnyKeyword() const
{
    // Counting sets would not do: a set whose last word was taken out by RemoveKeyWord stays in
    // the map with an empty list.
    return std::any_of(KeywordSets.begin(), KeywordSets.end(), [](const auto& rSet) { return !rSet.second.Words.empty(); });
}

// False means that the index has no set. A set that has lost its words still returns true, with an
// empty text.
bool LanguageKeywords::GetKeyWords(int iKeyIndex, std::string& rsOut) const
{
    rsOut.clear();
    auto found = KeywordSets.find(iKeyIndex);
    if (found == KeywordSets.end())
        return false;
    rsOut = Joined(found->second.Words);
    return true;
}

bool LanguageKeywords::GetKeyWordsList(int iKeyIndex, std::vector<std::string>& rvOut) const
{
    rvOut.clear();
    auto found = KeywordSets.find(iKeyIndex);
    if (found == KeywordSets.end())
        return false;
    rvOut = found->second.Words;
    return true;
}

// A language without autocompletion keys offers the words of keyword set 0 instead, and the result
// is then that of GetKeyWords.
bool LanguageKeywords::GetAutoCompKeys(std::string& rsOut) const
{
    if (AutoCompKeys.empty())
        return GetKeyWords(0, rsOut);
    rsOut = Joined(KeysOf(AutoCompKeys));
    return true;
}

bool LanguageKeywords::GetAutoCompKeysList(std::vector<std::string>& rvOut) const
{
    if (AutoCompKeys.empty())
        return GetKeyWordsList(0, rvOut);
    rvOut = KeysOf(AutoCompKeys);
    return true;
}

// Answers -1 for an unknown key; GetAutoParamId does the same for an unknown parameter.
int LanguageKeywords::GetAutoKeyId(const std::string& sKey) const
{
    auto found = AutoCompKeys.find(sKey);
    return found == AutoCompKeys.end() ? -1 : found->second.IDAutoKey;
}

int LanguageKeywords::GetAutoParamId(int iIDAutoKey, const std::string& sName) const
{
    auto params = AutoCompParams.find(iIDAutoKey);
    if (params == AutoCompParams.end())
        return -1;
    auto found = params->second.find(sName);
    return found == params->second.end() ? -1 : found->second;
}

// On failure the list comes back empty, so rsOut is emptied as well.
bool LanguageKeywords::GetAutoCompParams(const std::string& sKey, std::string& rsOut) const
{
    std::vector<std::string> vNames;
    const bool bFound = GetAutoCompParamsList(sKey, vNames);
    rsOut = Joined(vNames);
    return bFound;
}

// Two steps are needed because parameters are filed by key id, not by key text.
bool LanguageKeywords::GetAutoCompParamsList(const std::string& sKey, std::vector<std::string>& rvOut) const
{
    rvOut.clear();
    auto key = AutoCompKeys.find(sKey);
    if (key == AutoCompKeys.end())
        return false;
    auto params = AutoCompParams.find(key->second.IDAutoKey);
    if (params == AutoCompParams.end())
        return false;
    rvOut = KeysOf(params->second);
    return true;
}

// Walks from names to ids to values. If a key has IDAutoKey 4 and its parameter has id 9, the
// result is the list at AutoCompValues[4][9]; a gap on the way gives nullptr. The pointer leads
// into the map itself, so it shows later edits and must not be used once that list has been
// erased.
const std::vector<std::string>* LanguageKeywords::FindValues(const std::string& sKey, const std::string& sName) const
{
    auto key = AutoCompKeys.find(sKey);
    if (key == AutoCompKeys.end())
        return nullptr;
    const int iIDAutoKey = key->second.IDAutoKey;
    auto values = AutoCompValues.find(iIDAutoKey);
    if (values == AutoCompValues.end())
        return nullptr;
    auto params = AutoCompParams.find(iIDAutoKey);
    if (params == AutoCompParams.end())
        return nullptr;
    auto param = params->second.find(sName);
    if (param == params->second.end())
        return nullptr;
    auto list = values->second.find(param->second);
    return list == values->second.end() ? nullptr : &list->second;
}

bool LanguageKeywords::GetAutoCompValues(const std::string& sKey, const std::string& sName, std::string& rsOut) const
{
    // A null result means no list exists and gives false; an existing but empty list gives true
    // with an empty text.
    const std::vector<std::string>* pValues = FindValues(sKey, sName);
    rsOut = pValues ? Joined(*pValues) : std::string();
    return pValues != nullptr;
}

bool LanguageKeywords::GetAutoCompValuesList(const std::string& sKey, const std::string& sName,
                                             std::vector<std::string>& rvOut) const
{
    const std::vector<std::string>* pValues = FindValues(sKey, sName);
    rvOut = pValues ? *pValues : std::vector<std::string>();
    return pValues != nullptr;
}

// For an unknown key rbOut is left as it was, so callers must look at the return value first.
bool LanguageKeywords::IsTagSelfClosed(const std::string& sKey, bool& rbOut) const
{
    auto found = AutoCompKeys.find(sKey);
    if (found == AutoCompKeys.end())
        return false;
    rbOut = found->second.SelfClosed;
    return true;
}

// ---------------------------------------------------------------- single-row edits

int LanguageKeywords::FindKeywordSetRow(int iKeyIndex) const
{
    // Gives the IDKey of a row for this language and index, or -1 if there is none. It uses m_pDB
    // unchecked, so the caller must have ruled out null, as AddKeyWord does.
    CppSQLite3Buffer oSQL;
    oSQL.format("SELECT %s FROM %s WHERE %s=%d AND %s=%d", "IDKey", kKeywords, "IDLang", IDLang, "KeyIndex", iKeyIndex);
    return m_pDB->ExecScalar(static_cast<const char*>(oSQL), -1);
}

// Adds a word to a set that is already in memory and does not create sets. A word that is present
// counts as success without a write.
bool LanguageKeywords::AddKeyWord(int iKeyIndex, const std::string& sWord)
{
    auto found = KeywordSets.find(iKeyIndex);
    if (found == KeywordSets.end() || m_pDB == nullptr)
        return false;
    if (Contains(found->second.Words, sWord))
        return true;
    const int iIDKey = FindKeywordSetRow(iKeyIndex);
    if (iIDKey == -1)
        return false;
    if (!m_pDB->InsertIntoTable(kKeywordValues, {"IDKey", "Value"}, {IntToStr(iIDKey), sWord}))
        return false;
    // The word goes to the end, while a read sorts by value, so its position can change at the
    // next load.
    found->second.Words.push_back(sWord);
    return true;
}

// An unknown set or word returns true, since the wanted state already holds; this needs no
// database.
bool LanguageKeywords::RemoveKeyWord(int iKeyIndex, const std::string& sWord)
{
    auto found = KeywordSets.find(iKeyIndex);
    if (found == KeywordSets.end() || !Contains(found->second.Words, sWord))
        return true;
    if (m_pDB == nullptr)
        return false;
    // A set may be merged from several rows of one KeyIndex: the word goes
    // from all of them, or it would come back at the next read.
    CppSQLite3Buffer oSQL;
    // %Q puts the word in quotes and doubles the apostrophes inside, so don't becomes 'don''t' and
    // cannot end the literal early.
    oSQL.format("DELETE FROM %s WHERE %s IN (SELECT %s FROM %s WHERE %s=%d AND %s=%d) AND %s=%Q", kKeywordValues, "IDKey",
                "IDKey", kKeywords, "IDLang", IDLang, "KeyIndex", iKeyIndex, "Value", sWord.c_str());
    if (!m_pDB->ExecDML(oSQL))
        return false;
    Erase(found->second.Words, sWord);
    return true;
}

// A key that exists returns true at once and keeps its stored SelfClosed flag, whatever
// bSelfClosed says.
bool LanguageKeywords::AddAutoCompKey(const std::string& sKey, bool bSelfClosed)
{
    if (AutoCompKeys.count(sKey) != 0)
        return true;
    if (m_pDB == nullptr || !m_pDB->InsertIntoTable(kAutoKeys, {"IDLang", "AutoKeyValue", "SelfClosed"},
                                                    {IntToStr(IDLang), sKey, bSelfClosed ? "1" : "0"}))
        return false;
    // The row id must be fetched before another insert replaces it; parameters and values added
    // later refer to it.
    AutoCompKeys[sKey] = SAutoKeyword{m_pDB->LastRowId(), bSelfClosed};
    return true;
}

// The key must exist first, because the new row stores its id. A name already present under the
// key returns true.
bool LanguageKeywords::AddAutoCompParam(const std::string& sKey, const std::string& sName)
{
    auto key = AutoCompKeys.find(sKey);
    if (key == AutoCompKeys.end() || m_pDB == nullptr)
        return false;
    const int iIDAutoKey = key->second.IDAutoKey;
    if (GetAutoParamId(iIDAutoKey, sName) != -1)
        return true;
    if (!m_pDB->InsertIntoTable(kAutoParams, {"IDLang", "IDAutoKey", "Value"}, {IntToStr(IDLang), IntToStr(iIDAutoKey), sName}))
        return false;
    AutoCompParams[iIDAutoKey][sName] = m_pDB->LastRowId();
    return true;
}

// Needs both the key and the parameter, so the calls must run in the order AddAutoCompKey,
// AddAutoCompParam, AddAutoCompValue.
bool LanguageKeywords::AddAutoCompValue(const std::string& sKey, const std::string& sName, const std::string& sValue)
{
    auto key = AutoCompKeys.find(sKey);
    if (key == AutoCompKeys.end() || m_pDB == nullptr)
        return false;
    const int iIDAutoKey = key->second.IDAutoKey;
    const int iIDParam = GetAutoParamId(iIDAutoKey, sName);
    if (iIDParam == -1)
        return false;
    // A null list is no obstacle here: it just means that the parameter has no values yet.
    const std::vector<std::string>* pValues = FindValues(sKey, sName);
    if (pValues != nullptr && Contains(*pValues, sValue))
        return true;
    if (!m_pDB->InsertIntoTable(kAutoValues, {"IDLang", "IDAutoKey", "IDParam", "Value"},
                                {IntToStr(IDLang), IntToStr(iIDAutoKey), IntToStr(iIDParam), sValue}))
        return false;
    // The brackets create the missing inner map and list for a first value.
    AutoCompValues[iIDAutoKey][iIDParam].push_back(sValue);
    return true;
}

bool LanguageKeywords::RemoveAutoCompValue(const std::string& sKey, const std::string& sName, const std::string& sValue)
{
    const std::vector<std::string>* pValues = FindValues(sKey, sName);
    if (pValues == nullptr || !Contains(*pValues, sValue))
        return true;
    if (m_pDB == nullptr)
        return false;
    // FindValues found a list, so key and parameter exist and neither id can be -1.
    const int iIDAutoKey = GetAutoKeyId(sKey);
    const int iIDParam = GetAutoParamId(iIDAutoKey, sName);
    CppSQLite3Buffer oSQL;
    if (!m_pDB->ExecDML(oSQL.format("DELETE FROM %s WHERE %s=%d AND %s=%d AND %s=%d AND %s=%Q", kAutoValues, "IDLang", IDLang,
                                    "IDAutoKey", iIDAutoKey, "IDParam", iIDParam, "Value", sValue.c_str())))
        return false;
    // The list stays in the map even when this was its last value; the removal methods treat an
    // empty list like a missing one.
    Erase(AutoCompValues[iIDAutoKey][iIDParam], sValue);
    return true;
}

// ---------------------------------------------------------------- removals

bool LanguageKeywords::DeleteRowsOfKey(const char* szTable, int iIDAutoKey)
{
    // Works for the key, parameter and value tables alike, since each has the columns IDLang and
    // IDAutoKey. The null check on m_pDB is left to the callers.
    CppSQLite3Buffer oSQL;
    return m_pDB->ExecDML(
        oSQL.format("DELETE FROM %s WHERE %s=%d AND %s=%d", szTable, "IDLang", IDLang, "IDAutoKey", iIDAutoKey));
}

// Narrower than DeleteRowsOfKey: the other parameters of the key keep their values.
bool LanguageKeywords::DeleteValuesOfParam(int iIDAutoKey, int iIDAutoParam)
{
    CppSQLite3Buffer oSQL;
    return m_pDB->ExecDML(oSQL.format("DELETE FROM %s WHERE %s=%d AND %s=%d AND %s=%d", kAutoValues, "IDLang", IDLang,
                                      "IDAutoKey", iIDAutoKey, "IDParam", iIDAutoParam));
}

// Empties a parameter but keeps the parameter itself. Without values in memory it returns true and
// sends no statement.
bool LanguageKeywords::RemoveAutoCompValuesOfParam(const std::string& sKey, const std::string& sName)
{
    const std::vector<std::string>* pValues = FindValues(sKey, sName);
    if (pValues == nullptr || pValues->empty())
        return true;
    const int iIDAutoKey = GetAutoKeyId(sKey);
    const int iIDParam = GetAutoParamId(iIDAutoKey, sName);
    if (m_pDB == nullptr || !DeleteValuesOfParam(iIDAutoKey, iIDParam))
        return false;
    // This destroys the list behind pValues, so the pointer must not be used from here on.
    AutoCompValues[iIDAutoKey].erase(iIDParam);
    return true;
}

// Removes a parameter together with its values; an unknown key or parameter counts as already
// removed.
bool LanguageKeywords::RemoveAutoCompParam(const std::string& sKey, const std::string& sName)
{
    const int iIDAutoKey = GetAutoKeyId(sKey);
    const int iIDParam = GetAutoParamId(iIDAutoKey, sName);
    if (AutoCompKeys.count(sKey) == 0 || iIDParam == -1)
        return true;
    const std::vector<std::string>* pValues = FindValues(sKey, sName);
    const bool bHasValues = pValues != nullptr && !pValues->empty();
    CppSQLite3Buffer oSQL;
    // The statement is built up front, and the lambda below runs it by reference, so oSQL has to
    // outlive the transaction call.
    oSQL.format("DELETE FROM %s WHERE %s=%d AND %s=%d AND %s=%d", kAutoParams, "IDLang", IDLang, "IDAutoKey", iIDAutoKey,
                "IDAutoParam", iIDParam);
    // Values go before the parameter they refer to, and the delete for them is skipped if there
    // are none. The lambda returns false at the first failed delete, and the maps change only
    // after RunInTransaction reports success.
    if (!RunInTransaction(m_pDB,
                          [&] { return (!bHasValues || DeleteValuesOfParam(iIDAutoKey, iIDParam)) && m_pDB->ExecDML(oSQL); }))
        return false;
    if (bHasValues)
        AutoCompValues[iIDAutoKey].erase(iIDParam);
    AutoCompParams[iIDAutoKey].erase(sName);
    return true;
}

// Clears the values of all parameters under a key while the key and its parameters stay. The
// delete is sent even if no values are in memory.
bool LanguageKeywords::RemoveAutoCompValuesOfKey(const std::string& sKey)
{
    auto key = AutoCompKeys.find(sKey);
    if (key == AutoCompKeys.end())
        return true;
    const int iIDAutoKey = key->second.IDAutoKey;
    if (m_pDB == nullptr || !DeleteRowsOfKey(kAutoValues, iIDAutoKey))
        return false;
    AutoCompValues.erase(iIDAutoKey);
    return true;
}

// Parameters cannot go alone, since their values would point to ids that no longer exist. The key
// itself remains and can take new parameters.
bool LanguageKeywords::RemoveAutoCompParamsOfKey(const std::string& sKey)
{
    auto key = AutoCompKeys.find(sKey);
    if (key == AutoCompKeys.end())
        return true;
    const int iIDAutoKey = key->second.IDAutoKey;
    if (!RunInTransaction(m_pDB,
                          [&] { return DeleteRowsOfKey(kAutoValues, iIDAutoKey) && DeleteRowsOfKey(kAutoParams, iIDAutoKey); }))
        return false;
    AutoCompValues.erase(iIDAutoKey);
    AutoCompParams.erase(iIDAutoKey);
    return true;
}

// Removes a key with everything below it, from the values up to the key row, in a single
// transaction.
bool LanguageKeywords::RemoveAutoCompKey(const std::string& sKey)
{
    auto key = AutoCompKeys.find(sKey);
    if (key == AutoCompKeys.end())
        return true;
    const int iIDAutoKey = key->second.IDAutoKey;
    if (!RunInTransaction(m_pDB,
                          [&]
                          {
                              return DeleteRowsOfKey(kAutoValues, iIDAutoKey) && DeleteRowsOfKey(kAutoParams, iIDAutoKey) &&
                                     DeleteRowsOfKey(kAutoKeys, iIDAutoKey);
                          }))
        return false;
    AutoCompValues.erase(iIDAutoKey);
    AutoCompParams.erase(iIDAutoKey);
    // The iterator is still valid because the two erasures before it touched other maps. It goes
    // last, after its id has served its purpose.
    AutoCompKeys.erase(key);
    return true;
}
