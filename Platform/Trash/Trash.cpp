/*
 * Hands an item to GIO's trash function and turns its failure into a message that names the path.
 */
#include "Trash.h"

#include <gio/gio.h>

bool Trash::MoveToTrash(const std::string& sPath, std::string& sError)
{
    if (sPath.empty())
    {
        sError = "No path was given to move to the Trash.";
        return false;
    }
    GFile* pFile = g_file_new_for_path(sPath.c_str());
    GError* pError = nullptr;
    const bool bMoved = g_file_trash(pFile, nullptr, &pError) != FALSE;
    if (!bMoved)
    {
        // Copied into sError here, as the message belongs to pError, which is freed below.
        sError = pError != nullptr && pError->message != nullptr ? pError->message : "The Trash did not take the item.";
        sError = "Cannot move \"" + sPath + "\" to the Trash: " + sError;
    }
    if (pError != nullptr)
        g_error_free(pError);
    g_object_unref(pFile);
    return bMoved;
}
