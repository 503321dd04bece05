/*
 * Keeps bookmarks and fold blocks of files in step with the editor views, and passes changes on to
 * the interface. Init comes first and clears the callbacks, so RegisterCallback has to follow it.
 * SetActiveFile then picks the file whose lists most other methods find through m_iActiveFileId,
 * and puts its markers into the view. Line changes arrive in OnLinesAdded, which reads the lines
 * back from the markers; refolding is put off until OnUIUpdated. Requests to the editor and
 * reports to the interface go through small helpers that do nothing when their callback is not
 * set.
 */
#include "ReferenceManager.h"

#include "EditorRecords.h"

// Members are initialised in the order of their declaration, so m_lLocations already exists when
// the cursor takes its end().
ReferenceManager::ReferenceManager()
    : m_bInitialized(false), m_pfnRefresh(nullptr), m_pfnEditorQuery(nullptr), m_pfnEditorCommand(nullptr),
      m_pfnInterfaceQuery(nullptr), m_pUserParam(nullptr), m_iActiveFileId(-1), m_iFileCursorFileId(-1),
      m_itLocationCursor(m_lLocations.end()), m_bLocationCursorMovedOn(false), m_bBlocksToRefold(false), m_bTrackChanges(false),
      m_pNeighbours(new ReferenceNeighbours())
{
}

ReferenceManager::~ReferenceManager()
{
    Done();
}

void ReferenceManager::SetNeighbours(std::unique_ptr<ReferenceNeighbours> pNeighbours)
{
    // A null pointer is ignored, so m_pNeighbours stays usable and the other methods can call it
    // without a check.
    if (pNeighbours)
        m_pNeighbours = std::move(pNeighbours);
}

bool ReferenceManager::Init()
{
    if (m_bInitialized)
        return false;
    m_sLastError = "";
    m_pfnRefresh = nullptr;
    m_pfnEditorQuery = nullptr;
    m_pfnEditorCommand = nullptr;
    m_pfnInterfaceQuery = nullptr;
    m_pUserParam = nullptr;
    // Set before Clear(), which refuses to run on an uninitialised manager.
    m_bInitialized = true;
    Clear();
    m_bTrackChanges = true;
    return true;
}

bool ReferenceManager::RegisterCallback(PFN_RefreshCallback<ERM_RefreshCode> pfnRefresh, PFN_EditorQueryCallback pfnEditorQuery,
                                        PFN_EditorCommandCallback pfnEditorCommand, PFN_InterfaceQueryCallback pfnInterfaceQuery,
                                        void* pUserParam)
{
    if (!m_bInitialized)
        return false;
    m_pfnRefresh = pfnRefresh;
    m_pfnEditorQuery = pfnEditorQuery;
    m_pfnEditorCommand = pfnEditorCommand;
    m_pfnInterfaceQuery = pfnInterfaceQuery;
    m_pUserParam = pUserParam;
    return true;
}

// Only lowers the flag: the lists and callbacks stay in memory until the next Init() resets them,
// while methods that test the flag return false.
void ReferenceManager::Done()
{
    m_bInitialized = false;
}

bool ReferenceManager::Clear()
{
    if (!m_bInitialized)
        return false;
    m_iActiveFileId = -1;
    m_lLocations.clear();
    m_mBookmarks.clear();
    m_mBlocks.clear();
    m_setBlocksDue.clear();
    m_iFileCursorFileId = -1;
    // Clearing the list invalidates a cursor that stood on an element; end() stands for "no
    // current bookmark", from which NextGenBookmark starts at the first row.
    m_itLocationCursor = m_lLocations.end();
    m_bLocationCursorMovedOn = false;
    m_bBlocksToRefold = false;
    return true;
}

bool ReferenceManager::NewFile(int)
{
    return m_bInitialized;
}

bool ReferenceManager::CloseFile(int iFileID)
{
    if (!m_bInitialized)
        return false;
    // The file's bookmarks and blocks are kept, so SetActiveFile can put them back when the same
    // id becomes active again.
    if (iFileID == m_iActiveFileId)
        m_iActiveFileId = -1;
    return true;
}

bool ReferenceManager::TrackChanges(bool bTrack)
{
    if (!m_bInitialized)
        return false;
    m_bTrackChanges = bTrack;
    return true;
}

// Makes a file the active one and restores its markers and folds. With bOnlyWhenChanged a call for
// the file that is already active returns false, unless OnViewLoaded left its blocks waiting in
// m_setBlocksDue.
bool ReferenceManager::SetActiveFile(int, int iFileID, bool bOnlyWhenChanged)
{
    if (!m_bInitialized || (bOnlyWhenChanged && iFileID == m_iActiveFileId && m_setBlocksDue.count(iFileID) == 0))
        return false;
    m_setBlocksDue.erase(iFileID);
    auto itList = m_mBookmarks.find(iFileID);
    if (itList != m_mBookmarks.end())
    {
        m_iFileCursorFileId = iFileID;
        m_itFileCursor = itList->second.begin();
    }
    // Has to precede the two calls below, which look up their lists by this id.
    m_iActiveFileId = iFileID;
    AddAllCurBookmarks();
    AddAllCurBlocks();
    return true;
}

