/*
 * Lets the user edit a list of servers and writes it back when the window closes. m_pServersArray
 * holds the edited rows, and the list control shows their names in the same order, so one index
 * serves both. setDialogInfo sorts and fills the rows, a selection loads one row into the fields
 * through tableClick, and an edit goes straight back into that row and marks it changed. Closing
 * checks the nicknames and then stores the whole list; a failure in either keeps the window open
 * unless the close cannot be refused.
 */
#include "ServerSelectionController.h"

#include "AddRemoveButtons.h"
#include "AlertSheet.h"
#include "CancelOnEscape.h"
#include "CoreText.h"
#include "InterfaceRecords.h"
#include "MakerPageUrl.h"
#include "ProjectController.h"
#include "ServerListRules.h"
#include "ServerWindowsNeighbours.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dataview.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <climits>

namespace
{
// The alerts of this window as the text table has them.
SAlertTexts NicknameAlert(int iMessageRow, const char* pMessage, int iInformativeRow, const char* pInformative)
{
    return {TranslatedText(iMessageRow, pMessage), TranslatedText(30, "OK"), std::string(), std::string(),
            TranslatedText(iInformativeRow, pInformative)};
}

// Cocoa's integer value of a field: 0 for text that is not a number.
int PortOf(wxString text)
{
    long lPort = 0;
    // ToLong needs the whole text to be a number, so " 22 " gives 22 and "22a" gives 0. A long can
    // be wider than an int, so the range is checked before the cast, which could otherwise change
    // the value.
    if (!text.Trim().Trim(false).ToLong(&lPort) || lPort < INT_MIN || lPort > INT_MAX)
        return 0;
    return static_cast<int>(lPort);
}
} // namespace

ServerSelectionController::ServerSelectionController(wxWindow* pParent)
    : wxFrame(pParent, wxID_ANY, "Servers", wxDefaultPosition, wxDefaultSize,
              wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT),
      m_pNeighbours(&ServerWindowsNeighbours::Default())
{
    makeControls();
    layoutControls();
    bindActions();
    setProtocolOptions();
    // The password is saved with the server in every case: a box that could
    // be unticked would mislead.
    m_pRememberPassword->SetValue(true);
    m_pRememberPassword->Disable();
    m_pRememberPassword->SetToolTip("The password is saved with the server.");
    m_pPToProjectConfiguration->SetToolTip("Open the Project Configuration dialog");
    showPasswordClick();
    // The array is still empty, so this turns off the edit controls and leaves Add usable.
    setDialogEnabledStatus(0);
    enableToProjectConfigurationControl();
    // Sized once the protocols fill their list: the window never goes
    // smaller than what it holds.
    GetSizer()->SetSizeHints(this);
}

void ServerSelectionController::makeControls()
{
    auto* pPanel = new wxPanel(this);
    m_pServers = new wxDataViewListCtrl(pPanel, wxID_ANY, wxDefaultPosition, wxSize(190, 280), wxDV_SINGLE);
    m_pServers->AppendTextColumn("Servers", wxDATAVIEW_CELL_INERT, 180);
    const SAddRemoveButtons buttons = MakeAddRemoveButtons(pPanel, "Add a server", "Remove the selected server");
    m_pAddServer = buttons.pAdd;
    m_pRemoveServer = buttons.pRemove;
    m_pNickNameLabel = new wxStaticText(pPanel, wxID_ANY, "Nickname:");
    m_pNickName = new wxTextCtrl(pPanel, wxID_ANY);
    m_pProtocolLabel = new wxStaticText(pPanel, wxID_ANY, "Protocol:");
    m_pProtocol = new wxChoice(pPanel, wxID_ANY);
    m_pServerUrlLabel = new wxStaticText(pPanel, wxID_ANY, "Server:");
    m_pServerUrl = new wxTextCtrl(pPanel, wxID_ANY);
    m_pUserNameLabel = new wxStaticText(pPanel, wxID_ANY, "User:");
    m_pUserName = new wxTextCtrl(pPanel, wxID_ANY);
    m_pPasswordLabel = new wxStaticText(pPanel, wxID_ANY, "Password:");
    // The password has two fields, one masked and one plain. Only one is visible at a time, and
    // showPasswordClick carries the text from one to the other.
    m_pSecurePassword = new wxTextCtrl(pPanel, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_PASSWORD);
    m_pPassword = new wxTextCtrl(pPanel, wxID_ANY);
    m_pPortLabel = new wxStaticText(pPanel, wxID_ANY, "Port:");
    m_pPort = new wxTextCtrl(pPanel, wxID_ANY);
    m_pPasiveMode = new wxCheckBox(pPanel, wxID_ANY, "Passive mode");
    m_pShowPassword = new wxCheckBox(pPanel, wxID_ANY, "Show password");
    m_pRememberPassword = new wxCheckBox(pPanel, wxID_ANY, "Remember password");
    m_pPToProjectConfiguration = new wxButton(pPanel, wxID_ANY, wxString::FromUTF8("Project Configuration…"));
}

