/*
 * Checks the file system object from FSFactory against real files, and the case-blind UTF-8
 * compare on its own. Each file system test gets a fresh fixture whose m_env supplies the folder,
 * the files and the HOME variable, while m_pFs does the work. Results are then read back by other
 * means, such as stat, a directory listing or the file's text, or through the error text that
 * GetLastError gives after a refusal.
 */
#include "FSFactory.h"
#include "FSLinux.h"
#include "TestEnvironment.h"
#include "UtilFuncs.h"

#include <filesystem>
#include <memory>
#include <sys/stat.h>

namespace
{
class FileSystemTest : public IsolatedTest
{
protected:
    std::unique_ptr<IFileSystem> m_pFs{FSFactory::GetFileSystemInterface()};

    // The mask drops the file type bits and keeps the permissions with setuid, setgid and sticky.
    // A failed stat gives 0, which matches none of the expected modes.
    static mode_t ModeOf(const std::string& path)
    {
        struct stat st;
        return stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
    }
};
}

TEST_F(FileSystemTest, ExpandsALeadingTildeOnly)
{
    m_env.SetVariable("HOME", "/home/tester");
    struct SCase
    {
        const char* in;
        const char* out;
    };
    const SCase cases[] = {
        {"~", "/home/tester"},
        {"~/a/b.qbs", "/home/tester/a/b.qbs"},
        {"/abs/~/x", "/abs/~/x"},
        {"rel/x", "rel/x"},
        {"", ""},
    };
    for (const SCase& c : cases)
    {
        std::string path = c.in;
        EXPECT_TRUE(m_pFs->ExpandTilde(path));
        EXPECT_EQ(path, c.out) << c.in;
    }
}

TEST_F(FileSystemTest, TildeFallsBackToThePasswordDatabase)
{
    // With HOME unset the answer depends on the account running the test, so only its shape is
    // checked: absolute, with the rest of the path kept.
    m_env.SetVariable("HOME", std::nullopt);
    std::string path = "~/x";
    m_pFs->ExpandTilde(path);
    EXPECT_EQ(path.front(), '/');
    EXPECT_EQ(path.substr(path.size() - 2), "/x");
}

TEST_F(FileSystemTest, DeletesTheLastPathComponent)
{
    // A trailing slash goes together with the component before it, the root stays as it is, and a
    // bare name leaves an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"/a/b/c.qbs", "/a/b"}, {"/a/b/", "/a"}, {"/a", "/"}, {"/", "/"}, {"name", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(m_pFs->DeleteLastPathComponent(in), out) << in;
}

TEST_F(FileSystemTest, ExistenceAndSize)
{
    std::string file = m_env.WriteFile("f.txt", "12345");
    EXPECT_TRUE(m_pFs->FileExists(file));
    EXPECT_EQ(m_pFs->FileSize(file), 5);
    EXPECT_TRUE(m_pFs->FileExists(m_env.Root()));
    EXPECT_FALSE(m_pFs->FileExists(m_env.Root() + "none"));
    EXPECT_EQ(m_pFs->FileSize(m_env.Root() + "none"), -1);
}

TEST_F(FileSystemTest, CreatesEveryMissingFolderPrivately)
{
    std::string deep = m_env.Root() + "a/b/c";
    ASSERT_TRUE(m_pFs->CreateDirectory(deep));
    for (const char* folder : {"a", "a/b", "a/b/c"})
        EXPECT_EQ(ModeOf(m_env.Root() + folder), 0700u) << folder;
    EXPECT_TRUE(m_pFs->CreateDirectory(deep)) << "an existing folder is fine";

    // A plain file stands where a parent folder is needed, so creation has to fail.
    std::string file = m_env.WriteFile("plain", "x");
    EXPECT_FALSE(m_pFs->CreateDirectory(file + "/sub"));
    EXPECT_NE(m_pFs->GetLastError().find("Not a directory"), std::string::npos) << m_pFs->GetLastError();
}

TEST_F(FileSystemTest, CopyReplacesTheTargetWithAPrivateFileAndLeavesNoTemporary)
{
    std::string from = m_env.WriteFile("seed.qbs", "seed bytes");
    // The read-only source shows that its mode is not carried over: the target must have 0600, not
    // 0444.
    chmod(from.c_str(), 0444);
    std::string to = m_env.WriteFile("out/target.qbs", "");
    ASSERT_TRUE(m_pFs->CopyFile(from, to));
    EXPECT_EQ(ReadFileText(to), "seed bytes");
    EXPECT_EQ(ModeOf(to), 0600u);
    std::string listing;
    for (const auto& entry : std::filesystem::directory_iterator(m_env.Root() + "out"))
        listing += entry.path().filename().string() + " ";
    EXPECT_EQ(listing, "target.qbs ");
}

TEST_F(FileSystemTest, FailedCopyKeepsTheOldTarget)
{
    std::string to = m_env.WriteFile("target.qbs", "old");
    EXPECT_FALSE(m_pFs->CopyFile(m_env.Root() + "missing.qbs", to));
    EXPECT_EQ(ReadFileText(to), "old");
    EXPECT_NE(m_pFs->GetLastError().find("missing.qbs"), std::string::npos);

    std::string blocker = m_env.WriteFile("blocker", "x");
    EXPECT_FALSE(m_pFs->CopyFile(to, blocker + "/target.qbs"));
}

TEST_F(FileSystemTest, ContentsAreUtf8WithLatin1Fallback)
{
    std::string contents;
    ASSERT_TRUE(m_pFs->GetFileContents(m_env.WriteFile("utf8", "caf\xC3\xA9"), contents));
    EXPECT_EQ(contents, "caf\xC3\xA9");
    // 0xE9 with nothing after it is not valid UTF-8, so it is read as Latin-1 and comes out as the
    // two bytes C3 A9.
    ASSERT_TRUE(m_pFs->GetFileContents(m_env.WriteFile("latin1", "caf\xE9"), contents));
    EXPECT_EQ(contents, "caf\xC3\xA9");
    ASSERT_TRUE(m_pFs->GetFileContents(m_env.WriteFile("empty", ""), contents));
    EXPECT_EQ(contents, "");
    EXPECT_FALSE(m_pFs->GetFileContents(m_env.Root() + "missing", contents));
}

TEST(Utf8CaseInsensitiveCompareTest, ComparesWithoutCaseAndClamps)
{
    struct SCase
    {
        const char* a;
        const char* b;
        int result;
    };
    // Only the sign is reported, so "a" against "zzz" gives -1 however far apart the letters are,
    // and a longer string follows its own prefix.
    const SCase cases[] = {
        {"HTML", "html", 0},
        {"caf\xC3\xA9", "CAF\xC3\xA9", 0},
        {"a", "zzz", -1},
        {"zzz", "a", 1},
        {"", "", 0},
        {"abc", "ab", 1},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(Utf8CaseInsensitiveCompare(c.a, c.b), c.result) << c.a << " / " << c.b;
}
