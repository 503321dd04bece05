#pragma once

#include <functional>
#include <string>

// A long page of the command line is made a document while the window is
// still being built: the read ahead starts the load of the editor's loader,
// asked of a component made for that alone, as soon as the text is read.
class EarlyPageLoad
{
public:
    // What the read ahead of sPath passes its text to; none when the file
    // is short enough to be loaded at once or a page is chosen already.
    static std::function<void(const std::string&)> Begin(const std::string& sPath);
    // Makes the loader for the page chosen, if any: the read ahead waits for
    // it before passing its text.
    static void MakeLoader();
};
