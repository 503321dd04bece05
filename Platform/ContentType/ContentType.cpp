/*
 * Gets file types and their icon names from GIO. ForPath tries the cheapest evidence first: the
 * folder flag, then the name, and it opens the file only when the name leaves doubt.
 */
#include "ContentType.h"

#include <gio/gio.h>

#include <fstream>

namespace
{

const char* const kUnknownType = "application/octet-stream";
constexpr std::streamsize kSniffBytes = 4096;

// Takes over the string and frees it; null becomes an empty string.
std::string TakeString(gchar* pText)
{
    std::string text = pText ? pText : "";
    g_free(pText);
    return text;
}

std::string SniffType(const std::string& sPath)
{
    std::ifstream file(sPath, std::ios::binary);
    // A file that cannot be read, or is empty, gives an empty type, and ForPath then keeps its
    // guess from the name.
    if (!file)
        return std::string();
    char data[kSniffBytes];
    file.read(data, kSniffBytes);
    // A file shorter than the buffer puts the stream in a failed state, so the byte count decides
    // and not the state.
    const std::streamsize got = file.gcount();
    if (got <= 0)
        return std::string();
    return TakeString(g_content_type_guess(sPath.c_str(), reinterpret_cast<const guchar*>(data),
                                           static_cast<gsize>(got), nullptr));
}

} // namespace

std::string ContentType::ForPath(const std::string& sPath, bool bFolder)
{
    if (bFolder)
        return "inode/directory";
    gboolean bUncertain = FALSE;
    std::string type = TakeString(g_content_type_guess(sPath.c_str(), nullptr, 0, &bUncertain));
    if (bUncertain)
    {
        const std::string sniffed = SniffType(sPath);
        if (!sniffed.empty())
            type = sniffed;
    }
    if (type.empty())
        return kUnknownType;
    // GIO's own spelling of a type is not always a MIME type.
    gchar* pMime = g_content_type_get_mime_type(type.c_str());
    const std::string mime = TakeString(pMime);
    return mime.empty() ? type : mime;
}

std::vector<std::string> ContentType::IconNames(const std::string& sContentType)
{
    std::vector<std::string> names;
    gchar* pType = g_content_type_from_mime_type(sContentType.c_str());
    GIcon* pIcon = g_content_type_get_icon(pType ? pType : sContentType.c_str());
    g_free(pType);
    // Only themed icons carry names; other kinds give an empty list. The names belong to the icon,
    // so they are copied before it is released.
    if (pIcon && G_IS_THEMED_ICON(pIcon))
        for (const gchar* const* ppName = g_themed_icon_get_names(G_THEMED_ICON(pIcon)); ppName && *ppName; ++ppName)
            names.emplace_back(*ppName);
    if (pIcon)
        g_object_unref(pIcon);
    return names;
}
