/*
 * Gives outline rows their icon, text colour and font, as told by a callback that maps a row's
 * node to its looks. Rows are dressed as they are inserted, and again throughout the tree when the
 * callback is set or a refresh is asked for. Both paths draw on one image list, created for the
 * first icon; m_Icons takes the original bitmaps in the same order, so that rowIcon can turn a
 * row's image number back into its bitmap.
 */
#include "POutlineView.h"

#include <wx/imaglist.h>
#include <wx/settings.h>

namespace
{
constexpr int kIconSize = 16;
constexpr int kCategoryPointSize = 10;
const wxColour kCategoryGrey(100, 100, 100);
} // namespace

void POutlineView::setRowLooks(RowLooksOf fnLooks)
{
    m_fnRowLooks = std::move(fnLooks);
    refreshRowLooks();
}

void POutlineView::refreshRowLooks()
{
    const wxTreeItemId root = GetRootItem();
    if (root.IsOk())
        ApplyRowLooksBelow(root);
}

void POutlineView::ApplyRowLooksBelow(const wxTreeItemId& parent)
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = GetFirstChild(parent, cookie); item.IsOk(); item = GetNextChild(parent, cookie))
    {
        ApplyRowLooks(item);
        ApplyRowLooksBelow(item);
    }
}

// A new row gets its icon as it is inserted: setting it afterwards measures
// the row's text, which for a site's worth of rows was most of the open.
wxTreeItemId POutlineView::DoInsertItem(const wxTreeItemId& parent, size_t pos, const wxString& text, int image,
                                        int selImage, wxTreeItemData* pData)
{
    // The cast is unchecked: item data given to this tree must be a NodeItem.
    const void* pNode = pData != nullptr ? static_cast<const NodeItem*>(pData)->node() : nullptr;
    if (!m_fnRowLooks || !pNode)
        return wxTreeCtrl::DoInsertItem(parent, pos, text, image, selImage, pData);
    const SRowLooks looks = m_fnRowLooks(pNode);
    // The looks' icon replaces the caller's image; selImage passes through unchanged.
    const wxTreeItemId item = wxTreeCtrl::DoInsertItem(parent, pos, text, IconIndex(looks.icon), selImage, pData);
    ApplyTextLooks(item, looks, true);
    return item;
}

void POutlineView::ApplyRowLooks(const wxTreeItemId& item)
{
    const void* pNode = NodeAddressOf(item);
    if (!m_fnRowLooks || !pNode)
        return;
    const SRowLooks looks = m_fnRowLooks(pNode);
    setRowIcon(item, looks.icon);
    ApplyTextLooks(item, looks, false);
}

// Asking a row for its colour gives it attributes of its own, which a new
// row in the default colour does without.
void POutlineView::ApplyTextLooks(const wxTreeItemId& item, const SRowLooks& looks, bool bNewRow)
{
    // Missing wins over category: a row that is both turns red but still gets the category font
    // below.
    const wxColour colour = looks.bMissing ? *wxRED : looks.bCategory ? kCategoryGrey : wxNullColour;
    // An existing row that is no longer missing differs from the null colour, so its red is taken
    // off again.
    if (bNewRow ? colour.IsOk() : GetItemTextColour(item) != colour)
        SetItemTextColour(item, colour);
    if (looks.bCategory)
    {
        wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
        font.SetPointSize(kCategoryPointSize);
        SetItemFont(item, font);
    }
}

int POutlineView::IconIndex(const wxBitmap& icon)
{
    if (!icon.IsOk())
        return -1;
    // The key is the address of the bitmap's shared data, so copies of one bitmap share one entry.
    const auto it = m_IconIndexes.find(icon.GetRefData());
    if (it != m_IconIndexes.end())
        return it->second;
    if (!GetImageList())
        AssignImageList(new wxImageList(kIconSize, kIconSize, true));
    wxBitmap fitted = icon;
    if (icon.GetWidth() != kIconSize || icon.GetHeight() != kIconSize)
        fitted = wxBitmap(icon.ConvertToImage().Scale(kIconSize, kIconSize, wxIMAGE_QUALITY_HIGH));
    const int iIndex = GetImageList()->Add(fitted);
    m_IconIndexes[icon.GetRefData()] = iIndex;
    // This copy also keeps the shared data alive, so its address cannot be reused by another
    // bitmap and match the wrong entry.
    m_Icons.push_back(icon);
    return iIndex;
}

void POutlineView::setRowIcon(const wxTreeItemId& item, const wxBitmap& icon)
{
    const int iIndex = IconIndex(icon);
    if (GetItemImage(item) != iIndex)
        SetItemImage(item, iIndex);
}

wxBitmap POutlineView::rowIcon(const wxTreeItemId& item) const
{
    const int iIndex = GetItemImage(item);
    // A row without an icon has image -1 and gives a null bitmap.
    return iIndex >= 0 && static_cast<size_t>(iIndex) < m_Icons.size() ? m_Icons[static_cast<size_t>(iIndex)]
                                                                        : wxBitmap();
}
