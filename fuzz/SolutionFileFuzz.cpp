#include "FuzzFile.h"
#include "FuzzInput.h"
#include "ProjectHost.h"
#include "SProjectCodeRecords.h"

#include <string>
#include <vector>

// The bytes as the solution file, "@ROOT@" in them standing for the
// process's own folder, where two projects lie. A solution that opens is
// saved and opened again into the same projects, and nothing appears or goes
// in the folder.
namespace
{
std::string g_sSolution; // below the root

// A whole window, as the program's first one, with its internal project.
struct SSolutionHost : SProjectHost
{
    int iFull = -1;

    SSolutionHost()
    {
        manager.CreateFirstInterface();
        const auto* pInfo = callback.First<SFirstInterfaceInfo>(EPM_FirstInterface);
        iFull = pInfo != nullptr ? pInfo->iInterfaceID : -1;
        LW_FUZZ_CHECK(iFull != -1);
    }
};
std::vector<std::string> g_vBefore;

std::string WithRoot(std::string sText)
{
    const std::string sRoot = FuzzEnvironment().Root();
    for (size_t iAt = sText.find("@ROOT@"); iAt != std::string::npos; iAt = sText.find("@ROOT@", iAt + sRoot.size()))
        sText.replace(iAt, 6, sRoot);
    return sText;
}

void AddProject(SSolutionHost& host, const std::string& sName)
{
    const std::string sFolder = FuzzEnvironment().Root() + "projects/" + sName + "/";
    FuzzEnvironment().WriteFile("projects/" + sName + "/index.html", "<p></p>");
    int iProjectID = -1;
    LW_FUZZ_CHECK(host.manager.AddProjectInCore(host.iFull, sName, sFolder, false, iProjectID));
    int iRootID = -1;
    host.manager.GetRootNodeID(iProjectID, iRootID);
    int iFileID = -1;
    LW_FUZZ_CHECK(host.manager.AddFileInCore(host.iFull, iProjectID, iRootID, ENT_Project, sFolder + "index.html", "",
                                             ENT_File, false, false, iFileID));
    LW_FUZZ_CHECK(host.manager.SaveProjectFile(iProjectID));
}

// The paths of the window's projects, in opening order.
std::vector<std::string> ProjectPaths(SSolutionHost& host)
{
    std::vector<std::string> vPaths;
    for (int iProjectID : host.manager.FindInterface(host.iFull)->lProjectIDs)
    {
        const SProject* pProject = host.manager.FindProject(iProjectID);
        if (pProject != nullptr && !pProject->bInternalProject)
            vPaths.push_back(pProject->sProjectPath);
    }
    return vPaths;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    TestEnvironment& env = FuzzEnvironment();
    SSolutionHost host; // a started manager makes the user's folders
    AddProject(host, "Alpha");
    AddProject(host, "Beta");
    g_sSolution = host.EmptySolutionFile();
    g_vBefore = FolderTree(env.Root());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzEnvironment().WriteFile(g_sSolution, WithRoot(std::string(reinterpret_cast<const char*>(data), size)));
    std::vector<std::string> vOpened;
    bool bOpened = false;
    {
        SSolutionHost host;
        bOpened = host.manager.LoadSolution(host.iFull);
        if (bOpened)
        {
            vOpened = ProjectPaths(host);
            LW_FUZZ_CHECK(host.manager.SaveSolution(host.iFull));
        }
    }
    if (bOpened)
    {
        SSolutionHost again;
        LW_FUZZ_CHECK(again.manager.LoadSolution(again.iFull));
        LW_FUZZ_CHECK(ProjectPaths(again) == vOpened);
    }
    LW_FUZZ_CHECK(FolderTree(FuzzEnvironment().Root()) == g_vBefore);
    return 0;
}
