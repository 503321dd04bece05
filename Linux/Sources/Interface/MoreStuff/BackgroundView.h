#pragma once

class wxBitmap;
class EditorController;

// The view behind an editor: a picture when no document is shown.
class BackgroundView
{
public:
    virtual ~BackgroundView() = default;

    // ---- project codes ------------------------------------------------------
    virtual void setDefaultImage();
    virtual void setDelegate(EditorController* pDelegate);
    virtual void setImage(const wxBitmap& image);
};
