/*
 * Moves items to the trash with FileSystemHelper::DeleteFile and looks for them in the trash
 * folder under the test's home. An item has arrived when both its entry under files and its record
 * under info are there. Links are checked as links, so that what they point to stays where it was.
 */
#include "FileSystemHelper.h"
#include "TestEnvironment.h"

#include <sys/stat.h>
#include <unistd.h>

// GLib reads XDG_DATA_HOME once per process: each test here runs in a
// process of its own, and the fixture's folders are set before any GIO call.
namespace
{
class TrashTest : public IsolatedTest
{
protected:
    void SetUp() override { ASSERT_TRUE(m_helper.Init()); }

    std::string TrashFolder() const { return m_env.Home() + ".local/share/Trash/"; }

    // lstat finds a link even when its target is missing; the record is an ordinary file.
    bool IsInTrash(const std::string& name) const
    {
        struct stat st;
        return lstat((TrashFolder() + "files/" + name).c_str(), &st) == 0 &&
               stat((TrashFolder() + "info/" + name + ".trashinfo").c_str(), &st) == 0;
    }

    FileSystemHelper m_helper;
};
} // namespace

TEST_F(TrashTest, FileFolderAndFolderLinkLandInTheTrash)
{
    const std::string sItems = m_env.Root() + "items/";
    m_env.WriteFile("items/page.html", "<p>");
    m_env.WriteFile("items/site/index.html", "<html>");
    m_env.WriteFile("shared/style.css", "p{}");
    ASSERT_EQ(0, symlink((m_env.Root() + "shared").c_str(), (sItems + "shared-link").c_str()));

    for (const char* name : {"page.html", "site", "shared-link"})
    {
        SCOPED_TRACE(name);
        EXPECT_TRUE(m_helper.DeleteFile(sItems + name, true)) << m_helper.GetLastSystemError();
        struct stat st;
        // With stat, a link whose target had gone would look deleted although it was still there.
        EXPECT_NE(0, lstat((sItems + name).c_str(), &st));
        EXPECT_TRUE(IsInTrash(name));
    }
    struct stat st;
    // The link itself has moved, still as a link, and the folder it points to has kept its file.
    ASSERT_EQ(0, lstat((TrashFolder() + "files/shared-link").c_str(), &st));
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ("p{}", ReadFileText(m_env.Root() + "shared/style.css"));
}

TEST_F(TrashTest, MissingPathGivesFalseWithTheReason)
{
    EXPECT_FALSE(m_helper.DeleteFile(m_env.Root() + "nothing-here", true));
    EXPECT_NE(std::string::npos, m_helper.GetLastSystemError().find("nothing-here"));
}
