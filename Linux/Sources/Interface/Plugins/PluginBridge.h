#pragma once

#include <wx/webview.h>
#include <wx/weakref.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>

class PluginDelegate;
typedef struct _WebKitScriptDialog WebKitScriptDialog;

// The glue between a plug-in's page and the host on WebKitGTK. The page's
// top frame, while it shows a page of the plug-in's folder, gets "nativeApp"
// and "pluginTitle" from a script of ours; a request travels as a prompt
// that carries this run's token and is answered at once. Alerts and
// confirmations of the page come up as the application's own dialogs,
// clicked links go to the desktop, and the core's messages reach the page's
// "messageFromCore". It lives in the web engine's module: the program calls
// it only through its virtual members.
class PluginBridge
{
public:
    // Opens a link with the desktop's default handler.
    using LinkOpener = std::function<void(const std::string& sUri)>;
    // Replaces the opener; an empty one brings the desktop's back.
    static void setLinkOpener(LinkOpener fnOpener);

    // sFolder: the plug-in's folder, with or without a final "/".
    PluginBridge(PluginDelegate& delegate, wxWebView* pWebView, const std::string& sFolder);
    // Answers every held dialog and lets go of the view's signals.
    virtual ~PluginBridge();
    PluginBridge(const PluginBridge&) = delete;
    PluginBridge& operator=(const PluginBridge&) = delete;

    // A new token and the script of the next page loads, with the title.
    virtual void prepareRun(const std::string& sTitle);
    // Queues a message for the page; it is delivered after the current call.
    virtual void messageToPlugin(const std::string& sJson);
    // Whether the top frame shows a page inside the plug-in's folder.
    virtual bool showsOwnPage() const;
    // This run's token: a prompt must carry it to be a request.
    const std::string& token() const { return m_sToken; }

    // ---- pure rules ---------------------------------------------------------
    // Whether the URI is a file URI whose path lies inside the folder.
    static bool IsInsideFolder(const std::string& sUri, const std::string& sFolder);
    // Whether a clicked link may go to the desktop.
    static bool MayOpenLink(const std::string& sUri, const std::string& sFolder);
    // The script each page load of the top frame gets.
    static std::string ShimScript(const std::string& sToken, const std::string& sTitle);
    // The text as a script string literal.
    static std::string ScriptLiteral(const std::string& sText);

private:
    struct SHeldDialog;
    friend struct PluginBridgeSignals;

    bool onScriptDialog(WebKitScriptDialog* pDialog);
    bool onLinkClicked(const std::string& sUri);
    void answerRequest(WebKitScriptDialog* pDialog);
    void holdPageDialog(WebKitScriptDialog* pDialog);
    void showNextPageDialog();
    void deliverPushes();
    // Runs fn later on the main thread while this bridge still exists.
    void later(std::function<void(PluginBridge&)> fn);

    PluginDelegate& m_delegate;
    wxWeakRef<wxWebView> m_pWebView;
    std::string m_sFolder;
    std::string m_sToken;
    bool m_bInCall = false;
    bool m_bPushScheduled = false;
    std::deque<WebKitScriptDialog*> m_vHeldRequests;
    std::deque<std::shared_ptr<SHeldDialog>> m_vHeldDialogs;
    std::shared_ptr<SHeldDialog> m_pShowing;
    std::deque<std::string> m_vPushes;
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
};
