// The preview toolbar: related files, modes and the mode notice, Back and
// Forward, keys, page dialogs and speech.
#include "WebController.h"

#include "IWebEngine.h"
#include "ImageByName.h"
#include "InterfaceBinder.h"
#include "MacKeys.h"
#include "PPopUpButton.h"
#include "PWebView.h"
#include "PageScript.h"
#include "ProjectBinder.h"
#include "Speech/Speech.h"
#include "WebEngineLoader.h"
#include "WebRenderBinder.h"

#include <gtk/gtk.h>
#include <wx/dcbuffer.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/popupwin.h>
#include <wx/simplebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <vector>

namespace
{
// The ids start above wxID_HIGHEST, so they can't meet the toolkit's stock ids. OnToolbarTool
// switches on them, and the toggle, enable and picture calls find a tool by the same id.
enum EPreviewTool : int
{
    EPT_Browsers = wxID_HIGHEST + 700,
    EPT_Browse,
    EPT_Edit,
    EPT_Back,
    EPT_Forward,
    EPT_InOut,
    EPT_Split,
    EPT_Preferences,
};

// The split tool's picture: the preview beside the editors, then above them.
const char* const kSplitPictures[] = {"application_osx_split_vertical_c_16.png",
                                      "application_osx_split_horizontal_c_16.png"};

wxBitmap Picture(const std::string& sName)
{
    // A name that gives no usable picture still yields a valid 16 by 16 bitmap, so a tool can be
    // added and keeps its size.
    wxBitmap bitmap = ImageByName(sName);
    return bitmap.IsOk() ? bitmap : wxBitmap(16, 16);
}

WebRenderBinder* ToolbarPreview()
{
    // The binder is asked for anew at each use and may be absent, so callers test for null before
    // they go on.
    return WebRenderBinder::HasInstance() ? WebRenderBinder::GetThis() : nullptr;
}

// These widths are in device-independent pixels and go through FromDIP where they are used. The
// title's and the pop-up's widths serve twice: as the starting width and as the least width in
// FitNames.
constexpr int kTitleWidth = 56;
constexpr int kRelatedWidth = 80;
constexpr int kLongestNameWidth = 240;
// The room around a name: the pop-up's arrow and padding, the label's margin.
constexpr int kPopUpRoom = 44;
constexpr int kLabelRoom = 8;
constexpr int kMinimumWidth = 60;

// As wide as the longest of the names and the room around them, within the
// bounds: a name is cut only when it is longer than the toolbar gives room for.
void FitNames(wxWindow* pControl, const std::vector<wxString>& vNames, int iRoom, int iLeast)
{
    // iRoom comes in real pixels, converted by the caller, while iLeast is still
    // device-independent and is converted below. With no names the width stays 0 and the clamp
    // lifts it to iLeast.
    int iWidth = 0;
    for (const wxString& name : vNames)
        iWidth = std::max(iWidth, pControl->GetTextExtent(name).x + iRoom);
    // At a scale of 1, with a room of 44 and a least width of 80, a longest name of 120 pixels
    // gives 164, one of 20 gives 80 and one of 220 gives 240. The least width must not exceed
    // kLongestNameWidth, or the clamp is undefined.
    iWidth = std::clamp(iWidth, pControl->FromDIP(iLeast), pControl->FromDIP(kLongestNameWidth));
    pControl->SetMinSize(wxSize(iWidth, -1));
    pControl->SetSize(wxSize(iWidth, -1));
}

// The pop-up's width stays put however long its entries are.
void EllipsizeEntries(wxChoice* pChoice, int iWidth)
{
    GtkWidget* pCombo = static_cast<GtkWidget*>(pChoice->GetHandle());
    if (GTK_IS_CELL_LAYOUT(pCombo))
    {
        // The list belongs to the caller but the renderers in it belong to the combo box, so only
        // the list is freed. A width of one character lets a renderer shrink, and the ellipsis
        // then shows that the text was cut.
        GList* pCells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(pCombo));
        for (GList* pCell = pCells; pCell != nullptr; pCell = pCell->next)
            if (GTK_IS_CELL_RENDERER_TEXT(pCell->data))
                g_object_set(pCell->data, "ellipsize", PANGO_ELLIPSIZE_END, "width-chars", 1, nullptr);
        g_list_free(pCells);
    }
    pChoice->SetMinSize(wxSize(iWidth, -1));
    pChoice->SetSize(wxSize(iWidth, -1));
}

// The toolkit's own toolbar, inside the box that wx puts around it.
GtkToolbar* ToolkitToolbar(wxToolBar* pToolBar)
{
    GtkWidget* pBox = static_cast<GtkWidget*>(pToolBar->GetHandle());
    GtkWidget* pBar = GTK_IS_BIN(pBox) ? gtk_bin_get_child(GTK_BIN(pBox)) : pBox;
    // A handle of another kind, or a box without a child, gives null, and buildToolbar then leaves
    // out the GTK adjustments.
    return GTK_IS_TOOLBAR(pBar) ? GTK_TOOLBAR(pBar) : nullptr;
}

