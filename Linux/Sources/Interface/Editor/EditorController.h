#pragma once

#include <string>

// The editor bar above each editor: the open files of that editor and its buttons.
class EditorController
{
public:
    virtual ~EditorController() = default;

    // ---- project codes ------------------------------------------------------
    virtual void setMainLanguageShort(const std::string& name);
    virtual void setMainLangName(const std::string& name);
    virtual void setSecondLanguageShort(const std::string& name);
    virtual void setSecondLangName(const std::string& name);
};
