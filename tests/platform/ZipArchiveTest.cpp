// The zip reader and the launcher's link, on archives made here with
// minizip's writer and links in the test's own HOME.
#include "LauncherLink/LauncherLink.h"
#include "TestEnvironment.h"
#include "ZipArchive/ZipArchive.h"

#include "ZipWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// Gives each test an empty folder to extract into and a path for its archive, both directly under
// the root, so an entry that climbs one level out of the folder lands where the test can see it.
class ZipArchiveTest : public IsolatedTest
{
protected:
    void SetUp() override
    {
        m_sFolder = m_env.Root() + "out/";
        ASSERT_EQ(0, mkdir(m_sFolder.c_str(), 0700));
        m_sArchive = m_env.Root() + "package.qbt";
    }

    std::string m_sFolder;
    std::string m_sArchive;
};

TEST_F(ZipArchiveTest, AGoodArchiveIsWrittenWithPlainModes)
{
    // 0104777 is a regular file with the set-user-id bit and full permissions; it must come out as
    // 0644. The same name comes twice to show which entry wins.
    ASSERT_TRUE(WriteZip(m_sArchive, {{"theme/", "", 040755},
                                      {"theme/index.html", "<p>hi</p>", 0104777},
                                      {"theme/css/site.css", "p{}"},
                                      {"theme/index.html", "<p>later</p>"}}));
    ZipArchive zip;
    ASSERT_TRUE(zip.Open(m_sArchive));
    std::string first;
    ASSERT_TRUE(zip.FirstEntryName(first));
    EXPECT_EQ("theme/", first);
    ASSERT_TRUE(zip.ExtractAll(m_sFolder)) << zip.LastError();
    EXPECT_EQ("<p>later</p>", ReadFileText(m_sFolder + "theme/index.html")) << "the later entry overwrites";
    EXPECT_EQ("p{}", ReadFileText(m_sFolder + "theme/css/site.css"));
    struct stat info;
    ASSERT_EQ(0, stat((m_sFolder + "theme/index.html").c_str(), &info));
    EXPECT_EQ(0644u, info.st_mode & 07777);
    // No entry names this folder, so it is made on the way to site.css and gets the plain 0755.
    ASSERT_EQ(0, stat((m_sFolder + "theme/css").c_str(), &info));
    EXPECT_EQ(0755u, info.st_mode & 07777);
}

// One refused entry refuses the archive before anything is written.
TEST_F(ZipArchiveTest, EntriesThatLeaveTheFolderAreRefusedWhole)
{
    const std::string sentinel = m_env.Root() + "escape";
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // anything reads it.
    std::ofstream(sentinel) << "untouched";
    // The first four leave the folder by name. The others have harmless names but a file type in
    // the mode that is not a plain file: 0120777 is a link, 020644 a character device and 010644 a
    // pipe.
    const struct
    {
        const char* what;
        SZipEntry entry;
    } cases[] = {
        {"parent", {"../escape", "bad"}},
        {"absolute", {sentinel, "bad"}},
        {"inner parent", {"a/../../escape", "bad"}},
        {"backslashes", {"a\\..\\..\\escape", "bad"}},
        {"link", {"theme/link", "/etc/passwd", 0120777}},
        {"device", {"theme/dev", "", 020644}},
        {"fifo", {"theme/fifo", "", 010644}},
    };
    for (const auto& c : cases)
    {
        // The good entry comes first, so an extraction that checked each entry only as it reached
        // it would leave ok.txt behind.
        ASSERT_TRUE(WriteZip(m_sArchive, {{"theme/ok.txt", "fine"}, c.entry})) << c.what;
        ZipArchive zip;
        ASSERT_TRUE(zip.Open(m_sArchive)) << c.what;
        EXPECT_FALSE(zip.ExtractAll(m_sFolder)) << c.what;
        EXPECT_TRUE(FolderTree(m_sFolder).empty()) << c.what;
        EXPECT_EQ("untouched", ReadFileText(sentinel)) << c.what;
    }
}

TEST_F(ZipArchiveTest, BrokenArchivesGiveTheOpenOrReadError)
{
    std::ofstream(m_sArchive) << "this is text, not a zip";
    ZipArchive zip;
    EXPECT_FALSE(zip.Open(m_sArchive));
    EXPECT_FALSE(zip.Open(m_env.Root() + "missing.qbt"));

    ASSERT_TRUE(WriteZip(m_sArchive, {}));
    std::string first;
    // An archive without entries may be refused here or open; if it opens, there is no first name
    // and nothing to extract.
    if (zip.Open(m_sArchive))
    {
        EXPECT_FALSE(zip.FirstEntryName(first)) << "empty";
        EXPECT_FALSE(zip.ExtractAll(m_sFolder));
    }

    ASSERT_TRUE(WriteZip(m_sArchive, {{"theme/a.txt", std::string(100000, 'x')}}));
    const std::string whole = ReadFileText(m_sArchive);
    // A zip keeps its table of entries at the end, so the first half has lost it.
    std::ofstream(m_sArchive, std::ios::binary | std::ios::trunc) << whole.substr(0, whole.size() / 2);
    if (zip.Open(m_sArchive))
    {
        // The failure may come at the open, at the first name or during the extraction; only
        // getting through all three is wrong.
        EXPECT_FALSE(zip.FirstEntryName(first) && zip.ExtractAll(m_sFolder)) << "truncated";
    }
}

