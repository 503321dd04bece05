/*
 * Exercises the file helper on real files, links and pipes under a root folder that belongs to the
 * test. SetUp initialises the shared helper, most tests then build a small tree, call the helper,
 * and look at the disk with functions that don't go through it, such as lstat, readlink and
 * AllNames. Failing calls are checked as closely as successful ones: what they return, which
 * output arguments they change and what they leave on disk.
 */
#include "FileSystemHelper.h"
#include "FileTestSupport.h"
#include "TestEnvironment.h"

#include <algorithm>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace
{
// Folders are read in no fixed order, so listings are sorted before they are compared.
std::vector<std::string> Sorted(std::vector<std::string> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

bool IsLink(const std::string& path)
{
    struct stat st;
    // lstat looks at the link itself; stat would follow it and never report one.
    return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

std::string LinkText(const std::string& path)
{
    char buffer[4096];
    const ssize_t n = readlink(path.c_str(), buffer, sizeof(buffer));
    // readlink adds no terminating zero, so the text is cut by the returned length. A path that is
    // no link gives an empty string.
    return n < 0 ? std::string() : std::string(buffer, static_cast<size_t>(n));
}

class FileSystemHelperTest : public IsolatedTest
{
protected:
    void SetUp() override
    {
        // Most helper calls return false until Init has run.
        ASSERT_TRUE(m_helper.Init());
        m_sRoot = m_env.Root();
    }

    // root/list: a.txt, archive.tar.gz, noext, .hidden, sub/, .git/,
    // dir-link -> sub, file-link -> a.txt, dangling -> missing
    std::string MakeListing()
    {
        m_env.WriteFile("list/a.txt", "a");
        m_env.WriteFile("list/archive.tar.gz", "z");
        m_env.WriteFile("list/noext", "n");
        m_env.WriteFile("list/.hidden", "h");
        m_env.WriteFile("list/sub/inner.txt", "i");
        m_env.WriteFile("list/.git/config", "c");
        const std::string folder = m_sRoot + "list/";
        // This link holds an absolute path; the next two hold bare names, which the system
        // resolves from the link's own folder.
        symlink((folder + "sub").c_str(), (folder + "dir-link").c_str());
        symlink("a.txt", (folder + "file-link").c_str());
        symlink("missing", (folder + "dangling").c_str());
        return folder;
    }

    FileSystemHelper m_helper;
    std::string m_sRoot;
};
} // namespace

TEST_F(FileSystemHelperTest, UninitialisedHelperTouchesNothingButListings)
{
    // A fresh helper without Init, unlike m_helper, which SetUp has already prepared.
    FileSystemHelper helper;
    const std::string folder = MakeListing();
    bool bFolder = false;
    std::string sNewPath;
    EXPECT_FALSE(helper.FileExists(folder + "a.txt"));
    EXPECT_FALSE(helper.IsFolder(folder, bFolder));
    EXPECT_FALSE(helper.CreateFolder(m_sRoot + "new", 0777));
    EXPECT_FALSE(helper.CopyFile(folder + "a.txt", m_sRoot, sNewPath));
    EXPECT_FALSE(helper.SaveFile(m_sRoot + "x.txt", "x"));
    EXPECT_FALSE(helper.DeleteFile(folder + "a.txt", false));
    EXPECT_FALSE(Exists(m_sRoot + "new"));
    EXPECT_TRUE(Exists(folder + "a.txt"));
    std::vector<std::string> vFiles;
    // Listing works without Init, unlike the calls above.
    EXPECT_TRUE(helper.GetFiles(folder, vFiles, false, true));
    EXPECT_FALSE(vFiles.empty());
    EXPECT_TRUE(helper.Init());
    // Init succeeds once; a second call on the same helper returns false.
    EXPECT_FALSE(helper.Init());
}

TEST_F(FileSystemHelperTest, ExistenceFollowsLinks)
{
    const std::string folder = MakeListing();
    struct SCase
    {
        const char* name;
        bool exists;
        bool folder;
    } cases[] = {
        {"a.txt", true, false},   {"sub", true, true},        {"sub/", true, true},
        {"dir-link", true, true}, {"file-link", true, false}, {"dangling", false, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.exists, m_helper.FileExists(folder + c.name));
        // Starts as the opposite of the expected answer, so a flag that was never set shows up.
        // For the dangling link it starts true and has to stay true, since IsFolder may not write
        // it when it fails.
        bool bFolder = !c.folder;
        EXPECT_EQ(c.exists, m_helper.IsFolder(folder + c.name, bFolder));
        if (c.exists)
            EXPECT_EQ(c.folder, bFolder);
        else
            EXPECT_EQ(!c.folder, bFolder) << "left untouched";
    }
    EXPECT_FALSE(m_helper.FileExists(""));
}

TEST_F(FileSystemHelperTest, ListingsFollowTheirFlags)
{
    const std::string folder = MakeListing();
    // The same folder without its final slash; both spellings must give the same listing, with
    // full paths joined by exactly one slash.
    const std::string bare = folder.substr(0, folder.size() - 1);
    // Links count as files here, whether they lead to a folder or nowhere, while hidden names and
    // real folders are left out. Only the last extension is cut: "archive.tar.gz" becomes
    // "archive.tar".
    struct SCase
    {
        const char* name;
        bool full;
        bool extension;
        std::vector<std::string> expected;
    } cases[] = {
        {"names", false, true, {"a.txt", "archive.tar.gz", "dangling", "dir-link", "file-link", "noext"}},
        {"no extension", false, false, {"a", "archive.tar", "dangling", "dir-link", "file-link", "noext"}},
        {"full",
         true,
         true,
         {folder + "a.txt", folder + "archive.tar.gz", folder + "dangling", folder + "dir-link", folder + "file-link",
          folder + "noext"}},
    };
    for (const SCase& c : cases)
    {
        for (const std::string& path : {folder, bare})
        {
            SCOPED_TRACE(std::string(c.name) + " " + path);
            // The entry already in the vector shows that GetFiles appends and doesn't clear what
            // the caller had.
            std::vector<std::string> vFiles{"kept"};
            ASSERT_TRUE(m_helper.GetFiles(path, vFiles, c.full, c.extension));
            EXPECT_EQ("kept", vFiles.front());
            vFiles.erase(vFiles.begin());
            EXPECT_EQ(c.expected, Sorted(vFiles));
        }
    }
    std::vector<std::string> vFolders{"kept"};
    ASSERT_TRUE(m_helper.GetFolders(bare, vFolders, false));
    // Folder names come with a final slash. The link to a folder is missing because GetFiles
    // reports it, and ".git" because it is hidden.
    EXPECT_EQ((std::vector<std::string>{"kept", "sub/"}), vFolders);
    vFolders.clear();
    ASSERT_TRUE(m_helper.GetFolders(folder, vFolders, true));
    EXPECT_EQ(std::vector<std::string>{folder + "sub/"}, vFolders);
    EXPECT_FALSE(m_helper.GetFolders(m_sRoot + "missing", vFolders, true));
    // A failed listing leaves the vector as it was, with the one folder from the call before.
    EXPECT_EQ(1u, vFolders.size());
}

TEST_F(FileSystemHelperTest, SizeTexts)
{
    // A unit is left only when the size exceeds 1024 of it, so 1024 stays in bytes and 1025
    // becomes "1.0 KBytes". The rows at 64 and 65 past 2^30 fit single precision, where
    // neighbouring values there lie 128 apart: 64 rounds back to 2^30 and stays in megabytes, 65
    // rounds up and moves to gigabytes.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0 Bytes"},
        {1024, "1024 Bytes"},
        {1025, "1.0 KBytes"},
        {1536, "1.5 KBytes"},
        {1048576, "1024.0 KBytes"},
        {1048577, "1.0 MBytes"},
        {123456789, "117.7 MBytes"},
        {int64_t(1) << 30, "1024.0 MBytes"},
        {(int64_t(1) << 30) + 64, "1024.0 MBytes"},
        {(int64_t(1) << 30) + 65, "1.0 GBytes"},
        {int64_t(5) << 30, "5.0 GBytes"},
    };
    for (const auto& [size, text] : cases)
    {
        std::string sText;
        FileSystemHelper::SizeText(size, sText);
        EXPECT_EQ(text, sText) << size;
    }
}

TEST_F(FileSystemHelperTest, SizesAreSixtyFourBit)
{
    const std::string path = m_env.WriteFile("sparse.bin", "");
    // 4294967301 bytes, just past what 32 bits hold. truncate sets the length without writing the
    // data.
    const uint64_t big = (uint64_t(1) << 32) + 5;
    ASSERT_EQ(0, truncate(path.c_str(), static_cast<off_t>(big)));
    uint64_t uSize = 0;
    int iSize = 0;
    std::string sSize;
    ASSERT_TRUE(m_helper.GetFileSize(path, uSize));
    ASSERT_TRUE(m_helper.GetFileSize(path, iSize));
    ASSERT_TRUE(m_helper.GetFileSize(path, sSize));
    EXPECT_EQ(big, uSize);
    // The int form keeps the low 32 bits: 2^32 + 5 leaves 5.
    EXPECT_EQ(5, iSize);
    EXPECT_EQ("4.0 GBytes", sSize);
    EXPECT_FALSE(m_helper.GetFileSize(m_sRoot + "missing", uSize));
}

TEST_F(FileSystemHelperTest, ModificationTimeInUtc)
{
    const std::string path = m_env.WriteFile("dated.txt", "d");
    // In New York this moment is 21:46 on 8 September, so an answer in local time would fail on
    // both day and hour. tzset makes the C library take up the new zone.
    m_env.SetVariable("TZ", "America/New_York");
    tzset();
    const utimbuf times{1000000000, 1000000000}; // 2001-09-09 01:46:40 UTC
    ASSERT_EQ(0, utime(path.c_str(), &times));
    tm time{};
    ASSERT_TRUE(m_helper.GetFileLastModificationTm(path, time));
    // tm counts years from 1900 and months from 0, so 101 and 8 mean September 2001.
    EXPECT_EQ(101, time.tm_year);
    EXPECT_EQ(8, time.tm_mon);
    EXPECT_EQ(9, time.tm_mday);
    EXPECT_EQ(1, time.tm_hour);
    long lTime = 0;
    ASSERT_TRUE(m_helper.GetFileLastModificationTime_t(path, lTime));
    EXPECT_EQ(1000000000L, lTime);
    // A marker value: a failed call has to leave the caller's variable alone.
    lTime = 7;
    EXPECT_FALSE(m_helper.GetFileLastModificationLong(m_sRoot + "missing", lTime));
    EXPECT_EQ(7L, lTime);
}

TEST_F(FileSystemHelperTest, CreateFolderMakesMissingLevels)
{
    // Written only so that "base" exists; the three levels below it are made by the one call that
    // follows.
    m_env.WriteFile("base/keep", "");
    EXPECT_TRUE(m_helper.CreateFolder(m_sRoot + "base/one/two/three/", 0777));
    bool bFolder = false;
    EXPECT_TRUE(m_helper.IsFolder(m_sRoot + "base/one/two/three", bFolder));
    EXPECT_TRUE(bFolder);
    // A folder that is already there counts as failure, so callers can't read false as "the folder
    // is missing".
    EXPECT_FALSE(m_helper.CreateFolder(m_sRoot + "base/one", 0777));
    // "keep" is a regular file, so nothing can be created beneath it.
    EXPECT_FALSE(m_helper.CreateFolder(m_sRoot + "base/keep/below", 0777));
}

TEST_F(FileSystemHelperTest, PathStrings)
{
    // A final slash counts differently for each function: "/a/b/" has an empty file name, but its
    // folder name is "b" and its location "/a/". The location keeps its slash, and is empty when
    // the path has none.
    struct SCase
    {
        const char* path;
        const char* file;
        const char* folder;
        const char* location;
    } cases[] = {
        {"/a/b/c.html", "c.html", "c.html", "/a/b/"},
        {"/a/b/", "", "b", "/a/"},
        {"/a/b", "b", "b", "/a/"},
        {"/x", "x", "x", "/"},
        {"name", "name", "name", ""},
        {"", "", "", ""},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.path);
        std::string s1, s2, s3;
        FileSystemHelper::GetFilenameFromPath(c.path, s1);
        FileSystemHelper::GetFolderNameFromPath(c.path, s2);
        FileSystemHelper::GetFolderLocationFromPath(c.path, s3);
        EXPECT_EQ(c.file, s1);
        EXPECT_EQ(c.folder, s2);
        EXPECT_EQ(c.location, s3);
    }
    // ".." can't climb above the root, so "/../x" gives "/x", but a relative path keeps the steps
    // it can't resolve: "a/../../b" gives "../b". A final slash survives, and a path that cancels
    // out becomes ".".
    const std::pair<const char*, const char*> normal[] = {
        {"/p/css/../shared/x.css", "/p/shared/x.css"},
        {"/p/./a//b/", "/p/a/b/"},
        {"/../x", "/x"},
        {"a/../../b", "../b"},
        {"/", "/"},
        {"a/..", "."},
    };
    for (const auto& [in, out] : normal)
        EXPECT_EQ(out, FileSystemHelper::NormalisePath(in)) << in;
}

