#pragma once

// The window that presents the image editor.
class GetPictorelDialog
{
public:
    virtual ~GetPictorelDialog() = default;

    virtual void showWindow();
};
