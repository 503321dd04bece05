#pragma once

#include "ESM_SettingsType.h"
#include "LanguageInfo.h"
#include "SettsBase.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// The editor languages shared by every application of the settings file
// (TEditorLangs). Read once; edits are written back as updates only.
class LanguagesInfo : public SettsBase
{
public:
    LanguagesInfo();
    ~LanguagesInfo() override;

    static int GetSettingsType() { return ESM_Languages; }

    // Loaded only when every row was read; a failed read leaves the map empty.
    void ReadFromDB();
    std::map<int, LanguageInfo> GetLanguagesInfoMap();
    bool SetLanguagesInfoMap(const std::map<int, LanguageInfo>& mapLanguages);
    // All rows or none: the first failed update rolls the others back, and
    // the map is then read again from the file at the next question.
    bool WriteToDB();
    bool GetLanguageInfo(int iIDLang, LanguageInfo& rOut);
    // Compared byte for byte; -1 when no language has the name.
    int GetLangId(const std::string& sName);
    // The language of a file name or path by the file patterns; -1 when none.
    int GetLangIdByExtension(const std::string& sFileName);
    // Unplaced languages in id order, then the placed ones by position (ties
    // in id order).
    bool GetLanguagesNames(std::vector<std::string>& rvNames);
    bool GetLanguageExtensions(std::vector<std::string>& rvExtensions);

private:
    bool WriteRows();

    bool m_bLoaded;
    std::map<int, LanguageInfo> m_mapLanguagesInfo;
    // Every language's file patterns in map order, lowered; made on demand.
    std::vector<std::pair<int, std::string>> m_vLoweredPatterns;
};
