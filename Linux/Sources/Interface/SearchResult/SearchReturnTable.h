#pragma once

#include <string>

enum ESB_Button
{
    ESB_None,
    ESB_Find,
    ESB_FindNext,
    ESB_FindPrevious,
    ESB_ReplaceAndFind
};

// Which button of the find window Return and Shift+Return press, by scope
// (0 current document, 1 open files, 2 all project files) and by the field
// that has, or last had, the focus.
class SearchReturnTable
{
public:
    static ESB_Button ButtonForReturn(int iScope, bool bReplaceFieldFocused, bool bShift);
    // A status template filled as text: the first "%@" takes sText, the
    // first "%d" the count; neither is searched again.
    static std::string FillStatus(const std::string& sTemplate, const std::string& sText, int iCount);
};
