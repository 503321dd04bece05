#pragma once

// The open-files switcher.
class OpenFilesDialog
{
public:
    virtual ~OpenFilesDialog() = default;

    virtual void setFocus();
    virtual void splitEditorArea(bool bHorizontal);
};
