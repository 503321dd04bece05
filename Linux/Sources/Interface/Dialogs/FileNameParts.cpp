#include "FileNameParts.h"

namespace
{
// Where the extension's "." is; npos for a name without an extension.
size_t ExtensionDot(const wxString& name)
{
    const size_t dot = name.rfind('.');
    return dot == wxString::npos || dot == 0 ? wxString::npos : dot;
}
}

namespace FileNameParts
{

wxString ExtensionOf(const wxString& name)
{
    const size_t dot = ExtensionDot(name);
    return dot == wxString::npos ? wxString() : name.Mid(dot + 1);
}

wxString WithoutExtension(const wxString& name)
{
    const size_t dot = ExtensionDot(name);
    return dot == wxString::npos ? name : name.Left(dot);
}

} // namespace FileNameParts
