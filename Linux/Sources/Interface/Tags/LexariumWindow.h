#pragma once

#include <memory>
#include <string>
#include <wx/frame.h>
#include <wx/weakref.h>

class HelpersController;
class PKnobSegmentedControl;
class SnippetsController;
class TagsController;
class wxPanel;
class wxWindow;

// The code reference window: a selector over its Tags, Snippets and Helpers
// panels, one shown at a time; hidden panels keep their state. Every panel
// follows the main editor's language when it lists it.
class LexariumWindow
{
public:
    LexariumWindow();
    virtual ~LexariumWindow();
    LexariumWindow(const LexariumWindow&) = delete;
    LexariumWindow& operator=(const LexariumWindow&) = delete;

    virtual void updateCurSnippetsForRow(int iRow);

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setLangName(const std::string& name);
    virtual void showWindow();

    const std::string& langName() const { return m_sLangName; }
    void updateControllersLang();
    void attachView(wxWindow* pView);
    // Shows the panel of the segment's tag: 0 Tags, 1 Snippets, 2 Helpers.
    void selectorClick(int iTag);

    wxFrame* window() const { return m_pWindow.get(); }
    wxWindow* activeView() const { return m_pActiveView; }
    TagsController* tagsController() const { return m_pTagsController.get(); }
    wxWindow* tagsView() const;
    SnippetsController* snippetsController() const { return m_pSnippetsController.get(); }
    wxWindow* snippetsView() const;
    HelpersController* helpersController() const { return m_pHelpersController.get(); }
    wxWindow* helpersView() const;
    PKnobSegmentedControl* selector() const { return m_pSelector; }

private:
    void windowDidLoad();

    wxWeakRef<wxFrame> m_pWindow;
    wxWindow* m_pActiveView = nullptr;
    std::string m_sLangName;
    wxPanel* m_pHostView = nullptr;
    PKnobSegmentedControl* m_pSelector = nullptr;
    std::unique_ptr<TagsController> m_pTagsController;
    std::unique_ptr<SnippetsController> m_pSnippetsController;
    std::unique_ptr<HelpersController> m_pHelpersController;
    bool m_bLoaded = false;
};
