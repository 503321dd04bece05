// The entries that do more than pass a record on: the project panel's views,
// the main window's visibility, the end of the quit, the temporary copies of
// the preview, and the pictures and pages the shell names.
#include "DispatchFixture.h"

#include "ImageByName.h"
#include "MakerPageUrl.h"
#include "PSplitView.h"
#include "STempResources.h"

#include <wx/image.h>
#include <wx/panel.h>
#include <wx/simplebook.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

using Lines = std::vector<std::string>;

// Covers codes whose handling depends on state or touches windows and files. The tests set up
// panels, split views or files, send a code with a pointer to its argument, and then read the
// result from the window, the request record or the disk, along with the recorded calls. Requests
// may be answered in place, as when the temporary path is written back into the record. Two
// further groups call the picture lookup and the page address function directly.
class DispatchSpecialRulesTest : public DispatchTest
{
};

TEST_F(DispatchSpecialRulesTest, ProjectAreaTabIsChosenByItsIdentifier)
{
    auto* pBook = new wxSimplebook(m_pFrame);
    // The identifier is the page's window name; the visible title is left empty. "tags" is
    // therefore page 1.
    for (const char* pszName : {"files", "tags", "snippets"})
        pBook->AddPage(new wxPanel(pBook, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, pszName), "");
    m_controller.m_pProjectTabView = pBook;

    char szTags[] = "tags";
    Send(MInterface, 11, szTags);
    EXPECT_EQ(pBook->GetSelection(), 1);

    // An unknown name and a null pointer both leave the chosen page as it was.
    char szUnknown[] = "helpers";
    Send(MInterface, 11, szUnknown);
    EXPECT_EQ(pBook->GetSelection(), 1);
    Send(MInterface, 11, nullptr);
    EXPECT_EQ(pBook->GetSelection(), 1);
}

TEST_F(DispatchSpecialRulesTest, PreviewSplitTurnsTheSplitView)
{
    auto* pSplit = new PSplitView(m_pFrame, true);
    pSplit->setPanes(new wxPanel(pSplit), new wxPanel(pSplit), 50);
    m_controller.m_pPreviewEditorSplitView = pSplit;

    bool bValue = true;
    EXPECT_EQ(Send(MInterface, 38, &bValue), Lines{"WC setSplitPreviewAreaModeButtonState true"});
    // In wxWidgets a horizontal split puts the panes one above the other, a vertical one side by
    // side.
    EXPECT_EQ(pSplit->GetSplitMode(), wxSPLIT_HORIZONTAL);
    bValue = false;
    EXPECT_EQ(Send(MInterface, 38, &bValue), Lines{"WC setSplitPreviewAreaModeButtonState false"});
    EXPECT_EQ(pSplit->GetSplitMode(), wxSPLIT_VERTICAL);
}

TEST_F(DispatchSpecialRulesTest, PanelViewsShowTheirScrollView)
{
    wxWindow* apViews[4];
    for (wxWindow*& pView : apViews)
        pView = new wxPanel(m_pFrame);
    m_controller.m_pOutlineviewScrollview = apViews[0];
    m_controller.m_pFileTypeOutlineviewScrollview = apViews[1];
    m_controller.m_pOpenFilesOutlineviewScrollview = apViews[2];
    m_controller.m_pBookmarksOutlineviewScrollview = apViews[3];

    struct SCase
    {
        int iCode;
        std::vector<bool> before;
        std::vector<bool> after;
        std::string sent;
    };
    // The before and after lists follow the order of apViews. Code 57 starts with views 0, 1 and 3
    // shown and must end with view 2 alone.
    const SCase cases[] = {
        // Already visible: only the panel hears of it; the others keep their state.
        {55, {true, false, true, false}, {true, false, true, false}, "PC showProjectTree"},
        {56, {true, false, false, false}, {false, true, false, false}, "PC showOrderedFilesByTypeTree"},
        {57, {true, true, false, true}, {false, false, true, false}, "PC showOpenFilesTree"},
        {58, {false, false, false, true}, {false, false, false, true}, "PC showBookmarksTree"},
        {58, {false, true, false, false}, {false, false, false, true}, "PC showBookmarksTree"},
    };
    for (const SCase& test : cases)
    {
        // Sets all four views afresh, so no case depends on the one before.
        for (int i = 0; i < 4; ++i)
            apViews[i]->Show(test.before[i]);
        EXPECT_EQ(Send(MInterface, test.iCode, nullptr), Lines{test.sent});
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(apViews[i]->IsShown(), test.after[i]) << "code " << test.iCode << " view " << i;
    }
}

TEST_F(DispatchSpecialRulesTest, MainWindowHidesAndComesBackOnlyForItsOwnInterface)
{
    m_pFrame->Show();
    Send(MInterface, 61, nullptr);
    EXPECT_FALSE(m_pFrame->IsShown());

    // Hiding takes no argument, but showing needs the window's own interface id, 1. Another id or
    // a null pointer leaves it hidden.
    int iForeign = 2;
    Send(MInterface, 62, &iForeign);
    EXPECT_FALSE(m_pFrame->IsShown());
    Send(MInterface, 62, nullptr);
    EXPECT_FALSE(m_pFrame->IsShown());

    int iOwn = 1;
    Send(MInterface, 62, &iOwn);
    EXPECT_TRUE(m_pFrame->IsShown());
}

// A second application object for the quit request; the test's own stays
// the running one.
RecAppDelegate& Delegate()
{
    static RecAppDelegate* s_pDelegate = []
    {
        // Constructing a wxApp makes it the global instance, so the running one is remembered and
        // put back. The object is created on first use and kept for the rest of the process.
        wxAppConsole* pRunning = wxAppConsole::GetInstance();
        auto* pDelegate = new RecAppDelegate();
        wxAppConsole::SetInstance(pRunning);
        return pDelegate;
    }();
    return *s_pDelegate;
}

