#pragma once

#include "ERM_RefreshCode.h"
#include "ERM_TypeInfo.h"
#include "ManagerCallbacks.h"
#include "ReferenceNeighbours.h"

#include "SBlockInfo.h"
#include "SBookmarkLocation.h"
#include <list>
#include <map>
#include <set>
#include <memory>
#include <string>

// Bookmarks and user fold blocks; reaches the editor views only through the
// editor manager's query and command callbacks.
class ReferenceManager
{
public:
    ReferenceManager();
    virtual ~ReferenceManager();
    ReferenceManager(const ReferenceManager&) = delete;
    ReferenceManager& operator=(const ReferenceManager&) = delete;

    void SetNeighbours(std::unique_ptr<ReferenceNeighbours> pNeighbours);

    bool Init();
    bool RegisterCallback(PFN_RefreshCallback<ERM_RefreshCode> pfnRefresh, PFN_EditorQueryCallback pfnEditorQuery,
                          PFN_EditorCommandCallback pfnEditorCommand, PFN_InterfaceQueryCallback pfnInterfaceQuery,
                          void* pUserParam);
    void Done();
    bool Clear();
    const char* GetLastError() const { return m_sLastError.c_str(); }

    bool GetInfo(ERM_TypeInfo eCode, void* pInput, void*& pOutput, int& iNumber);
    bool SetInfo(ERM_TypeInfo eCode, void* pInput, int iNumber);

    bool NewFile(int iFileID);
    bool CloseFile(int iFileID);
    bool TrackChanges(bool bTrack);
    bool SetActiveFile(int iInterfaceID, int iFileID, bool bOnlyWhenChanged);
    bool OnLinesAdded();
    bool OnUIUpdated(int iEditorID);

    // Bookmarks.
    bool AddAllCurBookmarks();
    bool UpdateBookmarksLines();
    bool ToggleBookmarkClick();
    bool DeleteBookmark(int iRow);
    bool NextGenBookmark();
    bool PrevGenBookmark();
    bool NextCurBookmark();
    bool PrevCurBookmark();
    bool GoToBookmark(int iRow);
    bool SelectBookmark(int iRow);
    bool GetBookmarkList(std::list<SBookmarkLocation>& lLocations);
    bool SetBookmarkComment(int iRow, const std::string& sComment);
    bool SetBookmarkFilename(int iFileID, const std::string& sName);
    bool SetBookmarkImage(int iFileID);
    bool RemoveFileBookmarks(int iFileID);
    bool OnMouseDwell(int iLine, int x, int y);
    bool CanGoBookmark(bool& bAny);
    bool CanGoFileBookmark(bool& bAny);

    // User fold blocks.
    bool AddFoldClick();
    bool AddAllCurBlocks();
    bool UpdateBlocksLines();
    bool AddAllBlocksNoMarkers(int iEditorID);
    bool GetBlockOfLine(int iLine, SBlockInfo*& pBlock);
    bool AddBlock(SBlockInfo* pBlock);
    bool DeleteBlock(SBlockInfo* pBlock);
    bool BlockHandleChange(SBlockInfo* pBlock, int iNewHandle);

private:
    typedef std::list<SBookmarkInfo> BookmarkList;
    typedef std::list<SBookmarkLocation> LocationList;
    typedef std::list<SBlockInfo> BlockList;

    // Calls through the registered callbacks; answers are preset so that a
    // missing callback or an unanswered query reads as "nothing there".
    int EditorQuery(EEM_TypeInfo eCode, void* pInput, int iDefault);
    void EditorCommand(EEM_TypeInfo eCode, void* pInput, int iNumber);
    void Report(ERM_RefreshCode eCode, void* pRecord);
    int ActiveInterfaceID();
    int ActiveEditorID();
    // The active view for a menu command; false when there is no view or no file.
    bool BeginCommand(int& iEditorID);
    int MarkerLine(int iEditorID, int iHandle);
    void GetFileFlags(int iFileID, bool& bLink, bool& bReference, bool& bModified);

    // Bookmark lists and cursors.
    BookmarkList* ActiveBookmarks();
    void PutBookmarks(int iEditorID, BookmarkList& lBookmarks);
    // A view's document was swapped for the whole text of a file that loaded
    // in the background: the file's markers go back in and its blocks fold.
    void OnViewLoaded(int iEditorID, int iFileID);
    LocationList::iterator LocationOf(const SBookmarkInfo* pBookmark);
    LocationList::iterator LocationAt(int iRow);
    int RowOf(LocationList::const_iterator itLocation) const;
    std::list<int> RowsOfFile(int iFileID) const;
    void EraseBookmark(LocationList::iterator itLocation);
    bool ShowLocation(bool bSelect);
    bool StepFileCursor(bool bForward);

    // Block lists.
    BlockList* ActiveBlocks();
    void PutBlockMarker(int iEditorID, int iLine, int& iHandle);
    void RestyleAndRefold(int iEditorID);
    void PutBlocks(int iEditorID, BlockList& lBlocks);
    void FoldBlocks(int iEditorID, BlockList& lBlocks);

    bool m_bInitialized;
    std::string m_sLastError;
    PFN_RefreshCallback<ERM_RefreshCode> m_pfnRefresh;
    PFN_EditorQueryCallback m_pfnEditorQuery;
    PFN_EditorCommandCallback m_pfnEditorCommand;
    PFN_InterfaceQueryCallback m_pfnInterfaceQuery;
    void* m_pUserParam;
    int m_iActiveFileId;
    // Each file's bookmarks; list elements never move, so locations may
    // point at them.
    std::map<int, BookmarkList> m_mBookmarks;
    LocationList m_lLocations;
    // The file cursor lies in the list of m_iFileCursorFileId; -1 is empty.
    int m_iFileCursorFileId;
    BookmarkList::iterator m_itFileCursor;
    LocationList::iterator m_itLocationCursor;
    // Set when the bookmark under the location cursor was removed and the
    // cursor already stands on the one that followed: the next "next" goes there.
    bool m_bLocationCursorMovedOn;
    std::map<int, BlockList> m_mBlocks;
    // Files whose blocks wait for their view to become the active one.
    std::set<int> m_setBlocksDue;
    bool m_bBlocksToRefold;
    bool m_bTrackChanges;
    std::unique_ptr<ReferenceNeighbours> m_pNeighbours;
};
