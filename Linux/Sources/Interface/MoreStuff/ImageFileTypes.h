#pragma once

#include <wx/string.h>

// Whether a path names a picture: its extension, in any case, is one that an
// image handler of the program reads.
bool IsImageFileName(const wxString& path);