TEST_F(FileSystemHelperTest, LinkTargetsAreReadWholeAndFromTheLinksFolder)
{
    m_env.WriteFile("p/shared/x.css", "x");
    m_env.WriteFile("p/css/keep", "");
    const std::string link = m_sRoot + "p/css/l";
    // The target is relative, so it has to be joined to the link's folder, p/css/, and then
    // normalised: "p/css/../shared/x.css" becomes "p/shared/x.css".
    ASSERT_EQ(0, symlink("../shared/x.css", link.c_str()));
    std::string sTarget;
    ASSERT_TRUE(m_helper.ReadLinkTarget(link, sTarget));
    EXPECT_EQ(m_sRoot + "p/shared/x.css", sTarget);

    // 502 characters (1 + 300 + 1 + 200), which a short fixed buffer would cut off. The target
    // doesn't exist, and ReadLink doesn't need it to.
    const std::string longTarget = "/" + std::string(300, 'a') + "/" + std::string(200, 'b');
    ASSERT_EQ(0, symlink(longTarget.c_str(), (m_sRoot + "long").c_str()));
    ASSERT_TRUE(m_helper.ReadLink(m_sRoot + "long", sTarget));
    EXPECT_EQ(longTarget, sTarget);
}

TEST_F(FileSystemHelperTest, SymbolicLinkNeedsAnExistingTarget)
{
    m_env.WriteFile("site/a.css", "a");
    const std::string folder = m_sRoot + "site/";
    EXPECT_TRUE(m_helper.CreateSymbolicLink(folder + "a.css", folder + "abs"));
    // "a.css" exists in the link's folder, and the link stores the text as given, not made
    // absolute.
    EXPECT_TRUE(m_helper.CreateSymbolicLink("a.css", folder + "rel"));
    EXPECT_EQ("a.css", LinkText(folder + "rel"));
    EXPECT_FALSE(m_helper.CreateSymbolicLink(folder + "missing", folder + "dangling"));
    // The link name is taken since the first call, and an existing link isn't replaced.
    EXPECT_FALSE(m_helper.CreateSymbolicLink(folder + "a.css", folder + "abs"));
    EXPECT_FALSE(Exists(folder + "dangling"));
}

