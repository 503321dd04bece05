/*
 * Runs the preferences window, which is built on the first showWindow() and afterwards only hidden
 * and shown again. Settings arrive through setPreferences(): the General values go into members,
 * the rest into the EditorSettingsController that supplies the other four panes. A change on the
 * General pane is gathered into a whole record and sent to the core at once, while OK and Cancel
 * appear only with the Colors pane. Cancel relies on a snapshot taken by the first
 * setPreferences() after the previous close. The last section takes the core's theme requests and
 * hands them to the controller or the export dialog.
 */
#include "PreferencesDialog.h"

#include "AlertSheet.h"
#include "CancelOnEscape.h"
#include "BrowserIcon.h"
#include "Browsers/Browsers.h"
#include "CoreText.h"
#include "EditorSettingsController.h"
#include "ExportDialog.h"
#include "ExtraSettings.h"
#include "ImageByName.h"
#include "InterfaceBinder.h"
#include "OpenPanel.h"
#include "SettingsRecord.h"
#include "WebRenderBinder.h"
#include "WindowKeyEvents.h"
#include "WindowPlacement.h"

#include <wx/artprov.h>
#include <wx/bmpcbox.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <sys/stat.h>

namespace
{

struct SPaneTool
{
    const char* pTitle;
    const char* pImage;
    wxArtID fallback;
};
// The rows must stay in the order of EPD_Pane, because build() turns a tool's id minus
// kFirstToolId straight into a pane. The Colors row, for instance, has index 2, so its tool opens
// the pane whose value is 2.
const SPaneTool kPaneTools[] = {
    {"General", "prefs-general", wxART_EXECUTABLE_FILE},   {"Editor", "prefs-editor", wxART_NORMAL_FILE},
    {"Colors", "prefs-colors", wxART_TIP},                 {"Extensions", "prefs-extensions", wxART_FOLDER},
    {"Placeholders", "prefs-placeholders", wxART_LIST_VIEW},
};
constexpr int kFirstToolId = wxID_HIGHEST + 4901;

// The order must match the EPD_...Box indices used in GeneralViewClick() and the array of values
// in showGeneralValues(). A title moved here alone would label another setting's box.
const char* const kGeneralBoxTitles[] = {
    "Do not show the welcome window at start-up", "Ask before saving CSS files", "Show the tip of the day",
    "Hide the panels automatically", "Show the full path of files",
};

// A picture that cannot be loaded is replaced by a stock one of 32 by 32 pixels, so the tool still
// gets an icon.
wxBitmap PaneIcon(const SPaneTool& tool)
{
    wxBitmap bitmap = ImageByName(tool.pImage);
    return bitmap.IsOk() ? bitmap : wxArtProvider::GetBitmap(tool.fallback, wxART_TOOLBAR, wxSize(32, 32));
}

// Null while the binder has no instance, so callers test the result before each use.
InterfaceBinder* PreferencesInterface()
{
    return InterfaceBinder::HasInstance() ? InterfaceBinder::GetThis() : nullptr;
}

// Any failure of stat() counts as "does not exist", including a path that may not be searched.
bool Exists(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

} // namespace

PreferencesDialog::PreferencesDialog() = default;

PreferencesDialog::~PreferencesDialog()
{
    // The helpers go first, while the frame they were set up with still exists. The frame is
    // tested because it may never have been built.
    m_pKeyEvents.reset();
    m_pExportDialog.reset();
    m_pEditorSettingsController.reset();
    if (m_pWindow)
        m_pWindow->Destroy();
}

// Does not build the window: the result is null until showWindow() has run once.
wxWindow* PreferencesDialog::window()
{
    return m_pWindow.get();
}

// ---------------------------------------------------------------- building

void PreferencesDialog::build()
{
    // The user cannot resize or maximise the frame, since attachView() sets its size to fit the
    // pane.
    m_pWindow = new wxFrame(nullptr, wxID_ANY, "Preferences", wxDefaultPosition, wxDefaultSize,
                            wxDEFAULT_FRAME_STYLE & ~(wxRESIZE_BORDER | wxMAXIMIZE_BOX));
    wxFrame* pFrame = m_pWindow.get();
    m_pToolbar = pFrame->CreateToolBar(wxTB_HORIZONTAL | wxTB_TEXT);
    for (size_t i = 0; i < std::size(kPaneTools); ++i)
        m_pToolbar->AddRadioTool(kFirstToolId + static_cast<int>(i), kPaneTools[i].pTitle, PaneIcon(kPaneTools[i]));
    m_pToolbar->Realize();
    // Bound without an id, so it hears the other tool commands of this frame too. The range test
    // in attachView() drops ids that belong to no pane.
    pFrame->Bind(wxEVT_TOOL, [this](wxCommandEvent& event) {
        attachView(static_cast<EPD_Pane>(event.GetId() - kFirstToolId));
    });

    auto* pRoot = new wxPanel(pFrame);
    auto* pColumn = new wxBoxSizer(wxVERTICAL);
    // The panes are children of this host, and attachView() swaps them in its sizer. The button
    // row sits outside it, in the root panel, and so survives each swap.
    m_pHostView = new wxPanel(pRoot);
    m_pHostView->SetSizer(new wxBoxSizer(wxVERTICAL));
    pColumn->Add(m_pHostView, 1, wxEXPAND);
    m_pGeneralView = buildGeneralPane(m_pHostView);
    m_pEditorSettingsController = std::make_unique<EditorSettingsController>();
    m_pEditorSettingsController->build(m_pHostView);

    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    m_pSaveAsButton = new wxButton(pRoot, wxID_ANY, "Save As...");
    m_pCancelButton = new wxButton(pRoot, wxID_CANCEL, "Cancel");
    m_pOKButton = new wxButton(pRoot, wxID_OK, "OK");
    pButtons->Add(m_pSaveAsButton);
    pButtons->AddStretchSpacer();
    pButtons->Add(m_pCancelButton, 0, wxRIGHT, 8);
    pButtons->Add(m_pOKButton);
    pColumn->Add(pButtons, 0, wxEXPAND | wxALL, 10);
    pRoot->SetSizer(pColumn);
    m_pSaveAsButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { exportClick(); });
    m_pCancelButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { cancelClick(); });
    m_pOKButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { okClick(); });
    // An ordinary close is vetoed and turned into a hide, which keeps the controls for the next
    // opening. A close that cannot be vetoed goes on to wxWidgets, which then destroys the frame.
    pFrame->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        if (!event.CanVeto())
            return event.Skip();
        event.Veto();
        ClosePreferencesDialog();
    });
    m_pKeyEvents = std::make_unique<WindowKeyEvents>(pFrame);
    m_pKeyEvents->setDelegate(this);
    PressOnEnter(pFrame, m_pOKButton);

    // Needs the browser box made by buildGeneralPane(), and ends by showing the General values.
    fillInstalledBrowsers();
    m_eActivePane = EPD_Editor; // so that the first attach shows General
    attachView(EPD_General);
    // Centring comes after attachView(), because only then does the frame have its final size.
    WindowPlacement::CentreOverMainWindow(pFrame);
}

