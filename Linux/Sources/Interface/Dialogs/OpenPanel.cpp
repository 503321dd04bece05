#include "OpenPanel.h"

#include "CoreText.h"
#include "SheetHost.h"

#include <wx/button.h>
#include <wx/dirctrl.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <sys/stat.h>

namespace
{

bool IsFolder(const std::string& sPath)
{
    struct stat info {};
    return stat(sPath.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsFile(const std::string& sPath)
{
    struct stat info {};
    return stat(sPath.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

// The path without trailing "/", the root itself kept.
std::string WithoutTrailingSlash(std::string sPath)
{
    while (sPath.size() > 1 && sPath.back() == '/')
        sPath.pop_back();
    return sPath;
}

long BrowserStyle(const SOpenPanelSetup& setup)
{
    long lStyle = wxDIRCTRL_3D_INTERNAL;
    if (!setup.bFiles)
        lStyle |= wxDIRCTRL_DIR_ONLY;
    if (setup.bMultiple)
        lStyle |= wxDIRCTRL_MULTIPLE;
    return lStyle;
}

wxString BrowserFilter(const SOpenPanelSetup& setup)
{
    if (setup.sExtension.empty())
        return wxString();
    const wxString pattern = "*." + wxString::FromUTF8(setup.sExtension);
    return pattern + "|" + pattern;
}

} // namespace

OpenPanel::OpenPanel(wxWindow* pParent, const SOpenPanelSetup& setup)
    : wxDialog(pParent, wxID_ANY, setup.sTitle, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_Setup(setup)
{
    auto* pColumn = new wxBoxSizer(wxVERTICAL);
    const std::string sStart = startFolder();
    m_pBrowser = new wxGenericDirCtrl(this, wxID_ANY, wxString::FromUTF8(sStart), wxDefaultPosition, wxSize(480, 320),
                                      BrowserStyle(setup), BrowserFilter(setup));
    m_pBrowser->ExpandPath(wxString::FromUTF8(sStart));
    m_pBrowser->UnselectAll();
    pColumn->Add(m_pBrowser, 1, wxEXPAND | wxALL, 10);

    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    if (!setup.sNameFieldLabel.empty())
    {
        auto* pLabel = new wxStaticText(this, wxID_ANY, wxEmptyString);
        pLabel->SetLabelText(CoreText(setup.sNameFieldLabel));
        pRow->Add(pLabel, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    }
    m_pLocation = new wxTextCtrl(this, wxID_ANY);
    pRow->Add(m_pLocation, 1, wxALIGN_CENTRE_VERTICAL);
    pColumn->Add(pRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);

    m_pAccessorySizer = new wxBoxSizer(wxVERTICAL);
    pColumn->Add(m_pAccessorySizer, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);

    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->AddStretchSpacer();
    m_pCancelButton = new wxButton(this, wxID_CANCEL, "Cancel");
    m_pOkButton = new wxButton(this, wxID_OK, wxEmptyString);
    m_pOkButton->SetLabelText(CoreText(setup.sPrompt.empty() ? std::string("OK") : setup.sPrompt));
    m_pOkButton->SetDefault();
    pButtons->Add(m_pCancelButton, 0, wxRIGHT, 8);
    pButtons->Add(m_pOkButton);
    pColumn->Add(pButtons, 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(pColumn);

    SetEscapeId(wxID_NONE);
    m_pBrowser->Bind(wxEVT_DIRCTRL_SELECTIONCHANGED, &OpenPanel::OnBrowserSelection, this);
    m_pBrowser->Bind(wxEVT_DIRCTRL_FILEACTIVATED, [this](wxCommandEvent&) { pressOk(); });
    m_pLocation->Bind(wxEVT_TEXT, &OpenPanel::OnLocationTyped, this);
    m_pOkButton->Bind(wxEVT_BUTTON, &OpenPanel::OnOk, this);
    m_pCancelButton->Bind(wxEVT_BUTTON, &OpenPanel::OnCancel, this);
    Bind(wxEVT_CLOSE_WINDOW, &OpenPanel::OnClose, this);
    Bind(wxEVT_CHAR_HOOK, &OpenPanel::OnCharHook, this);
    UpdateOkButton();
}

void OpenPanel::setAccessoryView(wxWindow* pView)
{
    if (pView == nullptr)
        return;
    m_pAccessorySizer->Add(pView, 0, wxEXPAND);
    GetSizer()->SetSizeHints(this);
}

void OpenPanel::begin(wxWindow* pParent, EndFn fnEnd)
{
    m_fnEnd = std::move(fnEnd);
    SheetHost::begin(this, pParent,
                     [this](wxWindow*, int iCode)
                     {
                         EndFn fnEnd = std::move(m_fnEnd);
                         m_fnEnd = nullptr;
                         if (fnEnd)
                             fnEnd(*this, iCode);
                         Destroy();
                     });
    m_pLocation->SetFocus();
}

void OpenPanel::close()
{
    SheetHost::end(this, wxID_OK);
}

void OpenPanel::cancel()
{
    SheetHost::end(this, wxID_CANCEL);
}

bool OpenPanel::isUp() const
{
    return SheetHost::isSheet(this);
}

void OpenPanel::setChosenPaths(const std::vector<std::string>& vPaths)
{
    m_vChosen.clear();
    for (const std::string& sPath : vPaths)
        m_vChosen.push_back(Resolve(wxString::FromUTF8(sPath)));
    m_bSettingField = true;
    m_pBrowser->UnselectAll();
    for (const std::string& sPath : m_vChosen)
        if (allows(sPath))
            m_pBrowser->SelectPath(wxString::FromUTF8(sPath));
    m_bSettingField = false;
    ShowChosenInField();
    UpdateOkButton();
}

bool OpenPanel::allows(const std::string& sPath) const
{
    if (IsFolder(sPath))
        return m_Setup.bFolders;
    if (!IsFile(sPath) || !m_Setup.bFiles)
        return false;
    if (m_Setup.sExtension.empty())
        return true;
    const wxString ext = wxFileName(wxString::FromUTF8(sPath)).GetExt();
    return ext.IsSameAs(wxString::FromUTF8(m_Setup.sExtension), false);
}

void OpenPanel::pressOk()
{
    if (!m_pOkButton->IsEnabled())
        return;
    wxCommandEvent click(wxEVT_BUTTON, m_pOkButton->GetId());
    click.SetEventObject(m_pOkButton);
    m_pOkButton->GetEventHandler()->ProcessEvent(click);
}

void OpenPanel::OnBrowserSelection(wxCommandEvent& event)
{
    event.Skip();
    if (m_bSettingField)
        return;
    wxArrayString paths;
    if (m_Setup.bMultiple)
        m_pBrowser->GetPaths(paths);
    else if (!m_pBrowser->GetPath().empty())
        paths.Add(m_pBrowser->GetPath());
    m_vChosen.clear();
    for (const wxString& path : paths)
        m_vChosen.push_back(WithoutTrailingSlash(path.utf8_string()));
    ShowChosenInField();
    UpdateOkButton();
}

// What the user types stands for one item, relative to the browser's folder.
void OpenPanel::OnLocationTyped(wxCommandEvent& event)
{
    event.Skip();
    if (m_bSettingField)
        return;
    m_vChosen.clear();
    if (!m_pLocation->GetValue().empty())
        m_vChosen.push_back(Resolve(m_pLocation->GetValue()));
    UpdateOkButton();
}

void OpenPanel::OnOk(wxCommandEvent&)
{
    UpdateOkButton();
    if (!m_pOkButton->IsEnabled() || !m_fnOk)
        return;
    // The handler may end the panel; the panel stays alive until the events
    // under way are done.
    OkFn fnOk = m_fnOk;
    fnOk(*this);
}

void OpenPanel::OnCancel(wxCommandEvent&)
{
    cancel();
}

void OpenPanel::OnClose(wxCloseEvent&)
{
    cancel();
}

void OpenPanel::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE)
    {
        cancel();
        return;
    }
    event.Skip();
}

void OpenPanel::UpdateOkButton()
{
    bool bEnable = !m_vChosen.empty();
    for (const std::string& sPath : m_vChosen)
        bEnable = bEnable && allows(sPath);
    m_pOkButton->Enable(bEnable);
}

void OpenPanel::ShowChosenInField()
{
    wxString text;
    if (m_vChosen.size() == 1)
        text = wxString::FromUTF8(m_vChosen.front());
    else
        for (const std::string& sPath : m_vChosen)
            text += (text.empty() ? "\"" : " \"") + wxFileName(wxString::FromUTF8(sPath)).GetFullName() + "\"";
    m_bSettingField = true;
    m_pLocation->ChangeValue(text);
    m_bSettingField = false;
}

std::string OpenPanel::startFolder() const
{
    const std::string sStart = m_Setup.sStartFolder;
    return IsFolder(sStart) ? WithoutTrailingSlash(sStart) : wxGetHomeDir().utf8_string();
}

std::string OpenPanel::Resolve(const wxString& typed) const
{
    wxString path = typed;
    if (path.StartsWith("~/") || path == "~")
        path = wxGetHomeDir() + path.Mid(1);
    if (!path.StartsWith("/"))
        path = wxString::FromUTF8(startFolder()) + "/" + path;
    return WithoutTrailingSlash(path.utf8_string());
}
