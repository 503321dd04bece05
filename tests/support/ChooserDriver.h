#pragma once

#include <wx/string.h>

#include <string>
#include <utility>
#include <vector>

class FileChooserPanel;
class SavePanel;
class wxWindow;

// A user's gestures on the program's open and save panels, made through the
// file chooser's own interface: what a click in the list, a typed path, a
// typed name, Enter or a double click would do.
namespace ChooserDriver
{
// Waits until the chooser shows the folder; it loads folders in the
// background.
bool ShowsFolder(const FileChooserPanel& panel, const std::string& sFolder, int iTimeoutMs = 10000);
// Selects the items of one folder in the list, the rest unselected, and
// waits until the chooser has them.
bool ChooseItems(FileChooserPanel& panel, const std::vector<std::string>& vPaths);
// What the chooser answers now, in its order.
std::vector<std::string> Chosen(const FileChooserPanel& panel);
// The location field opened and the path typed into it.
void TypeLocation(FileChooserPanel& panel, const std::string& sPath);
// The name field of a save panel typed over.
void TypeName(SavePanel& panel, const wxString& name);
// Enter in the name field of a save panel.
void PressEnterInName(SavePanel& panel);
// A double click on the one item selected in the list.
bool ActivateSelected(FileChooserPanel& panel);
// The selected characters of the name field, [from, to).
std::pair<int, int> NameSelection(const SavePanel& panel);
// The label of the name field.
std::string NameLabel(const SavePanel& panel);
// The text shown above an open panel's chooser; empty when none.
std::string Heading(const FileChooserPanel& panel);
// The one panel shown over pParent, null when none.
FileChooserPanel* PanelOver(const wxWindow* pParent);
// A panel that is up, over any window; null when none.
FileChooserPanel* AnyPanel();
} // namespace ChooserDriver
