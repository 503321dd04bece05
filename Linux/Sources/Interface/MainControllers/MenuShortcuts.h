#pragma once

#include "PluginsRecords.h"

#include <wx/string.h>

#include <vector>

class wxKeyEvent;
class wxMenu;
class wxMenuBar;
class wxWindow;

// The rules the menu bar's shortcuts obey: the keys the editor keeps for
// itself, the keys already taken, and the shortcut a plug-in may have.
class MenuShortcuts
{
public:
    // A key combination: wx's accelerator flags and key code.
    struct SKey
    {
        int iFlags = 0;
        int iKeyCode = 0;
        bool operator==(const SKey& other) const { return iFlags == other.iFlags && iKeyCode == other.iKeyCode; }
    };

    // The combination a text such as "Ctrl+Shift+S" names; false when none.
    static bool parse(const wxString& text, SKey& key);
    // Keys of the editor that no menu item may take.
    static const std::vector<SKey>& editorKeys();
    // Keys a Linux desktop keeps for itself (X and GNOME): a program never
    // gets them.
    static const std::vector<SKey>& desktopKeys();
    static bool isDesktopKey(const SKey& key);
    // Every shortcut of the menu bar's items, sub-menus included.
    static std::vector<SKey> menuBarKeys(const wxMenuBar& menuBar);
    static void collectKeys(const wxMenu& menu, std::vector<SKey>& vKeys);
    // The shortcut text for a plug-in's item, empty when the binding is not
    // valid or its key is taken by the menu bar, the editor or the desktop.
    static wxString pluginShortcut(const SMenuItemInfo& info, const std::vector<SKey>& vTaken);
    static bool isTaken(const SKey& key, const std::vector<SKey>& vTaken);
    // The editor sees its keys before the menu bar's shortcuts: a Ctrl or Alt
    // key that is the shortcut of an enabled item of its window's menu bar is
    // sent to that item instead. True when it was.
    static bool sendToMenuBar(wxWindow* pFrom, const wxKeyEvent& event);
};