// With the theme's room around each picture the tools are wider than a
// preview of the default width: the buttons take less room.
void TightenTools(GtkToolbar* pBar)
{
    static GtkCssProvider* s_pTightTools = nullptr;
    // The provider is made once and serves every toolbar built later; adding one for each would
    // pile up equal rules on the screen.
    if (s_pTightTools == nullptr)
    {
        s_pTightTools = gtk_css_provider_new();
        gtk_css_provider_load_from_data(
            s_pTightTools, ".lw-preview-tools button { min-width: 16px; padding-left: 3px; padding-right: 3px; }", -1, nullptr);
        gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(s_pTightTools),
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    }
    // The provider applies to the whole screen, so this class is what keeps the narrow buttons to
    // the preview's toolbar.
    gtk_style_context_add_class(gtk_widget_get_style_context(GTK_WIDGET(pBar)), "lw-preview-tools");
}

// The overflow arrow: the one button the toolbar holds outside its tools.
GtkWidget* OverflowArrow(GtkToolbar* pBar)
{
    GtkWidget* pArrow = nullptr;
    // The arrow is an internal child, which gtk_container_forall visits and gtk_container_foreach
    // would not. The walk doesn't descend: a check tool's own toggle button sits inside its tool
    // item and is not met. The lambda captures nothing, as a C callback requires, so the result
    // travels through the data pointer.
    gtk_container_forall(
        GTK_CONTAINER(pBar),
        [](GtkWidget* pChild, gpointer pFound) {
            if (GTK_IS_TOGGLE_BUTTON(pChild))
                *static_cast<GtkWidget**>(pFound) = pChild;
        },
        &pArrow);
    return pArrow;
}

// The toolbar lays its arrow out only while the arrow is shown, and shows it
// in the middle of that layout: the first time the tools overflow, the arrow
// may be drawn from the toolkit's initial size of one pixel, smaller than its
// own border. It gets a size of its own once, so that it never starts below it.
void GiveTheArrowItsSize(GtkToolbar* pBar)
{
    GtkWidget* pArrow = OverflowArrow(pBar);
    // An arrow already visible is left to the toolbar's own layout.
    if (pArrow == nullptr || gtk_widget_get_visible(pArrow))
        return;
    // GTK ignores an allocation for a hidden widget, so the arrow is shown just while it is
    // measured and sized. Hiding it again leaves the toolbar to decide when it is needed.
    gtk_widget_show(pArrow);
    GtkRequisition size;
    gtk_widget_get_preferred_size(pArrow, nullptr, &size);
    GtkAllocation allocation{0, 0, size.width, size.height};
    gtk_widget_size_allocate(pArrow, &allocation);
    gtk_widget_hide(pArrow);
}

// Without a project the result is an empty path, so callers still get one entry for each id and
// their lists keep the same length.
std::string FileNameOf(int iFileId)
{
    std::string sPath;
    if (ProjectBinder::HasInstance())
        ProjectBinder::GetThis()->GetFileName(iFileId, sPath);
    return sPath;
}
} // namespace

// ---- building -----------------------------------------------------------------------

