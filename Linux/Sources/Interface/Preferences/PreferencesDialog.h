/*
 * Declares the dialog that the rest of the program drives through virtual calls, which carry theme
 * import and export requests, alerts and preference records. Beside them stand the actions of the
 * window's own controls, such as okClick() and locationTextChanged(). Both sides share the private
 * fields: the General pane's current values, the widgets that show them, and the controller and
 * export dialog, which this object owns.
 */
#pragma once

#include "SPreferences.h"
#include "SSettingsCodeRecords.h"
#include "STMColor.h"

#include <wx/weakref.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// Declarations are enough here because the class holds these types only through pointers or
// wxWeakRef. Code that uses the objects must include their own headers. SPreferences is different:
// it is a member by value, so its header is included above.
class EditorSettingsController;
class ExportDialog;
class WindowKeyEvents;
class wxBitmapComboBox;
class wxButton;
class wxCheckBox;
class wxFrame;
class wxPanel;
class wxStaticText;
class wxTextCtrl;
class wxToolBar;
class wxWindow;

// The Preferences window: five panes under a toolbar. The General pane is
// stored at every change; the others belong to the editor-settings
// controller. Made on first show and kept; closing only hides it.
class PreferencesDialog
{
public:
    enum EPD_Pane
    {
        EPD_General,
        EPD_Editor,
        EPD_Colors,
        EPD_Extensions,
        EPD_Placeholders,
    };

    PreferencesDialog();
    // Must be defined where EditorSettingsController, ExportDialog and WindowKeyEvents are
    // complete types, because the unique_ptr members delete them there. The same holds for the
    // constructor.
    virtual ~PreferencesDialog();
    // A copy would point at the same widgets, and the unique_ptr members cannot be copied anyway.
    PreferencesDialog(const PreferencesDialog&) = delete;
    PreferencesDialog& operator=(const PreferencesDialog&) = delete;

    virtual void showImportDialog(const SShowImportThemeDialog& request);
    virtual void closeImportDialog();
    virtual void showWrongThemeFileImportAlert(const SShow_IT_WrongThemeFile& alert);
    virtual void reloadPreferences(const SPreferences& preferences);
    virtual void showExportDialog(const SShowExportThemeDialog& request);
    virtual void closeExportDialog();
    virtual void showEmptyFilenameExportAlert(const SShow_ET_FileNameIsEmpty& alert);
    virtual void showInvalidFilenameExportAlert(const SShow_ET_NotValidFileName& alert);
    virtual void showFilenameExistsExportAlert(const SShow_ET_FileNameExistsInFS& alert);
    virtual void showNameMatchAppThemeAlert(const SExportThemeName& name);
    virtual void setThemeAfterExport(const std::string& themePath);
    virtual void resetColorThemesParams();
    virtual void attemptOkAgain();
    virtual void cancelModificationThemesControl();
    // The scheme is taken by value, here and in loadTMColorScheme, so the method has its own map
    // and may change or move from it.
    virtual void loadVimColorScheme(std::map<int, std::vector<std::string>> scheme);
    virtual void loadTMColorScheme(std::map<std::string, STMColor> scheme);

    // ---- hosting: created once, fed, then shown ----------------------------
    // The window itself; null until first shown.
    virtual wxWindow* window();
    virtual void showWindow();
    virtual void setInterfaceid(int iInterfaceId);
    virtual void splitEditorArea(bool bSplitHorizontal);
    virtual void setPreferences(const SPreferences& preferences);
    virtual void setCurLangName(const std::string& name);
    virtual void ClosePreferencesDialog();

    // ---- the window's own actions
    void attachView(EPD_Pane ePane);
    EPD_Pane activePane() const { return m_eActivePane; }
    void GeneralViewClick();
    // The location field's text as typed.
    void locationTextChanged(const std::string& location);
    void setDefProjectLocation(const std::string& location);
    void resetDoNotShowClick();
    void okClick();
    void cancelClick();
    void exportClick();
    SPreferences buildRecord() const;
    bool warningLocationHidden() const { return m_bWarningLocationHidden; }

