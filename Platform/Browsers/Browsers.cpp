/*
 * Finds the desktop's web browsers through GIO, opens addresses in one of them or in the default
 * application, and tests and prepares such addresses. The path List gives for a browser is what
 * OpenWith needs to load its desktop entry again. OpenWith returns before the launch is over, so a
 * late failure reaches only OnLaunched.
 */
#include "Browsers.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{
bool DeclaresHtml(GAppInfo* pApp)
{
    // The array belongs to the application and is not freed here; it is null when the entry
    // declares no types.
    const char** ppTypes = g_app_info_get_supported_types(pApp);
    for (; ppTypes != nullptr && *ppTypes != nullptr; ++ppTypes)
    {
        if (std::strcmp(*ppTypes, "text/html") == 0)
            return true;
    }
    return false;
}

std::string IconString(GAppInfo* pApp)
{
    GIcon* pIcon = g_app_info_get_icon(pApp);
    if (pIcon == nullptr)
        return std::string();
    // The icon is borrowed from the application, but this text is a new string that must be freed.
    gchar* pText = g_icon_to_string(pIcon);
    std::string sIcon = pText != nullptr ? pText : "";
    g_free(pText);
    return sIcon;
}

// The outcome of a launch comes back on the main loop.
void OnLaunched(GObject* pSource, GAsyncResult* pResult, gpointer)
{
    GError* pError = nullptr;
    if (!g_app_info_launch_uris_finish(G_APP_INFO(pSource), pResult, &pError))
    {
        std::fprintf(stderr, "loomwright: cannot start %s: %s\n", g_app_info_get_name(G_APP_INFO(pSource)),
                     pError != nullptr ? pError->message : "unknown error");
        g_clear_error(&pError);
    }
}
} // namespace

std::vector<Browsers::SInstalledBrowser> Browsers::List()
{
    // The id is needed only for sorting and is dropped from the result.
    struct SFound
    {
        std::string sId;
        SInstalledBrowser browser;
    };
    std::vector<SFound> vFound;
    GList* pApps = g_app_info_get_all_for_type("x-scheme-handler/https");
    for (GList* pItem = pApps; pItem != nullptr; pItem = pItem->next)
    {
        GAppInfo* pApp = G_APP_INFO(pItem->data);
        // An application may take https links without showing pages, so it must declare HTML too.
        // Only desktop entries have the file name that is read next.
        if (!G_IS_DESKTOP_APP_INFO(pApp) || !DeclaresHtml(pApp))
            continue;
        const char* pFile = g_desktop_app_info_get_filename(G_DESKTOP_APP_INFO(pApp));
        const char* pId = g_app_info_get_id(pApp);
        const char* pName = g_app_info_get_display_name(pApp);
        // Without a file OpenWith would have nothing to load, so the entry is left out.
        if (pFile == nullptr)
            continue;
        SFound found;
        // The file's path stands in for a missing id, so that each entry has a sort key.
        found.sId = pId != nullptr ? pId : pFile;
        found.browser.sName = pName != nullptr ? pName : found.sId;
        found.browser.sPath = pFile;
        found.browser.sVersion = "0.0.0";
        found.browser.sIcon = IconString(pApp);
        vFound.push_back(std::move(found));
    }
    // The names read above belong to the applications released here, so they had to be copied into
    // found before this.
    g_list_free_full(pApps, g_object_unref);

    std::stable_sort(vFound.begin(), vFound.end(), [](const SFound& a, const SFound& b) { return a.sId < b.sId; });
    std::vector<SInstalledBrowser> vBrowsers;
    for (SFound& found : vFound)
        vBrowsers.push_back(std::move(found.browser));
    return vBrowsers;
}

bool Browsers::OpenDefault(const std::string& sUri, std::string& sError)
{
    GError* pError = nullptr;
    if (g_app_info_launch_default_for_uri(sUri.c_str(), nullptr, &pError))
        return true;
    sError = pError != nullptr && pError->message != nullptr ? pError->message : "the desktop gave no reason";
    g_clear_error(&pError);
    return false;
}

bool Browsers::IsUnanswerable(const std::string& sUri)
{
    // An address that cannot be split has no usable host and counts as unanswerable.
    gchar* pszHost = nullptr;
    if (!g_uri_split(sUri.c_str(), G_URI_FLAGS_NONE, nullptr, nullptr, &pszHost, nullptr, nullptr, nullptr, nullptr,
                     nullptr))
        return true;
    std::string sHost = pszHost != nullptr ? pszHost : "";
    g_free(pszHost);
    // A final dot only marks a host name as complete: "shop.example." is the same host as
    // "shop.example".
    while (!sHost.empty() && sHost.back() == '.')
        sHost.pop_back();
    std::transform(sHost.begin(), sHost.end(), sHost.begin(), [](char c) { return g_ascii_tolower(c); });
    const auto endsWith = [&](const std::string& sEnd)
    { return sHost == sEnd.substr(1) || (sHost.size() > sEnd.size() && sHost.compare(sHost.size() - sEnd.size(), sEnd.size(), sEnd) == 0); };
    return sHost.empty() || endsWith(".example") || endsWith(".invalid");
}

bool Browsers::OpenWith(const std::string& sDesktopFile, const std::string& sUri)
{
    GDesktopAppInfo* pApp = g_desktop_app_info_new_from_filename(sDesktopFile.c_str());
    if (pApp == nullptr)
    {
        std::fprintf(stderr, "loomwright: cannot open %s with %s: not a usable application\n", sUri.c_str(),
                     sDesktopFile.c_str());
        return false;
    }
    // The list borrows the characters of sUri; g_list_free below frees the list's nodes and not
    // the text.
    GList* pUris = g_list_append(nullptr, const_cast<char*>(sUri.c_str()));
    g_app_info_launch_uris_async(G_APP_INFO(pApp), pUris, nullptr, nullptr, OnLaunched, nullptr);
    g_list_free(pUris);
    g_object_unref(pApp);
    // Says only that the launch was begun.
    return true;
}

std::string Browsers::FileUri(const std::string& sPath)
{
    GFile* pFile = g_file_new_for_path(sPath.c_str());
    gchar* pUri = g_file_get_uri(pFile);
    std::string sUri = pUri != nullptr ? pUri : "";
    g_free(pUri);
    g_object_unref(pFile);
    return sUri;
}

std::string Browsers::EscapeAddress(const std::string& sAddress)
{
    // Keeping "%" leaves existing escapes alone: "a b%20c" becomes "a%20b%20c". FALSE has bytes
    // outside ASCII escaped as well.
    gchar* pEscaped = g_uri_escape_string(
        sAddress.c_str(), G_URI_RESERVED_CHARS_GENERIC_DELIMITERS G_URI_RESERVED_CHARS_SUBCOMPONENT_DELIMITERS "%",
        FALSE);
    std::string sEscaped = pEscaped != nullptr ? pEscaped : "";
    g_free(pEscaped);
    return sEscaped;
}
