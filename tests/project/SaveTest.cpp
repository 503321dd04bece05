// Saving file contents in the form they were read in, the lists of modified
// files offered before a close, and what a failed or refused save leaves.
#include "ProjectFixture.h"
#include "SProjectCodeRecords.h"

#include <algorithm>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <glib.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A modification time far in the past. A file or content that still carries it has not been saved
// since the test set it.
const time_t kOldTime = 1000000000;

// Sorted, because readdir gives no fixed order. A folder that cannot be opened yields an empty
// list, just like an empty one.
std::vector<std::string> Names(const std::string& sFolder)
{
    std::vector<std::string> vNames;
    if (DIR* pDir = opendir(sFolder.c_str()))
    {
        while (const dirent* pEntry = readdir(pDir))
        {
            // Only the two standard entries are skipped. Other names with a leading dot stay in,
            // so a hidden temporary file would be seen.
            if (std::string(pEntry->d_name) != "." && std::string(pEntry->d_name) != "..")
                vNames.push_back(pEntry->d_name);
        }
        closedir(pDir);
    }
    std::sort(vNames.begin(), vNames.end());
    return vNames;
}

// In whole seconds, or -1 if the file cannot be examined. Two writes within the same second look
// alike, hence the use of kOldTime to detect a write.
time_t DiskTime(const std::string& sPath)
{
    struct stat st;
    return stat(sPath.c_str(), &st) == 0 ? st.st_mtime : -1;
}

// Returns void because ASSERT_EQ needs that. A failure leaves only this helper; the calling test
// is marked as failed but runs on.
void SetDiskTime(const std::string& sPath, time_t tTime)
{
    // Access and modification time, each as seconds and nanoseconds.
    const timespec times[2] = {{tTime, 0}, {tTime, 0}};
    ASSERT_EQ(0, utimensat(AT_FDCWD, sPath.c_str(), times, 0));
}

// The bytes of a text of code points in one of the stored forms.
std::string Utf8(char32_t c)
{
    // Handles code points up to 0xFFFF, the limit of the three-byte form. For example, 0xE9 gives
    // 0xC0 | 3 and 0x80 | 0x29, which is C3 A9, and 0x20AC gives E2 82 AC.
    std::string s;
    if (c < 0x80)
        s += static_cast<char>(c);
    else if (c < 0x800)
        s += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    else
        s += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
              static_cast<char>(0x80 | (c & 0x3F))};
    return s;
}

// Builds the expected file bytes without using the manager's own conversion, so a mistake there
// cannot hide in the expectation. The byte order mark comes first, then each character in turn.
std::string Bytes(const std::u32string& sText, ETF_Encoding eEncoding)
{
    // The UTF-32 marks need their length spelled out. Built from a plain literal, a string ends at
    // the first NUL, which would leave two bytes of the little-endian mark and none of the
    // big-endian one.
    static const std::map<ETF_Encoding, std::string> kMarks = {{ETF_Utf8Bom, "\xEF\xBB\xBF"},
                                                               {ETF_Utf16LE, "\xFF\xFE"},
                                                               {ETF_Utf16BE, "\xFE\xFF"},
                                                               {ETF_Utf32LE, std::string("\xFF\xFE\0\0", 4)},
                                                               {ETF_Utf32BE, std::string("\0\0\xFE\xFF", 4)}};
    // UTF-8 without a mark and Latin-1 are not in the table and start with an empty string.
    auto it = kMarks.find(eEncoding);
    std::string s = it != kMarks.end() ? it->second : std::string();
    for (const char32_t c : sText)
    {
        // Appends the lowest byte of v, so the caller picks a byte by shifting. For 0x20AC, b(c)
        // adds AC and b(c >> 8) adds 20.
        const auto b = [&](unsigned int v) { s += static_cast<char>(v & 0xFF); };
        switch (eEncoding)
        {
        case ETF_Utf8:
        case ETF_Utf8Bom:
            s += Utf8(c);
            break;
        case ETF_Latin1:
            // One byte for each character, so the text may only hold code points up to 0xFF; the
            // higher bits would be lost.
            b(c);
            break;
        case ETF_Utf16LE:
            // The comma operator runs the calls from left to right, which fixes the byte order:
            // 0x20AC becomes AC 20 here and 20 AC in the big-endian case. Each character takes one
            // 16-bit unit, so the text must stay below 0x10000.
            b(c), b(c >> 8);
            break;
        case ETF_Utf16BE:
            b(c >> 8), b(c);
            break;
        case ETF_Utf32LE:
            b(c), b(c >> 8), b(c >> 16), b(c >> 24);
            break;
        case ETF_Utf32BE:
            b(c >> 24), b(c >> 16), b(c >> 8), b(c);
            break;
        }
    }
    return s;
}

// The form in which the manager holds a text in memory, whatever the encoding of its file.
std::string Utf8(const std::u32string& sText)
{
    return Bytes(sText, ETF_Utf8);
}

// One window with the project "Site", whose folder and empty project file are on disk. Tests add
// files with DiskFile, change them with Edit, save, and compare the disk, the content's state and
// the recorded messages.
class SaveTest : public ProjectTest
{
protected:
    SaveTest()
    {
        m_sSite = m_env.Root() + "work/Site/";
        // Left empty, so that a file name found in it later proves that a save wrote it.
        m_env.WriteFile("work/Site/Site.lwp", "");
        m_iWindow = m_build.Window();
        m_iProject = m_build.Project(m_iWindow, "Site", m_sSite + "Site.lwp");
    }

