/*
 * Checks loading and saving of text files through FileSystemHelper, together with the reads ahead
 * and the copy room that go with them. LoadFile turns the bytes into UTF-8 and notes their
 * encoding in an STextForm; SaveFile takes that form to write the same bytes again. ReadAhead and
 * TextBuffer keep state outside the helper, so a test that starts a read has to load it or forget
 * it. The failure tests look at the folder as well as the result, since a failed save must leave
 * the old file and nothing beside it.
 */
#include "TextFile/TextFile.h"
#include "Text/TextBuffer.h"
#include "TextFile/ReadAhead.h"
#include "FileSystemHelper.h"
#include "FileTestSupport.h"
#include "TestEnvironment.h"

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The bytes on disk, the UTF-8 text they must load as, and whether that text ends early at a NUL.
struct SFormCase
{
    const char* name;
    std::string bytes;
    std::string text;
    ETF_Encoding encoding;
    bool cut;
};

// Builds the string byte by byte, so zero bytes stay in it; a plain literal would end at the first
// one.
std::string Bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s += static_cast<char>(v);
    return s;
}

class TextFileTest : public IsolatedTest
{
protected:
    void SetUp() override { ASSERT_TRUE(m_helper.Init()); }
    FileSystemHelper m_helper;
};
} // namespace

TEST_F(TextFileTest, FormsAreFoundAndWrittenBackByteForByte)
{
    // In the utf-16 le row, 3D D8 00 DE are the surrogates D83D DE00, which make U+1F600, in UTF-8
    // F0 9F 98 80. The utf-32 le mark FF FE 00 00 begins with the utf-16 le mark, so the longer
    // one must win. When the bytes after a UTF-8 mark are broken, the whole file is taken as
    // Latin-1 and the mark itself becomes text: EF turns into C3 AF.
    const SFormCase cases[] = {
        {"ascii", "a<b>", "a<b>", ETF_Utf8, false},
        {"empty", "", "", ETF_Utf8, false},
        {"utf-8", "h\xC3\xA9", "h\xC3\xA9", ETF_Utf8, false},
        {"utf-8 bom", "\xEF\xBB\xBFh\xC3\xA9", "h\xC3\xA9", ETF_Utf8Bom, false},
        {"utf-16 le", Bytes({0xFF, 0xFE, 'h', 0, 0xE9, 0, 0x3D, 0xD8, 0x00, 0xDE}), "h\xC3\xA9\xF0\x9F\x98\x80", ETF_Utf16LE,
         false},
        {"utf-16 be", Bytes({0xFE, 0xFF, 0, 'h', 0, 0xE9}), "h\xC3\xA9", ETF_Utf16BE, false},
        {"utf-32 le", Bytes({0xFF, 0xFE, 0, 0, 'h', 0, 0, 0, 0xAC, 0x20, 0, 0}), "h\xE2\x82\xAC", ETF_Utf32LE, false},
        {"utf-32 be", Bytes({0, 0, 0xFE, 0xFF, 0, 0, 0, 'h'}), "h", ETF_Utf32BE, false},
        {"latin-1", "caf\xE9 \x80\xFF", "caf\xC3\xA9 \xC2\x80\xC3\xBF", ETF_Latin1, false},
        {"bom then broken utf-8", "\xEF\xBB\xBF\xFF", "\xC3\xAF\xC2\xBB\xC2\xBF\xC3\xBF", ETF_Latin1, false},
        {"nul in utf-8", std::string("ab\0cd", 5), "ab", ETF_Utf8, true},
        {"nul in utf-16", Bytes({0xFF, 0xFE, 'a', 0, 0, 0, 'b', 0}), "a", ETF_Utf16LE, true},
    };
    for (const SFormCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = m_env.WriteFile("in.txt", c.bytes);
        // Old content that must be gone after the load; the empty row would show it if it were
        // not.
        std::string text = "stale";
        STextForm form;
        ASSERT_TRUE(m_helper.LoadFile(path, text, form));
        EXPECT_EQ(c.text, text);
        EXPECT_EQ(c.encoding, form.eEncoding);
        EXPECT_EQ(c.cut, form.bCutAtNul);
        // "ab\0cd" loads as "ab", so what followed the NUL is lost and a save could not give the
        // same bytes back.
        if (c.cut)
            continue;
        const std::string out = m_env.Root() + "out.txt";
        ASSERT_TRUE(m_helper.SaveFile(out, text, form)) << m_helper.GetLastSystemError();
        EXPECT_EQ(c.bytes, ReadFileText(out));
    }
}

