// The real program opens the fixture project given on its command line and
// its project column shows the project's rows; a file given to lw later
// shows under "Non-Project Files". Seen from outside: the rows of text drawn
// in the column are counted, and icons looked for, on screenshots, which
// are kept.
#include "AppHarness.h"
#include "GuiTest.h"
#include "IconCache.h"
#include "SiteFixture.h"

#include <wx/image.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sys/wait.h>

namespace
{
using PanelEndToEndTest = GuiTest;

struct SColumn
{
    int iLeft = -1, iRight = -1, iTop = -1, iBottom = -1;
};

bool White(const wxImage& image, int iX, int iY)
{
    return image.GetRed(iX, iY) == 255 && image.GetGreen(iX, iY) == 255 && image.GetBlue(iX, iY) == 255;
}

bool Dark(const wxImage& image, int iX, int iY)
{
    return image.GetRed(iX, iY) < 110 && image.GetGreen(iX, iY) < 110 && image.GetBlue(iX, iY) < 110;
}

// The white tree area left of the first divider (grey, white, grey) that the
// screen's middle row crosses.
SColumn TreeArea(const wxImage& image)
{
    SColumn column;
    const int iY = image.GetHeight() / 2;
    auto grey = [&](int iX) { return image.GetRed(iX, iY) == 199 && image.GetBlue(iX, iY) == 199; };
    for (int iX = 0; iX + 2 < image.GetWidth() && column.iRight < 0; ++iX)
        if (grey(iX) && White(image, iX + 1, iY) && grey(iX + 2))
            column.iRight = iX;
    if (column.iRight < 0)
        return column;
    const int iEdge = column.iRight - 2;
    column.iLeft = iEdge;
    while (column.iLeft > 0 && White(image, column.iLeft - 1, iY))
        --column.iLeft;
    column.iTop = iY;
    while (column.iTop > 0 && White(image, iEdge, column.iTop - 1))
        --column.iTop;
    column.iBottom = iY;
    while (column.iBottom + 1 < image.GetHeight() && White(image, iEdge, column.iBottom + 1))
        ++column.iBottom;
    return column;
}

// Bands of rows holding dark pixels: one per line of text.
int TextRows(const wxImage& image, const SColumn& column)
{
    int iRows = 0;
    bool bInRow = false;
    for (int iY = column.iTop; iY <= column.iBottom; ++iY)
    {
        bool bDark = false;
        for (int iX = column.iLeft; iX < column.iRight && !bDark; ++iX)
            bDark = Dark(image, iX, iY);
        if (bDark && !bInRow)
            ++iRows;
        bInRow = bDark;
    }
    return iRows;
}

wxImage LoadShot(const std::string& shot)
{
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image;
    image.LoadFile(shot, wxBITMAP_TYPE_PNG);
    return image;
}

// The screen's project column; its right edge is -1 when it is not found.
SColumn ProjectColumn(const wxImage& image)
{
    SColumn column;
    if (image.IsOk())
        column = TreeArea(image);
    if (column.iRight - column.iLeft < 100 || column.iBottom - column.iTop < 200)
        column.iRight = -1;
    return column;
}

// The rows of text in the screen's project column; -1 when it is not found.
int ShownRows(const std::string& shot)
{
    const wxImage image = LoadShot(shot);
    const SColumn column = ProjectColumn(image);
    return column.iRight < 0 ? -1 : TextRows(image, column);
}

// Whether the icon is drawn somewhere in the column, over the tree's white.
bool ShowsIcon(const wxImage& shot, const SColumn& column, const wxImage& icon)
{
    const auto near = [](int iShown, int iIcon, int iAlpha)
    { return std::abs(iShown - (iIcon * iAlpha + 255 * (255 - iAlpha)) / 255) <= 8; };
    const auto drawnAt = [&](int iLeft, int iTop)
    {
        for (int iY = 0; iY < icon.GetHeight(); ++iY)
            for (int iX = 0; iX < icon.GetWidth(); ++iX)
            {
                const int iAlpha = icon.HasAlpha() ? icon.GetAlpha(iX, iY) : 255;
                if (!near(shot.GetRed(iLeft + iX, iTop + iY), icon.GetRed(iX, iY), iAlpha) ||
                    !near(shot.GetGreen(iLeft + iX, iTop + iY), icon.GetGreen(iX, iY), iAlpha) ||
                    !near(shot.GetBlue(iLeft + iX, iTop + iY), icon.GetBlue(iX, iY), iAlpha))
                    return false;
            }
        return true;
    };
    for (int iTop = column.iTop; iTop + icon.GetHeight() <= column.iBottom; ++iTop)
        for (int iLeft = column.iLeft; iLeft + icon.GetWidth() <= column.iRight; ++iLeft)
            if (drawnAt(iLeft, iTop))
                return true;
    return false;
}

// Once the window is active the core drops the file listed but missing and
// the dangling link from the project (its missing-items pass), and the
// panel follows: the project's row, expanded, with two folders, the folder
// reference, two files and the file reference.
TEST_F(PanelEndToEndTest, TheOpenedProjectShowsItsRowsInTheProjectColumn)
{
    const std::string project = SiteFixture::WriteSite(m_env);
    AppHarness harness;
    ASSERT_TRUE(harness.Ready());
    const pid_t pid = harness.Launch({project});
    ASSERT_GT(pid, 0);
    const std::string shot = AppHarness::ArtefactsFolder() + "project-panel.png";
    int iRows = -1;
    for (int iTry = 0; iTry < 10 && iRows != 7; ++iTry)
    {
        ASSERT_TRUE(harness.Screenshot("Loomwright", shot, 60));
        iRows = ShownRows(shot);
    }
    EXPECT_EQ(iRows, 7);
    EXPECT_FALSE(harness.WaitForExit(pid, 0)) << "the program ended";
    harness.Stop(pid);
}

// The icon the theme gives a file from outside any project; not OK when the
// theme has no icon of its own for the file's type.
wxImage LooseFileIcon(const std::string& loose)
{
    // Files from outside are references of the window's internal project.
    const wxImage icon = IconCache(std::make_unique<ThemeIconProvider>())
                             .iconForPath(loose, false, false, true, false, false, true)
                             .ConvertToImage();
    const wxImage generic = ThemeIconProvider().genericFileIcon(16);
    if (!icon.IsOk() || !generic.IsOk() || memcmp(icon.GetData(), generic.GetData(), 16 * 16 * 3) == 0)
        return wxImage();
    return icon;
}

// The window titled after the file shows the project's seven rows and the
// "Non-Project Files" header in its column, the file's row with its icon;
// the file's row is selected, its text light on the selection's colour.
void ExpectProjectAndLooseFileShown(AppHarness& harness, const std::string& title, const wxImage& icon,
                                    const std::string& shot)
{
    int iRows = -1;
    bool bIcon = false;
    for (int iTry = 0; iTry < 10 && !(iRows == 8 && bIcon); ++iTry)
    {
        ASSERT_TRUE(harness.Screenshot(title, shot, 60));
        const wxImage image = LoadShot(shot);
        const SColumn column = ProjectColumn(image);
        iRows = column.iRight < 0 ? -1 : TextRows(image, column);
        bIcon = column.iRight >= 0 && ShowsIcon(image, column, icon);
    }
    EXPECT_EQ(iRows, 8) << shot;
    EXPECT_TRUE(bIcon) << shot;
}

// lw, as a user types it, hands a file from outside the project to the
// running program: the window shows it, its title names it (the window is
// found by that title), and the "Non-Project Files" header and the file's
// row, with the theme's icon for its type, follow the project's rows.
TEST_F(PanelEndToEndTest, AFileOpenedWithLwShowsUnderNonProjectFilesWithItsIconAndNamesTheTitle)
{
    const std::string project = SiteFixture::WriteSite(m_env);
    const std::string loose = m_env.WriteFile("loose/notes.js", "var notes = 1;\n");
    const wxImage icon = LooseFileIcon(loose);
    ASSERT_TRUE(icon.IsOk()) << "the theme has no icon of its own for the type";
    AppHarness harness;
    ASSERT_TRUE(harness.Ready());
    const pid_t pid = harness.Launch({project});
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(harness.WaitForWindow("Loomwright", 60000));
    const pid_t lw = harness.Start({LW_LAUNCHER, loose});
    ASSERT_GT(lw, 0);
    const std::optional<int> status = harness.WaitForExit(lw, 30000);
    ASSERT_TRUE(status.has_value()) << "lw did not end";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);

