// The real program opens the fixture project given on its command line and
// its project column shows the project's rows. Seen from outside: the rows
// of text drawn in the column are counted on a screenshot, which is kept.
#include "AppHarness.h"
#include "GuiTest.h"
#include "SiteFixture.h"

#include <wx/image.h>

#include <gtest/gtest.h>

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

// The rows of text in the screen's project column; -1 when it is not found.
int ShownRows(const std::string& shot)
{
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image;
    if (!image.LoadFile(shot, wxBITMAP_TYPE_PNG))
        return -1;
    const SColumn column = TreeArea(image);
    if (column.iRight < 0 || column.iRight - column.iLeft < 100 || column.iBottom - column.iTop < 200)
        return -1;
    return TextRows(image, column);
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
} // namespace