void ServerSelectionController::layoutControls()
{
    wxWindow* pPanel = m_pServers->GetParent();
    auto* pPasswords = new wxBoxSizer(wxVERTICAL);
    pPasswords->Add(m_pSecurePassword, 0, wxEXPAND);
    pPasswords->Add(m_pPassword, 0, wxEXPAND);
    auto* pFields = new wxFlexGridSizer(2, 6, 8);
    pFields->AddGrowableCol(1);
    // The password row puts a sizer holding both password fields in its cell, so the visible one
    // takes the place of the other. Its entry in the fields array is null and is never added,
    // because the loop takes the sizer when there is one. Both arrays must keep the same order.
    const std::pair<wxWindow*, wxSizer*> rows[] = {{m_pNickNameLabel, nullptr}, {m_pProtocolLabel, nullptr},
                                                   {m_pServerUrlLabel, nullptr}, {m_pUserNameLabel, nullptr},
                                                   {m_pPasswordLabel, pPasswords}, {m_pPortLabel, nullptr}};
    wxWindow* fields[] = {m_pNickName, m_pProtocol, m_pServerUrl, m_pUserName, nullptr, m_pPort};
    for (size_t i = 0; i < 6; ++i)
    {
        pFields->Add(rows[i].first, 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);
        if (rows[i].second != nullptr)
            pFields->Add(rows[i].second, 1, wxEXPAND);
        else
            pFields->Add(fields[i], 1, wxEXPAND);
    }
    auto* pRight = new wxBoxSizer(wxVERTICAL);
    pRight->Add(pFields, 0, wxEXPAND);
    for (wxWindow* pBox : {static_cast<wxWindow*>(m_pPasiveMode), static_cast<wxWindow*>(m_pShowPassword),
                           static_cast<wxWindow*>(m_pRememberPassword)})
        pRight->Add(pBox, 0, wxTOP, 6);
    pRight->AddStretchSpacer();
    pRight->Add(m_pPToProjectConfiguration, 0, wxALIGN_RIGHT | wxTOP, 10);
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->Add(m_pAddServer);
    pButtons->Add(m_pRemoveServer, 0, wxLEFT, 4);
    auto* pLeft = new wxBoxSizer(wxVERTICAL);
    pLeft->Add(m_pServers, 1, wxEXPAND);
    pLeft->Add(pButtons, 0, wxTOP, 4);
    auto* pMain = new wxBoxSizer(wxHORIZONTAL);
    pMain->Add(pLeft, 0, wxEXPAND | wxALL, 10);
    pMain->Add(pRight, 1, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 10);
    pPanel->SetSizer(pMain);
    auto* pFrame = new wxBoxSizer(wxVERTICAL);
    pFrame->Add(pPanel, 1, wxEXPAND);
    SetSizer(pFrame);
}

void ServerSelectionController::bindActions()
{
    for (wxTextCtrl* pField : {m_pNickName, m_pServerUrl, m_pUserName, m_pPassword, m_pSecurePassword, m_pPort})
        pField->Bind(wxEVT_TEXT, [this, pField](wxCommandEvent&) { textDidChange(pField); });
    m_pAddServer->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { addServerClick(); });
    m_pRemoveServer->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { removeServerClick(); });
    m_pPasiveMode->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { pasiveModeClick(); });
    m_pShowPassword->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { showPasswordClick(); });
    m_pProtocol->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { changeProtocolClick(); });
    m_pServers->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED,
                     [this](wxDataViewEvent&)
                     {
                         // An event that leaves no row selected is ignored, so emptying the list
                         // during a reload does not wipe the fields. The load waits until the
                         // event is done, and tableClick then reads the selection as it is at that
                         // moment.
                         if (selectedRow() != wxNOT_FOUND)
                             CallAfter(&ServerSelectionController::tableClick);
                     });
    m_pPToProjectConfiguration->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { toProjectConfiguration(); });
    Bind(wxEVT_CLOSE_WINDOW, &ServerSelectionController::OnClose, this);
    CloseOnEscape(this);
    Bind(wxEVT_ACTIVATE,
         [this](wxActivateEvent& event)
         {
             // Skip lets the frame's own activation handling run as well. The selected project may
             // have changed while another window was in front, so the button is checked again.
             event.Skip();
             if (event.GetActive())
                 enableToProjectConfigurationControl();
         });
}

