#pragma once

#include "ERM_RefreshCode.h"
#include "ERM_TypeInfo.h"
#include "ManagerCallbacks.h"

#include "SBookmarkLocation.h"
#include <list>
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

    bool Init();
    bool RegisterCallback(PFN_RefreshCallback<ERM_RefreshCode> pfnRefresh, PFN_EditorQueryCallback pfnEditorQuery,
                          PFN_EditorCommandCallback pfnEditorCommand, PFN_InterfaceQueryCallback pfnInterfaceQuery,
                          void* pUserParam);
    void Done();
    bool Clear();
    const char* GetLastError() const { return m_sLastError.c_str(); }

    bool GetInfo(ERM_TypeInfo eCode, void* pInput, void*& pOutput, int& iNumber);
    bool SetInfo(ERM_TypeInfo eCode, void* pInput, int iNumber);

    // Operations its binder forwards.
    bool NewFile(int);
    bool CloseFile(int);
    bool TrackChanges(bool);
    bool SetActiveFile(int, int, bool);
    bool OnLinesAdded();
    bool OnUIUpdated(int);
    bool ToggleBookmarkClick();
    bool DeleteBookmark(int);
    bool NextGenBookmark();
    bool PrevGenBookmark();
    bool NextCurBookmark();
    bool PrevCurBookmark();
    bool GoToBookmark(int);
    bool SelectBookmark(int);
    bool GetBookmarkList(std::list<SBookmarkLocation>&);
    bool SetBookmarkComment(int, const std::string&);
    bool SetBookmarkFilename(int, const std::string&);
    bool SetBookmarkImage(int);
    bool RemoveFileBookmarks(int);
    bool OnMouseDwell(int, int, int);
    bool CanGoBookmark(bool&);
    bool CanGoFileBookmark(bool&);
    bool AddFoldClick();

private:
    // Answer of an operation that is not built yet.
    bool NotAvailableYet();

    bool m_bInitialized;
    std::string m_sLastError;
    PFN_RefreshCallback<ERM_RefreshCode> m_pfnRefresh;
    PFN_EditorQueryCallback m_pfnEditorQuery;
    PFN_EditorCommandCallback m_pfnEditorCommand;
    PFN_InterfaceQueryCallback m_pfnInterfaceQuery;
    void* m_pUserParam;
    int m_iActiveFileId;
    bool m_bTrackChanges;
};
