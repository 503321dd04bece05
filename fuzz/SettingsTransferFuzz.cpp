/*
 * Runs one input as a settings document through parsing, checking and import. The seed database is
 * built once, from the shared settings resource plus one application row. Each input is then read
 * as JSON and put to the servers check and the colours check in turn. A document can pass both,
 * and is then imported twice, each time into its own copy of the seed.
 */
#include "DocumentCheck.h"
#include "DocumentFile.h"
#include "FuzzFile.h"
#include "FuzzInput.h"
#include "Settings.h"
#include "SharedSettsDB.h"

#include <json/json.h>

#include <filesystem>
#include <string>

// The bytes as a servers or colours document (a theme's .lwct is one), and
// a document that passes its check imported into a fresh copy of the seed.
namespace
{
const char* const kApp = "Quenbrook Loomwright";


std::string g_sSeed;

bool Import(const std::string& sDocument, bool bServers)
{
    const std::string sWork = FuzzEnvironment().Root() + "work.qbs";
    // The work file stays behind after an import, so without overwrite_existing the second copy
    // would throw.
    std::filesystem::copy_file(g_sSeed, sWork, std::filesystem::copy_options::overwrite_existing);
    Settings settings;
    if (settings.Init(sWork.c_str(), false) != 0 || settings.CheckAppName(kApp) != 0)
        return false;
    try
    {
        return bServers ? settings.ImportServers(sDocument.c_str(), IMPORT_UPDATE) : settings.ImportColors(sDocument.c_str());
    }
    catch (...)
    {
        // A negated string literal is false, so reaching this line fails the check and shows the
        // text.
        LW_FUZZ_CHECK(!"an exception left the import");
    }
    return false;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_sSeed = FuzzEnvironment().Root() + "seed.qbs";
    std::filesystem::copy_file(TestEnvironment::ResourcesFolder() + "SharedSettings.qbs", g_sSeed);
    SharedSettsDB store;
    LW_FUZZ_CHECK(store.Init(g_sSeed));
    // The AppName here is the same text as kApp, which Import hands to CheckAppName; change both
    // together.
    LW_FUZZ_CHECK(store.ExecDML("INSERT INTO TApplications (IDApp, AppName, AppVersion, UsesCommonEditor, "
                                "UsesCommonServers, UsesCommonProxies, UsesCommonTemplates) VALUES "
                                "(1, 'Quenbrook Loomwright', '2.0', 0, 0, 0, 0)"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string sDocument = WriteInputFile("document.json", data, size);
    Json::Value root;
    std::string sError;
    if (!DocumentFile::Read(sDocument, root, sError))
        return 0;
    if (DocumentCheck::CheckServers(root, sError))
        Import(sDocument, true);
    if (DocumentCheck::CheckColors(root, sError))
        Import(sDocument, false);
    return 0;
}
