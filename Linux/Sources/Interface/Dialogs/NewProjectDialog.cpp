/*
 * Runs a save panel whose accessory lists project templates beside a thumbnail of the selected
 * one. setDialogInfo copies the core's record into members, show builds the panel from them, and
 * OK sends the template's name, the project name and the location to the ProjectBinder. The rows
 * of the list box, m_pTemplatesArray and vTemplates share one order, so a single row index serves
 * all three. The control pointers are only borrowed from the running panel, and panelEnded clears
 * them.
 */
#include "NewProjectDialog.h"

#include "CoreText.h"
#include "MakerPageUrl.h"
#include "PanelAlerts.h"
#include "ProjectBinder.h"
#include "SavePanel.h"

#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/utils.h>

#include <algorithm>

namespace
{

const wxSize kThumbnailSize(200, 150);

// The image at the path fitted into the thumbnail's box; an empty bitmap
// for a path that is missing or not an image.
wxBitmap Thumbnail(const std::string& path)
{
    const wxString file = wxString::FromUTF8(path);
    if (path.empty() || !wxFileExists(file))
        return wxBitmap();
    // The comma expression gives the void call a value, so a static can hold it and the image
    // handlers are registered once, on the first file that exists.
    static const bool bHandlers = (wxInitAllImageHandlers(), true);
    (void)bHandlers;
    // Silences wxWidgets' own log messages until return, so a file that is no image gives an empty
    // bitmap without an error popping up.
    wxLogNull quiet;
    wxImage image;
    if (!image.LoadFile(file) || !image.IsOk())
        return wxBitmap();
    // The tighter side decides and 1.0 is the ceiling, so small images are never enlarged. An 800
    // x 300 image gives min(1.0, 0.25, 0.5) = 0.25 and ends up 200 x 75.
    const double dScale = std::min({1.0, static_cast<double>(kThumbnailSize.x) / image.GetWidth(),
                                    static_cast<double>(kThumbnailSize.y) / image.GetHeight()});
    // A very flat image could round down to no height: 4000 x 10 scales by 0.05 to a height of
    // 0.5, cut to 0. The lower bound of 1 keeps both sides valid for Rescale.
    if (dScale < 1.0)
        image.Rescale(std::max(1, static_cast<int>(image.GetWidth() * dScale)),
                      std::max(1, static_cast<int>(image.GetHeight() * dScale)), wxIMAGE_QUALITY_HIGH);
    return wxBitmap(image);
}

} // namespace

void NewProjectDialog::setDialogInfo(const SShowNewProjectFromTemplateDialog& record)
{
    m_pProjectName = CoreText(record.sProjectName);
    m_pProjectLocation = CoreText(record.sLocation);
    vTemplates = record.vTemplates;
    // The object is fed again for a later showing, so the old names must go first or the rows
    // would no longer match vTemplates.
    m_pTemplatesArray.clear();
    for (const SProjectTemplateInfo& info : vTemplates)
        m_pTemplatesArray.push_back(CoreText(info.sTemplateName));
    if (!vTemplates.empty())
        m_iSelTemplate = 0;
}

void NewProjectDialog::show(wxFrame* pParent)
{
    // The panel has to exist before the accessory, whose windows are created as its children.
    SavePanel& panel = makePanel(pParent, CoreText(TranslatedText(25, "Project:")), "Save", m_pProjectName, m_pProjectLocation);
    panel.setAccessoryView(makeAccessory(panel));
    panel.SetTitle("New Project");
    beginPanel(pParent);
    if (!m_pTemplatesArray.empty())
        m_pTemplates->SetSelection(0);
    // Selecting a row from code sends no wxEVT_LISTBOX, so the first thumbnail is asked for here.
    // With an empty list GetSelection gives wxNOT_FOUND, and the picture stays blank.
    tableViewSelectionDidChange();
}

