#pragma once

#include <wx/frame.h>
#include <wx/weakref.h>

#include <memory>
#include <string>

class PluginBridge;
class PluginDelegate;
class wxFrame;
class wxWebView;
class wxWindow;

// One running plug-in: a window of its own with the plug-in's page.
class Plugin
{
public:
    // Makes the window (not shown) and its view on a blank page.
    Plugin(int iPluginID, const std::string& sPluginPath, bool bIsVisible, bool bIsModal, int iPosX, int iPosY,
           int iWidth, int iHeight);
    // Held dialogs answered, then the window goes with its view.
    ~Plugin();
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    // Shows the window when the plug-in is visible, centred over the main
    // window and inside the screen at its first show, and (re)loads the page.
    void execute(const std::string& sTitle, const wxWindow* pMainWindow = nullptr);
    void messageToPlugin(const std::string& sJson);
    // The open panel of an AskForPath request; its parent is the main
    // window when this plug-in's window is not up.
    void getFileFromPlugin(int iRequestID, wxWindow* pMainWindow);

    // The outer frame: (iPosX, iPosY) is the bottom-left corner measured
    // from the display's bottom-left corner, y upwards.
    static wxRect FrameRect(const wxRect& display, int iPosX, int iPosY, int iWidth, int iHeight);

    wxFrame* window() const { return m_pWindow.get(); }
    wxWebView* webView() const { return m_pWebView.get(); }
    PluginDelegate& delegate() const { return *m_pPluginDelegate; }
    PluginBridge& bridge() const { return *m_pBridge; }
    bool isVisible() const { return m_bIsVisible; }

private:
    std::string m_sPluginMainFilePath;
    bool m_bIsVisible;
    bool m_bPlaced = false;
    wxWeakRef<wxFrame> m_pWindow;
    wxWeakRef<wxWebView> m_pWebView;
    std::unique_ptr<PluginDelegate> m_pPluginDelegate;
    std::unique_ptr<PluginBridge> m_pBridge;
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
};
