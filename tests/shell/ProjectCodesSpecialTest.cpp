// The project codes with rules of their own: the first interface, the main
// language, the quick search field and the picture behind the main editor.
#include "AppDelegate.h"
#include "EPM_RefreshCode.h"
#include "ProjectCodesFixture.h"

#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/log.h>
#include <wx/srchctrl.h>

namespace
{

struct SFirstInterfaceCase
{
    bool bShowUserAgreement;
    bool bShowDailyTips;
    // Zero is the one value in the rows that brings up the initial menu; 1, 2 and -1 do not.
    int iInitialSituation;
    const char* pszLaunchCalls;  // what the controller itself is asked for
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing row;
// without it the row would be printed as raw bytes.
void PrintTo(const SFirstInterfaceCase& row, std::ostream* pOut)
{
    *pOut << "agreement " << row.bShowUserAgreement << ", tips " << row.bShowDailyTips << ", situation "
          << row.iInitialSituation;
}

// Agreement and initial menu are independent: the first row asks for both. Daily tips cause no
// call in any row, because the delegate only notes them for later.
const SFirstInterfaceCase kFirstInterfaceCases[] = {
    {true, true, 0, "self.showUserAgreementParams(); self.showInitialMenuWithRecentProjects([site, blog])"},
    {true, false, 1, "self.showUserAgreementParams()"},
    {false, true, 0, "self.showInitialMenuWithRecentProjects([site, blog])"},
    {false, true, 1, ""},
    {false, false, 0, "self.showInitialMenuWithRecentProjects([site, blog])"},
    {false, false, 1, ""},
    {false, false, 2, ""},
    {false, false, -1, ""},
};

class FirstInterfaceTest : public ProjectCodesTest, public ::testing::WithParamInterface<SFirstInterfaceCase>
{
protected:
    // The four ids differ, so a mix-up between two of them shows in the calls or in the stored
    // values.
    SFirstInterfaceInfo Info() const
    {
        SFirstInterfaceInfo info;
        info.iInterfaceID = 4;
        info.iMainEditorID = 5;
        info.iEditor2ID = 6;
        info.iInternalProjectID = 7;
        info.bShowUserAgreement = GetParam().bShowUserAgreement;
        info.bShowDailyTips = GetParam().bShowDailyTips;
        info.iInitialSituation = GetParam().iInitialSituation;
        info.pRecentProjects = &m_vRecent;
        return info;
    }

