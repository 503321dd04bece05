/*
 * Sends scripts to a page through the web engine and hands the answers to the continuations
 * waiting for them. Ask files a continuation under a new id together with the current generation;
 * the id travels with the script, and Finished finds the continuation by it. Run sends id 0, which
 * is kept apart because ids start at 1. Detach cancels the calls under way, after which Run and
 * Ask do nothing.
 */
#include "PageScript.h"

#include "IWebEngine.h"
#include "WebEngineLoader.h"

#include <gio/gio.h>
#include <wx/webview.h>

PageScript::PageScript(wxWebView* pView)
    : m_pNativeView(pView->GetNativeBackend()), m_pCancellable(g_cancellable_new())
{
}

PageScript::~PageScript()
{
    Detach();
}

// May be called more than once: the null pointers it leaves let the destructor follow an earlier
// call.
void PageScript::Detach()
{
    if (m_pCancellable != nullptr)
    {
        g_cancellable_cancel(m_pCancellable);
        g_object_unref(m_pCancellable);
    }
    m_pCancellable = nullptr;
    m_pNativeView = nullptr;
    m_mPending.clear();
}

void PageScript::Send(const std::string& sScript, std::uintptr_t uId)
{
    IWebEngine* pEngine = WebEngineLoader::Get();
    if (pEngine == nullptr)
        return;
    ++m_iOutstanding;
    // A cancelled call's owner is gone.
    pEngine->RunScript(m_pNativeView, sScript, m_pCancellable,
                       [this, uId](bool bCancelled, bool bOk, const std::string& sAnswer) {
                           if (!bCancelled)
                               Finished(uId, bOk, sAnswer);
                       });
}

void PageScript::Run(const std::string& sScript)
{
    if (m_pNativeView != nullptr)
        Send(sScript, 0);
}

void PageScript::Ask(const std::string& sScript, Continuation then)
{
    if (m_pNativeView == nullptr)
        return;
    const std::uintptr_t uId = m_uNextId++;
    m_mPending[uId] = SPending{m_iGeneration, std::move(then)};
    Send(sScript, uId);
}

void PageScript::Finished(std::uintptr_t uId, bool bOk, const std::string& sAnswer)
{
    // Counted down before the lookup, so that answers to Run count as well.
    --m_iOutstanding;
    auto it = m_mPending.find(uId);
    if (uId == 0 || it == m_mPending.end())
        return;
    // Taken out of the map before it runs, since the continuation may call Ask or Detach, which
    // change the map.
    SPending pending = std::move(it->second);
    m_mPending.erase(it);
    if (pending.then)
        pending.then(pending.iGeneration == m_iGeneration, bOk, sAnswer);
}

std::string PageScript::Call(const std::string& sFunction, std::initializer_list<std::string> args)
{
    std::string sCall = sFunction + "(";
    bool bFirst = true;
    for (const std::string& sArg : args)
    {
        sCall += (bFirst ? "" : ", ") + sArg;
        bFirst = false;
    }
    return sCall + ");";
}
