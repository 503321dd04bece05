#pragma once

#include <string>

class SavePanel;

// Prepares a save panel that follows the default-extension setting: its
// file types are "DefaultEditorExtension" first, then the extensions of
// every language, with any other type allowed; it starts in the path's
// folder with the path's name, or with "Untitled" when there is no path.
// Nothing calls it yet.
void ConfigureSavePanel(SavePanel& panel, const std::string& path);
