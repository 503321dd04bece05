#pragma once

#include "DirectoryItem.h"

#include <wx/dataview.h>

#include <vector>

// The folder table's rows as one icon-and-name column, read on demand, so a
// folder of many thousand entries is shown without a row object per entry.
class DirectoryTableModel : public wxDataViewVirtualListModel
{
public:
    explicit DirectoryTableModel(const std::vector<DirectoryItem>& rows) : m_rows(rows) {}

    unsigned int GetColumnCount() const override { return 1; }
    wxString GetColumnType(unsigned int) const override { return "wxDataViewIconText"; }
    void GetValueByRow(wxVariant& value, unsigned int uRow, unsigned int uColumn) const override;
    bool SetValueByRow(const wxVariant&, unsigned int, unsigned int) override { return false; }

private:
    const std::vector<DirectoryItem>& m_rows;
};