void WebController::buildToolbar(wxWindow* pParent)
{
    m_pToolBar = new wxToolBar(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTB_HORIZONTAL | wxTB_FLAT);
    // Long titles and file names are cut short, so the tools keep their place.
    m_pTitleLabel = new wxStaticText(m_pToolBar, wxID_ANY, wxString::FromUTF8(m_pPreviewTitle), wxDefaultPosition,
                                     m_pToolBar->FromDIP(wxSize(kTitleWidth, -1)), wxST_ELLIPSIZE_END | wxST_NO_AUTORESIZE);
    m_pToolBar->AddControl(m_pTitleLabel);
    m_pRelatedFilesControl = new PPopUpButton(m_pToolBar, wxID_ANY);
    EllipsizeEntries(m_pRelatedFilesControl, m_pToolBar->FromDIP(kRelatedWidth));
    // There is nothing to choose until setRelatedFilesDisplay brings titles.
    m_pRelatedFilesControl->Enable(false);
    m_pToolBar->AddControl(m_pRelatedFilesControl);
    m_pRelatedFilesControl->Bind(wxEVT_CHOICE, &WebController::OnRelatedChoice, this);
    m_pToolBar->AddSeparator();
    m_pToolBar->AddTool(EPT_Browsers, "Browsers", Picture("world_link_16.png"), "Open in the favourite browser",
                        wxITEM_DROPDOWN);
    // The tool takes ownership of the menu and deletes it, so m_pBrowsersMenu is only a borrowed
    // pointer, cleared when the toolbar goes.
    m_pBrowsersMenu = new wxMenu();
    m_pToolBar->SetDropdownMenu(EPT_Browsers, m_pBrowsersMenu);
    // Radio tools added one after the other form a group in which pressing one releases the other.
    // A tool or separator between these two would split the group.
    m_pToolBar->AddRadioTool(EPT_Browse, "Browse", Picture("eye_on_16.png"), wxNullBitmap, "Browse mode");
    m_pToolBar->AddRadioTool(EPT_Edit, "Edit", Picture("pencil_grey_off_16.png"), wxNullBitmap, "Edit mode");
    m_pToolBar->AddTool(EPT_Back, "Back", Picture("preview_back_16.png"), "Back");
    m_pToolBar->AddTool(EPT_Forward, "Forward", Picture("preview_forward_16.png"), "Forward");
    m_pToolBar->AddStretchableSpace();
    m_pToolBar->AddCheckTool(EPT_InOut, "Separate window", Picture("preview_window_out_16.png"), wxNullBitmap,
                             "Separate window");
    m_pToolBar->AddCheckTool(EPT_Split, "Split", Picture(kSplitPictures[0]), wxNullBitmap, "Split mode");
    m_pToolBar->AddTool(EPT_Preferences, "Preferences", Picture("preview_settings_16.png"), "Preferences");
    m_pToolBar->Realize();
    // A radio group starts with its first tool pressed, which is Browse, so Edit has to be pressed
    // by hand.
    m_pToolBar->ToggleTool(EPT_Edit, true);
    m_pToolBar->EnableTool(EPT_Browsers, false);
    m_pToolBar->EnableTool(EPT_Back, false);
    m_pToolBar->EnableTool(EPT_Forward, false);
    // The two mode tools were added with the pictures for Browse. With Edit now pressed, this
    // changes them to eye_off and pencil_grey_on, so it has to follow the toggle above.
    setModeImages();
    m_pToolBar->Bind(wxEVT_TOOL, &WebController::OnToolbarTool, this);
    // Both ends of an id range are included, hence the minus one: the last item is
    // kBrowserItemBase + kBrowserItemCount - 1.
    m_pToolBar->Bind(wxEVT_MENU, &WebController::OnBrowserItem, this, kBrowserItemBase,
                     kBrowserItemBase + kBrowserItemCount - 1);
    m_pToolBar->Bind(wxEVT_DESTROY, &WebController::OnToolbarDestroyed, this);
    // A preview narrower still puts the last tools behind the toolbar's
    // overflow arrow instead of cutting them off.
    if (GtkToolbar* pBar = ToolkitToolbar(m_pToolBar))
    {
        gtk_toolbar_set_show_arrow(pBar, TRUE);
        TightenTools(pBar);
        GiveTheArrowItsSize(pBar);
    }
    // A small minimum lets the preview become narrower than its tools; otherwise their full width
    // would hold it open and the overflow arrow would have no use. The parent must already have a
    // sizer for the next line.
    m_pToolBar->SetMinSize(wxSize(m_pToolBar->FromDIP(kMinimumWidth), -1));
    pParent->GetSizer()->Add(m_pToolBar, 0, wxEXPAND);
}

// Undoes the bindings of buildToolbar for a controller that goes before its toolbar, so that no
// event reaches a dead object. Unbind finds a handler only by the same event, method and id range,
// so a change to a Bind there must be made here too.
void WebController::unbindToolbar()
{
    if (m_pToolBar == nullptr)
        return;
    // The pop-up needs no test of its own: OnToolbarDestroyed clears both pointers together, so a
    // live toolbar means a live pop-up.
    m_pRelatedFilesControl->Unbind(wxEVT_CHOICE, &WebController::OnRelatedChoice, this);
    m_pToolBar->Unbind(wxEVT_TOOL, &WebController::OnToolbarTool, this);
    m_pToolBar->Unbind(wxEVT_MENU, &WebController::OnBrowserItem, this, kBrowserItemBase,
                       kBrowserItemBase + kBrowserItemCount - 1);
    m_pToolBar->Unbind(wxEVT_DESTROY, &WebController::OnToolbarDestroyed, this);
}

void WebController::OnToolbarTool(wxCommandEvent& event)
{
    switch (event.GetId())
    {
    case EPT_Browsers: favoriteBrowserClick(0); break;
    case EPT_Browse: setModeClick(0); break;
    case EPT_Edit: setModeClick(1); break;
    case EPT_Back: backForwardClick(0); break;
    case EPT_Forward: backForwardClick(1); break;
    // The toolkit has pressed or released the tool already: it shows the
    // core's state until the core answers.
    case EPT_InOut:
        // With m_bPreviewOutside false, a click has left the tool pressed; this releases it, and
        // setInOutPreviewButtonState(true) presses it once the change is made. If the change is
        // refused, the tool already shows the truth.
        m_pToolBar->ToggleTool(EPT_InOut, m_bPreviewOutside);
        inOutPreviewClick();
        break;
    case EPT_Split:
        m_pToolBar->ToggleTool(EPT_Split, m_bPreviewSplitHorizontal);
        splitPreviewModeClick();
        break;
    case EPT_Preferences: showPreferencesClick(); break;
    default: event.Skip();
    }
}

void WebController::OnBrowserItem(wxCommandEvent& event)
{
    // The id becomes an index from zero: kBrowserItemBase + 2 is entry 2.
    browserMenuClick(event.GetId() - kBrowserItemBase);
}

void WebController::OnRelatedChoice(wxCommandEvent& event)
{
    selectRelatedFile(event.GetSelection());
}

