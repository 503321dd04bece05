#pragma once

#include <string>

// What the program does when a program setting is not stored: one value per
// setting, so that every reader (the core, the windows, Preferences) acts on
// and shows the same thing on a fresh profile.
class ProgramDefaults
{
public:
    // 0 for a name without a number default.
    static int Int(const std::string& name);
    // Empty for a name without a text default.
    static std::string Text(const std::string& name);
};
