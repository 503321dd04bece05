// Renders, the double buffer, the main view's load events, the resource
// report and the image page.
#include "WebController.h"

#include "IWebEngine.h"
#include "LanguagesInfo.h"
#include "MainThreadHop.h"
#include "PWebView.h"
#include "PageScript.h"
#include "SettingsBinder.h"
#include "SpecialProtocol.h"
#include "WebEngineLoader.h"
#include "WebRenderBinder.h"

#include <webkit2/webkit2.h>
#include <wx/log.h>
#include <wx/simplebook.h>
#include <wx/stattext.h>

namespace
{
// Loads pages and images into the main view and hides reloads behind a second view, the buffer. A
// render request sets the base path, reads the scroll position from the page if needed, and calls
// loadHTML, which shows the buffer at that position before the main view starts. When the main
// view has finished, OnMainLoaded scrolls it, shows it, loads the buffer for the next time and
// reports the page's resources. While a script's answer is awaited, other page actions wait in
// m_vDeferred; requests made before the views are ready are kept as pending.
WebRenderBinder* LoadPreview()
{
    return WebRenderBinder::HasInstance() ? WebRenderBinder::GetThis() : nullptr;
}

std::string AddressOf(const std::string& sPath)
{
    // Only absolute paths have an address. An empty or relative path gives an empty string, which
    // the loaders turn into an empty page.
    return sPath.empty() || sPath[0] != '/' ? std::string() : SpecialProtocol::PageAddress(sPath);
}
} // namespace

// ---- the queue behind a script's answer ------------------------------------------

// Actions that touch the page run in arrival order, never while a step
// waits for a script's answer.
void WebController::whenAnswered(std::function<void()> action)
{
    if (m_bAwaitingAnswer)
        m_vDeferred.push_back(std::move(action));
    else
        action();
}

// An action that continues the one running now: before those that arrived meanwhile.
void WebController::nextWhenAnswered(std::function<void()> action)
{
    if (m_bAwaitingAnswer)
        m_vDeferred.push_front(std::move(action));
    else
        action();
}

void WebController::runDeferred()
{
    m_bAwaitingAnswer = false;
    // An action may ask the page something itself. The loop then stops, and the rest of the queue
    // waits for that answer.
    while (!m_bAwaitingAnswer && !m_vDeferred.empty())
    {
        // Taken out of the queue before it runs, because the action may add to the queue while it
        // is running.
        std::function<void()> action = std::move(m_vDeferred.front());
        m_vDeferred.pop_front();
        action();
    }
}

// ---- render requests -------------------------------------------------------------

void WebController::showTitle(const std::string& sPath)
{
    m_pPreviewTitle = PreviewRules::TitleOf(sPath);
    if (m_pTitleLabel != nullptr)
    {
        m_pTitleLabel->SetLabel(wxString::FromUTF8(m_pPreviewTitle));
        fitPreviewTitle();
    }
}

void WebController::setBasePath(const std::string& sPath)
{
    // The result tells whether the page in view must first be asked for its scroll position.
    const bool bRead = PreviewRules::SetBasePath(m_scroll, sPath);
    showTitle(sPath);
    if (!bRead || m_pMainScript == nullptr)
        return;
    m_bAwaitingAnswer = true;
    // While this is set, a load must not start, or the position would be read from a page already
    // on its way out. Render requests leave m_bLoadPendingOnRead instead.
    m_bScrollReadPending = true;
    m_pMainScript->Ask("getXScroll() + ',' + getYScroll();", [this](bool, bool, const std::string& sAnswer) {
        // "0,240" is split into "0" and "240". An answer without a comma goes in whole as the
        // first value, with an empty second one.
        const std::size_t uComma = sAnswer.find(',');
        PreviewRules::ApplyReadScroll(m_scroll, sAnswer.substr(0, uComma),
                                      uComma == std::string::npos ? std::string() : sAnswer.substr(uComma + 1));
        m_bScrollReadPending = false;
        // The request is copied and cleared before the load, so it is served once.
        const bool bLoad = m_bLoadPendingOnRead;
        m_bLoadPendingOnRead = false;
        m_bAwaitingAnswer = false;
        if (bLoad)
            loadHTML();
        // loadHTML may have asked the buffer to scroll; the queue is then run by that answer and
        // must not be run here.
        if (!m_bAwaitingAnswer)
            runDeferred();
    });
}

