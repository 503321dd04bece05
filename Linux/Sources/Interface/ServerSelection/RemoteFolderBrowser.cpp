/*
 * Lets the user pick a server and walk its remote folders in a second table. Choosing a server,
 * opening a folder or going up first moves m_Path, then serverDirectoryListing starts a request,
 * whose answer comes back through loadFileInfoList or treatFail. Both end in reloadDirectoryTable,
 * which closes the listing and shows the rows. m_bListing tells whether an answer is still
 * awaited, and m_lTaskID holds the task that can be cancelled, or -1. Row numbers in both tables
 * are indexes into m_pServersArray and m_pDirectoriesArray, so each array and its table must be
 * brought back in step after a change.
 */
#include "RemoteFolderBrowser.h"

#include "CoreText.h"
#include "DirectoryTableModel.h"
#include "IconCache.h"
#include "ServerListRules.h"
#include "ServerWindowsNeighbours.h"

#include <wx/activityindicator.h>
#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace
{
// Icons are asked of the desktop once per extension, for every browser.
IconCache& BrowserIcons()
{
    static IconCache cache(std::make_unique<ThemeIconProvider>());
    return cache;
}

const char* const kFailText = "Failed to access folder. Please check your server settings";
// serverDirectoryListing puts the server's shown name in place of "%@".
const char* const kProgressText = "Retrieving remote directory list in server %@";
const char* const kUpTip = "Enclosing Folder (Backspace)";
} // namespace

RemoteFolderBrowser::RemoteFolderBrowser(wxWindow* pParent, bool bMultipleSelection)
    : wxPanel(pParent), m_pNeighbours(&ServerWindowsNeighbours::Default())
{
    m_pServers = new wxDataViewListCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(180, 260), wxDV_SINGLE);
    m_pServers->AppendTextColumn("Servers", wxDATAVIEW_CELL_INERT, 170);
    m_pDirectories = new wxDataViewCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(340, 260),
                                        bMultipleSelection ? wxDV_MULTIPLE : wxDV_SINGLE);
    m_pModel = new DirectoryTableModel(m_pDirectoriesArray);
    m_pDirectories->AssociateModel(m_pModel);
    // AssociateModel took its own reference, so giving up this one leaves the control as owner.
    // m_pModel stays valid as long as the control lives.
    m_pModel->DecRef();
    m_pDirectories->AppendIconTextColumn("Name", 0, wxDATAVIEW_CELL_INERT, 320);
    m_pRemoteLabel = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                      wxST_ELLIPSIZE_MIDDLE | wxST_NO_AUTORESIZE);
    m_pUpButton = new wxBitmapButton(this, wxID_ANY, wxArtProvider::GetBitmapBundle(wxART_GO_UP, wxART_BUTTON));
    m_pUpButton->SetToolTip(kUpTip);
    // Above the list, so before it for Tab.
    m_pUpButton->MoveBeforeInTabOrder(m_pDirectories);
    m_pProgressIndicator = new wxActivityIndicator(this);
    m_pProgressLabel = new wxStaticText(this, wxID_ANY, wxEmptyString);
    layout();

    m_pServers->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, &RemoteFolderBrowser::OnServerSelection, this);
    m_pDirectories->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, &RemoteFolderBrowser::OnDirectorySelection, this);
    m_pDirectories->Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED, &RemoteFolderBrowser::OnDirectoryActivated, this);
    // The char hook comes before the list's own key handling, so Backspace and Alt+Up can be taken
    // here first.
    m_pDirectories->Bind(wxEVT_CHAR_HOOK, &RemoteFolderBrowser::OnDirectoryKey, this);
    m_pUpButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { upperLevel(); });
    showProgress(false);
    checkEnabledControls();
}

// The folder table's model reads this object's rows: the table goes first.
RemoteFolderBrowser::~RemoteFolderBrowser()
{
    DestroyChildren();
}

