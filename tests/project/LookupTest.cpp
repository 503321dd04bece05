// Lookups over the model: ids from paths, exact before case-insensitive,
// node and content paths of links, memberships and counts.
#include "ProjectFixture.h"

#include <gtest/gtest.h>

namespace
{
// Works on paths that exist only in the model; adding a node here writes nothing to disk.
class LookupTest : public ProjectTest
{
protected:
    LookupTest()
    {
        // Must come first: it creates window 0, to which the next line adds the project. It also
        // brings that window's internal project, which takes project id 0.
        m_manager.CreateFirstInterface();
        m_iProject = Add<int>([&](int& i) { return m_manager.AddProjectInCore(0, "Site", "/p", false, i); });
    }

    // Runs an adding call and hands back the id it wrote. EXPECT_TRUE is used because the ASSERT
    // macros cannot return from a function with a result; after a failure the id may still be -1.
    template <class T, class TCall> T Add(TCall call)
    {
        T id = -1;
        EXPECT_TRUE(call(id));
        return id;
    }

    // A negative iParent puts the node directly under the project. For a link, sPath is the file
    // it points at and sLink its place in the project.
    int File(const std::string& sPath, ENodeType eType = ENT_File, const std::string& sLink = std::string(), int iParent = -1,
             ENodeType eParentType = ENT_Project)
    {
        return Add<int>(
            [&](int& i)
            {
                return m_manager.AddFileInCore(0, m_iProject, iParent < 0 ? m_iProject : iParent, eParentType, sPath, sLink,
                                               eType, false, true, i);
            });
    }

    int Folder(const std::string& sPath)
    {
        return Add<int>(
            [&](int& i)
            { return m_manager.AddFolderInCore(0, m_iProject, m_iProject, ENT_Project, sPath, "", ENT_Folder, false, true, i); });
    }

    int m_iProject = -1;
};
} // namespace

TEST_F(LookupTest, ExactMatchesComeBeforeCaseInsensitiveOnes)
{
    // The order of these two lines decides the case-insensitive answer: /a/INDEX.HTML fits both
    // paths and gives the first one added. An exact match wins over that, so /a/index.html gives
    // the second although the first would also fit.
    const int iUpper = File("/a/Index.html");
    const int iLower = File("/a/index.html");
    ASSERT_EQ(0, iUpper);
    ASSERT_EQ(1, iLower);
    struct SCase
    {
        const char* query;
        int expected;
    } cases[] = {
        {"/a/Index.html", iUpper}, {"/a/index.html", iLower}, {"/a/INDEX.HTML", iUpper},
        {"/a/index.html/", -1},    {"/b/index.html", -1},     {"a/index.html", -1},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.query);
        // The preset 77 is neither a valid id here nor the answer for no match. A path that is not
        // found must still return true and overwrite it with -1.
        int iByContent = 77, iByNode = 77, iInProject = 77;
        ASSERT_TRUE(m_manager.GetFileID(c.query, iByContent));
        ASSERT_TRUE(m_manager.GetNodeID(c.query, iByNode));
        ASSERT_TRUE(m_manager.GetFileID(m_iProject, c.query, iInProject));
        EXPECT_EQ(c.expected, iByContent);
        EXPECT_EQ(c.expected, iByNode);
        EXPECT_EQ(c.expected, iInProject);
    }
    bool bIn = false;
    ASSERT_TRUE(m_manager.IsFilePathInProject(m_iProject, "/A/INDEX.html", bIn));
    EXPECT_TRUE(bIn);
    // This overload takes a bare file name and answers directly, also without regard to case,
    // whereas the call above wants the whole path.
    EXPECT_TRUE(m_manager.IsFileInProject("INDEX.HTML", m_iProject));
    EXPECT_FALSE(m_manager.IsFileInProject("other.html", m_iProject));
}

// The path indexes hold each content's own path: they must follow a rename
// and a removal, and a path the model once held must not be found again.
TEST_F(LookupTest, PathLookupsFollowRenamesAndRemovals)
{
    std::vector<int> vIDs;
    // Two of the paths differ only in case, and one has a letter outside ASCII, which must be
    // folded as well.
    for (const char* pszPath : {"/s/a.html", "/s/B.css", "/s/b.CSS", "/s/c/d.js", "/s/É.php", "/s/z.txt"})
        vIDs.push_back(File(pszPath));
    // The new path comes before the old one in the arguments. This rename frees /s/a.html, which
    // the last step then gives to the former z.txt, so the old name must lead to the new owner.
    ASSERT_TRUE(m_manager.RenameFileInCore(0, vIDs[0], "/s/Renamed.html", "/s/a.html"));
    // With /s/B.css gone, even its exact spelling has to fall through to /s/b.CSS.
    ASSERT_TRUE(m_manager.DeleteFileInCore(0, m_iProject, vIDs[1], ENT_File));
    ASSERT_TRUE(m_manager.RenameFileInCore(0, vIDs[5], "/s/a.html", "/s/z.txt"));
    struct SCase
    {
        const char* query;
        int expected;
    } cases[] = {
        {"/s/a.html", vIDs[5]},       {"/S/A.HTML", vIDs[5]},  {"/s/renamed.html", vIDs[0]}, {"/s/Renamed.html", vIDs[0]},
        {"/s/B.css", vIDs[2]},        {"/s/b.css", vIDs[2]},   {"/s/b.CSS", vIDs[2]},        {"/s/C/D.JS", vIDs[3]},
        {"/s/é.php", vIDs[4]},        {"/s/É.PHP", vIDs[4]},   {"/s/z.txt", -1},             {"/s/Z.TXT", -1},
    };
    for (const SCase& c : cases)
    {
        int iFound = 77;
        ASSERT_TRUE(m_manager.GetFileID(c.query, iFound));
        EXPECT_EQ(c.expected, iFound) << c.query;
    }
}

