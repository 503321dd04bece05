/*
 * Checks that BrowserIcon scales an icon file to the requested size and gives an invalid bitmap
 * for names or sizes it cannot use.
 */
#include "BrowserIcon.h"
#include "GuiTest.h"

#include <wx/image.h>

namespace
{
class BrowsersIconTest : public GuiTest
{
};

TEST_F(BrowsersIconTest, AnIconFileIsScaledAndNamesWithoutAnIconGiveNoBitmap)
{
    // SaveFile needs the PNG handler registered first; wxImage then owns it.
    wxImage::AddHandler(new wxPNGHandler());
    wxImage image(48, 48);
    image.SetRGB(wxRect(0, 0, 48, 48), 200, 30, 40);
    const std::string sIcon = m_env.Root() + "browser.png";
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(sIcon), wxBITMAP_TYPE_PNG));
    const wxBitmap icon = BrowserIcon(sIcon, 16);
    ASSERT_TRUE(icon.IsOk());
    EXPECT_EQ(wxSize(16, 16), icon.GetSize());
    // The source is one flat colour, so scaling from 48 to 16 leaves the middle pixel's values
    // unchanged.
    const wxImage pixels = icon.ConvertToImage();
    EXPECT_EQ(200, pixels.GetRed(8, 8));
    EXPECT_EQ(30, pixels.GetGreen(8, 8));

    const std::string sBroken = m_env.WriteFile("broken.png", "not a picture");
    for (const std::string& sNone : {std::string(), std::string("no-such-icon-anywhere-at-all"), sBroken,
                                     m_env.Root() + "missing.png", std::string(". ( garbage")})
        EXPECT_FALSE(BrowserIcon(sNone, 16).IsOk()) << sNone;
    EXPECT_FALSE(BrowserIcon(sIcon, 0).IsOk());
}
} // namespace
