#include "PageScript.h"

#include <webkit2/webkit2.h>
#include <wx/webview.h>

#include <memory>

namespace
{
struct SCall
{
    PageScript* pOwner;
    std::uintptr_t uId;
};

std::string TextOf(JSCValue* pValue)
{
    if (pValue == nullptr)
        return std::string();
    gchar* pText = jsc_value_to_string(pValue);
    std::string sText = pText != nullptr ? pText : "";
    g_free(pText);
    return sText;
}

void OnFinished(GObject* pSource, GAsyncResult* pResult, gpointer pData)
{
    std::unique_ptr<SCall> call(static_cast<SCall*>(pData));
    GError* pError = nullptr;
    JSCValue* pValue = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(pSource), pResult, &pError);
    // Cancelled: the owner is gone.
    if (pError != nullptr && g_error_matches(pError, G_IO_ERROR, G_IO_ERROR_CANCELLED))
    {
        g_error_free(pError);
        return;
    }
    const bool bOk = pError == nullptr;
    const std::string sAnswer = bOk ? TextOf(pValue) : std::string();
    if (pError != nullptr)
        g_error_free(pError);
    if (pValue != nullptr)
        g_object_unref(pValue);
    call->pOwner->Finished(call->uId, bOk, sAnswer);
}
} // namespace

PageScript::PageScript(wxWebView* pView)
    : m_pNativeView(pView->GetNativeBackend()), m_pCancellable(g_cancellable_new())
{
}

PageScript::~PageScript()
{
    Detach();
}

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
    ++m_iOutstanding;
    webkit_web_view_evaluate_javascript(WEBKIT_WEB_VIEW(m_pNativeView), sScript.c_str(),
                                        static_cast<gssize>(sScript.size()), nullptr, nullptr, m_pCancellable,
                                        OnFinished, new SCall{this, uId});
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
    --m_iOutstanding;
    auto it = m_mPending.find(uId);
    if (uId == 0 || it == m_mPending.end())
        return;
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
