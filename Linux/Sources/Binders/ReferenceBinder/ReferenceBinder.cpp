/*
 * Connects the bookmark and fold manager with the rest of the application in both directions.
 * Calls coming in through the instance methods are passed to m_pManager. Requests going out leave
 * through four static callbacks, registered in Init, that reach the interface controller,
 * EditorBinder and InterfaceBinder. Init has to succeed before Clear, GetInfo and SetInfo do any
 * work, and Done, which the destructor also runs, gives the manager up. The shared instance
 * pointer m_pThis is handled by helpers that take it as an argument.
 */
#include "ReferenceBinder.h"

#include "EditorBinder.h"
#include "InterfaceBinder.h"
#include "MasterBinder.h"

std::atomic<ReferenceBinder*> ReferenceBinder::m_pThis{nullptr};

void ReferenceBinder::CreateInstance()
{
    CreateOne(m_pThis);
}

ReferenceBinder* ReferenceBinder::GetThis()
{
    return GetOne(m_pThis);
}

void ReferenceBinder::ReleaseInstance()
{
    ReleaseOne(m_pThis);
}

bool ReferenceBinder::HasInstance()
{
    // Reads the pointer without going through GetOne, so asking has no effect on the instance. The
    // answer is a snapshot: another thread may create or release the instance right after the
    // load.
    return m_pThis.load() != nullptr;
}

ReferenceBinder::ReferenceBinder() : m_pManager(nullptr) {}

ReferenceBinder::~ReferenceBinder()
{
    // A virtual call made in a destructor resolves to this class's own Done. The base destructor
    // could not reach it, so the manager has to be given up here.
    Done();
}

bool ReferenceBinder::Init()
{
    // The constructor leaves m_pManager null and nothing else here assigns it, so BeginInit has to
    // fill it in before returning true. On false, Init stops before the pointer is used.
    if (!BeginInit(m_pManager))
        return false;
    m_pManager->Init();
    // The order of the four functions must match the parameters of RegisterCallback. They are
    // static because a plain function pointer cannot carry an object; this travels beside them as
    // the user parameter.
    m_pManager->RegisterCallback(ToInterfaceRefreshReference, ToEditorGetInfo, ToEditorSetInfo, ToInterfaceGetInfo, this);
    // Set after the callbacks are registered, so a call let through by this flag finds a manager
    // that can already reach the editor and the interface.
    m_bInitialized = true;
    return true;
}

void ReferenceBinder::Done()
{
    DeleteManager(m_pManager);
}

bool ReferenceBinder::Clear()
{
    if (!m_bInitialized)
        return false;
    m_pManager->Clear();
    return true;
}

bool ReferenceBinder::GetInfo(ERM_TypeInfo eCode, void* pInput, void*& pOutput, int& iNumber)
{
    if (!m_bInitialized)
        return false;
    // The manager's own result is not passed on: true means the request was delivered, not that it
    // was answered. When the binder is not initialized, pOutput and iNumber keep the caller's
    // values.
    m_pManager->GetInfo(eCode, pInput, pOutput, iNumber);
    return true;
}

bool ReferenceBinder::SetInfo(ERM_TypeInfo eCode, void* pInput, int iNumber)
{
    if (!m_bInitialized)
        return false;
    // As in GetInfo, true reports that the manager was called and says nothing about whether it
    // accepted the value.
    m_pManager->SetInfo(eCode, pInput, iNumber);
    return true;
}

bool ReferenceBinder::ToInterfaceRefreshReference(void*, ERM_RefreshCode eCode, void* pRecord)
{
    // The lambda captures eCode and pRecord by reference, so it may run only while this function
    // is still active. Code that queues it for later would have to capture by value instead.
    MasterBinder::SendToInterface([&](IAppController& controller)
                                  { controller.refreshReferenceManagerWithIUserParam(eCode, pRecord); });
    return true;
}

bool ReferenceBinder::ToEditorGetInfo(void*, EEM_TypeInfo eCode, void* pInput, void*& pOutput, int& iNumber)
{
    // The user parameter is ignored because the target is found by its type through WithBinder.
    // Whatever the editor returns is dropped, so the manager has to judge the outcome by pOutput
    // and iNumber, not by the constant true.
    WithBinder<EditorBinder>([&](EditorBinder& binder) { binder.GetInfo(eCode, pInput, pOutput, iNumber); });
    return true;
}

bool ReferenceBinder::ToEditorSetInfo(void*, EEM_TypeInfo eCode, void* pInput, int iNumber)
{
    WithBinder<EditorBinder>([&](EditorBinder& binder) { binder.SetInfo(eCode, pInput, iNumber); });
    return true;
}

bool ReferenceBinder::ToInterfaceGetInfo(void*, EIM_TypeInfo eCode, int& iValue)
{
    // iValue is handed over by reference and is the way the answer gets back. The manager should
    // set a sensible value before asking, since true is returned whatever happens to it.
    WithBinder<InterfaceBinder>([&](InterfaceBinder& binder) { binder.GetInfo(eCode, iValue); });
    return true;
}

