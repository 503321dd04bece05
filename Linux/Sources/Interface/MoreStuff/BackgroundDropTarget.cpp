#include "BackgroundDropTarget.h"

#include "BackgroundView.h"
#include "EditorController.h"

BackgroundDropTarget::BackgroundDropTarget(BackgroundView& view) : m_view(view) {}

wxDragResult BackgroundDropTarget::OnEnter(wxCoord x, wxCoord y, wxDragResult def)
{
    return OnDragOver(x, y, def);
}

// Only a copy is offered, and only when someone takes the files.
wxDragResult BackgroundDropTarget::OnDragOver(wxCoord, wxCoord, wxDragResult def)
{
    if (m_view.delegate() == nullptr || def == wxDragNone || def == wxDragError || def == wxDragCancel)
        return wxDragNone;
    return wxDragCopy;
}

bool BackgroundDropTarget::OnDrop(wxCoord, wxCoord)
{
    return m_view.delegate() != nullptr;
}

bool BackgroundDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& filenames)
{
    EditorController* pDelegate = m_view.delegate();
    if (pDelegate == nullptr)
        return false;
    // The names as they are on disk: a name that is not UTF-8 keeps its bytes.
    for (const wxString& name : filenames)
        pDelegate->filenameDropped(std::string(name.fn_str()));
    return true;
}
