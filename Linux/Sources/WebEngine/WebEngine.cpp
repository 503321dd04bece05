/*
 * The web engine's side of the module: one exported function hands out a single engine object,
 * which puts WebKitGTK and the wx web view behind plain types. Views, dialogs and requests come in
 * as void pointers and are cast without a check, so each must be of the kind its method expects.
 * Text is copied into standard strings, with null turned into empty. Work on the custom scheme is
 * passed on to its handler. Scripts run asynchronously and report through a callback, and a dialog
 * that is held must later be closed, which drops the reference taken.
 */
#include "WebEngine.h"

#include "PWebView.h"
#include "PluginBridge.h"
#include "SpecialProtocolHandler.h"

#include <webkit2/webkit2.h>
#include <wx/webview.h>

namespace
{
WebKitWebView* NativeOf(void* pNativeView)
{
    return WEBKIT_WEB_VIEW(pNativeView);
}

std::string TextOf(const char* pText)
{
    // WebKit returns null where it has no text, and a std::string may not be built from null.
    return pText != nullptr ? std::string(pText) : std::string();
}

std::string TakeText(gchar* pText)
{
    std::string sText = TextOf(pText);
    // For text the caller must free, unlike the borrowed text given to TextOf; it is copied first.
    g_free(pText);
    return sText;
}

void OnScriptFinished(GObject* pSource, GAsyncResult* pResult, gpointer pData)
{
    // Takes back the callback RunScript allocated, so it is freed on each way out, a cancelled run
    // included.
    std::unique_ptr<IWebEngine::ScriptDone> done(static_cast<IWebEngine::ScriptDone*>(pData));
    GError* pError = nullptr;
    JSCValue* pValue = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(pSource), pResult, &pError);
    // Worked out before the error is freed. A cancelled run reports true, false and no text; a
    // failed one false, false and no text.
    const bool bCancelled = pError != nullptr && g_error_matches(pError, G_IO_ERROR, G_IO_ERROR_CANCELLED);
    const bool bOk = pError == nullptr;
    // The result as JavaScript would write it: the number 42 gives "42".
    const std::string sAnswer = bOk && pValue != nullptr ? TakeText(jsc_value_to_string(pValue)) : std::string();
    if (pError != nullptr)
        g_error_free(pError);
    if (pValue != nullptr)
        g_object_unref(pValue);
    (*done)(bCancelled, bOk, sAnswer);
}
} // namespace

// C linkage keeps the name unmangled, so it can be looked up as "lw_web_engine", and the
// visibility keeps it exported even when the module hides its symbols by default.
extern "C" __attribute__((visibility("default"))) IWebEngine* lw_web_engine()
{
    // Made on the first call and kept by the module: callers share it and must not delete it.
    static WebEngine engine;
    return &engine;
}

PWebView* WebEngine::NewPreviewView()
{
    // Only constructed: the caller still has to call Create, which makes the native view and
    // connects its load signal.
    return new PWebView();
}

wxWebView* WebEngine::NewView(wxWindow* pParent, const std::string& sUrl)
{
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendWebKit))
        return nullptr;
    wxWebView* pView = wxWebView::New(wxWebViewBackendWebKit);
    if (pView == nullptr)
        return nullptr;
    if (!pView->Create(pParent, wxID_ANY, wxString::FromUTF8(sUrl)))
    {
        // A view whose creation failed is deleted here, so the caller gets either a working view
        // or null.
        delete pView;
        return nullptr;
    }
    return pView;
}

wxEventType WebEngine::LoadedEvent() const
{
    return wxEVT_WEBVIEW_LOADED;
}

wxEventType WebEngine::ErrorEvent() const
{
    return wxEVT_WEBVIEW_ERROR;
}

wxEventType WebEngine::NewWindowEvent() const
{
    return wxEVT_WEBVIEW_NEWWINDOW;
}

void WebEngine::RegisterScheme()
{
    SpecialProtocolHandler::Register();
}

void WebEngine::AttachScheme(void* pNativeView, ISpecialProtocolClient* pClient, bool bMainView)
{
    SpecialProtocolHandler::Attach(pNativeView, pClient, bMainView);
}

void WebEngine::DetachScheme(void* pNativeView)
{
    SpecialProtocolHandler::Detach(pNativeView);
}

void WebEngine::FinishServing()
{
    SpecialProtocolHandler::WaitForPageJobs();
}

std::string WebEngine::Address(void* pNativeView)
{
    // Empty for a null view and also for a view that has no address yet.
    return pNativeView != nullptr ? TextOf(webkit_web_view_get_uri(NativeOf(pNativeView))) : std::string();
}

void* WebEngine::ContentManager(void* pNativeView)
{
    // Borrowed from the view: the caller must not unref it.
    return webkit_web_view_get_user_content_manager(NativeOf(pNativeView));
}

