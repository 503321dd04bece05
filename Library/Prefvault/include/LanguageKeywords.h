#pragma once

#include "SAutoKeyword.h"
#include "SKeywords.h"

#include <map>
#include <string>
#include <vector>

class SharedSettsDB;

// The keyword sets and auto-completion lists of one language. Lists handed
// out as one text are joined with single spaces. An edit changes memory
// only after the file took it; removals that delete rows of several tables
// run in one transaction and change nothing when any of them fails.
class LanguageKeywords
{
public:
    LanguageKeywords();
    LanguageKeywords(int iIDLang, SharedSettsDB* pDB);

    // Loaded only when all four reads reached their ends.
    bool ReadFromDB();
    // Only the keyword sets and the completion keys, what a view needs to
    // start: the object stays unloaded and is not for edits.
    bool ReadKeywordSetsFromDB();
    bool IsLoaded() const { return m_bLoaded; }
    int GetIDLang() const { return IDLang; }
    // True when any keyword set holds a word.
    bool HasAnyKeyword() const;

    bool GetKeyWords(int iKeyIndex, std::string& rsOut) const;
    bool GetKeyWordsList(int iKeyIndex, std::vector<std::string>& rvOut) const;
    // Falls back to keyword set 0 when the language has no keys.
    bool GetAutoCompKeys(std::string& rsOut) const;
    bool GetAutoCompKeysList(std::vector<std::string>& rvOut) const;
    int GetAutoKeyId(const std::string& sKey) const;
    int GetAutoParamId(int iIDAutoKey, const std::string& sName) const;
    bool GetAutoCompParams(const std::string& sKey, std::string& rsOut) const;
    bool GetAutoCompParamsList(const std::string& sKey, std::vector<std::string>& rvOut) const;
    bool GetAutoCompValues(const std::string& sKey, const std::string& sName, std::string& rsOut) const;
    bool GetAutoCompValuesList(const std::string& sKey, const std::string& sName, std::vector<std::string>& rvOut) const;
    bool IsTagSelfClosed(const std::string& sKey, bool& rbOut) const;

    bool AddKeyWord(int iKeyIndex, const std::string& sWord);
    bool RemoveKeyWord(int iKeyIndex, const std::string& sWord);
    bool AddAutoCompKey(const std::string& sKey, bool bSelfClosed);
    bool RemoveAutoCompKey(const std::string& sKey);
    bool RemoveAutoCompParamsOfKey(const std::string& sKey);
    bool RemoveAutoCompValuesOfKey(const std::string& sKey);
    bool AddAutoCompParam(const std::string& sKey, const std::string& sName);
    bool RemoveAutoCompParam(const std::string& sKey, const std::string& sName);
    bool RemoveAutoCompValuesOfParam(const std::string& sKey, const std::string& sName);
    bool AddAutoCompValue(const std::string& sKey, const std::string& sName, const std::string& sValue);
    bool RemoveAutoCompValue(const std::string& sKey, const std::string& sName, const std::string& sValue);

private:
    using ParamIds = std::map<std::string, int>;
    using ValueLists = std::map<int, std::vector<std::string>>;

    bool ReadKeywordsFromDB();
    bool ReadAutoCompKeysFromDB();
    bool ReadAutoCompParamsFromDB();
    bool ReadAutoCompValuesFromDB();

    int FindKeywordSetRow(int iKeyIndex) const;
    const std::vector<std::string>* FindValues(const std::string& sKey, const std::string& sName) const;
    // Statements only: they share the caller's transaction.
    bool DeleteRowsOfKey(const char* szTable, int iIDAutoKey);
    bool DeleteValuesOfParam(int iIDAutoKey, int iIDAutoParam);

    int IDLang;
    SharedSettsDB* m_pDB;
    bool m_bLoaded;
    std::map<int, SKeywords> KeywordSets;
    std::map<std::string, SAutoKeyword> AutoCompKeys;
    std::map<int, ParamIds> AutoCompParams;
    std::map<int, ValueLists> AutoCompValues;
};
