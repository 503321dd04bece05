/*
 * Opens a small two-file project and drives a save or reload sheet by posting the wx events that a
 * user's actions would raise. OpenProject comes first: it activates the window and returns the ids
 * that Edit and ContentOf take. Pick, Key and CloseBox process their events at once, so a test can
 * check the result on its next line. Key, CloseBox and IsUp reach the sheet's window as the parent
 * of its file table.
 */
#include "SaveSheetsFixture.h"

#include "InterfaceBinder.h"
#include "ProjectBinder.h"
#include "ProjectManager.h"
#include "SheetHost.h"

#include <wx/button.h>
#include <wx/dataview.h>

SaveSheetsTest::SOpenedProject SaveSheetsTest::OpenProject(const std::string& name)
{
    SOpenedProject opened;
    EXPECT_TRUE(InterfaceBinder::GetThis()->OnInterfaceActivate(Window()));
    // A failed open returns the struct with its project and file ids still -1 and both paths
    // empty.
    if (OpenSmallProject(name) == nullptr)
        return opened;
    opened.iProject = m_iLastProjectId;
    opened.sHtml = m_env.Root() + name + "/" + name + ".html";
    opened.sCss = m_env.Root() + name + "/css/a.css";
    Manager().GetFileID(opened.iProject, opened.sHtml, opened.iHtml);
    Manager().GetFileID(opened.iProject, opened.sCss, opened.iCss);
    for (int iFile : {opened.iHtml, opened.iCss})
        EXPECT_TRUE(ProjectBinder::GetThis()->OnShowFile(Window(), iFile));
    return opened;
}

ProjectManager& SaveSheetsTest::Manager()
{
    return *ProjectBinder::GetThis()->GetManager();
}

void SaveSheetsTest::Edit(int iFileID, const std::string& sText)
{
    ASSERT_TRUE(Manager().ModifyFileContent(iFileID, sText));
    EXPECT_TRUE(ContentOf(iFileID).bModified);
}

const SFileContent& SaveSheetsTest::ContentOf(int iFileID)
{
    // Both lookups are dereferenced directly, so the id must belong to a file that the manager
    // knows.
    return *Manager().FindFileContent(Manager().FindFile(iFileID)->iFileContentID);
}

void SaveSheetsTest::Pick(ListSheet& sheet, const std::vector<int>& vRows)
{
    wxDataViewListCtrl* pTable = sheet.filesTableView();
    ASSERT_NE(pTable, nullptr);
    pTable->UnselectAll();
    for (int iRow : vRows)
        pTable->SelectRow(iRow);
    // Sent after the last row is selected, so that the handler reads the finished selection and
    // not a partial one.
    wxDataViewEvent event(wxEVT_DATAVIEW_SELECTION_CHANGED, pTable, wxDataViewItem());
    pTable->ProcessWindowEvent(event);
}

std::vector<int> SaveSheetsTest::Selected(const ListSheet& sheet)
{
    std::vector<int> vRows;
    for (int iRow = 0; sheet.filesTableView() != nullptr && iRow < sheet.filesTableView()->GetItemCount(); ++iRow)
        if (sheet.isRowSelected(iRow))
            vRows.push_back(iRow);
    return vRows;
}

void SaveSheetsTest::Key(ListSheet& sheet, int iKeyCode)
{
    wxWindow* pWindow = sheet.filesTableView()->GetParent();
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = iKeyCode;
    event.SetEventObject(pWindow);
    pWindow->ProcessWindowEvent(event);
}

void SaveSheetsTest::CloseBox(ListSheet& sheet)
{
    wxWindow* pWindow = sheet.filesTableView()->GetParent();
    wxCloseEvent event(wxEVT_CLOSE_WINDOW, pWindow->GetId());
    event.SetEventObject(pWindow);
    // A handler may call Veto only on an event that allows it, so this lets the sheet refuse to
    // close.
    event.SetCanVeto(true);
    pWindow->ProcessWindowEvent(event);
}

bool SaveSheetsTest::IsUp(ListSheet& sheet)
{
    // The null test must come first, because the parent is asked of the table itself.
    return sheet.filesTableView() != nullptr && SheetHost::isSheet(sheet.filesTableView()->GetParent());
}

wxString SaveSheetsTest::SaveTitle(const ListSheet& sheet)
{
    return sheet.saveAllButton() != nullptr ? sheet.saveAllButton()->GetLabel() : wxString();
}

size_t SaveSheetsTest::InterfaceSent(int iCode) const
{
    return m_recorder.Count(RecordingAppController::Interface, iCode);
}