    // A file of the project's first level with these bytes on disk.
    int DiskFile(const std::string& sName, const std::string& sBytes, ENodeType eType = ENT_File)
    {
        // The file is on disk before its node is added. It hangs directly under the project, which
        // is therefore both project and parent, and the new file's id is returned.
        m_env.WriteFile("work/Site/" + sName, sBytes);
        return m_build.File(m_iProject, m_iProject, ENT_Project, m_sSite + sName, eType);
    }

    // Goes through the content's id because several nodes can share one content: an edit through a
    // reference is also an edit of the file. The file id must be known, as nothing is checked
    // here.
    SFileContent& Content(int iFileID) { return *m_manager.FindFileContent(m_manager.FindFile(iFileID)->iFileContentID); }

    // What the editor does: the text is loaded, replaced and marked modified.
    void Edit(int iFileID, const std::string& sText)
    {
        // Loading comes first because it finds out the encoding that a later save has to keep. The
        // mark is set by hand, since SetFileContent alone does not make a content count as
        // modified.
        m_manager.LoadFileContent(iFileID);
        m_manager.SetFileContent(iFileID, sText);
        Content(iFileID).bModified = true;
    }

    // The files reported as no longer modified, in the order of the messages. Each message is
    // checked on the way, so every caller also verifies the flag and the window.
    std::vector<int> ModifyStateFiles() const
    {
        std::vector<int> vFiles;
        for (const auto& call : m_callback.m_vCalls)
        {
            if (call.iCode == EPM_ChangeModifyState)
            {
                // A record of another type under this code makes any_cast throw, which fails the
                // test.
                const auto& state = std::any_cast<const SChangeModifyState&>(call.record);
                EXPECT_FALSE(state.bModified);
                EXPECT_EQ(m_iWindow, state.iInterfaceID);
                vFiles.push_back(state.iFileID);
            }
        }
        return vFiles;
    }

    // Gives the first recorded alert. The fallback text makes a missing alert show up as a
    // readable mismatch instead of a null access.
    std::string AlertText() const
    {
        const auto* pAlert = m_callback.First<SShowGenericAlert>(EPM_ShowGenericAlert);
        return pAlert != nullptr ? pAlert->informativeText : std::string("(no alert)");
    }

    // The facts of a save that did not happen: text, mark and time kept,
    // nothing reported but one alert.
    void ExpectUnsaved(int iFileID, const std::string& sText, time_t tLastSave)
    {
        // Use it only while exactly one alert has been recorded, because the count at the end
        // covers the whole recording. Tests usually set tLastSave to kOldTime beforehand, so that
        // a changed save time is noticed.
        const SFileContent& content = Content(iFileID);
        EXPECT_TRUE(content.bModified);
        EXPECT_TRUE(content.bLoaded);
        EXPECT_EQ(sText, content.sText);
        EXPECT_EQ(tLastSave, content.tLastSave);
        const std::vector<int> vSaved = ModifyStateFiles();
        // Only this file must be missing from the list; others may have been saved in the same
        // run.
        EXPECT_EQ(vSaved.end(), std::find(vSaved.begin(), vSaved.end(), iFileID));
        EXPECT_EQ(1u, m_callback.Count(EPM_ShowGenericAlert));
    }

    std::string m_sSite;
    int m_iWindow = -1;
    int m_iProject = -1;
};

TEST_F(SaveTest, AContentThatIsNotModifiedWritesAndSendsNothing)
{
    const int iFile = DiskFile("a.css", "p{}");
    SetDiskTime(m_sSite + "a.css", kOldTime);
    m_manager.LoadFileContent(iFile);
    // The text now differs from the disk, but without the mark the save must succeed without
    // writing: the mark decides, not a comparison of texts.
    m_manager.SetFileContent(iFile, "changed but not marked");
    EXPECT_TRUE(m_manager.SaveFile(m_iWindow, iFile));
    EXPECT_EQ("p{}", ReadFileText(m_sSite + "a.css"));
    EXPECT_EQ(kOldTime, DiskTime(m_sSite + "a.css"));
    EXPECT_TRUE(m_callback.m_vCalls.empty());
}

// Ids raised by 100 lie beyond those the fixture hands out. Each entry point has to refuse them by
// its return value alone, without an alert, and leave the known file's edit alone.
TEST_F(SaveTest, UnknownIdsAreRefused)
{
    const int iFile = DiskFile("a.css", "p{}");
    Edit(iFile, "q{}");
    EXPECT_FALSE(m_manager.SaveFile(m_iWindow, iFile + 100));
    EXPECT_FALSE(m_manager.SaveFile(m_iWindow + 100, iFile));
    EXPECT_FALSE(m_manager.SaveFileInFS(iFile + 100));
    EXPECT_FALSE(m_manager.SaveFileInCore(m_iWindow, iFile + 100));
    EXPECT_FALSE(m_manager.SaveFileAsInFS(iFile + 100, m_sSite + "b.css"));
    EXPECT_FALSE(m_manager.SaveProjectAll(m_iWindow, m_iProject + 100));
    EXPECT_EQ("p{}", ReadFileText(m_sSite + "a.css"));
    EXPECT_TRUE(Content(iFile).bModified);
    EXPECT_TRUE(m_callback.m_vCalls.empty());
}

