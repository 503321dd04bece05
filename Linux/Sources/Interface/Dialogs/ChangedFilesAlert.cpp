/*
 * Turns the core's record of files changed on disk into table rows, and the user's choice back
 * into a reload flag for each file. setChangedAlertInfo keeps a copy of the record and fills the
 * table; the three click handlers all end in Answer, which writes the flags into that copy, closes
 * the sheet and hands the map to ProjectBinder. Table rows and m_pFilesArray share one order, so a
 * row index finds its item, and the item's file id finds the map entry.
 */
#include "ChangedFilesAlert.h"

#include "CoreText.h"
#include "IconProvider.h"
#include "ProjectBinder.h"

#include <wx/button.h>
#include <wx/dataview.h>

namespace
{
constexpr int kUpdateSelectedText = 67;
constexpr int kUpdateAllText = 68;
constexpr int kIconSize = 16;
} // namespace

wxWindow* ChangedFilesAlert::window()
{
    return SheetDialog::window();
}

void ChangedFilesAlert::setInterfaceId(int iInterfaceId)
{
    ListSheet::setInterfaceId(iInterfaceId);
}

void ChangedFilesAlert::setChangedAlertInfo(const SShouldUpdateFilesFromFileSystem& record)
{
    m_ChangedInfo = record;
    displayCandidates(m_ChangedInfo.Files);
}

ListSheet::STexts ChangedFilesAlert::texts() const
{
    return {"Files Changed on Disk", "These files have been changed by another program.",
            "Update the selected files with their text on disk? Files not updated keep your text and show as "
            "modified.",
            "&Don't update"};
}

void ChangedFilesAlert::addColumns(wxDataViewListCtrl& table)
{
    table.AppendBitmapColumn("IDImagesColumn", 0, wxDATAVIEW_CELL_INERT, 24);
    table.AppendTextColumn("IDFilesColumn", wxDATAVIEW_CELL_INERT, wxCOL_WIDTH_AUTOSIZE);
}

// The desktop's icon of each path, not cached: the list is short and shown
// seldom. Paths are shown whole.
void ChangedFilesAlert::displayCandidates(const std::map<int, SUpdateFile>& mFiles)
{
    ThemeIconProvider icons;
    m_pFilesArray.clear();
    std::vector<wxVector<wxVariant>> vRows;
    for (const auto& entry : mFiles)
    {
        const SUpdateFile& file = entry.second;
        ChangedFileItem item;
        const wxString path = CoreText(file.sFilePath);
        wxImage image = icons.fileIcon(path, kIconSize);
        // A path without an icon of its own gets the generic one; should that fail too, the item
        // keeps its empty bitmap and the row still appears.
        if (!image.IsOk())
            image = icons.genericFileIcon(kIconSize);
        if (image.IsOk())
            item.setImage(wxBitmap(image));
        item.setLabel(path);
        item.setFileId(file.iFileID);
        wxVariant icon;
        icon << item.image();
        wxVector<wxVariant> values;
        values.push_back(icon);
        values.push_back(wxVariant(item.label()));
        // Both lists grow by one in the same pass, which keeps table row i and m_pFilesArray[i] on
        // the same file. Skipping a file for only one of them would put the flags on the wrong
        // files.
        vRows.push_back(values);
        m_pFilesArray.push_back(item);
    }
    fillTable(vRows);
}

void ChangedFilesAlert::storeCandidates(std::map<int, SUpdateFile>& mFiles) const
{
    for (size_t i = 0; i < m_pFilesArray.size(); ++i)
    {
        // Looked up with find, so an item without an entry in the map is passed over and adds
        // none.
        auto it = mFiles.find(m_pFilesArray[i].fileId());
        if (it != mFiles.end())
            it->second.bReload = isRowSelected(static_cast<int>(i));
    }
}

void ChangedFilesAlert::dontSaveCandidates(std::map<int, SUpdateFile>& mFiles) const
{
    for (const ChangedFileItem& item : m_pFilesArray)
    {
        auto it = mFiles.find(item.fileId());
        if (it != mFiles.end())
            it->second.bReload = false;
    }
}

void ChangedFilesAlert::tableViewSelectionDidChange()
{
    if (saveAllButton() == nullptr)
        return;
    // With 3 files, 3 selected rows give "Update all" and 2 give "Update selected".
    const bool bAll = selectedRowCount() >= static_cast<int>(m_pFilesArray.size());
    saveAllButton()->SetLabel(bAll ? InterfaceText(kUpdateAllText, "Update all")
                                   : InterfaceText(kUpdateSelectedText, "Update selected"));
    saveAllButton()->GetParent()->Layout();
}

void ChangedFilesAlert::saveClick()
{
    Answer(true);
}

void ChangedFilesAlert::dontSaveClick()
{
    Answer(false);
}

// The core has noted the disk times it asked about and never offers them
// again: dismissing the sheet answers as Don't update, so the files keep the
// editor's text and show as modified instead of silently differing from the
// disk.
void ChangedFilesAlert::cancelClick()
{
    Answer(false);
}

void ChangedFilesAlert::Answer(bool bReloadSelected)
{
    // A click that comes after the sheet has closed must not send a second answer.
    if (!isUp())
        return;
    // The selection is read while the sheet is still up, before close().
    if (bReloadSelected)
        storeCandidates(m_ChangedInfo.Files);
    else
        dontSaveCandidates(m_ChangedInfo.Files);
    // The binder is given a local copy, so a new record stored by setChangedAlertInfo during that
    // call cannot alter the map passed to it.
    std::map<int, SUpdateFile> mAnswer = m_ChangedInfo.Files;
    close();
    if (ProjectBinder::HasInstance())
        ProjectBinder::GetThis()->UpdateFilesFromFileSystem(mAnswer);
}