    // Mutable because Info() is const while the record takes a pointer to a non-const list. As a
    // fixture member the list outlives every record that points to it.
    mutable RecentProjectList m_vRecent = MakeRecent();

private:
    static RecentProjectList MakeRecent()
    {
        RecentProjectList v(2);
        v[0].Set("site", "/work/site.lwproj");
        v[1].Set("blog", "/work/blog.lwproj");
        return v;
    }
};

TEST_P(FirstInterfaceTest, HandsOutTheIdsThenAsksForWhatLaunchEndShows)
{
    // The delegate's id as each receiver sees it: the delegate gets its id
    // after the menu controller and before the search controller.
    std::string delegateSeen;
    // Taken by reference, so the hook reads the id as it stands at the moment of each call and not
    // a copy from before the dispatch.
    AppDelegate& delegate = m_delegate.Get();
    Calls().m_fnOnCall = [&](const std::string& line)
    {
        // "PC.setInterfaceId(4)" adds "PC@" and the delegate's current id. The line for
        // setInternalProjectId does not contain the searched text and is passed over.
        if (line.find("setInterfaceId") != std::string::npos)
            delegateSeen += line.substr(0, 2) + "@" + std::to_string(delegate.interfaceId()) + " ";
    };
    SFirstInterfaceInfo info = Info();
    std::string calls = Dispatch(m_controller, EPM_FirstInterface, &info);

    std::string launchCalls = GetParam().pszLaunchCalls;
    // The separator is added only when launch calls follow; otherwise the expected text would end
    // in a stray "; ".
    EXPECT_EQ("PC.setInternalProjectId(7); PC.setInterfaceId(4); MC.setInterfaceId(4); SC.setInterfaceId(4)" +
                  (launchCalls.empty() ? "" : "; " + launchCalls),
              calls);
    // -1 is the delegate's id before it is set, so the step from -1 to 4 marks the place where it
    // gets the new one.
    EXPECT_EQ("PC@-1 MC@-1 SC@4 ", delegateSeen);
    EXPECT_EQ(4, delegate.interfaceId());
    EXPECT_EQ(4, m_controller.m_iInterfaceId);
    EXPECT_EQ(5, m_controller.m_iMainEditorId);
    EXPECT_EQ(6, m_controller.m_iEditor2Id);
    EXPECT_EQ(7, m_controller.m_iInternalProjectId);
}

TEST_P(FirstInterfaceTest, TheDelegateNotesWhatLaunchEndShows)
{
    // A plain AppController runs its own methods here; the recording one would only log them. The
    // dispatch is called directly for the same reason.
    AppController controller;
    controller.m_pAppDelegate = &m_delegate.Get();
    SFirstInterfaceInfo info = Info();
    controller.refreshProjectManagerWithIUserParam(EPM_FirstInterface, &info);
    EXPECT_EQ(GetParam().bShowUserAgreement, m_delegate.Get().showUserAgreement());
    // The menu is noted even when the agreement is shown too, whereas tips are dropped in that
    // case: agreement, tips and situation 0 together give true, true and false.
    EXPECT_EQ(GetParam().iInitialSituation == 0, m_delegate.Get().showInitialMenu());
    // The tips come once the main window is up, above it.
    EXPECT_EQ(!GetParam().bShowUserAgreement && GetParam().bShowDailyTips, m_delegate.Get().showDailyTips());
}

INSTANTIATE_TEST_SUITE_P(AgreementTipsAndSituation, FirstInterfaceTest, ::testing::ValuesIn(kFirstInterfaceCases));

// iInternalProjectID and the list pointer keep their defaults, which is why -1 is handed out and
// the menu gets "[]" instead of no call.
TEST_F(ProjectCodesTest, FirstInterfaceWithoutRecentProjectsOffersAnEmptyList)
{
    SFirstInterfaceInfo info;
    info.iInterfaceID = 1;
    info.bShowUserAgreement = false;
    info.bShowDailyTips = false;
    info.iInitialSituation = 0;
    EXPECT_EQ("PC.setInternalProjectId(-1); PC.setInterfaceId(1); MC.setInterfaceId(1); SC.setInterfaceId(1); "
              "self.showInitialMenuWithRecentProjects([])",
              Dispatch(m_controller, EPM_FirstInterface, &info));
}

TEST_F(ProjectCodesTest, MainLanguageIsKeptAndAnEmptyNameStillCounts)
{
    EXPECT_FALSE(m_controller.m_bMainLanguageSet);
    SSetLanguage language;
    language.sLangName = "PHP";
    language.sLangShortName = "php";
    EXPECT_EQ("self.setMainLanguage('PHP')", Dispatch(m_controller, EPM_SetMainLanguage, &language));
    EXPECT_EQ("PHP", m_controller.m_pMainLanguage);
    EXPECT_TRUE(m_controller.m_bMainLanguageSet);

    // Clearing the name must not clear the flag: m_bMainLanguageSet is what separates an empty
    // name from one that was never sent.
    language.sLangName.clear();
    EXPECT_EQ("self.setMainLanguage('')", Dispatch(m_controller, EPM_SetMainLanguage, &language));
    EXPECT_EQ("", m_controller.m_pMainLanguage);
    EXPECT_TRUE(m_controller.m_bMainLanguageSet);
}

TEST_F(ProjectCodesTest, ClearingTheQuickSearchEmptiesTheFieldBeforeTheFilterRunsAgain)
{
    // ChangeValue sets the text without sending a text event, so the only filter call in the log
    // comes from the code under test.
    m_pSearchField->ChangeValue("index");
    // A starting value that the field never holds, so a hook that did not run cannot pass for an
    // empty field.
    std::string valueSeen = "not asked";
    Calls().m_fnOnCall = [&](const std::string&) { valueSeen = m_pSearchField->GetValue().ToStdString(); };
    EXPECT_EQ("SC.searchFieldChange(searchField)", Dispatch(m_controller, EPM_ClearSearchField, nullptr));
    EXPECT_EQ("", valueSeen);
    EXPECT_TRUE(m_pSearchField->IsEmpty());
}

TEST_F(ProjectCodesTest, ClearingTheQuickSearchWithoutAFieldStillResetsTheFilter)
{
    m_controller.m_pToolBarSearchField = nullptr;
    EXPECT_EQ("SC.searchFieldChange(null)", Dispatch(m_controller, EPM_ClearSearchField, nullptr));
}

// Counts what reaches the log while it is the active target.
class CountingLog : public wxLog
{
public:
    int m_iMessages = 0;

protected:
    // What a window's log would put up in a box; debug lines do not count.
    void DoLogRecord(wxLogLevel level, const wxString&, const wxLogRecordInfo&) override
    {
        // In wxWidgets a lower level is more severe, so this counts fatal errors, errors, warnings
        // and messages, and leaves out status, info and debug lines.
        if (level <= wxLOG_Message)
            ++m_iMessages;
    }
};

class EditorBackImageTest : public ProjectCodesTest
{
protected:
    // SetActiveTarget returns the previous target, which the destructor puts back before m_log is
    // destroyed; otherwise wxWidgets would keep a pointer to a dead object.
    EditorBackImageTest() : m_pOldLog(wxLog::SetActiveTarget(&m_log)) {}
    ~EditorBackImageTest() override { wxLog::SetActiveTarget(m_pOldLog); }

