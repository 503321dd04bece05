/*
 * Remembers the main window's frame and maximised state across runs. Size, move and maximise
 * events restart a one-shot timer; when it runs out, Take reads the window into m_kept and Write
 * stores that through the settings records. If the window is destroyed while the timer runs, the
 * same two steps are tried at once. Stored reads the saved state back, and Take also uses it for a
 * window that was maximised from the start.
 */
#include "MainWindowFrame.h"

#include "ExtraSettings.h"
#include "SettingsRecord.h"
#include "WindowPlacement.h"
#include "WindowsInfo.h"

#include <wx/toplevel.h>

namespace
{
// The main window's row among the program's saved windows.
const int kMainWindowId = 1;
const char* const kMaximizedSetting = "MainWindowMaximized";
} // namespace

// Milliseconds without a further change before the frame is written.
int MainWindowFrame::s_iSettleMs = 500;

MainWindowFrame::MainWindowFrame(wxTopLevelWindow* pWindow) : m_pWindow(pWindow), m_settle(this)
{
    m_pWindow->Bind(wxEVT_SIZE, &MainWindowFrame::OnChange, this);
    m_pWindow->Bind(wxEVT_MOVE, &MainWindowFrame::OnChange, this);
    m_pWindow->Bind(wxEVT_MAXIMIZE, &MainWindowFrame::OnChange, this);
    m_pWindow->Bind(wxEVT_DESTROY, &MainWindowFrame::OnDestroy, this);
    Bind(wxEVT_TIMER, &MainWindowFrame::OnSettled, this, m_settle.GetId());
}

MainWindowFrame::~MainWindowFrame()
{
    m_settle.Stop();
    // OnDestroy clears the pointer, so a window that went first is not touched here.
    if (m_pWindow == nullptr)
        return;
    m_pWindow->Unbind(wxEVT_SIZE, &MainWindowFrame::OnChange, this);
    m_pWindow->Unbind(wxEVT_MOVE, &MainWindowFrame::OnChange, this);
    m_pWindow->Unbind(wxEVT_MAXIMIZE, &MainWindowFrame::OnChange, this);
    m_pWindow->Unbind(wxEVT_DESTROY, &MainWindowFrame::OnDestroy, this);
}

std::optional<MainWindowFrame::SStored> MainWindowFrame::Stored()
{
    auto* pWindows = SettingsRecord<WindowsInfo>(ESM_Windows);
    const WindowInfo* pInfo = pWindows != nullptr ? pWindows->GetWindowInfoByWinId(kMainWindowId) : nullptr;
    // A row without a positive width and height counts as nothing stored, so the caller gets no
    // empty frame.
    if (pInfo == nullptr || pInfo->iWidth <= 0 || pInfo->iHeight <= 0)
        return std::nullopt;
    SStored stored;
    stored.frame = wxRect(pInfo->iLeftPos, pInfo->iTopPos, pInfo->iWidth, pInfo->iHeight);
    auto* pSettings = SettingsRecord<ExtraSettings>(ESM_ExtraSettings);
    stored.bMaximized = pSettings != nullptr && pSettings->GetProgramSettingAsInt(kMaximizedSetting, 0) == 1;
    return stored;
}

void MainWindowFrame::Store(const SStored& stored)
{
    if (auto* pWindows = SettingsRecord<WindowsInfo>(ESM_Windows))
    {
        WindowInfo info;
        // The top goes before the left here, the reverse of wxRect's order.
        info.Set(kMainWindowId, stored.frame.y, stored.frame.x, stored.frame.width, stored.frame.height);
        pWindows->SaveWindowInfo(info);
    }
    if (auto* pSettings = SettingsRecord<ExtraSettings>(ESM_ExtraSettings))
        pSettings->SetProgramSetting(kMaximizedSetting, stored.bMaximized ? 1 : 0);
}

void MainWindowFrame::OnChange(wxEvent& event)
{
    event.Skip();
    // Each event starts the wait again, so dragging the window ends in one write instead of one
    // per step.
    if (event.GetEventObject() == m_pWindow)
        m_settle.StartOnce(s_iSettleMs);
}

void MainWindowFrame::OnSettled(wxTimerEvent&)
{
    if (Take())
        Write();
}

// The state of a window on its way out is what it last showed: a window
// the manager has already unmapped reports no maximised state.
void MainWindowFrame::OnDestroy(wxWindowDestroyEvent& event)
{
    event.Skip();
    // Destroy events of child windows travel up to this window as well and must not end the
    // tracking.
    if (event.GetEventObject() != m_pWindow)
        return;
    // A running timer means a change not yet written, and it would fire too late, so the state is
    // taken now.
    if (m_settle.IsRunning() && m_pWindow->IsShown() && Take())
        Write();
    m_settle.Stop();
    m_pWindow = nullptr;
}

bool MainWindowFrame::Take()
{
    // Hidden, iconized and full-screen windows are passed over, leaving m_kept as it was: their
    // rectangle is not the one to come back to.
    if (m_pWindow == nullptr || !m_pWindow->IsShown() || m_pWindow->IsIconized() || m_pWindow->IsFullScreen())
        return false;
    m_kept.bMaximized = m_pWindow->IsMaximized();
    // The frame follows the window only while it is not maximised. A window of 1000 by 700 that is
    // then maximised keeps 1000 by 700 with the flag set, so it can be restored to that size.
    if (!m_kept.bMaximized)
        m_kept.frame = m_pWindow->GetRect();
    else if (!m_bTaken)
    {
        // Maximised before any other frame was seen: the frame it comes back
        // to is the one it started with.
        const std::optional<SStored> before = Stored();
        // With nothing stored either, the frame is the first one worked out for the window's work
        // area.
        m_kept.frame = before ? before->frame : WindowPlacement::FirstMainFrame(WindowPlacement::WorkAreaOf(m_pWindow));
    }
    m_bTaken = true;
    return true;
}

void MainWindowFrame::Write()
{
    Store(m_kept);
}
