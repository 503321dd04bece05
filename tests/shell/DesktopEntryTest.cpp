// The desktop's view of the program: the entry as GIO reads it and the types
// of our own files.
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace
{
const std::string kDesktopFolder = LW_DESKTOP_FOLDER "/";

std::vector<std::string> OwnTypes()
{
    return {"application/x-loomwright-project", "application/x-loomwright-theme", "application/x-loomwright-plugin"};
}

using DesktopEntryTest = IsolatedTest;

// GIO takes an entry only when its program is found on the PATH. Reading it
// leaves GIO watching the desktop folders from a thread of its own, which
// reads the environment when they change; so no later test of this process
// may set a variable (as a fresh environment would).
TEST_F(DesktopEntryTest, GioReadsTheEntryWithFilesAndOurTypes)
{
    m_env.SetVariable("PATH", std::string(LW_APPLICATION_FOLDER) + ":/usr/bin:/bin");
    GDesktopAppInfo* pInfo = g_desktop_app_info_new_from_filename((kDesktopFolder + "loomwright.desktop").c_str());
    ASSERT_NE(nullptr, pInfo);
    GAppInfo* pApp = G_APP_INFO(pInfo);
    EXPECT_STREQ("Loomwright", g_app_info_get_name(pApp));
    EXPECT_STREQ("loomwright %F", g_app_info_get_commandline(pApp));
    EXPECT_TRUE(g_app_info_supports_files(pApp));
    EXPECT_FALSE(g_app_info_supports_uris(pApp));
    EXPECT_TRUE(g_desktop_app_info_get_boolean(pInfo, "StartupNotify"));
    gchar* pszIcon = g_desktop_app_info_get_string(pInfo, "Icon");
    EXPECT_STREQ("loomwright", pszIcon);
    g_free(pszIcon);

    std::vector<std::string> vTypes;
    for (const char* const* pp = g_app_info_get_supported_types(pApp); pp != nullptr && *pp != nullptr; ++pp)
        vTypes.push_back(*pp);
    std::vector<std::string> vWanted = OwnTypes();
    for (const char* psz : {"text/html", "text/css", "text/javascript", "application/x-php", "application/xml", "text/plain"})
        vWanted.push_back(psz);
    for (const std::string& sType : vWanted)
        EXPECT_NE(vTypes.end(), std::find(vTypes.begin(), vTypes.end(), sType)) << sType;
    g_object_unref(pInfo);
}

// The shared-mime-info package gives each of our types its one pattern.
struct SMimeParse
{
    std::string sCurrentType;
    std::map<std::string, std::vector<std::string>> mGlobs;
};

void OnStart(GMarkupParseContext*, const gchar* pszElement, const gchar** ppNames, const gchar** ppValues, gpointer pData,
             GError**)
{
    SMimeParse& parse = *static_cast<SMimeParse*>(pData);
    for (size_t i = 0; ppNames[i] != nullptr; ++i)
    {
        if (std::string(pszElement) == "mime-type" && std::string(ppNames[i]) == "type")
            parse.sCurrentType = ppValues[i];
        else if (std::string(pszElement) == "glob" && std::string(ppNames[i]) == "pattern")
            parse.mGlobs[parse.sCurrentType].push_back(ppValues[i]);
    }
}

TEST(MimePackageTest, GivesEachOwnTypeItsPattern)
{
    gchar* pszText = nullptr;
    gsize uLength = 0;
    ASSERT_TRUE(g_file_get_contents((kDesktopFolder + "loomwright.xml").c_str(), &pszText, &uLength, nullptr));
    SMimeParse parse;
    GMarkupParser parser{OnStart, nullptr, nullptr, nullptr, nullptr};
    GMarkupParseContext* pContext = g_markup_parse_context_new(&parser, static_cast<GMarkupParseFlags>(0), &parse, nullptr);
    GError* pError = nullptr;
    EXPECT_TRUE(g_markup_parse_context_parse(pContext, pszText, static_cast<gssize>(uLength), &pError) &&
                g_markup_parse_context_end_parse(pContext, &pError))
        << (pError ? pError->message : "");
    g_clear_error(&pError);
    g_markup_parse_context_free(pContext);
    g_free(pszText);

    const std::map<std::string, std::vector<std::string>> expected{
        {"application/x-loomwright-project", {"*.lwproj"}},
        {"application/x-loomwright-theme", {"*.qbt"}},
        {"application/x-loomwright-plugin", {"*.lwplg"}},
    };
    EXPECT_EQ(expected, parse.mGlobs);
}
} // namespace
