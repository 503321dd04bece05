/*
 * Checks the manager's list, lookup and date queries against a small project whose files are
 * mostly written to disk under the test environment's root. Each test builds nodes through the
 * fixture's helpers, sets flags and stamps straight on the stored records, and then compares what
 * a query returns with the ids it built. The window made in the constructor is shared state: it is
 * the active interface, and its lOpenFiles is what the open-file queries walk. Tests that compare
 * calendar dates switch TZ to UTC first and clear it at the end.
 */
#include "ProjectFixture.h"

#include <gtest/gtest.h>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

namespace
{
class ListsTest : public ProjectTest
{
protected:
    ListsTest() : m_iWindow(m_build.Window())
    {
        m_iProject = m_build.Project(m_iWindow, "Site", m_env.Root() + "Site.lwproj");
        m_manager.GetRootNodeID(m_iProject, m_iRoot);
        SInterface* pWindow = m_manager.FindInterface(m_iWindow);
        // These two ids are what Open() is given: 0 puts a file in the main editor, 1 in the
        // second one. The row test relies on this when it checks bInMainEditor.
        pWindow->iMainEditorID = 0;
        pWindow->iEditor2ID = 1;
        // GetAllOpenEditableFiles takes no window argument and goes by the active interface, so
        // without this line it would find no open files.
        m_pNeighbours->m_iActiveInterface = m_iWindow;
    }

    // Writes the file before adding its node, so that the size and disk time can be read later.
    // For a link, sName is the target on disk and sLinkName the place shown in the project; no
    // file is written at the link's own path. An empty link name is passed on as empty, not as the
    // bare root folder.
    int FileWith(const std::string& sName, const std::string& sBytes, ENodeType eType = ENT_File,
                 const std::string& sLinkName = std::string())
    {
        const std::string sPath = m_env.WriteFile(sName, sBytes);
        const std::string sLink = sLinkName.empty() ? std::string() : m_env.Root() + sLinkName;
        return m_build.File(m_iProject, m_iRoot, ENT_Project, sPath, eType, sLink);
    }
    // Goes from the file node to the content record it points at. Neither lookup is checked for
    // null, so the id must belong to a node that exists. The result refers to the stored record,
    // so writing to it changes what the manager answers next.
    SFileContent& Content(int iFileID)
    {
        return *m_manager.FindFileContent(m_manager.FindFile(iFileID)->iFileContentID);
    }
    // Only appends a record to the window's list; nothing is loaded and no manager call is made.
    // The order of the calls becomes the order of the open files.
    void Open(int iFileID, int iEditorID)
    {
        SAopenFile open;
        open.iFileID = iFileID;
        open.iEditorID = iEditorID;
        m_manager.FindInterface(m_iWindow)->lOpenFiles.push_back(open);
    }

