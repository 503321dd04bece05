// A project opened in turns of the loop, its folders walked on a worker, ends
// as the same project opened at once: the same model, the same reports in
// the same order, the same calls to the other managers.
#include "GuiTest.h"
#include "ModelBuilder.h"
#include "ProjectManager.h"
#include "RecordingNeighbours.h"
#include "RecordingProjectCallback.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A manager of its own with one window, as a test of the model builds it.
struct SManager
{
    // Each with settings of its own: the recent projects of one do not make
    // the other's unchanged.
    explicit SManager(TestEnvironment& env) : pNeighbours(new RecordingNeighbours())
    {
        static int s_iManagers = 0;
        env.SetVariable("XDG_DATA_HOME", env.Root() + "data" + std::to_string(++s_iManagers) + "/");
        pNeighbours->Settings();
        manager.SetNeighbours(std::unique_ptr<ProjectNeighbours>(pNeighbours));
        manager.Init(RecordingProjectCallback::Callback, &callback);
        iWindow = ModelBuilder(manager).Window();
    }

    RecordingProjectCallback callback;
    RecordingNeighbours* pNeighbours; // owned by the manager
    ProjectManager manager;
    int iWindow = -1;
};

std::string Captured(const std::function<void()>& fnDump)
{
    testing::internal::CaptureStdout();
    fnDump();
    return testing::internal::GetCapturedStdout();
}

// The model as the diagnostic dumps give it.
std::string ModelOf(SManager& m)
{
    return Captured(
        [&]
        {
            m.manager.TestInterface(m.iWindow);
            for (int iProjectID = 0; iProjectID < 4; ++iProjectID)
                m.manager.TestProject(iProjectID);
            m.manager.TestFilesContent();
            m.manager.TestOpenFiles(m.iWindow);
        });
}

// Every report with what tells it apart; a batch of files counts file by
// file. A file's image question goes out when it is added, its row with its
// batch: the questions make a sequence of their own.
std::string ReportsOf(const RecordingProjectCallback& callback)
{
    std::ostringstream out;
    std::ostringstream questions;
    for (const RecordingProjectCallback::SCall& call : callback.m_vCalls)
    {
        if (const auto* pQuestion = std::any_cast<SImageQuestion>(&call.record))
        {
            questions << pQuestion->sPath << "\n";
            continue;
        }
        out << call.iCode;
        if (const auto* pFolder = std::any_cast<SAddFolder>(&call.record))
            out << " folder " << pFolder->iFolderID << " in " << pFolder->iParentID << " " << pFolder->sPath << " "
                << pFolder->nodeType << pFolder->bValid << pFolder->bReload;
        if (const auto* pFile = std::any_cast<SAddFile>(&call.record))
            out << " file " << pFile->iFileID << " in " << pFile->iParentID << " " << pFile->sPath << " "
                << pFile->nodeType << pFile->bValid << pFile->bImage << pFile->bReload;
        if (const auto* pState = std::any_cast<SChangeItemValidState>(&call.record))
            out << " valid " << pState->iNodeID << " " << pState->bValid;
        if (const auto* pRecent = std::any_cast<RecentProjectList>(&call.record))
            out << " recent " << pRecent->size();
        out << "\n";
    }
    return out.str() + questions.str();
}

std::string CallsOf(const SManager& m)
{
    std::string sCalls;
    for (const std::string& sCall : m.pNeighbours->Calls())
        sCalls += sCall + "\n";
    return sCalls;
}

std::string ShownXml(const std::string& sTag, const std::string& sPath, int iLine, int iCaret)
{
    return "        <" + sTag + " FirstVisibleLine=\"" + std::to_string(iLine) + "\" CursorPosition=\"" +
           std::to_string(iCaret) + "\">" + sPath + "</" + sTag + ">\n";
}

class OpeningTest : public GuiTest
{
public:
    std::string Site() const { return m_env.Root() + "Site/"; }

