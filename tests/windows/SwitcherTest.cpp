// The open-files switcher over the real core, opened and closed through the
// interface manager and the main window controller.
#include "DialogFixture.h"

#include "InterfaceBinder.h"
#include "MacKeys.h"
#include "OpenFilesController.h"
#include "OpenFilesDialog.h"
#include "POpenFilesTableView.h"
#include "ProjectBinder.h"

#include <wx/stattext.h>

namespace
{
// Gives every test the same three open files: rows 0 and 1 of the main list are m_vFiles[0] and
// [1], and row 0 of the second list is m_vFiles[2].
class SwitcherTest : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // Two files in the main editor, one in the second.
        for (const char* pszName : {"a.html", "b.css", "c.txt"})
        {
            const std::string path = m_env.WriteFile(pszName, "text\n");
            ASSERT_TRUE(ProjectBinder::GetThis()->OnOpenFileFromFinder(Window(), path));
            SFileInfoExtForOpenFiles file;
            // Has to be read straight after its file was opened, since the next one replaces it.
            file.iFileID = m_iLastFileId;
            file.sFileName = pszName;
            file.sFilePath = path;
            file.bIsValid = true;
            // Looks at the size before the file is added: 0 and 1 put the first two in the main
            // editor, 2 puts the third in the second.
            file.bInMainEditor = m_vFiles.size() < 2;
            file.sDescription = "5 bytes, today";
            m_vFiles.push_back(file);
        }
    }

    // Opens it as the core's show code does, with the files of the set-up.
    OpenFilesController* Open()
    {
        // Goes straight to the controller, past the interface manager, so it adds nothing to
        // ShowCodes().
        SShowOpenFilesDialog request;
        request.iInterfaceId = Window();
        request.vFiles = m_vFiles;
        m_app.showOpenFiles(request);
        return m_app.m_pOpenFilesDialog->controller();
    }
    // Opens it as the menu's toggle does; null when it did not come up.
    OpenFilesController* Toggle()
    {
        // The manager decides between showing the switcher and focusing one it believes to be
        // open, so this path depends on earlier closes having been reported.
        InterfaceBinder::GetThis()->ShowOpenFilesClick();
        if (m_app.m_pOpenFilesDialog == nullptr || !m_app.m_pOpenFilesDialog->window()->IsShown())
            return nullptr;
        return m_app.m_pOpenFilesDialog->controller();
    }
    // Grows when the manager asks for the switcher to be shown, not when it merely focuses it.
    size_t ShowCodes() const { return m_recorder.Count(RecordingAppController::Interface, EIM_ShowOpenFilesDialog); }
    std::string Current()
    {
        std::string name;
        ProjectBinder::GetThis()->GetCurrentFilename(name);
        return name;
    }
    static std::string Shown(wxStaticText* pText) { return pText->GetLabelText().utf8_string(); }

    std::vector<SFileInfoExtForOpenFiles> m_vFiles;
};

TEST_F(SwitcherTest, TheListsHoldTheOpenFilesAndTheTitlesFollowTheSplit)
{
    OpenFilesController* pSwitcher = Open();
    EXPECT_EQ(2, pSwitcher->mainTable()->GetItemCount());
    EXPECT_EQ(1, pSwitcher->secondTable()->GetItemCount());
    EXPECT_EQ("Left Editor", Shown(pSwitcher->mainLabel()));
    EXPECT_EQ("Right Editor", Shown(pSwitcher->secondLabel()));
    // The titles have to change while the switcher is open, without a new request.
    m_app.m_pOpenFilesDialog->splitEditorArea(true);
    EXPECT_EQ("Top Editor", Shown(pSwitcher->mainLabel()));
    EXPECT_EQ("Bottom Editor", Shown(pSwitcher->secondLabel()));
}

