#pragma once

#include <string>

// A program setting as the user's settings database holds it, read past the
// core; -1 when it has none.
int StoredSetting(const std::string& name);
// Runs SQL on the user's settings database.
bool ExecuteOnSettings(const std::string& sql);
