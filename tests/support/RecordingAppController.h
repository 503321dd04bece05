#pragma once

#include "IAppController.h"

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A main window controller for tests: records every report it receives.
// Records die when the call returns, so a test that needs their contents
// copies them (or fills them, for questions) in m_fnOnRefresh.
class RecordingAppController : public IAppController
{
public:
    enum EManager
    {
        Interface,
        Editor,
        Settings,
        Reference,
        Helper,
        WebRender,
        Project,
        Remote,
        Plugins,
    };

    struct SCall
    {
        EManager eManager;
        int iCode;
        void* pRecord;
        std::thread::id threadId;
    };

    // Runs during each report, with the record still alive.
    std::function<void(EManager, int, void*)> m_fnOnRefresh;
    // What sendScintilla answers.
    long m_lScintillaAnswer = 0;
    // Runs during each message, while a text it points at is still alive.
    std::function<void(int iEditorId, int iMessage, long lWParam, long lLParam)> m_fnOnScintilla;

    std::vector<SCall> Calls() const;
    size_t Count(EManager eManager, int iCode) const;
    void Reset();

    void refreshInterfaceManagerWithIUserParam(int iUserParam, void* pUserParam) override;
    void refreshEditorManagerWithIUserParam(int iUserParam, void* pUserParam) override;
    void refreshSettingsManagerWithIUserParam(int iUserParam, void* pUserParam) override;
    void refreshReferenceManagerWithIUserParam(int iUserParam, void* pUserParam) override;
    void refreshHelperManagerWithIUserParam(int iUserParam, void* pUserParam) override;
    void refreshWebRenderManagerWithIUserParam(int iUserParam, void* pUserParam) override;
    void refreshProjectManagerWithIUserParam(int iUserParam, void* pUserParam) override;
    void refreshRemoteManagerWithIUserParam(int iUserParam, void* pUserParam) override;
    void refreshPluginsManagerWithIUserParam(int iUserParam, void* pUserParam) override;
    long sendScintilla(int editorId, int message, long wParam, long lParam) override;

    struct SScintillaCall
    {
        int iEditorId;
        int iMessage;
        long lWParam;
        long lLParam;
    };
    std::vector<SScintillaCall> ScintillaCalls() const;

private:
    void Record(EManager eManager, int iCode, void* pRecord);

    mutable std::mutex m_mutex;
    std::vector<SCall> m_vCalls;
    std::vector<SScintillaCall> m_vScintillaCalls;
};
