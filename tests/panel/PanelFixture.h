#pragma once

#include "CoreFixture.h"
#include "GuiTest.h"
#include "POutlineView.h"
#include "ProjectController.h"

#include <wx/button.h>

#include <memory>
#include <string>

class wxFrame;

// A bottom-bar button whose pop-up menus are noted instead of shown (a
// shown one would wait for the user).
class PopUpNotingButton : public wxButton
{
public:
    using wxButton::wxButton;
    wxMenu* m_pPoppedUp = nullptr;

protected:
    bool DoPopupMenu(wxMenu* pMenu, int, int) override
    {
        m_pPoppedUp = pMenu;
        return true;
    }
};

// A ProjectController with its four real views and the two bottom-bar
// buttons in a hidden frame.
struct SPanelWindow
{
    SPanelWindow();
    ~SPanelWindow();
    SPanelWindow(const SPanelWindow&) = delete;
    SPanelWindow& operator=(const SPanelWindow&) = delete;

    wxFrame* m_pFrame = nullptr;
    wxWindow* m_pTreeHost = nullptr;
    wxButton* m_pProjectAreaButton = nullptr;
    PopUpNotingButton* m_pOpenFilesButton = nullptr;
    std::unique_ptr<ProjectController> m_pPanel;
};

// The names of the rows below an item as a view shows them: "a,b,c".
std::string ShownBelow(const POutlineView& view, const wxTreeItemId& item);

template <class TBase> class PanelFixture : public TBase
{
protected:
    void SetUp() override
    {
        TBase::SetUp();
        m_pWindow = std::make_unique<SPanelWindow>();
        m_pFrame = m_pWindow->m_pFrame;
        m_pTreeHost = m_pWindow->m_pTreeHost;
        m_pPanel = m_pWindow->m_pPanel.get();
    }
    void TearDown() override
    {
        m_pWindow.reset();
        TBase::TearDown();
    }

    // A project as code 182 brings it.
    void AddProject(int iProjectId, const std::string& name)
    {
        SAddProject record;
        record.iProjectID = iProjectId;
        record.sProjectName = name;
        record.sProjectPath = "/home/u/" + name + "/" + name + ".lwproj";
        m_pPanel->addProject(record);
    }

    // The names of the rows below a node, as the view shows them.
    template <class T> static std::string Shown(const POutlineView& view, const OutlineNode<T>* pNode)
    {
        return ShownBelow(view, view.itemOfNode(pNode));
    }
    // The names of a node's children in the model tree.
    template <class T> static std::string Names(const OutlineNode<T>& node)
    {
        std::string names;
        for (const OutlineNode<T>* pChild : node.Snapshot())
            names += (names.empty() ? "" : ",") + (*pChild)->name().utf8_string();
        return names;
    }

    std::unique_ptr<SPanelWindow> m_pWindow;
    wxFrame* m_pFrame = nullptr;
    wxWindow* m_pTreeHost = nullptr;
    ProjectController* m_pPanel = nullptr;
};

using PanelTest = PanelFixture<GuiTest>;
