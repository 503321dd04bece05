#pragma once

#include <wx/dnd.h>

class ScintillaQB;

// What an editor view accepts from a drag: files, which the core opens, or
// text, which the component places and the core inserts. Files win when a
// drag offers both.
class EditorDropTarget : public wxDropTarget
{
public:
    explicit EditorDropTarget(ScintillaQB& view);

    wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult def) override;
    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult def) override;
    void OnLeave() override;
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult def) override;

    // Hands the data last received to the view.
    wxDragResult Deliver(wxCoord x, wxCoord y);

private:
    ScintillaQB& m_view;
    wxDataObjectComposite* m_pData;
    wxFileDataObject* m_pFiles;
    wxTextDataObject* m_pText;
};
