#pragma once

// The list of the keyboard shortcuts.
class KeyboardShortcutsDialog
{
public:
    virtual ~KeyboardShortcutsDialog() = default;

    virtual void setKeyShortsDialogInfo(int iInterfaceId);
    virtual void showWindow();
};