TEST_F(TextFileTest, PlainSaveWritesUtf8WithoutMark)
{
    const std::string path = m_env.Root() + "plain.txt";
    ASSERT_TRUE(m_helper.SaveFile(path, "h\xC3\xA9"));
    EXPECT_EQ("h\xC3\xA9", ReadFileText(path));
    ASSERT_TRUE(m_helper.SaveFile(path, ""));
    EXPECT_EQ("", ReadFileText(path));
}

TEST_F(TextFileTest, OnlyRegularFilesAreRead)
{
    const std::string fifo = m_env.Root() + "pipe";
    // Opening a pipe for reading normally waits for a writer, and there is none here.
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    std::string text = "stale";
    alarm(20); // a blocking read ends the program instead of hanging it
    EXPECT_FALSE(m_helper.LoadFile(fifo, text));
    alarm(0);
    // A failed load empties the text, so the caller does not go on with the old one.
    EXPECT_EQ("", text);
    EXPECT_FALSE(m_helper.GetLastSystemError().empty());
    EXPECT_FALSE(m_helper.LoadFile(m_env.Root(), text));
    EXPECT_FALSE(m_helper.LoadFile(m_env.Root() + "missing", text));
}

// A file read ahead is read once, and a file saved since its read ahead is
// read again: the text loaded is always the file's text of the moment. The
// text read is passed on, to whoever asked, before it is taken.
TEST_F(TextFileTest, AReadAheadGivesTheFileAsItIsWhenLoaded)
{
    const std::string path = m_env.Root() + "page.html";
    ASSERT_TRUE(m_helper.SaveFile(path, "<p>first</p>"));
    std::string text;
    std::string sPassed;
    // The callback writes to a local variable, which therefore has to live until the read is done.
    // The check below relies on the callback having run by the time LoadFile returns.
    ReadAhead::Start(path, [&sPassed](const std::string& sRead) { sPassed = sRead; });
    ASSERT_TRUE(m_helper.LoadFile(path, text));
    EXPECT_EQ("<p>first</p>", text);
    EXPECT_EQ(text, sPassed);

    ReadAhead::Start(path);
    // The read may have finished before or after this save; either way the load must give the new
    // text.
    ASSERT_TRUE(m_helper.SaveFile(path, "<p>saved since</p>"));
    ASSERT_TRUE(m_helper.LoadFile(path, text));
    EXPECT_EQ("<p>saved since</p>", text);

    ReadAhead::Start(path);
    ASSERT_EQ(0, unlink(path.c_str()));
    // Text read ahead must not stand in for a file that is gone.
    EXPECT_FALSE(m_helper.LoadFile(path, text));

    // A read nobody took is dropped with its text.
    ASSERT_TRUE(m_helper.SaveFile(path, "<p>never opened</p>"));
    ReadAhead::Start(path);
    ReadAhead::Forget();
    bool bRead = false;
    STextForm form;
    std::string sError;
    EXPECT_FALSE(ReadAhead::Take(path, bRead, text, form, sError));
}

// The room the editor and the preview copy a long page into as it opens is
// made with its read ahead, and dropped with the reads nobody took.
TEST_F(TextFileTest, ALongFileReadAheadComesWithRoomForItsCopies)
{
    const std::string path = m_env.Root() + "long.html";
    // 12 << 20 is 12,582,912 bytes, long enough for the read ahead to make room for copies.
    const std::string sPage(12 << 20, 'x');
    ASSERT_TRUE(m_helper.SaveFile(path, sPage));
    ReadAhead::Start(path);
    std::string text;
    ASSERT_TRUE(m_helper.LoadFile(path, text));
    ASSERT_EQ(sPage.size(), text.size());
    std::string sEditorCopy;
    std::string sPreviewCopy;
    // Only text.size() is asked for here, so a capacity of WithRoomToGrow(text.size()) shows that
    // the room came from the read ahead. The preview's request finds a room as well.
    TextBuffer::Reserve(sEditorCopy, text.size());
    TextBuffer::Reserve(sPreviewCopy, TextBuffer::WithRoomToGrow(text.size()));
    EXPECT_GE(sEditorCopy.capacity(), TextBuffer::WithRoomToGrow(text.size()));
    EXPECT_GE(sPreviewCopy.capacity(), TextBuffer::WithRoomToGrow(text.size()));

    ReadAhead::Start(path);
    ASSERT_TRUE(m_helper.LoadFile(path, text));
    // The load has taken the text, but nothing has used the rooms made with it; Forget must drop
    // those too.
    ReadAhead::Forget();
    std::string sLater;
    TextBuffer::Reserve(sLater, text.size());
    EXPECT_LT(sLater.capacity(), TextBuffer::WithRoomToGrow(text.size()));
}

