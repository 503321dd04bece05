#include "RecentFiles.h"
#include "RecentProjects.h"
#include "SeedStore.h"

namespace
{
const char* const FILES = "SELECT IDRecent, IDApp, IsRemote, ToShow, ToOpen FROM TRecentFiles ORDER BY IDRecent";

class RecentListsTest : public SeedStoreTest
{
protected:
    void SetUp() override
    {
        SeedStoreTest::SetUp();
        m_oFiles.OpenDB(m_pDB.get(), kApp);
        m_oProjects.OpenDB(m_pDB.get(), kApp);
    }

    static RecentFile File(const std::string& sShow, const std::string& sOpen, int iIsRemote = -1)
    {
        RecentFile entry;
        entry.Set(sShow, sOpen, iIsRemote);
        return entry;
    }

    RecentFiles m_oFiles;
    RecentProjects m_oProjects;
};
} // namespace

TEST(RecentFileTest, RemoteAddressesLoseTheirWholeUserPart)
{
    struct SCase
    {
        const char* open;
        int remote;
        const char* expected;
    } const cases[] = {
        {"ftp://user:pw@host/d/f.html", 1, "ftp://host/d/f.html"},
        {"ftp://me@mail.org:p@ss@host/f", 1, "ftp://host/f"},
        {"ftp://host/people/a@b.html", 1, "ftp://host/people/a@b.html"},
        {"user:pw@host/f", 1, "host/f"},
        {"sftp://u:p@[::1]:22/a@b/c", 2, "sftp://[::1]:22/a@b/c"},
        {"ftp://u@host?x=a@b", 1, "ftp://host?x=a@b"},
        {"//u@host", 1, "//host"},
        {"u@host//x@y", 1, "host//x@y"},
        {"ftp://host", 1, "ftp://host"},
        {"ftp://user:pw@host/d/f.html", -1, "ftp://user:pw@host/d/f.html"},
        {"user:pw@host/f", 0, "user:pw@host/f"},
        {"/home/me/a@b.html", -1, "/home/me/a@b.html"},
    };
    for (const SCase& c : cases)
    {
        RecentFile entry;
        entry.IDRecent = 7;
        entry.Set("f", c.open, c.remote);
        EXPECT_EQ(entry.ToOpen, c.expected) << c.open << " " << c.remote;
        EXPECT_EQ(entry.IsRemote, c.remote);
        EXPECT_EQ(entry.IDRecent, 7);
    }
}

TEST_F(RecentListsTest, FilesOfOneNameInTwoFoldersStandApart)
{
    RecentFile a = File("index.html", "/site/a/index.html");
    RecentFile b = File("index.html", "/site/b/index.html");
    const int iA = m_oFiles.SaveRecentFile(a);
    const int iB = m_oFiles.SaveRecentFile(b);
    ASSERT_GT(iA, 0);
    ASSERT_GT(iB, iA);
    EXPECT_EQ(a.IDRecent, iA);

    RecentFile again = File("index.html (a)", "/site/a/index.html");
    EXPECT_EQ(m_oFiles.SaveRecentFile(again), iA);
    EXPECT_EQ(again.IDRecent, -1);
    EXPECT_EQ(Rows(FILES), std::to_string(iA) + "|1|-1|index.html (a)|/site/a/index.html;" + std::to_string(iB) +
                               "|1|-1|index.html|/site/b/index.html");
    EXPECT_EQ(m_oFiles.GetRecentFilesCount(), 2);
    EXPECT_EQ(m_oFiles.GetRecentFileById(iA).ToShow, "index.html (a)");
}

TEST_F(RecentListsTest, CredentialsReachNeitherMemoryNorTheFile)
{
    RecentFile entry;
    entry.ToShow = "f.html";
    entry.ToOpen = "ftp://user:secret@host/d/f.html";
    entry.IsRemote = 1;
    const int iId = m_oFiles.SaveRecentFile(entry);
    ASSERT_GT(iId, 0);
    EXPECT_EQ(Rows(FILES), std::to_string(iId) + "|1|1|f.html|ftp://host/d/f.html");
    EXPECT_EQ(m_oFiles.GetRecentFiles()->back().ToOpen, "ftp://host/d/f.html");

    // The same address with other credentials is the same entry.
    RecentFile other = File("f.html", "ftp://me:other@host/d/f.html", 1);
    EXPECT_EQ(m_oFiles.SaveRecentFile(other), iId);
    EXPECT_EQ(m_oFiles.GetRecentFilesCount(), 1);

    // Rows written by older versions are cleaned when read.
    Exec("INSERT INTO TRecentFiles (IDApp, IsRemote, ToShow, ToOpen) VALUES (1, 1, 'g', 'ftp://u:p@host/g'), "
         "(1, -1, 'h', 'u:p@local/h')");
    RecentFiles fresh;
    fresh.OpenDB(m_pDB.get(), kApp);
    ASSERT_EQ(fresh.GetRecentFilesCount(), 3);
    EXPECT_EQ(fresh.GetRecentFiles()->at(1).ToOpen, "ftp://host/g");
    EXPECT_EQ(fresh.GetRecentFiles()->at(2).ToOpen, "u:p@local/h");
}

