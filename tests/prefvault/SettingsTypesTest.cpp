#include "ConfirmationsInfo.h"
#include "HybridFavorites.h"
#include "LocalFavorites.h"
#include "ProxiesInfo.h"
#include "RecentFiles.h"
#include "RecentProjects.h"
#include "RemoteFavorites.h"
#include "SettingsManager.h"
#include "TemplatesInfo.h"
#include "TestEnvironment.h"
#include "WindowsInfo.h"

namespace
{
class SettingsTypesTest : public IsolatedTest
{
protected:
    void SetUp() override
    {
        const std::string sDb = m_env.Home() + ".local/share/Quenbrook Software/Common/SharedSettings.qbs";
        ASSERT_TRUE(m_oManager.InitPreInterface("Quenbrook Loomwright", "2.0", sDb,
                                                TestEnvironment::ResourcesFolder() + "SharedSettings.qbs"))
            << m_oManager.GetLastError();
        ASSERT_TRUE(m_oManager.InitPostInterface());
    }

    // The record of a type, checked to be the same object on a second request.
    template <class T> T* Record(ESM_SettingsType eType)
    {
        void* pFirst = nullptr;
        void* pSecond = nullptr;
        EXPECT_TRUE(m_oManager.GetInfo(eType, pFirst)) << eType;
        EXPECT_TRUE(m_oManager.GetInfo(eType, pSecond)) << eType;
        EXPECT_EQ(pFirst, pSecond) << eType;
        EXPECT_NE(pFirst, nullptr) << eType;
        EXPECT_EQ(T::GetSettingsType(), eType);
        return static_cast<T*>(pFirst);
    }

    SettingsManager m_oManager;
};
} // namespace

TEST_F(SettingsTypesTest, TheListRecordsAreHandedOutBoundToTheApplication)
{
    ProxiesInfo* pProxies = Record<ProxiesInfo>(ESM_Proxies);
    ASSERT_NE(pProxies, nullptr);
    EXPECT_EQ(pProxies->GetScope(), EPI_Application);
    ProxyInfo proxy;
    proxy.SetProxy("p", "proxy.example.org", "", "", 3128);
    ASSERT_TRUE(pProxies->SetProxyList({proxy}));
    EXPECT_EQ(pProxies->GetProxyURL(1), "proxy.example.org:3128/");

    ConfirmationsInfo* pConfirmations = Record<ConfirmationsInfo>(ESM_Confirmations);
    ASSERT_NE(pConfirmations, nullptr);
    ConfirmationInfo confirmation;
    confirmation.Set("quit", static_cast<ConfirmType>(1));
    EXPECT_GT(pConfirmations->SaveConfirmation(confirmation), 0);

    HybridFavorites* pHybrid = Record<HybridFavorites>(ESM_HybridFavorites);
    ASSERT_NE(pHybrid, nullptr);
    EXPECT_EQ(pHybrid->GetHybridFavoritesCount(), 0);
    EXPECT_TRUE(pHybrid->IsLoaded());
    LocalFavorites* pLocal = Record<LocalFavorites>(ESM_LocalFavorites);
    ASSERT_NE(pLocal, nullptr);
    EXPECT_EQ(pLocal->GetLocalFavoritesCount(), 0);
    RemoteFavorites* pRemote = Record<RemoteFavorites>(ESM_RemoteFavorites);
    ASSERT_NE(pRemote, nullptr);
    EXPECT_EQ(pRemote->GetRemoteFavoritesCount(), 0);

    RecentFiles* pFiles = Record<RecentFiles>(ESM_RecentFiles);
    ASSERT_NE(pFiles, nullptr);
    RecentFile file;
    file.Set("a.html", "/a.html", -1);
    EXPECT_GT(pFiles->SaveRecentFile(file), 0);
    RecentProjects* pProjects = Record<RecentProjects>(ESM_RecentProjects);
    ASSERT_NE(pProjects, nullptr);
    EXPECT_EQ(pProjects->GetRecentProjectsCount(), 0);
    EXPECT_TRUE(pProjects->IsLoaded());
    TemplatesInfo* pTemplates = Record<TemplatesInfo>(ESM_Templates);
    ASSERT_NE(pTemplates, nullptr);
    EXPECT_TRUE(pTemplates->GetTemplatesInfo().empty());
    WindowsInfo* pWindows = Record<WindowsInfo>(ESM_Windows);
    ASSERT_NE(pWindows, nullptr);
    WindowInfo window;
    window.Set(1, 2, 3, 4, 5);
    EXPECT_TRUE(pWindows->SaveWindowInfo(window));
}