TEST_F(FileSystemHelperTest, CopyFileReplacesAndReportsItsPath)
{
    m_env.WriteFile("src/page.html", "new");
    m_env.WriteFile("dst/page.html", "old");
    std::string sNewPath;
    // The destination has no final slash here and has one in the next call; the path reported must
    // be well formed either way.
    ASSERT_TRUE(m_helper.CopyFile(m_sRoot + "src/page.html", m_sRoot + "dst", sNewPath));
    EXPECT_EQ(m_sRoot + "dst/page.html", sNewPath);
    EXPECT_EQ("new", ReadFileText(sNewPath));
    ASSERT_TRUE(m_helper.CopyFile(m_sRoot + "src/page.html", m_sRoot + "dst/", "other.html", sNewPath));
    EXPECT_EQ("new", ReadFileText(m_sRoot + "dst/other.html"));

    EXPECT_FALSE(m_helper.CopyFile(m_sRoot + "src/missing.html", m_sRoot + "dst", sNewPath));
    // The path is set even though the copy failed, so a filled sNewPath is no sign of success.
    EXPECT_EQ(m_sRoot + "dst/missing.html", sNewPath);
    // A pipe has to be refused before it is read: opening one with no writer would normally block
    // the test for good.
    ASSERT_EQ(0, mkfifo((m_sRoot + "src/pipe").c_str(), 0600));
    EXPECT_FALSE(m_helper.CopyFile(m_sRoot + "src/pipe", m_sRoot + "dst", sNewPath));
    EXPECT_FALSE(Exists(m_sRoot + "dst/pipe"));
}