wxPanel* PreferencesDialog::buildGeneralPane(wxWindow* pHost)
{
    auto* pPane = new wxPanel(pHost, wxID_ANY, wxDefaultPosition, wxSize(640, -1));
    auto* pColumn = new wxBoxSizer(wxVERTICAL);
    for (int i = 0; i < EPD_BoxCount; ++i)
    {
        m_apGeneralBoxes[i] = new wxCheckBox(pPane, wxID_ANY, kGeneralBoxTitles[i]);
        // All five boxes share one handler, which reads every box again rather than asking which
        // one changed.
        m_apGeneralBoxes[i]->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { GeneralViewClick(); });
        pColumn->Add(m_apGeneralBoxes[i], 0, wxLEFT | wxTOP, 10);
    }
    auto* pLocationRow = new wxBoxSizer(wxHORIZONTAL);
    pLocationRow->Add(new wxStaticText(pPane, wxID_ANY, "Default project location:"), 0,
                      wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_pLocationTextField = new wxTextCtrl(pPane, wxID_ANY);
    pLocationRow->Add(m_pLocationTextField, 1, wxRIGHT, 6);
    auto* pChoose = new wxButton(pPane, wxID_ANY, "Choose...");
    pLocationRow->Add(pChoose);
    pColumn->Add(pLocationRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    m_pLocationWarning = new wxStaticText(pPane, wxID_ANY, "This folder does not exist.");
    m_pLocationWarning->SetForegroundColour(*wxRED);
    // The hidden warning keeps its space, so the pane's height, from which attachView() sizes the
    // frame, does not jump when the warning comes and goes.
    pColumn->Add(m_pLocationWarning, 0, wxLEFT | wxTOP | wxRESERVE_SPACE_EVEN_IF_HIDDEN, 10);
    auto* pBrowserRow = new wxBoxSizer(wxHORIZONTAL);
    pBrowserRow->Add(new wxStaticText(pPane, wxID_ANY, "Preview browser:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_pBrowsersPopupButton = new wxBitmapComboBox(pPane, wxID_ANY, wxString(), wxDefaultPosition, wxSize(260, -1), 0,
                                                  nullptr, wxCB_READONLY);
    pBrowserRow->Add(m_pBrowsersPopupButton);
    pColumn->Add(pBrowserRow, 0, wxLEFT | wxTOP, 10);
    auto* pReset = new wxButton(pPane, wxID_ANY, "Reset Dialog Warnings");
    pColumn->Add(pReset, 0, wxALL, 10);
    pPane->SetSizer(pColumn);

    // Each edit of the text is checked and stored at once. The flag keeps out changes made while
    // showGeneralValues() fills the field.
    m_pLocationTextField->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        if (!m_bFilling)
            locationTextChanged(m_pLocationTextField->GetValue().ToStdString(wxConvUTF8));
    });
    pChoose->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { defProjectLocationChooseClick(); });
    m_pBrowsersPopupButton->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { GeneralViewClick(); });
    pReset->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { resetDoNotShowClick(); });
    return pPane;
}

