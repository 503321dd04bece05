// A long page in the preview of the program's own main window over the real
// core: once served its text is not kept a second time beside the project's,
// and what reads the page later still finds its source: a real click on an
// element far down selects its tag, an element edited in place writes back.
#include "PreviewWindowFixture.h"

#include "PreviewRules.h"
#include "WebController.h"
#include "WebRenderBinder.h"

#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <string>

namespace
{
// Above the size from which the preview keeps no copy of a served page.
const int kRows = 36000;

std::string Row(int iRow)
{
    return "<p id=\"r" + std::to_string(iRow) + "\">Row " + std::to_string(iRow) + " of the long page</p>\n";
}

std::string LongPage()
{
    std::string sPage = "<html><head><title>Long</title></head><body>\n";
    for (int i = 0; i < kRows; ++i)
        sPage += Row(i);
    return sPage + "</body></html>\n";
}

class LongPagePreviewTest : public PreviewWindowFixture
{
protected:
    void SetUp() override
    {
        PreviewWindowFixture::SetUp();
        WriteSite(m_sPage, "p { margin: 2px 0; }\n");
        ASSERT_TRUE(OpenProject());
        ASSERT_TRUE(ShowPage());
    }

    // Brings the element into the view, then a real click on it.
    bool ClickRow(int iRow, bool bDouble)
    {
        const std::string sId = "r" + std::to_string(iRow);
        PageAnswer("document.getElementById('" + sId + "').scrollIntoView({block: 'center'})");
        return ClickElement("#" + sId, bDouble, true);
    }

    const std::string m_sPage = LongPage();
};

TEST_F(LongPagePreviewTest, AServedLongPageIsNotKeptAndItsElementsStillLeadToTheirSource)
{
    ASSERT_TRUE(WaitForPage("document.getElementById('r" + std::to_string(kRows - 1) + "') !== null"));
    EXPECT_LT(WebRenderBinder::GetThis()->GetManager()->HeldContentBytes(), m_sPage.size() / 2);

    for (const int iRow : {kRows - 1, kRows / 2})
    {
        ASSERT_TRUE(ClickRow(iRow, false)) << iRow;
        const std::string sTag = "<p id=\"r" + std::to_string(iRow) + "\">";
        EXPECT_TRUE(Await([&] { return EditorSelection().rfind(sTag, 0) == 0; })) << iRow << ": " << EditorSelection();
    }

    const int iEdited = kRows - 2;
    ASSERT_TRUE(ClickRow(iEdited, true));
    ASSERT_TRUE(Await([&] { return Preview().isEditable() && !Preview().waitingForAnswer(); }));
    ASSERT_TRUE(WaitForPage("document.activeElement && document.activeElement.isContentEditable"));
    wxUIActionSimulator().Text("Z");
    const std::string sId = "document.getElementById('r" + std::to_string(iEdited) + "')";
    ASSERT_TRUE(WaitForPage(sId + ".textContent.indexOf('Z') >= 0"));
    const std::string sTyped = PageAnswer(sId + ".textContent");
    ASSERT_TRUE(ClickElement("#LW_Apply"));
    std::string sEdited = m_sPage;
    const std::string sOld = Row(iEdited);
    sEdited.replace(sEdited.find(sOld), sOld.size(),
                    "<p id=\"r" + std::to_string(iEdited) + "\">" + sTyped + "</p>\n");
    EXPECT_TRUE(Await([&] { return EditorText() == sEdited; }));
}
} // namespace
