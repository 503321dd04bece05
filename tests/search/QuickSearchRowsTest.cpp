// The quick file search's rows without a display: match points as characters,
// equal names told apart, the filter's input and rows, moves and keys.
#include "FileNamesMatchedList.h"
#include "FileSearchItem.h"
#include "MacKeys.h"
#include "QuickSearchKeys.h"
#include "QuickSearchRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Makes a valid record whose name is the part after the last slash: "/p/b.css" gives "b.css". With
// no slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
SFileInfoExt File(int iId, const std::string& sPath, long lTime = 0)
{
    SFileInfoExt file;
    file.iFileID = iId;
    file.sFilePath = sPath;
    file.sFileName = sPath.substr(sPath.rfind('/') + 1);
    file.lFileSystemLastSave = lTime;
    file.bIsValid = true;
    return file;
}

// Files of one name share one vector in the order they are added. That order matters: the first
// one added is the one whose time stands for the name in newest-first order.
void Add(FilesInfoMap& files, const SFileInfoExt& file)
{
    files[file.sFileName].push_back(file);
}

std::vector<std::string> Labels(const std::vector<FileSearchItem>& vRows)
{
    std::vector<std::string> vLabels;
    for (const FileSearchItem& row : vRows)
        vLabels.push_back(row.label());
    return vLabels;
}

// One letter in two spellings, three bytes against two. They differ as bytes and become equal only
// in form C, which the tests on decomposed names rely on.
const std::string kDecomposedE = "e\xCC\x81";  // e and a combining acute
const std::string kPrecomposedE = "\xC3\xA9"; // é
} // namespace

// Byte positions become the numbers of the characters that hold them.
TEST(QuickSearchRowsTest, MatchPointsCountCharactersOfTheLabel)
{
    struct SCase
    {
        const char* pszWhy;
        std::string sLabel;
        std::vector<unsigned int> vBytes;
        std::vector<unsigned int> vCharacters;
    };
    // In the second case the bytes are 0-1 for the first letter, 2 for t and 3-4 for the last, so
    // bytes 2 and 3 become characters 1 and 2. Two points in one letter give one number, and a
    // point past the end is dropped. Some literals are split because a hex escape swallows every
    // hex digit after it: "\xAC" followed directly by b would be read as one longer escape.
    const SCase cases[] = {
        {"ascii", "index.html", {0, 2, 6}, {0, 2, 6}},
        {"after a two-byte letter", "\xC3\xA9t\xC3\xA9.css", {2, 3}, {1, 2}},
        {"two points inside one letter", "a\xC3\xA9z", {1, 2, 3}, {1, 2}},
        {"after a three-byte character", "\xE2\x82\xAC" "b", {3}, {1}},
        {"inside a four-byte character", "\xF0\x9F\x98\x80" "x", {2, 4}, {0, 1}},
        {"a point past the label", "ab", {1, 7}, {1}},
        {"a stray continuation byte counts alone", "\x80" "a", {1}, {1}},
        {"a lead byte cut off at the end", "a\xE2", {1}, {1}},
    };
    for (const SCase& c : cases)
    {
        FileSearchItem item;
        item.setLabel(c.sLabel);
        item.setMatchPoints(c.vBytes);
        EXPECT_EQ(item.matchPoints(), c.vCharacters) << c.pszWhy;
    }
}