// Every pane but General is asked of the controller without a null test, so build() must have
// created it first. A value outside the enum gives null.
wxPanel* PreferencesDialog::paneView(EPD_Pane ePane) const
{
    EditorSettingsController* pEditor = m_pEditorSettingsController.get();
    switch (ePane)
    {
    case EPD_General:
        return m_pGeneralView;
    case EPD_Editor:
        return pEditor->editorView();
    case EPD_Colors:
        return pEditor->colorsView();
    case EPD_Extensions:
        return pEditor->extensionsView();
    case EPD_Placeholders:
        return pEditor->placeholdersView();
    }
    return nullptr;
}

// The window grows or shrinks by the difference of the pane heights; its
// top edge stays where it is.
void PreferencesDialog::attachView(EPD_Pane ePane)
{
    // The range test also covers tool ids that build() turned into meaningless pane values.
    if (!m_pWindow || ePane < EPD_General || ePane > EPD_Placeholders)
        return;
    wxPanel* pOld = paneView(m_eActivePane);
    wxPanel* pNew = paneView(ePane);
    // The difference only decides whether the frame needs a new size; the size itself comes from
    // the root panel below. Going from a shown pane 300 pixels high to one of 420 gives 120. A
    // hidden old pane counts as 0, so the result is the new pane's full height, and attaching the
    // pane already shown gives 0.
    const int iDelta = pNew->GetBestSize().y - (pOld != nullptr && pOld->IsShown() ? pOld->GetBestSize().y : 0);
    if (pOld != nullptr && pOld != pNew)
    {
        // Detach() takes the pane out of the layout without destroying it, so it keeps its
        // contents until it is chosen again.
        m_pHostView->GetSizer()->Detach(pOld);
        pOld->Hide();
    }
    // When the current pane's own tool is clicked, the pane is still in the sizer, and a window
    // must not be added to a sizer twice.
    if (m_pHostView->GetSizer()->GetItem(pNew) == nullptr)
        m_pHostView->GetSizer()->Add(pNew, 1, wxEXPAND);
    pNew->Show();
    m_eActivePane = ePane;
    // A click has already pressed the tool, but a call from code, such as the one in build(), has
    // not.
    m_pToolbar->ToggleTool(kFirstToolId + ePane, true);
    // Save As, OK and Cancel serve the Colors pane alone. The General pane needs no OK, since it
    // stores as the user goes along.
    const bool bColors = ePane == EPD_Colors;
    m_pSaveAsButton->Show(bColors);
    m_pOKButton->Show(bColors);
    m_pCancelButton->Show(bColors);
    wxFrame* pFrame = m_pWindow.get();
    const wxPoint topLeft = pFrame->GetPosition();
    // The frame's first child is its toolbar; the panes and the button row
    // live in the host's parent, whose best size is stale after the swap.
    wxWindow* pRoot = m_pHostView->GetParent();
    m_pHostView->InvalidateBestSize();
    pRoot->InvalidateBestSize();
    // Before the first showing the frame is sized even when the heights agree. Later, panes of
    // equal height leave it untouched.
    if (iDelta != 0 || !pFrame->IsShown())
        pFrame->SetClientSize(pRoot->GetBestSize());
    pFrame->Move(topLeft);
    pFrame->Layout();
    pRoot->Layout();
    pNew->SetFocus();
}

