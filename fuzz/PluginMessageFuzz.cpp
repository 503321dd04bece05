/*
 * Sends the input to the plug-ins manager as a message from one valid plug-in, registered once
 * before the first input, then has the manager read the same bytes as that plug-in's data file. No
 * reply is expected for certain, but one that is given must be JSON.
 */
#include "FuzzInput.h"
#include "PluginsHost.h"
#include "PluginsRecords.h"

#include <json/value.h>

// The bytes as a message from a running plug-in, and as its data file.
namespace
{
// Set once by the initializer and shared by all inputs.
int g_iPluginID = -1;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SPluginsHost& host = SPluginsHost::Get();
    host.manager.AddPluginInCore(WritePluginFolder(host.sUser, "fuzzed", ManifestText()), g_iPluginID);
    LW_FUZZ_CHECK(g_iPluginID >= 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SPluginsHost& host = SPluginsHost::Get();
    const std::string sRequest(reinterpret_cast<const char*>(data), size);

    SMessageHeader header;
    std::string sResponse;
    // The header is parsed first because GetMessageFromPlugin would carry the command out.
    if (host.manager.TreaMessageHeader(sRequest, header, sResponse) && header.sCommand == "ShellExecute")
    {
        // It runs a program by design: only its parameters are read.
        std::string sCommand, sErrors;
        PluginsManager::ParseShellExecuteParameters(sRequest, sCommand, sErrors);
    }
    else
    {
        std::string sAnswer;
        host.manager.GetMessageFromPlugin(g_iPluginID, sRequest, sAnswer);
        Json::Value root;
        LW_FUZZ_CHECK(sAnswer.empty() || PluginsManager::ParseJson(sAnswer, root));
    }
    host.Forget();

    WriteBytes(host.sUser + "fuzzed/data.json", sRequest);
    std::string sData;
    host.manager.ReadDataFile(g_iPluginID, sData);
    return 0;
}