void WebController::OnToolbarDestroyed(wxWindowDestroyEvent& event)
{
    event.Skip();
    // Destroy events are command events and climb to the parent, so the end of the label or the
    // pop-up arrives here as well. Only the toolbar's own end clears the pointers.
    if (event.GetEventObject() != m_pToolBar)
        return;
    // Other methods take a null m_pToolBar to mean that there is no toolbar and keep just their
    // flags, so the controller can outlive it.
    m_pToolBar = nullptr;
    m_pTitleLabel = nullptr;
    m_pRelatedFilesControl = nullptr;
    m_pBrowsersMenu = nullptr;
}

// ---- the related-files pop-up --------------------------------------------------------

void WebController::setRelatedFilesDisplay(const std::vector<std::string>& vTitles)
{
    // Title i must belong to m_pCssClickedIds[i], because a choice comes back as an index alone.
    // The list builders therefore store the ids before they call this.
    m_pRelatedFilesDisplay = vTitles;
    if (m_pRelatedFilesControl != nullptr)
    {
        m_pRelatedFilesControl->Clear();
        std::vector<wxString> vNames;
        // Each name is read back from the pop-up, so the width is measured on the text it really
        // holds.
        for (const std::string& sTitle : vTitles)
            vNames.push_back(m_pRelatedFilesControl->GetString(m_pRelatedFilesControl->Append(wxString::FromUTF8(sTitle))));
        FitNames(m_pRelatedFilesControl, vNames, m_pRelatedFilesControl->FromDIP(kPopUpRoom), kRelatedWidth);
        // This also ends in Realize, which makes the toolbar take up the pop-up's new width.
        fitPreviewTitle();
    }
    setEnableRelatedFilesDisplay(!vTitles.empty());
    setSelRelatedFileNoOpen(0);
    // An empty pop-up has no entry 0 to select. SetSelection sends no wxEVT_CHOICE, so
    // selectRelatedFile doesn't run and no file is shown by this.
    if (m_pRelatedFilesControl != nullptr && !vTitles.empty())
        m_pRelatedFilesControl->SetSelection(0);
}

void WebController::fitPreviewTitle()
{
    if (m_pTitleLabel == nullptr)
        return;
    FitNames(m_pTitleLabel, {m_pTitleLabel->GetLabel()}, m_pTitleLabel->FromDIP(kLabelRoom), kTitleWidth);
    // The toolbar doesn't follow a control's new size by itself; it has to be laid out again.
    m_pToolBar->Realize();
}

void WebController::setEnableRelatedFilesDisplay(bool bEnable)
{
    m_bEnableRelatedFilesDisplay = bEnable;
    if (m_pRelatedFilesControl != nullptr)
        m_pRelatedFilesControl->Enable(bEnable);
}

void WebController::refreshRelatedFilesList(const std::list<int>& fileIds)
{
    bool bTrack = false;
    // Unless the binder confirms that resources are tracked, the pop-up and both caches stay as
    // they were. bTrack starts false, so an unanswered question counts as no.
    if (ToolbarPreview() == nullptr || !ToolbarPreview()->GetTrackResourcesFlag(bTrack) || !bTrack)
        return;
    m_pCssClickedIds.clear();
    // fileIds must not refer to this cache, since it would be emptied here before it is read.
    // reloadRelatedFilesList passes a copy for that reason.
    m_iCachedHtmlList.clear();
    PreviewRules::SRelatedEntries entries;
    std::vector<std::string> vPaths;
    std::vector<int> vIds(fileIds.begin(), fileIds.end());
    for (int iId : vIds)
        vPaths.push_back(FileNameOf(iId));
    PreviewRules::AppendRelated(entries, vPaths, vIds, std::string());
    m_iCachedHtmlList = fileIds;
    m_pCssClickedIds = entries.vIds;
    setRelatedFilesDisplay(entries.vTitles);
}

void WebController::loadCssRelatedFilesList(const std::list<int>& fileIds)
{
    m_pCssClickedIds.clear();
    m_iCachedCssList.clear();
    PreviewRules::SRelatedEntries entries;
    for (int iId : fileIds)
    {
        // The limit applies to the entries shown, not to the cache: two ids beyond
        // kMostRelatedPages get no entry but are still stored below, so a later reload starts from
        // the full list.
        if (entries.vIds.size() < PreviewRules::kMostRelatedPages)
        {
            entries.vTitles.push_back(PreviewRules::LastPathComponent(FileNameOf(iId)));
            entries.vIds.push_back(iId);
        }
        m_iCachedCssList.push_back(iId);
    }
    std::vector<std::string> vPaths;
    std::vector<int> vIds(m_iCachedHtmlList.begin(), m_iCachedHtmlList.end());
    for (int iId : vIds)
        vPaths.push_back(FileNameOf(iId));
    // The pages stored by the last refreshRelatedFilesList follow the style sheets, so the sheets
    // come first in the pop-up and have first claim on its room.
    PreviewRules::AppendRelated(entries, vPaths, vIds, "html");
    m_pCssClickedIds = entries.vIds;
    setRelatedFilesDisplay(entries.vTitles);
}