// Keys reach the window's own handling (Escape, Ctrl+W) only through a
// focused control; a pane that went took the focus with it.
void PreferencesDialog::focusActivePane()
{
    // A focus already on a visible control of this window is left alone, so raising the window
    // again does not pull the user out of a field. Only a missing, hidden or foreign focus is
    // moved to the pane.
    wxWindow* pFocus = wxWindow::FindFocus();
    if (pFocus == nullptr || !pFocus->IsShownOnScreen() || wxGetTopLevelParent(pFocus) != m_pWindow.get())
        paneView(m_eActivePane)->SetFocus();
}

// ---------------------------------------------------------------- showing and filling

void PreferencesDialog::showWindow()
{
    if (!m_pWindow)
        build();
    m_pWindow->Show();
    m_pWindow->Raise();
    focusActivePane();
}

void PreferencesDialog::setInterfaceid(int iInterfaceId)
{
    // Only kept here: the controller receives it with the next setPreferences(), and exportClick()
    // sends it to the core.
    m_iInterfaceId = iInterfaceId;
}

void PreferencesDialog::splitEditorArea(bool bSplitHorizontal)
{
    if (m_pEditorSettingsController)
        m_pEditorSettingsController->splitEditorArea(bSplitHorizontal);
}

void PreferencesDialog::setPreferences(const SPreferences& preferences)
{
    // The General values are kept in members, so they hold even if the window has not been built.
    // The editor part needs the controller and is skipped without it, in which case no snapshot is
    // taken either.
    m_iStartupOption = preferences.eInitialSituation;
    m_bShowCssSaveAlert = preferences.bShowCssSaveAlert;
    m_bShowDailyTips = preferences.bShowDailyTips;
    // Also renews the warning flag, which showGeneralValues() reads below, so it has to come
    // before that call.
    setDefProjectLocation(preferences.sDefProjectLocation);
    m_bAutoHidePanels = preferences.bAutoHidePanels;
    m_bShowFullPath = preferences.bShowFullPath;
    m_iFavoriteBrowser = preferences.iFavoriteBrowser;
    m_iCurrentTheme = preferences.iCurrentTheme;
    m_bShowModifiedThemeAlert = preferences.bShowModifiedThemeAlert;
    showGeneralValues();
    EditorSettingsController* pEditor = m_pEditorSettingsController.get();
    if (pEditor == nullptr)
        return;
    pEditor->setLangInfoSettings(preferences.languagesInfoMap);
    pEditor->setEditorCommonSettings(preferences.editorCommonInfo);
    pEditor->setEdTypesInfoSettings(preferences.editorTypesInfoMap);
    pEditor->setEdExtraInfoSettings(preferences.editorExtraMap);
    pEditor->setCurrentTheme(preferences.iCurrentTheme);
    pEditor->setShowModifiedThemeAlert(preferences.bShowModifiedThemeAlert);
    pEditor->setLeftEditorFont(preferences.sLeftFont);
    pEditor->setLeftEditorSize(preferences.iLeftSize);
    pEditor->setRightEditorFont(preferences.sRightFont);
    pEditor->setRightEditorSize(preferences.iRightSize);
    pEditor->setTabSpaces(preferences.iTabSpaces);
    // Only the first record after OK, Cancel or a close becomes the snapshot. Further records
    // during the same opening leave it alone, so Cancel returns to the state at opening and not to
    // the latest one.
    if (m_bSaveInitialPrefs)
    {
        m_sInitialPrefs = preferences;
        pEditor->setInitialPrefs(m_sInitialPrefs);
        m_bSaveInitialPrefs = false;
    }
    pEditor->setInterfaceid(m_iInterfaceId);
    pEditor->refreshColorThemesControl();
    pEditor->refreshEditorFontSizeTab();
    pEditor->refreshPlaceholders();
    pEditor->refreshExtensions();
    pEditor->setWindow(m_pWindow.get());
}

void PreferencesDialog::setCurLangName(const std::string& name)
{
    if (m_pEditorSettingsController)
        m_pEditorSettingsController->setCurLangName(name);
}

