#pragma once

#include "STextForm.h"

#include <functional>
#include <string>

// Files read on a worker ahead of need: the documents of a start are read
// while the window is being built. A later read of the same path takes the
// text read ahead when the file has not changed since, else reads again.
class ReadAhead
{
public:
    // fnRead, when given, gets the text on the worker as soon as it is read
    // whole from a file that did not change meanwhile.
    static void Start(const std::string& sPath, std::function<void(const std::string&)> fnRead = nullptr);
    // True when a read ahead of the path was taken: bRead and the rest are
    // its result. False when there was none, or the file changed meanwhile.
    static bool Take(const std::string& sPath, bool& bRead, std::string& sText, STextForm& form, std::string& sError);
    // True unless a read of the path is still under way.
    static bool Ready(const std::string& sPath);
    // Drops the reads nobody took (a path the program opened under another
    // spelling, a file it did not open as text), once they have ended, and
    // the room made for the texts read.
    static void Forget();
};
