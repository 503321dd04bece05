#include "HelperFixture.h"

#include "SqlFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{
// Answers as the project and editor binders do: true for an unknown id or
// path, with the output left as it was.
class StandIn : public HelperNeighbours
{
public:
    // Keeps a reference rather than a copy, so files and editors that a test adds after SetUp show
    // up in the next answer.
    explicit StandIn(HelperFixture& fixture) : m_fixture(fixture) {}

    bool GetNodeID(const std::string& sPath, int& iFileID) override
    {
        auto it = m_fixture.mFiles.find(sPath);
        if (it != m_fixture.mFiles.end())
            iFileID = it->second.iFileID;
        return true;
    }
    bool GetFileImageFlag(int iFileID, bool& bImage) override
    {
        if (const HelperFixture::SFile* pFile = Find(iFileID))
            bImage = pFile->bImage;
        return true;
    }
    bool GetFileLangID(int iFileID, int& iLangID) override
    {
        if (const HelperFixture::SFile* pFile = Find(iFileID))
            iLangID = pFile->iLangID;
        return true;
    }
    bool GetFileName(int iFileID, std::string& sPath) override
    {
        // The loop runs on after a match, so if two paths share an id the last one in path order
        // is the answer.
        for (const auto& file : m_fixture.mFiles)
            if (file.second.iFileID == iFileID)
                sPath = file.first;
        return true;
    }
    // Both paths lie under "/site/": the folder of the first, then "./" or "../".
    bool GetRelativePaths(const std::string& sFromFile, const std::string& sToPath, std::string& sRelative) override
    {
        // From "/site/a/x.php" the folder is "/site/a/", so "/site/a/b.css" becomes "./b.css" and
        // "/site/img/c.png" becomes "../img/c.png". The "../" form climbs one level only, which
        // fits a source file one folder below "/site/".
        const std::string sFolder = sFromFile.substr(0, sFromFile.rfind('/') + 1);
        if (sToPath.compare(0, sFolder.size(), sFolder) == 0)
            sRelative = "./" + sToPath.substr(sFolder.size());
        else
            sRelative = "../" + sToPath.substr(std::string("/site/").size());
        return true;
    }
    bool GetDailyTipsFile(std::string& sPath) override
    {
        sPath = m_fixture.sTipsFile;
        return true;
    }
    bool GetFileID(int iEditorID, int& iFileID) override
    {
        auto it = m_fixture.mEditorFiles.find(iEditorID);
        if (it != m_fixture.mEditorFiles.end())
            iFileID = it->second;
        return true;
    }

private:
    const HelperFixture::SFile* Find(int iFileID) const
    {
        for (const auto& file : m_fixture.mFiles)
            if (file.second.iFileID == iFileID)
                return &file.second;
        return nullptr;
    }

    HelperFixture& m_fixture;
};
} // namespace

void HelperFixture::SetUp()
{
    manager.SetNeighbours(std::unique_ptr<HelperNeighbours>(new StandIn(*this)));
    ASSERT_TRUE(manager.InitPreInterface());
    ASSERT_TRUE(manager.RegisterCallback(OnRefresh, OnSettings, OnEditor, this));
}

void HelperFixture::MakeSettings(const std::string& sSql)
{
    // A failed ASSERT leaves only this function, so the calling test continues unless it checks
    // for the failure itself.
    std::ifstream in(SEED_SCHEMA_SQL);
    ASSERT_TRUE(in) << SEED_SCHEMA_SQL;
    std::stringstream text;
    text << in.rdbuf();
    // The schema comes first in the script so that the test's SQL can use its tables, and the
    // database is built before the records open it.
    ASSERT_TRUE(MakeDatabase(DbPath(), text.str() + sSql));
    languages.OpenDB(DbPath());
    keywords.OpenDB(DbPath());
    snippets.OpenDB(DbPath());
    helpers.OpenDB(DbPath());
}

std::string HelperFixture::WriteFile(const std::string& sName, const std::string& sContent)
{
    // No separator is added, so the root has to end with one. Binary mode keeps line endings as
    // given, and the stream closes on return, so the caller finds the file complete.
    const std::string sPath = m_env.Root() + sName;
    std::ofstream out(sPath, std::ios::binary);
    out << sContent;
    return sPath;
}

bool HelperFixture::OnRefresh(void* pUser, EHM_RefreshCode eCode, void* pRecord)
{
    if (eCode == EHM_SnippetsChanged)
        static_cast<HelperFixture*>(pUser)->vSnippetRows.push_back(*static_cast<int*>(pRecord));
    return true;
}

bool HelperFixture::OnSettings(void* pUser, ESM_SettingsType eType, void*& pRecord)
{
    auto* pFixture = static_cast<HelperFixture*>(pUser);
    // Counted before the switch, so types that get no record here are counted too.
    ++pFixture->mSettingsAsked[eType];
    switch (eType)
    {
    case ESM_Languages:
        pRecord = &pFixture->languages;
        break;
    case ESM_LanguagesKeywords:
        pRecord = &pFixture->keywords;
        break;
    case ESM_Snippets:
        pRecord = &pFixture->snippets;
        break;
    case ESM_Helpers:
        pRecord = &pFixture->helpers;
        break;
    default:
        break;
    }
    return true;
}

bool HelperFixture::OnEditor(void* pUser, EEM_TypeInfo eCode, void* pInput, int iNumber)
{
    // The text is copied into the entry, which therefore outlasts the manager's buffer. For other
    // codes pInput is not read.
    if (eCode == EEM_InsertTextAndSetPos)
        static_cast<HelperFixture*>(pUser)->vInserts.push_back({static_cast<const char*>(pInput), iNumber});
    return true;
}