bool ReferenceManager::OnLinesAdded()
{
    if (!m_bInitialized)
        return false;
    // With tracking off the stored lines stay as they are, and the call still counts as handled.
    if (!m_bTrackChanges)
        return true;
    UpdateBookmarksLines();
    // Only files with blocks need the restyle and refold at the next caret update.
    if (UpdateBlocksLines())
        m_bBlocksToRefold = true;
    return true;
}

bool ReferenceManager::OnUIUpdated(int iEditorID)
{
    if (!m_bInitialized)
        return false;
    if (m_bBlocksToRefold)
    {
        // Lowered before the refold, so a caret update that arrives during the editor commands
        // does not start a second one.
        m_bBlocksToRefold = false;
        RestyleAndRefold(iEditorID);
    }
    return true;
}

// The return value tells only that the manager is initialised. For a line without a block pOutput
// becomes null and the result is still true; other codes leave pOutput as it was.
bool ReferenceManager::GetInfo(ERM_TypeInfo eCode, void* pInput, void*& pOutput, int&)
{
    if (!m_bInitialized)
        return false;
    if (eCode == ERM_GetBlockAtLine)
    {
        SBlockInfo* pBlock = nullptr;
        if (pInput != nullptr)
            GetBlockOfLine(*static_cast<const int*>(pInput), pBlock);
        pOutput = pBlock;
    }
    return true;
}

bool ReferenceManager::SetInfo(ERM_TypeInfo eCode, void* pInput, int iNumber)
{
    if (!m_bInitialized)
        return false;
    // Meaningful only for the three block codes; for ERM_ViewLoaded the input is a pointer to a
    // file id and is read as an int below.
    auto* pBlock = static_cast<SBlockInfo*>(pInput);
    switch (eCode)
    {
    case ERM_DeleteBlock:
        DeleteBlock(pBlock);
        break;
    case ERM_BlockMarkerMoved:
        BlockHandleChange(pBlock, iNumber);
        break;
    case ERM_AddBlock:
        AddBlock(pBlock);
        break;
    case ERM_ViewLoaded:
        if (pInput != nullptr)
            OnViewLoaded(iNumber, *static_cast<const int*>(pInput));
        break;
    default:
        break;
    }
    return true;
}

int ReferenceManager::EditorQuery(EEM_TypeInfo eCode, void* pInput, int iDefault)
{
    // The default goes in through the in-out number, so it is also the answer when the callback
    // leaves the number alone.
    int iNumber = iDefault;
    void* pOutput = nullptr;
    if (m_pfnEditorQuery != nullptr)
        m_pfnEditorQuery(m_pUserParam, eCode, pInput, pOutput, iNumber);
    return iNumber;
}

void ReferenceManager::EditorCommand(EEM_TypeInfo eCode, void* pInput, int iNumber)
{
    if (m_pfnEditorCommand != nullptr)
        m_pfnEditorCommand(m_pUserParam, eCode, pInput, iNumber);
}

void ReferenceManager::Report(ERM_RefreshCode eCode, void* pRecord)
{
    if (m_pfnRefresh != nullptr)
        m_pfnRefresh(m_pUserParam, eCode, pRecord);
}

int ReferenceManager::ActiveInterfaceID()
{
    int iInterfaceID = -1;
    if (m_pfnInterfaceQuery != nullptr)
        m_pfnInterfaceQuery(m_pUserParam, EIM_ActiveInterfaceId, iInterfaceID);
    return iInterfaceID;
}

int ReferenceManager::ActiveEditorID()
{
    int iEditorID = -1;
    m_pNeighbours->GetActiveEditorID(iEditorID);
    return iEditorID;
}

bool ReferenceManager::BeginCommand(int& iEditorID)
{
    if (!m_bInitialized)
        return false;
    ActiveInterfaceID();
    iEditorID = ActiveEditorID();
    // -1 means "none" for both ids, so a command needs a view as well as an active file.
    return iEditorID != -1 && m_iActiveFileId != -1;
}

// Gives the line on which a marker now stands, or -1 when the editor has no answer. Callers
// compare it with the stored line to find moved or lost markers.
int ReferenceManager::MarkerLine(int iEditorID, int iHandle)
{
    SEditorMarkerHandle marker;
    marker.iEditorID = iEditorID;
    marker.iHandle = iHandle;
    return EditorQuery(EEM_LineOfMarker, &marker, -1);
}

void ReferenceManager::GetFileFlags(int iFileID, bool& bLink, bool& bReference, bool& bModified)
{
    // Preset to false, so a flag that a neighbour does not fill in reads as "not set".
    bLink = false;
    bReference = false;
    bModified = false;
    m_pNeighbours->IsFileLink(iFileID, bLink);
    m_pNeighbours->IsFileReference(iFileID, bReference);
    m_pNeighbours->IsModifiedFile(iFileID, bModified);
}
