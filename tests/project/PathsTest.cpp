// Path helpers, relative and absolute forms, folder chains, and the
// case-insensitive comparison under the C locale.
#include "Paths/Paths.h"
#include "ProjectFixture.h"

#include <gtest/gtest.h>

#include <clocale>
#include <fstream>

namespace
{
using ProjectPathsTest = ProjectTest;

// Every helper gets the same path, and the rows pin where they part. With a slash at the end,
// "/a/b/" has no file name but still has the folder name "b"; without it, "/a/b" gives "b" for
// both.
TEST(PathHelpersTest, SmallStringHelpers)
{
    struct SCase
    {
        const char* pPath;
        const char* pAdded;
        // One slash goes at most, so "//" becomes "/" and "/" becomes empty.
        const char* pDeleted;
        const char* pFileName;
        const char* pFolderName;
        // The folder that holds the last part, with its slash kept: "/a/b/" and "/a/b" both give
        // "/a/", and a bare "name" gives nothing.
        const char* pLocation;
        const char* pExtension;
        // Tells a dot with nothing after it from no dot at all: "/a/x." answers true with an empty
        // extension. Only the last part counts, so the dot in "/a.d/b" answers false.
        bool bHasExtension;
        // The cut is at the last dot: "b.tar.gz" leaves "b.tar", and ".htaccess" leaves nothing.
        const char* pNoExtension;
    } const cases[] = {
        {"", "", "", "", "", "", "", false, ""},
        {"/", "/", "", "", "", "", "", false, ""},
        {"//", "//", "/", "", "", "/", "", false, ""},
        {"/a/b/", "/a/b/", "/a/b", "", "b", "/a/", "", false, ""},
        {"/a/b", "/a/b/", "/a/b", "b", "b", "/a/", "", false, "b"},
        {"/a/b/c.lwproj", "/a/b/c.lwproj/", "/a/b/c.lwproj", "c.lwproj", "c.lwproj", "/a/b/", "lwproj", true, "c"},
        {"/file.txt", "/file.txt/", "/file.txt", "file.txt", "file.txt", "/", "txt", true, "file"},
        {"name", "name/", "name", "name", "name", "", "", false, "name"},
        {"/a/b.tar.gz", "/a/b.tar.gz/", "/a/b.tar.gz", "b.tar.gz", "b.tar.gz", "/a/", "gz", true, "b.tar"},
        {"/a.d/b", "/a.d/b/", "/a.d/b", "b", "b", "/a.d/", "", false, "b"},
        {"/a/x.", "/a/x./", "/a/x.", "x.", "x.", "/a/", "", true, "x"},
        {"/a/.htaccess", "/a/.htaccess/", "/a/.htaccess", ".htaccess", ".htaccess", "/a/", "htaccess", true, ""},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pPath);
        // The two terminator helpers change s in place, so it is set anew before each. The later
        // ones take the path apart from s and have to overwrite what the call before left there.
        std::string s = c.pPath;
        ProjectManager::AddPathTerminator(s);
        EXPECT_EQ(c.pAdded, s);
        s = c.pPath;
        ProjectManager::DelPathTerminator(s);
        EXPECT_EQ(c.pDeleted, s);
        ProjectManager::GetFilenameFromPath(c.pPath, s);
        EXPECT_EQ(c.pFileName, s);
        ProjectManager::GetFolderNameFromPath(c.pPath, s);
        EXPECT_EQ(c.pFolderName, s);
        ProjectManager::GetFolderLocationFromPath(c.pPath, s);
        EXPECT_EQ(c.pLocation, s);
        // For "/a/b" s still holds the location "/a/" here, so the empty extension expected next
        // also proves that a false answer clears the output.
        EXPECT_EQ(c.bHasExtension, ProjectManager::GetFileExtensionFromPath(c.pPath, s));
        EXPECT_EQ(c.pExtension, s);
        ProjectManager::GetFileNameNoExtensionFromPath(c.pPath, s);
        EXPECT_EQ(c.pNoExtension, s);
    }
    // The old entry must vanish, as SplitPath replaces the list. Empty parts between, before or
    // after slashes give no entry, so "/" leaves the list empty.
    std::vector<std::string> vParts = {"old"};
    ProjectManager::SplitPath("/a//b/c.txt", vParts);
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c.txt"}), vParts);
    ProjectManager::SplitPath("a//b/", vParts);
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), vParts);
    ProjectManager::SplitPath("/", vParts);
    EXPECT_TRUE(vParts.empty());
}

