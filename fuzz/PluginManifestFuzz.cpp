/*
 * Writes the input as a manifest in one candidate folder and takes it through adding, parsing,
 * checking and processing, each later step only if the one before succeeded.
 */
#include "FuzzInput.h"
#include "PluginsHost.h"

// The bytes as a plug-in folder's info.json.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SPluginsHost::Get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SPluginsHost& host = SPluginsHost::Get();
    const std::string sFolder = host.sUser + "candidate/";
    WriteBytes(sFolder + "info.json", std::string(reinterpret_cast<const char*>(data), size));
    int iID = -1;
    host.manager.AddPluginInfo(sFolder, iID);
    std::string sErrors;
    if (host.manager.ParsePlugin(sFolder + "info.json", iID, sErrors) && host.manager.CheckPluginValues(iID, sErrors))
        host.manager.ProcessPluginsValues(iID);
    // Runs after a refused manifest too, since the host and its manager serve all later inputs.
    host.manager.DelPluginInCore(iID);
    host.Forget();
    return 0;
}