void WebController::reloadRelatedFilesList(bool bCssList)
{
    // A copy, not a reference: the method called next clears the very cache it is given. True
    // reloads m_iCachedHtmlList through refreshRelatedFilesList, false reloads m_iCachedCssList
    // through loadCssRelatedFilesList.
    const std::list<int> lCache = bCssList ? m_iCachedHtmlList : m_iCachedCssList;
    if (lCache.empty())
        disableRelatedFilesControl();
    else if (bCssList)
        refreshRelatedFilesList(lCache);
    else
        loadCssRelatedFilesList(lCache);
}

void WebController::disableRelatedFilesControl()
{
    // The ids and both caches are kept, so reloadRelatedFilesList can fill the pop-up again.
    setEnableRelatedFilesDisplay(false);
    m_pRelatedFilesDisplay.clear();
    if (m_pRelatedFilesControl != nullptr)
        m_pRelatedFilesControl->Clear();
}

void WebController::selectRelatedFile(int iIndex)
{
    // With three ids the indexes 0 to 2 give a file; 3, or the -1 of an empty choice, gives -1.
    // That -1 is passed on, not held back, so the receiver must cope with it.
    const int iFileId = iIndex >= 0 && iIndex < static_cast<int>(m_pCssClickedIds.size()) ? m_pCssClickedIds[iIndex] : -1;
    int iInterfaceId = -1;
    if (InterfaceBinder::HasInstance())
        InterfaceBinder::GetThis()->GetActiveInterfaceID(iInterfaceId);
    if (ProjectBinder::HasInstance())
        ProjectBinder::GetThis()->OnShowFile(iInterfaceId, iFileId, true, true);
}

void WebController::setSelRelatedFile(int iIndex)
{
    // The index is stored as it comes, even outside the list; only the file id falls back to -1.
    m_iSelRelatedFile = iIndex;
    const int iFileId = iIndex >= 0 && iIndex < static_cast<int>(m_pCssClickedIds.size()) ? m_pCssClickedIds[iIndex] : -1;
    if (ToolbarPreview() != nullptr)
        ToolbarPreview()->OpenCssFile(iFileId, true);
}

void WebController::selectRelatedFileId(int iFileId)
{
    // The first entry with this id wins if there are duplicates. An unknown id changes neither the
    // pop-up nor the stored selection.
    for (std::size_t i = 0; i < m_pCssClickedIds.size(); ++i)
        if (m_pCssClickedIds[i] == iFileId)
        {
            // The pop-up can hold fewer entries than there are ids, as after
            // disableRelatedFilesControl, which empties it and keeps the ids.
            if (m_pRelatedFilesControl != nullptr && i < m_pRelatedFilesControl->GetCount())
                m_pRelatedFilesControl->SetSelection(static_cast<int>(i));
            setSelRelatedFile(static_cast<int>(i));
            return;
        }
}

// ---- modes and the mode notice --------------------------------------------------------

void WebController::setModeImages()
{
    if (m_pToolBar == nullptr)
        return;
    // The pressed tool is read instead of m_bEditMode, because showTransition calls this before
    // its callers change that flag.
    const bool bBrowse = m_pToolBar->GetToolState(EPT_Browse);
    m_pToolBar->SetToolNormalBitmap(EPT_Browse, Picture(bBrowse ? "eye_on_16.png" : "eye_off_16.png"));
    m_pToolBar->SetToolNormalBitmap(EPT_Edit, Picture(bBrowse ? "pencil_grey_off_16.png" : "pencil_grey_on_16.png"));
}

void WebController::selectModeSegment(int iSegment)
{
    if (m_pToolBar != nullptr)
        m_pToolBar->ToggleTool(iSegment == 0 ? EPT_Browse : EPT_Edit, true);
}

int WebController::selectedModeSegment() const
{
    // Without a toolbar the stored mode answers in the same numbers: 0 for Browse, 1 for Edit.
    if (m_pToolBar == nullptr)
        return m_bEditMode ? 1 : 0;
    return m_pToolBar->GetToolState(EPT_Browse) ? 0 : 1;
}

// Prepares a change of mode and tells whether there is one; the callers then change m_bEditMode
// themselves. An earlier notice is closed and the pictures are renewed even when the mode stays,
// since a click may have moved the buttons.
bool WebController::showTransition(int iSegment)
{
    closeHud();
    setModeImages();
    // In edit mode segment 1 returns false and segment 0 goes on; in browse mode it is the other
    // way round.
    if ((iSegment == 0 && !m_bEditMode) || (iSegment == 1 && m_bEditMode))
        return false;
    if (m_bEditable)
    {
        // The flag changes first because setEditableMode takes no argument. Editing in the page
        // thus ends with any real change of mode.
        m_bEditable = false;
        setEditableMode();
    }
    createEditBrowseHUD(iSegment);
    return true;
}

