/*
 * Declares the concrete implementation of IWebEngine, covering view creation, scheme serving,
 * script messages and runs, page dialogs and the plugin bridge. Native views, requests, hit tests,
 * script results and dialogs cross it as void*, so callers need no WebKitGTK types. The compiler
 * therefore can't tell one kind of handle from another, and a caller must pass each one only to
 * the members meant for it. The class declares no data members of its own.
 */
#pragma once

#include "IWebEngine.h"

// The engine of the module: each member calls WebKitGTK or wx's web view.
class WebEngine : public IWebEngine
{
public:
    PWebView* NewPreviewView() override;
    wxWebView* NewView(wxWindow* pParent, const std::string& sUrl) override;
    wxEventType LoadedEvent() const override;
    wxEventType ErrorEvent() const override;
    wxEventType NewWindowEvent() const override;

    void RegisterScheme() override;
    void AttachScheme(void* pNativeView, ISpecialProtocolClient* pClient, bool bMainView) override;
    void DetachScheme(void* pNativeView) override;
    void FinishServing() override;

    std::string Address(void* pNativeView) override;
    void* ContentManager(void* pNativeView) override;
    void SetTextDefaults(void* pNativeView) override;
    void AddChannel(void* pNativeView, const std::string& sChannel, const std::string& sScript) override;
    std::string MessageJson(void* pScriptResult) override;
    bool HitIsEditable(void* pHitTest) override;
    std::string RequestAddress(void* pRequest) override;
    void SetSpellChecking(bool bOn) override;
    void RunScript(void* pNativeView, const std::string& sScript, GCancellable* pCancellable,
                   ScriptDone done) override;

    EDK_DialogKind DialogKind(void* pDialog) override;
    std::string DialogMessage(void* pDialog) override;
    void SetConfirmed(void* pDialog, bool bConfirmed) override;
    void HoldDialog(void* pDialog) override;
    void CloseDialog(void* pDialog) override;

    // The returned unique_ptr makes the caller the owner of the bridge.
    std::unique_ptr<PluginBridge> NewPluginBridge(PluginDelegate& delegate, wxWebView* pView,
                                                  const std::string& sFolder) override;
};
