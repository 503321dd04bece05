#pragma once

#include "GuiTest.h"
#include "POutlineView.h"
#include "ProjectController.h"

#include <memory>
#include <string>

class wxFrame;

// A ProjectController with its four real views in a hidden frame.
class PanelTest : public GuiTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A project as code 182 brings it.
    void AddProject(int iProjectId, const std::string& name);

    // The names of the rows below a node, as the view shows them: "a,b,c".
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

    wxFrame* m_pFrame = nullptr;
    wxWindow* m_pTreeHost = nullptr;
    std::unique_ptr<ProjectController> m_pPanel;

private:
    static std::string ShownBelow(const POutlineView& view, const wxTreeItemId& item);
};
