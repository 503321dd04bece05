#include "SavePanel.h"

#include "FileNameParts.h"
#include "SheetHost.h"

#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/filepicker.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

SavePanel::SavePanel(wxWindow* pParent, const wxString& nameLabel, const wxString& prompt)
    : wxDialog(pParent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* pColumn = new wxBoxSizer(wxVERTICAL);
    auto* pGrid = new wxFlexGridSizer(2, 8, 8);
    pGrid->AddGrowableCol(1);

    m_pNameLabel = new wxStaticText(this, wxID_ANY, wxEmptyString);
    m_pNameLabel->SetLabelText(nameLabel);
    m_pNameField = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(320, -1));
    pGrid->Add(m_pNameLabel, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
    pGrid->Add(m_pNameField, 1, wxEXPAND);

    auto* pFolderLabel = new wxStaticText(this, wxID_ANY, wxEmptyString);
    pFolderLabel->SetLabelText("Where:");
    // The text field lets a folder be typed or pasted; the browser can make folders.
    m_pFolderPicker = new wxDirPickerCtrl(this, wxID_ANY, wxEmptyString, wxDirSelectorPromptStr, wxDefaultPosition, wxDefaultSize,
                                          wxDIRP_USE_TEXTCTRL);
    pGrid->Add(pFolderLabel, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
    pGrid->Add(m_pFolderPicker, 1, wxEXPAND);
    pColumn->Add(pGrid, 0, wxEXPAND | wxALL, 12);

    m_pAccessorySizer = new wxBoxSizer(wxVERTICAL);
    pColumn->Add(m_pAccessorySizer, 1, wxEXPAND | wxLEFT | wxRIGHT, 12);

    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    pRow->AddStretchSpacer();
    m_pCancelButton = new wxButton(this, wxID_CANCEL, wxEmptyString);
    m_pCancelButton->SetLabelText("Cancel");
    m_pOkButton = new wxButton(this, wxID_OK, wxEmptyString);
    m_pOkButton->SetLabelText(prompt);
    m_pOkButton->SetDefault();
    pRow->Add(m_pCancelButton, 0, wxLEFT, 8);
    pRow->Add(m_pOkButton, 0, wxLEFT, 8);
    pColumn->Add(pRow, 0, wxEXPAND | wxALL, 12);

    SetEscapeId(wxID_NONE);
    Bind(wxEVT_BUTTON, &SavePanel::OnOk, this, wxID_OK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { cancel(); }, wxID_CANCEL);
    Bind(wxEVT_CHAR_HOOK, &SavePanel::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &SavePanel::OnClose, this);
    m_pNameField->Bind(wxEVT_TEXT,
                       [this](wxCommandEvent& event)
                       {
                           event.Skip();
                           updateOk();
                       });
    m_pNameField->Bind(wxEVT_SET_FOCUS, &SavePanel::OnNameFocus, this);
    m_pNameField->Bind(wxEVT_KEY_DOWN, &SavePanel::OnNameKey, this);
    m_pFolderPicker->Bind(wxEVT_DIRPICKER_CHANGED,
                          [this](wxFileDirPickerEvent& event)
                          {
                              event.Skip();
                              updateOk();
                          });
    if (wxTextCtrl* pText = m_pFolderPicker->GetTextCtrl())
        pText->Bind(wxEVT_TEXT,
                    [this](wxCommandEvent& event)
                    {
                        event.Skip();
                        updateOk();
                    });

    SetSizerAndFit(pColumn);
    updateOk();
}

void SavePanel::setAccessory(wxWindow* pView)
{
    if (pView == nullptr)
        return;
    m_pAccessorySizer->Add(pView, 1, wxEXPAND);
    // The least size grows with the accessory, so that no size squeezes it.
    GetSizer()->SetSizeHints(this);
}

void SavePanel::setName(const wxString& name)
{
    m_pNameField->ChangeValue(name);
    updateOk();
}

wxString SavePanel::name() const
{
    return m_pNameField->GetValue();
}

void SavePanel::setFolder(const wxString& folder)
{
    const wxString path = wxString::FromUTF8(withoutTrailingSlash(folder.utf8_string()));
    m_strProposedFolder = path;
    m_pFolderPicker->SetPath(path);
    if (wxTextCtrl* pText = m_pFolderPicker->GetTextCtrl())
        pText->ChangeValue(path);
    updateOk();
}

wxString SavePanel::folder() const
{
    const wxTextCtrl* pText = m_pFolderPicker->GetTextCtrl();
    const wxString path = pText != nullptr ? pText->GetValue() : m_pFolderPicker->GetPath();
    return wxString::FromUTF8(withoutTrailingSlash(path.utf8_string()));
}

std::string SavePanel::locationUtf8() const
{
    return folder().utf8_string();
}

std::string SavePanel::nameUtf8() const
{
    return name().utf8_string();
}

void SavePanel::begin(wxWindow* pParent, EndFn fnEnd)
{
    // A panel serves one showing: it goes once it has ended.
    SheetHost::begin(this, pParent,
                     [fnEnd = std::move(fnEnd)](wxWindow* pSheet, int iCode)
                     {
                         if (fnEnd)
                             fnEnd(iCode);
                         pSheet->Destroy();
                     });
    m_bSelectStem = true;
    m_pNameField->SetFocus();
    selectStem();
}

// The toolkit selects the whole text when the field takes the focus, which
// comes after begin(): the name without its extension is selected again
// then, once per showing, so that typing keeps the extension.
void SavePanel::OnNameFocus(wxFocusEvent& event)
{
    event.Skip();
    if (m_bSelectStem)
    {
        m_bStemPending = true;
        CallAfter(&SavePanel::selectPendingStem);
    }
    m_bSelectStem = false;
}

// A key that arrives before the deferred selection acts on the name
// without its extension, as it would a moment later; a later selection
// would undo what the key did (Ctrl+A, say).
void SavePanel::OnNameKey(wxKeyEvent& event)
{
    selectPendingStem();
    event.Skip();
}

void SavePanel::selectPendingStem()
{
    if (!m_bStemPending)
        return;
    m_bStemPending = false;
    selectStem();
}

void SavePanel::selectStem()
{
    m_pNameField->SetSelection(0, static_cast<long>(FileNameParts::WithoutExtension(name()).length()));
}

void SavePanel::end()
{
    SheetHost::end(this, wxID_OK);
}

bool SavePanel::isRunning() const
{
    return SheetHost::isSheet(this);
}

bool SavePanel::canConfirm() const
{
    const wxString path = folder();
    return !name().empty() && !path.empty() && (wxDirExists(path) || canMakeProposedFolder(path));
}

// A new profile may not have its documents folder yet: the folder proposed
// there can be made when the nearest folder that exists above it takes new
// folders. A folder typed by the user must exist.
bool SavePanel::canMakeProposedFolder(const wxString& path) const
{
    if (path != m_strProposedFolder || !path.StartsWith("/"))
        return false;
    wxFileName above = wxFileName::DirName(path);
    while (above.GetDirCount() > 0 && !wxFileName::Exists(above.GetPath()))
        above.RemoveLastDir();
    return above.DirExists() && above.IsDirWritable();
}

// Once it cannot be made, the proposal is like any other missing folder.
bool SavePanel::makeProposedFolder()
{
    const wxString path = folder();
    if (wxDirExists(path))
        return true;
    wxLogNull quiet;
    if (wxFileName::Mkdir(path, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return true;
    m_strProposedFolder.clear();
    updateOk();
    return false;
}

std::string SavePanel::withoutTrailingSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

void SavePanel::updateOk()
{
    m_pOkButton->Enable(canConfirm());
}

void SavePanel::cancel()
{
    SheetHost::end(this, wxID_CANCEL);
}

// The panel stays up: the core closes it when it takes the entry.
void SavePanel::OnOk(wxCommandEvent&)
{
    updateOk();
    if (!canConfirm() || !isRunning() || !m_fnConfirm || !makeProposedFolder())
        return;
    m_fnConfirm();
}

void SavePanel::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE)
        cancel();
    else
        event.Skip();
}

void SavePanel::OnClose(wxCloseEvent&)
{
    cancel();
}