void ServerSelectionController::setNeighbours(ServerWindowsNeighbours* pNeighbours)
{
    // Null turns into the default here, so m_pNeighbours can be used elsewhere without a check.
    m_pNeighbours = pNeighbours != nullptr ? pNeighbours : &ServerWindowsNeighbours::Default();
}

void ServerSelectionController::setProjectController(ProjectController* pProjectController)
{
    m_pProjectController = pProjectController;
    enableToProjectConfigurationControl();
}

// ---------------------------------------------------------------- filling

void ServerSelectionController::setDialogInfo(const SShowServerManagementDialog& record)
{
    // The old rows go first, together with edits that were not stored.
    clearServersList();
    std::vector<ServerInfo> vServers = record.vServers;
    SortServers(vServers);
    for (const ServerInfo& server : vServers)
        addServerToTable(server);
    // The list must hold its rows before setDialogEnabledStatus runs, as selectRow ignores an
    // index the list does not have yet.
    reloadServerTable();
    setDialogEnabledStatus(0);
}

void ServerSelectionController::addServerToTable(const ServerInfo& server)
{
    m_pServersArray.emplace_back(server);
}

void ServerSelectionController::clearServersList()
{
    m_pServersArray.clear();
}

void ServerSelectionController::reloadServerTable()
{
    // Read before the list is emptied, which drops the selection. The index is kept, not the
    // server: when the array has changed, the same index may now show another one. An index past
    // the new end of the array comes back as none.
    const int iRow = selectedRow();
    m_pServers->DeleteAllItems();
    for (const ServerItem& row : m_pServersArray)
        m_pServers->AppendItem(wxVector<wxVariant>(1, wxVariant(CoreText(ShownName(row.m_pServerName)))));
    if (iRow != wxNOT_FOUND && iRow < m_pServers->GetItemCount())
        m_pServers->SelectRow(static_cast<unsigned>(iRow));
}

void ServerSelectionController::setProtocolOptions(int iShownProtocol)
{
    // Clear also drops the pop-up's selection, so a caller that shows a row has to select its
    // protocol afterwards.
    m_pProtocol->Clear();
    for (int iProtocol : OfferedProtocols(iShownProtocol))
    {
        const SProtocolRow* pRow = ProtocolRow(iProtocol);
        m_pProtocol->Append(CoreText(OfferedTitle(iProtocol, TranslatedText(pRow->iTitleRow, pRow->pTitle))));
    }
}

// ---------------------------------------------------------------- the fields

std::vector<wxWindow*> ServerSelectionController::editControls() const
{
    // Add is left out because it has to work with an empty list, and the remember box because it
    // stays disabled for good.
    return {m_pNickName,      m_pServerUrl,        m_pUserName,     m_pPassword,     m_pSecurePassword,
            m_pPasiveMode,    m_pShowPassword,     m_pRemoveServer, m_pPort,         m_pProtocol};
}

void ServerSelectionController::hideFTPOnlyFields(bool bHide)
{
    for (wxWindow* pControl : {static_cast<wxWindow*>(m_pServerUrl), static_cast<wxWindow*>(m_pServerUrlLabel),
                               static_cast<wxWindow*>(m_pPort), static_cast<wxWindow*>(m_pPortLabel),
                               static_cast<wxWindow*>(m_pPasiveMode)})
        pControl->Show(!bHide);
    m_pServers->GetParent()->Layout();
}

