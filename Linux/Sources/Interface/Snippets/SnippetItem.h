#pragma once

#include <string>

// A row of the Snippets panel; only user snippets can be changed.
class SnippetItem
{
public:
    std::string label;
    std::string description;
    std::string value;
    std::string langName;
    bool user = false;
    int cursorPos = -1;
    int snippetId = -1;
};