TEST_F(DispatchSpecialRulesTest, CloseApplicationTerminatesAfterTheCoreCallReturns)
{
    RecAppDelegate& delegate = Delegate();
    // The delegate outlives the test, so its flag is reset before use.
    delegate.setTerminated(false);
    m_controller.m_pAppDelegate = &delegate;

    // The flag is set when the call returns, yet nothing is logged: terminate itself comes later,
    // from the event loop, when the core is no longer on the call stack.
    EXPECT_EQ(Send(MInterface, 63, nullptr), Lines{});
    EXPECT_TRUE(delegate.terminated());
    ASSERT_TRUE(PumpUntil([] { return !Log().Entries().empty(); }, 5000));
    EXPECT_EQ(Log().Entries(), Lines{"delegate terminate, terminated true"});
}

TEST_F(DispatchSpecialRulesTest, TemporaryCopyIsNamedNextToTheDocument)
{
    struct SCase
    {
        std::string path;
        int iNumber;
        std::string expected;
    };
    // The file name is replaced by a dot and the number. A trailing slash does not count as an
    // empty name: "/a/b/" is taken as "b" in "/a", giving "/a/.2". An empty path gives a bare
    // relative name.
    const SCase cases[] = {
        {"/site/index.html", 17, "/site/.17"},
        {"/a/b/c.css", 3, "/a/b/.3"},
        {"/index.html", 5, "/.5"},
        {"/a/b/", 2, "/a/.2"},
        {"", 1, ".1"},
    };
    for (const SCase& test : cases)
    {
        // Starts with a filled path to show that the answer overwrites it.
        STempResourcePath request{test.path, "unchanged", test.iNumber};
        EXPECT_EQ(Send(MWebRender, 19, &request), Lines{});
        EXPECT_EQ(request.sTempPath, test.expected) << test.path;
    }
}

TEST_F(DispatchSpecialRulesTest, TemporaryCopyIsWrittenWhole)
{
    const std::string copy = m_env.WriteFile("site/.4", "old");
    STempResourceWrite write{copy, "<p>new</p>"};
    Send(MWebRender, 20, &write);
    EXPECT_EQ(ReadFileText(copy), "<p>new</p>");

    // A folder that is a regular file: the write fails and the file stays.
    const std::string plain = m_env.WriteFile("plain", "keep");
    STempResourceWrite impossible{plain + "/.4", "lost"};
    Send(MWebRender, 20, &impossible);
    EXPECT_EQ(ReadFileText(plain), "keep");
    // Just the copy is left in the folder, so writing leaves no helper file beside it.
    EXPECT_EQ(FolderTree(m_env.Root() + "site"), std::vector<std::string>{".4"});
}

TEST_F(DispatchSpecialRulesTest, RemovingACopyRemovesFilesAndLinksButNeverFolders)
{
    std::string file = m_env.WriteFile("site/.5", "copy");
    std::string target = m_env.WriteFile("site/target", "kept");
    std::string link = m_env.Root() + "site/.6";
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    std::string folder = m_env.Root() + "site/.7";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    // The folder has content, so losing it would show in the file inside.
    m_env.WriteFile("site/.7/inside", "x");

    for (std::string* pPath : {&file, &link, &folder})
        Send(MWebRender, 21, pPath);
    // A path that does not exist has to pass without trouble.
    std::string missing = m_env.Root() + "site/.8";
    Send(MWebRender, 21, &missing);

    EXPECT_FALSE(Exists(file));
    // The target still exists, so a link left behind would be found even by a check that follows
    // links.
    EXPECT_FALSE(Exists(link));
    EXPECT_EQ(ReadFileText(target), "kept");
    EXPECT_EQ(ReadFileText(folder + "/inside"), "x");
}

class ImageByNameTest : public GuiTest
{
};

TEST_F(ImageByNameTest, LoadsPicturesOfTheImagesFolderByName)
{
    const std::string folder = m_env.Root() + "resources/";
    m_env.SetVariable("LOOMWRIGHT_RESOURCES", folder);
    // SaveFile creates no folders, so this write has to bring the images folder into being first.
    m_env.WriteFile("resources/images/placeholder", "");
    // Saving needs the PNG handler too. It is added only when absent, as wxImage keeps handlers
    // for the whole process.
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    ASSERT_TRUE(wxImage(15, 15).SaveFile(folder + "images/alert_grey_15.png", wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(wxImage(4, 2).SaveFile(folder + "images/css_background.png", wxBITMAP_TYPE_PNG));
    m_env.WriteFile("resources/images/broken.png", "not a picture");

    // The name works with or without its ".png" ending. A missing file and one that cannot be
    // decoded both give an invalid picture.
    EXPECT_EQ(ImageByName("alert_grey_15").GetSize(), wxSize(15, 15));
    EXPECT_EQ(ImageByName("css_background.png").GetSize(), wxSize(4, 2));
    EXPECT_FALSE(ImageByName("missing").IsOk());
    EXPECT_FALSE(ImageByName("broken").IsOk());
}

TEST(MakerPageUrlTest, JoinsTheSiteAndThePath)
{
    EXPECT_EQ(MakerPageUrl("/help/"), std::string(LW_MAKER_SITE) + "/help/");
    // The path brings its own leading slash, so the join must not produce a second one.
    EXPECT_EQ(MakerPageUrl("/vantry/plans").find("//vantry"), std::string::npos);
}

} // namespace
