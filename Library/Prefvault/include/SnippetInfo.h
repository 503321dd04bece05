#pragma once

#include <string>

// One code snippet: shipped (TSnippets, read-only) or the user's own
// (TUserSnippets). The two tables number their rows independently.
class SnippetInfo
{
public:
    int IDSnippet = -1;
    int IDLang = -1;
    std::string Label;
    std::string Description;
    std::string Value;
    // Caret offset inside Value after insertion; -1 puts it after the end.
    int CursorPos = -1;
    bool IsUser = true;
};
