#pragma once

#include "ESM_SettingsType.h"
#include "SettsBase.h"
#include "SnippetInfo.h"

#include <map>
#include <set>
#include <vector>

// The snippets of the editor languages, shared by every application of the
// settings file: the shipped ones first, then the user's own, each group by
// lower-case label. Only user snippets are written. A single-snippet edit
// changes memory only after the file took it; a whole-list write stores all
// of it or nothing.
class SnippetsInfo : public SettsBase
{
public:
    SnippetsInfo();
    ~SnippetsInfo() override;

    static int GetSettingsType() { return ESM_Snippets; }

    // Reads the language anew; false (and the language unread, its list
    // empty) when either table could not be read to its end.
    bool ReadFromDB(int iIDLang);
    bool GetSnippets(int iIDLang, std::vector<SnippetInfo>& rvOut);
    bool HasSnippets(int iIDLang);
    // The new entry's index, or -1.
    int AddSnippet(int iIDLang, SnippetInfo& rSnippet);
    bool AddSnippetToDB(int iIDLang, SnippetInfo& rSnippet);
    bool DeleteSnippet(int iIDLang, int iIDSnippet);
    bool DeleteSnippetFromDB(int iIDSnippet);
    // The edited entry's index, or -1.
    int EditSnippet(int iIDLang, SnippetInfo& rSnippet);
    bool UpdateSnippetInDB(SnippetInfo& rSnippet);
    bool SetSnippetsArray(int iIDLang, const std::vector<SnippetInfo>& vList);
    bool WriteToDB(int iIDLang);

private:
    bool ReadTable(const char* szTable, int iIDLang, bool bIsUser, std::vector<SnippetInfo>& rvOut);
    bool EnsureRead(int iIDLang);
    int FindUserSnippet(int iIDLang, int iIDSnippet) const;
    bool WriteRows(int iIDLang, std::vector<std::pair<size_t, int>>& rvNewIds);
    void Forget(int iIDLang);

    std::map<int, std::vector<SnippetInfo>> m_mapSnippets;
    // Languages whose lists were read whole from the file.
    std::set<int> m_setRead;
};