void RemoteFolderBrowser::layout()
{
    auto* pFolders = new wxBoxSizer(wxVERTICAL);
    auto* pPathRow = new wxBoxSizer(wxHORIZONTAL);
    pPathRow->Add(m_pUpButton, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    // The label takes the spare width and does not resize to its text, so a long path is shortened
    // in the middle instead of widening the row.
    pPathRow->Add(m_pRemoteLabel, 1, wxALIGN_CENTER_VERTICAL);
    pFolders->Add(pPathRow, 0, wxEXPAND | wxBOTTOM, 4);
    pFolders->Add(m_pDirectories, 1, wxEXPAND);
    auto* pProgress = new wxBoxSizer(wxHORIZONTAL);
    pProgress->Add(m_pProgressIndicator, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    pProgress->Add(m_pProgressLabel, 1, wxALIGN_CENTER_VERTICAL);
    pFolders->Add(pProgress, 0, wxEXPAND | wxTOP, 4);
    auto* pTables = new wxBoxSizer(wxHORIZONTAL);
    pTables->Add(m_pServers, 0, wxEXPAND | wxRIGHT, 8);
    pTables->Add(pFolders, 1, wxEXPAND);
    auto* pColumn = new wxBoxSizer(wxVERTICAL);
    pColumn->Add(pTables, 1, wxEXPAND | wxALL, 10);
    SetSizer(pColumn);
}

void RemoteFolderBrowser::setNeighbours(ServerWindowsNeighbours* pNeighbours)
{
    // Null goes back to the default. Only the pointer is kept, so the object passed in must
    // outlive its use here.
    m_pNeighbours = pNeighbours != nullptr ? pNeighbours : &ServerWindowsNeighbours::Default();
}

// ---------------------------------------------------------------- servers

void RemoteFolderBrowser::fillServers(std::vector<ServerInfo> vServers)
{
    // Sorting comes before the rows are added, because a table row is later used as an index into
    // m_pServersArray. Rows already in the array stay ahead of the new ones.
    SortServers(vServers);
    for (const ServerInfo& server : vServers)
        addServerToTable(server);
    reloadServerTable();
}

void RemoteFolderBrowser::addServerToTable(const ServerInfo& server)
{
    // Changes the array alone; the table shows the server after reloadServerTable.
    m_pServersArray.emplace_back(server);
}

void RemoteFolderBrowser::clearServersList()
{
    m_pServersArray.clear();
}

void RemoteFolderBrowser::reloadServerTable()
{
    m_pServers->DeleteAllItems();
    // Rows are appended in array order, one value each for the single column, which keeps row
    // numbers and indexes equal.
    for (const ServerItem& row : m_pServersArray)
        m_pServers->AppendItem(wxVector<wxVariant>(1, wxVariant(CoreText(ShownName(row.m_pServerName)))));
}

void RemoteFolderBrowser::selectServerRow(int iRow)
{
    if (iRow < 0 || iRow >= m_pServers->GetItemCount())
        return;
    m_pServers->SelectRow(static_cast<unsigned>(iRow));
    m_pServers->EnsureVisible(m_pServers->RowToItem(iRow));
}

const ServerItem* RemoteFolderBrowser::selectedServer() const
{
    const int iRow = m_pServers->GetSelectedRow();
    // No selection gives a negative row. The upper check covers an array that was cleared while
    // the table still has its old rows. The pointer returned holds only until m_pServersArray
    // changes.
    if (iRow < 0 || iRow >= static_cast<int>(m_pServersArray.size()))
        return nullptr;
    return &m_pServersArray[static_cast<size_t>(iRow)];
}

bool RemoteFolderBrowser::isHosted() const
{
    // Goes by m_iServerID and not by the table's selection, so the id must be set before a listing
    // asks for its path.
    return std::any_of(m_pServersArray.begin(), m_pServersArray.end(), [this](const ServerItem& row)
                       { return row.m_iServerId == m_iServerID && row.m_iProtocol == kHostedProtocol; });
}

void RemoteFolderBrowser::OnServerSelection(wxDataViewEvent&)
{
    tableClick();
}

void RemoteFolderBrowser::tableClick()
{
    const ServerItem* pServer = selectedServer();
    if (pServer == nullptr)
    {
        // Cancelling comes first, since the wipe ends in reloadDirectoryTable, which forgets the
        // task id without cancelling the task.
        cancelListing();
        wipePreviousSelection();
        return;
    }
    m_bAnySelection = true;
    // The array and the model's row count are emptied together, so the former server's folders are
    // not shown while the new listing runs.
    clearDirectoryList();
    m_pModel->Reset(0);
    m_iServerID = pServer->m_iServerId;
    m_Path.serverRoot(pServer->m_iProtocol == kHostedProtocol);
    checkEnabledControls();
    serverDirectoryListing();
}

// ---------------------------------------------------------------- listing

void RemoteFolderBrowser::cancelListing()
{
    // -1 stands for no task, so calling this with nothing running is harmless.
    if (m_lTaskID != -1)
        neighbours().CancelOperation(m_lTaskID);
    m_lTaskID = -1;
    // With the flag down, loadFileInfoList and treatFail return at once.
    m_bListing = false;
}

void RemoteFolderBrowser::serverDirectoryListing()
{
    // A new request replaces the one before it, so one task id is enough.
    cancelListing();
    showProgress(true);
    wxString progress = kProgressText;
    const ServerItem* pServer = selectedServer();
    progress.Replace("%@", pServer != nullptr ? CoreText(ShownName(pServer->m_pServerName)) : wxString());
    m_pProgressLabel->SetLabelText(progress);
    // The list and the up button are off while the answer is awaited, so the path cannot be moved
    // under a running request. reloadDirectoryTable turns them on again.
    m_pDirectories->Disable();
    m_pUpButton->Disable();
    m_pRemoteLabel->Hide();
    // This may also strip the leading slash from the stored path, so later moves start from the
    // form that was listed.
    const std::string path = m_Path.listingPath(isHosted(), emptyPathIsRoot());
    // Raised before the call, because an answer that comes inside startListing would otherwise be
    // dropped.
    m_bListing = true;
    long lTaskId = -1;
    // A listing that cannot start would never answer: it fails at once.
    if (!startListing(path, lTaskId))
    {
        treatFail();
        return;
    }
    // The answer may already have come inside the call.
    if (m_bListing)
        m_lTaskID = lTaskId;
    Layout();
}

void RemoteFolderBrowser::loadFileInfoList(const std::vector<FtpFileInfo>& files)
{
    if (!m_bListing)
        return;
    // The rows are replaced and not merged. Until the reload tells the model the new count, its
    // range check covers rows that are gone.
    clearDirectoryList();
    m_pDirectoriesArray.reserve(files.size());
    for (const FtpFileInfo& entry : files)
        addDirectoryToTable(entry);
    reloadDirectoryTable();
}

void RemoteFolderBrowser::treatFail()
{
    if (!m_bListing)
        return;
    // The wipe empties the array, so it must come before the failure row is added. It also drops
    // the chosen server, so the last reload keeps the path label hidden and the up button
    // disabled.
    wipePreviousSelection();
    DirectoryItem row;
    row.m_pImage = wxArtProvider::GetBitmapBundle(wxART_WARNING, wxART_LIST, wxSize(16, 16));
    row.m_pDirectoryName = kFailText;
    row.m_bIsFail = true;
    m_pDirectoriesArray.push_back(row);
    reloadDirectoryTable();
}

// ---------------------------------------------------------------- folder rows

void RemoteFolderBrowser::clearDirectoryList()
{
    m_pDirectoriesArray.clear();
}

DirectoryItem RemoteFolderBrowser::folderRow(const wxString& name)
{
    // The folder icon is looked up for the first folder row and then reused for the rest.
    if (!m_FolderIcon.IsOk())
        m_FolderIcon = BrowserIcons().iconForPath(wxString(), false, false, false, false, true, true);
    DirectoryItem row;
    row.m_pImage = m_FolderIcon;
    row.m_pDirectoryName = name;
    row.m_bIsDir = true;
    return row;
}

void RemoteFolderBrowser::addDirectoryToTable(const FtpFileInfo& entry)
{
    const wxString name(entry.GetName());
    // A site is drawn as a folder, though it may not be one by its own flag.
    const bool bFolder = entry.IsFolder() || entry.IsSite();
    DirectoryItem row = bFolder ? folderRow(name) : DirectoryItem();
    if (!bFolder)
    {
        row.m_pImage = fileIcon(entry.GetName());
        row.m_pDirectoryName = name;
    }
    // Overwrites the true set by folderRow. A site that is not a folder can still be opened
    // through m_bIsSlug, while a link can be opened only when the entry also counts as a folder or
    // site.
    row.m_bIsDir = entry.IsFolder();
    row.m_bIsLink = entry.IsLink();
    row.m_bIsSlug = entry.IsSite();
    row.m_lSize = entry.GetSize();
    m_pDirectoriesArray.push_back(std::move(row));
}

const wxBitmapBundle& RemoteFolderBrowser::fileIcon(const std::wstring& name)
{
    const size_t uDot = name.rfind(L'.');
    // "a.tar.gz" gives ".gz", "README" gives the empty key, and ".profile" is an extension as a
    // whole. Case counts, so ".JPG" and ".jpg" get separate entries.
    const std::wstring extension = uDot == std::wstring::npos ? std::wstring() : name.substr(uDot);
    auto it = m_IconsByExtension.find(extension);
    if (it == m_IconsByExtension.end())
    {
        // The made-up name "x" plus the extension keeps the cached icon free of any one file's
        // name.
        const wxBitmap icon =
            BrowserIcons().iconForPath(wxString("x") + wxString(extension), false, false, false, false, false, true);
        it = m_IconsByExtension.emplace(extension, wxBitmapBundle(icon)).first;
    }
    return it->second;
}

void RemoteFolderBrowser::reloadDirectoryTable()
{
    // The listing is over, so the id is dropped without a cancel.
    m_lTaskID = -1;
    m_bListing = false;
    showProgress(false);
    m_pDirectories->Enable();
    if (m_bAnySelection)
    {
        const wxString shown = CoreText(m_Path.remotePath());
        // At the root the shown path is empty, and "/" stands in for it.
        m_pRemoteLabel->SetLabelText(shown.empty() ? wxString("/") : shown);
        m_pRemoteLabel->Show();
    }
    m_pUpButton->Enable(m_bAnySelection && m_Path.level() > 0);
    // The model holds no rows of its own; a new count is all it needs to read the array afresh.
    m_pModel->Reset(static_cast<unsigned>(m_pDirectoriesArray.size()));
    // A selection left from the old rows would now point at other entries.
    m_pDirectories->UnselectAll();
    if (!m_pDirectoriesArray.empty())
        m_pDirectories->EnsureVisible(m_pModel->GetItem(0));
    // Runs after the rows and controls are set. A failed listing gets here twice, first with no
    // rows and then with the failure row.
    directoryTableReloaded();
    Layout();
}

void RemoteFolderBrowser::wipePreviousSelection()
{
    clearDirectoryList();
    reloadDirectoryTable();
    m_pServers->UnselectAll();
    m_bAnySelection = false;
    m_iServerID = -1;
    m_Path.clear();
    // Hidden last, because the reload above shows the label again while m_bAnySelection is still
    // true.
    m_pRemoteLabel->Hide();
}

void RemoteFolderBrowser::checkEnabledControls()
{
    m_pDirectories->Enable(m_bAnySelection);
    // Going up needs a chosen server, no open listing and a level above 0.
    m_pUpButton->Enable(m_bAnySelection && !m_bListing && m_Path.level() > 0);
    m_pRemoteLabel->Show(m_bAnySelection);
}

void RemoteFolderBrowser::showProgress(bool bShow)
{
    if (bShow)
        m_pProgressIndicator->Start();
    else
        m_pProgressIndicator->Stop();
    m_pProgressIndicator->Show(bShow);
    m_pProgressLabel->Show(bShow);
}

// ---------------------------------------------------------------- walking and selecting

void RemoteFolderBrowser::OnDirectoryActivated(wxDataViewEvent& event)
{
    if (event.GetItem().IsOk())
        directoryDoubleClick(static_cast<int>(m_pModel->GetRow(event.GetItem())));
}

void RemoteFolderBrowser::directoryDoubleClick(int iRow)
{
    if (iRow < 0 || iRow >= static_cast<int>(m_pDirectoriesArray.size()))
        return;
    const DirectoryItem& row = m_pDirectoriesArray[static_cast<size_t>(iRow)];
    // Plain files and the failure row have neither flag, so activating them does nothing.
    if (!row.isWalkable())
        return;
    // A link row is a folder too, so this test comes first; entering "www -> /srv/www" as a name
    // would put the arrow into the path.
    if (row.m_bIsLink)
        m_Path.link(row.m_pDirectoryName.utf8_string());
    else
        m_Path.enter(row.m_pDirectoryName.utf8_string());
    // The row reference must not be used after this call, since an answer that comes inside it
    // clears the array.
    serverDirectoryListing();
}

// The folder lists show no "." and ".." rows: the button above the list and
// Backspace go up a level.
void RemoteFolderBrowser::upperLevel()
{
    // RemoteBrowserPath::upper lowers the level without a check, so this test keeps it from going
    // below 0.
    if (!m_bAnySelection || m_bListing || m_Path.level() <= 0)
        return;
    m_Path.upper();
    serverDirectoryListing();
}

void RemoteFolderBrowser::OnDirectoryKey(wxKeyEvent& event)
{
    const bool bAltUp = event.GetKeyCode() == WXK_UP && event.GetModifiers() == wxMOD_ALT;
    // Modifiers must match exactly, so Ctrl+Backspace is passed on. A matching key is consumed
    // even when there is no level to go up to.
    if ((event.GetKeyCode() == WXK_BACK && event.GetModifiers() == wxMOD_NONE) || bAltUp)
        upperLevel();
    else
        event.Skip();
}

// Rows that may not be selected are taken out of the selection again.
void RemoteFolderBrowser::OnDirectorySelection(wxDataViewEvent&)
{
    wxDataViewItemArray items;
    m_pDirectories->GetSelections(items);
    // The loop runs over a copy of the selection, so unselecting inside it does not disturb it.
    for (const wxDataViewItem& item : items)
    {
        const unsigned uRow = m_pModel->GetRow(item);
        if (uRow < m_pDirectoriesArray.size() && !canSelect(m_pDirectoriesArray[uRow]))
            m_pDirectories->Unselect(item);
    }
}

void RemoteFolderBrowser::selectDirectoryRow(int iRow)
{
    if (iRow < 0 || iRow >= static_cast<int>(m_pDirectoriesArray.size()))
        return;
    const wxDataViewItem item = m_pModel->GetItem(static_cast<unsigned>(iRow));
    // canSelect is not asked here; selectedDirectoryRows leaves out a row it refuses.
    m_pDirectories->Select(item);
    m_pDirectories->EnsureVisible(item);
}

std::vector<int> RemoteFolderBrowser::selectedDirectoryRows() const
{
    wxDataViewItemArray items;
    m_pDirectories->GetSelections(items);
    std::vector<int> vRows;
    for (const wxDataViewItem& item : items)
    {
        const unsigned uRow = m_pModel->GetRow(item);
        if (uRow < m_pDirectoriesArray.size() && canSelect(m_pDirectoriesArray[uRow]))
            vRows.push_back(static_cast<int>(uRow));
    }
    // The control's selection order need not be the table's, so sorting gives the rows from top to
    // bottom.
    std::sort(vRows.begin(), vRows.end());
    return vRows;
}
