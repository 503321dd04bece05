/*
 * Passes the same bytes to several template, theme and solution readers of one project manager,
 * then compares the folder tree with a snapshot. The snapshot is taken once at start-up, and every
 * input must leave the tree equal to it, so whatever a run makes has to lie below the project
 * folder, which is removed before the comparison.
 */
#include "FuzzFile.h"
#include "FuzzInput.h"
#include "ProjectHost.h"

#include <filesystem>
#include <string>
#include <vector>

// The bytes as a project template description, a file template, a theme
// package's manifest and the solution file. Nothing may appear outside the
// project folder given.
namespace
{
std::vector<std::string> g_vBefore;
std::string g_sSolution; // below the root

std::string ProjectFolder()
{
    return FuzzEnvironment().Root() + "work/New";
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    TestEnvironment& env = FuzzEnvironment();
    env.SetVariable("LOOMWRIGHT_RESOURCES", env.Root() + "res/");
    env.WriteFile("res/templates/examplefiles/a.txt", "a");
    env.WriteFile("res/templates/examplefiles/dir/b.txt", "b");
    env.WriteFile("secret/s.txt", "s");
    // The input files exist, still empty, before the snapshot, so that writing an input over them
    // adds no name to the tree.
    env.WriteFile("res/templates/projecttemplates/Fuzzed.xml", "");
    env.WriteFile("res/templates/filetemplates/Fuzzed.xml", "");
    env.WriteFile("work/.keep", "");
    SProjectHost host; // a started manager makes the user's folders
    g_sSolution = host.EmptySolutionFile();
    // Taken last: the resources, the user's folders and the solution file must all be in it, or
    // the first comparison would fail.
    g_vBefore = FolderTree(env.Root());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string sPath = WriteInputFile("res/templates/projecttemplates/Fuzzed.xml", data, size);
    WriteInputFile("res/templates/filetemplates/Fuzzed.xml", data, size);
    WriteInputFile(g_sSolution, data, size);
    SProjectHost host;
    ProjectManager& manager = host.manager;

    // Both outputs are reused from call to call and not looked at; the calls are made for the
    // reading itself.
    std::string sText;
    bool bFlag = false;
    manager.GetFileTemplateExtension(sPath, sText);
    manager.GetFileTemplateDfltTemplateExt(sPath, bFlag);
    manager.GetFileTemplateMainTemplateFlag(sPath, bFlag);
    manager.GetDisplayNameFromMarrowbyTheme(sPath, sText);

    std::vector<SProjectTemplateInfo> vTemplates;
    std::string sFolder;
    manager.GetBundleProjectTemplatesFolder(sFolder);
    manager.StoreProjectTemplatesInfo(sFolder, vTemplates);
    manager.GetProjectTemplateThumb(sPath, sText);
    manager.CreateFolderFromTemplate(ProjectFolder(), "Fuzzed");
    // Made here in case the template gave no folder, so that the file template still has a place
    // to write to.
    std::filesystem::create_directories(ProjectFolder());
    manager.CreateFileFromTemplate(host.iWindow, -1, ProjectFolder() + "/made.txt", "Fuzzed");
    manager.LoadSolution(host.iWindow);
    RemoveTree(ProjectFolder());
    LW_FUZZ_CHECK(FolderTree(FuzzEnvironment().Root()) == g_vBefore);
    return 0;
}