void WebController::renderFile(const SRenderFile& file)
{
    wxASSERT(MainThreadHop::IsMainThread());
    const std::string sPath = file.sPath;
    // The position of this very page is being read, so the request is only noted. Several such
    // requests end in one load.
    if (m_bScrollReadPending && sPath == m_scroll.sBasePath)
    {
        m_bLoadPendingOnRead = true;
        return;
    }
    whenAnswered([this, sPath] {
        // Comes before the base path is set: the mark of a held page is dropped unless this is the
        // page whose render was asked for.
        endHeldPage(sPath);
        setBasePath(sPath);
        // setBasePath may just have begun to read the position, and its answer then starts the
        // load.
        if (m_bScrollReadPending)
            m_bLoadPendingOnRead = true;
        else
            loadHTML();
    });
}

void WebController::renderFileDelayed(const SRenderFileDelayed& file)
{
    wxASSERT(MainThreadHop::IsMainThread());
    // Each request restarts the delay, so a burst of them leads to one render after the last.
    m_delayTimer.Stop();
    const std::string sPath = file.sPath;
    // The path and title change at once; only the load waits for the timer.
    if (!(m_bScrollReadPending && sPath == m_scroll.sBasePath))
        whenAnswered([this, sPath] { setBasePath(sPath); });
    // A delay of 0 or less becomes 1 millisecond, as wxTimer takes -1 for its previous interval.
    m_delayTimer.StartOnce(std::max(1, file.iDelay));
}

void WebController::OnDelayedRender(wxTimerEvent&)
{
    // Without a preview to ask, the page is rendered.
    bool bRender = true;
    if (LoadPreview() != nullptr)
        LoadPreview()->CheckPageToRender(bRender);
    if (!bRender)
        return;
    if (m_bScrollReadPending)
        m_bLoadPendingOnRead = true;
    else
        whenAnswered([this] { loadHTML(); });
}

void WebController::reloadWebviewAfterImageEditedWithPictorel()
{
    // CallAfter lets the current event handler return before the reload begins.
    CallAfter([this] { whenAnswered([this] { loadHTML(); }); });
}

// ---- loading ------------------------------------------------------------------------

void WebController::loadHTML()
{
    // A page over the size loads once for each time the user asks.
    const bool bHeld = heldPageShown();
    if (bHeld && !m_bHeldAsked)
        return;
    if (!m_bViewsReady)
    {
        // Before the views are ready the request is only recorded. An empty path also cancels what
        // was pending, as there is no page to show.
        if (m_scroll.sBasePath.empty())
            m_ePendingLoad = EPL_None;
        else
            viewsNeeded(EPL_Page);
        return;
    }
    // Uses up the user's request: another load of the held page needs a new one.
    m_bHeldAsked = false;
    // The list belongs to one load; resourceServed fills it again as the new page fetches its
    // files.
    m_pCssFilesLoaded.clear();
    const std::string sAddress = AddressOf(m_scroll.sBasePath);
    // Holds its own copies of the address and the held flag, since it may run only after the
    // buffer has answered.
    auto startMainLoad = [this, sAddress, bHeld] {
        m_pMainScript->LoadStarted();
        m_pWebView->LoadURL(sAddress.empty() ? wxString("about:blank") : wxString::FromUTF8(sAddress));
        m_bImageRendered = false;
        m_bHeldInView = bHeld;
    };
    // The page asked for shows as it loads, with no cover.
    if (bHeld)
        showMainView();
    // Without a loaded buffer there is nothing to cover the reload with, and an empty or held page
    // is not covered at all.
    if (!m_bBufferLoaded || sAddress.empty() || bHeld)
    {
        startMainLoad();
        return;
    }
    // The buffer covers the reload, scrolled where the reader was, and the
    // main view starts only once the buffer shows.
    m_bAwaitingAnswer = true;
    m_pBufferScript->Ask(PageScript::Call("scrollTo", {std::to_string(m_scroll.iX), std::to_string(m_scroll.iY)}),
                         [this, startMainLoad](bool, bool, const std::string&) {
                             showBufferView();
                             ++m_iBufferShows;
                             m_scroll.bOriginalEnded = false;
                             startMainLoad();
                             runDeferred();
                         });
}

