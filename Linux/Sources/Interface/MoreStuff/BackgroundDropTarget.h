#pragma once

#include <wx/dnd.h>

class BackgroundView;

// Takes files dropped on a background view to its delegate; refuses every
// drag while the view has none.
class BackgroundDropTarget : public wxFileDropTarget
{
public:
    explicit BackgroundDropTarget(BackgroundView& view);

    wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult def) override;
    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult def) override;
    bool OnDrop(wxCoord x, wxCoord y) override;
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& filenames) override;

private:
    BackgroundView& m_view;
};
