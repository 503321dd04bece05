#pragma once

// The editor bar above each editor: the open files of that editor and its buttons.
class EditorController
{
public:
    virtual ~EditorController() = default;
};