// The buffer comes a step after the main view, and drops a load asked
// before its first, empty page has finished: the load waits for that.
void WebController::loadHTMLDoubleBuffer()
{
    m_bBufferLoadWaiting = !m_bBufferReady;
    if (m_bBufferLoadWaiting)
        return;
    const std::string sAddress = AddressOf(m_scroll.sBasePath);
    m_pBufferScript->LoadStarted();
    if (sAddress.empty())
        m_pDoubleBufferWebView->SetPage(wxString(), wxString());
    else
        m_pDoubleBufferWebView->LoadURL(wxString::FromUTF8(sAddress));
}

void WebController::OnBufferLoaded(wxWebViewEvent&)
{
    // The first finished load is the view's own empty page. It makes the buffer usable and starts
    // the load that was waiting for it.
    if (!m_bBufferReady)
    {
        m_bBufferReady = true;
        if (m_bBufferLoadWaiting)
            loadHTMLDoubleBuffer();
        return;
    }
    std::string sPath;
    // Only an address that resolves to a path makes the buffer a usable cover; an empty page does
    // not count.
    if (SpecialProtocol::PathOfAddress(m_pDoubleBufferWebView->shownAddress(), sPath))
        m_bBufferLoaded = true;
}

// ---- load events of the main view ---------------------------------------------------

void WebController::OnLoadChanged(void* pWebView, int iEvent, void* pController)
{
    auto* pSelf = static_cast<WebController*>(pController);
    if (pSelf->m_pMainScript == nullptr)
        return;
    if (iEvent == WEBKIT_LOAD_STARTED)
        pSelf->m_pMainScript->LoadStarted();
    // The view gives a load's own address only from its commit on: when the
    // load starts it still gives the page being left, which would enter the
    // history in place of the page being loaded.
    else if (iEvent == WEBKIT_LOAD_COMMITTED)
    {
        // The history thus receives the address at the commit, once for each load.
        pSelf->provisionalLoadStarted(WebEngineLoader::Get()->Address(pWebView));
    }
}

void WebController::provisionalLoadStarted(const std::string& sAddress)
{
    if (m_bEditMode)
        return;
    updateBackForward();
    // A load started by the back or forward button moves within the history and must not add an
    // entry.
    if (!m_bNavigationButtonRequest && LoadPreview() != nullptr && !sAddress.empty())
        LoadPreview()->InsertURL(sAddress);
    // The mark covers one load only, so the next ordinary load is entered again.
    m_bNavigationButtonRequest = false;
}

void WebController::OnMainLoaded(wxWebViewEvent&)
{
    // The first finished load before the views are ready hands over to the pending request.
    if (!m_bViewsReady)
    {
        loadPending();
        return;
    }
    if (!m_bEditMode)
        updateBackForward();
    std::string sPath;
    // Scrolling, buffer and report are meant for the page at the base path; the end of any other
    // load stops here.
    if (!SpecialProtocol::PathOfAddress(m_pWebView->shownAddress(), sPath) || sPath != m_scroll.sBasePath)
        return;
    whenAnswered([this] {
        m_pMainScript->Run(m_pJavaScript);
        m_bAwaitingAnswer = true;
        m_pMainScript->Ask(PageScript::Call("scrollPage", {std::to_string(m_scroll.iX), std::to_string(m_scroll.iY)}),
                           [this](bool, bool, const std::string&) {
                               // Shown only in the answer to the scroll call, so the reader does
                               // not see the page jump from the top.
                               showMainView();
                               m_scroll.iSavedX = m_scroll.iX;
                               m_scroll.iSavedY = m_scroll.iY;
                               m_scroll.bOriginalEnded = true;
                               // The buffer covers re-renders, which a page held back never has.
                               if (!heldPageShown())
                                   loadHTMLDoubleBuffer();
                               resourcesLoaded();
                               runDeferred();
                           });
        if (m_bEditMode)
            m_pMainScript->Run("initElementsOnclick();setDoubleclickEvent();");
    });
}