void PreferencesDialog::showGeneralValues()
{
    // The boxes exist only once the General pane is built; until then the members simply wait.
    if (m_apGeneralBoxes[0] == nullptr)
        return;
    // Listed in the order of the box indices. Any startup option other than 0 shows as a ticked
    // box.
    const bool aValues[EPD_BoxCount] = {m_iStartupOption != 0, m_bShowCssSaveAlert, m_bShowDailyTips,
                                        m_bAutoHidePanels, m_bShowFullPath};
    for (int i = 0; i < EPD_BoxCount; ++i)
        m_apGeneralBoxes[i]->SetValue(aValues[i]);
    m_bFilling = true;
    // ChangeValue() sends no text event, unlike SetValue(), so filling the field does not store
    // the record again.
    m_pLocationTextField->ChangeValue(CoreText(m_pDefProjectLocation));
    m_bFilling = false;
    m_pLocationWarning->Show(!m_bWarningLocationHidden);
    // The favourite is an index into the list. With three browsers 0 to 2 are valid; 3 or -1
    // leaves the box without a selection and the tooltip empty.
    const int iBrowser = m_iFavoriteBrowser;
    m_pBrowsersPopupButton->SetSelection(
        iBrowser >= 0 && iBrowser < static_cast<int>(m_pBrowsersPopupButton->GetCount()) ? iBrowser : wxNOT_FOUND);
    m_pBrowsersPopupButton->SetToolTip(
        iBrowser >= 0 && iBrowser < static_cast<int>(m_vBrowserVersions.size())
            ? CoreText(m_vBrowserVersions[static_cast<size_t>(iBrowser)])
            : wxString());
}

void PreferencesDialog::fillInstalledBrowsers()
{
    m_pBrowsersPopupButton->Clear();
    m_vBrowserVersions.clear();
    std::vector<SBrowserData>* pBrowsers = nullptr;
    // The core supplies the list through a pointer. Without the binder, or when the call fails,
    // the box stays empty.
    if (WebRenderBinder::HasInstance() && WebRenderBinder::GetThis()->GetBrowsers(pBrowsers) && pBrowsers != nullptr)
    {
        const std::vector<Browsers::SInstalledBrowser> installed = Browsers::List();
        // The order of the core's list is kept, because the favourite is stored as a position in
        // it. Browsers::List() only lends the icon, matched by path, and a browser without a match
        // is still added, with no picture.
        for (const SBrowserData& browser : *pBrowsers)
        {
            std::string icon;
            for (const Browsers::SInstalledBrowser& entry : installed)
                if (entry.sPath == browser.sPath)
                    icon = entry.sIcon;
            const wxBitmap bitmap = icon.empty() ? wxNullBitmap : BrowserIcon(icon, 16);
            m_pBrowsersPopupButton->Append(CoreText(browser.sName), bitmap.IsOk() ? bitmap : wxNullBitmap);
            // Grows in step with the box, so one index serves both the name and its version
            // tooltip.
            m_vBrowserVersions.push_back(browser.sVersion);
        }
    }
    // Read after the list is filled, since showGeneralValues() checks the index against the number
    // of entries. Without settings the first browser, index 0, is taken.
    ExtraSettings* pSettings = SettingsRecord<ExtraSettings>(ESM_ExtraSettings);
    m_iFavoriteBrowser = pSettings != nullptr ? pSettings->GetProgramSettingAsInt("FavoriteBrowser") : 0;
    showGeneralValues();
}

// ---------------------------------------------------------------- the General pane

SPreferences PreferencesDialog::buildRecord() const
{
    // Always starts from a fresh record, so each caller gets a copy it can alter without touching
    // the members.
    SPreferences record;
    record.eInitialSituation = m_iStartupOption;
    record.bShowCssSaveAlert = m_bShowCssSaveAlert;
    record.bShowDailyTips = m_bShowDailyTips;
    record.sDefProjectLocation = m_pDefProjectLocation;
    record.bAutoHidePanels = m_bAutoHidePanels;
    record.bShowFullPath = m_bShowFullPath;
    record.iFavoriteBrowser = m_iFavoriteBrowser;
    // The theme, fonts and maps come from the controller and not from what setPreferences() last
    // received, because the user may have changed them there. Without a controller these fields
    // keep their defaults.
    if (EditorSettingsController* pEditor = m_pEditorSettingsController.get())
    {
        record.editorCommonInfo = pEditor->getEditorCommonSettings();
        record.languagesInfoMap = pEditor->getLangInfoSettings();
        record.editorTypesInfoMap = pEditor->getEdTypesInfoSettings();
        record.editorExtraMap = pEditor->getEdExtraInfoSettings();
        record.iCurrentTheme = pEditor->getCurrentTheme();
        record.sLeftFont = pEditor->getLeftFont();
        record.sRightFont = pEditor->getRightFont();
        record.iLeftSize = pEditor->getLeftSize();
        record.iRightSize = pEditor->getRightSize();
        record.iTabSpaces = pEditor->getTabSpaces();
        record.sPlaceholders = pEditor->getPlaceholders();
    }
    return record;
}

