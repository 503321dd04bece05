/*
 * Asks for name, place, project and template of a new file, in a save panel with two extra
 * choices. setDialogInfo stores the request, show() builds a panel from it, and
 * panelUserEnteredFilename sends the answer to the binder. While the panel is up its field holds
 * the true name, otherwise m_pFilename does, and currentName() picks between them. A timer watches
 * the typed extension and selects the matching template, while choosing a template rewrites the
 * extension. m_sCurrentFilename holds the extension last handled and keeps the two from working
 * against each other.
 */
#include "NewFileDialog.h"

#include "AlertSheet.h"
#include "CoreText.h"
#include "FileNameParts.h"
#include "PanelAlerts.h"
#include "ProjectBinder.h"
#include "SavePanel.h"

#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{

// Milliseconds between two looks at the typed extension, so a template follows within about half a
// second.
constexpr int kCheckMs = 500;

// The entry at the index, empty when the index is out of range.
wxString EntryAt(const std::vector<wxString>& vEntries, int iIndex)
{
    return iIndex >= 0 && iIndex < static_cast<int>(vEntries.size()) ? vEntries[iIndex] : wxString();
}

// Adds one row of label and choice to the grid. An index outside the entries leaves the choice
// with nothing selected. The parent window owns the returned control.
wxChoice* AddChoice(wxWindow* pParent, wxFlexGridSizer* pGrid, const wxString& label, const std::vector<wxString>& vEntries,
                    int iSelection)
{
    auto* pLabel = new wxStaticText(pParent, wxID_ANY, wxEmptyString);
    pLabel->SetLabelText(label);
    auto* pChoice = new wxChoice(pParent, wxID_ANY);
    for (const wxString& entry : vEntries)
        pChoice->Append(entry);
    pChoice->SetSelection(iSelection >= 0 && iSelection < static_cast<int>(vEntries.size()) ? iSelection : wxNOT_FOUND);
    pGrid->Add(pLabel, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
    pGrid->Add(pChoice, 1, wxEXPAND);
    return pChoice;
}

} // namespace

NewFileDialog::NewFileDialog()
{
    // The timer is its own event handler, so this class need not be one to receive the ticks.
    m_timer.SetOwner(&m_timer);
    m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { checkFilenameForExt(); });
}

NewFileDialog::~NewFileDialog()
{
    // No tick may arrive while the members it reads are being destroyed.
    m_timer.Stop();
}

// ------------------------------------------------------------------ hosting

void NewFileDialog::setDialogInfo(const SShowNewFileDialog& record)
{
    // A new request replaces the one still up, whose name must not leak in.
    close();
    m_pFilename = CoreText(record.sFileName);
    m_pDefaultLocation = CoreText(record.sLocation);
    m_bForceToChangeProject = record.bMustChangeProject;

    m_pExtensionsArray.clear();
    m_vTemplates = record.vTemplates;
    std::vector<wxString> vNames;
    for (const STemplateInfo& info : m_vTemplates)
    {
        wxString extension = CoreText(info.sExtension);
        extension.Replace(".", "");
        // Index i means the same template here, in m_vTemplates and in m_pTemplatesArray. All
        // three are filled before setSelTemplate uses the index.
        m_pExtensionsArray.push_back(extension);
        vNames.push_back(CoreText(info.sTemplateName));
    }
    m_pTemplatesArray = vNames;
    if (!m_vTemplates.empty())
        setSelTemplate(record.iTemplateIndex);

    m_pProjectsArray.clear();
    for (const std::string& entry : record.vProjectNames)
        m_pProjectsArray.push_back(CoreText(entry));
    if (record.iProjectIndex >= 0 && record.iProjectIndex < static_cast<int>(m_pProjectsArray.size()))
        m_iSelProject = record.iProjectIndex;
    // With a single project, or none, there is nothing to choose, so the control is shown
    // disabled.
    m_bProjectEnabled = m_pProjectsArray.size() > 1;
}

