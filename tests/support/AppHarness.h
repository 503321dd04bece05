#pragma once

#include "PrivateDisplay.h"

#include <optional>
#include <string>
#include <utility>
#include <sys/types.h>
#include <vector>

// Runs the real program in processes of its own on an X display of its own
// (Xvfb with openbox), so that parallel widget tests never take its input
// nor it theirs, and checks it from outside: windows, screenshots, exit
// status. The programs see the test's HOME and XDG folders (this process's
// environment). Every process it started is ended by its id at the latest
// when the harness goes.
class AppHarness
{
public:
    AppHarness();
    ~AppHarness();
    AppHarness(const AppHarness&) = delete;
    AppHarness& operator=(const AppHarness&) = delete;

    // Whether the display and its window manager are up.
    bool Ready() const { return !m_sDisplay.empty(); }
    const std::string& Display() const { return m_sDisplay; }
    // This process's environment, for the display: what the programs get.
    std::vector<std::string> Environment() const;

    // Starts loomwright with these arguments, in this folder (the current
    // one when empty); -1 when it cannot start. Unless the agreement is kept
    // due, a first launch finds a settings database in which the user
    // agreement was accepted and the daily tips and the welcome window are
    // off, so that no window comes up over the main window.
    pid_t Launch(const std::vector<std::string>& vArguments = {}, const std::string& sFolder = "");
    // The next first launch asks for the agreement, as a real first start does.
    void KeepAgreementDue() { m_bAgreementDue = true; }
    // The settings database a first launch finds, made now, so that a test
    // can add to it before the start; nothing when one stands already.
    void SeedAcceptedAgreement() const;
    // What the programs launched from now on print (both streams) goes to
    // this file, which each launch empties.
    void KeepOutputIn(const std::string& sFile) { m_sOutputFile = sFile; }
    // Starts any program on the display the same way (argv[0] is the program).
    pid_t Start(const std::vector<std::string>& vCommand, const std::string& sFolder = "");
    // The wait status once the process has ended, or nothing after the timeout.
    std::optional<int> WaitForExit(pid_t pid, int iTimeoutMs);
    // Ends a process it started: SIGTERM, then SIGKILL.
    void Stop(pid_t pid);

    // Copies a file or folder into HOME, under the relative path given.
    bool CopyFixture(const std::string& sFrom, const std::string& sTo);

    // Mapped top-level windows with exactly this title.
    bool HasWindow(const std::string& sTitle) const;
    bool WaitForWindow(const std::string& sTitle, int iTimeoutMs) const;
    // Waits until no mapped window has this title.
    bool WaitForNoWindow(const std::string& sTitle, int iTimeoutMs) const;
    // Waits until one of the program's menus is up (a menu of the menu bar, a
    // pop-up menu or a choice's list), so that keys sent next go to it.
    bool WaitForOpenMenu(int iTimeoutMs) const;
    // Runs a command on the display and waits for it; true when it ended
    // with status 0 within the time.
    bool Run(const std::vector<std::string>& vCommand, int iTimeoutMs = 20000);
    // The X window of a mapped top-level window with this title, 0 when none:
    // tells apart two windows that share a title.
    unsigned long WindowId(const std::string& sTitle) const;
    // Windows without a title: the mapped top-level windows of process pid,
    // as the window manager lists them (it sees every client it manages).
    std::vector<unsigned long> ClientWindows(pid_t pid) const;
    // The first mapped window of pid that is not in vBefore, 0 after the timeout.
    unsigned long WaitForNewWindow(pid_t pid, const std::vector<unsigned long>& vBefore, int iTimeoutMs) const;
    // The window's size with the window manager's frame around it; false
    // when the window is gone.
    bool OuterSize(unsigned long window, int& iWidth, int& iHeight) const;
    // The window's frame on the screen, the window manager's frame included
    // (x, y, width, height); nothing when the window is gone.
    std::optional<std::vector<int>> FrameOnScreen(unsigned long window) const;
    // Whether the window manager stacks the client window titled sUpper above
    // the one titled sLower; false when either is missing.
    bool ClientAbove(const std::string& sUpper, const std::string& sLower) const;
    // The width and height of the display's screen.
    std::optional<std::pair<int, int>> ScreenSize() const;
    // The widths of the pictures the window gives as its icon (_NET_WM_ICON).
    std::vector<int> IconWidths(unsigned long window) const;
    // The width and height of a mapped top-level window with this title
    // (its own area, without the window manager's frame).
    std::optional<std::pair<int, int>> WindowSize(const std::string& sTitle) const;
    // Waits for the window, lets it paint and saves the screen as PNG.
    bool Screenshot(const std::string& sTitle, const std::string& sOutput, int iTimeoutS = 30);
    // Activates the window, then presses keys ("Return", "ctrl+q"), types
    // text or clicks at a point of the window, as a user would.
    bool SendKeys(const std::string& sTitle, const std::vector<std::string>& vKeys);
    bool TypeText(const std::string& sTitle, const std::string& sText);
    // The click's own xdotool arguments: {"3"} for a right click,
    // {"--repeat", "2", "1"} for a double click.
    bool Click(const std::string& sTitle, int iX, int iY, const std::vector<std::string>& vClick = {"1"});
    // Has the window manager give the window this size, or move it here.
    bool Resize(const std::string& sTitle, int iWidth, int iHeight);
    bool Move(const std::string& sTitle, int iX, int iY);
    // Asks the window manager to maximise the window, as its maximise button
    // does; whether the manager shows it maximised.
    bool Maximize(unsigned long window) const;
    bool IsMaximized(unsigned long window) const;

    // Gives the programs launched from now on a session bus of their own, on
    // which the toolkit lists their widgets for ClickWidget.
    bool ListWidgets();
    // Waits until the window titled sTitle shows a widget of this role ("push
    // button", "radio button", "combo box") and accessible name (a button's
    // label, a pop-up's choice); its place on the screen (x, y, width, height)
    // goes into pPlace.
    bool WaitForWidget(const std::string& sTitle, const std::string& sRole, const std::string& sName, int iTimeoutMs,
                       std::vector<int>* pPlace = nullptr);
    // Waits for the widget as above, then clicks its middle.
    bool ClickWidget(const std::string& sTitle, const std::string& sRole, const std::string& sName, int iTimeoutMs);

    // Where tests keep what they produce for people to look at; it outlives
    // the test.
    static std::string ArtefactsFolder();

    // On this process's own display (a window manager's frames aside): whether
    // the mapped top-level window titled sUpper lies above the one titled
    // sLower; false when either is missing.
    static bool StackedAbove(const std::string& sUpper, const std::string& sLower);

private:
    bool WaitForWindowManager(int iTimeoutMs) const;
    bool HasOpenMenu() const;
    bool RunXdotool(const std::string& sTitle, const std::vector<std::string>& vAction);
    pid_t Spawn(const std::vector<std::string>& vCommand, const std::vector<std::string>& vEnvironment,
                const std::string& sFolder, const std::string& sOutput = "");

    PrivateDisplay m_display;
    std::string m_sDisplay;
    pid_t m_windowManager = -1;
    pid_t m_sessionBus = -1;
    std::string m_sBusAddress;
    std::vector<pid_t> m_vStarted;
    bool m_bAgreementDue = false;
    std::string m_sOutputFile;
};