    void WriteProject(const std::string& sName, const std::vector<std::string>& vNodes, const std::string& sShown)
    {
        std::string sXml = "<?xml version=\"1.0\" ?>\n<LoomwrightProject>\n    <ProjectInformation>\n"
                           "        <ProjectName>" + sName + "</ProjectName>\n"
                           "        <ServerInfo ServerID=\"-1\"></ServerInfo>\n    </ProjectInformation>\n"
                           "    <ProjectTreeFirstLevel>\n";
        for (const std::string& sNode : vNodes)
            sXml += "        " + sNode + "\n";
        sXml += "    </ProjectTreeFirstLevel>\n    <ShowedFiles>\n" + sShown + "    </ShowedFiles>\n</LoomwrightProject>\n";
        m_env.WriteFile("Site/" + sName + ".lwproj", sXml);
    }

    void Write(const std::string& sRelative) { m_env.WriteFile("Site/" + sRelative, "<p>" + sRelative + "</p>\n"); }

    void Link(const std::string& sTarget, const std::string& sRelative)
    {
        ASSERT_EQ(0, symlink(sTarget.c_str(), (Site() + sRelative).c_str()));
    }

    // Folders, files, references, links (one of them a loop), hidden files,
    // a missing file and folder at the first level, and both editors' files.
    void WriteRichSite()
    {
        for (const char* pszFile : {"index.html", "css/site.css", "css/print.css", "css/.hidden.css", "js/app.js",
                                    "js/lib/a.js", "js/lib/deep/b.js", "img/logo.png", "../shared/common.css",
                                    "../shared/parts/header.html"})
            Write(pszFile);
        Link(Site() + "js/lib/", "css/lib-link");
        Link(Site() + "js/", "js/lib/deep/up");
        Link("../index.html", "css/index-link.html");
        Link(Site() + "gone.html", "css/dangling.html");
        WriteProject("Site",
                     {"<Node Type=\"1\" LinkName=\"\">./css/</Node>", "<Node Type=\"1\" LinkName=\"\">./js/</Node>",
                      "<Node Type=\"1\" LinkName=\"\">./img/</Node>", "<Node Type=\"2\" LinkName=\"\">../shared/</Node>",
                      "<Node Type=\"1\" LinkName=\"\">./missing/</Node>", "<Node Type=\"4\" LinkName=\"\">./index.html</Node>",
                      "<Node Type=\"5\" LinkName=\"\">./gone.html</Node>"},
                     ShownXml("ShowedFileEditor1", "./index.html", 3, 17) +
                         ShownXml("ShowedFileEditor2", "./css/site.css", 1, 9));
    }

    // More files in one folder than one report batch and one turn take.
    void WriteLargeFolder()
    {
        for (int i = 0; i < 10000; ++i)
            Write("pages/p" + std::to_string(i) + ".html");
        Write("pages/sub/last.css");
        WriteProject("Site", {"<Node Type=\"1\" LinkName=\"\">./pages/</Node>"},
                     ShownXml("ShowedFileEditor1", "./pages/p7.html", 0, 4));
    }

    bool OpenInTurns(SManager& m, const std::string& sFile)
    {
        m.manager.SetLoadInTurns(true, 0);
        return m.manager.LoadProjectFile(m.iWindow, Site() + sFile) &&
               PumpUntil([&] { return !m.manager.IsOpeningProjects(); }, 60000);
    }

    // bInOrder: the reports and calls too, in their order.
    void ExpectSame(SManager& whole, SManager& turns, bool bInOrder = true)
    {
        EXPECT_EQ(ModelOf(whole), ModelOf(turns));
        if (!bInOrder)
            return;
        EXPECT_EQ(ReportsOf(whole.callback), ReportsOf(turns.callback));
        EXPECT_EQ(CallsOf(whole), CallsOf(turns));
    }

    // One turn of the loop at a time, so that a test sees an opening halfway.
    static bool StepUntil(const std::function<bool()>& done)
    {
        for (int i = 0; i < 100000 && !done(); ++i)
        {
            if (!g_main_context_iteration(nullptr, FALSE))
                usleep(1000);
        }
        return done();
    }
};

