#pragma once

#include "RemoteFolderBrowser.h"
#include "SRemoteCodeRecords.h"

class wxButton;

// The server and remote folder a project publishes to.
class ProjectServerConfigurationController : public RemoteFolderBrowser
{
public:
    explicit ProjectServerConfigurationController(wxWindow* pParent);

    void setDialogInfo(const SShowProjectServersConfDialog& record);
    void loadFileInfoList(const std::vector<FtpFileInfo>& files) override;

    void setInitialServerConfiguration(int iServerId);
    void setInitialRemoteConfiguration(const std::string& path);
    void hasInitialConfiguration();
    void checkInitialConfigurationDirectory();

    // Each asks the window to close when it has done its part.
    void okClick();
    void cancelClick();
    void toServerManagement();

    wxButton* okButton() const { return m_pOKButton; }
    wxButton* cancelButton() const { return m_pCancelButton; }
    wxButton* serverManagementButton() const { return m_pPToServerManagement; }
    const std::string& initialDirectory() const { return m_sInitialDirectory; }

protected:
    bool startListing(const std::string& sPath, long& lTaskId) override;
    bool emptyPathIsRoot() const override { return true; }
    // Only folders and sites are a place to publish to.
    bool canSelect(const DirectoryItem& row) const override { return row.isSelectable() && row.isWalkable(); }

private:
    void closeWindow();

    wxButton* m_pPToServerManagement = nullptr;
    wxButton* m_pOKButton = nullptr;
    wxButton* m_pCancelButton = nullptr;
    bool m_bHasInitialConf = false;
    std::string m_sInitialDirectory;
};