// Points set before the label wait for it; a later label keeps them.
TEST(QuickSearchRowsTest, MatchPointsAreConvertedOnce)
{
    FileSearchItem item;
    // With no label there is nothing to count against, so the points come back as the bytes that
    // were set.
    item.setMatchPoints({2, 3});
    EXPECT_EQ(item.matchPoints(), (std::vector<unsigned int>{2, 3}));
    item.setLabel("\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(item.matchPoints(), (std::vector<unsigned int>{1, 2}));
    // The label now starts with the same text, so a second conversion would show: taken as bytes
    // again, 1 lies in the first letter and 2 is the t, which would give 0 and 1 instead of 1 and
    // 2.
    item.setLabel("\xC3\xA9t\xC3\xA9 - \xC3\xA9/b");
    EXPECT_EQ(item.matchPoints(), (std::vector<unsigned int>{1, 2}));
}

TEST(QuickSearchRowsTest, EqualNamesAreToldApartByTheirFolders)
{
    struct SCase
    {
        const char* pszWhy;
        std::vector<std::string> vPaths;
        std::vector<std::string> vLabels;
    };
    // Folders are added from the nearest one upwards until the rows differ, and all rows of the
    // name get the same depth: in the last case y/b is shown although b alone would be unique. A
    // path that runs out of folders first is shown whole with its leading slash, as "/s" is beside
    // "t/s". Identical paths never differ, so they too are shown whole.
    const SCase cases[] = {
        {"the parents differ", {"/s/a/index.html", "/s/b/index.html"}, {"index.html - a", "index.html - b"}},
        {"the grandparents differ",
         {"/s/a/site/index.html", "/s/b/site/index.html"},
         {"index.html - a/site", "index.html - b/site"}},
        {"the same path twice", {"/s/a/site/index.html", "/s/a/site/index.html"},
         {"index.html - /s/a/site", "index.html - /s/a/site"}},
        {"one folder holds the other",
         {"/s/index.html", "/t/s/index.html"},
         {"index.html - /s", "index.html - t/s"}},
        {"doubled and trailing slashes end",
         {"/s//a/site/index.html", "/s/a/site/index.html/", "//s/a//site//index.html"},
         {"index.html - /s/a/site", "index.html - /s/a/site", "index.html - /s/a/site"}},
        {"relative paths with nothing left",
         {"index.html", "index.html"},
         {"index.html", "index.html"}},
        {"three rows, two alike", {"/x/a/index.html", "/y/a/index.html", "/y/b/index.html"},
         {"index.html - x/a", "index.html - y/a", "index.html - y/b"}},
    };
    for (const SCase& c : cases)
    {
        std::vector<FileSearchItem> vRows(c.vPaths.size());
        for (size_t u = 0; u < vRows.size(); ++u)
        {
            // The rows start with equal labels; only the path in m_sFilename can tell them apart.
            vRows[u].setLabel("index.html");
            vRows[u].m_sFilename = c.vPaths[u];
        }
        // Works in place: it rewrites the labels of the rows it is given.
        QuickSearchRows::solveEqualNames(vRows);
        EXPECT_EQ(Labels(vRows), c.vLabels) << c.pszWhy;
    }
}

// Holds the project's files, the rows and the filter for one test. A test fills m_files and calls
// Run, or calls build and filter itself when it needs to control what is kept between searches.
class QuickSearchFilterTest : public testing::Test
{
protected:
    // Builds the rows anew from m_files, filters them and returns copies, so a result stays usable
    // after the next Run has replaced the rows.
    std::vector<FileSearchItem> Run(const std::string& sTyped, bool bCaseSensitive = false, bool bAlphabetical = true)
    {
        m_rows.build(m_files);
        m_rows.filter(m_filter, sTyped, bCaseSensitive, bAlphabetical);
        std::vector<FileSearchItem> vRows;
        for (size_t u = 0; u < m_rows.rowCount(); ++u)
            vRows.push_back(*m_rows.row(u));
        // Asking one past the last row must give null and not fail.
        EXPECT_EQ(m_rows.row(m_rows.rowCount()), nullptr);
        return vRows;
    }

    FilesInfoMap m_files;
    QuickSearchRows m_rows;
    // Reused by each Run of a test, so later searches go through a filter that has already been
    // used.
    FileNamesMatchedList m_filter;
};

// "*" lists every file of every name, in the chosen order; the match points
// of a typed text follow the label.
TEST_F(QuickSearchFilterTest, RowsFollowTheFiltersOrderWithEveryFileOfAName)
{
    Add(m_files, File(1, "/p/b.css", 30));
    Add(m_files, File(2, "/p/a/index.html", 10));
    Add(m_files, File(3, "/p/b/index.html", 10));
    Add(m_files, File(4, "/p/c.js", 20));
    EXPECT_EQ(Labels(Run("*")), (std::vector<std::string>{"b.css", "c.js", "index.html - a", "index.html - b"}));
    // The times 30, 20 and 10 fall in name order, so newest first gives the same list as the
    // alphabetical run.
    EXPECT_EQ(Labels(Run("*", false, false)), (std::vector<std::string>{"b.css", "c.js", "index.html - a", "index.html - b"}));
    // A row asked for before the others of its name is still told apart.
    m_rows.filter(m_filter, "*", false, true);
    // The rows are filtered again without a new build, and row 3 is then asked for before row 2.
    ASSERT_EQ(m_rows.rowCount(), 4u);
    EXPECT_EQ(m_rows.row(3)->label(), "index.html - b");
    EXPECT_EQ(m_rows.row(2)->label(), "index.html - a");
    // The typed letters need not be neighbours: in index.html the i is character 0 and the x is
    // character 4. The folder is added behind the name, so it does not shift these points.
    const std::vector<FileSearchItem> vRows = Run("ix");
    ASSERT_EQ(vRows.size(), 2u);
    EXPECT_EQ(vRows[1].m_iItemId, 3);
    EXPECT_EQ(vRows[1].matchPoints(), (std::vector<unsigned int>{0, 4}));
    EXPECT_TRUE(vRows[1].isFile());
}

// Keystrokes that add to the text run over the names kept last; every step
// lists what a search from scratch lists, ties in the order included.
TEST_F(QuickSearchFilterTest, TypingOnGivesTheRowsOfASearchFromScratch)
{
    // The names differ in case, hold an accented letter or a literal star, and nearly all share
    // the time 100, so newest first has many ties to settle.
    for (const char* pszPath : {"/p/Index.html", "/p/index.html", "/q/index.html", "/p/inline.css", "/p/mine.js",
                                "/p/I\xC3\xA9n.txt", "/p/ndx.php", "/p/Z*in.txt"})
        Add(m_files, File(static_cast<int>(m_files.size()), pszPath, 100));
    // The byte FF cannot occur in UTF-8, so this name tests the search on text that cannot be
    // decoded.
    Add(m_files, File(50, "/p/bad\xFFin.html", 7));
    struct SStep
    {
        std::string sTyped;
        bool bCaseSensitive, bAlphabetical;
    };
    // The steps lengthen and shorten the text, switch case and order in between, and stop once in
    // the middle of a two-byte letter. "zzz" leaves no names, so "zzzi" continues from nothing,
    // and the "n" after it must find names again.
    const SStep steps[] = {
        {"i", false, true},  {"in", false, true}, {"ind", false, true}, {"in", false, true},  {"in", true, true},
        {"ind", true, true}, {"ind", true, false}, {"i", false, false}, {"i\xC3", false, false},
        {"i\xC3\xA9", false, false}, {"*", false, true}, {"*i", false, true}, {"zzz", false, true},
        {"zzzi", false, true}, {"n", false, true}, {"i", true, true}, {"in", false, true}, {"ind", false, false},
    };
    // Built once, outside the loop, so that each step can start from what the step before it kept.
    m_rows.build(m_files);
    for (const SStep& step : steps)
    {
        m_rows.filter(m_filter, step.sTyped, step.bCaseSensitive, step.bAlphabetical);
        std::vector<std::string> vTyped;
        // The id is added to the label so that a swap of two files is noticed even where their
        // labels look alike.
        for (size_t u = 0; u < m_rows.rowCount(); ++u)
            vTyped.push_back(m_rows.row(u)->label() + " #" + std::to_string(m_rows.row(u)->m_iItemId));
        // New rows and a new filter in each step: nothing from earlier keystrokes can reach the
        // expected list.
        QuickSearchRows fresh;
        FileNamesMatchedList freshFilter;
        fresh.build(m_files);
        fresh.filter(freshFilter, step.sTyped, step.bCaseSensitive, step.bAlphabetical);
        std::vector<std::string> vFresh;
        for (size_t u = 0; u < fresh.rowCount(); ++u)
            vFresh.push_back(fresh.row(u)->label() + " #" + std::to_string(fresh.row(u)->m_iItemId));
        EXPECT_EQ(vTyped, vFresh) << step.sTyped;
    }
}

// Newest first goes by the disk time of a name's first file.
TEST_F(QuickSearchFilterTest, NewestFirstUsesTheFirstFilesTime)
{
    Add(m_files, File(1, "/p/old.css", 10));
    Add(m_files, File(2, "/p/new.css", 50));
    EXPECT_EQ(Labels(Run("css", false, false)), (std::vector<std::string>{"new.css", "old.css"}));
}

// The placeholder counts as a row, so callers must check isFile or the id -1 before they open
// anything.
TEST_F(QuickSearchFilterTest, NothingMatchedGivesOneRowThatIsNoFile)
{
    Add(m_files, File(1, "/p/index.html"));
    // The first text is valid but in no name; the second is not UTF-8 at all. Both must end in the
    // same single row.
    for (const std::string& sTyped : {std::string("zzz"), std::string("\xFF\xFE")})
    {
        const std::vector<FileSearchItem> vRows = Run(sTyped);
        ASSERT_EQ(vRows.size(), 1u);
        EXPECT_EQ(vRows[0].label(), "No Results Found");
        EXPECT_FALSE(vRows[0].isFile());
        EXPECT_EQ(vRows[0].m_iItemId, -1);
    }
    // Even "*", which otherwise lists everything, gives the placeholder when there are no files.
    m_files.clear();
    EXPECT_EQ(Labels(Run("*")), (std::vector<std::string>{"No Results Found"}));
}

// A name the project stores decomposed is matched in form C and still lists
// its file; the typed letter is one character of the label.
TEST_F(QuickSearchFilterTest, DecomposedNamesListTheirFiles)
{
    // The folder is stored decomposed as well, so the path check below shows that the whole path
    // is put in form C and not only the name.
    Add(m_files, File(7, "/p/caf" + kDecomposedE + "/men" + kDecomposedE + ".html"));
    Add(m_files, File(8, "/p/plain.html"));
    const std::vector<FileSearchItem> vRows = Run("n" + kPrecomposedE);
    ASSERT_EQ(vRows.size(), 1u);
    EXPECT_EQ(vRows[0].m_iItemId, 7);
    EXPECT_EQ(vRows[0].label(), "men" + kPrecomposedE + ".html");
    EXPECT_EQ(vRows[0].m_sFilename, "/p/caf" + kPrecomposedE + "/men" + kPrecomposedE + ".html");
    // Characters are m 0, e 1, n 2 and the accented letter 3. The plain e before the n is not
    // matched.
    EXPECT_EQ(vRows[0].matchPoints(), (std::vector<unsigned int>{2, 3}));
}

// Two stored names that are equal in form C each list their own files once.
TEST_F(QuickSearchFilterTest, NamesEqualInFormCKeepTheirOwnFiles)
{
    // The names differ as bytes, so they are two keys of m_files even though they show the same
    // label.
    Add(m_files, File(1, "/p/" + kDecomposedE + ".css"));
    Add(m_files, File(2, "/q/" + kPrecomposedE + ".css"));
    std::vector<int> vIds;
    for (const FileSearchItem& row : Run("*"))
        vIds.push_back(row.m_iItemId);
    // Sorted because the order of two equal-looking names is not at issue here; a file listed
    // twice or lost would still change the ids.
    std::sort(vIds.begin(), vIds.end());
    EXPECT_EQ(vIds, (std::vector<int>{1, 2}));
}

// A name that is not UTF-8 is kept as its bytes and still found.
TEST_F(QuickSearchFilterTest, NamesThatAreNotUtf8AreKept)
{
    // The dot after the escape is not a hex digit, so the escape ends at FF and the name keeps its
    // extension.
    const std::string sName = "bad\xFF.html";
    Add(m_files, File(5, "/p/" + sName));
    const std::vector<FileSearchItem> vRows = Run("bad");
    ASSERT_EQ(vRows.size(), 1u);
    EXPECT_EQ(vRows[0].label(), sName);
    EXPECT_EQ(vRows[0].m_sFilename, "/p/" + sName);
}

// The new row is the selected one plus the delta, cut to the range from 0 to count - 1.
TEST(QuickSearchRowsTest, MovesStayWithinTheRows)
{
    struct SCase
    {
        int iSelected, iDelta, iCount, iExpected;
    };
    // Row 8 plus 5 is 13, cut to 9 in ten rows. A selection of -1 means none: one step down from
    // it lands on row 0, and a step up is cut to 0 too. With no rows the result is -1.
    const SCase cases[] = {
        {0, -1, 10, 0}, {-1, 1, 10, 0}, {-1, -1, 10, 0}, {8, 5, 10, 9}, {3, 5, 10, 8},
        {5, -5000, 10, 0}, {2, 5000, 10, 9}, {0, 1, 0, -1}, {0, 5000, 1, 0},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(QuickSearchRows::movedRow(c.iSelected, c.iDelta, c.iCount), c.iExpected)
            << c.iSelected << " by " << c.iDelta << " of " << c.iCount;
}

// Checks which keys the search takes for itself, and whether each opens a row or moves the
// selection. A key that is not handled must carry no move and no opening.
TEST(QuickSearchRowsTest, KeyTable)
{
    using MacKeys::EMacKey;
    struct SCase
    {
        int iKey;
        bool bShift, bCtrl, bAlt;
        bool bHandled, bOpen;
        // Rows to move, negative for up. The large 5000 works as a jump to either end because
        // movedRow cuts it to the list.
        int iDelta;
    };
    // Modifiers count exactly: Left and Right act only with Ctrl, Home only without it, and Return
    // opens with or without Shift but not with Ctrl or Alt.
    const SCase cases[] = {
        {MacKeys::EMK_UpArrow, false, false, false, true, false, -1},
        {MacKeys::EMK_DownArrow, false, false, false, true, false, 1},
        {MacKeys::EMK_UpArrow, false, true, false, true, false, -5000},
        {MacKeys::EMK_LeftArrow, false, true, false, true, false, -5000},
        {MacKeys::EMK_DownArrow, false, true, false, true, false, 5000},
        {MacKeys::EMK_RightArrow, false, true, false, true, false, 5000},
        {MacKeys::EMK_Home, false, false, false, true, false, -5000},
        {MacKeys::EMK_End, false, false, false, true, false, 5000},
        {MacKeys::EMK_PageUp, false, false, false, true, false, -5},
        {MacKeys::EMK_PageDown, false, false, false, true, false, 5},
        {MacKeys::EMK_Return, false, false, false, true, true, 0},
        {MacKeys::EMK_Return, true, false, false, true, true, 0},
        {MacKeys::EMK_Enter, false, false, false, true, true, 0},
        {MacKeys::EMK_LineFeed, false, false, false, true, true, 0},
        {MacKeys::EMK_Return, false, true, false, false, false, 0},
        {MacKeys::EMK_Return, false, false, true, false, false, 0},
        {MacKeys::EMK_UpArrow, true, false, false, false, false, 0},
        {MacKeys::EMK_DownArrow, false, true, true, false, false, 0},
        {MacKeys::EMK_LeftArrow, false, false, false, false, false, 0},
        {MacKeys::EMK_Home, false, true, false, false, false, 0},
        {'a', false, false, false, false, false, 0},
    };
    for (const SCase& c : cases)
    {
        const QuickSearchKeys::SAction action = QuickSearchKeys::Action(c.iKey, c.bShift, c.bCtrl, c.bAlt);
        EXPECT_EQ(action.bHandled, c.bHandled) << c.iKey << " " << c.bShift << c.bCtrl << c.bAlt;
        EXPECT_EQ(action.bOpen, c.bOpen) << c.iKey;
        EXPECT_EQ(action.iDelta, c.iDelta) << c.iKey;
    }
}

// With a time reader the times are read on another thread, each from the
// path given for its file or else the file's own; newest first then lists
// what it lists with the times given at once, ties in name order.
TEST_F(QuickSearchFilterTest, DiskTimesReadLaterGiveTheSameNewestFirst)
{
    // These times serve the first, directly timed search; the second search gets its times from
    // the reader.
    Add(m_files, File(1, "/p/old.css", 10));
    Add(m_files, File(2, "/p/new.css", 50));
    Add(m_files, File(3, "/p/a/tie.css", 30));
    Add(m_files, File(4, "/p/b/tie.css", 90)); // not the first of its name
    Add(m_files, File(5, "/p/alias.css", 30)); // a link: its target's time
    Add(m_files, File(6, "/p/zero.css", 0));
    // The map has no entry for /p/alias.css, so its time of 30 can come only through /target.css.
    // The path /p/zero.css is absent too and reads as 0.
    const std::map<std::string, int64_t> mTimes = {{"/p/old.css", 10}, {"/p/new.css", 50}, {"/p/a/tie.css", 30},
                                                  {"/p/b/tie.css", 90}, {"/target.css", 30}};
    const std::thread::id mainThread = std::this_thread::get_id();
    // Atomic because the reader that raises it may run on another thread.
    std::atomic<int> iOnMain{0};
    std::vector<std::string> vExpected;
    for (bool bAlphabetical : {false, true})
    {
        m_rows.build(m_files);
        m_rows.filter(m_filter, "css", false, bAlphabetical);
        std::vector<std::string> vAtOnce;
        for (size_t u = 0; u < m_rows.rowCount(); ++u)
            vAtOnce.push_back(m_rows.row(u)->label());

        QuickSearchRows later;
        FileNamesMatchedList filter;
        // A copy with all times set to zero, so a right order can come only from the reader.
        FilesInfoMap untimed = m_files;
        for (auto& entry : untimed)
            for (SFileInfoExt& file : entry.second)
                file.lFileSystemLastSave = 0;
        // The map gives file 5 another path to read; the other files are read at their own paths.
        later.build(untimed, {{5, "/target.css"}},
                    [&](const std::string& sPath) -> int64_t
                    {
                        if (std::this_thread::get_id() == mainThread)
                            ++iOnMain;
                        const auto it = mTimes.find(sPath);
                        return it != mTimes.end() ? it->second : 0;
                    });
        // Called straight after the build with no wait in the test, so the rows must come out
        // right even if reads are still under way.
        later.filter(filter, "css", false, bAlphabetical);
        std::vector<std::string> vLater;
        for (size_t u = 0; u < later.rowCount(); ++u)
            vLater.push_back(later.row(u)->label());
        EXPECT_EQ(vLater, vAtOnce) << bAlphabetical;
        // Alias and tie both have 30 and so stand in name order. Tie counts with the 30 of its
        // first file; with the 90 of its second it would lead the list.
        if (!bAlphabetical)
            EXPECT_EQ(vLater, (std::vector<std::string>{"new.css", "alias.css", "tie.css - a", "tie.css - b",
                                                        "old.css", "zero.css"}));
    }
    // Checked after both orders: the reader never ran on the test's own thread.
    EXPECT_EQ(iOnMain.load(), 0);
}

namespace
{
// A disk that answers its first read only when let, and counts its reads.
class SlowDisk
{
public:
    // The count goes up before the wait, so a blocked read is already counted. The wait gives up
    // the mutex, which lets the other methods run meanwhile; later reads return 7 at once.
    int64_t Read()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_iReads++ == 0)
        {
            m_changed.notify_all();
            m_changed.wait(lock, [&] { return m_bLet; });
        }
        return 7;
    }

    // Returns false if no read starts within 30 seconds. A read that began before this call is
    // seen too, because the condition is tested before waiting.
    bool WaitForFirstRead()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(30), [&] { return m_iReads > 0; });
    }

    // Lets the first read end, after the deadline if nobody does before.
    void LetWithin(std::chrono::seconds deadline)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // wait_for returns the condition's value, so false means that the deadline passed without
        // Let. The read is then released anyway, so that a build which waits for it makes the test
        // fail instead of hang.
        m_bLetLate = !m_changed.wait_for(lock, deadline, [&] { return m_bLet; });
        m_bLet = true;
        m_changed.notify_all();
    }

    void Let()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bLet = true;
        m_changed.notify_all();
    }

    int Reads()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_iReads;
    }

    bool LetLate()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_bLetLate;
    }