TEST_F(ZipArchiveTest, AnEncryptedEntryNeedsThePassword)
{
    ASSERT_TRUE(WriteZip(m_sArchive, {{"theme/secret.txt", "hidden", 0100644, "pass"}}));
    ZipArchive zip;
    ASSERT_TRUE(zip.Open(m_sArchive));
    std::string first;
    // Without the password even the first name is refused, before any extraction.
    EXPECT_FALSE(zip.FirstEntryName(first));
    EXPECT_FALSE(zip.ExtractAll(m_sFolder));
    // The system's minizip may be built without decryption: then the
    // password too gives the read error, never a wrong file.
    zip.SetPassword("pass");
    if (zip.FirstEntryName(first) && zip.ExtractAll(m_sFolder))
    {
        EXPECT_EQ("hidden", ReadFileText(m_sFolder + "theme/secret.txt"));
    }
    else
    {
        // No file, or a file with the right content, is accepted; only wrong content fails.
        EXPECT_TRUE(FolderTree(m_sFolder).empty() || !Exists(m_sFolder + "theme/secret.txt") ||
                    ReadFileText(m_sFolder + "theme/secret.txt") == "hidden");
    }
}

TEST_F(ZipArchiveTest, ThousandsOfEntriesAndOddNames)
{
    // The byte E9 alone is not valid UTF-8, yet such a name must not stop the extraction.
    std::vector<SZipEntry> vEntries{{"__MACOSX/theme/._a", "fork"}, {"theme/caf\xe9.txt", "latin-1 name"}};
    for (int i = 0; i < 3000; ++i)
        vEntries.push_back({"theme/f" + std::to_string(i), std::to_string(i)});
    ASSERT_TRUE(WriteZip(m_sArchive, vEntries));
    ZipArchive zip;
    ASSERT_TRUE(zip.Open(m_sArchive));
    ASSERT_TRUE(zip.ExtractAll(m_sFolder)) << zip.LastError();
    // The entry added last, so the loop over the archive has reached its end.
    EXPECT_EQ("2999", ReadFileText(m_sFolder + "theme/f2999"));
    EXPECT_EQ("fork", ReadFileText(m_sFolder + "__MACOSX/theme/._a"));
}

// Another thread's stop gives up the extraction as a failure.
TEST_F(ZipArchiveTest, AStoppedExtractionFailsAndWritesNoMore)
{
    ASSERT_TRUE(WriteZip(m_sArchive, {{"theme/a.txt", "a"}, {"theme/b.txt", "b"}}));
    ZipArchive zip;
    ASSERT_TRUE(zip.Open(m_sArchive));
    // Set before the extraction starts, so the outcome does not hang on timing. The archive gets
    // the address only, so the flag has to outlive its use.
    std::atomic<bool> bStop{true};
    zip.SetStopFlag(&bStop);
    EXPECT_FALSE(zip.ExtractAll(m_sFolder));
    // A stop and an archive that is too large both make ExtractAll fail; this keeps the two apart.
    EXPECT_FALSE(zip.Oversized());
    EXPECT_EQ(std::vector<std::string>(), FolderTree(m_sFolder));
    bStop = false;
    // The same open archive can be extracted once the flag is cleared.
    EXPECT_TRUE(zip.ExtractAll(m_sFolder)) << zip.LastError();
    EXPECT_EQ("b", ReadFileText(m_sFolder + "theme/b.txt"));
}

TEST(ZipEntryNameTest, NamesThatStayInside)
{
    // Two dots count only as a whole part of the path, so "..a" and "a/..b/c" are ordinary names.
    for (const char* szName : {"a", "a/b", "theme/", "a/./b", "..a", "a..", "a/..b/c"})
        EXPECT_TRUE(ZipArchive::IsSafeEntryName(szName)) << szName;
    // "a/../b" would end up inside, but a ".." part is refused wherever it stands. A backslash
    // separates parts just as a slash does.
    for (std::string name : {"", "/a", "\\a", "..", "../a", "a/..", "a/../b", "a\\..\\b", "a/..\\b"})
        EXPECT_FALSE(ZipArchive::IsSafeEntryName(name)) << name;
    // The length is given so that the NUL stays in the name; as a plain literal this would be just
    // "a", which is accepted.
    EXPECT_FALSE(ZipArchive::IsSafeEntryName(std::string("a\0b", 3)));
}

