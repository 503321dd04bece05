/*
 * Declares a single-instance binder that stands between the application and ReferenceManager. The
 * static functions manage the instance, the virtual ones take it through its life, and the rest
 * either forward to the manager or serve as its callbacks. The callbacks are static and take a
 * user parameter first, which lets them be registered as plain function pointers.
 */
#pragma once

#include "BaseBinders.h"
#include "EEM_TypeInfo.h"
#include "EIM_TypeInfo.h"
#include "ReferenceManager.h"

#include <atomic>
#include <string>

// Owns the reference manager: bookmarks and user fold blocks.
class ReferenceBinder : public BaseBinders
{
public:
    static void CreateInstance();
    static ReferenceBinder* GetThis();
    static void ReleaseInstance();
    static bool HasInstance();

    ReferenceBinder();
    ~ReferenceBinder() override;

    bool Init() override;
    // The two interface phases have no work here and answer false; setup happens entirely in Init.
    bool InitPreInterface() override { return false; }
    bool InitPostInterface() override { return false; }
    void Done() override;
    bool Clear() override;

    bool GetInfo(ERM_TypeInfo eCode, void* pInput, void*& pOutput, int& iNumber);
    bool SetInfo(ERM_TypeInfo eCode, void* pInput, int iNumber);

    // Forwarders to the manager.
    bool NewFile(int);
    bool CloseFile(int);
    bool TrackChanges(bool);
    // Parameters are unnamed and matched by position. SetActiveFile(1, 2, false) and
    // SetActiveFile(2, 1, false) both compile, so check the order of the two integers against the
    // manager.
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

    static bool ToInterfaceRefreshReference(void* pUserParam, ERM_RefreshCode eCode, void* pRecord);
    // The editor writes through the pointer held by pOutput; pOutput itself stays.
    static bool ToEditorGetInfo(void* pUserParam, EEM_TypeInfo eCode, void* pInput, void*& pOutput, int& iNumber);
    static bool ToEditorSetInfo(void* pUserParam, EEM_TypeInfo eCode, void* pInput, int iNumber);
    static bool ToInterfaceGetInfo(void* pUserParam, EIM_TypeInfo eCode, int& iValue);

private:
    static std::atomic<ReferenceBinder*> m_pThis;
    // Null from construction until Init obtains the manager, and handed to DeleteManager by Done.
    ReferenceManager* m_pManager;
};