private:
    // Guards the three values below, which the reading thread, the releasing thread and the test
    // all use.
    std::mutex m_mutex;
    // Shared by waits for different conditions, hence notify_all: waking a single waiter could
    // pick one whose condition still does not hold.
    std::condition_variable m_changed;
    int m_iReads = 0;
    bool m_bLet = false;
    bool m_bLetLate = false;
};
} // namespace

// A build waits for no disk: while a read of the last build is slow, a new
// build returns at once, its own times come once that read ends, and the
// last build's other files are never read.
TEST_F(QuickSearchFilterTest, ABuildWaitsForNoReadAndDropsTheLastBuildsReads)
{
    // Three different names, so that reads of the second and third file would show in the count.
    for (const char* pszName : {"a.css", "b.css", "c.css"})
        Add(m_files, File(1, std::string("/old/") + pszName));
    // Declared before rows and so destroyed after it, because the reader given to rows refers to
    // this disk.
    SlowDisk disk;
    QuickSearchRows rows;
    // Started before the first build, so the deadline also covers a build that blocks on its own
    // read.
    std::thread letter([&] { disk.LetWithin(std::chrono::seconds(30)); });
    rows.build(m_files, {}, [&](const std::string&) { return disk.Read(); });
    // Kept for later and not asserted here: leaving the test while the thread is still joinable
    // would end the whole program.
    const bool bReading = disk.WaitForFirstRead();

    FilesInfoMap newFiles;
    Add(newFiles, File(2, "/new/old.css"));
    Add(newFiles, File(3, "/new/new.css"));
    const std::map<std::string, int64_t> mTimes = {{"/new/old.css", 10}, {"/new/new.css", 50}};
    // at() throws for a path outside the map, so this reader accepts only the new files. The first
    // read is still blocked at this point.
    rows.build(newFiles, {}, [&](const std::string& sPath) { return mTimes.at(sPath); });
    // Reached only once the second build has returned. If that build had waited for the read, the
    // deadline would have come first and LetLate would be true.
    disk.Let();
    letter.join();
    ASSERT_TRUE(bReading);
    EXPECT_FALSE(disk.LetLate());
    // Both times come from the new map; a 7 here would be the slow disk's answer.
    EXPECT_EQ(rows.entries(), (std::vector<FileNameEntry>{{"new.css", 50}, {"old.css", 10}}));
    // The one read is the blocked one; the other two old files were dropped unread.
    EXPECT_EQ(disk.Reads(), 1);
}
