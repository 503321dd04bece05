#pragma once

#include "HelperManager.h"
#include "HelpersInfo.h"
#include "LanguagesInfo.h"
#include "LanguagesKeywords.h"
#include "SnippetsInfo.h"
#include "TestEnvironment.h"

#include <map>
#include <string>
#include <vector>

// A started helper manager over real settings records of a temporary
// database, with a project and editor stand-in.
class HelperFixture : public IsolatedTest
{
public:
    struct SFile
    {
        int iFileID = -1;
        int iLangID = -1;
        bool bImage = false;
    };
    struct SInsert
    {
        std::string sText;
        int iOffset = 0;
    };

    // The schema, then the SQL of the test.
    void MakeSettings(const std::string& sSql);
    std::string DbPath() const { return m_env.Root() + "settings.qbs"; }
    // A file under the test's folder with that content.
    std::string WriteFile(const std::string& sName, const std::string& sContent);

    static bool OnRefresh(void* pUser, EHM_RefreshCode eCode, void* pRecord);
    static bool OnSettings(void* pUser, ESM_SettingsType eType, void*& pRecord);
    static bool OnEditor(void* pUser, EEM_TypeInfo eCode, void* pInput, int iNumber);

    void SetUp() override;

    HelperManager manager;
    LanguagesInfo languages;
    LanguagesKeywords keywords;
    SnippetsInfo snippets;
    HelpersInfo helpers;
    // What the stand-in answers.
    std::map<std::string, SFile> mFiles;  // by full path
    std::map<int, int> mEditorFiles;      // editor id to file id
    std::string sTipsFile;
    // What the manager did.
    std::vector<SInsert> vInserts;
    std::vector<int> vSnippetRows;
    std::map<ESM_SettingsType, int> mSettingsAsked;
};