// ChangeValue sends no text event, so filling never edits the row shown.
void ServerSelectionController::loadFieldsWithServerInfo(const ServerItem& row)
{
    m_pNickName->ChangeValue(CoreText(ShownName(row.m_pServerName)));
    m_pServerUrl->ChangeValue(CoreText(row.m_pServerURL));
    m_pUserName->ChangeValue(CoreText(row.m_pUserName));
    m_pPassword->ChangeValue(CoreText(row.m_pPassword));
    m_pSecurePassword->ChangeValue(CoreText(row.m_pPassword));
    m_pPort->ChangeValue(wxString::Format("%d", row.m_iPort));
    m_pPasiveMode->SetValue(row.m_bPassive);
    hideFTPOnlyFields(row.m_iProtocol == kHostedProtocol);
    // Rebuilt before the selection, since the hosted entry exists only for a hosted row. Protocol
    // 3 gives seven entries and selects index 3; protocol 7 gives eight and selects index 7; a
    // protocol of 9 fails the count check and selects nothing.
    setProtocolOptions(row.m_iProtocol);
    m_pProtocol->SetSelection(row.m_iProtocol >= 0 && row.m_iProtocol < static_cast<int>(m_pProtocol->GetCount())
                                  ? row.m_iProtocol
                                  : wxNOT_FOUND);
}

void ServerSelectionController::wipeFieldInformation()
{
    for (wxTextCtrl* pField : {m_pNickName, m_pServerUrl, m_pUserName, m_pPassword, m_pSecurePassword, m_pPort})
        pField->ChangeValue(wxEmptyString);
    m_pPasiveMode->SetValue(false);
    m_pProtocol->SetSelection(0);
}

void ServerSelectionController::activateControlsServerSelected(bool bSelected, bool)
{
    for (wxWindow* pControl : editControls())
        pControl->Enable(bSelected);
    if (!bSelected)
        wipeFieldInformation();
}

void ServerSelectionController::setDialogEnabledStatus(int iRow)
{
    m_pAddServer->Enable();
    const bool bRows = !m_pServersArray.empty();
    for (wxWindow* pControl : editControls())
        pControl->Enable(bRows);
    for (wxStaticText* pLabel : {m_pNickNameLabel, m_pServerUrlLabel, m_pUserNameLabel, m_pPasswordLabel, m_pPortLabel,
                                 m_pProtocolLabel})
        pLabel->Enable(bRows);
    m_pServers->Enable(bRows);
    if (!bRows)
        return;
    m_pServers->SetFocus();
    selectRow(iRow);
    // Loads the fields even when iRow was already selected and the list reports no change.
    CallAfter(&ServerSelectionController::tableClick);
}

void ServerSelectionController::selectRow(int iRow)
{
    if (iRow < 0 || iRow >= m_pServers->GetItemCount())
        return;
    m_pServers->SelectRow(static_cast<unsigned>(iRow));
    m_pServers->EnsureVisible(m_pServers->RowToItem(iRow));
}

int ServerSelectionController::selectedRow() const
{
    const int iRow = m_pServers->GetSelectedRow();
    // The array is the limit, not the list: between a change to the array and the reload that
    // follows, the list can still show a row that is gone.
    return iRow >= 0 && iRow < static_cast<int>(m_pServersArray.size()) ? iRow : wxNOT_FOUND;
}

ServerItem* ServerSelectionController::selectedItem()
{
    const int iRow = selectedRow();
    // The pointer goes into the vector, so it is good only until a row is added or removed.
    return iRow == wxNOT_FOUND ? nullptr : &m_pServersArray[static_cast<size_t>(iRow)];
}

void ServerSelectionController::tableClick()
{
    ServerItem* pRow = selectedItem();
    if (pRow == nullptr)
    {
        activateControlsServerSelected(false, false);
        return;
    }
    activateControlsServerSelected(true, false);
    // A newly loaded server starts with its password masked. showPasswordClick copies the old
    // plain text into the masked field, and the load that follows replaces both.
    m_pShowPassword->SetValue(false);
    showPasswordClick();
    loadFieldsWithServerInfo(*pRow);
}

// ---------------------------------------------------------------- editing

void ServerSelectionController::textDidChange(wxTextCtrl* pField)
{
    // The row must take the new text first, because the list cell is written from the row and not
    // from the field.
    getNewServerSettings();
    const int iRow = selectedRow();
    if (pField == m_pNickName && iRow != wxNOT_FOUND)
        m_pServers->SetTextValue(CoreText(ShownName(m_pServersArray[static_cast<size_t>(iRow)].m_pServerName)),
                                 static_cast<unsigned>(iRow), 0);
}

