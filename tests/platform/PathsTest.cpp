/*
 * Asks Paths for its folders and files under different environments and compares each answer with
 * a path spelled out here. Every test sets or clears variables through m_env first and calls Paths
 * afterwards, since the answers have to follow the environment as it is at the call. Expected
 * values are built from the test's root or home, and Expand does the same for table values,
 * because that root is known only at run time. Failing calls are checked by their false result
 * and, in several places, by the text in Paths::LastError.
 */
#include "Paths/Paths.h"
#include "TestEnvironment.h"

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// One environment and the base folders that must come out of it. nullopt and "" are separate
// cases: the first leaves the variable unset, the second sets it to nothing.
struct SPathCase
{
    const char* name;
    std::optional<std::string> xdgData;    // "~" stands for the test home
    std::optional<std::string> xdgConfig;
    const char* expectedData;              // relative to the test home or root
    const char* expectedConfig;
};

// Puts the root in place of a leading "~": "~data" becomes root + "data". No slash is added
// between them, so the root has to end with one.
std::optional<std::string> Expand(const std::optional<std::string>& value, const std::string& root)
{
    // Unset, empty and relative values pass through unchanged, so the tables can hand Paths
    // exactly those forms.
    if (!value || value->empty() || (*value)[0] != '~')
        return value;
    return root + value->substr(1);
}

class PlatformPathsTest : public IsolatedTest
{
};
}

TEST_F(PlatformPathsTest, FolderTableFollowsTheXdgRules)
{
    const SPathCase cases[] = {
        {"defaults", std::nullopt, std::nullopt, "home/.local/share/", "home/.config/"},
        {"absolute", "~data", "~conf", "data/", "conf/"},
        {"trailing slash", "~data/", "~conf/", "data/", "conf/"},
        {"relative ignored", "rel/data", "rel/conf", "home/.local/share/", "home/.config/"},
        {"empty ignored", "", "", "home/.local/share/", "home/.config/"},
    };
    for (const SPathCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both variables are set in every round, even to nullopt, so that nothing carries over
        // from the row before.
        m_env.SetVariable("XDG_DATA_HOME", Expand(c.xdgData, m_env.Root()));
        m_env.SetVariable("XDG_CONFIG_HOME", Expand(c.xdgConfig, m_env.Root()));
        // With "~data" the variable holds Root() + "data", with "~data/" it holds the same plus a
        // slash. Both rows expect Root() + "data/", so the slash must be there exactly once.
        const std::string data = m_env.Root() + c.expectedData;
        const std::string config = m_env.Root() + c.expectedConfig;

        std::string path;
        ASSERT_TRUE(Paths::GetSharedSettingsFile(path));
        EXPECT_EQ(path, data + "Quenbrook Software/Common/SharedSettings.qbs");
        ASSERT_TRUE(Paths::GetProductFolder(path));
        EXPECT_EQ(path, data + "Quenbrook Software/Loomwright/");
        ASSERT_TRUE(Paths::GetProductSubFolder(Paths::EPF_Snippets, path));
        EXPECT_EQ(path, data + "Quenbrook Software/Loomwright/Plugins/Snippets/");
        ASSERT_TRUE(Paths::GetProductSubFolder(Paths::EPF_ProjectThumbnails, path));
        EXPECT_EQ(path, data + "Quenbrook Software/Loomwright/templates/projectthumbnails/");
        ASSERT_TRUE(Paths::GetUserDefaultsFile(path));
        // This is the one answer here that hangs on the config folder; the settings, product,
        // snippet and thumbnail paths hang on the data folder.
        EXPECT_EQ(path, config + "Loomwright/UserDefaults.conf");
        ASSERT_TRUE(Paths::GetDocumentsFolder(path));
        // The same in every row: the two XDG variables must not move the documents folder.
        EXPECT_EQ(path, m_env.Home() + "Documents/");
    }
}

TEST_F(PlatformPathsTest, RuntimeFolderFollowsXdgRuntimeDir)
{
    // The user id in the name keeps the fallback folders of different users apart under the shared
    // /tmp.
    const std::string fallback = "/tmp/loomwright-" + std::to_string(getuid()) + "/";
    const struct
    {
        const char* name;
        std::optional<std::string> runtime;   // "~" stands for the test root
        std::string expected;
    } cases[] = {
        {"set", "~run", m_env.Root() + "run/loomwright/"},
        {"trailing slash", "~run/", m_env.Root() + "run/loomwright/"},
        {"unset", std::nullopt, fallback},
        {"empty", "", fallback},
        {"relative", "run", fallback},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_env.SetVariable("XDG_RUNTIME_DIR", Expand(c.runtime, m_env.Root()));
        std::string folder;
        ASSERT_TRUE(Paths::GetRuntimeFolder(folder));
        EXPECT_EQ(c.expected, folder);
    }
}

