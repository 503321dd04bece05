/*
 * Sets up and tears down the manager and carries its traffic with the views and the interface.
 * Setup runs InitPreInterface, RegisterCallback, then InitPostInterface; until the last has
 * succeeded, SendScMsg refuses messages. Messages go to the views through SendScMsg, reports go to
 * the interface through Refresh, and each registered callback called here gets the stored user
 * parameter first. The static ToEditor functions let a completion engine, which holds only an
 * untyped manager pointer, reach the same paths.
 */
#include "EditorManager.h"

#include "AutoCompletionP.h"

#include <cstdint>

EditorManager::EditorManager()
    : m_bInitialized(false), m_bPreInitialized(false), m_pfnRefresh(nullptr), m_pfnSendScMsg(nullptr), m_pfnSettings(nullptr),
      m_pfnReferenceQuery(nullptr), m_pfnReferenceCommand(nullptr), m_pUserParam(nullptr),
      m_iActiveEditorId(-1), m_iLastMatch(-1), m_iCallTipFileID(-1), m_iCallTipLine(-1), m_bOwnList(false), m_iSearchStart(0),
      m_iSearchEnd(0), m_bSearchMatchCase(false), m_bSearchWordStart(false), m_bSearchWholeWord(false),
      m_pNeighbours(new EditorNeighbours()), m_pSelf(std::make_shared<EditorManager*>(this))
{
}

// Loads still running are cancelled and their workers joined with them.
EditorManager::~EditorManager()
{
    Done();
}

// Takes ownership; the neighbours held before are destroyed here.
void EditorManager::SetNeighbours(std::unique_ptr<EditorNeighbours> pNeighbours)
{
    m_pNeighbours = std::move(pNeighbours);
}

// Succeeds once per manager: Done leaves m_bPreInitialized set, so a later call returns false and
// the registered callbacks survive.
bool EditorManager::InitPreInterface()
{
    if (m_bPreInitialized)
        return false;
    m_bInitialized = false;
    m_sLastError = "";
    m_pfnRefresh = nullptr;
    m_pfnSendScMsg = nullptr;
    m_pfnSettings = nullptr;
    m_pfnReferenceQuery = nullptr;
    m_pfnReferenceCommand = nullptr;
    m_pUserParam = nullptr;
    m_iActiveEditorId = -1;
    m_iCaretShownId = -1;
    m_iLastMatch = -1;
    m_iCallTipFileID = -1;
    m_iCallTipLine = -1;
    m_bOwnList = false;
    m_iSearchStart = 0;
    m_iSearchEnd = 0;
    m_bSearchMatchCase = false;
    m_bSearchWordStart = false;
    m_bSearchWholeWord = false;
    m_sLastSearchText = "";
    m_bPreInitialized = true;
    return true;
}

// Must follow InitPreInterface, which sets these pointers to null. Calling it again replaces the
// whole set.
bool EditorManager::RegisterCallback(PFN_RefreshCallback<EEM_RefreshCode> pfnRefresh, PFN_SendScMsgCallback pfnSendScMsg,
                                     PFN_SettingsQueryCallback pfnSettings, PFN_ReferenceQueryCallback pfnReferenceQuery,
                                     PFN_ReferenceCommandCallback pfnReferenceCommand, void* pUserParam)
{
    if (!m_bPreInitialized)
        return false;
    m_pfnRefresh = pfnRefresh;
    m_pfnSendScMsg = pfnSendScMsg;
    m_pfnSettings = pfnSettings;
    m_pfnReferenceQuery = pfnReferenceQuery;
    m_pfnReferenceCommand = pfnReferenceCommand;
    m_pUserParam = pUserParam;
    return true;
}

bool EditorManager::InitPostInterface(bool bOwnList)
{
    if (m_bInitialized)
        return false;
    m_bOwnList = bOwnList;
    m_bInitialized = true;
    return true;
}

void EditorManager::Done()
{
    if (!m_bInitialized)
        return;
    // The map holds plain pointers that the manager owns, so the engines are deleted before the
    // map is cleared.
    for (auto& engine : m_mapEngines)
        delete engine.second;
    m_mapEngines.clear();
    m_mapLoads.clear();
    m_mapLineStatesDue.clear();
    m_mapViews.clear();
    m_mapDocuments.clear();
    // Cleared last, so the message channel stays open while engines and loads are torn down.
    m_bInitialized = false;
}

