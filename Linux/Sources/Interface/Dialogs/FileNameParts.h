#pragma once

#include <wx/string.h>

#include <string>

// Names and extensions as the new-file dialogs see them: the extension is
// the text after the last "." of the last path component, and a name whose
// only "." is its first character has none.
namespace FileNameParts
{
// The extension without its ".", empty when there is none.
wxString Extension(const wxString& name);
// The name without its last "." and what follows; unchanged without one.
wxString WithoutExtension(const wxString& name);
// The name with the extension after a ".".
wxString Joined(const wxString& base, const wxString& extension);
} // namespace FileNameParts

// A copy with ASCII A to Z lowered, every other byte kept; it ends at the
// first NUL byte.
std::string StrToLow(const std::string& text);