// The row keeps its id, so the projects that publish to it keep their server.
void ServerSelectionController::getNewServerSettings()
{
    ServerItem* pRow = selectedItem();
    if (pRow == nullptr)
        return;
    // A name the field shows cut stays whole until the field is edited.
    if (m_pNickName->GetValue() != CoreText(ShownName(pRow->m_pServerName)))
        pRow->m_pServerName = m_pNickName->GetValue().utf8_string();
    // The row is refreshed as a whole, whichever field changed, apart from passive mode, which
    // pasiveModeClick writes.
    pRow->m_pServerURL = m_pServerUrl->GetValue().utf8_string();
    pRow->m_pUserName = m_pUserName->GetValue().utf8_string();
    // Only the visible password field is current; the hidden one keeps the text from the last
    // switch or load.
    pRow->m_pPassword = (m_pShowPassword->GetValue() ? m_pPassword : m_pSecurePassword)->GetValue().utf8_string();
    // A protocol the pop-up cannot show leaves no selection, and the row then keeps its own value.
    if (m_pProtocol->GetSelection() != wxNOT_FOUND)
        pRow->m_iProtocol = m_pProtocol->GetSelection();
    pRow->m_iPort = PortOf(m_pPort->GetValue());
    // Without this mark StoredServer returns the record as read, and the edit is lost on saving.
    pRow->m_bChanged = true;
}

void ServerSelectionController::changeProtocolClick()
{
    ServerItem* pRow = selectedItem();
    const SProtocolRow* pProtocol = ProtocolRow(m_pProtocol->GetSelection());
    if (pRow == nullptr || pProtocol == nullptr)
        return;
    // A typed port is replaced by the protocol's default, so going from index 0 to index 1 turns
    // 2121 into 22. ChangeValue does not trigger textDidChange, so the row's port is set by hand
    // as well.
    m_pPort->ChangeValue(wxString::Format("%d", pProtocol->iDefaultPort));
    pRow->m_iPort = pProtocol->iDefaultPort;
    hideFTPOnlyFields(pProtocol->bHidesFtpFields);
    pRow->m_iProtocol = m_pProtocol->GetSelection();
    pRow->m_bChanged = true;
}

void ServerSelectionController::pasiveModeClick()
{
    if (ServerItem* pRow = selectedItem())
    {
        pRow->m_bPassive = m_pPasiveMode->GetValue();
        pRow->m_bChanged = true;
    }
}

void ServerSelectionController::showPasswordClick()
{
    const bool bShow = m_pShowPassword->GetValue();
    // The field about to appear takes the text of the one about to go, so typing carries on from
    // the same password. Copying the other way would overwrite what was just typed.
    if (bShow)
        m_pPassword->ChangeValue(m_pSecurePassword->GetValue());
    else
        m_pSecurePassword->ChangeValue(m_pPassword->GetValue());
    m_pPassword->Show(bShow);
    m_pSecurePassword->Show(!bShow);
    m_pServers->GetParent()->Layout();
}

// ---------------------------------------------------------------- adding and removing

void ServerSelectionController::createUniqueNameForServerItem(ServerItem& item, int& iCounter)
{
    // The new item must not be in the array yet, or its own name could count as taken.
    std::vector<std::string> vNames;
    for (const ServerItem& row : m_pServersArray)
        vNames.push_back(row.m_pServerName);
    const std::string base = TranslatedText(2, "New Server");
    item.m_pServerName = UniqueServerName(vNames, base);
    // The number starts after the base and one space: "New Server 2" has a base of ten characters,
    // so substr(11) is "2" and the counter is 2. The bare base gives 0, as it has no number to
    // parse.
    iCounter = item.m_pServerName == base ? 0 : std::stoi(item.m_pServerName.substr(base.size() + 1));
}

void ServerSelectionController::addServerClick()
{
    ServerItem item;
    item.m_pServerName = TranslatedText(2, "New Server");
    item.m_pServerURL = TranslatedText(3, "Your Server's Address");
    item.m_pUserName = TranslatedText(4, "Your Username");
    int iCounter = 0;
    createUniqueNameForServerItem(item, iCounter);
    // The new row goes to the end, unsorted; the order is applied when setDialogInfo next fills
    // the list.
    m_pServersArray.push_back(item);
    reloadServerTable();
    setDialogEnabledStatus(static_cast<int>(m_pServersArray.size()) - 1);
    // Has to follow setDialogEnabledStatus, which gives the focus to the list.
    m_pNickName->SetFocus();
}