TEST_F(LookupTest, FolderIdsWithAndWithoutTheFinalSlash)
{
    const int iCss = Folder("/p/css");
    // Added with a final slash while the other has none; the slash must not matter for either
    // folder. /P/Css fits neither exactly and gives the one added first.
    const int iOtherCase = Folder("/p/CSS/");
    for (const auto& [query, expected] : std::vector<std::pair<std::string, int>>{
             {"/p/css", iCss}, {"/p/css/", iCss}, {"/p/CSS", iOtherCase}, {"/P/Css", iCss}, {"/p/js", -1}})
    {
        int iFound = 77;
        ASSERT_TRUE(m_manager.GetFolderID(m_iProject, query, iFound));
        EXPECT_EQ(expected, iFound) << query;
    }
    int iFound = 77;
    // An unknown project is an error and leaves the value alone, unlike a folder that is not
    // found, which returns true with -1.
    EXPECT_FALSE(m_manager.GetFolderID(42, "/p/css", iFound));
    EXPECT_EQ(77, iFound);
}

TEST_F(LookupTest, LinksHaveANodePathAndAContentPath)
{
    // The content is at /x/a.css and the node at /p/a.css. GetFileID searches the first kind of
    // path and GetNodeID the second, so each finds the link only by its own.
    const int iLink = File("/x/a.css", ENT_FileLink, "/p/a.css");
    std::string sText;
    ASSERT_TRUE(m_manager.GetNodePath(iLink, ENT_FileLink, sText));
    EXPECT_EQ("/p/a.css", sText);
    // Gives the bare name, while GetFileName returns the content's full path.
    ASSERT_TRUE(m_manager.GetFileNameAlt(iLink, sText));
    EXPECT_EQ("a.css", sText);
    ASSERT_TRUE(m_manager.GetFileName(iLink, sText));
    EXPECT_EQ("/x/a.css", sText);
    ASSERT_TRUE(m_manager.GetItemName(iLink, ENT_File, sText));
    EXPECT_EQ("/x/a.css", sText);
    int iFound = 77;
    ASSERT_TRUE(m_manager.GetFileID("/x/a.css", iFound));
    EXPECT_EQ(iLink, iFound);
    ASSERT_TRUE(m_manager.GetNodeID("/x/a.css", iFound));
    EXPECT_EQ(-1, iFound);
    ASSERT_TRUE(m_manager.GetNodeID("/p/a.css", iFound));
    EXPECT_EQ(iLink, iFound);
    bool bFlag = false;
    ASSERT_TRUE(m_manager.IsFileLink(iLink, bFlag));
    EXPECT_TRUE(bFlag);
    ASSERT_TRUE(m_manager.IsFileReference(iLink, bFlag));
    EXPECT_FALSE(bFlag);
}

