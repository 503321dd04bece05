#pragma once

#include <string>
#include <sys/types.h>

// Every folder the system keeps its own things in is answered here, and only
// here. Folder paths end with "/". The getters create nothing: whoever writes
// there makes the folder and reports its own failure. A getter that cannot
// answer returns false and leaves the reason in LastError().
class Paths
{
public:
    // Sub-folders of the product folder in the user's data folder.
    enum EPF_SubFolder
    {
        EPF_ColorSchemes,
        EPF_Log,
        EPF_Plugins,
        EPF_Snippets,
        EPF_Templates,
        EPF_ExampleFiles,
        EPF_FileTemplates,
        EPF_ProjectTemplates,
        EPF_ProjectThumbnails,
    };

    static bool GetHomeFolder(std::string& folder);
    static bool GetDataHome(std::string& folder);
    static bool GetConfigHome(std::string& folder);

    // The maker's folder shared by its applications, and the settings file in it.
    static bool GetCommonFolder(std::string& folder);
    static bool GetSharedSettingsFile(std::string& file);

    // The product folder ("library folder") and its sub-folders.
    static bool GetProductFolder(std::string& folder);
    static bool GetProductSubFolder(EPF_SubFolder which, std::string& folder);

    static bool GetDocumentsFolder(std::string& folder);
    static bool GetResourcesFolder(std::string& folder);

    // A program shipped with this one ("settings-transfer", "lw", "loomwright"):
    // beside the running executable, else in the install prefix's bin folder.
    static bool GetToolPath(const std::string& name, std::string& path);
    // The user's own programs folder, $HOME/.local/bin/, where the launcher
    // is linked without administrator rights.
    static bool GetUserBinFolder(std::string& folder);
    // The system's wget; false when it is not installed.
    static bool GetWgetPath(std::string& path);

    // The file of user defaults.
    static bool GetUserDefaultsFile(std::string& file);

    // The per-user folder of the running instance's lock and socket:
    // $XDG_RUNTIME_DIR/loomwright/, else /tmp/loomwright-<uid>/.
    static bool GetRuntimeFolder(std::string& folder);

    // Creates a folder and its missing parents with the given mode; true when
    // the folder exists afterwards.
    static bool MakeFolder(const std::string& folder, mode_t mode);

    static bool GetExecutableFolder(std::string& folder);

    static const std::string& LastError();

private:
    static bool Fail(const std::string& error);
    static bool GetXdgFolder(const char* variable, const char* fallback, std::string& folder);
    static bool ReadXdgUserDir(const std::string& key, std::string& folder);
};