TEST_F(SaveTest, AFileAndAReferenceToItAreOfferedOnceAndSavedTogether)
{
    const int iFile = DiskFile("a.css", "p{}");
    // The second node has the same path and therefore shares the content of the first.
    const int iReference = m_build.File(m_iProject, m_iProject, ENT_Project, m_sSite + "a.css", ENT_FileReference);
    const int iOther = DiskFile("b.css", "b{}");
    Edit(iReference, "q{}");

    std::map<int, SSaveFile> mFiles;
    // An entry put in beforehand shows that the list is added to and not cleared, so a caller can
    // collect several projects in one map.
    mFiles[999].sNodeName = "kept";
    ASSERT_TRUE(m_manager.GetProjectModifiedFiles(m_iProject, false, mFiles));
    // The entry from above plus one for the shared content. b.css is unmodified and stays out.
    ASSERT_EQ(2u, mFiles.size());
    EXPECT_EQ("kept", mFiles[999].sNodeName);
    // The edit went through the reference, yet the file itself is offered, under its own id and
    // without the reference flag.
    const SSaveFile& entry = mFiles.at(iFile);
    EXPECT_EQ(iFile, entry.iNodeID);
    EXPECT_EQ(m_sSite + "a.css", entry.sNodeName);
    EXPECT_FALSE(entry.bIsLink);
    EXPECT_FALSE(entry.bIsReference);
    EXPECT_TRUE(entry.bIsModified);
    EXPECT_FALSE(entry.bSaveFile);

    // The alert's answer: nothing ticked saves nothing.
    mFiles.erase(999);
    const std::map<int, SSaveFile> mUnticked = mFiles;
    EXPECT_TRUE(m_manager.SaveFiles(m_iWindow, mUnticked));
    EXPECT_EQ("p{}", ReadFileText(m_sSite + "a.css"));
    EXPECT_TRUE(m_callback.m_vCalls.empty());

    mFiles.at(iFile).bSaveFile = true;
    EXPECT_TRUE(m_manager.SaveFiles(m_iWindow, mFiles));
    EXPECT_EQ("q{}", ReadFileText(m_sSite + "a.css"));
    // One tick and one write, but both nodes are reported, as both showed the modified mark.
    EXPECT_EQ((std::vector<int>{iFile, iReference}), ModifyStateFiles());
    EXPECT_FALSE(Content(iFile).bModified);
    // The time kept with the content is the one the file has on disk after the write.
    EXPECT_EQ(DiskTime(m_sSite + "a.css"), Content(iFile).tLastSave);
    EXPECT_EQ("b{}", ReadFileText(m_sSite + "b.css"));
    EXPECT_FALSE(Content(iOther).bModified);

    // Starts as true, so the false expected below must have been set by the call.
    bool bModified = true;
    EXPECT_TRUE(m_manager.IsModifiedFile(iReference, bModified));
    EXPECT_FALSE(bModified);
}

TEST_F(SaveTest, IsModifiedFileAnswersOnlyForKnownFilesOfAStartedManager)
{
    const int iFile = DiskFile("a.css", "p{}");
    bool bModified = true;
    EXPECT_TRUE(m_manager.IsModifiedFile(iFile, bModified));
    EXPECT_FALSE(bModified);
    Edit(iFile, "q{}");
    EXPECT_TRUE(m_manager.IsModifiedFile(iFile, bModified));
    EXPECT_TRUE(bModified);
    // Set to the opposite of the last answer: a refused call must leave the caller's variable as
    // it was.
    bModified = false;
    EXPECT_FALSE(m_manager.IsModifiedFile(iFile + 100, bModified));
    EXPECT_FALSE(bModified);

    // Constructed but never started, so even its simplest questions have to be refused.
    ProjectManager unstarted;
    EXPECT_FALSE(unstarted.IsModifiedFile(0, bModified));
    EXPECT_FALSE(unstarted.Public_SaveProjectAll(0, 0));
}