TEST_F(LookupTest, WindowCountsAndMemberships)
{
    int iCount = 77;
    bool bAny = true;
    int iInternal = -1;
    ASSERT_TRUE(m_manager.GetInternalProjectID(0, iInternal));
    EXPECT_EQ(0, iInternal);
    ASSERT_TRUE(m_manager.GetProjectsAmountInInterface(0, iCount));
    // The internal project is not counted, so only Site is.
    EXPECT_EQ(1, iCount);
    ASSERT_TRUE(m_manager.IsthereElementsInProjectTree(0, bAny));
    EXPECT_TRUE(bAny) << "an empty normal project counts";

    const int iFile = File("/p/index.html");
    bool bIn = false;
    ASSERT_TRUE(m_manager.IsFileInProject(m_iProject, iFile, bIn));
    EXPECT_TRUE(bIn);
    ASSERT_TRUE(m_manager.IsFileInProject(iInternal, iFile, bIn));
    EXPECT_FALSE(bIn);
    // Takes the file first and then the project, the reverse of the form with three arguments
    // above. All of these are ints, so a swap still compiles.
    EXPECT_TRUE(m_manager.IsFileInProject(iFile, m_iProject));
    EXPECT_FALSE(m_manager.IsFileInProject(iFile, 42));
    EXPECT_FALSE(m_manager.IsFileInProject("index.html", 42));
    ASSERT_TRUE(m_manager.IsFileInInternalProject(iFile, bIn));
    EXPECT_FALSE(bIn);
    EXPECT_TRUE(m_manager.IsProjectInInterface("Site", 0));
    EXPECT_FALSE(m_manager.IsProjectInInterface("site", 0));
    EXPECT_FALSE(m_manager.IsProjectInInterface("Site", 9));
    std::string sText;
    ASSERT_TRUE(m_manager.GetProjectMainFolderPath(m_iProject, sText));
    // The project was added with /p; the final slash is part of the answer.
    EXPECT_EQ("/p/", sText);
    ASSERT_TRUE(m_manager.GetItemName(m_iProject, ENT_Project, sText));
    EXPECT_EQ("/p/", sText);
    std::vector<std::string> vPaths;
    ASSERT_TRUE(m_manager.GetAllReferences(m_iProject, vPaths));
    EXPECT_EQ(std::vector<std::string>{"/p/index.html"}, vPaths);

    int iEditor = 5;
    EXPECT_FALSE(m_manager.IsFileOpenedInInterface(9, iFile, iEditor));
    // The editor is reset to -1 even when the call answers false, for an unknown window as well as
    // for a file that is not open.
    EXPECT_EQ(-1, iEditor);
    iEditor = 5;
    EXPECT_FALSE(m_manager.IsFileOpenedInInterface(0, iFile, iEditor));
    EXPECT_EQ(-1, iEditor);
    m_manager.FindInterface(0)->lOpenFiles.push_back(SAopenFile{iFile, 1});
    ASSERT_TRUE(m_manager.IsFileOpenedInInterface(0, iFile, iEditor));
    EXPECT_EQ(1, iEditor);
}

TEST_F(LookupTest, WindowWithOnlyItsInternalProjectHasNoElements)
{
    // A separate manager is needed because the fixture's own already holds a normal project. Its
    // neighbours and callback are set before the first window is made.
    ProjectManager manager;
    manager.SetNeighbours(std::make_unique<RecordingNeighbours>());
    manager.Init(RecordingProjectCallback::Callback, &m_callback);
    manager.CreateFirstInterface();
    int iCount = 77;
    bool bAny = true;
    ASSERT_TRUE(manager.GetProjectsAmountInInterface(0, iCount));
    EXPECT_EQ(0, iCount);
    ASSERT_TRUE(manager.IsthereElementsInProjectTree(0, bAny));
    EXPECT_FALSE(bAny);
    int iFile = -1;
    // Project 0 is the internal one. It does not count as an element by itself, but a file inside
    // it does.
    ASSERT_TRUE(manager.AddFileInCore(0, 0, 0, ENT_Project, "/tmp/loose.html", "", ENT_File, false, true, iFile));
    ASSERT_TRUE(manager.IsthereElementsInProjectTree(0, bAny));
    EXPECT_TRUE(bAny);
    bool bIn = false;
    ASSERT_TRUE(manager.IsFileInInternalProject(iFile, bIn));
    EXPECT_TRUE(bIn);
}

TEST_F(LookupTest, UnknownIdsAndAStoppedManagerAnswerFalse)
{
    const int iFile = File("/p/index.html");
    std::string sText = "preset";
    int iNumber = 77;
    bool bFlag = true;
    EXPECT_FALSE(m_manager.GetFileName(42, sText));
    EXPECT_FALSE(m_manager.GetProjectName(42, sText));
    EXPECT_FALSE(m_manager.GetProjectID(42, iNumber));
    EXPECT_FALSE(m_manager.IsFileLink(42, bFlag));
    // A plain file is refused when asked for as a link, although a link does answer to ENT_File in
    // the test above.
    EXPECT_FALSE(m_manager.GetItemName(iFile, ENT_FileLink, sText));
    EXPECT_FALSE(m_manager.GetCurrentFilename(sText));
    // Checked after all the failing calls: none of them may touch the caller's values.
    EXPECT_EQ("preset", sText);
    EXPECT_EQ(77, iNumber);
    EXPECT_TRUE(bFlag);

    // After Done() the id and path that were valid a moment ago are refused too, and the helper is
    // gone.
    m_manager.Done();
    EXPECT_FALSE(m_manager.GetFileID("/p/index.html", iNumber));
    EXPECT_FALSE(m_manager.GetFileName(iFile, sText));
    EXPECT_FALSE(m_manager.IsFileInFileSystem("/", bFlag));
    EXPECT_EQ(77, iNumber);
    EXPECT_EQ(nullptr, m_manager.GetFileSystemHelper());
}

TEST_F(LookupTest, FileSystemQuestionsGoThroughTheHelper)
{
    bool bExists = false;
    ASSERT_TRUE(m_manager.IsFileInFileSystem(m_env.Root(), bExists));
    EXPECT_TRUE(bExists);
    ASSERT_TRUE(m_manager.IsFileInFileSystem(m_env.Root() + "missing", bExists));
    EXPECT_FALSE(bExists);
    // An empty path makes the call itself fail, whereas a missing file is a successful call that
    // answers false.
    EXPECT_FALSE(m_manager.IsFileInFileSystem("", bExists));
}