// After the first row goes, the new first row is selected.
void ServerSelectionController::removeServerClick()
{
    const int iRow = selectedRow();
    if (iRow == wxNOT_FOUND)
        return;
    m_pServersArray.erase(m_pServersArray.begin() + iRow);
    // Otherwise reloadServerTable could select the same index again, which now belongs to the next
    // server.
    m_pServers->UnselectAll();
    reloadServerTable();
    wipeFieldInformation();
    setDialogEnabledStatus(iRow > 0 ? iRow - 1 : 0);
    if (m_pServersArray.empty())
        activateControlsServerSelected(false, false);
}

// ---------------------------------------------------------------- closing and storing

int ServerSelectionController::checkValidServerNickNames()
{
    std::vector<std::string> vNames;
    for (const ServerItem& row : m_pServersArray)
        vNames.push_back(row.m_pServerName);
    const SNicknameVerdict verdict = CheckNicknames(vNames);
    if (verdict.iResult == 2)
        return 2;
    // Names were collected in array order, so the verdict's row is also the list's row. It is
    // selected and its fields are loaded, so that the focus the alert sets lands on the nickname
    // in question.
    selectRow(verdict.iRow);
    CallAfter(&ServerSelectionController::tableClick);
    if (verdict.iResult == 0)
        alertEmptyNickName();
    else
        alertDuplicatedNickName();
    return verdict.iResult;
}

void ServerSelectionController::alertEmptyNickName()
{
    AlertSheet::begin(this,
                      NicknameAlert(74, "Empty Server Nickname", 75, "Please input a nickname for this server."),
                      [this](int iAnswer)
                      {
                          if (iAnswer == AlertSheet::EAS_Default)
                              m_pNickName->SetFocus();
                      });
}

void ServerSelectionController::alertDuplicatedNickName()
{
    AlertSheet::begin(this,
                      NicknameAlert(76, "Duplicated Server Nickname", 77,
                                    "Please select a different nickname for this server."),
                      [this](int iAnswer)
                      {
                          if (iAnswer == AlertSheet::EAS_Default)
                              m_pNickName->SetFocus();
                      });
}

bool ServerSelectionController::storeServersInDatabase()
{
    const std::string hosted = MakerPageUrl("/api/vantry/");
    std::vector<ServerInfo> vServers;
    for (const ServerItem& row : m_pServersArray)
        vServers.push_back(StoredServer(row, hosted));
    // The whole list goes in one call, so a removed server shows only by its absence.
    return m_pNeighbours->StoreServers(vServers);
}

void ServerSelectionController::alertStoreFailed()
{
    AlertSheet::begin(this, {"Servers Not Saved", "OK", std::string(), std::string(),
                             "The server list could not be written to the settings database. Your changes are still in "
                             "this window."});
}

bool ServerSelectionController::windowShouldClose()
{
    // An empty list skips the check but is still stored, so that removing the last server is saved
    // too. A result below 2 has already raised its alert.
    if (!m_pServersArray.empty() && checkValidServerNickNames() < 2)
        return false;
    if (!storeServersInDatabase())
    {
        alertStoreFailed();
        return false;
    }
    // Stored: the next store writes these rows as they now are.
    return true;
}

void ServerSelectionController::OnClose(wxCloseEvent& event)
{
    // The check and the store run first, even when the close cannot be refused; in that case the
    // window hides whatever they returned. The event is not skipped, so the frame is hidden, not
    // destroyed, and keeps its rows.
    if (windowShouldClose() || !event.CanVeto())
        Hide();
    else
        event.Veto();
}

// ---------------------------------------------------------------- project configuration

void ServerSelectionController::enableToProjectConfigurationControl()
{
    SSelectedTreeNode node;
    // A starting value that is not a project keeps the button off if the controller leaves the
    // node unfilled.
    node.eType = ENT_File;
    if (m_pProjectController != nullptr)
        m_pProjectController->getCurrentSelectedTreeNode(node);
    m_pPToProjectConfiguration->Enable(m_pProjectController != nullptr && node.iProjectId != -1 &&
                                       node.eType == ENT_Project);
}

void ServerSelectionController::toProjectConfiguration()
{
    // The servers are checked and stored before the configuration opens; if either fails, this
    // window stays up with its alert.
    if (m_pProjectController == nullptr || !windowShouldClose())
        return;
    SSelectedTreeNode node;
    node.eType = ENT_File;
    m_pProjectController->getCurrentSelectedTreeNode(node);
    Hide();
    m_pNeighbours->ConfigurationClick(node.iProjectId);
}
