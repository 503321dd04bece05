#pragma once

#include "SheetDialog.h"

#include <wx/variant.h>
#include <wx/vector.h>

#include <functional>
#include <string>
#include <vector>

class wxButton;
class wxDataViewEvent;
class wxDataViewListCtrl;
class wxKeyEvent;

// What the save and reload sheets share: a message over a table of rows
// with multiple selection, and three buttons. Each button ends the sheet
// before its answer reaches the core, since the core goes on from inside
// that call (it saves, opens save panels, closes or quits). Escape and the
// close box do what Cancel does.
class ListSheet : public SheetDialog
{
public:
    explicit ListSheet(wxWindow* pParent) : m_pParent(pParent) {}

    // The sheet's controls; null until its first request.
    wxDataViewListCtrl* filesTableView() const { return m_pFilesTableView; }
    wxButton* saveAllButton() const { return m_pSaveAllButton; }
    wxButton* dontSaveButton() const { return m_pDontSaveButton; }
    wxButton* cancelButton() const { return m_pCancelButton; }

    virtual void saveClick() = 0;
    virtual void dontSaveClick() = 0;
    // Follows every change of the table's selection.
    virtual void tableViewSelectionDidChange() = 0;

    bool isRowSelected(int iRow) const;
    int selectedRowCount() const;

protected:
    struct STexts
    {
        wxString title;
        wxString message;
        wxString information;
        wxString dontSave;
    };

    // Interface text of the core, the English words when it has none.
    static wxString InterfaceText(int iTextId, const char* pEnglish);
    // The window, made on the first request; its table is empty.
    SheetWindow& sheetWindow() { return windowOnce(m_pParent); }
    virtual STexts texts() const = 0;
    virtual void addColumns(wxDataViewListCtrl& table) = 0;

    // The table's rows replaced by these values, one vector per row; every
    // row is selected afterwards.
    void fillTable(const std::vector<wxVector<wxVariant>>& vRows);
    void setSelectedRows(const std::vector<int>& vRows);
    // Every row selected, as a new request wants it.
    virtual void selectAllRows();
    std::vector<int> selectedRows() const;
    // Shortens names in their middle to the window's width minus 40, as
    // the system font of 12 points draws them; made once per filling.
    using LabelTruncator = std::function<wxString(const std::string& sName)>;
    LabelTruncator labelTruncator();

private:
    void buildWindow(SheetWindow& window) override;
    void windowGone() override;
    void OnKey(wxKeyEvent& event);

    wxWindow* m_pParent;
    wxDataViewListCtrl* m_pFilesTableView = nullptr;
    wxButton* m_pSaveAllButton = nullptr;
    wxButton* m_pDontSaveButton = nullptr;
    wxButton* m_pCancelButton = nullptr;
};