wxWindow* NewProjectDialog::makeAccessory(SavePanel& panel)
{
    auto* pView = new wxPanel(&panel);
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    m_pTemplates = new wxListBox(pView, wxID_ANY, wxDefaultPosition, wxSize(200, kThumbnailSize.y));
    for (const wxString& name : m_pTemplatesArray)
        m_pTemplates->Append(name);
    m_pTemplates->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { tableViewSelectionDidChange(); });
    pRow->Add(m_pTemplates, 1, wxEXPAND | wxRIGHT, 8);

    auto* pRight = new wxBoxSizer(wxVERTICAL);
    m_pTemplateImage = new wxStaticBitmap(pView, wxID_ANY, wxBitmap());
    // Reserves the full box, so the layout keeps its room when a thumbnail is smaller or absent.
    m_pTemplateImage->SetMinSize(kThumbnailSize);
    pRight->Add(m_pTemplateImage, 1, wxALIGN_CENTER);
    auto* pMore = new wxButton(pView, wxID_ANY, wxEmptyString);
    // SetLabelText takes the text literally, with no mnemonic read from an ampersand, and FromUTF8
    // decodes the ellipsis the same way in every locale.
    pMore->SetLabelText(wxString::FromUTF8("Get More Themes…"));
    pMore->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { getMoreThemes(); });
    pRight->Add(pMore, 0, wxALIGN_CENTER | wxTOP, 8);
    pRow->Add(pRight, 0, wxEXPAND);

    pView->SetSizer(pRow);
    return pView;
}

// The controls are descendants of the panel and are destroyed with it. Clearing the pointers lets
// tableViewSelectionDidChange return early instead of using dead windows.
void NewProjectDialog::panelEnded()
{
    m_pTemplates = nullptr;
    m_pTemplateImage = nullptr;
}

wxListBox* NewProjectDialog::templateList() const
{
    return savePanel() != nullptr ? m_pTemplates : nullptr;
}

wxStaticBitmap* NewProjectDialog::templateImage() const
{
    return savePanel() != nullptr ? m_pTemplateImage : nullptr;
}

void NewProjectDialog::tableViewSelectionDidChange()
{
    wxListBox* pList = templateList();
    wxStaticBitmap* pImage = templateImage();
    if (pList == nullptr || pImage == nullptr)
        return;
    const int iRow = pList->GetSelection();
    // Stored even when it is wxNOT_FOUND, so selTemplate() can be -1 after a deselection.
    m_iSelTemplate = iRow;
    // No row, no thumbnail.
    const bool bRow = iRow >= 0 && iRow < static_cast<int>(vTemplates.size());
    pImage->SetBitmap(bRow ? Thumbnail(vTemplates[iRow].sThumbnailPath) : wxBitmap());
}

void NewProjectDialog::getMoreThemes()
{
    openUrl(MakerPageUrl("/store/themes/responsive-editor-themes/"));
}

void NewProjectDialog::openUrl(const std::string& url)
{
    // An empty std::function would throw when called, so without an opener the request is dropped.
    if (m_fnOpenBrowser)
        m_fnOpenBrowser(savePanel(), url);
}

// Without a selected row the template is the empty string, which the core
// ignores: the panel stays up for the user to pick one.
void NewProjectDialog::panelUserEnteredFilename(SavePanel& panel)
{
    const int iRow = m_pTemplates != nullptr ? m_pTemplates->GetSelection() : wxNOT_FOUND;
    const bool bRow = iRow >= 0 && iRow < static_cast<int>(m_pTemplatesArray.size());
    // The core gets the template by name, not by row number.
    const std::string templateName = bRow ? m_pTemplatesArray[iRow].utf8_string() : std::string();
    if (ProjectBinder* pBinder = PanelAlerts::Binder())
        pBinder->OnNewProjectFromTemplateDialogOK(templateName, panel.nameUtf8(), panel.locationUtf8());
}

// Like the three alerts below, passes the record on together with the one binder call that answers
// it.
void NewProjectDialog::alertEmptyProjectName(const SShow_NPFT_ProjectNameIsEmpty& record)
{
    alertAcknowledged(record, [](ProjectBinder& binder) { return binder.On_NPFT_ProjectNameIsEmpty_OK(); });
}

void NewProjectDialog::alertInvalidProjectName(const SShow_NPFT_NotValidProjectName& record)
{
    alertAcknowledged(record, [](ProjectBinder& binder) { return binder.On_NPFT_NotValidProjectName_OK(); });
}

void NewProjectDialog::alertProjectExists(const SShow_NPFT_ProjectNameExistsInFS& record)
{
    alertAcknowledged(record, [](ProjectBinder& binder) { return binder.On_NPFT_ProjectNameExistsInFS_OK(); });
}

void NewProjectDialog::alertInInterfaceProjectName(const SShow_NPFT_ProjectExistsInInterface& record)
{
    alertAcknowledged(record, [](ProjectBinder& binder) { return binder.On_NPFT_ProjectNameExistsInInterface_OK(); });
}