TEST_F(FileSystemHelperTest, CopyFileFailingHalfWayKeepsTheOldDestination)
{
    m_env.WriteFile("src/big.bin", std::string(200000, 'b'));
    m_env.WriteFile("dst/big.bin", "old");
    std::string sNewPath;
    {
        // The source has 200000 bytes and the limit is 8192, so the write breaks off part-way. The
        // inner block restores the limit before the checks run.
        FileSizeLimit limit(8192);
        EXPECT_FALSE(m_helper.CopyFile(m_sRoot + "src/big.bin", m_sRoot + "dst", sNewPath));
    }
    EXPECT_EQ("old", ReadFileText(m_sRoot + "dst/big.bin"));
    // AllNames includes hidden files, so a partial or temporary file left behind would show up.
    EXPECT_EQ(std::vector<std::string>{"big.bin"}, AllNames(m_sRoot + "dst/"));
}

TEST_F(FileSystemHelperTest, CopyFolderCopiesTheVisibleTree)
{
    m_env.WriteFile("site/index.html", "i");
    m_env.WriteFile("site/css/a.css", "a");
    m_env.WriteFile("site/.git/config", "c");
    m_env.WriteFile("site/.DS_Store", "d");
    m_env.WriteFile("dst/keep", "");
    const std::string site = m_sRoot + "site/";
    symlink((site + "index.html").c_str(), (site + "abs-link").c_str());
    symlink("css/a.css", (site + "rel-link").c_str());
    // Neither the dangling link nor the pipe is copied, yet the copy still counts as a success.
    symlink("missing", (site + "dangling").c_str());
    mkfifo((site + "pipe").c_str(), 0600);

    std::string sNewPath;
    ASSERT_TRUE(m_helper.CopyFolder(m_sRoot + "site", m_sRoot + "dst", sNewPath)) << m_helper.GetLastSystemError();
    const std::string copy = m_sRoot + "dst/site/";
    EXPECT_EQ(m_sRoot + "dst/site", sNewPath);
    EXPECT_EQ((std::vector<std::string>{"abs-link", "css", "index.html", "rel-link"}), Sorted(AllNames(copy)));
    EXPECT_EQ("a", ReadFileText(copy + "css/a.css"));
    EXPECT_TRUE(IsLink(copy + "abs-link"));
    // Link texts are copied unchanged. The absolute link in the copy therefore still leads to the
    // original index.html, while the relative one leads to the copy's own css/a.css.
    EXPECT_EQ(site + "index.html", LinkText(copy + "abs-link"));
    EXPECT_EQ("css/a.css", LinkText(copy + "rel-link"));

    // 4-argument forms: a new name, and an empty one copying the contents.
    ASSERT_TRUE(m_helper.CopyFolder(site, m_sRoot + "dst", "renamed", sNewPath));
    EXPECT_EQ(m_sRoot + "dst/renamed", sNewPath);
    EXPECT_EQ("a", ReadFileText(m_sRoot + "dst/renamed/css/a.css"));
    // With an empty name no "site" level is added: index.html lands directly in "flat", which the
    // call creates.
    ASSERT_TRUE(m_helper.CopyFolder(site, m_sRoot + "flat", "", sNewPath));
    EXPECT_EQ("i", ReadFileText(m_sRoot + "flat/index.html"));
    ASSERT_TRUE(m_helper.CopyFolderContent(site, m_sRoot + "content"));
    EXPECT_EQ("a", ReadFileText(m_sRoot + "content/css/a.css"));
}

