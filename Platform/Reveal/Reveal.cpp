/*
 * Hands a path to the desktop and falls back to a default application. ShowItem turns the path
 * into a URI and asks the file manager over the session bus; when that call fails, it launches
 * whatever opens the folder that FolderToOpen returns. Failures come back as false, with GLib's
 * message or a short reason in sError.
 */
#include "Reveal.h"

#include "Browsers/Browsers.h"

#include <gio/gio.h>

#include <sys/stat.h>

namespace
{
void TakeError(GError* pError, std::string& sError)
{
    if (pError == nullptr)
        return;
    sError = pError->message;
    g_error_free(pError);
}

bool ShowItemsOverBus(const std::string& sUri, std::string& sError)
{
    GError* pError = nullptr;
    GDBusConnection* pBus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &pError);
    if (pBus == nullptr)
    {
        TakeError(pError, sError);
        return false;
    }
    const gchar* uris[] = {sUri.c_str(), nullptr};
    // This call waits at most 5000 ms for its reply. "^as" reads a null-terminated array, so the
    // closing nullptr in uris is required.
    GVariant* pReply = g_dbus_connection_call_sync(
        pBus, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1",
        "ShowItems", g_variant_new("(^ass)", uris, ""), nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &pError);
    g_object_unref(pBus);
    if (pReply == nullptr)
    {
        TakeError(pError, sError);
        return false;
    }
    g_variant_unref(pReply);
    return true;
}

bool LaunchDefaultFor(const std::string& sPath, std::string& sError)
{
    GError* pError = nullptr;
    if (g_app_info_launch_default_for_uri(Browsers::FileUri(sPath).c_str(), nullptr, &pError))
        return true;
    TakeError(pError, sError);
    return false;
}
}

std::string Reveal::FolderToOpen(const std::string& sPath)
{
    // "/a/b/" is returned as it is, "/a/b.txt" gives "/a/", and a bare "b.txt" gives "./".
    if (!sPath.empty() && sPath.back() == '/')
        return sPath;
    const size_t iSlash = sPath.rfind('/');
    return iSlash == std::string::npos ? std::string("./") : sPath.substr(0, iSlash + 1);
}

bool Reveal::OpenFolder(const std::string& sPath, std::string& sError)
{
    struct stat info {};
    if (sPath.empty() || stat(sPath.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
    {
        sError = sPath.empty() ? "no path" : "not a folder: " + sPath;
        return false;
    }
    return LaunchDefaultFor(sPath, sError);
}

bool Reveal::ShowItem(const std::string& sPath, std::string& sError)
{
    if (sPath.empty())
    {
        sError = "no path";
        return false;
    }
    if (ShowItemsOverBus(Browsers::FileUri(sPath), sError))
        return true;
    // sError may still hold the bus message when this launch succeeds, so the return value alone
    // tells success.
    return LaunchDefaultFor(FolderToOpen(sPath), sError);
}