void WebController::setModeClick(int iSegment)
{
    if (!showTransition(iSegment))
        return;
    // Flipping is enough, as showTransition lets only a real change through: segment 0 gets here
    // only while m_bEditMode is true. The second argument below is true for a click and false from
    // setEditMode and setBrowseMode.
    m_bEditMode = !m_bEditMode;
    if (InterfaceBinder::HasInstance())
        InterfaceBinder::GetThis()->SetModeClick(m_bEditMode, true);
}

void WebController::setEditMode()
{
    // The button moves first, because showTransition picks the pictures from the pressed tool.
    selectModeSegment(1);
    if (!showTransition(1))
        return;
    // The mode is stored before the interface is told, so a call back into setEditMode would end
    // at showTransition instead of going round again.
    m_bEditMode = true;
    if (InterfaceBinder::HasInstance())
        InterfaceBinder::GetThis()->SetModeClick(true, false);
}

void WebController::setBrowseMode()
{
    // The same order as in setEditMode: button, transition, flag, then the interface.
    selectModeSegment(0);
    if (!showTransition(0))
        return;
    m_bEditMode = false;
    if (InterfaceBinder::HasInstance())
        InterfaceBinder::GetThis()->SetModeClick(false, false);
}

void WebController::setEnableEditBrowseControl(bool bEnable)
{
    m_bEnableEditBrowseControl = bEnable;
}

void WebController::setSplitPreviewAreaModeButtonState(bool bState)
{
    // The state is kept even without a toolbar, and OnToolbarTool puts the tool back to it after a
    // click. False shows the first picture, true the second.
    m_bPreviewSplitHorizontal = bState;
    if (m_pToolBar == nullptr)
        return;
    m_pToolBar->ToggleTool(EPT_Split, bState);
    m_pToolBar->SetToolNormalBitmap(EPT_Split, Picture(kSplitPictures[bState ? 1 : 0]));
}

void WebController::setInOutPreviewButtonState(bool bOutside)
{
    m_bPreviewOutside = bOutside;
    if (m_pToolBar == nullptr)
        return;
    m_pToolBar->ToggleTool(EPT_InOut, bOutside);
    // The hint names what the next click will do, not the present state.
    m_pToolBar->SetToolShortHelp(EPT_InOut, bOutside ? "Back into the main window" : "Separate window");
}

bool WebController::splitToolPressed() const
{
    return m_pToolBar != nullptr && m_pToolBar->GetToolState(EPT_Split);
}

bool WebController::inOutToolPressed() const
{
    return m_pToolBar != nullptr && m_pToolBar->GetToolState(EPT_InOut);
}

void WebController::enableSplitButton(bool bEnable)
{
    if (m_pToolBar != nullptr)
        m_pToolBar->EnableTool(EPT_Split, bEnable);
}

void WebController::setEnableBrowsersList(bool bEnable)
{
    m_bEnableBrowsersList = bEnable;
    if (m_pToolBar != nullptr)
        m_pToolBar->EnableTool(EPT_Browsers, bEnable);
}

namespace
{
// The notice's picture, drawn over its whole window.
class HudWindow : public wxPopupWindow
{
public:
    HudWindow(wxWindow* pParent, const wxBitmap& picture) : wxPopupWindow(pParent, wxBORDER_NONE), m_picture(picture)
    {
        // wxAutoBufferedPaintDC requires this style, which must be set before the first paint. The
        // window then gets no background of its own, so the handler clears all of it to black,
        // also where no picture is drawn.
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        SetSize(PreviewRules::kHudWidth, PreviewRules::kHudHeight);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxAutoBufferedPaintDC dc(this);
            dc.SetBackground(*wxBLACK_BRUSH);
            dc.Clear();
            if (m_picture.IsOk())
                dc.DrawBitmap(m_picture, 0, 0, true);
        });
    }

private:
    wxBitmap m_picture;
};
} // namespace

void WebController::createEditBrowseHUD(int iSegment)
{
    wxWindow* pHost = m_pBook != nullptr ? m_pBook->GetParent() : m_pPreviewView;
    // A notice over a hidden preview would float above unrelated windows, so none is made; the
    // change of mode goes on without it.
    if (pHost == nullptr || !pHost->IsShownOnScreen())
        return;
    std::string sLanguage = "en";
    if (InterfaceBinder::HasInstance())
        InterfaceBinder::GetThis()->GetAppLanguage(sLanguage);
    std::string sName = iSegment == 1 ? "hud_edition_mode" : "hud_inspector_mode";
    // Segment 1 in "de" gives hud_edition_mode_de.png, while "en" or no language gives
    // hud_edition_mode.png. The condition covers the whole right side, since + binds tighter than
    // the question mark.
    sName += sLanguage == "en" || sLanguage.empty() ? ".png" : "_" + sLanguage + ".png";
    const wxRect host = pHost->GetScreenRect();
    int iX = 0;
    int iY = 0;
    PreviewRules::HudOrigin(host.x, host.y, host.width, host.height, iX, iY);
    // The former notice must be closed by now, as showTransition does, or its pointer would be
    // lost here. The top-level window is the parent and may destroy the notice first, which is why
    // its destroy event is watched.
    m_pVideoWindow = new HudWindow(wxGetTopLevelParent(pHost), ImageByName(sName));
    m_pVideoWindow->Bind(wxEVT_DESTROY, &WebController::OnHudDestroyed, this);
    m_pVideoWindow->Move(iX, iY);
    // Fully transparent before it is shown, so it doesn't flash at full strength before the first
    // tick.
    if (m_pVideoWindow->CanSetTransparent())
        m_pVideoWindow->SetTransparent(0);
    m_pVideoWindow->Show();
    m_hudStart = wxGetLocalTimeMillis();
    // A tick about every 16 ms gives some 60 steps a second. The strength comes from the time
    // since m_hudStart, so late ticks make the fade coarser but not longer.
    m_hudTimer.Start(16);
}