// Relative forms count from the folder of the base file, here /Users/ann/Site/. Names compare by
// case: "/Users/Ann/Site/a.html" shares only Users with it, hence two steps up and then the path
// down from Ann.
TEST_F(ProjectPathsTest, RelativeAndAbsoluteForms)
{
    const std::string sBase = "/Users/ann/Site/Site.lwproj";
    struct SCase
    {
        const char* pPath;
        const char* pRelative;
        // Differs from pPath where the input is not a plain absolute path: "x.txt" and "//x/y.txt"
        // have no relative form and stay empty, while "a/b.txt" comes back with a leading slash.
        const char* pBack; // what the relative form reads back as
    } const cases[] = {
        {"/Users/ann/Site/index.html", "./index.html", "/Users/ann/Site/index.html"},
        {"/Users/ann/Site/css/", "./css/", "/Users/ann/Site/css/"},
        {"/Users/ann/Site/", "./", "/Users/ann/Site/"},
        {"/Users/ann/Shared/", "../Shared/", "/Users/ann/Shared/"},
        {"/Users/ann/notes.txt", "../notes.txt", "/Users/ann/notes.txt"},
        {"/Users/bob/x/y.js", "../../bob/x/y.js", "/Users/bob/x/y.js"},
        {"/Users/Ann/Site/a.html", "../../Ann/Site/a.html", "/Users/Ann/Site/a.html"},
        {"/x.txt", "../../../x.txt", "/x.txt"},
        {"", "", ""},
        {"x.txt", "", ""},
        {"//x/y.txt", "", ""},
        {"a/b.txt", "../../../a/b.txt", "/a/b.txt"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pPath);
        // The preset text shows that the output is written even when the result is empty; the call
        // answers true in those rows too.
        std::string sRelative = "preset";
        EXPECT_TRUE(m_manager.GetRelativePaths(sBase, c.pPath, sRelative));
        EXPECT_EQ(c.pRelative, sRelative);
        std::string sBack = "preset";
        EXPECT_TRUE(m_manager.GetAbsolutePaths(sBase, sRelative, sBack));
        EXPECT_EQ(c.pBack, sBack);
    }
    // Relative texts read on their own. The base folder is three deep, so three steps up reach the
    // root and a fourth gives an empty path. Both steps in "../a/../b" climb from the base folder,
    // to /Users/, before a and b follow. Texts that begin with neither "./" nor "../" give "/".
    struct SAbsolute
    {
        const char* pRelative;
        const char* pPath;
    } const absolutes[] = {
        {"../a/../b", "/Users/a/b"},
        {"../../../x", "/x"},
        {"../../../../x", ""},
        {"../../../../../../../../../../x", ""},
        {"/Users/ann/x", "/"},
        {"name.html", "/"},
        {".", "/"},
    };
    for (const SAbsolute& a : absolutes)
    {
        std::string sPath = "preset";
        m_manager.GetAbsolutePaths(sBase, a.pRelative, sPath);
        EXPECT_EQ(a.pPath, sPath) << a.pRelative;
    }
    // Bases without folders, or a folder given as base.
    std::string s;
    m_manager.GetRelativePaths("/p.lwproj", "/x.txt", s);
    EXPECT_EQ("./x.txt", s);
    m_manager.GetRelativePaths("/w/site/", "/w/site/a.html", s);
    EXPECT_EQ("./a.html", s);
    m_manager.GetAbsolutePaths("", "../x", s);
    EXPECT_EQ("", s);
}

// An input without a form gets an empty entry, so results stay in step with inputs. The two
// directions treat the output list differently: GetRelativePaths replaces it ("stale" goes),
// GetAbsolutePaths appends to it ("kept" stays first).
TEST_F(ProjectPathsTest, ListFormsKeepOneEntryPerInput)
{
    const std::string sBase = "/w/Site/Site.lwproj";
    std::vector<std::string> vPaths = {"/w/Site/a.html", "", "bare", "/w/Site/css/", "/w/Other/b.js", "/top.txt"};
    std::vector<std::string> vRelative = {"stale"};
    ASSERT_TRUE(m_manager.GetRelativePaths(sBase, vPaths, vRelative));
    EXPECT_EQ((std::vector<std::string>{"./a.html", "", "", "./css/", "../Other/b.js", "../../top.txt"}), vRelative);
    // Four steps up from /w/Site/, which is two deep, so the last entry read back is empty.
    vRelative.push_back("../../../../too/far");
    std::vector<std::string> vBack = {"kept"};
    ASSERT_TRUE(m_manager.GetAbsolutePaths(sBase, vRelative, vBack));
    EXPECT_EQ((std::vector<std::string>{"kept", "/w/Site/a.html", "", "", "/w/Site/css/", "/w/Other/b.js", "/top.txt", ""}),
              vBack);
}

TEST_F(ProjectPathsTest, RoundTripOverManyPaths)
{
    const std::vector<std::string> vBases = {"/Users/ann/Site/Site.lwproj", "/a/b.lwproj", "/only.lwproj", "/w/x/y/z/"};
    const std::vector<std::string> vPaths = {"/Users/ann/Site/index.html",
                                             "/Users/ann/Site/a/b/c/",
                                             "/Users/x.txt",
                                             "/a/b/c/d/e.f",
                                             "/a/",
                                             "/é/ü/ß.html",
                                             "/a b/c d/e f.txt",
                                             "/w/x/y/z/",
                                             "/w/x/q/",
                                             "/w/",
                                             "/z.txt"};
    for (const std::string& sBase : vBases)
    {
        for (const std::string& sPath : vPaths)
        {
            // Fresh strings for each pair, so a call that wrote nothing could not pass on the
            // result of the pair before.
            std::string sRelative;
            std::string sBack;
            m_manager.GetRelativePaths(sBase, sPath, sRelative);
            m_manager.GetAbsolutePaths(sBase, sRelative, sBack);
            EXPECT_EQ(sPath, sBack) << sBase << " " << sPath << " via " << sRelative;
        }
    }
}

