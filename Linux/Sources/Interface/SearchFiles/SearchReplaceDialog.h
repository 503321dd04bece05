#pragma once

#include <string>

class wxFrame;

// The find and replace window.
class SearchReplaceDialog
{
public:
    virtual ~SearchReplaceDialog() = default;

    virtual void setTextToFind(const std::string& text);
    virtual void setTextToReplace(const std::string& text);
    virtual void hideNotFoundLabel();
    virtual void setDocumentSelIndex(int iMode);
    virtual void showWindow();
    virtual void setMainWindow(wxFrame* pMainWindow);
    virtual void performSearchIfAnyText();
    virtual void close();
};
