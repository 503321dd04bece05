#pragma once

#include "SRemoteCodeRecords.h"
#include "ServerItem.h"

#include <wx/frame.h>

#include <vector>

class ProjectController;
class ServerWindowsNeighbours;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxDataViewListCtrl;
class wxStaticText;
class wxTextCtrl;

// The server management window: the publishing servers, edited in place and
// written back when the window closes after a good nickname check.
class ServerSelectionController : public wxFrame
{
public:
    explicit ServerSelectionController(wxWindow* pParent);

    void setInterfaceID(int iInterfaceId) { m_iInterfaceId = iInterfaceId; }
    void setProjectController(ProjectController* pProjectController);
    // Null puts back the default.
    void setNeighbours(ServerWindowsNeighbours* pNeighbours);
    void setDialogInfo(const SShowServerManagementDialog& record);

    // ---- operations ----------------------------------------------------------
    void addServerToTable(const ServerInfo& server);
    void clearServersList();
    void reloadServerTable();
    void setProtocolOptions(int iShownProtocol = 0);
    void hideFTPOnlyFields(bool bHide);
    void loadFieldsWithServerInfo(const ServerItem& row);
    void wipeFieldInformation();
    void setDialogEnabledStatus(int iRow);
    void activateControlsServerSelected(bool bSelected, bool bIsReadOnly);
    void enableToProjectConfigurationControl();
    int checkValidServerNickNames();
    void getNewServerSettings();
    // False, with the window left as it is, when the list was not written.
    bool storeServersInDatabase();
    void createUniqueNameForServerItem(ServerItem& item, int& iCounter);
    void alertEmptyNickName();
    void alertDuplicatedNickName();

    // ---- actions -------------------------------------------------------------
    void addServerClick();
    void removeServerClick();
    void pasiveModeClick();
    void showPasswordClick();
    void changeProtocolClick();
    void tableClick();
    void toProjectConfiguration();
    void textDidChange(wxTextCtrl* pField);
    // True when the window may close: the list is then stored.
    bool windowShouldClose();

    // ---- for tests ----------------------------------------------------------
    const std::vector<ServerItem>& servers() const { return m_pServersArray; }
    int selectedRow() const;

    wxTextCtrl* m_pNickName = nullptr;
    wxTextCtrl* m_pServerUrl = nullptr;
    wxTextCtrl* m_pUserName = nullptr;
    wxTextCtrl* m_pPassword = nullptr;
    wxTextCtrl* m_pSecurePassword = nullptr;
    wxTextCtrl* m_pPort = nullptr;
    wxCheckBox* m_pPasiveMode = nullptr;
    wxCheckBox* m_pShowPassword = nullptr;
    wxCheckBox* m_pRememberPassword = nullptr;
    wxButton* m_pAddServer = nullptr;
    wxButton* m_pRemoveServer = nullptr;
    // Never built: it has no action.
    wxButton* m_pSettings = nullptr;
    wxChoice* m_pProtocol = nullptr;
    wxButton* m_pPToProjectConfiguration = nullptr;
    wxStaticText* m_pNickNameLabel = nullptr;
    wxStaticText* m_pServerUrlLabel = nullptr;
    wxStaticText* m_pUserNameLabel = nullptr;
    wxStaticText* m_pPasswordLabel = nullptr;
    wxStaticText* m_pPortLabel = nullptr;
    wxStaticText* m_pProtocolLabel = nullptr;
    // Never shown, so never built.
    wxStaticText* m_pReadOnlyLabel = nullptr;
    wxDataViewListCtrl* m_pServers = nullptr;

private:
    void makeControls();
    void layoutControls();
    void bindActions();
    std::vector<wxWindow*> editControls() const;
    ServerItem* selectedItem();
    void selectRow(int iRow);
    void alertStoreFailed();
    void OnClose(wxCloseEvent& event);

    std::vector<ServerItem> m_pServersArray;
    int m_iInterfaceId = -1;
    ProjectController* m_pProjectController = nullptr;
    ServerWindowsNeighbours* m_pNeighbours;
};
