// The shown file, the marks and renames of existing rows, and the window title.
#include "CoreText.h"
#include "ExtraSettings.h"
#include "ProjectController.h"
#include "SettingsRecord.h"

#include <wx/control.h>
#include <wx/dcscreen.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/thread.h>
#include <wx/toplevel.h>

namespace
{
using ProjectTreeNode = ProjectController::ProjectTreeNode;
using FileTypeTreeNode = ProjectController::FileTypeTreeNode;

// This is the title when no file can be named; ResetTitle stores it as the current title too, so a
// resize shortens it like a file title.
const char* const kProductName = "Loomwright";
constexpr int kTitleMargin = 250;
constexpr int kTitlePointSize = 12;

// Gives the last part of a path: "/site/index.html" becomes "index.html" and "/site/img/" becomes
// "img". A root path gives "/", an empty path gives an empty name, and a path without a slash
// comes back whole.
wxString NameOfPath(const wxString& path)
{
    wxString trimmed = path;
    // Stopping at one character keeps the root's own slash; without that limit "/" would end up as
    // an empty name.
    while (trimmed.length() > 1 && trimmed.EndsWith("/"))
        trimmed.RemoveLast();
    const int iSlash = trimmed.Find('/', true);
    return iSlash == wxNOT_FOUND || trimmed.length() == 1 ? trimmed : trimmed.Mid(static_cast<size_t>(iSlash) + 1);
}

// Returns the width in pixels for the title shortening. It measures on a screen device context, so
// it needs no window of its own.
int SystemFontWidth(const wxString& text)
{
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetPointSize(kTitlePointSize);
    wxScreenDC dc;
    dc.SetFont(font);
    return dc.GetTextExtent(text).GetWidth();
}

// Both range tests depend on the order of the ENT_ enumerators: a new file or folder kind has to
// be placed between the first and last named here to be recognised.
bool IsFileKind(int iType) { return iType >= ENT_File && iType <= ENT_FileLink; }
bool IsFolderKind(int iType) { return iType >= ENT_Folder && iType <= ENT_FolderLink; }

// Every project-tree row shows its record's icon, and red when the item is
// missing; category rows of the files-by-type tree are small and grey.
POutlineView::SRowLooks ProjectRowLooks(const void* pNode)
{
    // The view hands its node over untyped and the cast cannot check it, so this function may be
    // set only on views whose nodes are ProjectTreeNode. A header row stays out of the red even
    // when its record is not valid.
    const ProjectNodeData& record = *static_cast<const ProjectTreeNode*>(pNode)->Record();
    return {record.image(), !record.isValid() && !record.isHeaderNode(), false};
}

POutlineView::SRowLooks FileTypeRowLooks(const void* pNode)
{
    // The same rule holds here with FileTypeTreeNode. The third value carries the small grey look,
    // which depends on the record being a category.
    const FileTypeNodeData& record = *static_cast<const FileTypeTreeNode*>(pNode)->Record();
    return {record.image(), !record.isValid(), record.isCategory()};
}

} // namespace

// ---- the icon cache ------------------------------------------------------------------

void ProjectController::useOwnIconCache()
{
    // m_pIconCache owns the cache and m_pIconSource merely points at it, so whoever replaces the
    // cache has to set the pointer again. iconForPath goes through the pointer, the forwarding
    // methods below through the owner.
    m_pIconCache = std::make_unique<IconCache>(std::make_unique<ThemeIconProvider>());
    m_pIconSource = m_pIconCache.get();
}

// This and the three forwarding methods below use m_pIconCache without a test, so the cache must
// exist before they are called. iconForPath differs: it answers with an empty bitmap when there is
// no icon source.
wxBitmap ProjectController::getCachedIcon(const wxString& path, bool bModified, bool bTitle, bool bReference,
                                          bool bLink, bool bFolder, bool bValid) const
{
    return m_pIconCache->getCachedIcon(path, bModified, bTitle, bReference, bLink, bFolder, bValid);
}

