/*
 * Builds one frame holding a selector above three panels that share a host, and swaps which of
 * them is visible. The constructor creates every panel hidden and loads no languages. The first
 * showWindow runs windowDidLoad, which reads the language lists from the core, applies the
 * remembered language and attaches the Tags panel. After that, setLangName passes each new name to
 * the three controllers, and selector clicks go through attachView.
 */
#include "LexariumWindow.h"

#include "CancelOnEscape.h"
#include "DestroyWithOwner.h"
#include "HelperBinder.h"
#include "HelpersController.h"
#include "HideOnClose.h"
#include "PKnobSegmentedControl.h"
#include "SnippetsController.h"
#include "TagsController.h"
#include "WindowPlacement.h"

#include <wx/panel.h>
#include <wx/sizer.h>

namespace
{
// One of the core's language lists; none while the core is not running.
std::list<std::string> LangsList(bool (HelperBinder::*pfnList)(std::list<std::string>&))
{
    std::list<std::string> languages;
    if (HelperBinder::HasInstance())
        (HelperBinder::GetThis()->*pfnList)(languages);
    return languages;
}
} // namespace

LexariumWindow::LexariumWindow()
    : m_pWindow(new wxFrame(nullptr, wxID_ANY, "Lexarium", wxDefaultPosition, wxSize(320, 560)))
{
    auto* pContent = new wxPanel(m_pWindow.get());
    m_pSelector = new PKnobSegmentedControl(pContent, {{"Tags", 0}, {"Snippets", 1}, {"Helpers", 2}},
                                            [this](int iTag) { selectorClick(iTag); });
    m_pHostView = new wxPanel(pContent);
    // The host needs its sizer before the loop below adds the views to it.
    m_pHostView->SetSizer(new wxBoxSizer(wxVERTICAL));
    m_pTagsController = std::make_unique<TagsController>(m_pHostView);
    m_pSnippetsController = std::make_unique<SnippetsController>(m_pHostView);
    m_pSnippetsController->setMainWindow(m_pWindow.get());
    m_pHelpersController = std::make_unique<HelpersController>(m_pHostView);
    // The three views sit in one sizer, which skips hidden windows, so the single view shown gets
    // the whole host area.
    for (wxWindow* pView : {tagsView(), snippetsView(), helpersView()})
    {
        pView->Hide();
        m_pHostView->GetSizer()->Add(pView, 1, wxEXPAND);
    }
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(m_pSelector, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 6);
    pSizer->Add(m_pHostView, 1, wxEXPAND);
    pContent->SetSizer(pSizer);
    HideOnClose(m_pWindow.get());
    CloseOnEscape(m_pWindow.get());
}

LexariumWindow::~LexariumWindow()
{
    // The weak reference turns null when the frame has already been destroyed elsewhere, so a dead
    // frame is not destroyed twice.
    if (m_pWindow)
        DestroyWithOwner(m_pWindow.get());
}

wxWindow* LexariumWindow::tagsView() const
{
    return m_pTagsController->view();
}

wxWindow* LexariumWindow::snippetsView() const
{
    return m_pSnippetsController->view();
}

wxWindow* LexariumWindow::helpersView() const
{
    return m_pHelpersController->view();
}

void LexariumWindow::updateCurSnippetsForRow(int iRow)
{
    m_pSnippetsController->updateCurSnippetsForRow(iRow);
}

void LexariumWindow::setLangName(const std::string& name)
{
    // Repeating the current name stops here, so a language the user picked by hand in the Tags
    // panel is not overridden.
    if (name == m_sLangName)
        return;
    m_sLangName = name;
    updateControllersLang();
}

void LexariumWindow::updateControllersLang()
{
    m_pTagsController->setSelLangByName(m_sLangName);
    m_pSnippetsController->setSelLangByName(m_sLangName);
    m_pHelpersController->setSelLangByName(m_sLangName);
}

void LexariumWindow::showWindow()
{
    if (!m_pWindow)
        return;
    if (!m_bLoaded)
        windowDidLoad();
    m_pWindow->Show();
    m_pWindow->Raise();
}

void LexariumWindow::windowDidLoad()
{
    m_bLoaded = true;
    m_pTagsController->loadTagLangsArray(LangsList(&HelperBinder::GetTagsLangsList));
    m_pSnippetsController->loadSnippetLangsArray(LangsList(&HelperBinder::GetSnippetsLangsList));
    m_pHelpersController->loadHelperLangsArray(LangsList(&HelperBinder::GetHelpersLangsList));
    // This must follow the loads: loading the tag languages selects the first one, and a name can
    // be found only in a filled list.
    updateControllersLang();
    attachView(tagsView());
    WindowPlacement::CentreOverMainWindow(m_pWindow.get());
}

void LexariumWindow::attachView(wxWindow* pView)
{
    // A null view hides the current one and leaves the host empty; passing the active view hides
    // and shows it again.
    if (m_pActiveView != nullptr)
        m_pActiveView->Hide();
    m_pActiveView = pView;
    if (pView != nullptr)
        pView->Show();
    // Showing a window does not run its parent's sizer, so without this the new view would keep
    // its old size.
    m_pHostView->Layout();
}

void LexariumWindow::selectorClick(int iTag)
{
    // The order matches the tags given to the selector in the constructor, so tag 1 picks the
    // snippets view; tags outside 0 to 2 change nothing.
    wxWindow* const views[] = {tagsView(), snippetsView(), helpersView()};
    if (iTag >= 0 && iTag < 3)
        attachView(views[iTag]);
}
