/*
 * Decides which shortcut a plug-in's menu item may have and passes key presses on to the menu bar.
 * Shortcut texts are turned into flags and a key code by parse, so keys from labels, fixed lists
 * and events can be compared directly. For a plug-in, the caller gathers the bar's keys with
 * menuBarKeys, hands them to pluginShortcut and adds each key given out before asking for the
 * next. sendToMenuBar goes the other way: it builds a key from an event and runs the first enabled
 * item that carries it.
 */
#include "MenuShortcuts.h"

#include "CoreText.h"

#include <wx/accel.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include <algorithm>
#include <memory>

namespace
{
// The modifier bits a plug-in's binding carries.
const int kShiftMask = 0x20000;
const int kControlMask = 0x40000;
const int kOptionMask = 0x80000;
const int kCommandMask = 0x100000;
// A binding with a bit outside this set is refused by pluginShortcut, as dropping the bit would
// give the item another key than it asked for.
const int kKnownMask = kShiftMask | kControlMask | kOptionMask | kCommandMask;
} // namespace

// On failure the key is left as it was, so callers use it only after a true result.
bool MenuShortcuts::parse(const wxString& text, SKey& key)
{
    wxAcceleratorEntry entry;
    if (text.empty() || !entry.FromString(text))
        return false;
    key.iFlags = entry.GetFlags();
    key.iKeyCode = entry.GetKeyCode();
    return true;
}

const std::vector<MenuShortcuts::SKey>& MenuShortcuts::editorKeys()
{
    // Built on the first call and kept. A text that wx cannot parse is left out, so no blank key
    // gets into the list.
    static const std::vector<SKey> s_vKeys = []
    {
        std::vector<SKey> vKeys;
        for (const char* szKey : {"Ctrl+Space", "Ctrl+Shift+T", "Ctrl+Shift+Up", "Ctrl+Shift+Down", "Tab", "Shift+Tab"})
        {
            SKey key;
            if (parse(szKey, key))
                vKeys.push_back(key);
        }
        return vKeys;
    }();
    return s_vKeys;
}

// Goes down into sub-menus and does not look at whether an item is enabled, so a greyed item still
// keeps its key. A label without a tab gives an empty text, which parse refuses.
void MenuShortcuts::collectKeys(const wxMenu& menu, std::vector<SKey>& vKeys)
{
    for (const wxMenuItem* pItem : menu.GetMenuItems())
    {
        if (pItem->GetSubMenu() != nullptr)
            collectKeys(*pItem->GetSubMenu(), vKeys);
        SKey key;
        if (parse(pItem->GetItemLabel().AfterFirst('\t'), key))
            vKeys.push_back(key);
    }
}

std::vector<MenuShortcuts::SKey> MenuShortcuts::menuBarKeys(const wxMenuBar& menuBar)
{
    std::vector<SKey> vKeys;
    for (size_t i = 0; i < menuBar.GetMenuCount(); ++i)
        collectKeys(*menuBar.GetMenu(i), vKeys);
    return vKeys;
}

// The X server switches consoles with Ctrl+Alt+F1 to F12 and may end itself
// on Ctrl+Alt+Backspace; GNOME's window manager and settings daemon take the
// others before any program sees them.
const std::vector<MenuShortcuts::SKey>& MenuShortcuts::desktopKeys()
{
    static const std::vector<SKey> s_vKeys = []
    {
        std::vector<wxString> vTexts = {
            "Ctrl+Alt+Del",      "Ctrl+Alt+Back",       "Ctrl+Alt+T",           "Ctrl+Alt+Tab",
            "Ctrl+Alt+Shift+Tab", "Ctrl+Alt+Esc",       "Ctrl+Alt+Shift+Esc",   "Ctrl+Alt+Shift+R",
            "Ctrl+Alt+Up",       "Ctrl+Alt+Down",       "Ctrl+Alt+Left",        "Ctrl+Alt+Right",
            "Ctrl+Alt+Shift+Up", "Ctrl+Alt+Shift+Down", "Ctrl+Alt+Shift+Left",  "Ctrl+Alt+Shift+Right",
            "Ctrl+Alt+KP_Add",   "Ctrl+Alt+KP_Subtract", "Ctrl+Alt+KP_Multiply", "Ctrl+Alt+KP_Divide",
            "Alt+Tab",           "Alt+Shift+Tab",       "Alt+`",                "Alt+Shift+`",
            "Alt+Esc",           "Alt+Shift+Esc",       "Alt+Space",            "Alt+F1",
            "Alt+F2",            "Alt+F4",              "Alt+F5",               "Alt+F6",
            "Alt+Shift+F6",      "Alt+F7",              "Alt+F8",               "Alt+F10",
            "Print",             "Alt+Print",           "Shift+Print",          "Ctrl+Print",
        };
        // With Shift too: a Wayland session switches on them as well.
        for (int i = 1; i <= 12; ++i)
        {
            // Twelve rounds with two texts each add 24 entries.
            vTexts.push_back(wxString::Format("Ctrl+Alt+F%d", i));
            vTexts.push_back(wxString::Format("Ctrl+Alt+Shift+F%d", i));
        }
        std::vector<SKey> vKeys;
        for (const wxString& text : vTexts)
        {
            SKey key;
            if (parse(text, key))
                vKeys.push_back(key);
        }
        return vKeys;
    }();
    return s_vKeys;
}