TEST_F(SaveTest, AFolderOffersItsModifiedFilesWithTheSaveFlag)
{
    // The tree holds a nested folder, an empty one, an unmodified file, a link and a quick file,
    // so each rule of the listing has one node that tests it.
    const int iCss = m_build.Folder(m_iProject, m_iProject, ENT_Project, m_sSite + "css/");
    const int iSub = m_build.Folder(m_iProject, iCss, ENT_Folder, m_sSite + "css/sub/");
    const int iEmpty = m_build.Folder(m_iProject, iCss, ENT_Folder, m_sSite + "css/empty/");
    m_env.WriteFile("work/Site/css/a.css", "a");
    m_env.WriteFile("work/Site/css/sub/b.css", "b");
    m_env.WriteFile("work/Site/css/c.css", "c");
    m_env.WriteFile("elsewhere/t.css", "t");
    ASSERT_EQ(0, symlink((m_env.Root() + "elsewhere/t.css").c_str(), (m_sSite + "css/t.css").c_str()));
    const int iA = m_build.File(m_iProject, iCss, ENT_Folder, m_sSite + "css/a.css");
    const int iB = m_build.File(m_iProject, iSub, ENT_Folder, m_sSite + "css/sub/b.css");
    const int iC = m_build.File(m_iProject, iCss, ENT_Folder, m_sSite + "css/c.css");
    const int iLink =
        m_build.File(m_iProject, iCss, ENT_Folder, m_env.Root() + "elsewhere/t.css", ENT_FileLink, m_sSite + "css/t.css");
    // This file is never put on disk; a quick file can have text before it has been saved
    // anywhere.
    const int iQuick = m_build.File(m_iProject, iCss, ENT_Folder, m_sSite + "css/q.css");
    m_manager.FindFile(iQuick)->bQuickFile = true;
    for (const int iFile : {iA, iB, iLink, iQuick})
        Edit(iFile, "edited");

    std::map<int, SSaveFile> mFiles;
    ASSERT_TRUE(m_manager.GetFolderModifiedFiles(m_iProject, iCss, ENT_Folder, true, true, mFiles));
    // a.css, sub/b.css and the link remain. c.css is not modified, and the quick file is left out
    // by the arguments used here.
    ASSERT_EQ(3u, mFiles.size());
    EXPECT_EQ(0u, mFiles.count(iC));
    EXPECT_EQ(0u, mFiles.count(iQuick));
    EXPECT_EQ(m_sSite + "css/sub/b.css", mFiles.at(iB).sNodeName);
    // A link is listed under its own path in the project, not under its target's.
    EXPECT_EQ(m_sSite + "css/t.css", mFiles.at(iLink).sNodeName);
    EXPECT_TRUE(mFiles.at(iLink).bIsLink);
    for (const auto& entry : mFiles)
        EXPECT_TRUE(entry.second.bSaveFile && entry.second.bIsModified) << entry.first;

    std::map<int, SSaveFile> mWithQuick;
    ASSERT_TRUE(m_manager.GetFolderModifiedFiles(m_iProject, iCss, ENT_Folder, false, false, mWithQuick));
    // The same folder with both flags off: the quick file joins the other three, and no entry
    // comes ticked.
    EXPECT_EQ(4u, mWithQuick.size());
    EXPECT_FALSE(mWithQuick.at(iQuick).bSaveFile);

    std::map<int, SSaveFile> mNone;
    // A known folder with nothing to offer is a success with an empty list; only an unknown folder
    // or project gives false.
    EXPECT_TRUE(m_manager.GetFolderModifiedFiles(m_iProject, iEmpty, ENT_Folder, false, true, mNone));
    EXPECT_TRUE(mNone.empty());
    EXPECT_FALSE(m_manager.GetFolderModifiedFiles(m_iProject, iCss + 100, ENT_Folder, false, true, mNone));
    EXPECT_FALSE(m_manager.GetFolderModifiedFiles(m_iProject + 100, iCss, ENT_Folder, false, true, mNone));
    EXPECT_TRUE(mNone.empty());

    // Saving through the link writes its target.
    EXPECT_TRUE(m_manager.SaveFiles(m_iWindow, mFiles));
    EXPECT_EQ("edited", ReadFileText(m_env.Root() + "elsewhere/t.css"));
    EXPECT_EQ("edited", ReadFileText(m_sSite + "css/sub/b.css"));
    // The quick file was not in the list, so saving the list leaves its text unsaved.
    EXPECT_TRUE(Content(iQuick).bModified);
}

TEST_F(SaveTest, AQuickFileBecomesOrdinaryOnlyOnceItsLocationWasChosen)
{
    const int iChosen = DiskFile("chosen.html", "");
    const int iProvisional = DiskFile("provisional.html", "");
    for (const int iFile : {iChosen, iProvisional})
    {
        m_manager.FindFile(iFile)->bQuickFile = true;
        Edit(iFile, "<p>quick</p>");
    }
    // The only difference between the two files, so the different outcome below must come from
    // this flag.
    m_manager.FindFile(iChosen)->bQuickLocationChosen = true;

    std::map<int, SSaveFile> mFiles;
    // With true the quick files are left out, even the one whose location has been chosen.
    ASSERT_TRUE(m_manager.GetProjectModifiedFiles(m_iProject, true, mFiles));
    EXPECT_TRUE(mFiles.empty());

    EXPECT_TRUE(m_manager.SaveFile(m_iWindow, iChosen));
    EXPECT_TRUE(m_manager.SaveFile(m_iWindow, iProvisional));
    // Saving removes the quick mark only where the location was chosen. The provisional file is
    // written as well but stays a quick file.
    EXPECT_FALSE(m_manager.FindFile(iChosen)->bQuickFile);
    EXPECT_TRUE(m_manager.FindFile(iChosen)->bQuickLocationChosen);
    EXPECT_TRUE(m_manager.FindFile(iProvisional)->bQuickFile);
    EXPECT_EQ("<p>quick</p>", ReadFileText(m_sSite + "provisional.html"));
}

TEST_F(SaveTest, SavingAProjectWritesEveryModifiedFileAndTheProjectFile)
{
    const int iA = DiskFile("a.html", "a");
    const int iB = DiskFile("b.html", "b");
    DiskFile("c.html", "c");
    Edit(iA, "A");
    Edit(iB, "B");
    // c.html is not modified, so its old time must still be there after the project is saved.
    SetDiskTime(m_sSite + "c.html", kOldTime);
    EXPECT_TRUE(m_manager.SaveProjectAll(m_iWindow, m_iProject));
    EXPECT_EQ("A", ReadFileText(m_sSite + "a.html"));
    EXPECT_EQ("B", ReadFileText(m_sSite + "b.html"));
    EXPECT_EQ(kOldTime, DiskTime(m_sSite + "c.html"));
    EXPECT_NE(std::string::npos, ReadFileText(m_sSite + "Site.lwp").find("a.html"));
    // One message for each modified file, in the order the files were added; c.html gets none.
    EXPECT_EQ((std::vector<int>{iA, iB}), ModifyStateFiles());

    Edit(iA, "AA");
    EXPECT_TRUE(m_manager.Public_SaveProjectAll(m_iWindow, m_iProject));
    EXPECT_EQ("AA", ReadFileText(m_sSite + "a.html"));

    // The asking form saves the ticked files only, then the project file.
    Edit(iA, "A3");
    Edit(iB, "B3");
    std::map<int, SSaveFile> mFiles;
    ASSERT_TRUE(m_manager.GetProjectModifiedFiles(m_iProject, false, mFiles));
    mFiles.at(iB).bSaveFile = true;
    // With the project file gone, finding it again below proves that this call wrote it.
    ASSERT_EQ(0, unlink((m_sSite + "Site.lwp").c_str()));
    EXPECT_TRUE(m_manager.SaveProjectAsk(m_iWindow, m_iProject, mFiles));
    // The edit "A3" was not ticked, so the disk still has the text of the save before.
    EXPECT_EQ("AA", ReadFileText(m_sSite + "a.html"));
    EXPECT_EQ("B3", ReadFileText(m_sSite + "b.html"));
    EXPECT_TRUE(Exists(m_sSite + "Site.lwp"));
}