bool ReferenceBinder::NewFile(int iArg1)
{
    // The forwarders from here on do not test m_bInitialized themselves. They give ForwardTrue the
    // manager pointer and a lambda with the actual call, and return what ForwardTrue makes of it.
    return ForwardTrue(m_pManager, [&](ReferenceManager& m) { return m.NewFile(iArg1); });
}

bool ReferenceBinder::CloseFile(int iArg1)
{
    return ForwardTrue(m_pManager, [&](ReferenceManager& m) { return m.CloseFile(iArg1); });
}

bool ReferenceBinder::TrackChanges(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](ReferenceManager& m) { return m.TrackChanges(bArg1); });
}

bool ReferenceBinder::SetActiveFile(int iArg1, int iArg2, bool bArg3)
{
    return ForwardTrue(m_pManager, [&](ReferenceManager& m) { return m.SetActiveFile(iArg1, iArg2, bArg3); });
}

bool ReferenceBinder::OnLinesAdded()
{
    return ForwardTrue(m_pManager, [&](ReferenceManager& m) { return m.OnLinesAdded(); });
}

bool ReferenceBinder::OnUIUpdated(int iArg1)
{
    return ForwardTrue(m_pManager, [&](ReferenceManager& m) { return m.OnUIUpdated(iArg1); });
}

bool ReferenceBinder::ToggleBookmarkClick()
{
    return ForwardTrue(m_pManager, [&](ReferenceManager& m) { return m.ToggleBookmarkClick(); });
}

bool ReferenceBinder::DeleteBookmark(int iArg1)
{
    return ForwardTrue(m_pManager, [&](ReferenceManager& m) { return m.DeleteBookmark(iArg1); });
}

bool ReferenceBinder::NextGenBookmark()
{
    return ForwardTrue(m_pManager, [&](ReferenceManager& m) { return m.NextGenBookmark(); });
}

bool ReferenceBinder::PrevGenBookmark()
{
    return ForwardTrue(m_pManager, [&](ReferenceManager& m) { return m.PrevGenBookmark(); });
}

bool ReferenceBinder::NextCurBookmark()
{
    return ForwardTrue(m_pManager, [&](ReferenceManager& m) { return m.NextCurBookmark(); });
}

bool ReferenceBinder::PrevCurBookmark()
{
    return ForwardTrue(m_pManager, [&](ReferenceManager& m) { return m.PrevCurBookmark(); });
}

bool ReferenceBinder::GoToBookmark(int iArg1)
{
    return ForwardTrue(m_pManager, [&](ReferenceManager& m) { return m.GoToBookmark(iArg1); });
}

bool ReferenceBinder::SelectBookmark(int iArg1)
{
    return ForwardTrue(m_pManager, [&](ReferenceManager& m) { return m.SelectBookmark(iArg1); });
}

bool ReferenceBinder::GetBookmarkList(std::list<SBookmarkLocation>& lArg1)
{
    // The caller's list is passed straight through and is not emptied here, so a caller reusing a
    // list should not count on this layer to clear it.
    return ForwardTrue(m_pManager, [&](ReferenceManager& m) { return m.GetBookmarkList(lArg1); });
}

bool ReferenceBinder::SetBookmarkComment(int iArg1, const std::string& sArg2)
{
    return ForwardTrue(m_pManager, [&](ReferenceManager& m) { return m.SetBookmarkComment(iArg1, sArg2); });
}

bool ReferenceBinder::SetBookmarkFilename(int iArg1, const std::string& sArg2)
{
    return ForwardTrue(m_pManager, [&](ReferenceManager& m) { return m.SetBookmarkFilename(iArg1, sArg2); });
}

bool ReferenceBinder::SetBookmarkImage(int iArg1)
{
    return ForwardTrue(m_pManager, [&](ReferenceManager& m) { return m.SetBookmarkImage(iArg1); });
}

bool ReferenceBinder::RemoveFileBookmarks(int iArg1)
{
    return ForwardTrue(m_pManager, [&](ReferenceManager& m) { return m.RemoveFileBookmarks(iArg1); });
}

bool ReferenceBinder::OnMouseDwell(int iArg1, int iArg2, int iArg3)
{
    return ForwardTrue(m_pManager, [&](ReferenceManager& m) { return m.OnMouseDwell(iArg1, iArg2, iArg3); });
}

bool ReferenceBinder::CanGoBookmark(bool& bArg1)
{
    // The manager receives bArg1 itself, so the answer to the question is read there and the
    // return value is a separate matter. The same holds for CanGoFileBookmark.
    return ForwardTrue(m_pManager, [&](ReferenceManager& m) { return m.CanGoBookmark(bArg1); });
}

bool ReferenceBinder::CanGoFileBookmark(bool& bArg1)
{
    return ForwardTrue(m_pManager, [&](ReferenceManager& m) { return m.CanGoFileBookmark(bArg1); });
}

bool ReferenceBinder::AddFoldClick()
{
    return ForwardTrue(m_pManager, [&](ReferenceManager& m) { return m.AddFoldClick(); });
}