    ExpectProjectAndLooseFileShown(harness, "notes.js", icon,
                                   AppHarness::ArtefactsFolder() + "project-panel-non-project-file.png");
    EXPECT_FALSE(harness.WaitForExit(pid, 0)) << "the program ended";
    harness.Stop(pid);
}

// A file given on the command line beside a project, which is read ahead
// while the window is built, ends up shown as well as the project, whichever
// of the two comes first.
TEST_F(PanelEndToEndTest, AFileGivenWithAProjectOnTheCommandLineShowsBesideTheProject)
{
    const std::string project = SiteFixture::WriteSite(m_env);
    const std::string loose = m_env.WriteFile("loose/notes.js", "var notes = 1;\n");
    const wxImage icon = LooseFileIcon(loose);
    ASSERT_TRUE(icon.IsOk()) << "the theme has no icon of its own for the type";
    for (const std::vector<std::string>& vArguments :
         {std::vector<std::string>{project, loose}, std::vector<std::string>{loose, project}})
    {
        AppHarness harness;
        ASSERT_TRUE(harness.Ready());
        const pid_t pid = harness.Launch(vArguments);
        ASSERT_GT(pid, 0);
        ExpectProjectAndLooseFileShown(harness, "notes.js", icon,
                                       AppHarness::ArtefactsFolder() + "project-panel-command-line-file.png");
        EXPECT_FALSE(harness.WaitForExit(pid, 0)) << "the program ended";
        harness.Stop(pid);
    }
}
} // namespace
