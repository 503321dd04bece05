#pragma once

// The code reference window with its tags, snippets and helpers panels.
class LexariumWindow
{
public:
    virtual ~LexariumWindow() = default;

    virtual void updateCurSnippetsForRow(int iRow);
};
