#include "EditorDropTarget.h"

#include "ScintillaQB.h"

#include <string>

EditorDropTarget::EditorDropTarget(ScintillaQB& view)
    : m_view(view), m_pData(new wxDataObjectComposite), m_pFiles(new wxFileDataObject), m_pText(new wxTextDataObject)
{
    m_pData->Add(m_pFiles, true);
    m_pData->Add(m_pText);
    SetDataObject(m_pData);
}

wxDragResult EditorDropTarget::OnEnter(wxCoord x, wxCoord y, wxDragResult def)
{
    return m_view.DoDragEnter(x, y, def);
}

wxDragResult EditorDropTarget::OnDragOver(wxCoord x, wxCoord y, wxDragResult def)
{
    return m_view.DoDragOver(x, y, def);
}

void EditorDropTarget::OnLeave()
{
    m_view.DoDragLeave();
}

wxDragResult EditorDropTarget::OnData(wxCoord x, wxCoord y, wxDragResult)
{
    if (!GetData())
        return wxDragNone;
    return Deliver(x, y);
}

wxDragResult EditorDropTarget::Deliver(wxCoord x, wxCoord y)
{
    if (m_pData->GetReceivedFormat().GetType() == wxDF_FILENAME)
    {
        m_view.DoDragLeave();
        // The bytes of the name on disk, even when they are not UTF-8.
        for (const wxString& path : m_pFiles->GetFilenames())
            m_view.filenameDropped(std::string(path.fn_str()));
        return wxDragCopy;
    }
    // The view's drop handler has the core insert the text; the component
    // inserts nothing, and the source keeps its text.
    m_view.DoDropText(x, y, m_pText->GetText());
    return wxDragNone;
}