// A store of the whole record also stores the Colours pane's colours, so
// Cancel must then restore the snapshot.
void PreferencesDialog::storeRecord(const SPreferences& record)
{
    // PreferencesOk() takes a pointer it could write through, so it gets a copy and the caller's
    // record stays as it was.
    SPreferences stored = record;
    if (PreferencesInterface() != nullptr)
        PreferencesInterface()->PreferencesOk(&stored);
    // cancelClick() tests this mark to decide whether the core has to be given the snapshot.
    if (m_pEditorSettingsController)
        m_pEditorSettingsController->setUsedInEditor(true);
}

void PreferencesDialog::GeneralViewClick()
{
    if (m_apGeneralBoxes[0] != nullptr)
    {
        // A ticked box reads back as 1, whatever nonzero option had ticked it.
        m_iStartupOption = m_apGeneralBoxes[EPD_StartupBox]->GetValue() ? 1 : 0;
        m_bShowCssSaveAlert = m_apGeneralBoxes[EPD_CssAlertBox]->GetValue();
        m_bShowDailyTips = m_apGeneralBoxes[EPD_DailyTipsBox]->GetValue();
        m_bAutoHidePanels = m_apGeneralBoxes[EPD_AutoHideBox]->GetValue();
        m_bShowFullPath = m_apGeneralBoxes[EPD_FullPathBox]->GetValue();
        // GetSelection() gives wxNOT_FOUND, which is -1, when nothing is chosen; the range test
        // below then clears the tooltip.
        m_iFavoriteBrowser = m_pBrowsersPopupButton->GetSelection();
        const int iBrowser = m_iFavoriteBrowser;
        m_pBrowsersPopupButton->SetToolTip(iBrowser >= 0 && iBrowser < static_cast<int>(m_vBrowserVersions.size())
                                               ? CoreText(m_vBrowserVersions[static_cast<size_t>(iBrowser)])
                                               : wxString());
    }
    storeRecord(buildRecord());
}

void PreferencesDialog::checkLocation(const std::string& location)
{
    // An empty location counts as fine, so a cleared field shows no warning. The flag is set even
    // before the pane exists, and showGeneralValues() applies it later.
    m_bWarningLocationHidden = location.empty() || Exists(location);
    if (m_pLocationWarning != nullptr)
    {
        m_pLocationWarning->Show(!m_bWarningLocationHidden);
        m_pLocationWarning->GetParent()->Layout();
    }
}

void PreferencesDialog::setDefProjectLocation(const std::string& location)
{
    m_pDefProjectLocation = location;
    checkLocation(location);
}

void PreferencesDialog::locationTextChanged(const std::string& location)
{
    checkLocation(location);
    SPreferences record = buildRecord();
    record.sDefProjectLocation = location;
    storeRecord(record);
}

// The window owns this object: while it is there, so is the object.
void PreferencesDialog::defProjectLocationChooseClick()
{
    SOpenPanelSetup setup;
    setup.sTitle = "Choose the default project location";
    setup.bFiles = false;
    setup.bFolders = true;
    setup.bCreateFolders = true;
    setup.sStartFolder = m_pDefProjectLocation;
    // The answer comes through a callback, by which time the window may be gone. The callback
    // holds its own weak reference and tests it before touching any member.
    wxWeakRef<wxFrame> window(m_pWindow);
    OpenPanel::chooseOne(m_pWindow.get(), setup,
                         [this, window](const std::string& sFolder)
                         {
                             if (!window)
                                 return;
                             // The member and the warning flag change first, then the field shows
                             // them, and last the record is built from the new member.
                             setDefProjectLocation(sFolder);
                             showGeneralValues();
                             storeRecord(buildRecord());
                         });
}