// The folder a file was read from has become a regular file: the write
// fails, and nothing is taken for saved.
TEST_F(SaveTest, AWriteIntoAFolderThatBecameAFileKeepsEverything)
{
    m_build.Folder(m_iProject, m_iProject, ENT_Project, m_sSite + "css/");
    m_env.WriteFile("work/Site/css/a.css", "p{}");
    const int iFile = m_build.File(m_iProject, m_iProject, ENT_Project, m_sSite + "css/a.css");
    Edit(iFile, "q{}");
    // Set to a known value so that ExpectUnsaved can tell if the failed save touched it.
    Content(iFile).tLastSave = kOldTime;
    ASSERT_TRUE(RemoveTree(m_sSite + "css"));
    m_env.WriteFile("work/Site/css", "a file now");

    EXPECT_FALSE(m_manager.SaveFile(m_iWindow, iFile));
    ExpectUnsaved(iFile, "q{}", kOldTime);
    const std::string sPrefix = "The document \"" + m_sSite + "css/a.css\" could not be saved: ";
    EXPECT_EQ(sPrefix, AlertText().substr(0, sPrefix.size()));
    // The system's own reason is part of the alert. The text is therefore compared in pieces, its
    // fixed beginning first and then the cause.
    EXPECT_NE(std::string::npos, AlertText().find("Not a directory"));
    EXPECT_EQ('.', AlertText().back());
    EXPECT_EQ("Error", m_callback.First<SShowGenericAlert>(EPM_ShowGenericAlert)->messageText);
    EXPECT_EQ("a file now", ReadFileText(m_sSite + "css"));

    // A list goes on past the failed entry and answers false.
    const int iOther = DiskFile("b.css", "b{}");
    Edit(iOther, "B{}");
    std::map<int, SSaveFile> mFiles;
    ASSERT_TRUE(m_manager.GetProjectModifiedFiles(m_iProject, false, mFiles));
    for (auto& entry : mFiles)
        entry.second.bSaveFile = true;
    ASSERT_EQ(2u, mFiles.size());
    // The result covers the whole list: one failure makes it false, even though b.css is written.
    EXPECT_FALSE(m_manager.SaveFiles(m_iWindow, mFiles));
    EXPECT_EQ("B{}", ReadFileText(m_sSite + "b.css"));
    EXPECT_TRUE(Content(iFile).bModified);
    // One alert from the single save earlier and one from the list, which reports the failed file
    // only once.
    EXPECT_EQ(2u, m_callback.Count(EPM_ShowGenericAlert));
}

// A write cut half-way by the file-size limit leaves the old file whole.
TEST_F(SaveTest, AWriteCutHalfWayLeavesTheOldFileIntact)
{
    const int iFile = DiskFile("big.html", "old text");
    const int iOther = DiskFile("small.html", "s");
    // Four times the limit set below, so the write stops after 64 KiB of 256 KiB.
    Edit(iFile, std::string(256 * 1024, 'x'));
    Edit(iOther, "S");
    Content(iFile).tLastSave = kOldTime;

    rlimit old{};
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &old));
    // Only the soft limit is lowered. The hard limit stays, so the old value can be put back
    // without special rights.
    rlimit small = old;
    small.rlim_cur = 64 * 1024;
    // By default this signal ends the process. Once it is ignored, the oversized write fails with
    // an error that the manager can report.
    void (*pOldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
    // The result is stored and the limit lifted before the first check, because the limit holds
    // for the whole process, including a test log written to a file.
    const bool bSaved = m_manager.SaveProjectAll(m_iWindow, m_iProject);
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, pOldHandler);

    EXPECT_FALSE(bSaved);
    ExpectUnsaved(iFile, std::string(256 * 1024, 'x'), kOldTime);
    EXPECT_EQ("old text", ReadFileText(m_sSite + "big.html"));
    EXPECT_NE(std::string::npos, AlertText().find("File too large")) << AlertText();
    // The other file and the project file were still written.
    EXPECT_EQ("S", ReadFileText(m_sSite + "small.html"));
    // The failure of the first file must not stop the project's remaining files from being saved.
    EXPECT_FALSE(Content(iOther).bModified);
    EXPECT_NE(std::string::npos, ReadFileText(m_sSite + "Site.lwp").find("small.html"));
    EXPECT_EQ(std::vector<int>{iOther}, ModifyStateFiles());
    // No temporary file is left beside it.
    EXPECT_EQ((std::vector<std::string>{"Site.lwp", "big.html", "small.html"}), Names(m_sSite));
}

// One encoding to run the form test with. The name becomes part of the test's name, where
// googletest allows only letters, digits and underscores, each name once.
struct SFormCase
{
    const char* pszName;
    ETF_Encoding eEncoding;
};

class SaveFormTest : public SaveTest, public ::testing::WithParamInterface<SFormCase>
{
};