void ProjectController::storeCachedIcon(const wxString& path, bool bModified, bool bTitle, bool bReference,
                                        bool bLink, bool bFolder, bool bValid, const wxBitmap& icon)
{
    m_pIconCache->storeCachedIcon(path, bModified, bTitle, bReference, bLink, bFolder, bValid, icon);
}

wxBitmap ProjectController::buildIcon(const wxString& path, bool bModified, bool bTitle, bool bReference, bool bLink,
                                      bool bFolder)
{
    return m_pIconCache->buildIcon(path, bModified, bTitle, bReference, bLink, bFolder);
}

wxBitmap ProjectController::buildIcon32(const wxString& path, bool bModified, bool bTitle, bool bReference,
                                        bool bLink, bool bFolder)
{
    return m_pIconCache->buildIcon32(path, bModified, bTitle, bReference, bLink, bFolder);
}

SIcons ProjectController::MakeSIcons() { return IconCache::MakeSIcons(); }

void ProjectController::connectRowLooksAndTitle()
{
    // These three views share one node type and therefore one looks function; the files-by-type
    // view has its own. A view that does not exist is passed over.
    for (POutlineView* pView : {m_pProjectOutlineView, m_pOpenFilesOutlineView, m_pBookmarksOutlineView})
        if (pView)
            pView->setRowLooks(ProjectRowLooks);
    if (m_pFileTypeOutlineView)
        m_pFileTypeOutlineView->setRowLooks(FileTypeRowLooks);
}

// Views are optional throughout the controller, so the null test sits here and callers need none.
void ProjectController::RefreshLooks(POutlineView* pView)
{
    if (pView)
        pView->refreshRowLooks();
}

// ---- the window title ---------------------------------------------------------------

void ProjectController::updateAppTitle(const wxString& title, const wxString&, bool, const wxBitmap&)
{
    // Part of the client width is set aside: a window 1000 pixels wide leaves 750 for the text.
    // With no main window the result is -250, so the shortening has to cope with a negative width.
    const int iWidth = (m_pMainWindow ? m_pMainWindow->GetClientSize().GetWidth() : 0) - kTitleMargin;
    // The two branches differ in kind, so the conditional makes a temporary. Binding it to a const
    // reference keeps it alive until the method returns.
    const TextMeasure& measure = m_fnTitleMeasure ? m_fnTitleMeasure : TextMeasure(SystemFontWidth);
    // Just the shown title is shortened. The full text stays in the current title, which is what
    // lets a wider window bring the cut part back.
    setAppTitle(stringByTruncatingMiddleToWidth(title, iWidth, measure));
    // The cast gives null both for a missing window and for one that is not a top-level window; in
    // either case appTitle still holds the new text.
    if (auto* pWindow = dynamic_cast<wxTopLevelWindow*>(m_pMainWindow))
        pWindow->SetTitle(appTitle());
}

// Starts again from the full current title, not from the shortened one, so repeated resizes do not
// eat the text away.
void ProjectController::mainWindowResized() { updateAppTitle(currentTitle(), wxString(), false, wxBitmap()); }

void ProjectController::ResetTitle()
{
    updateAppTitle(kProductName, wxString(), false, wxBitmap());
    setCurrentTitle(kProductName);
}

void ProjectController::ShowTitle(const wxString& title, const wxString& path, bool bModified, const wxBitmap& icon)
{
    // Keeps the full text for mainWindowResized; without this the next resize would bring back the
    // previous title.
    setCurrentTitle(title);
    updateAppTitle(title, path, bModified, icon);
}

wxString ProjectController::ProjectPrefixOf(int iFileId) const
{
    // A file that belongs to several projects is named after the first one found. Without a
    // project the prefix is empty and the title has no dash.
    const std::vector<ProjectTreeNode*> projects = projectNodesContainingFileId(iFileId);
    return projects.empty() ? wxString() : (*projects.front())->name() + " - ";
}

bool ProjectController::ShowFullPath()
{
    // Missing settings count as "off", so the title then shows the plain name.
    ExtraSettings* pSettings = SettingsRecord<ExtraSettings>(ESM_ExtraSettings);
    return pSettings != nullptr && pSettings->GetProgramSettingAsInt("ShowFullPath") != 0;
}