TEST_F(TextFileTest, RefusedTextsLeaveTheFileAsItWas)
{
    const std::string path = m_env.WriteFile("keep.txt", "old");
    STextForm latin1;
    latin1.eEncoding = ETF_Latin1;
    // C0 AF is a two-byte form of "/", which UTF-8 allows only as the single byte 2F. ED A0 80
    // would be the surrogate U+D800. The euro sign is valid text but lies at U+20AC, beyond
    // Latin-1's last character U+00FF.
    struct SRefusal
    {
        const char* name;
        std::string text;
        STextForm form;
    } cases[] = {
        {"invalid utf-8", "a\xFF", STextForm()},
        {"overlong utf-8", "\xC0\xAF", STextForm()},
        {"surrogate in utf-8", "\xED\xA0\x80", STextForm()},
        {"euro in latin-1", "\xE2\x82\xAC", latin1},
    };
    for (const SRefusal& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(m_helper.SaveFile(path, c.text, c.form));
        EXPECT_FALSE(m_helper.GetLastSystemError().empty());
        EXPECT_EQ("old", ReadFileText(path));
    }
    std::vector<std::string> names = AllNames(m_env.Root());
    // A folder listing comes in no fixed order. Beside the file there may be only the fixture's
    // own two folders, so no half-made file has stayed behind.
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::string>{"home", "keep.txt", "runtime"}), names);
}

TEST_F(TextFileTest, WriteFailingHalfWayKeepsTheOldFileAndLeavesNothing)
{
    m_env.WriteFile("site/page.html", "old page");
    const std::string folder = m_env.Root() + "site/";
    {
        // The limit holds for this block only. 100000 bytes do not fit into 4096, so the write
        // breaks off after it has begun.
        FileSizeLimit limit(4096);
        EXPECT_FALSE(m_helper.SaveFile(folder + "page.html", std::string(100000, 'x')));
    }
    EXPECT_NE(std::string::npos, m_helper.GetLastSystemError().find("page.html"));
    EXPECT_EQ("old page", ReadFileText(folder + "page.html"));
    EXPECT_EQ(std::vector<std::string>{"page.html"}, AllNames(folder));
}

TEST_F(TextFileTest, WriteThroughLinkKeepsTheLinkAndTheMode)
{
    const std::string target = m_env.WriteFile("real/page.html", "old");
    ASSERT_EQ(0, chmod(target.c_str(), 0640));
    const std::string link = m_env.Root() + "page-link.html";
    // The target is relative, so it counts from the folder of the link and not from the working
    // directory.
    ASSERT_EQ(0, symlink("real/page.html", link.c_str()));

    ASSERT_TRUE(m_helper.SaveFile(link, "new")) << m_helper.GetLastSystemError();
    struct stat st;
    // lstat looks at the link itself; a save that put a new file in its place would show a regular
    // file here.
    ASSERT_EQ(0, lstat(link.c_str(), &st));
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ("new", ReadFileText(target));
    ASSERT_EQ(0, stat(target.c_str(), &st));
    // The mask drops the file type and leaves the permission bits, which must still be the 0640
    // set above.
    EXPECT_EQ(0640u, st.st_mode & 07777);
    EXPECT_EQ(std::vector<std::string>{"page.html"}, AllNames(m_env.Root() + "real/"));
}

TEST_F(TextFileTest, WriteIntoAFileAsFolderFails)
{
    const std::string file = m_env.WriteFile("plain", "x");
    EXPECT_FALSE(m_helper.SaveFile(file + "/child.txt", "text"));
    EXPECT_FALSE(m_helper.GetLastSystemError().empty());
}