void WebController::resourceServed(bool bMainView, const std::string& sPath)
{
    // The buffer fetches the same files, which would otherwise be listed twice.
    if (bMainView)
        m_pCssFilesLoaded.push_back(sPath);
}

// ---- the resource report ----------------------------------------------------------------

void WebController::resourcesLoaded()
{
    // A load made to highlight a selector does that once and skips the report.
    if (m_bHighlightSelectors)
    {
        m_pMainScript->Run(PageScript::Call("HighlightBordersForSelector", {PreviewRules::JsString(m_sSelector)}));
        m_bHighlightSelectors = false;
        m_sSelector.clear();
        return;
    }
    if (m_pCssFilesLoaded.empty() || LoadPreview() == nullptr || !SettingsBinder::HasInstance())
        return;
    void* pRecord = nullptr;
    SettingsBinder::GetThis()->GetInfo(ESM_Languages, pRecord);
    auto* pLanguages = static_cast<LanguagesInfo*>(pRecord);
    // The record stays null if the settings have none, and files cannot be grouped without the
    // languages.
    if (pLanguages == nullptr)
        return;
    using namespace PreviewRules;
    const std::pair<const char*, EResourceGroup> kNames[] = {
        {"CSS", ERG_Style},   {"CSS 3", ERG_Style},      {"JavaScript", ERG_JavaScript}, {"PHP", ERG_PHP},
        {"Perl", ERG_Perl}, {"Python", ERG_Python}, {"Ruby", ERG_Ruby}};
    // The ids are looked up once here rather than for every file.
    std::vector<std::pair<int, EResourceGroup>> vIds;
    for (const auto& name : kNames)
        vIds.emplace_back(pLanguages->GetLangId(name.first), name.second);
    SResourceReport report = GroupResources(m_pCssFilesLoaded, m_scroll.sBasePath, [&](const std::string& sPath) {
        const int iLang = pLanguages->GetLangIdByExtension(sPath);
        // A negative id counts as no language. Without that test, an unknown extension could match
        // a name whose own lookup also gave a negative id.
        for (const auto& id : vIds)
            if (id.first == iLang && iLang >= 0)
                return id.second;
        return ERG_None;
    });
    m_pCssFilesLoaded = report.vKept;
    LoadPreview()->CssToParse(report.lStyles);
    LoadPreview()->RelatedResourcesToRefreshList(report.lRelated);
    LoadPreview()->SetTrackResourcesFlag(true);
}

// ---- images -----------------------------------------------------------------------------

void WebController::renderImage(const SRenderImage& image)
{
    if (!mainViewShown())
        showMainView();
    renderImagePage(image.sPath);
}

void WebController::reloadImageRendered()
{
    // startMainLoad clears the flag, so an image replaced by a page is not brought back.
    if (m_bImageRendered)
        renderImagePage(m_sCurImageRendered);
}

void WebController::renderImagePage(const std::string& sPath)
{
    if (!m_bViewsReady)
    {
        // The path is kept for the time when the views are ready, as only the kind of load is
        // passed on.
        m_sCurImageRendered = sPath;
        viewsNeeded(EPL_Image);
        return;
    }
    // Both start at 0, so the page gets defined sizes even for a file gdk-pixbuf does not
    // recognise.
    int iWidth = 0;
    int iHeight = 0;
    gdk_pixbuf_get_file_info(sPath.c_str(), &iWidth, &iHeight);
    const std::string sAddress = SpecialProtocol::FileAddress(sPath);
    const std::string sPage = PreviewRules::ImagePage(sAddress, PreviewRules::LastPathComponent(sPath), iWidth, iHeight);
    m_pMainScript->LoadStarted();
    m_pWebView->SetPage(wxString::FromUTF8(sPage), wxString::FromUTF8(sAddress));
    m_bImageRendered = true;
    // The image takes the place of any held page that was rendered on request.
    m_bHeldInView = false;
    m_sCurImageRendered = sPath;
}
