// The preview view controller with real web views: renders and the double
// buffer, the preview scheme, the page bridge and its checks, the image page,
// page dialogs and the placement of the views.
#include "PreviewViewFixture.h"
#include "SpecialProtocol.h"
#include "WebEngineLoader.h"

#include <gtk/gtk.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/simplebook.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>
#include <wx/webview.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace
{
using PreviewViewTest = PreviewViewFixture;

const char* const kLongPage = "<html><head><title>long</title><link rel=\"stylesheet\" href=\"style.css\"></head>"
                              "<body><p id=\"p\" qbid=\"2\" class=\"x\">caf\xC3\xA9 text <b qbid=\"3\">bold</b></p>"
                              "<div qbid=\"4\" style=\"height: 5000px\">tall</div></body></html>";
} // namespace

TEST_F(PreviewViewTest, UnsavedPageAndStyleSheetShowAndAReRenderKeepsTheScroll)
{
    m_env.WriteFile("site/style.css", ".x { color: rgb(0, 0, 255); }");
    m_neighbours.m_mUnsaved[m_env.Root() + "site/style.css"] = ".x { color: rgb(255, 0, 0); }";
    Render(kLongPage);
    // The first render shows the loading page directly, without the buffer.
    EXPECT_TRUE(m_pController->mainViewShown());
    EXPECT_EQ("index.html", m_pController->previewTitle());
    EXPECT_EQ("caf\xC3\xA9 text bold", Run("document.getElementById('p').textContent"));
    const std::string sColour = "getComputedStyle(document.getElementById('p')).color";
    EXPECT_TRUE(PumpUntil([&] { return Run(sColour) == "rgb(255, 0, 0)"; }, 20000)) << Run(sColour);
    const auto& vLoaded = m_pController->loadedResources();
    EXPECT_NE(vLoaded.end(), std::find(vLoaded.begin(), vLoaded.end(), m_env.Root() + "site/style.css"));

    // Wait until the buffer holds the page too, then scroll and re-render.
    ASSERT_TRUE(PumpUntil([&] { return m_pController->bufferLoaded(); }, 30000));
    Run("window.scrollTo(0, 1200)");
    ASSERT_TRUE(PumpUntil([&] { return Run("String(window.scrollY)") == "1200"; }, 10000));
    const int iBufferShows = m_pController->bufferShows();
    const int iServed = SpecialProtocolHandler::ServedCount();
    SRenderFile file;
    file.sPath = m_sPagePath;
    m_pController->renderFile(file);
    ASSERT_TRUE(PumpUntil([&] { return ShownAgain(iServed); }, 30000));
    // The buffer covered the reload, scrolled where the reader was.
    EXPECT_EQ(iBufferShows + 1, m_pController->bufferShows());
    EXPECT_EQ(1200, m_pController->scrollState().iY);
    EXPECT_TRUE(PumpUntil([&] { return Run("String(window.scrollY)") == "1200"; }, 10000)) << Run("String(window.scrollY)");
}

TEST_F(PreviewViewTest, BridgeEditsFromThePreviewPageOnly)
{
    Render(kLongPage);
    EXPECT_EQ("object", Run("typeof window.nativeApp"));
    EXPECT_EQ("true", Run("String(Object.isFrozen(window.nativeApp))"));

    // A double click on a bold element edits nothing; on the paragraph it edits.
    Run("document.querySelector('b').dispatchEvent(new MouseEvent('dblclick', {bubbles: true}))");
    Run("document.getElementById('p').dispatchEvent(new MouseEvent('dblclick', {bubbles: true}))");
    ASSERT_TRUE(PumpUntil([&] { return m_pController->isEditable(); }, 20000));
    EXPECT_EQ("P", m_pController->curEditTagName());
    EXPECT_EQ("2", m_pController->curEditCustomID());
    EXPECT_TRUE(PumpUntil([&] { return Run("document.getElementById('p').isContentEditable ? 'yes' : 'no'") == "yes"; }));

    // A message posted past the bridge object, without the token, is dropped.
    Run("window.webkit.messageHandlers.lwbridge.postMessage({channel: 'lwbridge', token: 'guess',"
        " method: 'deleteCurrentTag', args: []}); 1");
    EXPECT_FALSE(PumpUntil([&] { return !m_pController->isEditable(); }, 1500));

    // A click inside the edited element keeps the edit; Apply ends it.
    Run("nativeApp.elementClickedWithTag_index_customId_elementId_('B', 0, '3', '')");
    EXPECT_FALSE(PumpUntil([&] { return !m_pController->isEditable(); }, 1500));
    Run("document.getElementById('LW_Apply').click()");
    ASSERT_TRUE(PumpUntil([&] { return !m_pController->isEditable() && !m_pController->waitingForAnswer(); }, 20000));
    EXPECT_EQ("", m_pController->curEditTagName());

    // A page outside the preview scheme gets no bridge object.
    m_env.WriteFile("site/other.html", "<html><body><p>elsewhere</p></body></html>");
    Main().LoadURL(wxString::FromUTF8(SpecialProtocol::FileAddress(m_env.Root() + "site/other.html")));
    ASSERT_TRUE(PumpUntil([&] { return Run("document.body ? document.body.textContent : ''") == "elsewhere"; }, 30000));
    EXPECT_EQ("undefined", Run("typeof window.nativeApp"));
}

