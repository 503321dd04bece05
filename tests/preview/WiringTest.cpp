/*
 * Runs a started core against a recording controller and checks which codes reach the web render
 * manager and how the binders answer. PreviewCodes filters the recorder's calls by manager, so
 * traffic to other managers does not disturb the comparisons. StartCore has to succeed before a
 * binder is fetched through GetThis, which is why it is asserted first.
 */
#include "CoreFixture.h"
#include "EWM_RefreshCode.h"
#include "InterfaceBinder.h"
#include "WebRenderBinder.h"

namespace
{
using Recorder = RecordingAppController;

class WiringTest : public CoreTest
{
protected:
    std::vector<int> PreviewCodes() const
    {
        std::vector<int> vCodes;
        for (const Recorder::SCall& call : m_recorder.Calls())
        {
            if (call.eManager == Recorder::WebRender)
                vCodes.push_back(call.iCode);
        }
        return vCodes;
    }
};

TEST_F(WiringTest, StartingTheCoreLoadsTheBrowsersThenTheFavourite)
{
    ASSERT_TRUE(StartCore(m_recorder));
    EXPECT_EQ(std::vector<int>({EWM_GetAndUpdateBrowsers, EWM_SetFavoriteBrowser}), PreviewCodes());
}

TEST_F(WiringTest, HistoryAnswersPassThroughTheBinder)
{
    ASSERT_TRUE(StartCore(m_recorder));
    WebRenderBinder& binder = *WebRenderBinder::GetThis();
    EXPECT_FALSE(binder.CanGoBack());
    binder.InsertURL("lwpreview://preview/a.html");
    binder.InsertURL("lwpreview://preview/b.html");
    std::string sUrl;
    EXPECT_TRUE(binder.GetPreviousURL(sUrl));
    EXPECT_EQ("lwpreview://preview/a.html", sUrl);
    EXPECT_TRUE(binder.CanGoForward());
    // One step back from b.html already reached a.html, the first entry, so a second step is
    // refused.
    EXPECT_FALSE(binder.GetPreviousURL(sUrl));
}

TEST_F(WiringTest, CutGoesToThePreviewOnlyWhileAnElementIsEdited)
{
    ASSERT_TRUE(StartCore(m_recorder));
    // Starting the core has already sent the browser codes; without this reset the empty check
    // below would fail.
    m_recorder.Reset();
    InterfaceBinder::GetThis()->CutClick();
    EXPECT_TRUE(PreviewCodes().empty());
    WebRenderBinder::GetThis()->SetEditable(true);
    InterfaceBinder::GetThis()->CutClick();
    EXPECT_EQ(std::vector<int>({EWM_Cut}), PreviewCodes());
    // Drops the EWM_Cut recorded above, so that the last check speaks for the third click alone.
    m_recorder.Reset();
    WebRenderBinder::GetThis()->SetEditable(false);
    InterfaceBinder::GetThis()->CutClick();
    EXPECT_TRUE(PreviewCodes().empty());
}
} // namespace
