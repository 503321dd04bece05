#pragma once

#include <map>
#include <string>

// A program setting as the user's settings database holds it, read past the
// core; -1 when it has none.
int StoredSetting(const std::string& name);
// Every row of each table of the user's settings database, as text, by
// the table's name.
std::map<std::string, std::string> SettingsRows();
// Runs SQL on the user's settings database.
bool ExecuteOnSettings(const std::string& sql);