// The file's open-files item, else its first row in the project tree: a
// file shown before its item arrives is named all the same.
const ProjectNodeData* ProjectController::TitleRowOf(int iFileId) const
{
    // A negative answer means the file is not in the open list; any other is an index into
    // m_OpenFileItems. The returned pointer is borrowed from a record, so it is good only as long
    // as that record lives.
    const int iItem = openItemWithId(iFileId);
    if (iItem >= 0)
        return m_OpenFileItems[static_cast<size_t>(iItem)].pRecord.get();
    const std::vector<ProjectTreeNode*> rows = projectFileNodesWithId(iFileId);
    return rows.empty() ? nullptr : rows.front()->Record().get();
}

// The toolkit has no edited mark of its own for a window: a leading "*"
// says that the file has unsaved changes.
void ProjectController::ShowFileTitle()
{
    // An id of -1 stands for "no file shown". That case and a file without any row both end in the
    // plain product title.
    const ProjectNodeData* pRow = m_iCurOpenFileId != -1 ? TitleRowOf(m_iCurOpenFileId) : nullptr;
    if (pRow == nullptr)
    {
        ResetTitle();
        return;
    }
    // filename() holds the whole path and name() its last part, so the setting merely picks one of
    // the two.
    const wxString part = ShowFullPath() ? pRow->filename() : pRow->name();
    const wxString mark = m_bCurFileModified ? "*" : "";
    // For an unsaved index.html in a project named Site the text becomes "*Site - index.html".
    // With full paths on, the path takes the place of the name after the dash.
    ShowTitle(mark + ProjectPrefixOf(m_iCurOpenFileId) + part, pRow->filename(), m_bCurFileModified,
              TitleIcon(pRow->filename(), m_bCurFileModified, pRow->nodeType(), pRow->isValid()));
}

wxBitmap ProjectController::TitleIcon(const wxString& path, bool bModified, ENodeType eType, bool bValid) const
{
    // Asks for the title variant of the icon. The reference and link flags come from the node
    // type, so a plain file passes false for both.
    return iconForPath(path, bModified, true, eType == ENT_FileReference, eType == ENT_FileLink, false, bValid);
}

// ---- the shown file and its marks ------------------------------------------------

void ProjectController::selectShowedFile(const SSelectShowedFile& record)
{
    // wx allows its windows and menus to be touched from the main thread alone, so the core's
    // messages must be brought there before they reach these handlers.
    wxASSERT(wxIsMainThread());
    // Both fields are set before the title is built, because ShowFileTitle reads them instead of
    // taking arguments.
    m_iCurOpenFileId = record.iFileID;
    m_bCurFileModified = record.bModified;
    // The id goes too, or a later mark of that file would name it.
    if (record.iFileID == -1)
    {
        ResetTitle();
        return;
    }
    const int iItem = openItemWithId(record.iFileID);
    // A file may be shown before its open item arrives. Then there is nothing to mark here, and
    // ShowFileTitle falls back to the project tree's row.
    if (iItem >= 0)
    {
        // addOpenFile gives one record to both this list and the open-files row, so changing it
        // here changes the row as well and the view needs just a refresh of its looks.
        ProjectNodeData& item = *m_OpenFileItems[static_cast<size_t>(iItem)].pRecord;
        item.setIsModified(record.bModified);
        const ENodeType eType = item.nodeType();
        item.setImage(iconForPath(item.filename(), record.bModified, false, eType == ENT_FileReference,
                                  eType == ENT_FileLink, false, item.isValid()));
        RefreshLooks(m_pOpenFilesOutlineView);
    }
    ShowFileTitle();
}