TEST_F(RecentListsTest, TheHandedOutListFollowsChangesAndDeletions)
{
    Exec("INSERT INTO TRecentFiles (IDRecent, IDApp, IsRemote, ToShow, ToOpen) VALUES (5, 2, -1, 'other', '/o'), "
         "(3, 1, -1, 'c', '/c'), (1, 1, -1, 'a', '/a'), (2, 1, NULL, NULL, NULL)");
    RecentFileList* pList = m_oFiles.GetRecentFiles();
    ASSERT_EQ(pList->size(), 3u);
    EXPECT_EQ(pList->at(0).IDRecent, 1);
    EXPECT_EQ(pList->at(1).IsRemote, 0);
    EXPECT_EQ(pList->at(1).ToShow, "");

    RecentFile d = File("d", "/d");
    ASSERT_EQ(m_oFiles.SaveRecentFile(d), 6);
    EXPECT_TRUE(m_oFiles.DeleteOldest());
    ASSERT_EQ(pList->size(), 3u);
    EXPECT_EQ(pList->front().IDRecent, 2);
    EXPECT_EQ(pList->back().ToShow, "d");
    EXPECT_FALSE(m_oFiles.DeleteRecentFile(5));
    EXPECT_EQ(Rows("SELECT IDRecent FROM TRecentFiles ORDER BY IDRecent"), "2;3;5;6");
    EXPECT_EQ(m_oFiles.GetRecentFileById(5).IDRecent, -1);

    while (m_oFiles.DeleteOldest())
    {
    }
    EXPECT_TRUE(pList->empty());
    EXPECT_FALSE(m_oFiles.DeleteOldest());
    EXPECT_EQ(Rows("SELECT IDRecent FROM TRecentFiles"), "5");
}

TEST_F(RecentListsTest, AProjectSavedUnderAKnownPathTakesItsRow)
{
    RecentProject first;
    first.Set("Site", "/p/site.lwproj");
    const int iId = m_oProjects.SaveRecentProject(first);
    ASSERT_GT(iId, 0);
    RecentProject other;
    other.Set("Other", "/p/other.lwproj");
    ASSERT_GT(m_oProjects.SaveRecentProject(other), iId);

    RecentProject renamed;
    renamed.Set("Site 2", "/p/site.lwproj");
    EXPECT_EQ(m_oProjects.SaveRecentProject(renamed), iId);
    EXPECT_EQ(renamed.IDProject, iId);
    EXPECT_EQ(m_oProjects.GetRecentProjects()->front().ProjectName, "Site 2");
    EXPECT_EQ(Rows("SELECT IDApp, ProjectName, ProjectPath FROM TRecentProjects ORDER BY IDProject"),
              "1|Site 2|/p/site.lwproj;1|Other|/p/other.lwproj");

    EXPECT_TRUE(m_oProjects.DeleteOldest());
    EXPECT_EQ(m_oProjects.GetRecentProjectsCount(), 1);
    EXPECT_EQ(m_oProjects.GetRecentProjectById(iId).IDProject, -1);
    EXPECT_FALSE(m_oProjects.DeleteRecentProject(iId));
}

TEST_F(RecentListsTest, AReadThatFailsPartWayLeavesTheListUnloaded)
{
    Exec("INSERT INTO TRecentFiles (IDRecent, IDApp, IsRemote, ToShow, ToOpen) VALUES (1, 1, -1, 'a', '/a'), "
         "(2, 1, -1, 'b', '/b'), (3, 1, -1, 'c', '/c')");
    BreakSecondRow("TRecentFiles", "IDRecent", "IDRecent, IDApp, IsRemote, ToShow", "ToOpen");

    RecentFileList* pList = m_oFiles.GetRecentFiles();
    EXPECT_FALSE(m_oFiles.IsLoaded());
    EXPECT_TRUE(pList->empty());
    RecentFile d = File("b", "/b");
    EXPECT_EQ(m_oFiles.SaveRecentFile(d), -1);
    EXPECT_EQ(d.IDRecent, -1);
    EXPECT_FALSE(m_oFiles.DeleteOldest());

    RepairTable("TRecentFiles");
    EXPECT_EQ(Rows("SELECT IDRecent, ToOpen FROM TRecentFiles"), "1|/a;2|/b;3|/c");
    EXPECT_EQ(m_oFiles.SaveRecentFile(d), 2);
    EXPECT_TRUE(m_oFiles.IsLoaded());
    EXPECT_EQ(m_oFiles.GetRecentFiles(), pList);
    EXPECT_EQ(pList->size(), 3u);
}

TEST_F(RecentListsTest, AMissingTableLeavesBothListsUnloaded)
{
    Exec("DROP TABLE TRecentFiles; DROP TABLE TRecentProjects");
    RecentFile entry = File("a", "/a");
    EXPECT_EQ(m_oFiles.SaveRecentFile(entry), -1);
    EXPECT_FALSE(m_oFiles.IsLoaded());
    RecentProject project;
    project.Set("p", "/p");
    EXPECT_EQ(m_oProjects.SaveRecentProject(project), -1);
    EXPECT_FALSE(m_oProjects.DeleteOldest());
    EXPECT_FALSE(m_oProjects.IsLoaded());
}
