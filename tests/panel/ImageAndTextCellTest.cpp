// The icon-and-text cell: where the icon and the text go.
#include "GuiTest.h"
#include "ImageAndTextCell.h"

#include <gtest/gtest.h>

#include <wx/dataview.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

using ImageAndTextCellTest = GuiTest;

TEST_F(ImageAndTextCellTest, TheTextStartsAfterTheMarginTheIconAndTwoPoints)
{
    ImageAndTextCell cell;
    const wxRect bounds(10, 20, 200, 30);
    EXPECT_EQ(cell.leftMargin(), 3);
    // Without an image the rectangles are the whole cell's.
    EXPECT_EQ(cell.titleRectForBounds(bounds), bounds);
    EXPECT_EQ(cell.imageRectForBounds(bounds), bounds);
    // The image rectangle is the whole cell here, yet without an image no point counts as on it.
    EXPECT_FALSE(cell.isOnImage(wxPoint(14, 30), bounds));

    cell.setImage(wxBitmap(16, 16));
    const wxRect title = cell.titleRectForBounds(bounds);
    // Margin 3, icon 16 and gap 2 make 21. The right edge stays put, so the text gets narrower.
    EXPECT_EQ(title.x, bounds.x + 21);
    EXPECT_EQ(title.GetRight(), bounds.GetRight());
    // Centred on the text's height.
    EXPECT_LE(title.height, bounds.height);
    EXPECT_NEAR(title.y + title.height / 2.0, bounds.y + bounds.height / 2.0, 1.0);
    // x is 10 plus the margin of 3. For y, 7 centres 16 pixels in a height of 30, and the icon
    // sits one pixel above that.
    EXPECT_EQ(cell.imageRectForBounds(bounds), wxRect(13, 20 + 7 - 1, 16, 16));
    EXPECT_TRUE(cell.isOnImage(wxPoint(14, 30), bounds));
    EXPECT_FALSE(cell.isOnImage(wxPoint(40, 30), bounds));

    cell.setLeftMargin(10);
    // 10 + 16 + 2: the new margin replaces the default.
    EXPECT_EQ(cell.titleRectForBounds(bounds).x, bounds.x + 28);
}

TEST_F(ImageAndTextCellTest, TheEditorCoversOnlyTheText)
{
    wxFrame* pFrame = new wxFrame(nullptr, wxID_ANY, "cell");
    ImageAndTextCell cell;
    cell.setImage(wxBitmap(16, 16));
    const wxRect label(0, 0, 200, 40);
    wxWindow* pEditor = cell.CreateEditorCtrl(pFrame, label, wxVariant("index.html"));
    ASSERT_NE(pEditor, nullptr);
    // The label starts at x 0, so this is the same offset of 21 as for the drawn text.
    EXPECT_EQ(pEditor->GetPosition().x, 21);
    wxVariant value;
    ASSERT_TRUE(cell.GetValueFromEditorCtrl(pEditor, value));
    EXPECT_EQ(value.GetString(), "index.html");
    // Destroys the editor too, as its child window, so pEditor must not be used after this.
    delete pFrame;
}
