/*
 * Splits and joins file names at a dot, and lowers ASCII text. Extension and WithoutExtension both
 * use ExtensionDot, so they cut at the same place: "site.tar.gz" gives "gz" and "site.tar".
 */
#include "FileNameParts.h"

namespace
{

// Where the extension's "." is, or npos when the name has none.
size_t ExtensionDot(const wxString& name)
{
    const size_t iSlash = name.find_last_of('/');
    const size_t iStart = iSlash == wxString::npos ? 0 : iSlash + 1;
    const size_t iDot = name.find_last_of('.');
    // In "a.b/c" iDot is 1 and iStart 4, so the folder's dot does not count; in ".profile" both
    // are 0.
    if (iDot == wxString::npos || iDot <= iStart)
        return wxString::npos;
    return iDot;
}

} // namespace

namespace FileNameParts
{

wxString Extension(const wxString& name)
{
    const size_t iDot = ExtensionDot(name);
    return iDot == wxString::npos ? wxString() : name.substr(iDot + 1);
}

wxString WithoutExtension(const wxString& name)
{
    const size_t iDot = ExtensionDot(name);
    return iDot == wxString::npos ? name : name.substr(0, iDot);
}

wxString Joined(const wxString& base, const wxString& extension)
{
    // An empty extension still leaves the dot: "a" becomes "a.".
    return base + "." + extension;
}

} // namespace FileNameParts

std::string StrToLow(const std::string& text)
{
    std::string lowered;
    for (char c : text)
    {
        if (c == '\0')
            break;
        lowered += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return lowered;
}
