#pragma once

#include <string>

// The user defaults: named text values in the user-defaults file of Paths.
// A missing, unreadable or malformed file reads as having no values.
class UserDefaults
{
public:
    // False when the file or the value is not there.
    static bool ReadText(const std::string& name, std::string& value);
    // Replaces the file atomically; false when it could not be written.
    static bool WriteText(const std::string& name, const std::string& value);
};
