// The texts the interface windows take by number.
#include "HelperManager.h"

#include <wx/translation.h>

namespace
{
// Ties a text to the number the interface asks for, so a row's place in the table has no meaning.
struct STranslation
{
    int iKey;
    // A wide literal in English, which serves both as the lookup key for the catalogue and as the
    // fallback text.
    const wchar_t* pText;
};

// The numbers are not continuous: 68 is followed by 73. Since callers ask by number, a row can be
// moved freely but must keep its key. Markers such as %@ and %d in row 1 are stored and handed out
// unfilled, so replacing them is left to whoever takes the text.
const STranslation kTranslations[] = {
    {0, L"New snippet"},
    {1, L"Search Finished: Found \"%@\" - %d occurrences"},
    {2, L"New Server"},
    {3, L"Your Server's Address"},
    {4, L"Your Username"},
    {5, L"Standard FTP"},
    {6, L"Secure SFTP"},
    {7, L"Secure SSL IMPLICIT"},
    {8, L"Secure SSL AUTOMATIC"},
    {9, L"Secure TLS"},
    {10, L"HTTP, standard port is 80"},
    {11, L"HTTPS, standard port is 443"},
    {12, L"Quenbrook Vantry"},
    {13, L"No Files Loaded"},
    {14, L"No Files Opened"},
    {15, L"No Bookmarks Added"},
    {16, L"Upload"},
    {17, L"Upload to "},
    {18, L"Close"},
    {19, L"Export:"},
    {20, L"Left Editor"},
    {21, L"Right Editor"},
    {22, L"Top Editor"},
    {23, L"Bottom Editor"},
    {24, L"File name:"},
    {25, L"Project:"},
    {26, L"Next"},
    {27, L"Projects"},
    {28, L"Files"},
    {29, L"Files:"},
    {30, L"OK"},
    {31, L"Save As:"},
    {32, L"Find"},
    {33, L"Find Next"},
    {34, L"Show Project Area"},
    {35, L"Hide Project Area"},
    {36, L"Show Preview Area"},
    {37, L"Hide Preview Area"},
    {38, L"Show Left Editor Area"},
    {39, L"Hide Left Editor Area"},
    {40, L"Show Top Editor Area"},
    {41, L"Hide Top Editor Area"},
    {42, L"Show Right Editor Area"},
    {43, L"Hide Right Editor Area"},
    {44, L"Show Bottom Editor Area"},
    {45, L"Hide Bottom Editor Area"},
    {46, L"Show Left Editor Area Only"},
    {47, L"Show Top Editor Area Only"},
    {48, L"Restore Areas"},
    {49, L"Focus To Left Editor"},
    {50, L"Focus To Top Editor"},
    {51, L"Focus To Right Editor"},
    {52, L"Focus To Bottom Editor"},
    {53, L"Next Tip"},
    {54, L"Do not show this dialog again"},
    {55, L"Non-Project Files"},
    {56, L"Bookmarks"},
    {57, L"Images"},
    {58, L"Others"},
    {59, L"Save All"},
    {60, L"Save Selected"},
    {61, L"Not found"},
    {62, L"CUSTOM"},
    {63, L"Insert a value here"},
    {64, L"VIM Color Scheme:"},
    {65, L"Import:"},
    {66, L"Load File:"},
    {67, L"Update selected"},
    {68, L"Update all"},
    {73, L"Buy Now"},
    {74, L"Empty Server Nickname"},
    {75, L"Please input a nickname for this server."},
    {76, L"Duplicated Server Nickname"},
    {77, L"Please select a different nickname for this server."},
};
} // namespace

// Translation happens once, when InitPreInterface runs, and the UTF-8 results are kept. A language
// switched later shows only after another initialization, which overwrites each entry under its
// key.
bool HelperManager::InitTranslations()
{
    // Without a catalogue wxGetTranslation gives the literal back.
    for (const STranslation& row : kTranslations)
        m_mTranslations[row.iKey] = std::string(wxGetTranslation(wxString(row.pText)).ToUTF8());
    return true;
}

bool HelperManager::TranslateText(int iKey, std::string& sText)
{
    if (!m_bInitialized)
        return false;
    auto it = m_mTranslations.find(iKey);
    // An unknown number, such as 70, gives an empty text and still returns true; false means only
    // that the manager is not initialized. Using find rather than the index operator keeps such
    // requests from adding empty entries to the map.
    sText = it == m_mTranslations.end() ? std::string() : it->second;
    return true;
}