void WebController::OnHudTimer(wxTimerEvent&)
{
    if (m_pVideoWindow == nullptr)
    {
        m_hudTimer.Stop();
        return;
    }
    const double dAlpha = PreviewRules::HudAlpha(static_cast<int>((wxGetLocalTimeMillis() - m_hudStart).GetValue()));
    // A negative strength marks the end of the notice; zero is still a valid, invisible step.
    if (dAlpha < 0)
    {
        closeHud();
        return;
    }
    if (m_pVideoWindow->CanSetTransparent())
        m_pVideoWindow->SetTransparent(static_cast<wxByte>(dAlpha * 255));
}

void WebController::OnHudDestroyed(wxWindowDestroyEvent& event)
{
    event.Skip();
    // An event from another window must not clear the pointer to the present notice.
    if (event.GetEventObject() != m_pVideoWindow)
        return;
    m_pVideoWindow = nullptr;
    m_hudTimer.Stop();
}

void WebController::closeHud()
{
    m_hudTimer.Stop();
    wxPopupWindow* pHud = m_pVideoWindow;
    // The pointer is cleared and the handler removed before Destroy, which may delete the window
    // only later. By then a new notice may be showing or the controller may be gone, and neither
    // must be touched by the old window's end.
    m_pVideoWindow = nullptr;
    if (pHud != nullptr)
    {
        pHud->Unbind(wxEVT_DESTROY, &WebController::OnHudDestroyed, this);
        pHud->Destroy();
    }
}

bool WebController::hudVisible() const
{
    return m_pVideoWindow != nullptr;
}

// ---- Back and Forward -------------------------------------------------------------------

void WebController::backForwardClick(int iTag)
{
    // Tag 0 goes back and 1 forward; other values do nothing.
    if (iTag == 0)
        backClick();
    else if (iTag == 1)
        forwardClick();
}

void WebController::backClick()
{
    loadHistoryAddress(false);
}

void WebController::forwardClick()
{
    loadHistoryAddress(true);
}

// Loads of the history's own addresses are not recorded again.
void WebController::loadHistoryAddress(bool bForward)
{
    std::string sAddress;
    if (ToolbarPreview() == nullptr || m_pWebView == nullptr)
        return;
    const bool bFound = bForward ? ToolbarPreview()->GetNextURL(sAddress) : ToolbarPreview()->GetPreviousURL(sAddress);
    if (!bFound || sAddress.empty())
        return;
    // Set before the load, so that it already holds when the view reports the navigation. The
    // returns above come first, or the flag would stay set with no load to go with it.
    m_bNavigationButtonRequest = true;
    m_pWebView->LoadURL(wxString::FromUTF8(sAddress));
}

void WebController::updateBackForward()
{
    if (ToolbarPreview() == nullptr || m_pToolBar == nullptr)
        return;
    // Both start empty, so a direction without an address gets an empty hint.
    std::string sPrevious;
    std::string sNext;
    ToolbarPreview()->GetPreviousURLString(sPrevious);
    ToolbarPreview()->GetNextURLString(sNext);
    m_pToolBar->EnableTool(EPT_Back, ToolbarPreview()->CanGoBack());
    m_pToolBar->EnableTool(EPT_Forward, ToolbarPreview()->CanGoForward());
    m_pToolBar->SetToolShortHelp(EPT_Back, wxString::FromUTF8(sPrevious));
    m_pToolBar->SetToolShortHelp(EPT_Forward, wxString::FromUTF8(sNext));
}

void WebController::resetHistorial()
{
    if (m_pToolBar != nullptr)
    {
        m_pToolBar->EnableTool(EPT_Back, false);
        m_pToolBar->EnableTool(EPT_Forward, false);
    }
    // The history is reset even when there is no toolbar to update.
    if (ToolbarPreview() != nullptr)
        ToolbarPreview()->ResetHistorial();
}

bool WebController::backEnabled() const
{
    return m_pToolBar != nullptr && m_pToolBar->GetToolEnabled(EPT_Back);
}

// ---- keys and edit commands ---------------------------------------------------------------

bool WebController::keyDownHandled(const wxKeyEvent& event)
{
    int iKey = MacKeys::FromWxKeyCode(event.GetKeyCode(), event.ShiftDown());
    // A key without a code of its own is passed on as its character, if it has one. On GTK the
    // Control key takes the part of bCommand.
    if (iKey == 0 && event.GetUnicodeKey() != WXK_NONE)
        iKey = static_cast<int>(event.GetUnicodeKey());
    return keyDownHandled(iKey, event.ShiftDown(), event.ControlDown());
}

