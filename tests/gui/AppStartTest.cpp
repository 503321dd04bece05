// The editor's first start on a fresh account: the settings file and the
// user's library folders appear while the window is up.
#include "Paths/Paths.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace
{
bool IsFolder(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::vector<std::string> ExpectedFolders()
{
    std::vector<std::string> vFolders{std::string(std::getenv("XDG_DATA_HOME")) + "/Quenbrook Software/Loomwright/"};
    for (Paths::EPF_SubFolder eWhich :
         {Paths::EPF_ColorSchemes, Paths::EPF_Log, Paths::EPF_Plugins, Paths::EPF_Snippets, Paths::EPF_Templates,
          Paths::EPF_ExampleFiles, Paths::EPF_FileTemplates, Paths::EPF_ProjectTemplates,
          Paths::EPF_ProjectThumbnails})
    {
        std::string sFolder;
        EXPECT_TRUE(Paths::GetProductSubFolder(eWhich, sFolder));
        EXPECT_EQ(0u, sFolder.rfind(vFolders[0], 0)) << sFolder;
        vFolders.push_back(sFolder);
    }
    return vFolders;
}

bool AllThere(const std::vector<std::string>& vFolders, const std::string& sSettings)
{
    struct stat info {};
    if (stat(sSettings.c_str(), &info) != 0)
        return false;
    for (const std::string& sFolder : vFolders)
    {
        if (!IsFolder(sFolder))
            return false;
    }
    return true;
}

using AppStartTest = IsolatedTest;

TEST_F(AppStartTest, FirstStartMakesTheSettingsAndLibraryFolders)
{
    const std::vector<std::string> vFolders = ExpectedFolders();
    ASSERT_EQ(10u, vFolders.size());
    std::string sSettings;
    ASSERT_TRUE(Paths::GetSharedSettingsFile(sSettings));
    ASSERT_FALSE(IsFolder(vFolders[0]));

    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(LW_APPLICATION), nullptr};
    ASSERT_EQ(0, posix_spawn(&pid, LW_APPLICATION, nullptr, nullptr, argv, environ));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool bThere = false;
    bool bExited = false;
    while (!bThere && !bExited && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        bThere = AllThere(vFolders, sSettings);
        int iStatus = 0;
        bExited = waitpid(pid, &iStatus, WNOHANG) == pid;
    }
    if (!bExited)
    {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    EXPECT_FALSE(bExited) << "the editor stopped on its own";
    EXPECT_TRUE(bThere);
}
} // namespace