// Answering a path must not create it: the settings start-up makes its own
// folder so that it can say which of its steps failed.
TEST_F(PlatformPathsTest, AnsweringAPathCreatesNothing)
{
    std::string file, defaults;
    ASSERT_TRUE(Paths::GetSharedSettingsFile(file));
    ASSERT_TRUE(Paths::GetUserDefaultsFile(defaults));
    for (const std::string& path : {file, defaults})
    {
        struct stat st;
        // Cuts the file name off, so that stat asks for the folder the file would lie in. A stat
        // that succeeds means that answering the path made that folder.
        std::string folder = path.substr(0, path.rfind('/'));
        EXPECT_NE(stat(folder.c_str(), &st), 0) << folder;
    }
}

TEST_F(PlatformPathsTest, HomeFallsBackToThePasswordDatabase)
{
    m_env.SetVariable("HOME", std::nullopt);
    m_env.SetVariable("XDG_DATA_HOME", std::nullopt);
    std::string home, data;
    ASSERT_TRUE(Paths::GetHomeFolder(home));
    // The real home depends on the account running the test, so only its form is checked:
    // absolute, with a slash at the end.
    EXPECT_EQ(home.front(), '/');
    EXPECT_EQ(home.back(), '/');
    ASSERT_TRUE(Paths::GetDataHome(data));
    EXPECT_EQ(data, home + ".local/share/");

    // A relative HOME is no use as a base, so the answer must still start at the root.
    m_env.SetVariable("HOME", std::string("relative/home"));
    ASSERT_TRUE(Paths::GetHomeFolder(home));
    EXPECT_EQ(home.front(), '/');
}

TEST_F(PlatformPathsTest, DocumentsFolderReadsUserDirs)
{
    // The value may start with a literal $HOME or be absolute. A relative value, or a file that
    // names only some other folder, gives the default Documents.
    const struct
    {
        const char* line;
        std::string expected;
    } cases[] = {
        {"XDG_DOCUMENTS_DIR=\"$HOME/Docs\"", m_env.Home() + "Docs/"},
        {"XDG_DOCUMENTS_DIR=\"/srv/papers\"", "/srv/papers/"},
        {"XDG_DOCUMENTS_DIR=\"relative\"", m_env.Home() + "Documents/"},
        {"XDG_MUSIC_DIR=\"$HOME/Music\"", m_env.Home() + "Documents/"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.line);
        // The file is written anew for each row, and the comment line at its head must be skipped
        // by the reader.
        m_env.WriteFile("home/.config/user-dirs.dirs", std::string("# written by xdg-user-dirs-update\n") + c.line + "\n");
        std::string path;
        ASSERT_TRUE(Paths::GetDocumentsFolder(path));
        EXPECT_EQ(path, c.expected);
    }
}

TEST_F(PlatformPathsTest, ResourcesAndTools)
{
    std::string path;
    ASSERT_TRUE(Paths::GetResourcesFolder(path));
    EXPECT_EQ(path, TestEnvironment::ResourcesFolder());

    // A relative override is an error with a reason; it does not fall back to the folder that an
    // unset variable gives below.
    m_env.SetVariable("LOOMWRIGHT_RESOURCES", std::string("not/absolute"));
    EXPECT_FALSE(Paths::GetResourcesFolder(path));
    EXPECT_NE(Paths::LastError().find("absolute"), std::string::npos);

    m_env.SetVariable("LOOMWRIGHT_RESOURCES", std::nullopt);
    std::string exe;
    ASSERT_TRUE(Paths::GetExecutableFolder(exe));
    ASSERT_TRUE(Paths::GetResourcesFolder(path));
    EXPECT_EQ(path.back(), '/');
    EXPECT_NE(path.find("share/loomwright"), std::string::npos);

    EXPECT_FALSE(Paths::GetToolPath("no-such-tool-here", path));
    EXPECT_FALSE(Paths::LastError().empty());
    EXPECT_FALSE(Paths::GetToolPath("../bin/sh", path));
}

TEST_F(PlatformPathsTest, MakeFolderReportsWhatFails)
{
    EXPECT_TRUE(Paths::MakeFolder(m_env.Root() + "a/b/c/", 0700));
    // A folder that already exists counts as success, with or without the slash at the end.
    EXPECT_TRUE(Paths::MakeFolder(m_env.Root() + "a/b/c", 0700));
    m_env.WriteFile("file", "x");
    // "file" is a regular file, so nothing can be made below it, and the error has to name it.
    EXPECT_FALSE(Paths::MakeFolder(m_env.Root() + "file/sub", 0700));
    EXPECT_NE(Paths::LastError().find("file"), std::string::npos);
    EXPECT_FALSE(Paths::MakeFolder("relative/folder", 0700));
}
