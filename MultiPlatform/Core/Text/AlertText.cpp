/*
 * Looks a fixed text up in the loaded translations and then puts values into its placeholders from
 * left to right. The lookup has to come first, because the catalogue knows the text only with its
 * placeholders in it.
 */
#include "AlertText.h"

#include <wx/string.h>
#include <wx/translation.h>

std::string AlertText::Translated(const wchar_t* pszText)
{
    // With a catalogue loaded, the lookup of "" gives the catalogue's header.
    if (pszText == nullptr || *pszText == L'\0')
        return std::string();
    return std::string(wxGetTranslation(wxString(pszText)).ToUTF8());
}

namespace
{
// The next "%s" or "%d" from iFrom on.
size_t NextPlaceholder(const std::string& sFormat, size_t iFrom)
{
    for (size_t i = sFormat.find('%', iFrom); i != std::string::npos && i + 1 < sFormat.size(); i = sFormat.find('%', i + 1))
    {
        if (sFormat[i + 1] == 's' || sFormat[i + 1] == 'd')
            return i;
    }
    return std::string::npos;
}
} // namespace

std::string AlertText::FillIn(std::string sFormat, const std::vector<std::string>& vValues)
{
    size_t iFrom = 0;
    for (const std::string& sValue : vValues)
    {
        const size_t iAt = NextPlaceholder(sFormat, iFrom);
        if (iAt == std::string::npos)
            break;
        sFormat.replace(iAt, 2, sValue);
        // The search goes on behind the inserted value: "%s in %s" with "a%s" and "b" resumes at 3
        // and gives "a%s in b".
        iFrom = iAt + sValue.size();
    }
    return sFormat;
}

std::string AlertText::Format(const wchar_t* pszFormat, const std::vector<std::string>& vValues)
{
    return FillIn(Translated(pszFormat), vValues);
}