    std::string SendPath(const std::string& path)
    {
        SEditorBackImage record;
        record.iInterfaceID = 1;
        record.sImagePath = path;
        return Dispatch(m_controller, EPM_SetEditorBackImage, &record);
    }

    std::string Picture()
    {
        // Handlers are global to the program, so the check keeps a second test from adding another
        // one. wxImage owns the handler once it is added.
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
            wxImage::AddHandler(new wxPNGHandler);
        // Width and height differ, so "3x2" would also reveal swapped sides.
        wxImage image(3, 2);
        std::string path = m_env.Root() + "picture.png";
        {
            // Silences only the saving of the file. The block ends before the path is returned, so
            // messages from the code under test are counted again.
            wxLogNull quiet;
            EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
        }
        return path;
    }

    // Must stay above m_pOldLog: members are initialised in this order, and m_pOldLog's
    // initialiser installs m_log as the target.
    CountingLog m_log;
    wxLog* m_pOldLog;
};

TEST_F(EditorBackImageTest, APictureIsShownBehindTheMainEditor)
{
    EXPECT_EQ("BV.setImage(3x2)", SendPath(Picture()));
    EXPECT_EQ(0, m_log.m_iMessages);
}

TEST_F(EditorBackImageTest, AFileThatIsNoPictureKeepsTheOldOneWithoutAnErrorBox)
{
    const std::string picture = Picture();
    const std::string text = m_env.WriteFile("notes.txt", "no picture here\n");
    // A text file, a missing file, an empty path and a folder: four ways in which loading gives no
    // picture.
    for (const std::string& path : {text, m_env.Root() + "missing.png", std::string(), m_env.Root()})
    {
        EXPECT_EQ("", SendPath(path)) << path;
        EXPECT_EQ(0, m_log.m_iMessages) << path;
    }
    // After the failures a real picture still gets through, so the empty results above do not come
    // from a view that is out of reach.
    EXPECT_EQ("BV.setImage(3x2)", SendPath(picture));
}

TEST_F(EditorBackImageTest, WithoutTheBackViewNothingIsLoaded)
{
    m_controller.m_pMainEditorBackView = nullptr;
    EXPECT_EQ("", SendPath(Picture()));
}

} // namespace
