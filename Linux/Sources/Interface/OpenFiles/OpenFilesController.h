/*
 * Declares the controller that keeps two lists of open files, the choice of the active one and the
 * strip about the selected file. A refill runs clearOpenFilesList, addOpenFile for the files,
 * reloadTables and then updateSelectedRowInfo. The project controller has to be set before files
 * are added, as icons are fetched at that moment, and the interface id before a file is opened.
 */
#pragma once

#include "OpenFileItem.h"
#include "OpenFilesNavigation.h"

#include <wx/weakref.h>

#include <vector>

struct SFileInfoExtForOpenFiles;
class POpenFilesTableView;
class ProjectController;
class wxDataViewEvent;
class wxFrame;
class wxKeyEvent;
class wxStaticBitmap;
class wxStaticText;

// The switcher's content: the files of the main editor and of the second
// editor in two lists, moved through from the keyboard, and the information
// of the selected file.
class OpenFilesController
{
public:
    explicit OpenFilesController(wxFrame* pWindow);
    ~OpenFilesController();
    // The window's events are bound to this very object, so a copy would not receive them.
    OpenFilesController(const OpenFilesController&) = delete;
    OpenFilesController& operator=(const OpenFilesController&) = delete;

    void setInterfaceID(int iInterfaceId) { m_iInterfaceId = iInterfaceId; }
    void setProjectController(ProjectController* pProjectController) { m_pProjectController = pProjectController; }
    void splitEditorArea(bool bSplitHorizontal);

    void clearOpenFilesList();
    void addOpenFile(const SFileInfoExtForOpenFiles& file);
    void reloadTables();
    void updateSelectedRowInfo();
    void selectedFileInTable(bool bMain);

    void openSelected(bool bSelect, bool bClose);
    void changeTabLeft();
    void changeTabRight();
    void advanceSelection();
    void recedeSelection();
    void escapePressed();
    // A click on a list, -1 below its last row.
    void tableViewDoubleClick(POpenFilesTableView* pTable, int iRow, bool bDouble);
    // True when the key was taken.
    bool keyDown(int iMacKey, bool bControl);

    bool mainTableActive() const { return m_bMainTableActive; }
    POpenFilesTableView* mainTable() const { return m_pMainOpenFiles; }
    POpenFilesTableView* secondTable() const { return m_pSecondaryOpenFiles; }
    wxStaticText* mainLabel() const { return m_pMainEditorLabel; }
    wxStaticText* secondLabel() const { return m_pSecondaryEditorLabel; }
    wxStaticBitmap* selectedFileIcon() const { return m_pSelectedFileIcon; }
    wxStaticText* selectedFileName() const { return m_pSelectedFileName; }
    wxStaticText* selectedFileDateAndSize() const { return m_pSelectedFileDateAndSize; }
    wxStaticText* selectedFilePath() const { return m_pSelectedFilePath; }

private:
    SSwitcherLists lists() const;
    void apply(const SSwitcherLists& lists);
    void OnCharHook(wxKeyEvent& event);
    void OnSelectionChanged(wxDataViewEvent& event);

    wxWeakRef<wxFrame> m_pWindow;
    // The labels and the icon are children of the window's panel, which deletes them; these plain
    // pointers must not be used once the window is gone.
    wxStaticText* m_pMainEditorLabel;
    wxStaticText* m_pSecondaryEditorLabel;
    wxWeakRef<POpenFilesTableView> m_pMainOpenFiles;
    wxWeakRef<POpenFilesTableView> m_pSecondaryOpenFiles;
    wxStaticBitmap* m_pSelectedFileIcon;
    wxStaticText* m_pSelectedFileName;
    wxStaticText* m_pSelectedFileDateAndSize;
    wxStaticText* m_pSelectedFilePath;
    // The list that openSelected and updateSelectedRowInfo act on. Only apply() changes it.
    bool m_bMainTableActive = true;
    // Kept in the order the files were added, which is the row order after reloadTables.
    std::vector<OpenFileItem> m_vMainOpenFilesArray;
    std::vector<OpenFileItem> m_vSecondaryOpenFilesArray;
    // Passed along with each file to show; -1 until setInterfaceID is called.
    int m_iInterfaceId = -1;
    // Not owned. Only addOpenFile reads it, so a later change leaves existing items with their old
    // icons.
    ProjectController* m_pProjectController = nullptr;
};
