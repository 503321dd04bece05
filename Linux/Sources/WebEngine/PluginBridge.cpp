/*
 * Lets a plugin's page and the program talk through a WebKit view. A script put into the page
 * turns its calls into window.prompt, marked with a token; the prompt's dialog is recognised here,
 * the delegate is asked, and the answer goes back as the prompt's text, so the page waits for it.
 * Messages the other way are queued and run as script from the event loop. The page's own alerts
 * and confirmations are held and shown one after another. As calls and message boxes may run
 * nested loops that destroy the bridge, m_pAlive is checked afterwards, before members are used
 * again.
 */
#include "PluginBridge.h"

#include "PluginDelegate.h"

#include <json/writer.h>
#include <webkit2/webkit2.h>
#include <wx/app.h>
#include <wx/msgdlg.h>

#include <cstdio>
#include <random>

namespace
{

PluginBridge::LinkOpener& Opener()
{
    // One opener for the whole process, made at first use; while it is empty, links go to the
    // desktop.
    static PluginBridge::LinkOpener fnOpener;
    return fnOpener;
}

void OpenWithDesktop(const std::string& sUri)
{
    GError* pError = nullptr;
    if (!g_app_info_launch_default_for_uri(sUri.c_str(), nullptr, &pError) && pError != nullptr)
        g_error_free(pError);
}

std::string NewToken()
{
    std::random_device device;
    std::string sToken;
    char buffer[9];
    // Four random numbers of eight hex digits each give 32 characters. The padding keeps the
    // length fixed, 2a becoming 0000002a, and the ninth byte of the buffer is for the closing
    // zero.
    for (int i = 0; i < 4; ++i)
    {
        std::snprintf(buffer, sizeof buffer, "%08x", static_cast<unsigned>(device()));
        sToken += buffer;
    }
    return sToken;
}

std::string WithoutFinalSlash(std::string sFolder)
{
    // "/a/b//" becomes "/a/b", while "/" alone stays as it is, so the result is empty only for
    // empty input.
    while (sFolder.size() > 1 && sFolder.back() == '/')
        sFolder.pop_back();
    return sFolder;
}

std::string LowerScheme(const std::string& sUri)
{
    gchar* pScheme = g_uri_parse_scheme(sUri.c_str());
    if (pScheme == nullptr)
        return std::string();
    gchar* pLower = g_ascii_strdown(pScheme, -1);
    std::string sScheme = pLower;
    g_free(pLower);
    g_free(pScheme);
    return sScheme;
}

WebKitWebView* NativeView(wxWebView* pWebView)
{
    return pWebView != nullptr ? WEBKIT_WEB_VIEW(pWebView->GetNativeBackend()) : nullptr;
}

} // namespace

// A page's alert or confirmation held until the user answers it.
struct PluginBridge::SHeldDialog
{
    // A counted reference, taken by holdPageDialog and dropped by answer(); null means the page
    // has been answered.
    WebKitScriptDialog* pDialog = nullptr;

    // Sets the confirmation and lets the page go on; once only.
    void answer(bool bConfirmed)
    {
        if (pDialog == nullptr)
            return;
        // The choice must be set before the close, which lets the page's script go on with it. An
        // alert has no choice to set.
        if (webkit_script_dialog_get_dialog_type(pDialog) == WEBKIT_SCRIPT_DIALOG_CONFIRM)
            webkit_script_dialog_confirm_set_confirmed(pDialog, bConfirmed);
        webkit_script_dialog_close(pDialog);
        webkit_script_dialog_unref(pDialog);
        pDialog = nullptr;
    }
};

struct PluginBridgeSignals
{
    static gboolean OnScriptDialog(WebKitWebView*, WebKitScriptDialog* pDialog, gpointer pSelf)
    {
        return static_cast<PluginBridge*>(pSelf)->onScriptDialog(pDialog) ? TRUE : FALSE;
    }

    static gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* pDecision, WebKitPolicyDecisionType eType,
                                   gpointer pSelf)
    {
        // FALSE passes the decision on to the other handlers; just clicked links are taken over
        // here.
        if (eType != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION)
            return FALSE;
        WebKitNavigationAction* pAction =
            webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(pDecision));
        if (webkit_navigation_action_get_navigation_type(pAction) != WEBKIT_NAVIGATION_TYPE_LINK_CLICKED)
            return FALSE;
        const gchar* pszUri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(pAction));
        // The view itself does not follow a clicked link, whether or not onLinkClicked then opens
        // it elsewhere: the plugin's page stays on show.
        webkit_policy_decision_ignore(pDecision);
        static_cast<PluginBridge*>(pSelf)->onLinkClicked(pszUri != nullptr ? pszUri : "");
        return TRUE;
    }
};

