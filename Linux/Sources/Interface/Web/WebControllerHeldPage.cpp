// A page over the size the preview renders on its own: a notice in its
// place, with the page's size, and its render once the user asks.
#include "WebController.h"

#include "MainThreadHop.h"
#include "PWebView.h"
#include "PageScript.h"
#include "PreviewSizeNotice.h"
#include "WebRenderBinder.h"

#include <wx/button.h>
#include <wx/simplebook.h>

void WebController::showPageTooLarge(const SHeldPage& page)
{
    wxASSERT(MainThreadHop::IsMainThread());
    m_delayTimer.Stop();
    whenAnswered([this, page] { showSizeNotice(page); });
}

void WebController::showSizeNotice(const SHeldPage& page)
{
    m_delayTimer.Stop();
    m_ePendingLoad = EPL_None;
    m_sHeldPath = page.sPath;
    m_bHeldAsked = false;
    // The render asked for starts at the top, uncovered.
    m_scroll = PreviewRules::SScrollState{};
    m_scroll.sBasePath = page.sPath;
    m_scroll.bOriginalEnded = false;
    m_bBufferLoaded = false;
    showTitle(page.sPath);
    if (m_bHeldInView && m_bViewsReady)
    {
        // The engine lets go of the page rendered on request.
        m_bHeldInView = false;
        m_bNavigationButtonRequest = !m_bEditMode;
        m_pMainScript->LoadStarted();
        m_pWebView->LoadURL("about:blank");
    }
    if (m_pBook == nullptr)
        return;
    if (m_pSizeNotice == nullptr)
    {
        m_pSizeNotice = new PreviewSizeNotice(m_pBook);
        m_pSizeNotice->renderButton()->Bind(wxEVT_BUTTON, &WebController::OnRenderHeldPage, this);
        m_pBook->AddPage(m_pSizeNotice, wxString());
    }
    m_pSizeNotice->setPage(page.uBytes, page.uLimit);
    showBookPage(m_pSizeNotice);
}

void WebController::OnRenderHeldPage(wxCommandEvent&)
{
    // The notice was seen: the preview area has been painted.
    m_bBookPainted = true;
    whenAnswered([this] {
        if (m_sHeldPath.empty() || !WebRenderBinder::HasInstance())
            return;
        m_bHeldAsked = true;
        WebRenderBinder::GetThis()->RenderHeldPage();
    });
}

void WebController::endHeldPage(const std::string& sPath)
{
    if (m_bHeldAsked && sPath == m_sHeldPath)
        return;
    m_sHeldPath.clear();
    m_bHeldAsked = false;
}

bool WebController::heldPageShown() const
{
    return !m_sHeldPath.empty() && m_sHeldPath == m_scroll.sBasePath;
}
