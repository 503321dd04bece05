#pragma once

#include <wx/dialog.h>

#include <functional>
#include <string>
#include <vector>

class wxButton;
class wxNativeWindow;
class wxSizer;
class wxStaticText;
typedef struct _GtkFileChooser GtkFileChooser;
typedef struct _GtkWidget GtkWidget;

// What every open and save panel of the program is: the desktop's file
// chooser (places, bookmarks, recent files, the location field, search)
// inside the program's own window, with a heading above it, the dialog's
// accessory view below it, and the program's OK and Cancel. OK never closes
// it: the owner answers and ends the panel. Cancel, Escape and the close box
// end it with wxID_CANCEL. Enter in the name and a double click on a file
// press OK. The chooser stays local, so every answer is a path.
class FileChooserPanel : public wxDialog
{
public:
    // The chooser's way of choosing.
    enum EFC_Kind
    {
        EFC_Open,
        EFC_Folder,
        EFC_Save,
    };
    using EndFn = std::function<void(int iCode)>;

    ~FileChooserPanel() override;

    GtkFileChooser* chooser() const { return m_pChooser; }
    // The first part of the chooser, its inner widgets included, that
    // fnMatch takes; null when none.
    GtkWidget* chooserPart(const std::function<bool(GtkWidget*)>& fnMatch) const;
    wxButton* okButton() const { return m_pOkButton; }
    wxButton* cancelButton() const { return m_pCancelButton; }

    // Shown above the chooser; none when empty.
    void setHeading(const std::string& sHeading);
    // A view made with this panel as its parent, put below the chooser.
    void setAccessoryView(wxWindow* pView);
    // A folder that cannot be listed gives the home folder. The chooser
    // loads a folder in the background: folder() follows it once shown.
    void showFolder(const std::string& sFolder);
    // The folder the chooser shows (or is about to), without trailing "/".
    const std::string& folder() const { return m_sFolder; }

    // Shown as a sheet on pParent (in the home folder when no folder was
    // given) and returns at once; fnEnd runs once it is hidden again, and
    // then the panel destroys itself.
    void beginPanel(wxWindow* pParent, EndFn fnEnd);
    void endPanel(int iCode);
    bool isUp() const;
    // Pressing OK as a user would.
    void pressOk();

    // The path without trailing "/", the root itself kept.
    static std::string withoutTrailingSlash(std::string sPath);

protected:
    FileChooserPanel(wxWindow* pParent, EFC_Kind eKind, const wxString& title, const std::string& sPrompt);

    // OK pressed; the panel stays up.
    virtual void confirm() = 0;
    // A message of the panel's own over it, as the chooser's dialog would
    // give: the owner hears nothing of the entry.
    void showMessage(const std::string& sMessage, const std::string& sInformative);

private:
    static void OnFileActivated(GtkFileChooser* pChooser, void* pPanel);
    static void OnFolderChanged(GtkFileChooser* pChooser, void* pPanel);
    void OnCharHook(wxKeyEvent& event);

    GtkFileChooser* m_pChooser = nullptr;
    wxNativeWindow* m_pChooserWindow = nullptr;
    wxStaticText* m_pHeading = nullptr;
    wxSizer* m_pAccessorySizer = nullptr;
    wxButton* m_pOkButton = nullptr;
    wxButton* m_pCancelButton = nullptr;
    std::string m_sFolder;
};
