/*
 * Wraps GTK's file chooser widget in a wxWidgets dialog that is shown as a sheet. The constructor
 * stacks heading, chooser, accessory and buttons and connects the GTK signals; beginPanel then
 * hands the dialog to SheetHost. OK and the chooser's file activation both reach the subclass's
 * confirm, after which the panel stays until endPanel is called, while the ways of cancelling call
 * endPanel directly. m_sFolder follows the chooser through its folder signal.
 */
#include "FileChooserPanel.h"

#include "AlertSheet.h"
#include "CoreText.h"
#include "SheetHost.h"

#include <wx/button.h>
#include <wx/nativewin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Room for the places, the path bar and a few columns of names.
const wxSize kChooserSize(780, 440);

GtkFileChooserAction ChooserAction(FileChooserPanel::EFC_Kind eKind)
{
    switch (eKind)
    {
    case FileChooserPanel::EFC_Folder:
        return GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER;
    case FileChooserPanel::EFC_Save:
        return GTK_FILE_CHOOSER_ACTION_SAVE;
    case FileChooserPanel::EFC_Open:
    default:
        return GTK_FILE_CHOOSER_ACTION_OPEN;
    }
}

// The chooser puts up an error of its own for a folder it cannot list.
bool CanListFolder(const std::string& sFolder)
{
    struct stat info {};
    // Reading the names needs R_OK and reaching the entries needs X_OK, so both are asked for.
    // stat follows links, so a link to a folder counts as a folder.
    return !sFolder.empty() && stat(sFolder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           access(sFolder.c_str(), R_OK | X_OK) == 0;
}

// Searches depth first and gives the first match, the root itself included. gtk_container_forall
// also visits internal children, which gtk_container_get_children leaves out, so the inner parts
// of the chooser are reached too.
GtkWidget* FindChooserPart(GtkWidget* pRoot, const std::function<bool(GtkWidget*)>& fnMatch)
{
    if (fnMatch(pRoot))
        return pRoot;
    if (!GTK_IS_CONTAINER(pRoot))
        return nullptr;
    GList* pChildren = nullptr;
    // The walk cannot be stopped halfway, so the children are gathered first and the loop below
    // can end at the first match.
    gtk_container_forall(
        GTK_CONTAINER(pRoot), [](GtkWidget* pChild, gpointer pList)
        { *static_cast<GList**>(pList) = g_list_append(*static_cast<GList**>(pList), pChild); },
        &pChildren);
    GtkWidget* pFound = nullptr;
    for (GList* pItem = pChildren; pItem != nullptr && pFound == nullptr; pItem = pItem->next)
        pFound = FindChooserPart(GTK_WIDGET(pItem->data), fnMatch);
    // Frees the list's links only; the widgets still belong to their container.
    g_list_free(pChildren);
    return pFound;
}

} // namespace

FileChooserPanel::FileChooserPanel(wxWindow* pParent, EFC_Kind eKind, const wxString& title, const std::string& sPrompt)
    : wxDialog(pParent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    GtkWidget* pWidget = gtk_file_chooser_widget_new(ChooserAction(eKind));
    m_pChooser = GTK_FILE_CHOOSER(pWidget);
    gtk_file_chooser_set_local_only(m_pChooser, TRUE);
    // The chooser itself neither offers to make a folder nor asks before overwriting, so confirm()
    // runs with neither done.
    gtk_file_chooser_set_create_folders(m_pChooser, FALSE);
    gtk_file_chooser_set_do_overwrite_confirmation(m_pChooser, FALSE);
    m_pChooserWindow = new wxNativeWindow(this, wxID_ANY, pWidget);
    m_pChooserWindow->SetMinSize(kChooserSize);

    auto* pColumn = new wxBoxSizer(wxVERTICAL);
    m_pHeading = new wxStaticText(this, wxID_ANY, wxEmptyString);
    m_pHeading->SetFont(m_pHeading->GetFont().Bold());
    m_pHeading->Hide();
    pColumn->Add(m_pHeading, 0, wxLEFT | wxRIGHT | wxTOP, 12);
    pColumn->Add(m_pChooserWindow, 1, wxEXPAND | wxALL, 6);
    m_pAccessorySizer = new wxBoxSizer(wxVERTICAL);
    pColumn->Add(m_pAccessorySizer, 0, wxEXPAND | wxLEFT | wxRIGHT, 12);

    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->AddStretchSpacer();
    m_pCancelButton = new wxButton(this, wxID_CANCEL, wxEmptyString);
    m_pCancelButton->SetLabelText("Cancel");
    m_pOkButton = new wxButton(this, wxID_OK, wxEmptyString);
    // SetLabelText shows an "&" in the prompt as it is, where a label given to the constructor
    // would take it as a mnemonic mark.
    m_pOkButton->SetLabelText(CoreText(sPrompt.empty() ? std::string("OK") : sPrompt));
    m_pOkButton->SetDefault();
    pButtons->Add(m_pCancelButton, 0, wxRIGHT, 8);
    pButtons->Add(m_pOkButton);
    pColumn->Add(pButtons, 0, wxEXPAND | wxALL, 12);
    SetSizerAndFit(pColumn);

    g_signal_connect(pWidget, "file-activated", G_CALLBACK(&FileChooserPanel::OnFileActivated), this);
    g_signal_connect(pWidget, "current-folder-changed", G_CALLBACK(&FileChooserPanel::OnFolderChanged), this);
    // Turns off wxDialog's own Escape handling, so that OnCharHook alone decides what the key
    // does.
    SetEscapeId(wxID_NONE);
    // The event is not skipped, so wxDialog's own OK handling, which would close the dialog, does
    // not run. The isUp test drops a press that arrives while the panel is not showing.
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&)
        {
            if (isUp())
                confirm();
        },
        wxID_OK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { endPanel(wxID_CANCEL); }, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { endPanel(wxID_CANCEL); });
    Bind(wxEVT_CHAR_HOOK, &FileChooserPanel::OnCharHook, this);
}