// Only the edited bytes change, whatever form the file was read in.
TEST_P(SaveFormTest, OnlyTheEditedBytesChange)
{
    const ETF_Encoding eEncoding = GetParam().eEncoding;
    // Both special characters exist in Latin-1, so one text fits all the encodings. There E9 is
    // followed by a blank, which is not valid UTF-8, so the file cannot be mistaken for it. The
    // mixed line ends must survive unchanged as well.
    const std::u32string sBefore = U"caf\u00e9 \u00bd\r\nline two\n";
    const std::u32string sAfter = U"caf\u00e9 \u00bd\r\nline 2\n";
    const int iFile = DiskFile("page.html", Bytes(sBefore, eEncoding));
    ASSERT_TRUE(m_manager.LoadFileContent(iFile));
    // In memory the text is plain UTF-8 in all the cases and does not include a byte order mark.
    ASSERT_EQ(Utf8(sBefore), Content(iFile).sText);
    ASSERT_EQ(eEncoding, Content(iFile).textForm.eEncoding);

    Edit(iFile, Utf8(sAfter));
    EXPECT_TRUE(m_manager.SaveFile(m_iWindow, iFile));
    // The whole file is compared, so the byte order mark has to be written back too.
    EXPECT_EQ(Bytes(sAfter, eEncoding), ReadFileText(m_sSite + "page.html"));
    EXPECT_FALSE(Content(iFile).bModified);
}

// Each run is named after its encoding, such as
// Forms/SaveFormTest.OnlyTheEditedBytesChange/Utf16LE, so a failure shows the form at once.
INSTANTIATE_TEST_SUITE_P(Forms, SaveFormTest,
                         ::testing::Values(SFormCase{"Utf8", ETF_Utf8}, SFormCase{"Utf8Bom", ETF_Utf8Bom},
                                           SFormCase{"Utf16LE", ETF_Utf16LE}, SFormCase{"Utf16BE", ETF_Utf16BE},
                                           SFormCase{"Utf32LE", ETF_Utf32LE}, SFormCase{"Utf32BE", ETF_Utf32BE},
                                           SFormCase{"Latin1", ETF_Latin1}),
                         [](const ::testing::TestParamInfo<SFormCase>& info) { return info.param.pszName; });

TEST_F(SaveTest, AUtf16FileTakesCharactersBeyondLatin1)
{
    const int iFile = DiskFile("page.html", Bytes(U"price", ETF_Utf16BE));
    // The euro sign is 0x20AC, too large for Latin-1 but an ordinary unit in UTF-16. It must be
    // stored as 20 AC, without a change of encoding.
    Edit(iFile, Utf8(U"price \u20ac"));
    EXPECT_TRUE(m_manager.SaveFile(m_iWindow, iFile));
    EXPECT_EQ(Bytes(U"price \u20ac", ETF_Utf16BE), ReadFileText(m_sSite + "page.html"));
}

TEST_F(SaveTest, ATextCutAtANulIsNotWritten)
{
    // The length is given because the literal would otherwise end at its NUL and lose "def".
    const std::string sBytes("abc\0def", 7);
    const int iFile = DiskFile("data.html", sBytes);
    // Only "abc" could be shown. Writing the edited "abcX" would silently drop the bytes after the
    // NUL, so the save has to refuse.
    Edit(iFile, "abcX");
    Content(iFile).tLastSave = kOldTime;
    EXPECT_FALSE(m_manager.SaveFile(m_iWindow, iFile));
    ExpectUnsaved(iFile, "abcX", kOldTime);
    EXPECT_EQ("The document \"" + m_sSite +
                  "data.html\" holds NUL bytes; only the text before the first one could be shown, so it was not saved.",
              AlertText());
    EXPECT_EQ(sBytes, ReadFileText(m_sSite + "data.html"));
    // The lower-level save must refuse as well, since it can be called without SaveFile around it.
    EXPECT_FALSE(m_manager.SaveFileInFS(iFile));
    EXPECT_EQ(sBytes, ReadFileText(m_sSite + "data.html"));
}

TEST_F(SaveTest, ALatin1FileRefusesTheEuroSignAndSaveAsWritesUtf8)
{
    // A lone E9 at the end is not valid UTF-8, so the file is read as ISO-8859-1.
    const int iFile = DiskFile("price.html", "caf\xE9");
    // The UTF-8 bytes of the old word followed by a euro sign: C3 A9 still fits one Latin-1 byte,
    // E2 82 AC does not.
    Edit(iFile, "caf\xC3\xA9 \xE2\x82\xAC");
    Content(iFile).tLastSave = kOldTime;
    EXPECT_FALSE(m_manager.SaveFile(m_iWindow, iFile));
    ExpectUnsaved(iFile, "caf\xC3\xA9 \xE2\x82\xAC", kOldTime);
    EXPECT_EQ("The document \"" + m_sSite +
                  "price.html\" was read as ISO-8859-1 and now holds characters that encoding cannot store, so it "
                  "was not saved. Save As writes a UTF-8 copy.",
              AlertText());
    EXPECT_EQ("caf\xE9", ReadFileText(m_sSite + "price.html"));

    EXPECT_TRUE(m_manager.SaveFileAsInFS(iFile, m_sSite + "price-utf8.html"));
    EXPECT_EQ("caf\xC3\xA9 \xE2\x82\xAC", ReadFileText(m_sSite + "price-utf8.html"));
    // Writing a copy does not save the document itself, so it stays marked as modified.
    EXPECT_TRUE(Content(iFile).bModified);
}

