#pragma once

#include "DialogFixture.h"
#include "ListSheet.h"
#include "ProjectManager.h"

#include <string>
#include <vector>

class wxDataViewListCtrl;

// The save and reload sheets behind the real hosting and core, driven as a
// user would: rows picked in the table, then a button or a key.
class SaveSheetsTest : public DialogTest
{
protected:
    struct SOpenedProject
    {
        int iProject = -1;
        std::string sHtml, sCss;
        int iHtml = -1, iCss = -1;
    };

    // SiteFixture's small project, opened in the window that is in front,
    // with both files shown.
    SOpenedProject OpenProject(const std::string& name);
    static ProjectManager& Manager();
    // Text typed into a file: its content changes and it shows as modified.
    static void Edit(int iFileID, const std::string& sText);
    static const SFileContent& ContentOf(int iFileID);

    // A user's selection of exactly these rows, then the table's report.
    static void Pick(ListSheet& sheet, const std::vector<int>& vRows);
    static std::vector<int> Selected(const ListSheet& sheet);
    // Return, Escape or the close box on the sheet's window.
    static void Key(ListSheet& sheet, int iKeyCode);
    static void CloseBox(ListSheet& sheet);
    static bool IsUp(ListSheet& sheet);
    static wxString SaveTitle(const ListSheet& sheet);
    size_t InterfaceSent(int iCode) const;
    // The row of a file id among a sheet's rows, -1 when it has none.
    template <class TItem> static int RowOfFile(const std::vector<TItem>& vRows, int iFileId)
    {
        for (size_t i = 0; i < vRows.size(); ++i)
            if (vRows[i].fileId() == iFileId)
                return static_cast<int>(i);
        return -1;
    }
};
