#include "ImageFileTypes.h"

#include <wx/image.h>

#include <set>

namespace
{

std::set<wxString> ReadableExtensions()
{
    wxInitAllImageHandlers();
    std::set<wxString> extensions;
    for (const wxObject* pObject : wxImage::GetHandlers())
    {
        const auto* pHandler = static_cast<const wxImageHandler*>(pObject);
        extensions.insert(pHandler->GetExtension().Lower());
        for (const wxString& alternative : pHandler->GetAltExtensions())
            extensions.insert(alternative.Lower());
    }
    extensions.erase(wxString());
    return extensions;
}

} // namespace

// A site's every file is asked about as it is added, so the extension is cut
// from the name directly: after the last dot of the last component, none
// for a name that starts with its only dot.
bool IsImageFileName(const wxString& path)
{
    static const std::set<wxString> kExtensions = ReadableExtensions();
    const wxString name = path.AfterLast('/');
    const size_t iDot = name.rfind('.');
    if (iDot == wxString::npos || iDot == 0 || iDot + 1 == name.length())
        return false;
    return kExtensions.count(name.Mid(iDot + 1).Lower()) > 0;
}