TEST_F(SaveTest, SaveAsOfALinkMakesALinkToItsTarget)
{
    m_env.WriteFile("elsewhere/t.css", "t");
    const std::string sTarget = m_env.Root() + "elsewhere/t.css";
    ASSERT_EQ(0, symlink(sTarget.c_str(), (m_sSite + "t.css").c_str()));
    const int iLink = m_build.File(m_iProject, m_iProject, ENT_Project, sTarget, ENT_FileLink, m_sSite + "t.css");

    // The new path becomes another symbolic link, and the target's text is not copied.
    EXPECT_TRUE(m_manager.SaveFileAsInFS(iLink, m_sSite + "u.css"));
    char buffer[512] = {};
    // readlink adds no terminating NUL. The buffer is zeroed and its last byte held back, so the
    // result is always a proper string.
    ASSERT_GT(readlink((m_sSite + "u.css").c_str(), buffer, sizeof(buffer) - 1), 0);
    // The new link leads straight to the target, not by way of the old link.
    EXPECT_EQ(sTarget, buffer);

    ASSERT_EQ(0, unlink(sTarget.c_str()));
    // Without its target the link would lead nowhere, so nothing may be created at the new path.
    EXPECT_FALSE(m_manager.SaveFileAsInFS(iLink, m_sSite + "v.css"));
    EXPECT_FALSE(Exists(m_sSite + "v.css"));
}

TEST_F(SaveTest, AFileThatCannotBeReadIsNotOverwrittenWithNothing)
{
    const int iFile = DiskFile("a.html", "keep");
    Content(iFile).bModified = true; // marked, never loaded
    ASSERT_EQ(0, chmod((m_sSite + "a.html").c_str(), 0));
    // Root can read the file whatever its mode. The failure cannot be produced then, so the test
    // is skipped.
    if (access((m_sSite + "a.html").c_str(), R_OK) == 0)
        GTEST_SKIP() << "the file stays readable for this user";
    // The content is marked but its text was never loaded. Writing it as it stands would empty the
    // file.
    EXPECT_FALSE(m_manager.SaveFile(m_iWindow, iFile));
    // The mode has to be restored before the text can be read back for the comparison.
    chmod((m_sSite + "a.html").c_str(), 0644);
    EXPECT_EQ("keep", ReadFileText(m_sSite + "a.html"));
    EXPECT_TRUE(Content(iFile).bModified);
}

// A long page is left to the editor that shows it. While that editor cannot
// be read, its edited text is not saved, and never replaced by the disk's
// copy: once the editor answers again, a save writes what it shows.
TEST_F(SaveTest, AnEditedLongPageWhoseEditorCannotBeReadIsNeverSavedFromTheDisk)
{
    // Three megabytes, long enough for the manager to leave the text in the editor instead of
    // keeping its own copy.
    const std::string sOld(3 * 1024 * 1024, 'a');
    const std::string sEdited = sOld + "typed";
    const int iFile = DiskFile("long.html", sOld);
    // Editor 0 is set up as the window's main editor showing this file, and the neighbours answer
    // for its text.
    m_manager.FindInterface(m_iWindow)->iMainEditorID = 0;
    m_pNeighbours->m_iActiveInterface = m_iWindow;
    m_pNeighbours->m_mEditorFile[0] = iFile;
    m_pNeighbours->m_mEditorText[0] = sEdited;
    m_manager.LoadFileContent(iFile);
    ASSERT_TRUE(m_manager.OnCurTextModified(0));
    ASSERT_TRUE(m_manager.OnEditorTextWhole(0));
    // Runs the work already queued in the GLib main loop without waiting for more, so the handling
    // of the two editor notices is finished before the state is checked.
    while (g_main_context_iteration(nullptr, FALSE))
    {
    }
    ASSERT_TRUE(Content(iFile).bTextInEditor);

    // From here on the editor gives no text for the file, although the content still relies on it.
    m_pNeighbours->m_mEditorText.erase(0);
    EXPECT_FALSE(m_manager.SaveFile(m_iWindow, iFile));
    // Asked twice, because a first failure must not leave a state in which the second attempt
    // takes the disk's text for the edited one.
    EXPECT_FALSE(m_manager.SaveFile(m_iWindow, iFile));
    EXPECT_TRUE(Content(iFile).bModified);
    // Compared with == inside EXPECT_TRUE, so a failure does not print megabytes of text.
    EXPECT_TRUE(ReadFileText(m_sSite + "long.html") == sOld);

    m_pNeighbours->m_mEditorText[0] = sEdited;
    EXPECT_TRUE(m_manager.SaveFile(m_iWindow, iFile));
    EXPECT_TRUE(ReadFileText(m_sSite + "long.html") == sEdited);
    EXPECT_FALSE(Content(iFile).bModified);

    // Saved, the text the editor cannot give is the disk's again.
    m_pNeighbours->m_mEditorText.erase(0);
    std::string sRead;
    // Nothing is unsaved any more, so reading from the disk is allowed again and gives the edited
    // text.
    EXPECT_TRUE(m_manager.GetFileContent(iFile, sRead));
    EXPECT_TRUE(sRead == sEdited) << sRead.size() << " bytes";
}

TEST_F(SaveTest, TrackingChangesOffIgnoresTheEditorAndTellsTheBookmarks)
{
    const int iFile = DiskFile("a.html", "a");
    SInterface* pWindow = m_manager.FindInterface(m_iWindow);
    pWindow->iMainEditorID = 0;
    m_pNeighbours->m_iActiveInterface = m_iWindow;
    m_pNeighbours->m_mEditorFile[0] = iFile;
    m_pNeighbours->m_mEditorText[0] = "typed";

    EXPECT_TRUE(m_manager.TrackChanges(false));
    // With tracking off the editor's notice is refused and the content stays unmarked, although
    // the editor's text differs from the disk.
    EXPECT_FALSE(m_manager.OnCurTextModified(0));
    EXPECT_FALSE(Content(iFile).bModified);
    EXPECT_TRUE(m_manager.TrackChanges(true));
    EXPECT_TRUE(m_manager.OnCurTextModified(0));
    EXPECT_TRUE(Content(iFile).bModified);
    // Each switch is passed on once, in order, with 0 for off and 1 for on.
    EXPECT_EQ((std::vector<std::string>{"BookmarksTrackChanges 0", "BookmarksTrackChanges 1"}),
              m_pNeighbours->Calls("BookmarksTrackChanges"));
}