TEST_F(SwitcherTest, AClickShowsTheDetailsADoubleClickAndSpaceOpenAndKeepTheSwitcher)
{
    OpenFilesController* pSwitcher = Open();
    POpenFilesTableView* pMain = pSwitcher->mainTable();
    POpenFilesTableView* pSecond = pSwitcher->secondTable();
    const std::string before = Current();

    // The last argument tells a double click from a single one; false just selects the row and
    // fills in the details.
    pSwitcher->tableViewDoubleClick(pMain, 0, false);
    EXPECT_EQ("a.html", Shown(pSwitcher->selectedFileName()));
    EXPECT_EQ("5 bytes, today", Shown(pSwitcher->selectedFileDateAndSize()));
    EXPECT_EQ(m_vFiles[0].sFilePath, Shown(pSwitcher->selectedFilePath()));
    EXPECT_EQ(before, Current()) << "a click opens nothing";

    pSwitcher->tableViewDoubleClick(pSecond, 0, true);
    // Choosing in one list makes it the active one and clears the other, so there is one selected
    // file at most.
    EXPECT_FALSE(pSwitcher->mainTableActive());
    EXPECT_EQ(-1, pMain->GetSelectedRow());
    EXPECT_EQ(m_vFiles[2].sFilePath, Current());
    EXPECT_TRUE(m_app.m_pOpenFilesDialog->window()->IsShown());

    // Space works on the selected row, so the click has to come first.
    pSwitcher->tableViewDoubleClick(pMain, 1, false);
    EXPECT_TRUE(pSwitcher->keyDown(MacKeys::EMK_Space, false));
    EXPECT_EQ(m_vFiles[1].sFilePath, Current());
    EXPECT_TRUE(m_app.m_pOpenFilesDialog->window()->IsShown());

    pSwitcher->tableViewDoubleClick(pMain, 0, false);
    // The key is reported as taken although it opens nothing; the file from the step before stays
    // current. With the modifier it opens the selected row.
    EXPECT_TRUE(pSwitcher->keyDown('o', false));
    EXPECT_EQ(m_vFiles[1].sFilePath, Current()) << "o alone does nothing";
    EXPECT_TRUE(pSwitcher->keyDown('o', true));
    EXPECT_EQ(m_vFiles[0].sFilePath, Current());

    // Below the last row: nothing selected, nothing shown, nothing opened.
    pSwitcher->tableViewDoubleClick(pSecond, -1, true);
    // A click on empty space still makes its list the active one, although no row is selected in
    // either.
    EXPECT_FALSE(pSwitcher->mainTableActive());
    EXPECT_EQ(-1, pMain->GetSelectedRow());
    EXPECT_EQ(-1, pSecond->GetSelectedRow());
    EXPECT_EQ("", Shown(pSwitcher->selectedFileName()));
    EXPECT_EQ(m_vFiles[0].sFilePath, Current());

    pSwitcher->tableViewDoubleClick(pSecond, 0, false);
    pSwitcher->keyDown(MacKeys::EMK_Return, false);
    EXPECT_EQ(m_vFiles[2].sFilePath, Current());
}

TEST_F(SwitcherTest, TabGoesThroughBothListsAndTheArrowsSwitchThem)
{
    OpenFilesController* pSwitcher = Open();
    POpenFilesTableView* pMain = pSwitcher->mainTable();
    POpenFilesTableView* pSecond = pSwitcher->secondTable();
    // Starts with nothing selected, so that the first Tab has to land on the first row of the main
    // list.
    pMain->UnselectAll();
    // The rows selected in the main and the second list after each Tab, -1 for none: both main
    // rows, then the single row of the second list, then round to the start.
    const std::pair<int, int> steps[] = {{0, -1}, {1, -1}, {-1, 0}, {0, -1}};
    for (const auto& [iMain, iSecond] : steps)
    {
        pSwitcher->keyDown(MacKeys::EMK_Tab, false);
        EXPECT_EQ(iMain, pMain->GetSelectedRow());
        EXPECT_EQ(iSecond, pSecond->GetSelectedRow());
    }
    pSwitcher->keyDown(MacKeys::EMK_BackTab, false);
    EXPECT_EQ(0, pSecond->GetSelectedRow()) << "Shift-Tab from the first row goes to the other's last";
    EXPECT_FALSE(pSwitcher->mainTableActive());
    // Left and Right change the list and keep the row number where the other list has it: row 0
    // goes to row 0.
    pSwitcher->keyDown(MacKeys::EMK_LeftArrow, false);
    EXPECT_TRUE(pSwitcher->mainTableActive());
    EXPECT_EQ(0, pMain->GetSelectedRow());
    // Tab moves the main list from row 0 to 1. The second list has just row 0, so Right has to
    // settle for its last row.
    pSwitcher->keyDown(MacKeys::EMK_Tab, false);
    pSwitcher->keyDown(MacKeys::EMK_RightArrow, false);
    EXPECT_EQ(0, pSecond->GetSelectedRow()) << "row 1 of the main list: the second list's last row";
    EXPECT_EQ("c.txt", Shown(pSwitcher->selectedFileName()));
}

// Escape, the core's close code and the close box each hide it and report
// it closed: the next toggle shows it again instead of focusing it.
TEST_F(SwitcherTest, EveryWayOfClosingReportsTheSwitcherClosed)
{
    const std::vector<std::pair<const char*, std::function<void(OpenFilesController&)>>> closes = {
        {"Escape", [](OpenFilesController& c) { c.keyDown(MacKeys::EMK_Escape, false); }},
        {"code 22", [](OpenFilesController&) { InterfaceBinder::GetThis()->CloseOpenFilesDialog(); }},
        {"close box", [this](OpenFilesController&) { m_app.m_pOpenFilesDialog->window()->Close(); }},
    };
    for (const auto& [pszName, fnClose] : closes)
    {
        // Each round checks the close before it: had that gone unreported, the manager would focus
        // the switcher instead of showing it, and the count would not rise by one.
        const size_t uShown = ShowCodes();
        OpenFilesController* pSwitcher = Toggle();
        ASSERT_NE(nullptr, pSwitcher) << pszName;
        EXPECT_EQ(uShown + 1, ShowCodes()) << pszName;
        fnClose(*pSwitcher);
        EXPECT_FALSE(m_app.m_pOpenFilesDialog->window()->IsShown()) << pszName;
    }
    // The last way of closing has no round after it, so one more toggle checks it. Three rounds
    // and this one make the four codes.
    ASSERT_NE(nullptr, Toggle());
    EXPECT_EQ(4u, ShowCodes());
}
} // namespace