// A client of the scheme that records what it was answered.
class PageClient : public ISpecialProtocolClient
{
public:
    explicit PageClient(std::string sBase) : m_sBase(std::move(sBase)) {}
    std::string servedBasePath() const override { return m_sBase; }
    void resourceServed(bool, const std::string& sPath) override { m_vServed.push_back(sPath); }

    std::string m_sBase;
    std::vector<std::string> m_vServed;
};

// The page's text handed out as the preview manager does, to be marked off
// the main thread.
class SourceNeighbours : public PageNeighbours
{
public:
    bool GetCurrentHtmlSource(std::shared_ptr<const std::string>& pHtml) override
    {
        pHtml = std::make_shared<const std::string>(m_sPage);
        return true;
    }
};

// A page being marked when its view is attached anew (as a view made at the
// same address would be) goes to neither client: the answer is refused.
TEST_F(PreviewViewTest, AMarkedPageGoesOnlyToTheAttachmentThatAskedForIt)
{
    SourceNeighbours source;
    source.m_sPage = "<html><body>";
    while (source.m_sPage.size() < (16u << 20))
        source.m_sPage += "<p class=\"x\">a line of the page <b>bold</b></p>\n";
    SpecialProtocolHandler::SetNeighbours(&source);
    wxWebView* pOther = wxWebView::New(m_pFrame, wxID_ANY, wxWebViewDefaultURLStr);
    void* pNative = pOther->GetNativeBackend();
    PageClient first(m_sPagePath);
    PageClient second(m_sPagePath);
    SpecialProtocolHandler::Attach(pNative, &first, false);
    const int iRefused = SpecialProtocolHandler::RefusedCount();
    pOther->LoadURL(wxString::FromUTF8(SpecialProtocol::PageAddress(m_sPagePath)));
    ASSERT_TRUE(PumpUntil([] { return SpecialProtocolHandler::PageJobsRunning() > 0; }, 30000));
    SpecialProtocolHandler::Detach(pNative);
    SpecialProtocolHandler::Attach(pNative, &second, false);
    EXPECT_TRUE(PumpUntil([&] { return SpecialProtocolHandler::RefusedCount() > iRefused; }, 60000));
    EXPECT_EQ(0, SpecialProtocolHandler::PageJobsRunning());
    EXPECT_EQ(std::vector<std::string>(), first.m_vServed);
    EXPECT_EQ(std::vector<std::string>(), second.m_vServed);
    SpecialProtocolHandler::Detach(pNative);
    SpecialProtocolHandler::SetNeighbours(&m_neighbours);
}