TEST_F(FileSystemHelperTest, CopyFolderMergesIntoAnExistingFolder)
{
    m_env.WriteFile("site/index.html", "new");
    m_env.WriteFile("site/other.html", "o");
    m_env.WriteFile("dst/site/index.html", "old");
    m_env.WriteFile("dst/site/mine.html", "m");
    // Both sides have an entry called "link" with different targets, to see which one survives the
    // merge.
    symlink((m_sRoot + "site/other.html").c_str(), (m_sRoot + "site/link").c_str());
    symlink((m_sRoot + "dst/site/mine.html").c_str(), (m_sRoot + "dst/site/link").c_str());
    std::string sNewPath;
    ASSERT_TRUE(m_helper.CopyFolder(m_sRoot + "site/", m_sRoot + "dst/", sNewPath));
    EXPECT_EQ("new", ReadFileText(m_sRoot + "dst/site/index.html"));
    EXPECT_EQ("m", ReadFileText(m_sRoot + "dst/site/mine.html"));
    // An existing link stays as it was, whereas the regular file index.html was overwritten. Files
    // found only in the destination are kept too.
    EXPECT_EQ(m_sRoot + "dst/site/mine.html", LinkText(m_sRoot + "dst/site/link"));
}

TEST_F(FileSystemHelperTest, TreeCopyGoesOnPastAFailingEntryAndSaysSo)
{
    m_env.WriteFile("site/a.html", "a");
    m_env.WriteFile("site/b.html", "b");
    m_env.WriteFile("site/c.html", "c");
    m_env.WriteFile("dst/site/b.html/blocker", ""); // a folder where a file must go
    std::string sNewPath;
    // One failing entry makes the whole result false, but what was copied stays: there is no
    // rollback, and sNewPath is still set.
    EXPECT_FALSE(m_helper.CopyFolder(m_sRoot + "site", m_sRoot + "dst", sNewPath));
    EXPECT_EQ(m_sRoot + "dst/site", sNewPath);
    EXPECT_EQ("a", ReadFileText(m_sRoot + "dst/site/a.html"));
    EXPECT_EQ("c", ReadFileText(m_sRoot + "dst/site/c.html"));
    EXPECT_FALSE(m_helper.GetLastSystemError().empty());
}