void WebEngine::SetTextDefaults(void* pNativeView)
{
    WebKitSettings* pSettings = webkit_web_view_get_settings(NativeOf(pNativeView));
    webkit_settings_set_default_font_size(pSettings, 16);
    // Used for pages that name no charset themselves.
    webkit_settings_set_default_charset(pSettings, "utf-8");
}

void WebEngine::AddChannel(void* pNativeView, const std::string& sChannel, const std::string& sScript)
{
    WebKitUserContentManager* pContent = webkit_web_view_get_user_content_manager(NativeOf(pNativeView));
    // Registered before the script is added, because that script runs at the start of the document
    // and may look for the channel at once.
    webkit_user_content_manager_register_script_message_handler(pContent, sChannel.c_str());
    // The two null lists set no limit by address: the script goes into the top frame of whatever
    // page the view loads.
    WebKitUserScript* pScript = webkit_user_script_new(sScript.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                       WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(pContent, pScript);
    webkit_user_script_unref(pScript);
}

std::string WebEngine::MessageJson(void* pScriptResult)
{
    JSCValue* pValue = webkit_javascript_result_get_js_value(static_cast<WebKitJavascriptResult*>(pScriptResult));
    // Messages are expected to be objects; a bare string or number gives an empty result.
    if (pValue == nullptr || !jsc_value_is_object(pValue))
        return std::string();
    // An indent of 0 keeps the JSON on one line: {a: 1} gives {"a":1}.
    return TakeText(jsc_value_to_json(pValue, 0));
}

bool WebEngine::HitIsEditable(void* pHitTest)
{
    return webkit_hit_test_result_context_is_editable(static_cast<WebKitHitTestResult*>(pHitTest));
}

std::string WebEngine::RequestAddress(void* pRequest)
{
    return TextOf(webkit_uri_request_get_uri(static_cast<WebKitURIRequest*>(pRequest)));
}

void WebEngine::SetSpellChecking(bool bOn)
{
    // Set on the default context, so it reaches all views that share it and not just one.
    webkit_web_context_set_spell_checking_enabled(webkit_web_context_get_default(), bOn ? TRUE : FALSE);
}

void WebEngine::RunScript(void* pNativeView, const std::string& sScript, GCancellable* pCancellable, ScriptDone done)
{
    // The callback is moved to the heap because the script ends after this call returns;
    // OnScriptFinished owns it from then on.
    webkit_web_view_evaluate_javascript(NativeOf(pNativeView), sScript.c_str(), static_cast<gssize>(sScript.size()),
                                        nullptr, nullptr, pCancellable, OnScriptFinished,
                                        new ScriptDone(std::move(done)));
}

IWebEngine::EDK_DialogKind WebEngine::DialogKind(void* pDialog)
{
    switch (webkit_script_dialog_get_dialog_type(static_cast<WebKitScriptDialog*>(pDialog)))
    {
    case WEBKIT_SCRIPT_DIALOG_CONFIRM:
        return EDK_Confirm;
    case WEBKIT_SCRIPT_DIALOG_PROMPT:
        return EDK_Prompt;
    case WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM:
        return EDK_BeforeUnload;
    // Alerts come here, and so would a kind not named above.
    default:
        return EDK_Alert;
    }
}

std::string WebEngine::DialogMessage(void* pDialog)
{
    return TextOf(webkit_script_dialog_get_message(static_cast<WebKitScriptDialog*>(pDialog)));
}

void WebEngine::SetConfirmed(void* pDialog, bool bConfirmed)
{
    // Has to come before CloseDialog, which sends the page on with whatever is set.
    webkit_script_dialog_confirm_set_confirmed(static_cast<WebKitScriptDialog*>(pDialog), bConfirmed ? TRUE : FALSE);
}

void WebEngine::HoldDialog(void* pDialog)
{
    // Keeps the dialog open after the signal handler returns; CloseDialog must follow once, or the
    // page's script stays blocked.
    webkit_script_dialog_ref(static_cast<WebKitScriptDialog*>(pDialog));
}

void WebEngine::CloseDialog(void* pDialog)
{
    // Closed before the unref, as that may drop the last reference. The unref matches HoldDialog,
    // so a dialog that was not held must not come here.
    webkit_script_dialog_close(static_cast<WebKitScriptDialog*>(pDialog));
    webkit_script_dialog_unref(static_cast<WebKitScriptDialog*>(pDialog));
}

std::unique_ptr<PluginBridge> WebEngine::NewPluginBridge(PluginDelegate& delegate, wxWebView* pView,
                                                         const std::string& sFolder)
{
    // The caller owns the bridge; destroying it answers the dialogs it still holds.
    return std::make_unique<PluginBridge>(delegate, pView, sFolder);
}