void ProjectController::changeModifyState(const SChangeModifyState& record)
{
    wxASSERT(wxIsMainThread());
    if (record.iFileID == -1)
    {
        ResetTitle();
        return;
    }
    // The mark is kept in several records: the open item, the project tree's rows and the
    // files-by-type rows. They are brought up to date one after another, and the title comes last.
    const int iItem = openItemWithId(record.iFileID);
    if (iItem >= 0)
    {
        ProjectNodeData& item = *m_OpenFileItems[static_cast<size_t>(iItem)].pRecord;
        item.setIsModified(record.bModified);
        item.setImage(iconForPath(item.filename(), record.bModified, false, item.nodeType() == ENT_FileReference,
                                  item.nodeType() == ENT_FileLink, false, item.isValid()));
    }
    const std::vector<ProjectTreeNode*> rows = projectFileNodesWithId(record.iFileID);
    // Stays empty until a file row that is not an image gets a new icon. Its IsOk() later decides
    // whether the other two trees receive that icon.
    wxBitmap icon;
    for (ProjectTreeNode* pRow : rows)
    {
        ProjectNodeData& row = *pRow->Record();
        row.setIsModified(record.bModified);
        // An image keeps the picture it has; its record still takes the modified flag, which is
        // set above this test.
        if (row.isImage() || !row.isFile())
            continue;
        icon = iconForPath(row.filename(), record.bModified, false, row.nodeType() == ENT_FileReference,
                           row.nodeType() == ENT_FileLink, false, row.isValid());
        row.setImage(icon);
    }
    Reload(m_pProjectOutlineView);
    RefreshLooks(m_pProjectOutlineView);
    if (icon.IsOk())
    {
        // Some files-by-type rows are not built yet, so the icon is kept under the file's id, and
        // AddPendingTypeRows puts it on the row when it makes it.
        if (!m_PendingTypeRows.empty())
            m_PendingTypeIcons[record.iFileID] = icon;
        // Walks the root directly and not through FileTypeRoot(), so a mere mark does not force
        // the waiting rows to be built.
        for (FileTypeTreeNode* pTop : m_pFileTypeRootTreeNode->Snapshot())
            for (FileTypeTreeNode* pCategory : pTop->Snapshot())
                for (FileTypeTreeNode* pFile : pCategory->Snapshot())
                    if ((*pFile)->isFile() && (*pFile)->itemId() == record.iFileID)
                    {
                        (*pFile)->setImage(icon);
                        // Ends the search of this one category; the remaining categories and
                        // projects are still looked through.
                        break;
                    }
        for (ProjectTreeNode* pTop : m_pOpenFilesRootTreeNode->Snapshot())
            for (ProjectTreeNode* pFile : pTop->Snapshot())
                if ((*pFile)->isFile() && (*pFile)->itemId() == record.iFileID)
                    (*pFile)->setImage(icon);
    }
    Reload(m_pFileTypeOutlineView);
    RefreshLooks(m_pFileTypeOutlineView);
    Reload(m_pOpenFilesOutlineView);
    RefreshLooks(m_pOpenFilesOutlineView);
    // The rows are done for whichever file was named; the title changes just when that file is the
    // shown one.
    if (record.iFileID != m_iCurOpenFileId)
        return;
    // Must come before ShowFileTitle, which takes the "*" from this field.
    m_bCurFileModified = record.bModified;
    ShowFileTitle();
}

void ProjectController::changeItemValidState(const SChangeItemValidState& record)
{
    wxASSERT(wxIsMainThread());
    // The record's node type decides which rows are searched, as files and folders are looked up
    // separately. Other kinds change no row.
    if (IsFileKind(record.nodeType))
        for (ProjectTreeNode* pRow : projectFileNodesWithId(record.iNodeID))
        {
            ProjectNodeData& row = *pRow->Record();
            // A new icon is needed just when a missing file comes back. In the other direction the
            // old icon stays and ProjectRowLooks turns the row red. The test needs the old state,
            // so it has to run before setIsValid.
            if (record.bValid && !row.isValid())
                row.setImage(iconForPath(row.filename(), row.isModified(), false,
                                         record.nodeType == ENT_FileReference, record.nodeType == ENT_FileLink,
                                         false, true));
            row.setIsValid(record.bValid);
        }
    else if (IsFolderKind(record.nodeType))
        for (ProjectTreeNode* pRow : projectFolderNodesWithId(record.iNodeID))
            (*pRow)->setIsValid(record.bValid);
    Reload(m_pProjectOutlineView);
    // The red colour is worked out from the record's valid flag, so the looks must be asked for
    // again once the flags are set.
    RefreshLooks(m_pProjectOutlineView);
}