void NewFileDialog::show(wxFrame* pParent)
{
    // The panel comes first because the accessory is created as its child. The timer starts last,
    // when there is a name field to watch.
    SavePanel& panel = makePanel(pParent, CoreText(TranslatedText(24, "File name:")), "Save", m_pFilename, m_pDefaultLocation);
    panel.setAccessoryView(makeAccessory(panel));
    panel.SetTitle("New File");
    beginPanel(pParent);
    m_timer.Start(kCheckMs);
}

wxWindow* NewFileDialog::makeAccessory(SavePanel& panel)
{
    auto* pView = new wxPanel(&panel);
    auto* pGrid = new wxFlexGridSizer(2, 8, 8);
    pGrid->AddGrowableCol(1);
    m_bProjectComboBox = AddChoice(pView, pGrid, "Project:", m_pProjectsArray, m_iSelProject);
    m_bProjectComboBox->Enable(m_bProjectEnabled);
    m_bTemplateComboBox = AddChoice(pView, pGrid, "Template:", m_pTemplatesArray, m_iSelTemplate);
    // A project is merely noted, but a template also changes the name, so its handler goes through
    // setSelTemplate.
    m_bProjectComboBox->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { m_iSelProject = event.GetSelection(); });
    m_bTemplateComboBox->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { setSelTemplate(event.GetSelection()); });
    pView->SetSizer(pGrid);
    return pView;
}

void NewFileDialog::panelEnded()
{
    // The choices belong to the panel, so their pointers are dropped with it, and the timer has no
    // field left to watch.
    m_timer.Stop();
    m_bProjectComboBox = nullptr;
    m_bTemplateComboBox = nullptr;
}

wxChoice* NewFileDialog::projectChoice() const
{
    // The pointer is handed out only while there is a panel to hold the control.
    return savePanel() != nullptr ? m_bProjectComboBox : nullptr;
}

wxChoice* NewFileDialog::templateChoice() const
{
    return savePanel() != nullptr ? m_bTemplateComboBox : nullptr;
}

// ------------------------------------------------------ name and template

wxString NewFileDialog::currentName() const
{
    const SavePanel* pPanel = savePanel();
    return pPanel != nullptr ? pPanel->name() : m_pFilename;
}

void NewFileDialog::setSelTemplate(int iIndex)
{
    // A choice made on purpose moves the focus to the name, ready for typing over the stem.
    ChangedSeledtedTemplate(iIndex, true);
}

void NewFileDialog::ChangedSeledtedTemplate(int iIndex, bool bFocusFieldNameField)
{
    m_iSelTemplate = iIndex;
    if (iIndex < 0 || iIndex >= static_cast<int>(m_pExtensionsArray.size()))
        return;
    const wxString& extension = m_pExtensionsArray[iIndex];
    // Stored before the name changes, so the next tick finds its extension already handled and
    // keeps the chosen template.
    m_sCurrentFilename = extension.utf8_string();

    // The stem comes from what is typed now: "notes.txt" with the template extension "css" becomes
    // "notes.css". An empty stem or one starting with a dot is replaced by "Untitled".
    wxString base = FileNameParts::WithoutExtension(currentName());
    if (base.empty() || base.StartsWith("."))
        base = "Untitled";
    m_pFilename = FileNameParts::Joined(base, extension);
    if (SavePanel* pPanel = savePanel())
        pPanel->setName(m_pFilename);
    // The timer's path passes false. Selecting the stem while the user types would let the next
    // key replace it.
    if (bFocusFieldNameField)
        focusFilenameField();
}