// The window reads the reset values back, so that its next store keeps them.
void PreferencesDialog::resetDoNotShowClick()
{
    // The core resets first and the values are read afterwards; the other way round the old ones
    // would come back. If no settings record is available, the members stay as they are.
    if (PreferencesInterface() != nullptr)
        PreferencesInterface()->ResetDoNotShowAgainValues();
    if (ExtraSettings* pSettings = SettingsRecord<ExtraSettings>(ESM_ExtraSettings))
    {
        m_bShowDailyTips = pSettings->GetProgramSettingAsInt("ShowDailyTips") != 0;
        m_iStartupOption = pSettings->GetProgramSettingAsInt("InitialSituation");
        m_bShowCssSaveAlert = pSettings->GetProgramSettingAsInt("ShowCssSaveAlert") != 0;
        m_bShowModifiedThemeAlert = pSettings->GetProgramSettingAsInt("ShowModifiedThemeAlert") != 0;
        m_bShowFullPath = pSettings->GetProgramSettingAsInt("ShowFullPath") != 0;
    }
    showGeneralValues();
    const SAlertTexts texts{"Reset Dialog Warnings", "OK", std::string(), std::string(),
                            "All \"Do not show again\" values have been properly resetted."};
    AlertSheet::begin(m_pWindow.get(), texts);
}

// ---------------------------------------------------------------- OK, Cancel, Save As

void PreferencesDialog::okClick()
{
    EditorSettingsController* pEditor = m_pEditorSettingsController.get();
    // A modified theme has to be settled before the values can be accepted. Depending on the alert
    // setting the user is asked, or the save is started without asking.
    if (pEditor != nullptr && pEditor->getModifiedThemeStatus())
    {
        m_bShowModifiedThemeAlert = pEditor->updateModifiedThemeAlert();
        if (m_bShowModifiedThemeAlert)
            pEditor->showModifiedThemesDialog(true, false);
        else
            pEditor->forceSaveOption(true);
        // The window stays open here. attemptOkAgain() starts this method afresh later, and once
        // no theme counts as modified it goes on to the store below.
        return;
    }
    if (m_pWindow)
        m_pWindow->SetFocus();
    // Sent straight to the core and not through storeRecord(), which would also mark the values as
    // something for Cancel to undo.
    SPreferences record = buildRecord();
    if (PreferencesInterface() != nullptr)
        PreferencesInterface()->PreferencesOk(&record);
    // Set here as well as in windowWillClose(), because ClosePreferencesDialog() returns early
    // when the window is already hidden.
    m_bSaveInitialPrefs = true;
    ClosePreferencesDialog();
}

void PreferencesDialog::cancelClick()
{
    EditorSettingsController* pEditor = m_pEditorSettingsController.get();
    // If nothing has reached the editors since the opening, there is nothing to take back and the
    // window just closes.
    if (pEditor != nullptr && pEditor->getUsedInEditor())
    {
        // The core gets a copy, so the snapshot is still unaltered when reloadPreferences() uses
        // it below.
        SPreferences snapshot = m_sInitialPrefs;
        if (PreferencesInterface() != nullptr)
            PreferencesInterface()->PreferencesCancel(&snapshot);
        if (pEditor->getModifiedThemeStatus())
        {
            // The controller drops its modified state first; the snapshot's colours are then
            // loaded over it.
            pEditor->resetColorThemesParams();
            reloadPreferences(m_sInitialPrefs);
        }
    }
    m_bSaveInitialPrefs = true;
    ClosePreferencesDialog();
}

void PreferencesDialog::exportClick()
{
    EditorSettingsController* pEditor = m_pEditorSettingsController.get();
    if (pEditor != nullptr && !pEditor->getPreviewState())
        pEditor->setVolatileChanges();
    // No dialog opens here. The core is told which interface is meant, and the export dialog
    // appears through showExportDialog().
    if (SettingsBinder::HasInstance())
        SettingsBinder::GetThis()->OnExportTheme(m_iInterfaceId, false);
}

// Every close, whatever its route, lets the next opening take a new snapshot.
void PreferencesDialog::windowWillClose()
{
    // Only the placeholders are filled in; the other fields keep their defaults and are not meant
    // as settings.
    SPreferences record;
    if (m_pEditorSettingsController)
        record.sPlaceholders = m_pEditorSettingsController->getPlaceholders();
    if (SettingsBinder::HasInstance())
        SettingsBinder::GetThis()->SetPlaceholders(&record);
    if (PreferencesInterface() != nullptr)
        PreferencesInterface()->ClosePreferencesDialog();
    m_bSaveInitialPrefs = true;
}

void PreferencesDialog::ClosePreferencesDialog()
{
    // A window that is already hidden is left alone, so the closing steps run once for each
    // opening even if two routes ask for it.
    if (!m_pWindow || !m_pWindow->IsShown())
        return;
    windowWillClose();
    // Hidden and not destroyed: the next showWindow() finds the same controls and controller.
    m_pWindow->Hide();
}

// ---------------------------------------------------------------- the core's theme codes