    // Lends the controller without giving up ownership: callers must not delete it. The result is
    // null while the unique_ptr is empty; exportDialog() follows the same rules.
    EditorSettingsController* editorSettings() const { return m_pEditorSettingsController.get(); }
    ExportDialog* exportDialog() const { return m_pExportDialog.get(); }
    // The index is not checked, so iBox must be from 0 to EPD_BoxCount - 1, that is 0 to 4. The
    // result is null for a box that has not been created.
    wxCheckBox* generalBox(int iBox) const { return m_apGeneralBoxes[iBox]; }
    wxTextCtrl* locationField() const { return m_pLocationTextField; }
    wxBitmapComboBox* browsersPopup() const { return m_pBrowsersPopupButton; }
    wxButton* okButton() const { return m_pOKButton; }
    wxButton* cancelButton() const { return m_pCancelButton; }
    wxButton* saveAsButton() const { return m_pSaveAsButton; }

    // The General pane's boxes, in this order.
    enum EPD_Box
    {
        EPD_StartupBox,
        EPD_CssAlertBox,
        EPD_DailyTipsBox,
        EPD_AutoHideBox,
        EPD_FullPathBox,
        // Must stay last: its value, 5 now, is the size of m_apGeneralBoxes. A box added before it
        // enlarges the array and shifts no earlier index.
        EPD_BoxCount,
    };

private:
    void build();
    wxPanel* buildGeneralPane(wxWindow* pHost);
    void fillInstalledBrowsers();
    void showGeneralValues();
    void checkLocation(const std::string& location);
    void storeRecord(const SPreferences& record);
    void defProjectLocationChooseClick();
    void windowWillClose();
    wxPanel* paneView(EPD_Pane ePane) const;
    void focusActivePane();

    // Becomes null by itself when the frame is destroyed. The plain widget pointers below do not,
    // so they must not be used after their widgets are gone.
    wxWeakRef<wxFrame> m_pWindow;
    int m_iInterfaceId = 0;
    EPD_Pane m_eActivePane = EPD_General;
    wxPanel* m_pHostView = nullptr;
    wxPanel* m_pGeneralView = nullptr;
    wxToolBar* m_pToolbar = nullptr;
    int m_iStartupOption = 0;
    bool m_bShowCssSaveAlert = true;
    bool m_bShowDailyTips = true;
    bool m_bShowModifiedThemeAlert = true;
    std::string m_pDefProjectLocation;
    bool m_bAutoHidePanels = false;
    bool m_bShowFullPath = false;
    // Starts true, so warningLocationHidden() reports the warning as hidden until something
    // changes this.
    bool m_bWarningLocationHidden = true;
    bool m_bSaveInitialPrefs = true;
    int m_iFavoriteBrowser = -1;
    int m_iCurrentTheme = -1;
    wxCheckBox* m_apGeneralBoxes[EPD_BoxCount] = {};
    wxTextCtrl* m_pLocationTextField = nullptr;
    wxStaticText* m_pLocationWarning = nullptr;
    wxBitmapComboBox* m_pBrowsersPopupButton = nullptr;
    std::vector<std::string> m_vBrowserVersions;
    // Members are destroyed in reverse order of declaration: m_pKeyEvents goes first, then
    // m_pExportDialog, then this controller.
    std::unique_ptr<EditorSettingsController> m_pEditorSettingsController;
    SPreferences m_sInitialPrefs;
    wxButton* m_pSaveAsButton = nullptr;
    wxButton* m_pOKButton = nullptr;
    wxButton* m_pCancelButton = nullptr;
    std::unique_ptr<ExportDialog> m_pExportDialog;
    std::unique_ptr<WindowKeyEvents> m_pKeyEvents;
    bool m_bFilling = false;
};