// Runs on each tick. For "style.CSS" the lowered "css" is compared with the last extension; if it
// is new, ".CSS" is matched without regard to case and the name becomes "style.css" for a template
// with ".css".
void NewFileDialog::checkFilenameForExt()
{
    const wxString name = currentName();
    const wxString typed = FileNameParts::Extension(name);
    const std::string lowered = StrToLow(typed.utf8_string());
    if (lowered == m_sCurrentFilename)
        return;
    // Set before the search, so an unknown extension is looked up once and not on each tick.
    m_sCurrentFilename = lowered;

    const wxString probe = "." + typed;
    int iFound = -1;
    // There is no break, so the last default template for the extension wins.
    for (size_t i = 0; i < m_vTemplates.size(); ++i)
        if (m_vTemplates[i].bDefaultForExtension && CoreText(m_vTemplates[i].sExtension).CmpNoCase(probe) == 0)
            iFound = static_cast<int>(i);
    if (iFound < 0)
        return;
    // Selecting from code sends no choice event, so setSelTemplate is not run and the focus stays
    // where it is.
    if (wxChoice* pChoice = templateChoice())
        pChoice->SetSelection(iFound);
    ChangedSeledtedTemplate(iFound, false);
}

void NewFileDialog::focusFilenameField()
{
    if (SavePanel* pPanel = savePanel())
        pPanel->selectStem();
}

void NewFileDialog::setFocusProjectCombobox()
{
    // A choice cannot open its list from code here; it takes the focus.
    if (wxChoice* pChoice = projectChoice())
        pChoice->SetFocus();
}

// ----------------------------------------------------------------- answer

// The controls are read now; an unselected project or template is sent as
// the empty string, which the core ignores, so the panel stays up.
void NewFileDialog::panelUserEnteredFilename(SavePanel& panel)
{
    // GetSelection gives -1 when nothing is chosen, which EntryAt turns into the empty string. The
    // template index needs no reading, as setSelTemplate and the timer keep it current.
    if (m_bProjectComboBox != nullptr)
        m_iSelProject = m_bProjectComboBox->GetSelection();
    m_pFilename = panel.name();
    ProjectBinder* pBinder = PanelAlerts::Binder();
    if (pBinder == nullptr)
        return;
    pBinder->OnNewFileDialogOK(EntryAt(m_pProjectsArray, m_iSelProject).utf8_string(), panel.nameUtf8(), panel.locationUtf8(),
                               EntryAt(m_pTemplatesArray, m_iSelTemplate).utf8_string());
}

// ----------------------------------------------------------------- alerts

void NewFileDialog::alertNoSelectedProject(const SShow_NFI_NoSelectedProject& record)
{
    // The lambda names the binder call that answers this particular alert, as in the two methods
    // below.
    alertAcknowledged(record, [](ProjectBinder& binder) { return binder.On_NFI_NoSelectedProject_OK(); });
}

void NewFileDialog::alertEmptyFilename(const SShow_NFI_FileNameIsEmpty& record)
{
    alertAcknowledged(record, [](ProjectBinder& binder) { return binder.On_NFI_FileNameIsEmpty_OK(); });
}

void NewFileDialog::alertInvalidFilename(const SShow_NFI_NotValidFileName& record)
{
    alertAcknowledged(record, [](ProjectBinder& binder) { return binder.On_NFI_NotValidFileName_OK(); });
}

void NewFileDialog::alertFileExists(const SShow_NFI_FileNameExistsInFS& record)
{
    // The answer carries the user's choice: bReplace tells the core whether to replace the
    // existing file. Without a panel there is no alert and no answer.
    if (SavePanel* pPanel = savePanel())
        PanelAlerts::Replace(pPanel, record,
                             [](ProjectBinder& binder, bool bReplace) { return binder.On_NFI_FileNameExistsInFS_OK(bReplace); });
}

// The core never sends this one; it builds its own texts and answers nothing.
void NewFileDialog::alertInProjectFilename(const std::string& fileName)
{
    SavePanel* pPanel = savePanel();
    if (pPanel == nullptr)
        return;
    const std::string informative =
        "\"" + fileName + "\" already exists in the project root. Please write a different file name.";
    AlertSheet::begin(pPanel, {"Duplicated File Name", "OK", std::string(), std::string(), informative});
}
