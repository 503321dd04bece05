/*
 * Starts a settings manager on a database in the test's own home folder and checks that it hands
 * out one shared object of the right class per editor record type. Both initialisation phases must
 * succeed before any record is requested. GetInfo returns untyped pointers, so the class is
 * checked through the common base. Two records are then read to show that they are connected to a
 * filled store.
 */
#include "EditorExtraSettings.h"
#include "EditorTypesInfo.h"
#include "HelpersInfo.h"
#include "LanguagesInfo.h"
#include "LanguagesKeywords.h"
#include "LanguagesStyles.h"
#include "SettingsManager.h"
#include "SnippetsInfo.h"
#include "TestEnvironment.h"

namespace
{
using EditorRecordsManagerTest = IsolatedTest;

template <class T> bool Holds(void* pRecord)
{
    // dynamic_cast cannot start from void*, so the pointer first becomes a SettsBase*. This
    // requires the manager to hand out the address of that base part.
    return dynamic_cast<T*>(static_cast<SettsBase*>(pRecord)) != nullptr;
}
} // namespace

TEST_F(EditorRecordsManagerTest, EditorRecordsAreHandedOutOncePerType)
{
    SettingsManager oManager;
    // Home() is joined without a separator, so it has to end with a slash.
    const std::string sDb = m_env.Home() + ".local/share/Quenbrook Software/Common/SharedSettings.qbs";
    ASSERT_TRUE(
        oManager.InitPreInterface("Quenbrook Loomwright", "2.0", sDb, TestEnvironment::ResourcesFolder() + "SharedSettings.qbs"))
        << oManager.GetLastError();
    ASSERT_TRUE(oManager.InitPostInterface());
    struct SCase
    {
        ESM_SettingsType type;
        bool (*holds)(void*);
    } const cases[] = {
        {ESM_EditorTypes, Holds<EditorTypesInfo>},
        {ESM_Languages, Holds<LanguagesInfo>},
        {ESM_LanguagesKeywords, Holds<LanguagesKeywords>},
        {ESM_LanguagesStyles, Holds<LanguagesStyles>},
        {ESM_Snippets, Holds<SnippetsInfo>},
        {ESM_Helpers, Holds<HelpersInfo>},
        {ESM_EditorExtraSettings, Holds<EditorExtraSettings>},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.type);
        // Both start as null, so neither pointer can carry over a result from the previous case.
        void* pFirst = nullptr;
        void* pSecond = nullptr;
        ASSERT_TRUE(oManager.GetInfo(c.type, pFirst));
        ASSERT_TRUE(oManager.GetInfo(c.type, pSecond));
        EXPECT_EQ(pFirst, pSecond);
        EXPECT_TRUE(c.holds(pFirst));
    }
    void* pRecord = nullptr;
    ASSERT_TRUE(oManager.GetInfo(ESM_Languages, pRecord));
    std::vector<std::string> vNames;
    EXPECT_TRUE(static_cast<LanguagesInfo*>(pRecord)->GetLanguagesNames(vNames));
    unsigned long iCount = 0;
    ASSERT_TRUE(oManager.GetInfo(ESM_LanguagesStyles, pRecord));
    EXPECT_NE(static_cast<LanguagesStyles*>(pRecord)->GetLanguageStyles(1, iCount), nullptr);
    EXPECT_EQ(iCount, 128u);
}