void PluginBridge::setLinkOpener(LinkOpener fnOpener)
{
    Opener() = std::move(fnOpener);
}

PluginBridge::PluginBridge(PluginDelegate& delegate, wxWebView* pWebView, const std::string& sFolder)
    : m_delegate(delegate), m_pWebView(pWebView), m_sFolder(WithoutFinalSlash(sFolder))
{
    WebKitWebView* pView = NativeView(pWebView);
    if (pView == nullptr)
        return;
    g_signal_connect(pView, "script-dialog", G_CALLBACK(PluginBridgeSignals::OnScriptDialog), this);
    g_signal_connect(pView, "decide-policy", G_CALLBACK(PluginBridgeSignals::OnDecidePolicy), this);
}

PluginBridge::~PluginBridge()
{
    // First of all, so that calls queued by later() and functions still on the stack below a
    // nested loop find the bridge gone.
    m_pAlive.reset();
    for (WebKitScriptDialog* pDialog : m_vHeldRequests)
    {
        // The page's script stands still inside prompt until its dialog is closed, so each waiting
        // request gets an empty answer instead of being dropped.
        webkit_script_dialog_prompt_set_text(pDialog, "");
        webkit_script_dialog_close(pDialog);
        webkit_script_dialog_unref(pDialog);
    }
    m_vHeldRequests.clear();
    for (const std::shared_ptr<SHeldDialog>& pHeld : m_vHeldDialogs)
        pHeld->answer(false);
    m_vHeldDialogs.clear();
    // Its message box may still be open further up the stack. That function shares the held
    // dialog, and its own answer() then finds pDialog null and does nothing.
    if (m_pShowing)
        m_pShowing->answer(false);
    // The handlers carry this bridge as their data and would be called with a dangling pointer if
    // the view outlived it.
    if (WebKitWebView* pView = NativeView(m_pWebView.get()))
        g_signal_handlers_disconnect_by_data(pView, this);
}

void PluginBridge::prepareRun(const std::string& sTitle)
{
    WebKitWebView* pView = NativeView(m_pWebView.get());
    if (pView == nullptr)
        return;
    // A new token for each run: prompts that carry the last run's token are no longer answered by
    // the delegate.
    m_sToken = NewToken();
    gchar* pszFolderUri = g_filename_to_uri(m_sFolder.c_str(), nullptr, nullptr);
    const std::string sPattern = pszFolderUri != nullptr ? WithoutFinalSlash(pszFolderUri) + "/*" : std::string();
    g_free(pszFolderUri);
    const gchar* vAllow[] = {sPattern.c_str(), nullptr};
    WebKitUserContentManager* pManager = webkit_web_view_get_user_content_manager(pView);
    // Removes the shim of the run before, with its old token, and also whatever scripts others
    // added to this view's manager. It comes before the check for an empty pattern so that no old
    // shim stays behind.
    webkit_user_content_manager_remove_all_scripts(pManager);
    if (sPattern.empty())
        return;
    WebKitUserScript* pScript = webkit_user_script_new(ShimScript(m_sToken, sTitle).c_str(),
                                                       WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                       WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, vAllow, nullptr);
    webkit_user_content_manager_add_script(pManager, pScript);
    webkit_user_script_unref(pScript);
}

bool PluginBridge::showsOwnPage() const
{
    WebKitWebView* pView = NativeView(m_pWebView.get());
    const gchar* pszUri = pView != nullptr ? webkit_web_view_get_uri(pView) : nullptr;
    return pszUri != nullptr && IsInsideFolder(pszUri, m_sFolder);
}

// ---------------------------------------------------------------- script dialogs

bool PluginBridge::onScriptDialog(WebKitScriptDialog* pDialog)
{
    switch (webkit_script_dialog_get_dialog_type(pDialog))
    {
    case WEBKIT_SCRIPT_DIALOG_PROMPT:
        // Before the first prepareRun the token is empty and no prompt is accepted, not even one
        // with an empty message.
        if (m_sToken.empty() || m_sToken != webkit_script_dialog_get_message(pDialog))
            return true; // no text set: the page gets null
        // The reference keeps the dialog open after this handler returns, so the page goes on
        // waiting until answerRequest reaches it.
        if (m_bInCall)
            m_vHeldRequests.push_back(webkit_script_dialog_ref(pDialog));
        else
            answerRequest(pDialog);
        return true;
    case WEBKIT_SCRIPT_DIALOG_ALERT:
    case WEBKIT_SCRIPT_DIALOG_CONFIRM:
        holdPageDialog(pDialog);
        return true;
    case WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM:
        // A page's wish to be asked before it is left is agreed to without showing anything, so it
        // cannot hold up a navigation.
        webkit_script_dialog_confirm_set_confirmed(pDialog, TRUE);
        return true;
    }
    return false;
}