bool EditorManager::SendScMsg(int iEditorID, int iMessage, long lWParam, long lLParam, long& lResult)
{
    if (!m_bInitialized || m_pfnSendScMsg == nullptr)
        return false;
    return m_pfnSendScMsg(m_pUserParam, iEditorID, iMessage, lWParam, lLParam, lResult);
}

long EditorManager::Ask(int iEditorID, int iMessage, long lWParam, long lLParam)
{
    // A closed channel leaves the result as it is: -1 reads as "no view".
    long lResult = -1;
    SendScMsg(iEditorID, iMessage, lWParam, lLParam, lResult);
    return lResult;
}

// The message carries the address of the string's own buffer, valid only while sText lives and is
// unchanged.
void EditorManager::SetStringScMsg(int iEditorID, int iMessage, long lWParam, const std::string& sText)
{
    Ask(iEditorID, iMessage, lWParam, reinterpret_cast<long>(sText.c_str()));
}

// Packs the colour with red in the lowest byte: red 255, green 128, blue 0 gives 255 + 32768 + 0 =
// 33023. Each part must lie in 0 to 255, or it spills into the next.
void EditorManager::SetColorScMsg(int iEditorID, int iMessage, long lWParam, int iRed, int iGreen, int iBlue)
{
    Ask(iEditorID, iMessage, lWParam, iRed + (iGreen << 8) + (iBlue << 16));
}

// Unlike SendScMsg, this does not test m_bInitialized; ShowAutoComp and HideAutoComp test it
// themselves.
bool EditorManager::Refresh(EEM_RefreshCode eCode, void* pRecord)
{
    return m_pfnRefresh != nullptr && m_pfnRefresh(m_pUserParam, eCode, pRecord);
}

// The id travels as the pointer's value: editor 1 arrives as address 1, which the receiver must
// convert back and never dereference.
bool EditorManager::RefreshWithId(EEM_RefreshCode eCode, int iEditorID)
{
    return Refresh(eCode, reinterpret_cast<void*>(static_cast<intptr_t>(iEditorID)));
}

bool EditorManager::ToEditorShowAutoComp(void* pManager, int iTypedLength, const std::string& sList)
{
    static_cast<EditorManager*>(pManager)->ShowAutoComp(iTypedLength, sList);
    return true;
}

bool EditorManager::ToEditorHideAutoComp(void* pManager)
{
    EditorManager* pThis = static_cast<EditorManager*>(pManager);
    pThis->HideAutoComp(pThis->m_iActiveEditorId);
    return true;
}

// True here does not mean the message was delivered: when the channel is closed, lResult keeps the
// value the caller gave it.
bool EditorManager::ToEditorSendScMsg(void* pManager, int iMessage, long lWParam, long lLParam, long& lResult)
{
    EditorManager* pThis = static_cast<EditorManager*>(pManager);
    pThis->SendScMsg(pThis->m_iActiveEditorId, iMessage, lWParam, lLParam, lResult);
    return true;
}

bool EditorManager::ToEditorSettings(void* pManager, ESM_SettingsType eType, void*& pRecord)
{
    pRecord = static_cast<EditorManager*>(pManager)->SettingsRecord(eType);
    return pRecord != nullptr;
}

// The record and the list it points to are borrowed for the call, so a receiver that needs them
// later must copy them. The result tells only that the manager was initialised, not what the
// interface answered.
bool EditorManager::ShowAutoComp(int iTypedLength, const std::string& sList)
{
    if (!m_bInitialized)
        return false;
    SShowAutoComp record;
    record.iEditorID = m_iActiveEditorId;
    record.iTypedLength = iTypedLength;
    record.pList = &sList;
    Refresh(EEM_ShowAutoComp, &record);
    return true;
}

bool EditorManager::HideAutoComp(int iEditorID)
{
    if (!m_bInitialized)
        return false;
    RefreshWithId(EEM_HideAutoComp, iEditorID);
    return true;
}

// The engine stays the manager's: callers must not delete it, nor keep the pointer past Done.
AutoCompletionP* EditorManager::GetEngine(int iLangID) const
{
    auto it = m_mapEngines.find(iLangID);
    return it == m_mapEngines.end() ? nullptr : it->second;
}