// Compares flags and key code together, so Alt+F4 is found here while Ctrl+F4 is not.
bool MenuShortcuts::isDesktopKey(const SKey& key)
{
    const std::vector<SKey>& vDesktop = desktopKeys();
    return std::find(vDesktop.begin(), vDesktop.end(), key) != vDesktop.end();
}

// A key is refused if it is in the caller's list, among the editor's keys or among the desktop's.
bool MenuShortcuts::isTaken(const SKey& key, const std::vector<SKey>& vTaken)
{
    const std::vector<SKey>& vEditor = editorKeys();
    return std::find(vTaken.begin(), vTaken.end(), key) != vTaken.end() ||
           std::find(vEditor.begin(), vEditor.end(), key) != vEditor.end() || isDesktopKey(key);
}

// Command and Control are both Ctrl; an upper-case letter meant Shift. A
// binding without Ctrl or Alt would take a typing key from every field.
wxString MenuShortcuts::pluginShortcut(const SMenuItemInfo& info, const std::vector<SKey>& vTaken)
{
    const wxString keyText = CoreText(info.sKey);
    const int iMask = info.iModifierMask;
    // One character is expected, so an empty key or a longer name gets no shortcut.
    if (keyText.length() != 1 || (iMask & ~kKnownMask) != 0)
        return wxString();
    const wxUniChar c = keyText[0];
    // Plus and minus separate the parts of a wx shortcut text, so they cannot stand as the key
    // itself. Spaces, control characters and non-ASCII characters are refused too.
    if (!c.IsAscii() || c <= ' ' || c == '+' || c == '-' || c == 127)
        return wxString();
    const bool bCtrl = (iMask & (kCommandMask | kControlMask)) != 0;
    const bool bAlt = (iMask & kOptionMask) != 0;
    // Read before the letter is raised to upper case below, when the difference would be lost.
    // With the command bit set, "k" gives "Ctrl+K" and "K" gives "Ctrl+Shift+K".
    const bool bShift = (iMask & kShiftMask) != 0 || (c >= 'A' && c <= 'Z');
    if (!bCtrl && !bAlt)
        return wxString();
    wxString text;
    if (bCtrl)
        text << "Ctrl+";
    if (bAlt)
        text << "Alt+";
    if (bShift)
        text << "Shift+";
    text << wxString(c).Upper();
    SKey key;
    // Parsing the finished text gives the key in the form the menu's own keys have, so the
    // comparison in isTaken is like with like.
    if (!parse(text, key) || isTaken(key, vTaken))
        return wxString();
    return text;
}

namespace
{
// Searches depth first and returns the first match, or null. A disabled sub-menu is passed over
// with everything in it, even if the items inside are enabled.
wxMenuItem* EnabledItemWithKey(const wxMenu& menu, const MenuShortcuts::SKey& key)
{
    for (wxMenuItem* pItem : menu.GetMenuItems())
    {
        if (!pItem->IsEnabled())
            continue;
        if (pItem->GetSubMenu() != nullptr)
        {
            if (wxMenuItem* pFound = EnabledItemWithKey(*pItem->GetSubMenu(), key))
                return pFound;
            continue;
        }
        MenuShortcuts::SKey itemKey;
        if (MenuShortcuts::parse(pItem->GetItemLabel().AfterFirst('\t'), itemKey) && itemKey == key)
            return pItem;
    }
    return nullptr;
}
} // namespace

bool MenuShortcuts::sendToMenuBar(wxWindow* pFrom, const wxKeyEvent& event)
{
    const int iModifiers = event.GetModifiers();
    // Ctrl or Alt must be down and no modifier besides these and Shift. Plain typing and Shift+A
    // therefore return false and stay with the control that has the focus.
    if ((iModifiers & (wxMOD_CONTROL | wxMOD_ALT)) == 0 || (iModifiers & ~(wxMOD_CONTROL | wxMOD_ALT | wxMOD_SHIFT)) != 0)
        return false;
    // A window whose top-level parent is not a frame, such as a dialog, has no menu bar here, and
    // the key is left to the caller.
    auto* pFrame = dynamic_cast<wxFrame*>(wxGetTopLevelParent(pFrom));
    wxMenuBar* pBar = pFrame != nullptr ? pFrame->GetMenuBar() : nullptr;
    if (pBar == nullptr)
        return false;
    SKey key;
    key.iFlags = (iModifiers & wxMOD_CONTROL ? wxACCEL_CTRL : 0) | (iModifiers & wxMOD_ALT ? wxACCEL_ALT : 0) |
                 (iModifiers & wxMOD_SHIFT ? wxACCEL_SHIFT : 0);
    // Letters in parsed shortcuts are upper case, so a lower-case code is raised: 'k' is 107, and
    // 107 - 97 + 65 = 75, which is 'K'.
    key.iKeyCode = event.GetKeyCode() >= 'a' && event.GetKeyCode() <= 'z' ? event.GetKeyCode() - 'a' + 'A' : event.GetKeyCode();
    for (size_t i = 0; i < pBar->GetMenuCount(); ++i)
    {
        // A menu disabled in the bar gives no commands, whatever the state of its items.
        if (!pBar->IsEnabledTop(i))
            continue;
        if (wxMenuItem* pItem = EnabledItemWithKey(*pBar->GetMenu(i), key))
        {
            wxCommandEvent command(wxEVT_MENU, pItem->GetId());
            command.SetEventObject(pItem->GetMenu());
            pFrame->GetEventHandler()->ProcessEvent(command);
            // True means that a matching item was found and its command sent, whether or not a
            // handler took it. The search ends here, so one key press runs one command.
            return true;
        }
    }
    return false;
}
