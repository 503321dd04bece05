#pragma once

#include "FileSearchItem.h"
#include "FileSearchTableView.h"
#include "KeptThread.h"
#include "PSearchField.h"
#include "QuickSearchRows.h"

#include <wx/popupwin.h>
#include <wx/simplebook.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class FileNamesMatchedList;

// Quick file search: the toolbar field that finds project files by name and
// shows them in the project panel's search page, or in a pop-up below the
// panel's place while the panel is collapsed.
class SearchController : public PSearchFieldDelegate
{
public:
    // The project panel's icon of a file, null until the panel offers one.
    using IconForPath =
        std::function<wxBitmap(const std::string& sPath, bool bModified, bool bReference, bool bLink, bool bValid)>;
    // How many project codes the window has received; the managed files are
    // taken anew only when it has moved. Null: taken anew at each search.
    using ProjectCodeCount = std::function<unsigned long()>;

    static constexpr int kMaxPopupRows = 25;

    SearchController();
    ~SearchController() override;

    // The field, the panel's book with its pages "IDProjectTreeView" and
    // "IDSearchView", and the main window. The table starts in the page.
    void setViews(PSearchField* pField, wxSimplebook* pProjectTabView, wxWindow* pMainWindow);
    void setIconForPath(IconForPath fnIconForPath) { m_fnIconForPath = std::move(fnIconForPath); }
    void setProjectCodeCount(ProjectCodeCount fnCount) { m_fnProjectCodeCount = std::move(fnCount); }

    virtual void projectViewExpanded();
    virtual void projectViewCollapsed();
    // The main window moved or was iconised.
    virtual void mainWindowMoved();

    // ---- project codes ------------------------------------------------------
    virtual void setInterfaceId(int iInterfaceId);
    // Applies the field's text as the filter again; a null field counts as empty.
    virtual void searchFieldChange(wxSearchCtrl* pField);

    void filterAndShowFilenames(const std::string& sText);
    void openFileAtRow(int iRow);
    void moveSelection(int iDelta);
    void tableClick(int iRow);

    // ---- the field ------------------------------------------------------------
    bool keyDownHandled(const wxKeyEvent& event) override;
    void searchFieldDidBecomeFirstResponder(PSearchField* pField) override;
    void searchFieldDidResignFirstResponder(PSearchField* pField, ETextMovement eMovement) override;
    void searchFieldTextDidChange(PSearchField* pField) override;
    void controlTextDidEndEditing(ETextMovement eMovement);

    // ---- the table --------------------------------------------------------------
    int numberOfRowsInTableView() const { return static_cast<int>(m_pFilesArray->rowCount()); }
    const FileSearchItem* rowAt(int iRow) const;
    bool tableViewShouldSelectRow(int iRow) const;
    wxBitmap iconForRow(int iRow) const;

    const std::string& lastSearch() const { return m_sLastSearch; }
    bool isSearchTableActive() const { return m_bSearchTableActive; }
    bool isInside() const { return m_bInside; }
    FileSearchTableView* tableView() const { return m_pFilesTableView; }
    wxPopupWindow* popupWindow() const { return m_pWindow; }

    // Whether the names of the managed files are being taken or their rows
    // prepared, ahead of the next keystroke.
    bool isPreparing() const { return m_pTaking != nullptr || m_pBuilding != nullptr; }

protected:
    // What the search asks of the core; tests put stand-ins here.
    // Adds to vFiles the next part of the managed files, in the order of
    // their ids, from the one after iAfterId, and moves iAfterId past them;
    // true once no more follow. With fnDiskTime set, their disk times are
    // left to it, on another thread, from the paths mTimePaths gives by file
    // id or else the files' own.
    virtual bool takeManagedFiles(int& iAfterId, std::vector<SFileInfoExt>& vFiles,
                                  std::map<int, std::string>& mTimePaths, QuickSearchRows::DiskTime& fnDiskTime);
    virtual void readSearchOptions(bool& bCaseSensitive, bool& bAlphabetical);
    virtual void showFile(int iFileId);

private:
    void showSearchResults();
    void hideSearchResults();
    void setInside(bool bInside);
    void placeOutsideWindow();
    void selectTab(const wxString& sName);
    // The names taken so far at one count of project codes.
    struct STaking
    {
        unsigned long ulAtCount = 0;
        int iAfterId = -1;
        std::vector<SFileInfoExt> vFiles;
        std::map<int, std::string> mTimePaths;
        QuickSearchRows::DiskTime fnDiskTime;
    };
    // Rows being prepared on the worker from the names of one count.
    struct SBuilding
    {
        unsigned long ulAtCount = 0;
        std::atomic<bool> bDrop{false};
        std::mutex mutex;
        std::condition_variable ended;
        bool bEnded = false;
        FilesInfoMap files;
        std::unique_ptr<QuickSearchRows> pRows;
    };

    void refreshFilesInfo();
    void reloadAndSelect();
    void OnIdle(wxIdleEvent& event);
    void OnPrepareTimer(wxTimerEvent& event);
    bool takeSomeNames(bool bAll);
    void startBuilding();
    void adoptBuilt();
    void dropPreparation();
    static void Build(SBuilding& building, STaking& taking);

    // The rows, made only as they are shown.
    std::unique_ptr<QuickSearchRows> m_pFilesArray;
    int m_iInterfaceId = -1;
    wxWeakRef<FileSearchTableView> m_pFilesTableView;
    wxWeakRef<PSearchField> m_pSearchField;
    std::unique_ptr<FileNamesMatchedList> m_pFilesFilter;
    FilesInfoMap m_FilesInfo;
    wxWeakRef<wxSimplebook> m_pProjectTabView;
    wxWeakRef<wxWindow> m_pMainWindow;
    wxWeakRef<wxWindow> m_pSearchView;
    wxWeakRef<wxPopupWindow> m_pWindow;
    std::string m_sLastSearch;
    bool m_bInside = true;
    bool m_bSearchTableActive = false;
    bool m_bSpecialCaseAll = false;
    bool m_bCaseSensitiveSearch = false;
    bool m_bOrderSearch = true;
    IconForPath m_fnIconForPath;
    ProjectCodeCount m_fnProjectCodeCount;
    bool m_bFilesTaken = false;
    unsigned long m_ulTakenAtCount = 0;
    // The names are taken ahead of the next keystroke once the project codes
    // have paused: a project being opened sends many.
    wxTimer m_prepareTimer;
    unsigned long m_ulPrepareAtCount = 0;
    // The names are taken in parts on short turns of the loop, since the
    // project model lives on this thread, and their rows are prepared on the
    // worker; a keystroke meanwhile finishes both and waits for them.
    std::unique_ptr<STaking> m_pTaking;
    std::shared_ptr<SBuilding> m_pBuilding;
    // Gone with the controller, so that a build ending later finds nothing.
    std::shared_ptr<char> m_pAlive = std::make_shared<char>();
    // Last, so that it is stopped and joined while the rest is whole.
    KeptThread m_worker;
};
