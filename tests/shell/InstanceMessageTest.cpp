// The hand-over message a later launch sends, and the check of the folder
// that carries the lock and the socket.
#include "InstanceMessage.h"
#include "AppDelegate.h"
#include "SingleInstance.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
using namespace std::string_literals;

// Covers the wire format: a start-up id, then paths, each closed by a NUL. An id without its NUL
// makes the whole message unreadable, while an unfinished path at the end is merely left out.
TEST(InstanceMessageTest, ReadsItemsAndDropsWhatCannotBeOpened)
{
    const struct
    {
        const char* name;
        // Built from s-literals so that embedded NULs stay in the string; a plain char pointer
        // would end at the first one.
        std::string bytes;
        bool bRead;
        std::string sStartupId;
        std::vector<std::string> vPaths;
    } cases[] = {
        {"id and paths", "wm-1_TIME7\0/a/b.html\0/c d/e.lwproj\0"s, true, "wm-1_TIME7", {"/a/b.html", "/c d/e.lwproj"}},
        {"no id, no paths", "\0"s, true, "", {}},
        {"relative and empty paths dropped", "\0rel/x\0\0/abs\0-dash\0"s, true, "", {"/abs"}},
        {"missing final NUL cuts the last item", "\0/kept\0/cut"s, true, "", {"/kept"}},
        {"id without its NUL", "wm-1"s, false, "", {}},
        {"empty", ""s, false, "", {}},
        {"bytes pass unchanged", "\0/caf\xe9/\xff.css\0"s, true, "", {"/caf\xe9/\xff.css"}},
        {"largest accepted", "\0/"s + std::string(InstanceMessage::kMaxSize - 3, 'x') + "\0"s, true, "",
         {"/" + std::string(InstanceMessage::kMaxSize - 3, 'x')}},
        {"over 1 MiB", "\0/"s + std::string(InstanceMessage::kMaxSize - 2, 'x') + "\0"s, false, "", {}},
    };
    // The two size rows sit on either side of the limit: NUL, slash, kMaxSize - 3 letters and the
    // closing NUL make exactly kMaxSize bytes, and one more letter is refused.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        SInstanceMessage message;
        // A stale id goes in so that the rows expecting an empty one, including those where Read
        // fails, prove that Read clears it.
        message.sStartupId = "left over";
        EXPECT_EQ(c.bRead, InstanceMessage::Read(c.bytes.data(), c.bytes.size(), message));
        EXPECT_EQ(c.sStartupId, message.sStartupId);
        EXPECT_EQ(c.vPaths, message.vPaths);
    }
}

TEST(InstanceMessageTest, WrittenMessageReadsBack)
{
    SInstanceMessage message{"wm-2_TIME9", {"/x/y.css", "/z"}};
    const std::string bytes = InstanceMessage::Write(message);
    // Spelled out byte by byte, because a round trip alone would also pass if Write and Read
    // shared the same mistake.
    EXPECT_EQ("wm-2_TIME9\0/x/y.css\0/z\0"s, bytes);
    SInstanceMessage again;
    ASSERT_TRUE(InstanceMessage::Read(bytes.data(), bytes.size(), again));
    EXPECT_EQ(message.sStartupId, again.sStartupId);
    EXPECT_EQ(message.vPaths, again.vPaths);
}

using RuntimeFolderTest = IsolatedTest;

TEST_F(RuntimeFolderTest, OnlyAPrivateFolderOfTheUserIsUsed)
{
    const std::string sRoot = m_env.Root();
    mkdir((sRoot + "private").c_str(), 0700);
    mkdir((sRoot + "open").c_str(), 0700);
    // mkdir's mode is cut by the umask, chmod's is not: under umask 077 a request for 0755 would
    // create 0700, and this folder would count as private.
    chmod((sRoot + "open").c_str(), 0755);
    mkdir((sRoot + "group").c_str(), 0700);
    chmod((sRoot + "group").c_str(), 0770);
    // The target passes on its own, so this row can be refused only for being a link.
    symlink((sRoot + "private").c_str(), (sRoot + "link").c_str());
    m_env.WriteFile("file", "");
    // The folder exists with mode 0700, which leaves length as its only fault: 120 letters alone
    // exceed the 108 bytes Linux gives a socket path, yet fit in one file name.
    std::string sLong = sRoot + std::string(120, 'l');
    mkdir(sLong.c_str(), 0700);
    const struct
    {
        std::string folder;
        bool bUsable;
        const char* why;
    } cases[] = {
        {sRoot + "private", true, ""},
        {sRoot + "open", false, "open to other users"},
        {sRoot + "group", false, "open to other users"},
        {sRoot + "link", false, "not a folder"},
        {sRoot + "file", false, "not a folder"},
        {sRoot + "missing", false, "cannot inspect"},
        {sLong, false, "too long"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.folder);
        std::string sWhy;
        EXPECT_EQ(c.bUsable, SingleInstance::UsableFolder(c.folder, sWhy));
        // An empty reason is found at position 0 of any string, so the usable row checks the
        // result alone.
        EXPECT_NE(std::string::npos, sWhy.find(c.why)) << sWhy;
    }
}

TEST(LaunchPathsTest, RelativeArgumentsBecomeAbsolute)
{
    char aFolder[4096];
    ASSERT_NE(nullptr, getcwd(aFolder, sizeof(aFolder)));
    const std::string sHere = aFolder;
    // The first element is skipped and the empty one dropped. "../up" is joined to the folder
    // without being resolved, and "-dash" counts as a file name, not an option.
    const std::vector<std::string> vArgs{"ignored-argv0", "page.html", "/abs/x.css", "", "../up", "-dash"};
    const std::vector<std::string> expected{sHere + "/page.html", "/abs/x.css", sHere + "/../up", sHere + "/-dash"};
    EXPECT_EQ(expected, AppDelegate::absolutePaths(vArgs));
}
} // namespace
