#pragma once

// The main window controller as the core sees it: every manager report and
// every editing-component message ends here, always on the main thread.
// Codes arrive unchanged, also those out of range; records belong to the
// sender and live only for the duration of the call.
class IAppController
{
public:
    virtual ~IAppController() = default;

    virtual void refreshInterfaceManagerWithIUserParam(int iUserParam, void* pUserParam) = 0;
    virtual void refreshEditorManagerWithIUserParam(int iUserParam, void* pUserParam) = 0;
    virtual void refreshSettingsManagerWithIUserParam(int iUserParam, void* pUserParam) = 0;
    virtual void refreshReferenceManagerWithIUserParam(int iUserParam, void* pUserParam) = 0;
    virtual void refreshHelperManagerWithIUserParam(int iUserParam, void* pUserParam) = 0;
    virtual void refreshWebRenderManagerWithIUserParam(int iUserParam, void* pUserParam) = 0;
    virtual void refreshProjectManagerWithIUserParam(int iUserParam, void* pUserParam) = 0;
    virtual void refreshRemoteManagerWithIUserParam(int iUserParam, void* pUserParam) = 0;
    virtual void refreshPluginsManagerWithIUserParam(int iUserParam, void* pUserParam) = 0;

    virtual long sendScintilla(int editorId, int message, long wParam, long lParam) = 0;
};