TEST_F(PreviewViewTest, OtherViewsCannotLoadThePreviewScheme)
{
    Render(kLongPage);
    wxWebView* pOther = wxWebView::New(m_pFrame, wxID_ANY, wxWebViewDefaultURLStr);
    bool bLoaded = false;
    pOther->Bind(wxEVT_WEBVIEW_ERROR, [&](wxWebViewEvent&) { bLoaded = true; });
    pOther->Bind(wxEVT_WEBVIEW_LOADED, [&](wxWebViewEvent& event) {
        if (event.GetURL().StartsWith(wxString::FromUTF8(SpecialProtocol::Scheme())))
            bLoaded = true;
    });
    const int iRefused = SpecialProtocolHandler::RefusedCount();
    pOther->LoadURL(wxString::FromUTF8(SpecialProtocol::PageAddress(m_sPagePath)));
    ASSERT_TRUE(PumpUntil([&] { return bLoaded || SpecialProtocolHandler::RefusedCount() > iRefused; }, 30000));
    EXPECT_GT(SpecialProtocolHandler::RefusedCount(), iRefused);
    // The refusal ends the load: the view never shows the page.
    bool bBlank = false;
    pOther->Bind(wxEVT_WEBVIEW_LOADED, [&](wxWebViewEvent& event) {
        if (event.GetURL() == wxWebViewDefaultURLStr)
            bBlank = true;
    });
    pOther->LoadURL(wxWebViewDefaultURLStr);
    ASSERT_TRUE(PumpUntil([&] { return bBlank; }, 30000));
    EXPECT_NE("long", Run("document.title", pOther));
    // The engine is let finish with the view before the window goes.
    bool bGone = false;
    pOther->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent&) { bGone = true; });
    pOther->Destroy();
    PumpUntil([&] { return bGone; }, 5000);
    PumpUntil([] { return false; }, 500);
}

TEST_F(PreviewViewTest, SelectorArgumentsCannotRunScriptAndUnloadQuestionsDoNotStopRenders)
{
    const std::string sPage = "<html><head><title>kept</title></head><body><a title=\"x\">link</a>"
                              "<script>window.onbeforeunload = function (e) { e.preventDefault(); return 'stay'; };"
                              "</script></body></html>";
    Render(sPage);
    m_pController->highlightSelectorInDOM("a[title=\"x'); document.title=('pwned\"]");
    Render(sPage);
    EXPECT_EQ("kept", Run("document.title"));
}

TEST_F(PreviewViewTest, ImagePageCaptionsTheFileNameLiterally)
{
    wxImage image(4, 3);
    image.SetRGB(wxRect(0, 0, 4, 3), 200, 10, 10);
    const std::string sPath = m_env.Root() + "site/a&<b>.png";
    m_env.WriteFile("site/placeholder", "");
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(sPath), wxBITMAP_TYPE_PNG));
    SRenderImage record;
    record.sPath = sPath;
    m_pController->renderImage(record);
    ASSERT_TRUE(PumpUntil([&] { return Run("document.querySelector('p') ? document.querySelector('p').textContent : ''") ==
                                       "a&<b>.png (4x3)"; },
                          30000));
    EXPECT_TRUE(PumpUntil([&] { return Run("String(document.querySelector('img').naturalWidth)") == "4"; }, 20000));
}

TEST_F(PreviewViewTest, ViewsMoveToTheSeparateWindowAndBackWithThePageLoaded)
{
    Render(kLongPage);
    m_pController->insertPreview(false);
    EXPECT_EQ(m_pController->externalWindow(), m_pController->viewsBook()->GetParent());
    EXPECT_TRUE(m_pController->externalWindow()->IsShown());
    m_pController->insertPreview(true);
    EXPECT_EQ(m_pArea, m_pController->viewsBook()->GetParent());
    EXPECT_FALSE(m_pController->externalWindow()->IsShown());
    EXPECT_TRUE(m_pController->mainViewShown());
    EXPECT_EQ("long", Run("document.title"));
}

// The tools show the state the core reports; a click alone, which the core
// has not answered, leaves them as they were.
TEST_F(PreviewViewTest, TheSplitAndSeparateWindowToolsShowTheCoresState)
{
    EXPECT_FALSE(m_pController->splitToolPressed());
    EXPECT_FALSE(m_pController->inOutToolPressed());
    m_pController->setSplitPreviewAreaModeButtonState(true);
    m_pController->setInOutPreviewButtonState(true);
    EXPECT_TRUE(m_pController->splitToolPressed());
    EXPECT_TRUE(m_pController->inOutToolPressed());
    m_pController->setSplitPreviewAreaModeButtonState(false);
    EXPECT_FALSE(m_pController->splitToolPressed());
    EXPECT_TRUE(m_pController->inOutToolPressed());
    m_pController->setInOutPreviewButtonState(false);
    EXPECT_FALSE(m_pController->inOutToolPressed());
}

