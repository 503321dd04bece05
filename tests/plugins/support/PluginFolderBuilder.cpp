/*
 * Writes plug-in folders for the tests, with manifests made from a valid set of fields and the
 * changes a test asks for. ManifestText gives the text, and WritePluginFolder puts it on disk
 * through WriteBytes, which first creates the folders it needs.
 */
#include "PluginFolderBuilder.h"

#include <fstream>
#include <sys/stat.h>

// Given as a field's value, it leaves the field out of the manifest; the control character keeps
// it apart from any JSON text.
const char* const kDropKey = "\x01drop";

namespace
{
// Built on first use: test tables elsewhere build their manifests during
// static initialisation.
const std::vector<std::pair<std::string, std::string>>& ValidManifest()
{
    // The values are raw JSON, so strings carry their own quotes and a test can put in a value of
    // the wrong type. The order here is the order in the file.
    static const std::vector<std::pair<std::string, std::string>> vFields = {
    {"run_method", "\"menu\""},
    {"listen_events", "[]"},
    {"is_visible", "true"},
    {"is_modal", "false"},
    {"position_x", "10"},
    {"position_y", "20"},
    {"size_width", "300"},
    {"size_height", "200"},
    {"menu_name", "\"Plugin\""},
    {"menu_tooltip", "\"Runs the plug-in\""},
    {"menu_key_binding_key", "\"\""},
    {"menu_key_binding_modifiers", "[]"},
    {"menu_items", "[]"},
    {"short_description", "\"A plug-in\""},
    {"help_text", "\"Help\""},
    {"version", "\"1.0\""},
    {"author", "\"Someone\""},
    {"required_build", "1"},
    };
    return vFields;
}

void MakeFolders(const std::string& sPath)
{
    // Creates each part that ends before a slash: "/t/a/b.json" makes "/t" and "/t/a" and leaves
    // the file name alone. A folder path therefore needs its final slash. Results are ignored, as
    // most parts exist already.
    for (size_t slash = sPath.find('/', 1); slash != std::string::npos; slash = sPath.find('/', slash + 1))
        mkdir(sPath.substr(0, slash).c_str(), 0755);
}
} // namespace

std::string ManifestText(const std::vector<std::pair<std::string, std::string>>& vChanges)
{
    std::string sText = "{\n";
    bool bFirst = true;
    // The pair is copied, so a change does not reach the shared table. If a key is changed twice
    // the last value wins, and a key that is not in the table has no effect.
    for (auto [sKey, sValue] : ValidManifest())
    {
        for (const auto& change : vChanges)
        {
            if (change.first == sKey)
                sValue = change.second;
        }
        if (sValue == kDropKey)
            continue;
        sText += std::string(bFirst ? "" : ",\n") + "    \"" + sKey + "\": " + sValue;
        bFirst = false;
    }
    return sText + "\n}\n";
}

void WriteBytes(const std::string& sPath, const std::string& sBytes)
{
    MakeFolders(sPath);
    std::ofstream(sPath, std::ios::binary) << sBytes;
}

std::string WritePluginFolder(const std::string& sParent, const std::string& sName,
                              const std::optional<std::string>& sManifest, bool bIndex,
                              const std::optional<std::string>& sErrorText)
{
    // The parent must end in a slash. A manifest that is absent writes no info.json, while an
    // empty one writes an empty file.
    const std::string sFolder = sParent + sName + "/";
    MakeFolders(sFolder);
    if (sManifest)
        WriteBytes(sFolder + "info.json", *sManifest);
    if (bIndex)
        WriteBytes(sFolder + "index.html", "<!DOCTYPE html><p>plug-in</p>\n");
    if (sErrorText)
        WriteBytes(sFolder + "error.txt", *sErrorText);
    return sFolder;
}
