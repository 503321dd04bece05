#pragma once

#include "DirectoryItem.h"
#include "FtpFileInfo.h"
#include "RemoteBrowserPath.h"
#include "ServerItem.h"

#include <wx/panel.h>

#include <string>
#include <unordered_map>
#include <vector>

class DirectoryTableModel;
class ServerWindowsNeighbours;
class wxActivityIndicator;
class wxButton;
class wxDataViewCtrl;
class wxDataViewEvent;
class wxDataViewListCtrl;
class wxKeyEvent;
class wxStaticText;

// What both remote folder browsers share: the server table, the folder table
// and the walk through a server's folders. The window around it adds its
// buttons and says which listing it starts.
class RemoteFolderBrowser : public wxPanel
{
public:
    RemoteFolderBrowser(wxWindow* pParent, bool bMultipleSelection);
    ~RemoteFolderBrowser() override;

    void setInterfaceID(int iInterfaceId) { m_iInterfaceId = iInterfaceId; }
    // Null puts back the default.
    void setNeighbours(ServerWindowsNeighbours* pNeighbours);

    // ---- remote codes -------------------------------------------------------
    virtual void loadFileInfoList(const std::vector<FtpFileInfo>& files);
    void treatFail();

    // ---- operations ----------------------------------------------------------
    void addServerToTable(const ServerInfo& server);
    void clearServersList();
    void clearDirectoryList();
    void reloadServerTable();
    void reloadDirectoryTable();
    void wipePreviousSelection();
    void addDirectoryToTable(const FtpFileInfo& entry);
    void checkEnabledControls();
    void serverDirectoryListing();
    // A click in the server table, on its selected row or on none.
    void tableClick();
    void directoryDoubleClick(int iRow);
    // Lists the folder that holds the one listed, from below the root.
    void upperLevel();
    // Cancels the running listing, if any.
    void cancelListing();

    // ---- for the window and its tests --------------------------------------
    wxDataViewListCtrl* serverTable() const { return m_pServers; }
    wxDataViewCtrl* directoryTable() const { return m_pDirectories; }
    wxStaticText* remoteLabel() const { return m_pRemoteLabel; }
    wxButton* upButton() const { return m_pUpButton; }
    wxStaticText* progressLabel() const { return m_pProgressLabel; }
    wxActivityIndicator* progressIndicator() const { return m_pProgressIndicator; }
    const std::vector<ServerItem>& servers() const { return m_pServersArray; }
    const std::vector<DirectoryItem>& directories() const { return m_pDirectoriesArray; }
    // The selected folder rows in row order.
    std::vector<int> selectedDirectoryRows() const;
    const RemoteBrowserPath& path() const { return m_Path; }
    int serverID() const { return m_iServerID; }
    long taskID() const { return m_lTaskID; }
    bool isListing() const { return m_bListing; }
    void selectDirectoryRow(int iRow);
    void selectServerRow(int iRow);

protected:
    // Starts the window's kind of listing of the path.
    virtual bool startListing(const std::string& sPath, long& lTaskId) = 0;
    // The hosted service's root is listed as "/" when the path is empty.
    virtual bool emptyPathIsRoot() const { return false; }
    // After the folder table was shown again.
    virtual void directoryTableReloaded() {}
    virtual bool canSelect(const DirectoryItem& row) const { return row.isSelectable(); }

    // Sorts the servers and makes a row of each.
    void fillServers(std::vector<ServerInfo> vServers);
    // The selected server row, null when none.
    const ServerItem* selectedServer() const;
    bool isHosted() const;

    ServerWindowsNeighbours& neighbours() const { return *m_pNeighbours; }

    int m_iInterfaceId = -1;
    int m_iServerID = -1;
    bool m_bAnySelection = false;
    long m_lTaskID = -1;
    RemoteBrowserPath m_Path;
    std::vector<ServerItem> m_pServersArray;
    std::vector<DirectoryItem> m_pDirectoriesArray;

private:
    void layout();
    void showProgress(bool bShow);
    void OnServerSelection(wxDataViewEvent& event);
    void OnDirectorySelection(wxDataViewEvent& event);
    void OnDirectoryActivated(wxDataViewEvent& event);
    void OnDirectoryKey(wxKeyEvent& event);
    // A folder row with the folder icon.
    DirectoryItem folderRow(const wxString& name);
    // The icon of a file name's extension, asked for once per extension.
    const wxBitmapBundle& fileIcon(const std::wstring& name);

    wxDataViewListCtrl* m_pServers = nullptr;
    wxDataViewCtrl* m_pDirectories = nullptr;
    DirectoryTableModel* m_pModel = nullptr;
    wxStaticText* m_pRemoteLabel = nullptr;
    wxButton* m_pUpButton = nullptr;
    wxActivityIndicator* m_pProgressIndicator = nullptr;
    wxStaticText* m_pProgressLabel = nullptr;
    ServerWindowsNeighbours* m_pNeighbours;
    // An answer is taken only while a listing of this window runs.
    bool m_bListing = false;
    wxBitmapBundle m_FolderIcon;
    std::unordered_map<std::wstring, wxBitmapBundle> m_IconsByExtension;
};
