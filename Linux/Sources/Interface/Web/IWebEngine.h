#pragma once

#include <wx/event.h>

#include <functional>
#include <memory>
#include <string>

class ISpecialProtocolClient;
class PWebView;
class PluginBridge;
class PluginDelegate;
class wxWebView;
class wxWindow;
typedef struct _GCancellable GCancellable;

// Everything that calls the web engine itself, kept in a module of its own
// that is loaded the first time a web view is needed, so that the program
// starts without the engine's libraries. Native objects pass as void*: the
// engine's types are known only inside the module.
class IWebEngine
{
public:
    enum EDK_DialogKind
    {
        EDK_Alert,
        EDK_Confirm,
        EDK_Prompt,
        EDK_BeforeUnload,
    };
    // bCancelled: the call was cut short and its owner may be gone.
    using ScriptDone = std::function<void(bool bCancelled, bool bOk, const std::string& sAnswer)>;

    virtual ~IWebEngine() = default;

    // ---- views ----------------------------------------------------------------------------
    // A preview view, still to be created.
    virtual PWebView* NewPreviewView() = 0;
    // A plain view, created in the parent; null when the engine cannot make one.
    virtual wxWebView* NewView(wxWindow* pParent, const std::string& sUrl) = 0;
    virtual wxEventType LoadedEvent() const = 0;
    virtual wxEventType ErrorEvent() const = 0;
    virtual wxEventType NewWindowEvent() const = 0;

    // ---- the preview's scheme -------------------------------------------------------------
    virtual void RegisterScheme() = 0;
    virtual void AttachScheme(void* pNativeView, ISpecialProtocolClient* pClient, bool bMainView) = 0;
    virtual void DetachScheme(void* pNativeView) = 0;
    // The program's end: waits for the pages still being prepared off the main thread.
    virtual void FinishServing() = 0;

    // ---- a native view --------------------------------------------------------------------
    virtual std::string Address(void* pNativeView) = 0;
    virtual void* ContentManager(void* pNativeView) = 0;
    virtual void SetTextDefaults(void* pNativeView) = 0;
    // Lets the page post to the channel and gives each top frame the script.
    virtual void AddChannel(void* pNativeView, const std::string& sChannel, const std::string& sScript) = 0;
    // A posted message as JSON; empty unless it is an object.
    virtual std::string MessageJson(void* pScriptResult) = 0;
    virtual bool HitIsEditable(void* pHitTest) = 0;
    virtual std::string RequestAddress(void* pRequest) = 0;
    virtual void SetSpellChecking(bool bOn) = 0;
    virtual void RunScript(void* pNativeView, const std::string& sScript, GCancellable* pCancellable,
                           ScriptDone done) = 0;

    // ---- a page's dialog ------------------------------------------------------------------
    virtual EDK_DialogKind DialogKind(void* pDialog) = 0;
    virtual std::string DialogMessage(void* pDialog) = 0;
    virtual void SetConfirmed(void* pDialog, bool bConfirmed) = 0;
    // Keeps the dialog open past its signal, until CloseDialog.
    virtual void HoldDialog(void* pDialog) = 0;
    virtual void CloseDialog(void* pDialog) = 0;

    // ---- plug-in windows ------------------------------------------------------------------
    virtual std::unique_ptr<PluginBridge> NewPluginBridge(PluginDelegate& delegate, wxWebView* pView,
                                                          const std::string& sFolder) = 0;
};
