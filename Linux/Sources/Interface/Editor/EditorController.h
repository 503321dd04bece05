#pragma once

#include "EditorRecords.h"

// The editor bar above each editor: the open files of that editor and its buttons.
class EditorController
{
public:
    virtual ~EditorController() = default;

    virtual void setMainEditorAreaButtonState(bool bShown);
    virtual void setEditor2AreaButtonState(bool bShown);
    virtual void showCaretPos(const SCaretPos& position);
};
