/*
 * Compares and lowers UTF-8 text through wxString, bringing the comparison result to exactly -1, 0
 * or 1.
 */
#include "UtilFuncs.h"

#include <wx/string.h>

int Utf8CaseInsensitiveCompare(const std::string& a, const std::string& b)
{
    int result = wxString::FromUTF8(a.c_str(), a.size()).CmpNoCase(wxString::FromUTF8(b.c_str(), b.size()));
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

std::string Utf8Lower(const std::string& s)
{
    return wxString::FromUTF8(s.c_str(), s.size()).Lower().utf8_string();
}