namespace
{
// The toolkit's toolbar inside the preview's toolbar, and its overflow arrow:
// the one button it holds outside its tools.
GtkWidget* OverflowArrow(wxWindow* pArea)
{
    for (wxWindow* pChild : pArea->GetChildren())
        if (auto* pToolBar = wxDynamicCast(pChild, wxToolBar))
        {
            GtkWidget* pBar = gtk_bin_get_child(GTK_BIN(pToolBar->GetHandle()));
            GtkWidget* pArrow = nullptr;
            gtk_container_forall(
                GTK_CONTAINER(pBar),
                [](GtkWidget* pButton, gpointer pFound) {
                    if (GTK_IS_TOGGLE_BUTTON(pButton))
                        *static_cast<GtkWidget**>(pFound) = pButton;
                },
                &pArrow);
            return pArrow;
        }
    return nullptr;
}

// Whether the arrow's last layout gave it at least the room of its own
// border and padding, which it asks for while shown.
bool ArrowHasItsSize(GtkWidget* pArrow)
{
    const bool bShown = gtk_widget_get_visible(pArrow);
    gtk_widget_show(pArrow);
    GtkRequisition least;
    gtk_widget_get_preferred_size(pArrow, &least, nullptr);
    gtk_widget_set_visible(pArrow, bShown);
    GtkAllocation allocation;
    gtk_widget_get_allocation(pArrow, &allocation);
    return allocation.width >= least.width && allocation.height >= least.height;
}
} // namespace

// Before the tools first overflow, the arrow that will take them in already
// has a size that holds its border: the toolbar may show it and draw it
// before it lays it out again. In a narrow preview the tools that do not fit
// wait behind the arrow.
TEST_F(PreviewViewTest, TheToolbarsOverflowArrowNeverStartsSmallerThanItsBorder)
{
    GtkWidget* pArrow = OverflowArrow(m_pArea);
    ASSERT_NE(nullptr, pArrow);
    EXPECT_TRUE(PumpUntil([&] { return !gtk_widget_get_visible(pArrow); }, 10000));
    EXPECT_TRUE(ArrowHasItsSize(pArrow));

    m_pFrame->SetSize(wxSize(200, 500));
    ASSERT_TRUE(PumpUntil([&] { return gtk_widget_get_mapped(pArrow) && ArrowHasItsSize(pArrow); }, 10000));
}

TEST_F(PreviewViewTest, ModesKeysAndTheBrowsersMenu)
{
    // The mode notice shows on a change of mode and closes by itself.
    m_pController->setModeClick(0);
    EXPECT_FALSE(m_pController->editMode());
    EXPECT_TRUE(m_pController->hudVisible());
    EXPECT_TRUE(PumpUntil([&] { return !m_pController->hudVisible(); }, 20000));
    m_pController->setModeClick(0);
    EXPECT_FALSE(m_pController->hudVisible());

    // Backspace belongs to the preview in browse mode only.
    EXPECT_TRUE(m_pController->keyDownHandled(127, false, false));
    m_pController->setEditMode();
    EXPECT_TRUE(m_pController->editMode());
    EXPECT_FALSE(m_pController->keyDownHandled(127, false, false));
    EXPECT_FALSE(m_pController->keyDownHandled('c', false, true));

    // Discovery that finds nothing adds no browser: the menu says so in one
    // item that cannot be chosen. The favourite ticks its item.
    std::vector<SBrowserData> vFound;
    m_pController->getAndUpdateBrowsers(vFound);
    EXPECT_TRUE(vFound.empty());
    EXPECT_TRUE(m_pController->browsers().empty());
    wxMenu* pMenu = m_pController->browsersMenu();
    ASSERT_NE(nullptr, pMenu);
    ASSERT_EQ(1u, pMenu->GetMenuItemCount());
    EXPECT_EQ("No browser found", pMenu->FindItemByPosition(0)->GetItemLabelText());
    EXPECT_FALSE(pMenu->FindItemByPosition(0)->IsEnabled());
    pMenu->Destroy(pMenu->FindItemByPosition(0));
    for (int i = 0; i < 3; ++i)
        pMenu->AppendCheckItem(WebController::kBrowserItemBase + i, wxString::Format("browser %d", i));
    m_pController->setFavoriteBrowser(2);
    EXPECT_FALSE(pMenu->FindItemByPosition(0)->IsChecked());
    EXPECT_TRUE(pMenu->FindItemByPosition(2)->IsChecked());
    m_pController->setFavoriteBrowser(5);
    EXPECT_EQ(5, m_pController->favoriteBrowser());
    EXPECT_TRUE(pMenu->FindItemByPosition(2)->IsChecked());
    // Segment 1 only opens the menu; with no browser nothing launches.
    m_pController->favoriteBrowserClick(1);
    m_pController->browserMenuClick(0);
}

