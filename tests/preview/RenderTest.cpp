/*
 * Runs a WebRenderManager against the preview fixture and compares the numbered codes it sends,
 * and the page it then serves, with what each call should give. A render request goes in, the
 * manager sends its code through the registered callbacks, Codes() lists what arrived, and the
 * page is fetched back as text or as a shared source. The tests share the fixture's visibility
 * flag, its document text and the list of codes, so a test clears that list right before the calls
 * it measures. The browser tests build a manager of their own, because their settings must be in
 * place before Init and RegisterCallback.
 */
#include "ExtraSettings.h"
#include "PageMarkup.h"
#include "PreviewFixture.h"

#include <functional>
#include <memory>
#include <thread>

namespace
{
using Lines = std::vector<std::string>;

class RenderTest : public PreviewTest
{
protected:
    // Codes recorded while the base fixture was being built would otherwise lead the first list a
    // test compares.
    RenderTest() { ClearCodes(); }

    // The answer of the call is dropped: a manager that gives no page leaves the text empty, and
    // the comparison in the test then shows it.
    std::string Served(const std::string& sKey = "/page.html")
    {
        std::string sHtml;
        m_preview.GetCurrentHtmlContent(sKey, sHtml);
        return sHtml;
    }
};

// One request with its expected outcome in both states of the preview, so that a single loop can
// run them all from the same starting page.
struct SRenderRow
{
    const char* pName;
    // Takes the manager as an argument and answers whether the request was accepted, which has to
    // be true even when the preview is hidden and no code goes out.
    std::function<bool(WebRenderManager&)> fnCall;
    Lines vVisible;
    // An empty list means the request stays silent while the preview is hidden; a filled one means
    // its code is sent regardless of visibility.
    Lines vHidden;
    // The page kept after the call, visible and hidden.
    const char* pContentVisible;
    const char* pContentHidden;
};

// The page as the server would give it for that stored text.
std::string ServedForm(const std::string& sHtml)
{
    // Serving adds qbId attributes, so stored text can't be compared with served text directly. A
    // second manager, with no neighbours and no callbacks, puts the expected text through the same
    // steps and sends nothing into the recorded codes. Its key is the one the caller passes to
    // Served, so both pages are fetched alike.
    WebRenderManager scratch;
    scratch.Init();
    scratch.DoRender(true, sHtml, nullptr);
    std::string sServed;
    scratch.GetCurrentHtmlContent("/k", sServed);
    return sServed;
}

TEST_F(RenderTest, EachRequestSendsItsCodeOnlyWhenThePreviewIsVisibleAndKeepsTheLastPageWhenHidden)
{
    // What the document callback hands out: the two RenderActiveDocument calls name no page
    // themselves, only the window, and must come back with this path and text.
    m_sDocumentPath = "/doc.html";
    m_sDocumentText = "<p>doc</p>";
    const std::string sWindow = std::to_string(m_iWindow);
    const char* pOld = "<p>old</p>";
    // Not a page, so that the list of previewable files stays as it was.
    const std::string sDelayed = PathOf(FileWith("b.txt", "<p>b</p>"));
    // Visible, RenderDocument sends "0 f4 /a.html" and the page becomes <p>a</p>; hidden, it sends
    // nothing and <p>old</p> stays. RenderActiveDocumentIgnoringHiddenPreview is the render that
    // acts alike in both states. RenderImage and OnResourceToRender send a code without touching
    // the kept page, and OnHtmlToRender does neither, yet still answers true.
    const std::vector<SRenderRow> vRows = {
        {"OnChangeShowedFile",
         [](WebRenderManager& m) { return m.OnChangeShowedFile(4, "/a.html", "<p>a</p>"); },
         {"0 f4 /a.html"},
         {},
         "<p>a</p>",
         pOld},
        {"RenderDocument",
         [](WebRenderManager& m) { return m.RenderDocument(4, "/a.html", "<p>a</p>"); },
         {"0 f4 /a.html"},
         {},
         "<p>a</p>",
         pOld},
        {"RenderDocDelayed",
         [sDelayed](WebRenderManager& m) { return m.RenderDocDelayed(4, sDelayed, 500, true); },
         {"3 f4 " + sDelayed + " 500"},
         {},
         "<p>b</p>",
         pOld},
        {"RenderActiveDocument",
         [this](WebRenderManager& m) { return m.RenderActiveDocument(m_iWindow, true); },
         {"0 f" + sWindow + " /doc.html"},
         {},
         "<p>doc</p>",
         pOld},
        {"RenderActiveDocumentIgnoringHiddenPreview",
         [this](WebRenderManager& m) { return m.RenderActiveDocumentIgnoringHiddenPreview(m_iWindow, false); },
         {"0 f" + sWindow + " /doc.html"},
         {"0 f" + sWindow + " /doc.html"},
         "<p>doc</p>",
         "<p>doc</p>"},
        {"ClearRender", [](WebRenderManager& m) { return m.ClearRender(4); }, {"0 f4 "}, {}, "", pOld},
        {"RenderImage", [](WebRenderManager& m) { return m.RenderImage(4, "/i.png"); }, {"5 f4 /i.png"}, {}, pOld, pOld},
        {"OnResourceToRender",
         [](WebRenderManager& m) { return m.OnResourceToRender(4, "/s.css", "x"); },
         {"1 /s.css w4"},
         {"1 /s.css w4"},
         pOld,
         pOld},
        {"OnNoFileToRender", [](WebRenderManager& m) { return m.OnNoFileToRender(); }, {"2"}, {"2"}, pOld, pOld},
        {"OnHtmlToRender", [](WebRenderManager& m) { return m.OnHtmlToRender(4, "/a.html", "<p>a</p>"); }, {}, {}, pOld, pOld},
        {"RenderWebsiteInHiddenWebview",
         [](WebRenderManager& m) { return m.RenderWebsiteInHiddenWebview(nullptr); },
         {"4"},
         {"4"},
         pOld,
         pOld},
        {"ReloadWebviewAfterImageEditedWithPictorel",
         [](WebRenderManager& m) { return m.ReloadWebviewAfterImageEditedWithPictorel(); },
         {"6"},
         {"6"},
         pOld,
         pOld},
    };
    for (const SRenderRow& row : vRows)
    {
        for (int iVisible : {1, 0})
        {
            // The old page has to be rendered while visible, since a hidden RenderDocument keeps
            // what was there before and the run would start from the previous row's page.
            m_iVisible = 1;
            m_preview.RenderDocument(9, "/old.html", pOld);
            // Drops the code of the old page's own render; without this each list would begin with
            // "0 f9 /old.html".
            ClearCodes();
            m_iVisible = iVisible;
            EXPECT_TRUE(row.fnCall(m_preview)) << row.pName;
            EXPECT_EQ(iVisible ? row.vVisible : row.vHidden, Codes()) << row.pName << " visible " << iVisible;
            EXPECT_EQ(ServedForm(iVisible ? row.pContentVisible : row.pContentHidden), Served("/k"))
                << row.pName << " visible " << iVisible;
        }
    }
}

TEST_F(RenderTest, DelayedRenderAsksForEditModeFirstWhenInBrowseModeAlsoWhenHidden)
{
    // Puts the manager in browse mode without sending a code, as the mode test further down also
    // relies on.
    m_preview.SetMode(false, false);
    ClearCodes();
    m_preview.RenderDocDelayed(2, "/a.html", 500, false);
    // Code 12 is the one SetEditMode sends. It must come ahead of the render, so that the page is
    // loaded in the right mode.
    EXPECT_EQ(Lines({"12", "3 f2 /a.html 500"}), Codes());
    // Starts as the opposite of the expected value, so the check fails if the getter writes
    // nothing. The false comes from the last argument of RenderDocDelayed.
    bool bTrack = true;
    m_preview.GetTrackResourcesFlag(bTrack);
    EXPECT_FALSE(bTrack);

    ClearCodes();
    m_iVisible = 0;
    m_preview.RenderDocDelayed(2, "/a.html", 500, true);
    // The mode was never changed by the first call, so the request for edit mode goes out again,
    // while the render itself is held back by the hidden preview.
    EXPECT_EQ(Lines({"12"}), Codes());
    bool bEdit = true;
    m_preview.GetEditMode(bEdit);
    // Code 12 is a request to the interface: the manager stays in browse mode until its mode is
    // set by a separate call.
    EXPECT_FALSE(bEdit);
}

// The page's source is taken from the project when it is shown, not when
// the render is asked for (a key), and handed out without a copy; a source
// still held while the text changes keeps what it was given.
TEST_F(RenderTest, TheSourceIsSharedAndAHeldSourceKeepsItsText)
{
    const int iPage = FileWith("a.html", "<p>zero</p>");
    m_preview.RenderDocDelayed(2, PathOf(iPage), 500, true);
    // Edited between the render and the first fetch: getting <p>one</p> and not <p>zero</p> proves
    // that the text is read at the fetch.
    Edit(iPage, "<p>one</p>");
    std::shared_ptr<const std::string> pFirst;
    std::shared_ptr<const std::string> pAgain;
    ASSERT_TRUE(m_preview.GetCurrentHtmlSource(pFirst));
    ASSERT_TRUE(m_preview.GetCurrentHtmlSource(pAgain));
    ASSERT_NE(nullptr, pFirst);
    // Equal addresses, not just equal texts, show that two fetches with no render between them
    // share one buffer.
    EXPECT_EQ(pFirst->data(), pAgain->data());
    EXPECT_EQ("<p>one</p>", *pFirst);

    Edit(iPage, "<p>two</p>");
    // A new render is what makes the next fetch take the text again. pFirst still holds its buffer
    // at that point, so <p>two</p> has to go elsewhere.
    m_preview.RenderDocDelayed(2, PathOf(iPage), 500, true);
    EXPECT_EQ("<p>one</p>", *pFirst);
    std::shared_ptr<const std::string> pSecond;
    ASSERT_TRUE(m_preview.GetCurrentHtmlSource(pSecond));
    EXPECT_EQ("<p>two</p>", *pSecond);
}

// A text handed out is written again only once its reader, on another
// thread, has let it go; then the next page goes into the same buffer.
TEST_F(RenderTest, AServedTextIsWrittenAgainOnlyOnceItsReaderLetItGo)
{
    const int iPage = FileWith("a.html", "<p>zero</p>");
    m_preview.RenderDocDelayed(2, PathOf(iPage), 500, true);
    std::shared_ptr<const std::string> pServed;
    ASSERT_TRUE(m_preview.GetCurrentHtmlSource(pServed));
    // Kept for comparing addresses only; it is never read through, because it holds no share in
    // the text.
    const std::string* pBuffer = pServed.get();
    std::string sRead;
    std::thread reader(
        [&sRead, pHeld = std::move(pServed)]() mutable
        {
            sRead = *pHeld;
            pHeld.reset();
        });
    // Joining comes before the next render, so the reader's release is certain to have happened
    // and the reuse doesn't depend on timing.
    reader.join();
    EXPECT_EQ("<p>zero</p>", sRead);
    Edit(iPage, "<p>one</p>");
    m_preview.RenderDocDelayed(2, PathOf(iPage), 500, true);
    std::shared_ptr<const std::string> pNext;
    ASSERT_TRUE(m_preview.GetCurrentHtmlSource(pNext));
    EXPECT_EQ("<p>one</p>", *pNext);
    EXPECT_EQ(pBuffer, pNext.get());
}

// A big page taken after a pause is copied into a buffer made off the main
// thread once typing began, never into the one a page being served still
// reads.
TEST_F(RenderTest, ABigPageIsTakenIntoABufferMadeBeforehandWhileTheLastIsStillServed)
{
    // 3 << 20 is 3,145,728 characters, large enough for the copy to be worth preparing ahead; the
    // short pages of the other tests don't exercise this.
    const std::string sBig(3 << 20, 'x');
    const int iPage = FileWith("big.html", "<p>" + sBig);
    m_preview.RenderDocDelayed(2, PathOf(iPage), 500, true);
    std::shared_ptr<const std::string> pServed;
    ASSERT_TRUE(m_preview.GetCurrentHtmlSource(pServed));
    // Taken after the first page, whose read may count. The final check wants the same number, so
    // the three later pages must add nothing to it.
    const int iFirstReads = m_pPreviewNeighbours->m_iGrownReads;
    for (const char* pTyped : {"<p>a", "<p>ab", "<p>abc"})
    {
        Edit(iPage, pTyped + sBig);
        m_preview.RenderDocDelayed(2, PathOf(iPage), 500, true);
        // Typing has begun: the buffer is made while the pause lasts.
        while (!m_preview.SpareContentReady())
            std::this_thread::yield();
        std::shared_ptr<const std::string> pNext;
        ASSERT_TRUE(m_preview.GetCurrentHtmlSource(pNext));
        // pServed is still held here, as a page being served would hold it, so the new text must
        // lie at another address.
        EXPECT_NE(pServed->data(), pNext->data());
        EXPECT_EQ(pTyped + sBig, *pNext);
        // The newest text becomes the one still being served and the older one is let go, which
        // repeats the same situation for the next typed letter.
        pServed = pNext;
    }
    EXPECT_EQ(iFirstReads, m_pPreviewNeighbours->m_iGrownReads);
}

// Edit mode is the starting mode, so asking for it first answers false. Browse mode then answers
// true and sends 13, SetMode sends nothing, and SetEditMode answers true and sends 12. The last
// call answers false although the mode was just edit: no code goes out for it.
TEST_F(RenderTest, ModesAnswerOnlyATransition)
{
    EXPECT_FALSE(m_preview.SetEditMode());
    EXPECT_TRUE(m_preview.SetBrowseMode());
    m_preview.SetMode(false, false);
    EXPECT_TRUE(m_preview.SetEditMode());
    EXPECT_FALSE(m_preview.SetBrowseMode());
    EXPECT_EQ(Lines({"13", "12"}), Codes());
}

// Numbers must not run on from one serve to the next, or a page fetched twice would carry
// different ids. The page has four elements, html, body and two p, so id 5 must not appear.
TEST_F(RenderTest, CustomIdsAreNumberedFromOneOnEveryServeAndTheStoredPageStaysTheSource)
{
    const std::string sPage = "<html>\n<body>\n<p>a</p>\n<p>b</p>\n</body>\n</html>";
    m_preview.RenderDocument(1, "/page.html", sPage);
    const std::string sFirst = Served();
    EXPECT_NE(std::string::npos, sFirst.find("qbId=\"1\""));
    EXPECT_EQ(sFirst, Served());
    std::string sHtml;
    ClearCodes();
    // Clearing and rendering the same text again has to give the very same numbers, so nothing of
    // the earlier page's count may be left over.
    m_preview.ClearRender(1);
    m_preview.RenderDocument(1, "/page.html", sPage);
    EXPECT_EQ(sFirst, Served());
    EXPECT_EQ(std::string::npos, sFirst.find("qbId=\"5\""));
}

TEST_F(RenderTest, LineFromCustomIdOnlyInsideTheTable)
{
    m_preview.RenderDocument(1, "/page.html", "<html>\n<body>\n<p>a</p>\n</body>\n</html>");
    Served();
    int iLine = -7;
    // The scanner counts lines from 1.
    ASSERT_TRUE(m_preview.GetLineFromCustomId(1, iLine));
    EXPECT_EQ(2, iLine);
    const int iSize = 3;
    for (int iIndex : {-1, iSize, 100})
    {
        // An index outside the table still answers true and leaves the caller's value alone, so a
        // caller learns of it only by setting a value beforehand that no line can have, here -7.
        int iUnchanged = -7;
        EXPECT_TRUE(m_preview.GetLineFromCustomId(iIndex, iUnchanged)) << iIndex;
        EXPECT_EQ(-7, iUnchanged) << iIndex;
    }
    int iFirst = -7;
    m_preview.GetLineFromCustomId(0, iFirst);
    EXPECT_EQ(1, iFirst);
    int iLast = -7;
    m_preview.GetLineFromCustomId(iSize - 1, iLast);
    EXPECT_EQ(3, iLast);
}

TEST_F(RenderTest, TagClickedSendsItsOccurrenceOrNothingOutsideATag)
{
    m_preview.RenderDocument(1, "/page.html", "<div>\n<p>a</p>\n<p>b</p>\n</div>");
    ClearCodes();
    EXPECT_TRUE(m_preview.HtmlTagCLicked(2, 16, 1));
    EXPECT_EQ(Lines({"15 2 p"}), Codes());
    m_preview.ClearRender(1);
    ClearCodes();
    // With the page cleared there is no tag at any position, so the call answers false and sends
    // no code.
    EXPECT_FALSE(m_preview.HtmlTagCLicked(0, 3, 3));
    EXPECT_TRUE(Codes().empty());
}

TEST_F(RenderTest, CallTipGivesTheSelectorOfTheValueUnderTheMouse)
{
    m_preview.RenderDocument(1, "/page.html", "<div id=\"top\" class=\"nav main\">text</div>");
    struct SRow
    {
        int iColumn;
        bool bFound;
        const char* pSelector;
    };
    // Column 10 is the "o" of top. Column 24 is the space right after nav, which still belongs to
    // the class before it, not to main. Column 40 is the last character of the closing tag, where
    // the selector passed in must stay as it was.
    for (const SRow& row : std::vector<SRow>{{10, true, "#top"}, {24, true, ".nav"}, {40, false, "-"}})
    {
        std::string sSelector = "-";
        // Set to the wrong answer first, so that the out parameter has to be written in both
        // cases.
        bool bFound = !row.bFound;
        EXPECT_EQ(row.bFound, m_preview.CallTipWithIdClass(0, row.iColumn, row.iColumn, sSelector, bFound)) << row.iColumn;
        EXPECT_EQ(row.bFound, bFound) << row.iColumn;
        EXPECT_EQ(row.pSelector, sSelector) << row.iColumn;
    }
}

TEST_F(RenderTest, EditedElementIsCleanedOfEverythingThePreviewAdded)
{
    // The delete button as it looks in an edited page, with attributes after its fixed start, so
    // the cleaning can't rely on matching the whole tag as one known text.
    const std::string sButton = PageMarkup::DeleteButtonStart() +
                                " onclick=\"DeleteTag()\" style=\"background: url(/x.png ) no-repeat center;\" "
                                "contenteditable=\"false\">";
    struct SRow
    {
        std::string sIn;
        std::string sOut;
    };
    // The id goes in either spelling, and a br loses its closing slash with it. A font's face
    // moves to the front of the parent's style, while a font that has just a color is unwrapped
    // and the color is lost. Markup cut off in mid-tag is dropped from the added part on, so <p
    // qbid="3 becomes <p. The last row gives lengths, 13 and 4, because a plain literal would end
    // at its zero byte.
    const std::vector<SRow> vRows = {
        {"<p qbId=\"3\">a</p>", "<p>a</p>"},
        {"<p qbid=\"3\" contenteditable=\"true\">a<b qbid=\"4\">b</b></p>", "<p>a<b>b</b></p>"},
        {"<br qbid=\"3\"/>", "<br>"},
        {"<p qbid=\"3\">" + sButton + PageMarkup::EditBar() + "text</p>", "<p>text</p>"},
        {"<p>" + sButton + "text</p>", "<p>text</p>"},
        {"<p style=\"font-size: 13px;\"><font class=\"Apple-style-span\" face=\"Georgia\">t</font></p>",
         "<p style=\"font-family: Georgia; font-size: 13px;\">t</p>"},
        {"<p><font class=\"Apple-style-span\" color=\"red\">t</font></p>", "<p>t</p>"},
        {"<p qbid=\"3", "<p"},
        {"<p> qbId= <b qbid=\"2\"", "<p>"},
        {"a " + PageMarkup::DeleteButtonStart() + " no end", "a "},
        {"<font class=\"Apple-style-span\" face=\"X", ""},
        {std::string("<p\0 qbid=\"1\">", 13), std::string("<p\0>", 4)},
    };
    for (const SRow& row : vRows)
    {
        std::string sHtml = row.sIn;
        EXPECT_TRUE(m_preview.PreParseNodeHTML(sHtml));
        EXPECT_EQ(row.sOut, sHtml) << row.sIn;
    }
}

TEST_F(RenderTest, TaggedElementIsFoundByItsCustomId)
{
    m_preview.RenderDocument(1, "/page.html", "<div>\n<p class=\"x\">a</p>\n</div>");
    std::string sTag;
    // Ids count from 1 in document order: the div is 1 and the p is 2. The first 12 characters are
    // compared, which cover the tag up to the end of its class, and an id past the last element
    // answers false.
    EXPECT_TRUE(m_preview.HtmlTagEdited("2", sTag));
    EXPECT_EQ("<p class=\"x\"", sTag.substr(0, 12));
    std::string sNone;
    EXPECT_FALSE(m_preview.HtmlTagEdited("9", sNone));
}

TEST_F(RenderTest, BrowsersComeFromTheInterfaceAndTheFavouriteFromTheSettings)
{
    // Set before the new manager starts, since its browsers are asked for during the start; the
    // fixture's own manager was built earlier.
    m_vInstalledBrowsers = {{"Web", "/usr/bin/web", "1.0"}};
    WebRenderManager preview;
    preview.SetNeighbours(std::make_unique<PreviewNeighbours>(m_manager, *m_pNeighbours));
    preview.Init();
    EXPECT_TRUE(preview.RegisterCallback(Refresh, Query, Document, this));
    // Registering is what announces the browsers with 17 and then the favourite with 18, here 0 as
    // no other was stored.
    EXPECT_EQ(Lines({"17", "18 0"}), Codes());
    std::vector<SBrowserData>* pBrowsers = nullptr;
    preview.GetBrowsers(pBrowsers);
    ASSERT_EQ(1u, pBrowsers->size());
    EXPECT_EQ("/usr/bin/web", (*pBrowsers)[0].sPath);

    ClearCodes();
    // A favourite is sent only when it changes: 0 is the current one, and of the two calls with -3
    // the second is silent. Negative values are accepted as they are.
    preview.SetFavoriteBrowser(0);
    EXPECT_TRUE(Codes().empty());
    preview.SetFavoriteBrowser(-3);
    preview.SetFavoriteBrowser(-3);
    EXPECT_EQ(Lines({"18 -3"}), Codes());
}

TEST_F(RenderTest, FavouriteBrowserSettingIsAnyIntegerAndSentOnce)
{
    void* pRecord = nullptr;
    ASSERT_TRUE(m_pNeighbours->GetSettingsInfo(ESM_ExtraSettings, pRecord));
    // Written into the settings record itself, before the new manager reads it. The record comes
    // as an untyped pointer, so the cast must match the settings type asked for just above.
    static_cast<ExtraSettings*>(pRecord)->SetProgramSetting("FavoriteBrowser", 42);
    WebRenderManager preview;
    preview.SetNeighbours(std::make_unique<PreviewNeighbours>(m_manager, *m_pNeighbours));
    preview.Init();
    preview.RegisterCallback(Refresh, Query, Document, this);
    // 42 is passed on as stored, without being checked against the browsers found. Loading the
    // browsers again sends 17 alone, because the favourite hasn't changed.
    EXPECT_EQ(Lines({"17", "18 42"}), Codes());
    ClearCodes();
    preview.LoadBrowsers();
    EXPECT_EQ(Lines({"17"}), Codes());
}

TEST_F(RenderTest, SpeechAndEditCommandsSendTheirCodes)
{
    m_preview.StartSpeaking();
    m_preview.StopSpeaking();
    m_preview.Cut();
    m_preview.Copy();
    m_preview.Paste();
    m_preview.Undo();
    m_preview.Redo();
    // The seven commands carry no arguments, so their codes stand alone and in the order of the
    // calls.
    EXPECT_EQ(Lines({"22", "23", "24", "25", "26", "27", "28"}), Codes());
}

TEST_F(RenderTest, NothingAnswersBeforeInitAndAfterDone)
{
    WebRenderManager preview;
    std::string sText;
    // Before Init the calls must fail quietly with false or an empty text, although this manager
    // has neither neighbours nor callbacks to ask.
    EXPECT_FALSE(preview.RenderDocument(1, "/a", "b"));
    EXPECT_FALSE(preview.GetCurrentHtmlContent("/a", sText));
    EXPECT_FALSE(preview.CanGoBack());
    EXPECT_EQ("", preview.NormalizeSelector(".A"));
    m_preview.Done();
    // After Done the callbacks are still registered from the fixture, so the empty list shows that
    // the manager itself refuses the command.
    EXPECT_FALSE(m_preview.Cut());
    EXPECT_TRUE(Codes().empty());
}
} // namespace
