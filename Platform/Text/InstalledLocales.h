#pragma once

#include <string>

// The locales the C library can load, read from where it keeps them (its
// locale archive and the folders beside it), as "locale -a" lists them.
class InstalledLocales
{
public:
    // Whether a locale of the language ("en" for en_GB.UTF-8, en_US and the
    // others) is installed; true also when the C library is told to look
    // elsewhere (LOCPATH) or its archive cannot be read.
    static bool HasLanguage(const std::string& sLanguage);
};
