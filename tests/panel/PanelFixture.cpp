/*
 * Builds the window the panel tests run in and reads back the rows its views show. The constructor
 * makes a frame, a tree host, four containers and two buttons, hands them to a ProjectController
 * and wakes it.
 */
#include "PanelFixture.h"

#include <wx/frame.h>
#include <wx/panel.h>

SPanelWindow::SPanelWindow()
{
    // Wide enough for a window title: 250 points of the width are not the title's.
    m_pFrame = new wxFrame(nullptr, wxID_ANY, "panel", wxDefaultPosition, wxSize(600, 600));
    m_pTreeHost = new wxPanel(m_pFrame);
    m_pPanel = std::make_unique<ProjectController>();
    m_pPanel->m_pMainWindow = m_pFrame;
    m_pPanel->m_pOutlineviewScrollview = new wxPanel(m_pTreeHost);
    m_pPanel->m_pFileTypeOutlineviewScrollview = new wxPanel(m_pTreeHost);
    m_pPanel->m_pOpenFilesOutlineviewScrollview = new wxPanel(m_pTreeHost);
    m_pPanel->m_pBookmarksOutlineviewScrollview = new wxPanel(m_pTreeHost);
    // The bottom bar's buttons, out of the trees' way.
    m_pProjectAreaButton = new wxButton(m_pTreeHost, wxID_ANY, "area");
    m_pOpenFilesButton = new PopUpNotingButton(m_pTreeHost, wxID_ANY, "open files");
    m_pProjectAreaButton->Hide();
    m_pOpenFilesButton->Hide();
    m_pPanel->m_pProjectAreaButton = m_pProjectAreaButton;
    m_pPanel->m_pOpenFilesButton = m_pOpenFilesButton;
    // Containers and buttons are assigned above, so they are already in place when the controller
    // wakes.
    m_pPanel->awakeFromNib();
    m_pPanel->setTreeView(m_pTreeHost);
}

SPanelWindow::~SPanelWindow()
{
    // The frame takes its child windows with it while the controller still exists; the controller
    // is destroyed after them.
    delete m_pFrame;
    m_pPanel.reset();
}

std::string ShownBelow(const POutlineView& view, const wxTreeItemId& item)
{
    // A missing row thus reads differently from a row without children, which gives an empty
    // string.
    if (!item.IsOk())
        return "<no row>";
    std::string names;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = view.GetFirstChild(item, cookie); child.IsOk(); child = view.GetNextChild(item, cookie))
        names += (names.empty() ? "" : ",") + view.GetItemText(child).utf8_string();
    return names;
}
