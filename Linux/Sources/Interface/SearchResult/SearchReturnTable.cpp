/*
 * Decides which button a Return key press stands for and fills the counts and text into status
 * messages.
 */
#include "SearchReturnTable.h"

ESB_Button SearchReturnTable::ButtonForReturn(int iScope, bool bReplaceFieldFocused, bool bShift)
{
    // Any scope other than 1 or 2 counts as the current document, the one case with next and
    // previous.
    const bool bCurrent = iScope != 1 && iScope != 2;
    if (bShift)
        return bCurrent ? ESB_FindPrevious : ESB_None;
    if (bReplaceFieldFocused)
        return ESB_ReplaceAndFind;
    return bCurrent ? ESB_FindNext : ESB_Find;
}

std::string SearchReturnTable::FillStatus(const std::string& sTemplate, const std::string& sText, int iCount)
{
    // "%d x %@" with the text "%d" and count 4 gives "4 x %d"; a repeated placeholder is copied as
    // it stands.
    std::string sOut;
    bool bText = false;
    bool bCount = false;
    for (size_t i = 0; i < sTemplate.size(); ++i)
    {
        if (sTemplate[i] == '%' && i + 1 < sTemplate.size())
        {
            if (sTemplate[i + 1] == '@' && !bText)
            {
                sOut += sText;
                bText = true;
                ++i;
                continue;
            }
            if (sTemplate[i + 1] == 'd' && !bCount)
            {
                sOut += std::to_string(iCount);
                bCount = true;
                ++i;
                continue;
            }
        }
        sOut += sTemplate[i];
    }
    return sOut;
}