TEST_F(SaveTest, SavingFirstBeforeATemplateSavesTheProject)
{
    const int iFile = DiskFile("index.html", "<p>old</p>");
    Edit(iFile, "<p>new</p>");
    // The project has unsaved text, so the question about saving comes before the dialog for the
    // template's name.
    ASSERT_TRUE(m_manager.OnProjectSaveAsTemplate(m_iWindow, m_iProject));
    ASSERT_EQ(1u, m_callback.Count(EPM_ShowSaveAsTemplateSaveProjectDialog));

    // Declining to save still leads on to the name dialog; only the disk keeps the old text.
    EXPECT_TRUE(m_manager.OnProjectSaveAsTemplateSaveProjectDialogOK(false));
    EXPECT_EQ("<p>old</p>", ReadFileText(m_sSite + "index.html"));
    EXPECT_EQ(1u, m_callback.Count(EPM_ShowProjectSaveAsTemplateDialog));

    EXPECT_TRUE(m_manager.OnProjectSaveAsTemplateSaveProjectDialogOK(true));
    EXPECT_EQ("<p>new</p>", ReadFileText(m_sSite + "index.html"));
    EXPECT_FALSE(Content(iFile).bModified);
    EXPECT_EQ(2u, m_callback.Count(EPM_ShowProjectSaveAsTemplateDialog));

    // A save that fails stops before the name dialog.
    Edit(iFile, std::string("x\0y", 3));
    // Set by hand to make the next save refuse, as it does for a file whose text was cut while
    // reading.
    Content(iFile).textForm.bCutAtNul = true;
    EXPECT_FALSE(m_manager.OnProjectSaveAsTemplateSaveProjectDialogOK(true));
    // Still two from the earlier answers: a template must not be made from files that lack the
    // latest text.
    EXPECT_EQ(2u, m_callback.Count(EPM_ShowProjectSaveAsTemplateDialog));
    EXPECT_EQ(1u, m_callback.Count(EPM_ShowGenericAlert));

    ProjectManager unstarted;
    EXPECT_FALSE(unstarted.OnProjectSaveAsTemplateSaveProjectDialogOK(true));
}

// "Save" in the close question after a failed save: the file stays open
// with its text and its mark; once the folder is back, the same answer
// saves and closes.
TEST_F(SaveTest, SaveInTheCloseQuestionAfterAFailedSaveKeepsTheText)
{
    m_build.Folder(m_iProject, m_iProject, ENT_Project, m_sSite + "css/");
    m_env.WriteFile("work/Site/css/a.css", "p{}");
    const int iFile = m_build.File(m_iProject, m_iProject, ENT_Project, m_sSite + "css/a.css");
    SInterface* pWindow = m_manager.FindInterface(m_iWindow);
    // Editor 1 is the window's second editor and has the file open. The window's list, the
    // neighbours' editor and the active file must all agree, so that OnCloseFile finds this file.
    pWindow->iMainEditorID = 0;
    pWindow->iEditor2ID = 1;
    pWindow->lOpenFiles.push_back({iFile, 1});
    m_pNeighbours->m_mEditorFile[1] = iFile;
    m_pNeighbours->m_iActiveEditorFile = iFile;
    Edit(iFile, "q{}");
    ASSERT_TRUE(RemoveTree(m_sSite + "css"));
    m_env.WriteFile("work/Site/css", "a file now");

    ASSERT_TRUE(m_manager.OnCloseFile(m_iWindow));
    ASSERT_EQ(1u, m_callback.Count(EPM_ShowCloseFileDialog));
    m_manager.OnCloseFileDialogOK(true);
    // The failed save has to stop the close, since the edited text exists nowhere but in this open
    // file.
    ASSERT_EQ(1u, m_manager.FindInterface(m_iWindow)->lOpenFiles.size());
    EXPECT_EQ(iFile, m_manager.FindInterface(m_iWindow)->lOpenFiles.front().iFileID);
    EXPECT_TRUE(Content(iFile).bModified);
    EXPECT_TRUE(Content(iFile).bLoaded);
    EXPECT_EQ("q{}", Content(iFile).sText);
    EXPECT_EQ(0u, m_callback.Count(EPM_CloseFile));
    // The user is told about the failed save exactly once.
    EXPECT_EQ(1u, m_callback.Count(EPM_ShowGenericAlert));

    ASSERT_EQ(0, unlink((m_sSite + "css").c_str()));
    // The folder comes back empty, so the second save has to create a.css anew from the text kept
    // in memory.
    ASSERT_EQ(0, mkdir((m_sSite + "css").c_str(), 0755));
    ASSERT_TRUE(m_manager.OnCloseFile(m_iWindow));
    EXPECT_TRUE(m_manager.OnCloseFileDialogOK(true));
    EXPECT_EQ("q{}", ReadFileText(m_sSite + "css/a.css"));
    EXPECT_TRUE(m_manager.FindInterface(m_iWindow)->lOpenFiles.empty());
    // Counted over the whole test: only the second answer closed the file.
    EXPECT_EQ(1u, m_callback.Count(EPM_CloseFile));
}
} // namespace