    int m_iWindow;
    int m_iProject = -1;
    int m_iRoot = -1;
};

// Reduces a list to its ids in the order given, so one comparison covers membership, order and
// duplicates.
std::vector<int> Ids(const std::vector<SFileInfo>& vFiles)
{
    std::vector<int> vIds;
    for (const SFileInfo& info : vFiles)
        vIds.push_back(info.iFileID);
    return vIds;
}

TEST_F(ListsTest, EachListTakesItsKindOfFile)
{
    const int iPage = FileWith("index.html", "<!DOCTYPE html><p>");
    const int iSheet = FileWith("site.css", "p {}");
    const int iImage = FileWith("logo.png", "png");
    // The image flag is set by hand. It keeps the file out of the editable and previewable lists,
    // while the managed ones still hold it.
    Content(iImage).bImage = true;
    const int iGone = FileWith("gone.html", "<p>");
    // An invalid node is left out of all the lists below, although its file is still on disk.
    m_manager.FindFile(iGone)->bValid = false;
    // The reference has the same path as the page but a node id of its own, so both ids appear in
    // the lists.
    const int iReference = m_build.File(m_iProject, m_iRoot, ENT_Project, Content(iPage).sPath, ENT_FileReference);
    const int iLink = FileWith("target.html", "<p>", ENT_FileLink, "alias.html");
    // The only modified file is a style sheet, which is not previewable. That is why the
    // previewable list limited to modified files comes back empty further down.
    Content(iSheet).bModified = true;

    std::vector<SFileInfo> vEditable;
    EXPECT_TRUE(m_manager.GetAllEditableFiles(vEditable));
    EXPECT_EQ(Ids(vEditable), (std::vector<int>{iPage, iSheet, iReference, iLink}));
    EXPECT_EQ(vEditable[0].sFilePath, vEditable[2].sFilePath);
    EXPECT_EQ(vEditable[3].sFileName, "alias.html");
    // No alias.html exists on disk, so a time above zero shows that it was read from the link's
    // target.
    EXPECT_GT(vEditable[3].lFileSystemLastSave, 0);
    std::vector<SFileInfo> vUntimed;
    // This variant gives the same files and names but leaves the disk time at 0.
    EXPECT_TRUE(m_manager.GetAllEditableFileNames(vUntimed));
    EXPECT_EQ(Ids(vUntimed), Ids(vEditable));
    EXPECT_EQ(vUntimed[3].sFileName, "alias.html");
    EXPECT_EQ(vUntimed[3].lFileSystemLastSave, 0);

    std::vector<SFileInfo> vPreviewable;
    EXPECT_TRUE(m_manager.GetAllPreviewableFiles(vPreviewable, false));
    EXPECT_EQ(Ids(vPreviewable), (std::vector<int>{iPage, iReference, iLink}));
    EXPECT_EQ(vPreviewable[0].lFileSystemLastSave, 0);
    std::vector<SFileInfo> vModified;
    EXPECT_TRUE(m_manager.GetAllPreviewableFiles(vModified, true));
    EXPECT_TRUE(vModified.empty());

    std::map<std::string, std::list<SFileInfoExt>> mManaged;
    EXPECT_TRUE(m_manager.GetAllManagedFiles(mManaged));
    std::vector<std::string> vNames;
    for (const auto& entry : mManaged)
        vNames.push_back(entry.first);
    // The keys are bare file names, sorted by the map; the link is filed under its own name and
    // not under target.html.
    EXPECT_EQ(vNames, (std::vector<std::string>{"alias.html", "index.html", "logo.png", "site.css"}));
    // The page and its reference share a name and so share one list, with the reference, added
    // later, at the back.
    EXPECT_EQ(mManaged["index.html"].size(), 2u);
    EXPECT_TRUE(mManaged["index.html"].back().bIsReference);
    EXPECT_TRUE(mManaged["alias.html"].front().bIsLink);
    EXPECT_TRUE(mManaged["site.css"].front().bIsModified);
    EXPECT_TRUE(mManaged["logo.png"].front().bIsValid);

    // Without the disk times the same map, and where a time is read from
    // another path than the file's own, that path.
    std::map<std::string, std::list<SFileInfoExt>> mNames;
    std::map<int, std::string> mTimePaths;
    EXPECT_TRUE(m_manager.GetAllManagedFileNames(mNames, mTimePaths));
    ASSERT_EQ(mNames.size(), mManaged.size());
    for (const auto& [sName, files] : mManaged)
    {
        ASSERT_EQ(mNames[sName].size(), files.size()) << sName;
        EXPECT_EQ(mNames[sName].front().sFilePath, files.front().sFilePath) << sName;
        EXPECT_EQ(mNames[sName].front().lFileSystemLastSave, 0) << sName;
    }
    EXPECT_GT(mManaged["alias.html"].front().lFileSystemLastSave, 0);
    // Only the link is in this map, because only its node path differs from the path of its
    // content. A caller that wants its disk time must use the path given here.
    EXPECT_EQ(mTimePaths, (std::map<int, std::string>{{iLink, Content(iLink).sPath}}));

    // The editable files a part at a time, in the same order.
    std::vector<SFileInfo> vParts;
    // Ids start at 0, so -1 asks for the part before which nothing has been read. With four
    // editable files and a limit of three, the parts hold 3, 1 and 0 files, and the empty one ends
    // the loop. Clearing vPart between the calls keeps one part's files out of the next.
    int iAfter = -1;
    int iLast = -1;
    for (std::vector<SFileInfo> vPart; m_manager.GetEditableFileNamesAfter(iAfter, 3, vPart, iLast) && !vPart.empty();
         vPart.clear())
    {
        EXPECT_LE(vPart.size(), 3u);
        EXPECT_GE(iLast, vPart.back().iFileID);
        // The next part starts after the last id received, so the walk depends on the parts coming
        // in rising order of id.
        iAfter = vPart.back().iFileID;
        vParts.insert(vParts.end(), vPart.begin(), vPart.end());
    }
    EXPECT_EQ(Ids(vParts), Ids(vEditable));

    // The managed files without their disk times a part at a time, in the
    // order of their ids, with the same paths to read their times from.
    std::vector<int> vManagedIds;
    std::map<int, std::string> mPartTimePaths;
    // Five managed files in parts of two give 2, 2, 1 and then an empty part. mPartTimePaths is
    // not cleared between the calls, so it gathers the link's entry whichever part that falls in.
    iAfter = -1;
    for (std::vector<SFileInfoExt> vPart;
         m_manager.GetManagedFileNamesAfter(iAfter, 2, vPart, mPartTimePaths) && !vPart.empty(); vPart.clear())
    {
        EXPECT_LE(vPart.size(), 2u);
        for (const SFileInfoExt& file : vPart)
        {
            vManagedIds.push_back(file.iFileID);
            EXPECT_EQ(file.lFileSystemLastSave, 0) << file.sFileName;
        }
        iAfter = vPart.back().iFileID;
    }
    EXPECT_EQ(vManagedIds, (std::vector<int>{iPage, iSheet, iImage, iReference, iLink}));
    EXPECT_EQ(mPartTimePaths, mTimePaths);
}

TEST_F(ListsTest, OpenFilesKeepTheirOrderAndLeaveOutWhatCannotBeEdited)
{
    const int iPage = FileWith("index.html", "<p>");
    const int iSheet = FileWith("site.css", "p {}");
    const int iImage = FileWith("logo.png", "png");
    Content(iImage).bImage = true;
    // The sheet is opened before the page although its node is newer, so the expected result can
    // only come from the window's order and not from the ids.
    Open(iSheet, 1);
    Open(iImage, 0);
    Open(iPage, 0);

    std::vector<SFileInfo> vOpen;
    EXPECT_TRUE(m_manager.GetAllOpenEditableFiles(vOpen));
    EXPECT_EQ(Ids(vOpen), (std::vector<int>{iSheet, iPage}));

    // With -1 no window is active and the list stays empty. The return value is left unchecked
    // here.
    m_pNeighbours->m_iActiveInterface = -1;
    vOpen.clear();
    m_manager.GetAllOpenEditableFiles(vOpen);
    EXPECT_TRUE(vOpen.empty());
}

TEST_F(ListsTest, OpenFileRowsDescribeSizeAndSaveDate)
{
    // The expected text holds a local time, so the zone is fixed. tzset() makes the C library take
    // up the changed variable.
    m_env.SetVariable("TZ", std::string("UTC"));
    tzset();
    const int iPage = FileWith("index.html", "12345");
    std::tm saved{};
    // std::tm counts years from 1900 and months from 0, so these fields mean 7 March 2026.
    // timegm() then reads them as UTC, whatever the zone.
    saved.tm_year = 2026 - 1900;
    saved.tm_mon = 2;
    saved.tm_mday = 7;
    saved.tm_hour = 9;
    saved.tm_min = 5;
    saved.tm_sec = 3;
    Content(iPage).tLastSave = timegm(&saved);
    const int iQuick = FileWith("untitled.html", "");
    // For a quick file the row shows a fixed sentence in place of the size and the save date.
    m_manager.FindFile(iQuick)->bQuickFile = true;
    Open(iPage, 0);
    Open(iQuick, 1);

    std::vector<SFileInfoExtForOpenFiles> vRows;
    EXPECT_TRUE(m_manager.GetAllOpenEditableFiles(vRows));
    ASSERT_EQ(vRows.size(), 2u);
    // The size matches the five bytes written above. The day comes before the month, and no number
    // is padded, so 09:05:03 reads 9:5:3.
    EXPECT_EQ(vRows[0].sDescription, "5 Bytes \xe2\x80\x94 Saved Date: 7/3/2026 9:5:3");
    EXPECT_TRUE(vRows[0].bInMainEditor);
    EXPECT_EQ(vRows[1].sDescription, "Quick File, not saved yet.");
    EXPECT_FALSE(vRows[1].bInMainEditor);
    // TZ belongs to the whole process, so it is cleared before later tests run.
    m_env.SetVariable("TZ", std::nullopt);
    tzset();
}

TEST_F(ListsTest, DiskTimesOfMissingFiles)
{
    // The node is added without writing a file, so the model knows a path that the disk does not.
    const int iGone = m_build.File(m_iProject, m_iRoot, ENT_Project, m_env.Root() + "gone.html");
    long lTime = 42;
    EXPECT_FALSE(m_manager.GetFileSystemLastSave(iGone, lTime));
    EXPECT_EQ(lTime, 42);
    SDate date;
    date.iYear = 1999;
    // The two overloads differ here: for a known file missing on disk, the long one answers false,
    // the SDate one true. Both leave the value alone, so true does not mean that the date was
    // filled in; only the unknown id makes the SDate form answer false.
    EXPECT_TRUE(m_manager.GetFileSystemLastSave(iGone, date));
    EXPECT_EQ(date.iYear, 1999);
    EXPECT_FALSE(m_manager.GetFileSystemLastSave(987654, date));

    std::vector<SFileInfo> vFiles;
    EXPECT_TRUE(m_manager.GetAllEditableFiles(vFiles));
    ASSERT_EQ(vFiles.size(), 1u);
    // A file missing on disk stays in the editable list as long as its node is valid, with 0 for
    // its time.
    EXPECT_EQ(vFiles[0].lFileSystemLastSave, 0);
}
TEST_F(ListsTest, FileInfoByPathLoadsTheFileAndSettlesItsLanguage)
{
    const int iPage = FileWith("index.html", "<!DOCTYPE html><p>");
    std::vector<SFileInfoForWM> vAsked(3);
    vAsked[0].sFilePath = Content(iPage).sPath;
    // Differs from the real path only in case. The expectations for this entry need a file system
    // that tells case apart.
    vAsked[1].sFilePath = m_env.Root() + "INDEX.html";
    vAsked[2].sFilePath = m_env.Root() + "none.html";
    EXPECT_TRUE(m_manager.GetFileInfo(vAsked));
    EXPECT_EQ(vAsked[0].iFileID, iPage);
    EXPECT_EQ(vAsked[0].sContent, "<!DOCTYPE html><p>");
    EXPECT_NE(vAsked[0].iLangID, -1);
    EXPECT_GT(vAsked[0].lFileSystemLastSave, 0);
    // Read from the stored content and not from the answer: the query itself settled the language
    // from the doctype and kept it.
    EXPECT_EQ(Content(iPage).sLangName, "HTML 5");
    // Found without regard to case, but that path is not on disk.
    EXPECT_EQ(vAsked[1].iFileID, iPage);
    EXPECT_EQ(vAsked[1].lFileSystemLastSave, 0);
    EXPECT_EQ(vAsked[2].iFileID, -1);
    EXPECT_EQ(vAsked[2].iLangID, -1);
    EXPECT_EQ(vAsked[2].sContent, "");

    std::vector<SFileInfoForWM> vNone;
    // An empty request counts as success.
    EXPECT_TRUE(m_manager.GetFileInfo(vNone));
}
TEST_F(ListsTest, ShowedStyleSheetIsTheSecondEditorsCssFile)
{
    const int iSheet = FileWith("site.css", "p {}");
    const int iScript = FileWith("app.js", "x");
    int iFileID = 0;
    EXPECT_FALSE(m_manager.GetShowedCssFile(m_iWindow, iFileID));
    // A failed query still writes its result: -1 replaces the 0 set above.
    EXPECT_EQ(iFileID, -1);
    // The file in the second editor comes from the neighbours' map. A script there is refused, and
    // only the sheet is accepted.
    m_pNeighbours->m_mEditor2File[m_iWindow] = iScript;
    EXPECT_FALSE(m_manager.GetShowedCssFile(m_iWindow, iFileID));
    m_pNeighbours->m_mEditor2File[m_iWindow] = iSheet;
    EXPECT_TRUE(m_manager.GetShowedCssFile(m_iWindow, iFileID));
    EXPECT_EQ(iFileID, iSheet);
    EXPECT_FALSE(m_manager.GetShowedCssFile(987654, iFileID));
}
std::string Text(const SDate& date)
{
    return std::to_string(date.iDay) + "/" + std::to_string(date.iMonth) + "/" + std::to_string(date.iYear) + " " +
           std::to_string(date.iHour) + ":" + std::to_string(date.iMinute) + ":" + std::to_string(date.iSecond);
}

// 7 March 2026, 09:05:03 UTC.
const time_t kSaved = 1772874303;

TEST_F(ListsTest, DatesOfAFileComeFromItsStampsAndTheDisk)
{
    m_env.SetVariable("TZ", std::string("UTC"));
    tzset();
    const int iPage = FileWith("index.html", "x");
    const std::string sPath = Content(iPage).sPath;
    // Sets the access and modification times to kSaved, so the disk time has a known value.
    const timespec times[2] = {{kSaved, 0}, {kSaved, 0}};
    ASSERT_EQ(0, utimensat(AT_FDCWD, sPath.c_str(), times, 0));
    SFileContent& content = Content(iPage);
    // The three stamps lie a minute apart, so a getter that read the wrong one would show it.
    content.tLastSave = kSaved;
    content.tLastEdit = kSaved + 60;
    content.tLastAskForUpdate = kSaved + 120;
    // These fields disagree with tLastEdit, which stands for 7 March 9:06:03. The SDate overload
    // must return them as they are, and the long overload the stamp.
    content.iEditDay = 8, content.iEditMonth = 3, content.iEditYear = 2026;
    content.iEditHour = 10, content.iEditMinute = 0, content.iEditSecond = 7;

    long lTime = 0;
    SDate date;
    EXPECT_TRUE(m_manager.GetFileLastSave(iPage, lTime));
    EXPECT_EQ(kSaved, lTime);
    EXPECT_TRUE(m_manager.GetFileLastSave(iPage, date));
    EXPECT_EQ("7/3/2026 9:5:3", Text(date));
    EXPECT_TRUE(m_manager.GetFileLastModificationDate(iPage, lTime));
    EXPECT_EQ(kSaved + 60, lTime);
    EXPECT_TRUE(m_manager.GetFileLastModificationDate(iPage, date));
    EXPECT_EQ("8/3/2026 10:0:7", Text(date));
    EXPECT_TRUE(m_manager.GetFileLastAskForUpdate(iPage, lTime));
    EXPECT_EQ(kSaved + 120, lTime);
    EXPECT_TRUE(m_manager.GetFileSystemLastSave(sPath, lTime));
    EXPECT_EQ(kSaved, lTime);
    // Cleared first, because date already holds a value from the calls above and must be filled
    // anew from the disk.
    date = SDate();
    EXPECT_TRUE(m_manager.GetFileSystemLastSave(sPath, date));
    EXPECT_EQ("7/3/2026 9:5:3", Text(date));

    // Unknown files, empty and missing paths leave the values as they were.
    const int iUnknown = 987654;
    lTime = 42;
    date = SDate();
    date.iYear = 1999;
    EXPECT_FALSE(m_manager.GetFileLastSave(iUnknown, lTime));
    EXPECT_FALSE(m_manager.GetFileLastSave(iUnknown, date));
    EXPECT_FALSE(m_manager.GetFileLastModificationDate(iUnknown, lTime));
    EXPECT_FALSE(m_manager.GetFileLastModificationDate(iUnknown, date));
    EXPECT_FALSE(m_manager.GetFileLastAskForUpdate(iUnknown, lTime));
    for (const std::string& sAsked : {std::string(), m_env.Root() + "none.html"})
    {
        EXPECT_FALSE(m_manager.GetFileSystemLastSave(sAsked, lTime));
        EXPECT_FALSE(m_manager.GetFileSystemLastSave(sAsked, date));
    }
    // Checked once after all the failed calls, since any write among them would show here.
    EXPECT_EQ(42, lTime);
    EXPECT_EQ(1999, date.iYear);
    m_env.SetVariable("TZ", std::nullopt);
    tzset();
}

TEST_F(ListsTest, OpenFilesOfAProjectSplitIntoPreviewableAndOthers)
{
    const int iOther = m_build.Project(m_iWindow, "Other", m_env.Root() + "Other.lwproj");
    const int iPage = FileWith("index.html", "<p>");
    const int iSheet = FileWith("site.css", "p {}");
    const int iImage = FileWith("logo.png", "png");
    Content(iImage).bImage = true;
    const int iGone = FileWith("gone.html", "<p>");
    m_manager.FindFile(iGone)->bValid = false;
    const int iLater = FileWith("later.html", "<p>");
    // Belongs to the second project, so it must be missing from the split lists even though it is
    // open in the same window.
    const int iForeign = m_build.File(iOther, iOther, ENT_Project, m_env.WriteFile("foreign.html", "<p>"));
    const int iScript = FileWith("app.js", "x");
    for (int iFileID : {iLater, iSheet, iForeign, iImage, iGone, iPage, iScript})
        Open(iFileID, 0);

    // The -7 entry shows that results are appended and earlier contents are kept.
    std::vector<int> vPreviewable{-7};
    std::vector<int> vOthers;
    EXPECT_TRUE(m_manager.GetAllOpenEditableFilesInProject(m_iProject, vPreviewable, vOthers));
    EXPECT_EQ((std::vector<int>{-7, iLater, iPage}), vPreviewable) << "appended, in the window's order";
    EXPECT_EQ((std::vector<int>{iSheet, iScript}), vOthers);
    EXPECT_FALSE(m_manager.GetAllOpenEditableFilesInProject(987654, vPreviewable, vOthers));
    // The unknown project added nothing: the three entries are -7 and the two pages.
    EXPECT_EQ(3u, vPreviewable.size());

    std::vector<SFileInfo> vManaged;
    EXPECT_TRUE(m_manager.GetAllManagedFiles(vManaged));
    // This overload covers both projects in order of id and keeps the image; only the invalid file
    // is missing.
    EXPECT_EQ((std::vector<int>{iPage, iSheet, iImage, iLater, iForeign, iScript}), Ids(vManaged));
    EXPECT_EQ("logo.png", vManaged[2].sFileName);
    EXPECT_GT(vManaged[2].lFileSystemLastSave, 0);
}
} // namespace