FileChooserPanel::~FileChooserPanel()
{
    // The chooser goes with its window; it must call nothing here on its way.
    g_signal_handlers_disconnect_by_data(m_pChooser, this);
}

GtkWidget* FileChooserPanel::chooserPart(const std::function<bool(GtkWidget*)>& fnMatch) const
{
    return FindChooserPart(GTK_WIDGET(m_pChooser), fnMatch);
}

void FileChooserPanel::setHeading(const std::string& sHeading)
{
    m_pHeading->SetLabelText(CoreText(sHeading));
    m_pHeading->Show(!sHeading.empty());
    // Showing or hiding the heading changes the height the column needs, so the least size is
    // worked out again.
    GetSizer()->SetSizeHints(this);
}

void FileChooserPanel::setAccessoryView(wxWindow* pView)
{
    if (pView == nullptr)
        return;
    m_pAccessorySizer->Add(pView, 0, wxEXPAND | wxTOP, 6);
    // The least size grows with the accessory, so that no size squeezes it.
    GetSizer()->SetSizeHints(this);
}

void FileChooserPanel::showFolder(const std::string& sFolder)
{
    // Set at once, so that folder() has an answer before the chooser reports its change. "/tmp/"
    // is kept as "/tmp"; an empty, missing or unreadable folder becomes the home folder.
    m_sFolder = withoutTrailingSlash(CanListFolder(sFolder) ? sFolder : wxGetHomeDir().utf8_string());
    gtk_file_chooser_set_current_folder(m_pChooser, m_sFolder.c_str());
}

void FileChooserPanel::beginPanel(wxWindow* pParent, EndFn fnEnd)
{
    if (m_sFolder.empty())
        showFolder(std::string());
    // A panel serves one showing: it goes once it has ended.
    SheetHost::begin(this, pParent,
                     [fnEnd = std::move(fnEnd)](wxWindow* pSheet, int iCode)
                     {
                         // Runs before Destroy(), while the panel and its chooser still exist, so
                         // the owner can still read the choice from them.
                         if (fnEnd)
                             fnEnd(iCode);
                         pSheet->Destroy();
                     });
}

void FileChooserPanel::endPanel(int iCode)
{
    SheetHost::end(this, iCode);
}

bool FileChooserPanel::isUp() const
{
    return SheetHost::isSheet(this);
}

void FileChooserPanel::pressOk()
{
    // An event sent by hand would reach the handler even with the button disabled, so that is
    // tested first.
    if (!m_pOkButton->IsEnabled())
        return;
    wxCommandEvent click(wxEVT_BUTTON, m_pOkButton->GetId());
    click.SetEventObject(m_pOkButton);
    m_pOkButton->GetEventHandler()->ProcessEvent(click);
}

std::string FileChooserPanel::withoutTrailingSlash(std::string sPath)
{
    // The size test keeps the root: "/home/user//" becomes "/home/user", and "///" ends as "/".
    while (sPath.size() > 1 && sPath.back() == '/')
        sPath.pop_back();
    return sPath;
}

void FileChooserPanel::showMessage(const std::string& sMessage, const std::string& sInformative)
{
    AlertSheet::begin(this, {sMessage, "OK", std::string(), std::string(), sInformative});
}

void FileChooserPanel::OnFileActivated(GtkFileChooser*, void* pPanel)
{
    static_cast<FileChooserPanel*>(pPanel)->pressOk();
}

// In the recent files and the search results the chooser shows no folder:
// the last one shown stays.
void FileChooserPanel::OnFolderChanged(GtkFileChooser* pChooser, void* pPanel)
{
    gchar* pszFolder = gtk_file_chooser_get_current_folder(pChooser);
    if (pszFolder == nullptr)
        return;
    static_cast<FileChooserPanel*>(pPanel)->m_sFolder = withoutTrailingSlash(pszFolder);
    // GTK hands this string over to the caller, who must free it; m_sFolder already holds its own
    // copy.
    g_free(pszFolder);
}

void FileChooserPanel::OnCharHook(wxKeyEvent& event)
{
    // Other keys are skipped so that they travel on; otherwise typing in the chooser would stop
    // working.
    if (event.GetKeyCode() == WXK_ESCAPE)
        endPanel(wxID_CANCEL);
    else
        event.Skip();
}
