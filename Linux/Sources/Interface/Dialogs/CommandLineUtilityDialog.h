#pragma once

#include <wx/frame.h>
#include <wx/weakref.h>

class wxButton;
class wxFrame;

// Offers to put the command-line launcher "lw" in the user's own command
// folder; OK asks the core for the link, Cancel installs nothing.
class CommandLineUtilityDialog
{
public:
    CommandLineUtilityDialog();
    virtual ~CommandLineUtilityDialog();
    CommandLineUtilityDialog(const CommandLineUtilityDialog&) = delete;
    CommandLineUtilityDialog& operator=(const CommandLineUtilityDialog&) = delete;

    virtual void showWindow();
    wxFrame* window() const { return m_pWindow.get(); }
    void okClick();
    void cancelClick();

private:
    wxWeakRef<wxFrame> m_pWindow;
};
