/*
 * Keeps two logs, one of manager reports and one of Scintilla messages, both guarded by one mutex
 * so that a test can read them while other threads report. The refresh overrides differ only in
 * the EManager tag they hand to Record, which logs the report and then runs the test's callback.
 * The queries answer with copies or a count taken under the lock.
 */
#include "RecordingAppController.h"

#include <algorithm>

std::vector<RecordingAppController::SCall> RecordingAppController::Calls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vCalls;
}

size_t RecordingAppController::Count(EManager eManager, int iCode) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::count_if(m_vCalls.begin(), m_vCalls.end(),
                         [&](const SCall& call) { return call.eManager == eManager && call.iCode == iCode; });
}

// Empties both logs under one lock; the callbacks and m_lScintillaAnswer stay as the test set
// them.
void RecordingAppController::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vCalls.clear();
    m_vScintillaCalls.clear();
}

std::vector<RecordingAppController::SScintillaCall> RecordingAppController::ScintillaCalls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vScintillaCalls;
}

// The lock ends before the callback runs: m_mutex is not recursive, so a callback that calls
// Calls() or causes another report would otherwise block on it. By then its own report is already
// in the log.
void RecordingAppController::Record(EManager eManager, int iCode, void* pRecord)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The id is the reporting thread's, as Record runs directly on its caller.
        m_vCalls.push_back({eManager, iCode, pRecord, std::this_thread::get_id()});
    }
    if (m_fnOnRefresh)
        m_fnOnRefresh(eManager, iCode, pRecord);
}

void RecordingAppController::refreshInterfaceManagerWithIUserParam(int iUserParam, void* pUserParam)
{
    Record(Interface, iUserParam, pUserParam);
}

void RecordingAppController::refreshEditorManagerWithIUserParam(int iUserParam, void* pUserParam)
{
    Record(Editor, iUserParam, pUserParam);
}

void RecordingAppController::refreshSettingsManagerWithIUserParam(int iUserParam, void* pUserParam)
{
    Record(Settings, iUserParam, pUserParam);
}

void RecordingAppController::refreshReferenceManagerWithIUserParam(int iUserParam, void* pUserParam)
{
    Record(Reference, iUserParam, pUserParam);
}

void RecordingAppController::refreshHelperManagerWithIUserParam(int iUserParam, void* pUserParam)
{
    Record(Helper, iUserParam, pUserParam);
}

void RecordingAppController::refreshWebRenderManagerWithIUserParam(int iUserParam, void* pUserParam)
{
    Record(WebRender, iUserParam, pUserParam);
}

void RecordingAppController::refreshProjectManagerWithIUserParam(int iUserParam, void* pUserParam)
{
    Record(Project, iUserParam, pUserParam);
}

void RecordingAppController::refreshRemoteManagerWithIUserParam(int iUserParam, void* pUserParam)
{
    Record(Remote, iUserParam, pUserParam);
}

void RecordingAppController::refreshPluginsManagerWithIUserParam(int iUserParam, void* pUserParam)
{
    Record(Plugins, iUserParam, pUserParam);
}

long RecordingAppController::sendScintilla(int editorId, int message, long wParam, long lParam)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_vScintillaCalls.push_back({editorId, message, wParam, lParam});
    }
    if (m_fnOnScintilla)
        m_fnOnScintilla(editorId, message, wParam, lParam);
    // Read after the callback, which can therefore set the answer to the very message it is
    // handling.
    return m_lScintillaAnswer;
}
