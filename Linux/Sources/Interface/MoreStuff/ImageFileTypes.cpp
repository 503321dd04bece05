#include "ImageFileTypes.h"

#include <wx/filename.h>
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

bool IsImageFileName(const wxString& path)
{
    static const std::set<wxString> kExtensions = ReadableExtensions();
    const wxString extension = wxFileName(path).GetExt().Lower();
    return !extension.empty() && kExtensions.count(extension) > 0;
}