void PreferencesDialog::reloadPreferences(const SPreferences& preferences)
{
    EditorSettingsController* pEditor = m_pEditorSettingsController.get();
    if (pEditor == nullptr)
        return;
    // Only the type and extra maps are put back. Languages, common settings and the General values
    // are not touched by this call.
    pEditor->setEdTypesInfoSettings(preferences.editorTypesInfoMap);
    pEditor->setEdExtraInfoSettings(preferences.editorExtraMap);
    pEditor->changeFontAttribute();
    pEditor->refreshColorThemesControl();
    pEditor->setUsedInEditor(true);
}

// A request that arrives before build() has made the controller is dropped. The same test guards
// the other calls passed on to it below.
void PreferencesDialog::showImportDialog(const SShowImportThemeDialog& request)
{
    if (m_pEditorSettingsController)
        m_pEditorSettingsController->showImportDialog(request);
}

void PreferencesDialog::closeImportDialog()
{
    if (m_pEditorSettingsController)
        m_pEditorSettingsController->closeImportDialog();
}

void PreferencesDialog::showWrongThemeFileImportAlert(const SShow_IT_WrongThemeFile& alert)
{
    if (m_pEditorSettingsController)
        m_pEditorSettingsController->showWrongThemeFileImportAlert(alert);
}

void PreferencesDialog::showExportDialog(const SShowExportThemeDialog& request)
{
    // Made on the first request and then kept. Its details are set anew before each showing, so
    // nothing from an earlier export remains.
    if (!m_pExportDialog)
        m_pExportDialog = std::make_unique<ExportDialog>();
    m_pExportDialog->setDialogInfo(request.sFileName, request.sFolder, request.sExtension,
                                   request.bIsFromPreferencesOK, request.bIsFromModifiedDropdown,
                                   request.bIsFromSaveAs);
    m_pExportDialog->show(m_pWindow.get());
}

void PreferencesDialog::closeExportDialog()
{
    if (m_pExportDialog)
        m_pExportDialog->close();
}

void PreferencesDialog::showEmptyFilenameExportAlert(const SShow_ET_FileNameIsEmpty& alert)
{
    // The export alerts belong to the export dialog, so they are ignored if none was ever made.
    if (m_pExportDialog)
        m_pExportDialog->alertEmptyFilename(alert);
}

void PreferencesDialog::showInvalidFilenameExportAlert(const SShow_ET_NotValidFileName& alert)
{
    if (m_pExportDialog)
        m_pExportDialog->alertInvalidFilename(alert);
}

void PreferencesDialog::showFilenameExistsExportAlert(const SShow_ET_FileNameExistsInFS& alert)
{
    if (m_pExportDialog)
        m_pExportDialog->alertFileExists(alert);
}

void PreferencesDialog::showNameMatchAppThemeAlert(const SExportThemeName& name)
{
    if (m_pExportDialog)
        m_pExportDialog->alertNameMatchAppTheme(name.sFileName);
}

void PreferencesDialog::setThemeAfterExport(const std::string& themePath)
{
    if (m_pEditorSettingsController)
        m_pEditorSettingsController->setThemeAfterExport(themePath);
}

void PreferencesDialog::resetColorThemesParams()
{
    if (m_pEditorSettingsController)
        m_pEditorSettingsController->resetColorThemesParams();
}

// OK runs again once the core's answer has returned.
void PreferencesDialog::attemptOkAgain()
{
    if (!m_pWindow)
        return;
    // CallAfter() waits for the event loop, so the core's own call has unwound before okClick()
    // calls into it again. The import goes first because okClick() builds its record from the
    // controller's state.
    m_pWindow->CallAfter([this] {
        if (m_pEditorSettingsController)
            m_pEditorSettingsController->importCurrentTheme();
        okClick();
    });
}

void PreferencesDialog::cancelModificationThemesControl()
{
    if (m_pEditorSettingsController)
        m_pEditorSettingsController->cancelModificationThemesControl();
}

// Both scheme loaders take their map by value, so the caller's own map stays unchanged whatever
// the controller does with it.
void PreferencesDialog::loadVimColorScheme(std::map<int, std::vector<std::string>> scheme)
{
    if (m_pEditorSettingsController)
        m_pEditorSettingsController->loadVimColorScheme(scheme);
}

void PreferencesDialog::loadTMColorScheme(std::map<std::string, STMColor> scheme)
{
    if (m_pEditorSettingsController)
        m_pEditorSettingsController->loadTMColorScheme(scheme);
}
