#pragma once

#include <string>

// The code reference window with its tags, snippets and helpers panels.
class LexariumWindow
{
public:
    virtual ~LexariumWindow() = default;

    virtual void updateCurSnippetsForRow(int iRow);

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setLangName(const std::string& name);
    virtual void showWindow();
};