TEST_F(FileSystemHelperTest, CopyIntoItselfIsRefusedBeforeWriting)
{
    m_env.WriteFile("site/sub/deep/x.html", "x");
    const std::string site = m_sRoot + "site/";
    // A link outside the site that leads into it; comparing path texts alone would miss that the
    // destination lies inside the source.
    ASSERT_EQ(0, symlink((site + "sub").c_str(), (m_sRoot + "sub-link").c_str()));
    std::string sNewPath = "untouched";
    EXPECT_FALSE(m_helper.CopyFolder(site, site + "sub", sNewPath));
    EXPECT_FALSE(m_helper.CopyFolder(site, site + "sub/deep/", "new", sNewPath));
    EXPECT_FALSE(m_helper.CopyFolder(site, m_sRoot + "sub-link", sNewPath));
    EXPECT_FALSE(m_helper.CopyFolderContent(site, site));
    // The parent folder plus the name "site" is the source itself, so this is refused like the
    // direct copy onto itself above.
    EXPECT_FALSE(m_helper.CopyFolder(site, m_sRoot, "site", sNewPath));
    // The refusal comes before the path is reported, unlike a copy that fails later on and has
    // already set it.
    EXPECT_EQ("untouched", sNewPath);
    // No "site" or "new" folder has appeared inside the source, so nothing was written before the
    // refusal.
    EXPECT_EQ(std::vector<std::string>{"deep"}, AllNames(site + "sub/"));
    EXPECT_EQ(std::vector<std::string>{"x.html"}, AllNames(site + "sub/deep/"));
}

