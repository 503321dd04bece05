// A page over the size the preview renders on its own, in the program's own
// main window over the real core: nothing reaches the web engine until the
// user asks with the notice's button, the page then renders once, an edit
// does not render it again, and a page under the size previews as before.
#include "PreviewWindowFixture.h"

#include "InterfaceBinder.h"
#include "PreviewSizeNotice.h"
#include "ProjectBinder.h"
#include "ProjectXml.h"
#include "SpecialProtocolHandler.h"
#include "WebController.h"
#include "WebControllerProbe.h"
#include "WebRenderBinder.h"

#include <glib.h>
#include <wx/button.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
const int kWaitMs = 30000;
const size_t kSizeLimit = 20000;
// The buffer's load may or may not have come yet.
const int kAnyServed = -1;

std::string Page(int iRows)
{
    std::string sPage = "<html><head><title>Rows</title></head><body>\n";
    for (int i = 0; i < iRows; ++i)
        sPage += "<p id=\"r" + std::to_string(i) + "\">Row " + std::to_string(i) + "</p>\n";
    return sPage + "</body></html>\n";
}

std::string PageSizeText(size_t uBytes)
{
    gchar* pText = g_format_size(uBytes);
    std::string sText = pText;
    g_free(pText);
    return sText;
}

class HeldPagePreviewTest : public PreviewWindowFixture
{
protected:
    void SetUp() override
    {
        PreviewWindowFixture::SetUp();
        const SProjectXml project{"Held site", -1, {{ENT_File, "./big.html", ""}, {ENT_File, "./small.html", ""}}, {}};
        MainWindowCoreTest::WriteSite({{"big.html", m_sBig}, {"small.html", Page(20)}}, project.Text());
        ASSERT_GT(m_sBig.size(), kSizeLimit);
        WebRenderBinder::GetThis()->GetManager()->SetPreviewSizeLimit(kSizeLimit);
        ASSERT_TRUE(MainWindowCoreTest::OpenProject(m_sSite + "Site.lwproj", 2));
    }

    void Show(const std::string& sName)
    {
        ProjectBinder::GetThis()->OnShowFile(Window(), FileId(sName), true, true);
    }

    bool NoticeUp() { return PumpUntil([&] { return Preview().sizeNoticeShown(); }, kWaitMs); }

    void ClickRender()
    {
        wxButton* pButton = Preview().sizeNotice()->renderButton();
        const wxSize size = pButton->GetClientSize();
        ClickAt(pButton->ClientToScreen(wxPoint(size.x / 2, size.y / 2)), false);
    }

    // Nothing is on its way to the web engine.
    bool NothingPending() { return !WebControllerProbe::DelayedRenderPending(Preview()); }

    const std::string m_sBig = Page(1000);
};

TEST_F(HeldPagePreviewTest, APageOverTheSizeRendersOnlyWhenAskedAndOnce)
{
    struct SStep
    {
        const char* pWhat;
        std::function<void()> act;
        std::function<bool()> reached;
        int iServed;
        bool bNotice;
    };
    const SStep steps[] = {
        {"the page over the size is shown", [&] { Show("big.html"); }, [&] { return NoticeUp(); }, 0, true},
        {"the user asks for it once", [&] { ClickRender(); },
         [&] { return WaitForPage("document.getElementById('r999') !== null"); }, 1, false},
        {"an edit", [&] {
             ASSERT_TRUE(ClickIntoEditor());
             wxUIActionSimulator().Text("Q");
         },
         [&] { return PumpUntil([&] { return EditorText().find('Q') != std::string::npos; }, kWaitMs) && NoticeUp(); },
         0, true},
        {"the user asks again", [&] { ClickRender(); },
         [&] { return WaitForPage("document.documentElement.innerHTML.indexOf('Q') >= 0"); }, 1, false},
        // As before: rendered, then taken by the buffer that covers its re-renders.
        {"a page under the size", [&] { Show("small.html"); },
         [&] {
             return WaitForPage("document.getElementById('r19') !== null && !document.getElementById('r20')") &&
                    PumpUntil([&] { return Preview().bufferLoaded(); }, kWaitMs);
         },
         2, false},
        // A hidden preview renders nothing; shown again, it renders the page as it is now.
        {"an edit with the preview hidden", [&] {
             InterfaceBinder::GetThis()->PreviewClick(false, false);
             ASSERT_TRUE(ClickIntoEditor());
             wxUIActionSimulator().Text("W");
         },
         [&] { return PumpUntil([&] { return EditorText().find('W') != std::string::npos; }, kWaitMs); }, 0, false},
        {"the preview shown again", [&] { InterfaceBinder::GetThis()->PreviewClick(true, false); },
         [&] { return WaitForPage("document.documentElement.innerHTML.indexOf('W') >= 0"); }, kAnyServed, false},
    };
    for (const SStep& step : steps)
    {
        const int iServed = SpecialProtocolHandler::ServedCount();
        step.act();
        ASSERT_TRUE(step.reached()) << step.pWhat;
        if (step.iServed != kAnyServed)
        {
            EXPECT_EQ(SpecialProtocolHandler::ServedCount() - iServed, step.iServed) << step.pWhat;
        }
        EXPECT_EQ(Preview().sizeNoticeShown(), step.bNotice) << step.pWhat;
        EXPECT_TRUE(NothingPending()) << step.pWhat;
        if (step.bNotice)
        {
            EXPECT_NE(Preview().sizeNotice()->text().find("This page is " + PageSizeText(EditorText().size())),
                      std::string::npos)
                << step.pWhat << ": " << Preview().sizeNotice()->text();
        }
    }
}
} // namespace
