#pragma once

#include "EditorRecords.h"

#include <string>

// The editor bar above each editor: the open files of that editor and its buttons.
class EditorController
{
public:
    virtual ~EditorController() = default;

    virtual void setMainEditorAreaButtonState(bool bShown);
    virtual void setEditor2AreaButtonState(bool bShown);
    virtual void showCaretPos(const SCaretPos& position);

    // ---- project codes ------------------------------------------------------
    virtual void setMainLanguageShort(const std::string& name);
    virtual void setMainLangName(const std::string& name);
    virtual void setSecondLanguageShort(const std::string& name);
    virtual void setSecondLangName(const std::string& name);
};
