#pragma once

#include <functional>
#include <string>

// A long page of the command line is made a document while the window is
// still being built: its file is read and loaded by the editor's loader,
// asked of a component made for that alone. The view that later asks for
// that very text takes the document; any other text (a file changed
// meanwhile, or not plain UTF-8) gets a load of its own.
class EarlyPageLoad
{
public:
    // Chooses sPath unless it is short enough to be loaded at once or a
    // page is chosen already. What the read ahead of sPath passes its text
    // to; none when sPath was not chosen.
    static std::function<void(const std::string&)> Choose(const std::string& sPath);
    // Starts the load of the page chosen, if any.
    static void Start();
};
