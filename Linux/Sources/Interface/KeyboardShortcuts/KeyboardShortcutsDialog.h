/*
 * Declares the shortcuts window, which pairs a frame that wxWidgets may destroy with the
 * controller of the table inside it.
 */
#pragma once

#include <memory>
#include <wx/frame.h>
#include <wx/weakref.h>

class KeyboardShortcutsController;
class wxFrame;

// The list of the keyboard shortcuts, read once from the shipped list.
class KeyboardShortcutsDialog
{
public:
    KeyboardShortcutsDialog();
    virtual ~KeyboardShortcutsDialog();
    KeyboardShortcutsDialog(const KeyboardShortcutsDialog&) = delete;
    KeyboardShortcutsDialog& operator=(const KeyboardShortcutsDialog&) = delete;

    virtual void setKeyShortsDialogInfo(int iInterfaceId);
    virtual void showWindow();

    wxFrame* window() const { return m_pWindow.get(); }
    KeyboardShortcutsController* controller() const { return m_pKeyboardShortcutsController.get(); }

private:
    // A weak reference, so window() gives null once the frame is gone. It stays declared before
    // the controller, whose construction uses the frame.
    wxWeakRef<wxFrame> m_pWindow;
    std::unique_ptr<KeyboardShortcutsController> m_pKeyboardShortcutsController;
};