TEST_F(PreviewViewTest, PageConfirmsGetTheDialogsAnswer)
{
    Render("<html><head><title>none</title></head><body><p>confirm</p></body></html>");
    wxString sTitle;
    Main().Bind(wxEVT_WEBVIEW_TITLE_CHANGED, [&](wxWebViewEvent& event) { sTitle = event.GetString(); });
    struct SCase
    {
        int iAnswer;
        const char* pTitle;
    };
    for (const SCase& c : {SCase{wxID_OK, "true"}, SCase{wxID_CANCEL, "false"}})
    {
        sTitle.clear();
        wxTEST_DIALOG(
            {
                Main().RunScriptAsync("setTimeout(function () { document.title = String(confirm('Sure?')); }, 0); 1");
                PumpUntil([&] { return !sTitle.empty(); }, 30000);
            },
            wxExpectModal<wxMessageDialog>(c.iAnswer).Describe("the page's confirm"));
        EXPECT_EQ(c.pTitle, sTitle.ToStdString());
    }
}

namespace
{
// Whether the main view and the buffer were there at each of the window's
// idle times, seen before the controller's own step of that time.
struct SViewsSeen
{
    WebController* pController = nullptr;
    std::vector<std::pair<bool, bool>> vSeen;

    void OnIdle(wxIdleEvent& event)
    {
        vSeen.emplace_back(pController->viewsBuilt(), pController->bufferBuilt());
        event.Skip();
    }
};
} // namespace

// Making a view holds the window for a good while: the main view and the
// buffer come at idle times of their own, and the buffer, made after the
// main view, still covers the next render.
TEST_F(PreviewViewTest, TheViewsComeAtIdleTimesOfTheirOwn)
{
    SViewsSeen seen{m_pController.get(), {}};
    m_pFrame->Bind(wxEVT_IDLE, &SViewsSeen::OnIdle, &seen);
    const bool bRendered = [&]
    {
        Render("<html><body><p>first</p></body></html>");
        return !HasFatalFailure();
    }();
    m_pFrame->Unbind(wxEVT_IDLE, &SViewsSeen::OnIdle, &seen);
    ASSERT_TRUE(bRendered);
    EXPECT_NE(seen.vSeen.end(), std::find(seen.vSeen.begin(), seen.vSeen.end(), std::make_pair(true, false)));
    ASSERT_TRUE(PumpUntil([&] { return m_pController->bufferLoaded(); }, 30000));
    const int iShows = m_pController->bufferShows();
    ASSERT_NO_FATAL_FAILURE(Render("<html><body><p>second</p></body></html>"));
    EXPECT_EQ(iShows + 1, m_pController->bufferShows());
}

namespace
{
// What holds the input when the first page is asked for.
enum EHold
{
    EH_Nothing,
    EH_ModalDialog,
    EH_PopupMenu,
};

// What the views' book went through: painted, and its idle times once the
// engine had loaded, when the views would be made.
struct SBookSeen
{
    bool bPainted = false;
    int iIdlesLoaded = 0;

    void OnPaint(wxPaintEvent& event)
    {
        bPainted = true;
        event.Skip();
    }

