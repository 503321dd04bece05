// Renaming projects, folders and files, and naming new folders, in place in
// the project tree. The core checks every name; the panel announces the row
// at the start and sends exactly one commit or one cancel at the end.
#include "ProjectController.h"

#include "CoreText.h"
#include "InterfaceBinder.h"
#include "ProjectBinder.h"

#include <wx/textctrl.h>
#include <wx/thread.h>

namespace
{
// The length of the name without its last extension; a name without one, or
// whose only dot leads it (".htaccess"), counts whole.
long StemLength(const wxString& name)
{
    const int iDot = name.Find('.', true);
    return iDot <= 0 ? static_cast<long>(name.length()) : iDot;
}

std::string Utf8(const wxString& text)
{
    const wxScopedCharBuffer buffer = text.utf8_str();
    return std::string(buffer.data(), buffer.length());
}

bool IsNewFolder(const ProjectNodeData& record) { return record.isFolder() && record.itemId() == -1; }
} // namespace

bool ProjectController::outlineViewShouldEditTableColumn(POutlineView& view, const wxTreeItemId& item)
{
    if (&view != m_pProjectOutlineView && &view != m_pBookmarksOutlineView)
        return false;
    const ProjectTreeNode* pRow = view.nodeOfItem<ProjectNodeData>(item);
    return pRow && !(*pRow)->isHeaderNode() && !(*pRow)->isBookmark() && (*pRow)->isValid();
}

void ProjectController::outlineViewDidEditColumn(POutlineView& view, const wxTreeItemId& item)
{
    wxASSERT(wxIsMainThread());
    const ProjectTreeNode* pRow = &view == m_pProjectOutlineView ? view.nodeOfItem<ProjectNodeData>(item) : nullptr;
    wxTextCtrl* pEditor = view.GetEditControl();
    if (!pRow || !pEditor)
        return;
    // The editor shows the row's name.
    pEditor->SetSelection(0, StemLength(pEditor->GetValue()));
    InterfaceBinder* pInterface = InterfaceBinder::GetThis();
    if ((*pRow)->isProject())
        pInterface->ProjectContextRename(m_iInterfaceId, (*pRow)->itemId());
    else if ((*pRow)->isFolder())
    {
        const sItemInfo info = folderSelectedInfo();
        pInterface->FolderContextRename(m_iInterfaceId, info.iProjectId, info.iItemId, info.eNodeType);
    }
    else if ((*pRow)->isFile())
    {
        const sItemInfo info = fileSelectedInfo();
        pInterface->FileContextRename(m_iInterfaceId, info.iProjectId, info.iItemId, info.eNodeType);
    }
}

// The row shows the new name at once; the core's row updates confirm it.
void ProjectController::SetNameOfRecord(ProjectNodeData& record, const wxString& text)
{
    if (record.name().empty())
        record.setFilename(record.filename() + "/" + text);
    else
        record.setFilename(record.filename().BeforeLast('/') + "/" + text);
    record.setName(text);
}

void ProjectController::CommitName(const ProjectNodeData& record, const wxString& text)
{
    ProjectBinder* pProject = ProjectBinder::GetThis();
    const std::string name = Utf8(text);
    if (IsNewFolder(record))
        pProject->OnNewFolderDialogOK(name);
    else if (record.isProject())
        pProject->OnProjectRenameDialogOK(name);
    else if (record.isFolder())
        pProject->OnFolderRenameDialogOK(name);
    else if (record.isFile())
        pProject->OnFileRenameDialogOK(name);
}

void ProjectController::outlineViewSetObjectValue(POutlineView& view, const wxTreeItemId& item, const wxString& text)
{
    wxASSERT(wxIsMainThread());
    ProjectTreeNode* pRow = &view == m_pProjectOutlineView ? view.nodeOfItem<ProjectNodeData>(item) : nullptr;
    if (!pRow)
        return;
    // The record is shared: the commit's own row updates may replace it.
    const std::shared_ptr<ProjectNodeData> pRecord = pRow->Record();
    SetNameOfRecord(*pRecord, text);
    view.SetItemText(item, text);
    CommitName(*pRecord, text);
}

// An edit that ends with the name as it was still commits it once: a new
// folder accepted under its suggested name is created.
void ProjectController::controlTextDidEndEditing(POutlineView& view, const wxTreeItemId& item, const wxString& text)
{
    wxASSERT(wxIsMainThread());
    const ProjectTreeNode* pRow = &view == m_pProjectOutlineView ? view.nodeOfItem<ProjectNodeData>(item) : nullptr;
    if (!pRow || text != (*pRow)->name())
        return;
    const std::shared_ptr<ProjectNodeData> pRecord = pRow->Record();
    CommitName(*pRecord, text);
}

// Escape: a new folder is created under its suggested name; any other row
// takes back the core's name and path, undoing a refused commit's change.
void ProjectController::outlineViewDidAbortEditingAtColumn(POutlineView& view, const wxTreeItemId& item)
{
    wxASSERT(wxIsMainThread());
    const ProjectTreeNode* pRow = &view == m_pProjectOutlineView ? view.nodeOfItem<ProjectNodeData>(item) : nullptr;
    if (!pRow || (*pRow)->isHeaderNode())
        return;
    const std::shared_ptr<ProjectNodeData> pRecord = pRow->Record();
    ProjectBinder* pProject = ProjectBinder::GetThis();
    if (IsNewFolder(*pRecord))
    {
        std::string suggested;
        pProject->GetNewFolderSuggestedName(suggested);
        SetNameOfRecord(*pRecord, CoreText(suggested));
        view.SetItemText(item, pRecord->name());
        pProject->OnNewFolderDialogOK(suggested);
        return;
    }
    std::string path, name;
    if (!pProject->GetNodeName(pRecord->itemId(), pRecord->nodeType(), path, name))
        return;
    pRecord->setFilename(CoreText(path));
    pRecord->setName(CoreText(name));
    const wxTreeItemId row = view.itemOfNode(pRow);
    if (row.IsOk())
        view.SetItemText(row, pRecord->name());
}

// ---- the menus' Rename items ----------------------------------------------------------

void ProjectController::EditSelectedRow(bool (ProjectNodeData::*pfnKind)() const)
{
    ProjectTreeNode* pRow = SelectedProjectRowOf(pfnKind);
    if (!pRow || !m_pProjectOutlineView)
        return;
    m_pProjectOutlineView->SetFocus();
    m_pProjectOutlineView->editNodeLater(pRow);
}

void ProjectController::renameProjClick() { EditSelectedRow(&ProjectNodeData::isProject); }

void ProjectController::renameFoldClick() { EditSelectedRow(&ProjectNodeData::isFolder); }

void ProjectController::renameFileClick() { EditSelectedRow(&ProjectNodeData::isFile); }