bool WebController::keyDownHandled(int cChar, bool bShift, bool bCommand)
{
    const PreviewRules::EPreviewKey eKey = PreviewRules::KeyAction(m_bEditMode, m_bEditable, cChar, bShift, bCommand);
    switch (eKey)
    {
    case PreviewRules::EPK_NotConsumed:
        return false;
    case PreviewRules::EPK_Back:
        backClick();
        return true;
    case PreviewRules::EPK_Forward:
        forwardClick();
        return true;
    default:
        // What remains is an editing key. It counts as consumed even if editCommand then does
        // nothing, as without a web view, so the key isn't handled a second time elsewhere.
        editCommand(eKey);
        return true;
    }
}

void WebController::editCommand(PreviewRules::EPreviewKey eKey)
{
    // Keys and the public cut, copy, paste, undo and redo all pass through here, so this one test
    // covers both ways. Outside editing even a copy is ignored.
    if (!m_bEditable || m_pWebView == nullptr)
        return;
    switch (eKey)
    {
    case PreviewRules::EPK_Copy: m_pWebView->Copy(); break;
    case PreviewRules::EPK_Paste: m_pWebView->Paste(); break;
    case PreviewRules::EPK_Cut: m_pWebView->Cut(); break;
    case PreviewRules::EPK_Undo: m_pWebView->Undo(); break;
    case PreviewRules::EPK_Redo: m_pWebView->Redo(); break;
    default: break;
    }
}

void WebController::cut()
{
    editCommand(PreviewRules::EPK_Cut);
}

void WebController::copy()
{
    editCommand(PreviewRules::EPK_Copy);
}

void WebController::paste()
{
    editCommand(PreviewRules::EPK_Paste);
}

void WebController::undo()
{
    editCommand(PreviewRules::EPK_Undo);
}

void WebController::redo()
{
    editCommand(PreviewRules::EPK_Redo);
}

// ---- page dialogs --------------------------------------------------------------------------

// The main view's alerts and confirms wait for the user; a prompt answers
// null and a page's question before unloading is let through, so a
// re-render never stops. Other views show nothing and confirm nothing.
bool WebController::scriptDialog(bool bMainView, void* pDialog)
{
    IWebEngine* pEngine = WebEngineLoader::Get();
    const IWebEngine::EDK_DialogKind eKind = pEngine->DialogKind(pDialog);
    // This comes before the test for the main view, so the question is let through in every view.
    if (eKind == IWebEngine::EDK_BeforeUnload)
    {
        pEngine->SetConfirmed(pDialog, true);
        return true;
    }
    if (eKind == IWebEngine::EDK_Prompt)
        return true;
    // The refusal is set before anything is shown, so a confirm that is never put to the user
    // counts as cancelled.
    if (eKind == IWebEngine::EDK_Confirm)
        pEngine->SetConfirmed(pDialog, false);
    if (!bMainView)
        return true;
    // The modal loop must not run inside the engine's own callback, so the dialog is held and
    // shown from the event loop. Each hold is matched by the CloseDialog at the end of
    // showScriptDialog.
    pEngine->HoldDialog(pDialog);
    CallAfter([this, pDialog] { showScriptDialog(pDialog); });
    return true;
}

void WebController::showScriptDialog(void* pDialog)
{
    IWebEngine* pEngine = WebEngineLoader::Get();
    const bool bConfirm = pEngine->DialogKind(pDialog) == IWebEngine::EDK_Confirm;
    wxWindow* pParent = m_pWebView != nullptr ? wxGetTopLevelParent(m_pWebView) : nullptr;
    wxMessageDialog dialog(pParent, wxString::FromUTF8(pEngine->DialogMessage(pDialog)), wxString(),
                           bConfirm ? (wxOK | wxCANCEL) : wxOK);
    const int iAnswer = dialog.ShowModal();
    // An alert has no answer to give; a confirm replaces the refusal set in scriptDialog, and
    // closing the box without OK refuses again.
    if (bConfirm)
        pEngine->SetConfirmed(pDialog, iAnswer == wxID_OK);
    // Needed for alerts too: this ends the hold, and it comes after the answer so that the page
    // receives it.
    pEngine->CloseDialog(pDialog);
}

// ---- speech --------------------------------------------------------------------------------

void WebController::startSpeaking()
{
    if (m_pMainScript == nullptr)
        return;
    // A page without a body answers with an empty text, which is not spoken, nor is a failed
    // answer. The callback captures nothing, so it doesn't depend on the controller when the
    // answer comes.
    m_pMainScript->Ask("document.body ? document.body.innerText : '';",
                       [](bool, bool bOk, const std::string& sText) {
                           if (bOk && !sText.empty())
                               Speech::Say(sText);
                       });
}

void WebController::stopSpeaking()
{
    // Needs neither a page nor m_pMainScript, so speech can be stopped after the script is gone.
    Speech::Cancel();
}