    void OnIdle(wxIdleEvent& event)
    {
        if (!WebEngineLoader::Preparing())
            ++iIdlesLoaded;
        event.Skip();
    }
};

class PreviewFirstViewsTest : public PreviewViewFixture, public ::testing::WithParamInterface<EHold>
{
protected:
    // Asks for the first page from inside the hold; notes whether the views
    // were made then, and whether the keys still went where they were going:
    // into a text field (the dialog's, or the window's own), or to the menu,
    // choosing its item.
    void AskWhileHeld()
    {
        auto* pText = new wxTextCtrl(m_pArea, wxID_ANY);
        m_pArea->GetSizer()->Prepend(pText, 0, wxEXPAND);
        m_pArea->Layout();
        // Unbound before it goes: a later paint would write into the frame
        // of whatever runs then.
        SBookSeen seen;
        wxWindow* pBook = m_pController->viewsBook();
        pBook->Bind(wxEVT_PAINT, &SBookSeen::OnPaint, &seen);
        pBook->Refresh();
        const bool bPainted = PumpUntil([&] { return seen.bPainted; });
        pBook->Unbind(wxEVT_PAINT, &SBookSeen::OnPaint, &seen);
        ASSERT_TRUE(bPainted);
        auto ask = [&] {
            m_neighbours.m_sPage = "<html><body><p id=\"p\">first</p></body></html>";
            SRenderFile file;
            file.sPath = m_sPagePath;
            m_pController->renderFile(file);
            // Idle times pass in the hold's own loop: once the engine has
            // loaded, the views would come over the next two.
            pBook->Bind(wxEVT_IDLE, &SBookSeen::OnIdle, &seen);
            PumpUntil([&] { return m_pController->viewsBuilt() || (GetParam() != EH_Nothing && seen.iIdlesLoaded > 2); },
                      30000);
            pBook->Unbind(wxEVT_IDLE, &SBookSeen::OnIdle, &seen);
            m_bBuiltWhileHeld = m_pController->viewsBuilt();
        };
        auto askTyping = [&](wxTextCtrl* pField) {
            pField->SetFocus();
            PumpUntil([&] { return wxWindow::FindFocus() == pField; }, 5000);
            ask();
            m_bKeysKept = wxWindow::FindFocus() == pField;
        };
        if (GetParam() == EH_Nothing)
            askTyping(pText);
        else if (GetParam() == EH_ModalDialog)
        {
            wxDialog dialog(m_pFrame, wxID_ANY, "held");
            auto* pField = new wxTextCtrl(&dialog, wxID_ANY);
            dialog.CallAfter([&] {
                askTyping(pField);
                dialog.EndModal(wxID_OK);
            });
            dialog.ShowModal();
        }
        else
            ChooseFromMenu(ask);
    }

    // Opens a menu, asks, then chooses the menu's item with the keyboard.
    void ChooseFromMenu(const std::function<void()>& ask)
    {
        wxMenu menu;
        const int iItem = menu.Append(wxID_ANY, "item")->GetId();
        m_pFrame->Bind(wxEVT_MENU, [&](wxCommandEvent&) { m_bKeysKept = true; }, iItem);
        GtkWidget* pMenu = menu.m_menu;
        m_pFrame->CallAfter([&] {
            PumpUntil([&] { return gtk_widget_get_mapped(pMenu); }, 5000);
            ask();
            wxUIActionSimulator keys;
            keys.Char(WXK_DOWN);
            keys.Char(WXK_RETURN);
            // Keys the menu lost leave it open.
            if (!PumpUntil([&] { return !gtk_widget_get_mapped(pMenu); }, 10000))
                gtk_menu_popdown(GTK_MENU(pMenu));
        });
        m_pFrame->PopupMenu(&menu);
        PumpUntil([&] { return m_bKeysKept; }, 10000);
    }

    bool m_bBuiltWhileHeld = true;
    bool m_bKeysKept = false;
};
} // namespace

// Made under a menu's or a modal dialog's grab, the views would take its
// keys: they wait until it has gone, then the page shows; made at once when
// nothing holds the input, they leave the keyboard where it was.
TEST_P(PreviewFirstViewsTest, TheViewsWaitForTheInputToBeFreeAndLeaveTheFocus)
{
    const int iServed = SpecialProtocolHandler::ServedCount();
    ASSERT_NO_FATAL_FAILURE(AskWhileHeld());
    EXPECT_EQ(GetParam() == EH_Nothing, m_bBuiltWhileHeld);
    EXPECT_TRUE(m_bKeysKept);
    ASSERT_TRUE(PumpUntil([&] { return ShownAgain(iServed); }, 30000));
    const std::string sText = "document.getElementById('p') ? document.getElementById('p').textContent : ''";
    EXPECT_TRUE(PumpUntil([&] { return Evaluate(sText) == "first"; }, 30000)) << Evaluate(sText);
}

INSTANTIATE_TEST_SUITE_P(Holds, PreviewFirstViewsTest, ::testing::Values(EH_Nothing, EH_ModalDialog, EH_PopupMenu));