// A request that comes while a call runs (through a nested loop) waits for
// it and is answered in its turn.
void PluginBridge::answerRequest(WebKitScriptDialog* pDialog)
{
    // The delegate may run a nested loop in which the bridge is destroyed; this local copy can
    // still be asked afterwards.
    std::weak_ptr<bool> alive = m_pAlive;
    m_bInCall = true;
    const char* pszRequest = webkit_script_dialog_prompt_get_default_text(pDialog);
    // An empty request (the page passed no string) asks nothing.
    const bool bAsks = pszRequest != nullptr && *pszRequest != '\0' && showsOwnPage();
    // The token alone is not enough: the view must also show a page from the plugin's folder, or
    // the answer is empty.
    const std::string sAnswer = bAsks ? m_delegate.messageFromPlugin(pszRequest) : std::string();
    // Set before the check below because the page still waits for its answer even when the bridge
    // has gone.
    webkit_script_dialog_prompt_set_text(pDialog, sAnswer.c_str());
    if (alive.expired())
        return;
    m_bInCall = false;
    if (m_vHeldRequests.empty())
        return;
    // With A and B waiting, A is taken out and answered by the nested call, which takes out and
    // answers B in the same way. Each is closed as its call returns, so B closes before A.
    WebKitScriptDialog* pNext = m_vHeldRequests.front();
    m_vHeldRequests.pop_front();
    answerRequest(pNext);
    // Uses just the local pointer, as the nested call may have destroyed the bridge.
    webkit_script_dialog_close(pNext);
    webkit_script_dialog_unref(pNext);
}

void PluginBridge::holdPageDialog(WebKitScriptDialog* pDialog)
{
    auto pHeld = std::make_shared<SHeldDialog>();
    pHeld->pDialog = webkit_script_dialog_ref(pDialog);
    m_vHeldDialogs.push_back(pHeld);
    // The box is opened from the event loop and not inside WebKit's signal, where a modal loop
    // would hold up the handler.
    later([](PluginBridge& bridge) { bridge.showNextPageDialog(); });
}

// Application-modal, with the page's text as it stands; only OK confirms.
void PluginBridge::showNextPageDialog()
{
    // Each held dialog schedules a call, so one may come while a box is open. It then does
    // nothing, and the open box schedules the next when it ends.
    if (m_pShowing || m_vHeldDialogs.empty())
        return;
    std::shared_ptr<SHeldDialog> pHeld = m_vHeldDialogs.front();
    m_vHeldDialogs.pop_front();
    m_pShowing = pHeld;
    const bool bConfirm = webkit_script_dialog_get_dialog_type(pHeld->pDialog) == WEBKIT_SCRIPT_DIALOG_CONFIRM;
    const wxString message = wxString::FromUTF8(webkit_script_dialog_get_message(pHeld->pDialog));
    std::weak_ptr<bool> alive = m_pAlive;
    int iResult = wxID_CANCEL;
    {
        wxMessageDialog dialog(nullptr, message, wxTheApp->GetAppDisplayName(),
                               (bConfirm ? wxOK | wxCANCEL : wxOK) | wxICON_INFORMATION);
        iResult = dialog.ShowModal();
    }
    // Done through the local pointer before the check for the bridge. If the destructor has
    // already answered, this has no effect.
    pHeld->answer(iResult == wxID_OK);
    if (alive.expired())
        return;
    m_pShowing.reset();
    if (!m_vHeldDialogs.empty())
        later([](PluginBridge& bridge) { bridge.showNextPageDialog(); });
}

// ---------------------------------------------------------------- links and pushes

bool PluginBridge::onLinkClicked(const std::string& sUri)
{
    // The result says whether the link was handed on, not whether a program opened it.
    if (!MayOpenLink(sUri, m_sFolder))
        return false;
    if (Opener())
        Opener()(sUri);
    else
        OpenWithDesktop(sUri);
    return true;
}

void PluginBridge::messageToPlugin(const std::string& sJson)
{
    m_vPushes.push_back(sJson);
    // Messages pushed before the queued delivery runs join the same batch and go out in their
    // order.
    if (m_bPushScheduled)
        return;
    m_bPushScheduled = true;
    later([](PluginBridge& bridge) { bridge.deliverPushes(); });
}

