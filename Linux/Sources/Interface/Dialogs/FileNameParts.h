#pragma once

#include <wx/string.h>

// A file name's extension as the new-file dialogs see it: the text after its
// last ".", none when that "." is the name's first character.
namespace FileNameParts
{
wxString ExtensionOf(const wxString& name);
// The name less its last "." and what follows, when it has an extension.
wxString WithoutExtension(const wxString& name);
} // namespace FileNameParts