TEST_F(ProjectPathsTest, FolderChainInsideTheProject)
{
    int iWindow = m_build.Window();
    int iProject = m_build.Project(iWindow, "Site", "/w/Site/Site.lwproj");
    int iCss = m_build.Folder(iProject, iProject, ENT_Project, "/w/Site/css/");
    int iImages = m_build.Folder(iProject, iCss, ENT_Folder, "/w/Site/css/images/");
    int iPng = m_build.File(iProject, iImages, ENT_Folder, "/w/Site/css/images/a.png");
    int iTop = m_build.File(iProject, iProject, ENT_Project, "/w/Site/index.html");
    // Sits under css in the tree while its path lies outside the project, so it has no chain to
    // give.
    int iRef = m_build.File(iProject, iCss, ENT_Folder, "/elsewhere/r.css", ENT_FileReference);
    struct SCase
    {
        int iNodeID;
        ENodeType eType;
        bool bAnswer;
        const char* pPath;
    } const cases[] = {
        {iPng, ENT_File, true, "css/images/"}, {iImages, ENT_Folder, true, "css/"},      {iTop, ENT_File, true, ""},
        {iRef, ENT_FileReference, true, ""},   {iProject, ENT_Project, false, "preset"}, {99, ENT_File, false, "preset"},
        {99, ENT_Folder, false, "preset"},     {iPng, ENT_FileLink, false, ""},
    };
    for (const SCase& c : cases)
    {
        // Separates two kinds of refusal: an unknown ID or the project itself leaves the text
        // alone, while the type ENT_FileLink clears it.
        std::string sPath = "preset";
        EXPECT_EQ(c.bAnswer, m_manager.GetPathRelativeToProject(iProject, c.iNodeID, c.eType, sPath)) << c.iNodeID;
        EXPECT_EQ(c.pPath, sPath) << c.iNodeID;
    }
    std::string sPath = "preset";
    // The file exists here, so only the unknown project ID can cause the refusal.
    EXPECT_FALSE(m_manager.GetPathRelativeToProject(42, iPng, ENT_File, sPath));
    EXPECT_EQ("preset", sPath);
}

TEST_F(ProjectPathsTest, DefaultLocationIsTheDocumentsFolder)
{
    std::string sLocation;
    ASSERT_TRUE(m_manager.GetDefaultLocation(sLocation));
    EXPECT_EQ(m_env.Home() + "Documents/", sLocation);
    std::string sConfig;
    ASSERT_TRUE(Paths::GetConfigHome(sConfig));
    // The stream below creates no folders, so the config folder must exist first. That stream is a
    // temporary, closed at the end of its statement, so the text is on disk before the next
    // question. The changed answer shows that the setting is read again and $HOME expanded.
    ASSERT_TRUE(Paths::MakeFolder(sConfig, 0700));
    std::ofstream(sConfig + "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n";
    ASSERT_TRUE(m_manager.GetDefaultLocation(sLocation));
    EXPECT_EQ(m_env.Home() + "Papers/", sLocation);
}

TEST(CaseInsensitiveCompareTest, UnicodeFoldUnderTheCLocale)
{
    // Copied into a string, because a later setlocale call may overwrite the text behind the
    // returned pointer. The locale belongs to the whole process, so it is put back at the end.
    std::string sSaved = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    struct SCase
    {
        const char* a;
        const char* b;
        // Exactly -1, 0 or 1. Valid texts compare after folding; if one is invalid UTF-8, bytes
        // decide: "A\xFF" comes before "a\xFF" since 0x41 is below 0x61. Bytes count as unsigned,
        // so a lone 0xC3 sorts after "a".
        int iResult;
    } const cases[] = {
        {"index.HTML", "INDEX.html", 0},
        {"abc", "abd", -1},
        {"b", "A", 1},
        {"\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89", 0}, // Été / éTÉ
        {"\xC3\x84", "\xC3\xA4", 0},                   // Ä / ä
        {"\xC3\x84", "b", 1},
        {"", "", 0},
        {"", "a", -1},
        {"\xFF\xFE", "\xFF\xFD", 1}, // two invalid texts
        {"\xFF", "\xFF", 0},
        {"A\xFF", "a\xFF", -1}, // invalid: byte for byte
        {"\xC3", "a", 1},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(c.iResult, compareUtf8CaseInsensitive(c.a, c.b)) << c.a << " / " << c.b;
    std::setlocale(LC_ALL, sSaved.c_str());
}
} // namespace
