/*
 * Shows one switcher list as a single headerless column and reports mouse presses to the
 * controller. The cell splits each icon-and-text value into a bitmap and a string for its base
 * class, while both mouse handlers end in clicked(), which turns the position into a row.
 */
#include "POpenFilesTableView.h"

#include "ImageAndTextCell.h"
#include "OpenFilesController.h"

namespace
{
// The row's icon and its name, shortened in the middle.
class OpenFileCell : public ImageAndTextCell
{
public:
    OpenFileCell() : ImageAndTextCell(wxDATAVIEW_CELL_INERT, "wxDataViewIconText")
    {
        EnableEllipsize(wxELLIPSIZE_MIDDLE);
    }
    bool SetValue(const wxVariant& value) override
    {
        wxDataViewIconText iconText;
        iconText << value;
        wxBitmap image;
        // A value without an icon passes an empty bitmap, so the image of a row drawn earlier does
        // not linger in the shared renderer.
        if (iconText.GetIcon().IsOk())
            image.CopyFromIcon(iconText.GetIcon());
        setImage(image);
        return ImageAndTextCell::SetValue(wxVariant(iconText.GetText()));
    }
};
} // namespace

POpenFilesTableView::POpenFilesTableView(wxWindow* pParent, OpenFilesController* pDelegate)
    : wxDataViewListCtrl(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxDV_SINGLE | wxDV_NO_HEADER),
      m_pDelegate(pDelegate)
{
    AppendColumn(new wxDataViewColumn(wxString(), new OpenFileCell(), 0, 220, wxALIGN_LEFT, 0), "wxDataViewIconText");
    GetMainWindow()->Bind(wxEVT_LEFT_DOWN, &POpenFilesTableView::OnLeftDown, this);
    GetMainWindow()->Bind(wxEVT_LEFT_DCLICK, &POpenFilesTableView::OnDoubleClick, this);
}

void POpenFilesTableView::OnLeftDown(wxMouseEvent& event)
{
    // Skipping lets the control go on with its own handling of the press.
    event.Skip();
    clicked(event.GetPosition(), false);
}

void POpenFilesTableView::OnDoubleClick(wxMouseEvent& event)
{
    event.Skip();
    clicked(event.GetPosition(), true);
}

void POpenFilesTableView::clicked(const wxPoint& point, bool bDouble)
{
    if (m_pDelegate == nullptr)
        return;
    wxDataViewItem item;
    wxDataViewColumn* pColumn = nullptr;
    HitTest(point, item, pColumn);
    // A double click arrives as a plain press first, so the controller gets bDouble false and then
    // true for it.
    m_pDelegate->tableViewDoubleClick(this, item.IsOk() ? ItemToRow(item) : -1, bDouble);
}