TEST_F(FileSystemHelperTest, DeleteAtOnceRemovesTreesAndLinksNotTargets)
{
    m_env.WriteFile("site/css/a.css", "a");
    m_env.WriteFile("shared/x.css", "x");
    // A link to a folder inside the tree to be deleted: following it would empty "shared" as well.
    symlink((m_sRoot + "shared").c_str(), (m_sRoot + "site/shared-link").c_str());
    symlink((m_sRoot + "shared/x.css").c_str(), (m_sRoot + "x-link").c_str());
    EXPECT_TRUE(m_helper.DeleteFile(m_sRoot + "x-link", false));
    EXPECT_TRUE(m_helper.DeleteFile(m_sRoot + "site/", false));
    EXPECT_FALSE(Exists(m_sRoot + "site"));
    EXPECT_FALSE(Exists(m_sRoot + "x-link"));
    EXPECT_EQ("x", ReadFileText(m_sRoot + "shared/x.css"));
    // Deleting what is already gone is a failure, not a silent success.
    EXPECT_FALSE(m_helper.DeleteFile(m_sRoot + "site", false));
}

TEST_F(FileSystemHelperTest, ListFolderGivesKinds)
{
    const std::string folder = MakeListing();
    ASSERT_EQ(0, mkfifo((folder + "pipe").c_str(), 0600));
    std::vector<SFolderEntry> vEntries;
    ASSERT_TRUE(m_helper.ListFolder(folder, vEntries));
    // Collected by name because the order of the entries isn't fixed.
    std::map<std::string, SFolderEntry::EFE_Kind> kinds;
    for (const SFolderEntry& entry : vEntries)
        kinds[entry.sName] = entry.eKind;
    // Kinds describe the entry itself, not what it leads to: "dir-link" is a link and not a
    // folder, and the dangling one is listed like the others. Names carry no final slash, unlike
    // those from GetFolders, and hidden entries are left out.
    const std::map<std::string, SFolderEntry::EFE_Kind> expected = {
        {"a.txt", SFolderEntry::EFE_File},    {"archive.tar.gz", SFolderEntry::EFE_File}, {"noext", SFolderEntry::EFE_File},
        {"sub", SFolderEntry::EFE_Folder},    {"dir-link", SFolderEntry::EFE_Link},       {"file-link", SFolderEntry::EFE_Link},
        {"dangling", SFolderEntry::EFE_Link}, {"pipe", SFolderEntry::EFE_Special},
    };
    EXPECT_EQ(expected, kinds);
}