// Sets up a program to link to and the place where its link belongs. The link folder is not made
// here, so Create has to cope without it. The link takes the program's file name, "lw".
class LauncherLinkTest : public IsolatedTest
{
protected:
    void SetUp() override
    {
        m_sTarget = m_env.WriteFile("install/lw", "#!/bin/sh\n");
        m_sFolder = m_env.Home() + ".local/bin/";
        m_sLink = m_sFolder + "lw";
    }

    std::string LinkTarget() const
    {
        char buffer[4096];
        const ssize_t n = readlink(m_sLink.c_str(), buffer, sizeof(buffer));
        // readlink writes no terminator, so the length comes from n. A missing link or a regular
        // file gives -1 and so an empty string, which matches no target.
        return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
    }

    std::string m_sTarget;
    std::string m_sFolder;
    std::string m_sLink;
};

TEST_F(LauncherLinkTest, TheLinkIsMadeKeptOrRefusedAsWhatIsThereAsks)
{
    std::string message;
    // Nothing there, not even the folder.
    EXPECT_FALSE(LauncherLink::Exists(m_sLink));
    ASSERT_TRUE(LauncherLink::Create(m_sTarget, m_sFolder, message)) << message;
    EXPECT_EQ(m_sTarget, LinkTarget());
    EXPECT_TRUE(LauncherLink::Exists(m_sLink));
    // Already ours.
    ASSERT_TRUE(LauncherLink::Create(m_sTarget, m_sFolder, message)) << message;
    EXPECT_EQ(m_sTarget, LinkTarget());
    // Dangling: replaced.
    ASSERT_EQ(0, unlink(m_sLink.c_str()));
    ASSERT_EQ(0, symlink((m_env.Root() + "gone/lw").c_str(), m_sLink.c_str()));
    // Exists follows the link, so one that points nowhere counts as absent, and Create may replace
    // it.
    EXPECT_FALSE(LauncherLink::Exists(m_sLink));
    ASSERT_TRUE(LauncherLink::Create(m_sTarget, m_sFolder, message)) << message;
    EXPECT_EQ(m_sTarget, LinkTarget());
    // Another program's link, or a file: left alone, with a message.
    const std::string other = m_env.WriteFile("other/lw", "other");
    ASSERT_EQ(0, unlink(m_sLink.c_str()));
    ASSERT_EQ(0, symlink(other.c_str(), m_sLink.c_str()));
    EXPECT_FALSE(LauncherLink::Create(m_sTarget, m_sFolder, message));
    EXPECT_NE(std::string::npos, message.find(m_sLink));
    // The link must still point to the other program after the refusal.
    EXPECT_EQ(other, LinkTarget());
    ASSERT_EQ(0, unlink(m_sLink.c_str()));
    std::ofstream(m_sLink) << "mine";
    EXPECT_FALSE(LauncherLink::Create(m_sTarget, m_sFolder, message));
    EXPECT_EQ("mine", ReadFileText(m_sLink));
}

TEST_F(LauncherLinkTest, AFolderThatIsAFileIsReported)
{
    ASSERT_EQ(0, mkdir((m_env.Home() + ".local").c_str(), 0755));
    // A file now stands where the link folder should be, so the folder cannot be made and the file
    // must survive the attempt.
    std::ofstream(m_env.Home() + ".local/bin") << "a file";
    std::string message;
    EXPECT_FALSE(LauncherLink::Create(m_sTarget, m_sFolder, message));
    EXPECT_FALSE(message.empty());
    EXPECT_EQ("a file", ReadFileText(m_env.Home() + ".local/bin"));
}

TEST_F(LauncherLinkTest, AFolderNotOnThePathIsSaid)
{
    // PATH entries are usually written without the closing slash that m_sFolder has, so the
    // comparison must not depend on it.
    EXPECT_TRUE(LauncherLink::IsOnPath(m_sFolder, ("/usr/bin:" + m_sFolder.substr(0, m_sFolder.size() - 1)).c_str()));
    EXPECT_FALSE(LauncherLink::IsOnPath(m_sFolder, "/usr/bin:/bin"));
    EXPECT_FALSE(LauncherLink::IsOnPath(m_sFolder, nullptr));
    m_env.SetVariable("PATH", std::string("/usr/bin:/bin"));
    std::string message;
    // The link is made all the same; a folder missing from PATH gives a message, not a failure.
    ASSERT_TRUE(LauncherLink::Create(m_sTarget, m_sFolder, message));
    EXPECT_NE(std::string::npos, message.find("PATH"));
    m_env.SetVariable("PATH", "/usr/bin:" + m_sFolder);
    ASSERT_TRUE(LauncherLink::Create(m_sTarget, m_sFolder, message));
    // message still holds the earlier text when Create is called, so a success with nothing to say
    // has to clear it.
    EXPECT_TRUE(message.empty()) << message;
}
} // namespace
