/*
 * Loads the program's icon in several sizes from the resources folder and hands the set to GTK, as
 * the default for windows and directly to the main one. Sizes that fail to load are left out.
 */
#include "AppIcon.h"

#include "Paths/Paths.h"

#include <wx/toplevel.h>

#include <gtk/gtk.h>

#include <string>

namespace
{
const int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

std::string IconPath(const std::string& folder, int iSize)
{
    return folder + "icons/loomwright-" + std::to_string(iSize) + ".png";
}
} // namespace

void AppIcon::Install(wxTopLevelWindow* pMainWindow)
{
    std::string folder;
    if (!Paths::GetResourcesFolder(folder))
        return;
    GList* pPixbufs = nullptr;
    for (int iSize : kSizes)
    {
        const std::string path = IconPath(folder, iSize);
        if (GdkPixbuf* pPixbuf = gdk_pixbuf_new_from_file(path.c_str(), nullptr))
            pPixbufs = g_list_append(pPixbufs, pPixbuf);
    }
    if (pPixbufs == nullptr)
        return;
    gtk_window_set_default_icon_list(pPixbufs);
    if (pMainWindow != nullptr && GTK_IS_WINDOW(pMainWindow->GetHandle()))
        gtk_window_set_icon_list(GTK_WINDOW(pMainWindow->GetHandle()), pPixbufs);
    // GTK keeps its own references to the icons, so the list and the references taken while
    // loading are released here.
    g_list_free_full(pPixbufs, g_object_unref);
}
