#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Stands for a key left out of a manifest.
extern const char* const kDropKey;

// A valid manifest in key order, with changes: a key with the raw JSON text
// of its new value, or with kDropKey to leave it out.
std::string ManifestText(const std::vector<std::pair<std::string, std::string>>& vChanges = {});

// Writes a plug-in folder below the parent (made when missing): info.json
// when a manifest is given, index.html when asked for, error.txt when given.
// Returns the folder's path, ending in "/".
std::string WritePluginFolder(const std::string& sParent, const std::string& sName,
                              const std::optional<std::string>& sManifest, bool bIndex = true,
                              const std::optional<std::string>& sErrorText = std::nullopt);

// Writes the bytes to the file, parents made.
void WriteBytes(const std::string& sPath, const std::string& sBytes);