TEST_F(OpeningTest, AProjectOpenedInTurnsEndsAsOneOpenedAtOnce)
{
    const struct
    {
        const char* pszCase;
        std::function<void(OpeningTest&)> fnWrite;
    } cases[] = {
        {"folders, references, links, missing items, shown files", [](OpeningTest& t) { t.WriteRichSite(); }},
        {"a folder of more files than a batch", [](OpeningTest& t) { t.WriteLargeFolder(); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        RemoveTree(Site());
        RemoveTree(m_env.Root() + "shared/");
        c.fnWrite(*this);
        SManager whole(m_env);
        ASSERT_TRUE(whole.manager.LoadProjectFile(whole.iWindow, Site() + "Site.lwproj"));
        SManager turns(m_env);
        ASSERT_TRUE(OpenInTurns(turns, "Site.lwproj"));
        ExpectSame(whole, turns);
        // A flow that needs the whole project finishes the opening first.
        SManager finished(m_env);
        finished.manager.SetLoadInTurns(true, 0);
        ASSERT_TRUE(finished.manager.LoadProjectFile(finished.iWindow, Site() + "Site.lwproj"));
        finished.manager.FinishOpenings();
        EXPECT_FALSE(finished.manager.IsOpeningProjects());
        ExpectSame(whole, finished);
    }
}

// The second project's opening waits for the first: their items, and what
// each does once whole, come in the order of the calls.
TEST_F(OpeningTest, ProjectsOpenedTogetherEndAsOpenedOneAfterTheOther)
{
    WriteRichSite();
    Write("other/a.html");
    WriteProject("Other", {"<Node Type=\"1\" LinkName=\"\">./other/</Node>"},
                 ShownXml("ShowedFileEditor1", "./other/a.html", 0, 0));
    SManager whole(m_env);
    for (const char* pszFile : {"Site.lwproj", "Other.lwproj"})
        ASSERT_TRUE(whole.manager.LoadProjectFile(whole.iWindow, Site() + pszFile));
    SManager turns(m_env);
    turns.manager.SetLoadInTurns(true, 0);
    for (const char* pszFile : {"Site.lwproj", "Other.lwproj"})
        ASSERT_TRUE(turns.manager.LoadProjectFile(turns.iWindow, Site() + pszFile));
    ASSERT_TRUE(PumpUntil([&] { return !turns.manager.IsOpeningProjects(); }, 60000));
    ExpectSame(whole, turns, false);
    const auto* pWhole = whole.callback.First<RecentProjectList>(EPM_SetRecentProjects);
    ASSERT_NE(nullptr, pWhole);
    EXPECT_EQ(whole.callback.Count(EPM_SetRecentProjects), turns.callback.Count(EPM_SetRecentProjects));
    EXPECT_EQ(CallsOf(whole).size(), CallsOf(turns).size());
}

// The disk passes of a window that comes to the front meanwhile pass over the
// project being opened, and run for it once it is whole: what changed on
// disk during the open is found as if they had run after it.
TEST_F(OpeningTest, TheDiskPassesDuringAnOpeningRunOnceItIsWhole)
{
    WriteLargeFolder();
    SManager turns(m_env);
    turns.manager.SetLoadInTurns(true, 0);
    ASSERT_TRUE(turns.manager.LoadProjectFile(turns.iWindow, Site() + "Site.lwproj"));
    const int iFirst = 0;
    ASSERT_TRUE(StepUntil([&] { return turns.manager.FindFile(iFirst) != nullptr; }));
    ASSERT_TRUE(turns.manager.IsOpeningProjects());
    ASSERT_EQ(0, unlink(turns.manager.FindFile(iFirst)->sPath.c_str()));
    Write("pages/new.html");
    turns.manager.UpdateMissingItemsInProjectArea();
    turns.manager.UpdateNewItemsInProjectArea();
    EXPECT_NE(nullptr, turns.manager.FindFile(iFirst)) << "a pass ran over a project being opened";
    ASSERT_TRUE(PumpUntil([&] { return !turns.manager.IsOpeningProjects() && !turns.manager.IsPassingOverDisk(); }, 60000));
    EXPECT_EQ(nullptr, turns.manager.FindFile(iFirst));
    int iNew = -1;
    EXPECT_TRUE(turns.manager.GetFileID(Site() + "pages/new.html", iNew));
    EXPECT_NE(-1, iNew);
}

// Where the disk is still as the opening found it, the passes asked for
// meanwhile look at the project's first level only, and end as the passes of
// a project opened at once. (What changed after the walk is found as ever:
// the test above.)
TEST_F(OpeningTest, ThePassesAfterAnOpeningOfAnUnchangedDiskLookAtTheFirstLevelOnly)
{
    WriteLargeFolder();
    SManager turns(m_env);
    turns.manager.SetLoadInTurns(true, 0);
    ASSERT_TRUE(turns.manager.LoadProjectFile(turns.iWindow, Site() + "Site.lwproj"));
    ASSERT_TRUE(turns.manager.IsOpeningProjects());
    turns.manager.UpdateMissingItemsInProjectArea();
    turns.manager.UpdateNewItemsInProjectArea();
    ASSERT_TRUE(PumpUntil([&] { return !turns.manager.IsOpeningProjects() && !turns.manager.IsPassingOverDisk(); }, 60000));
    SManager whole(m_env);
    ASSERT_TRUE(whole.manager.LoadProjectFile(whole.iWindow, Site() + "Site.lwproj"));
    whole.manager.UpdateMissingItemsInProjectArea();
    whole.manager.UpdateNewItemsInProjectArea();
    ExpectSame(whole, turns, false);
    EXPECT_LT(turns.manager.DiskPassLooks(), 5u);
}

// The passes over the disk of a window brought to the front, cut into turns,
// find and report what the passes at once find.
TEST_F(OpeningTest, DiskPassesInTurnsEndAsPassesAtOnce)
{
    WriteRichSite();
    SManager whole(m_env);
    SManager turns(m_env);
    for (SManager* pManager : {&whole, &turns})
        ASSERT_TRUE(pManager->manager.LoadProjectFile(pManager->iWindow, Site() + "Site.lwproj"));
    ASSERT_EQ(0, unlink((Site() + "css/print.css").c_str()));
    ASSERT_TRUE(RemoveTree(Site() + "js/lib/"));
    ASSERT_TRUE(RemoveTree(m_env.Root() + "shared/"));
    Write("img/new.png");
    Write("img/icons/a.png");
    Write("css/.new-hidden.css");
    for (SManager* pManager : {&whole, &turns})
    {
        pManager->callback.Reset();
        pManager->pNeighbours->Note("passes");
    }
    whole.manager.UpdateMissingItemsInProjectArea();
    whole.manager.UpdateNewItemsInProjectArea();
    turns.manager.SetLoadInTurns(true, 0);
    turns.manager.UpdateMissingItemsInProjectArea();
    turns.manager.UpdateNewItemsInProjectArea();
    ASSERT_TRUE(PumpUntil([&] { return !turns.manager.IsPassingOverDisk(); }, 60000));
    ExpectSame(whole, turns);
    EXPECT_NE(std::string::npos, ReportsOf(whole.callback).find("185")) << "the passes found nothing";
}

// Emptied or taken down while a project opens, the manager stops the walk,
// waits for it, and nothing it posted reaches it afterwards.
TEST_F(OpeningTest, AnOpeningEndsWithItsManager)
{
    WriteLargeFolder();
    {
        SManager cleared(m_env);
        cleared.manager.SetLoadInTurns(true, 0);
        ASSERT_TRUE(cleared.manager.LoadProjectFile(cleared.iWindow, Site() + "Site.lwproj"));
        EXPECT_TRUE(cleared.manager.Clear());
        EXPECT_FALSE(cleared.manager.IsOpeningProjects());
        auto pGone = std::make_unique<SManager>(m_env);
        pGone->manager.SetLoadInTurns(true, 0);
        ASSERT_TRUE(pGone->manager.LoadProjectFile(pGone->iWindow, Site() + "Site.lwproj"));
        pGone.reset();
    }
    PumpUntil([] { return false; }, 300);
}
} // namespace