// ---- renames ------------------------------------------------------------------------

void ProjectController::renameFile(const SRenameFile& record)
{
    wxASSERT(wxIsMainThread());
    if (record.iFileID == -1)
    {
        ResetTitle();
        return;
    }
    const wxString path = CoreText(record.sPath);
    // The name is cut from the new path, so renaming to "/site/new.html" sets "new.html" in the
    // list, the menu and the trees alike.
    const wxString name = NameOfPath(path);
    const int iItem = openItemWithId(record.iFileID);
    if (iItem >= 0)
    {
        // This record is also the one behind the open-files row, which is why the loop over that
        // tree below reloads names without setting them.
        ProjectNodeData& item = *m_OpenFileItems[static_cast<size_t>(iItem)].pRecord;
        item.setFilename(path);
        item.setName(name);
        // A file's place in m_OpenFileItems is also its place in the menu. The bound keeps the
        // lookup inside the menu should the two differ in length.
        if (m_pOpenFilesMenu && static_cast<size_t>(iItem) < m_pOpenFilesMenu->GetMenuItemCount())
        {
            wxMenuItem* pMenuItem = m_pOpenFilesMenu->FindItemByPosition(static_cast<size_t>(iItem));
            pMenuItem->SetHelp(path);
            // An ampersand in a menu label marks a shortcut letter, so it has to be doubled:
            // "a&b.html" is passed as "a&&b.html". The help text above takes the path as it is.
            pMenuItem->SetItemLabel(wxControl::EscapeMnemonics(name));
        }
    }
    bool bModified = false;
    ENodeType eType = ENT_File;
    bool bValid = true;
    for (ProjectTreeNode* pRow : projectFileNodesWithId(record.iFileID))
    {
        (*pRow)->setFilename(path);
        (*pRow)->setName(name);
        bModified = (*pRow)->isModified();
        eType = (*pRow)->nodeType();
        bValid = (*pRow)->isValid();
        ReloadNameOf(m_pProjectOutlineView, pRow);
    }
    Reload(m_pProjectOutlineView);
    // FileTypeRoot() builds the waiting rows first. They were kept with the old path, so they must
    // exist before this loop can give them the new one.
    for (FileTypeTreeNode* pTop : FileTypeRoot().Snapshot())
        for (FileTypeTreeNode* pCategory : pTop->Snapshot())
            for (FileTypeTreeNode* pFile : pCategory->Snapshot())
                if ((*pFile)->isFile() && (*pFile)->itemId() == record.iFileID)
                {
                    (*pFile)->setFilename(path);
                    (*pFile)->setName(name);
                    ReloadNameOf(m_pFileTypeOutlineView, pFile);
                    break;
                }
    Reload(m_pFileTypeOutlineView);
    for (ProjectTreeNode* pTop : m_pOpenFilesRootTreeNode->Snapshot())
        for (ProjectTreeNode* pFile : pTop->Snapshot())
            if ((*pFile)->itemId() == record.iFileID)
                ReloadNameOf(m_pOpenFilesOutlineView, pFile);
    Reload(m_pOpenFilesOutlineView);
    // Runs after the records are changed, since the title is read from them.
    if (record.iFileID == m_iCurOpenFileId)
        ShowFileTitle();
}

void ProjectController::renameFolder(const SRenameFolder& record)
{
    wxASSERT(wxIsMainThread());
    const wxString path = CoreText(record.sPath);
    // Touches the folder's own rows and not the paths recorded for the rows beneath it.
    for (ProjectTreeNode* pRow : projectFolderNodesWithId(record.iFolderID))
    {
        (*pRow)->setFilename(path);
        (*pRow)->setName(NameOfPath(path));
        ReloadNameOf(m_pProjectOutlineView, pRow);
    }
    Reload(m_pProjectOutlineView);
}

