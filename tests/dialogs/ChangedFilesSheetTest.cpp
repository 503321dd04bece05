// The changed-files sheet: open files that another program changed on disk
// are offered when the window comes to the front; the answer reloads the
// picked ones and keeps the editor's text, marked modified, of the others.
#include "SaveSheetsFixture.h"

#include "ChangedFilesAlert.h"
#include "InterfaceBinder.h"
#include "ProjectBinder.h"
#include "ProjectManager.h"
#include "SaveFilesProjectsAlert.h"

#include <wx/button.h>
#include <wx/dataview.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

namespace
{
// Another program's write: new bytes and a disk time well after the last.
void WriteAsAnotherProgram(const std::string& path, const std::string& text)
{
    struct stat before;
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    FILE* pFile = fopen(path.c_str(), "wb");
    ASSERT_NE(pFile, nullptr);
    fwrite(text.data(), 1, text.size(), pFile);
    fclose(pFile);
    struct timespec times[2];
    times[0].tv_sec = before.st_mtime + 60;
    times[0].tv_nsec = 0;
    times[1] = times[0];
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}
} // namespace

class ChangedFilesSheetTest : public SaveSheetsTest
{
protected:
    ChangedFilesAlert& Sheet() { return *m_app.m_pChangedFilesAlert; }

    // Both files of a project changed on disk, the html file with unsaved
    // edits too; then the window comes to the front and the sheet is up.
    void ChangeBothAndActivate()
    {
        m_p = OpenProject("changed");
        ASSERT_GE(m_p.iCss, 0);
        Edit(m_p.iHtml, "typed html");
        WriteAsAnotherProgram(m_p.sHtml, "<p>other html</p>");
        WriteAsAnotherProgram(m_p.sCss, "p { other: css }");
        ResetCodes();
        ASSERT_TRUE(InterfaceBinder::GetThis()->OnInterfaceActivate(Window()));
        ASSERT_EQ(Sent(194), 1u);
        ASSERT_NE(m_app.m_pChangedFilesAlert, nullptr);
        ASSERT_TRUE(IsUp(Sheet()));
    }

    int RowOf(int iFileId) { return RowOfFile(Sheet().filesArray(), iFileId); }

    SOpenedProject m_p;
};

// Every row picked and "Update all" at first, full paths in id order;
// with one row left out, Update reloads only the other.
TEST_F(ChangedFilesSheetTest, UpdateReloadsThePickedFilesOnly)
{
    ChangeBothAndActivate();
    const auto& vRows = Sheet().filesArray();
    ASSERT_EQ(vRows.size(), 2u);
    EXPECT_LT(vRows[0].fileId(), vRows[1].fileId());
    EXPECT_EQ(vRows[RowOf(m_p.iCss)].label(), wxString::FromUTF8(m_p.sCss)) << "the full path";
    EXPECT_EQ(Selected(Sheet()), (std::vector<int>{0, 1}));
    EXPECT_EQ(SaveTitle(Sheet()), "Update all");

    Pick(Sheet(), {RowOf(m_p.iHtml)});
    EXPECT_EQ(SaveTitle(Sheet()), "Update selected");
    Pick(Sheet(), {RowOf(m_p.iCss)});
    Click(Sheet().saveAllButton());
    Settle();
    EXPECT_FALSE(IsUp(Sheet()));
    EXPECT_EQ(ContentOf(m_p.iCss).sText, "p { other: css }");
    EXPECT_FALSE(ContentOf(m_p.iCss).bModified);
    EXPECT_EQ(ContentOf(m_p.iHtml).sText, "typed html");
    EXPECT_TRUE(ContentOf(m_p.iHtml).bModified);
    EXPECT_EQ(ReadFileText(m_p.sHtml), "<p>other html</p>");
}

// Don't update, Cancel, Escape and the close box all keep the editor's text
// and mark every listed file modified (code 197 for the clean one), so the
// difference from the disk shows and quitting asks before the old text is
// written over the other program's change.
class ChangedFilesDismissTest : public ChangedFilesSheetTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(ChangedFilesDismissTest, KeepsTheTextMarkedModified)
{
    ChangeBothAndActivate();
    Pick(Sheet(), {RowOf(m_p.iCss)});
    ResetCodes();
    switch (GetParam())
    {
    case 0:
        Click(Sheet().dontSaveButton());
        break;
    case 1:
        Click(Sheet().cancelButton());
        break;
    case 2:
        Key(Sheet(), WXK_ESCAPE);
        break;
    default:
        CloseBox(Sheet());
        break;
    }
    Settle();
    EXPECT_FALSE(IsUp(Sheet()));
    EXPECT_EQ(ContentOf(m_p.iHtml).sText, "typed html");
    EXPECT_EQ(ContentOf(m_p.iCss).sText, "a { }\n");
    EXPECT_TRUE(ContentOf(m_p.iHtml).bModified);
    EXPECT_TRUE(ContentOf(m_p.iCss).bModified);
    EXPECT_GE(Sent(197), 1u);
    EXPECT_EQ(ReadFileText(m_p.sHtml), "<p>other html</p>");
    EXPECT_EQ(ReadFileText(m_p.sCss), "p { other: css }");

    ResetCodes();
    ASSERT_TRUE(InterfaceBinder::GetThis()->OnInterfaceActivate(Window()));
    EXPECT_EQ(Sent(194), 0u) << "the same change is not offered again";

    ASSERT_TRUE(InterfaceBinder::GetThis()->QuitLoomwright());
    ASSERT_EQ(Sent(177), 1u);
    ASSERT_NE(m_app.m_pSaveFilesProjectsAlert, nullptr);
    std::vector<int> vListed;
    for (const FileProjItem& item : m_app.m_pSaveFilesProjectsAlert->filesArray())
        if (item.itemType() == FileProjItem::EFP_ModifiedFile)
            vListed.push_back(item.itemId());
    EXPECT_EQ(vListed, (std::vector<int>{std::min(m_p.iHtml, m_p.iCss), std::max(m_p.iHtml, m_p.iCss)}));
}

std::string DismissName(const ::testing::TestParamInfo<int>& info)
{
    const char* const aNames[] = {"DontUpdate", "Cancel", "Escape", "CloseBox"};
    return aNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(Answers, ChangedFilesDismissTest, ::testing::Values(0, 1, 2, 3), DismissName);