void PluginBridge::deliverPushes()
{
    // Cleared and swapped out before any script is run, so a message pushed from now on schedules
    // a delivery of its own. Messages taken out while another page is on show are dropped, not
    // kept for later.
    m_bPushScheduled = false;
    std::deque<std::string> vPushes;
    vPushes.swap(m_vPushes);
    WebKitWebView* pView = NativeView(m_pWebView.get());
    if (pView == nullptr || !showsOwnPage())
        return;
    for (const std::string& sJson : vPushes)
    {
        // The page gets the JSON as one string to parse, not as an object: {"a":1} is sent as
        // messageFromCore("{\"a\":1}").
        const std::string sScript = "messageFromCore(" + ScriptLiteral(sJson) + ")";
        // A page without messageFromCore misses the message; nothing waits for the result.
        webkit_web_view_evaluate_javascript(pView, sScript.c_str(), static_cast<gssize>(sScript.size()), nullptr,
                                            nullptr, nullptr, nullptr, nullptr);
    }
}

void PluginBridge::later(std::function<void(PluginBridge&)> fn)
{
    std::weak_ptr<bool> alive = m_pAlive;
    wxTheApp->CallAfter(
        [this, alive, fn]()
        {
            // The weak pointer is captured beside this and asked first, since the bridge may be
            // gone by the time the event loop gets here.
            if (!alive.expired())
                fn(*this);
        });
}

// ---------------------------------------------------------------- pure rules

bool PluginBridge::IsInsideFolder(const std::string& sUri, const std::string& sFolder)
{
    if (LowerScheme(sUri) != "file")
        return false;
    // Percent escapes are decoded here, so the checks below see the real characters: "%2e%2e"
    // arrives as "..".
    gchar* pszPath = g_filename_from_uri(sUri.c_str(), nullptr, nullptr);
    if (pszPath == nullptr)
        return false;
    const std::string sPath = pszPath;
    g_free(pszPath);
    // The closing slash keeps a neighbour out: with the folder "/p/x", "/p/xy/a.html" does not
    // match "/p/x/".
    const std::string sPrefix = WithoutFinalSlash(sFolder) + "/";
    // The folder itself is not inside. "/p/x/../y" starts with the prefix and yet leads out, so a
    // path with such a step is refused even where it would lead back in.
    return sPath.size() > sPrefix.size() && sPath.compare(0, sPrefix.size(), sPrefix) == 0 &&
           sPath.find("/../") == std::string::npos;
}

bool PluginBridge::MayOpenLink(const std::string& sUri, const std::string& sFolder)
{
    const std::string sScheme = LowerScheme(sUri);
    if (sScheme == "http" || sScheme == "https" || sScheme == "mailto")
        return true;
    return sScheme == "file" && IsInsideFolder(sUri, sFolder);
}

std::string PluginBridge::ShimScript(const std::string& sToken, const std::string& sTitle)
{
    // Runs before the page's scripts: it keeps the browser's own prompt, so a page that later
    // replaces window.prompt does not break the calls. The token stays in the function's scope,
    // and nativeApp, defined without being writable, cannot be assigned over. A request that is
    // not a string goes out as an empty one.
    return "(function () {\n"
           "  var ask = window.prompt.bind(window);\n"
           "  var token = " +
           ScriptLiteral(sToken) +
           ";\n"
           "  var app = Object.freeze({ messageFromPlugin_: function (s) {\n"
           "    return ask(token, typeof s === \"string\" ? s : \"\");\n"
           "  } });\n"
           "  Object.defineProperty(window, \"nativeApp\", { value: app, enumerable: true });\n"
           "  window.pluginTitle = " +
           ScriptLiteral(sTitle) + ";\n})();\n";
}

std::string PluginBridge::ScriptLiteral(const std::string& sText)
{
    std::string sLiteral = Json::valueToQuotedString(sText.c_str());
    // A literal may hold these two as they are, but older parsers end a line there.
    for (const char* pszSeparator : {"\xE2\x80\xA8", "\xE2\x80\xA9"})
    {
        // The two separators differ in their third byte alone: A8 is U+2028, A9 is U+2029.
        const std::string sEscaped = pszSeparator[2] == '\xA8' ? "\\u2028" : "\\u2029";
        // Three bytes become six plain characters that hold no separator, so searching again from
        // the same place comes to an end.
        for (size_t i = sLiteral.find(pszSeparator); i != std::string::npos; i = sLiteral.find(pszSeparator, i))
            sLiteral.replace(i, 3, sEscaped);
    }
    return sLiteral;
}
