#pragma once

#include <string>

// Speaks text through the desktop's speech service. The connection opens on
// first use; when it cannot, nothing is spoken, one line goes to standard
// error, and the next call tries again.
class Speech
{
public:
    static void Say(const std::string& sText);
    static void Cancel();
    // Closes the connection; the next call opens it again.
    static void Close();
};