void ProjectController::renameProject(const SRenameProject& record)
{
    wxASSERT(wxIsMainThread());
    // The project tree decides: a project without a row there changes nothing in the other two
    // trees either.
    ProjectTreeNode* pRow = projectNodeWithId(record.iProjectID);
    if (!pRow)
        return;
    const wxString path = CoreText(record.sProjectPath);
    const wxString name = CoreText(record.sProjectName);
    (*pRow)->setFilename(path);
    (*pRow)->setName(name);
    Reload(m_pProjectOutlineView);
    // No row here may mean that the project's files are still waiting. That needs no care, because
    // AddFileTypeProjectRow takes the path from the project tree, which is already changed above.
    if (FileTypeTreeNode* pTypeRow = FileTypeProjectRow(record.iProjectID))
    {
        (*pTypeRow)->setFilename(path);
        (*pTypeRow)->setName(name);
    }
    Reload(m_pFileTypeOutlineView);
    if (ProjectTreeNode* pOpenRow = OpenFilesProjectRow(record.iProjectID))
    {
        (*pOpenRow)->setFilename(path);
        (*pOpenRow)->setName(name);
    }
    Reload(m_pOpenFilesOutlineView);
    // Through the current title, so that the next resize keeps the new name.
    if (m_iCurOpenFileId != -1 && fileNodeInProject(record.iProjectID, m_iCurOpenFileId) != nullptr)
        ShowFileTitle();
}

// ---- selection requests --------------------------------------------------------------

void ProjectController::showAndSelectFile(int iFileId, int inProject)
{
    wxASSERT(wxIsMainThread());
    // The same file can have rows in several projects, so the project id picks the one to show.
    ProjectTreeNode* pRow = fileNodeInProject(inProject, iFileId);
    if (!pRow || !m_pProjectOutlineView)
        return;
    // Collects the closed ancestors from the inside out, stopping at the first open one or below
    // the root.
    std::vector<ProjectTreeNode*> collapsed;
    for (ProjectTreeNode* pUp = pRow->Parent(); pUp && pUp != m_pProjectRootTreeNode.get(); pUp = pUp->Parent())
    {
        const wxTreeItemId item = m_pProjectOutlineView->itemOfNode(pUp);
        if (item.IsOk() && m_pProjectOutlineView->IsExpanded(item))
            break;
        collapsed.push_back(pUp);
    }
    // Opens them from the outside in. For a file in folder B within folder A of project P, all
    // closed, the list is B, A, P and the order of opening is P, A, B.
    for (auto it = collapsed.rbegin(); it != collapsed.rend(); ++it)
        m_pProjectOutlineView->expandNode(*it);
    SelectAlone(m_pProjectOutlineView, pRow);
    if (!m_pOpenFilesOutlineView)
        return;
    // The open-files tree is searched by file id alone. Should several rows match, the last stays
    // selected, since SelectAlone clears the selection first.
    for (ProjectTreeNode* pTop : m_pOpenFilesRootTreeNode->Snapshot())
        for (ProjectTreeNode* pFile : pTop->Snapshot())
            if ((*pFile)->itemId() == iFileId)
                SelectAlone(m_pOpenFilesOutlineView, pFile);
}

void ProjectController::SelectAlone(POutlineView* pView, const ProjectTreeNode* pRow)
{
    // Without a row in the view the method leaves the present selection as it was.
    const wxTreeItemId item = pView->rowOfNode(pRow);
    if (!item.IsOk())
        return;
    // Clearing comes first, or the row would merely join the rows already selected. The focus then
    // follows the selection.
    pView->UnselectAll();
    pView->SelectItem(item);
    pView->SetFocusedItem(item);
}

void ProjectController::deselectAll()
{
    // Clears the project tree's selection; the other views keep theirs.
    if (m_pProjectOutlineView)
        m_pProjectOutlineView->UnselectAll();
}

void ProjectController::selectFirstProject()
{
    // Without a project the header of the non-project files is the fallback, and if that is absent
    // too the selection stays unchanged.
    ProjectTreeNode* pRow = findFirstProject();
    if (!pRow)
        pRow = HeaderIn(*m_pProjectRootTreeNode, kNonProjectFilesHeader);
    if (pRow && m_pProjectOutlineView)
        SelectAlone(m_pProjectOutlineView, pRow);
}
