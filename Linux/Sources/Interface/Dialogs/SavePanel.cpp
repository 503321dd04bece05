#include "SavePanel.h"

#include "FileNameParts.h"

#include <wx/utils.h>

#include <gtk/gtk.h>

#include <climits>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

bool IsExistingFolder(const std::string& sPath)
{
    struct stat info {};
    return stat(sPath.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

size_t LongestName(const std::string& sFolder)
{
    const long iMax = pathconf(sFolder.c_str(), _PC_NAME_MAX);
    return iMax > 0 ? static_cast<size_t>(iMax) : NAME_MAX;
}

// A label's text as the toolkit's mnemonic text, the first letter underlined.
std::string MnemonicText(const wxString& label)
{
    std::string sText;
    for (char c : label.utf8_string())
        sText += c == '_' ? std::string("__") : std::string(1, c);
    return "_" + sText;
}

} // namespace

SavePanel::SavePanel(wxWindow* pParent, const wxString& nameLabel, const wxString& prompt, bool bCreateFolders)
    : FileChooserPanel(pParent, EFC_Save, wxEmptyString, prompt.utf8_string())
{
    gtk_file_chooser_set_create_folders(chooser(), bCreateFolders);
    m_pNameEntry = chooserPart([](GtkWidget* pWidget)
                               { return g_strcmp0(G_OBJECT_TYPE_NAME(pWidget), "GtkFileChooserEntry") == 0; });
    // The chooser's own label says "Name"; the dialog's says what is named.
    GtkWidget* pLabel = m_pNameEntry == nullptr || nameLabel.empty() ? nullptr : nameLabelWidget();
    if (pLabel != nullptr)
        gtk_label_set_text_with_mnemonic(GTK_LABEL(pLabel), MnemonicText(nameLabel).c_str());
    if (m_pNameEntry != nullptr)
        g_signal_connect(m_pNameEntry, "key-press-event", G_CALLBACK(&SavePanel::OnNameKey), this);
}

GtkWidget* SavePanel::nameLabelWidget() const
{
    return chooserPart([this](GtkWidget* pWidget)
                       { return GTK_IS_LABEL(pWidget) && gtk_label_get_mnemonic_widget(GTK_LABEL(pWidget)) == m_pNameEntry; });
}

// Folders made for the showing go when nothing was put into them.
SavePanel::~SavePanel()
{
    if (m_pNameEntry != nullptr)
        g_signal_handlers_disconnect_by_data(m_pNameEntry, this);
    for (auto it = m_vMadeFolders.rbegin(); it != m_vMadeFolders.rend(); ++it)
        rmdir(it->c_str());
}

void SavePanel::setName(const wxString& name)
{
    gtk_file_chooser_set_current_name(chooser(), name.utf8_str());
}

wxString SavePanel::name() const
{
    gchar* pszName = gtk_file_chooser_get_current_name(chooser());
    const wxString name = pszName != nullptr ? wxString::FromUTF8(pszName) : wxString();
    g_free(pszName);
    return name;
}

void SavePanel::setFolder(const wxString& folder)
{
    const std::string sFolder = withoutTrailingSlash(folder.utf8_string());
    MakeProposedFolder(sFolder);
    showFolder(sFolder);
}

void SavePanel::MakeProposedFolder(const std::string& sFolder)
{
    if (sFolder.empty() || sFolder[0] != '/' || IsExistingFolder(sFolder))
        return;
    size_t iSlash = 0;
    while (iSlash != std::string::npos)
    {
        iSlash = sFolder.find('/', iSlash + 1);
        const std::string sPart = sFolder.substr(0, iSlash);
        if (IsExistingFolder(sPart))
            continue;
        if (mkdir(sPart.c_str(), 0777) != 0)
            return;
        m_vMadeFolders.push_back(sPart);
    }
}

// The name field holds a name, or a path relative to the folder shown, or
// an absolute one ("~" for the home folder).
std::pair<std::string, std::string> SavePanel::Answer() const
{
    const std::string sTyped = name().utf8_string();
    const size_t iSlash = sTyped.rfind('/');
    if (iSlash == std::string::npos)
        return {folder(), sTyped};
    std::string sFolder = iSlash == 0 ? std::string("/") : sTyped.substr(0, iSlash);
    if (sFolder == "~" || sFolder.rfind("~/", 0) == 0)
        sFolder = wxGetHomeDir().utf8_string() + sFolder.substr(1);
    gchar* pszFolder = g_canonicalize_filename(sFolder.c_str(), folder().c_str());
    sFolder = withoutTrailingSlash(pszFolder);
    g_free(pszFolder);
    return {sFolder, sTyped.substr(iSlash + 1)};
}

std::string SavePanel::locationUtf8() const
{
    return Answer().first;
}

std::string SavePanel::nameUtf8() const
{
    return Answer().second;
}

// Showing the window may move the focus once more: the name before its
// extension is selected again then, once per showing.
void SavePanel::begin(wxWindow* pParent, EndFn fnEnd)
{
    beginPanel(pParent, std::move(fnEnd));
    selectStem();
    m_bStemPending = true;
    CallAfter(&SavePanel::selectPendingStem);
}

void SavePanel::selectPendingStem()
{
    if (!m_bStemPending)
        return;
    m_bStemPending = false;
    selectStem();
}

// A key that comes before the selection acts on the name before its
// extension, as it would a moment later; a later selection would undo what
// the key did (Ctrl+A, say).
int SavePanel::OnNameKey(GtkWidget*, void*, void* pPanel)
{
    static_cast<SavePanel*>(pPanel)->selectPendingStem();
    return FALSE;
}

void SavePanel::end()
{
    endPanel(wxID_OK);
}

void SavePanel::selectStem()
{
    if (m_pNameEntry == nullptr)
        return;
    gtk_widget_grab_focus(m_pNameEntry);
    gtk_editable_select_region(GTK_EDITABLE(m_pNameEntry), 0,
                               static_cast<gint>(FileNameParts::WithoutExtension(name()).length()));
}

void SavePanel::confirm()
{
    const auto [sLocation, sName] = Answer();
    if (!IsExistingFolder(sLocation))
    {
        showMessage("The folder cannot be found", "\u201C" + sLocation + "\u201D does not exist or is not a folder.");
        return;
    }
    if (sName.size() > LongestName(sLocation))
    {
        showMessage("The name is too long", "A name in this folder can have at most " +
                                                 std::to_string(LongestName(sLocation)) + " bytes; this one has " +
                                                 std::to_string(sName.size()) + ".");
        return;
    }
    if (ConfirmFn fnConfirm = m_fnConfirm)
        fnConfirm();
}
