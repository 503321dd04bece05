// User fold blocks: marker 1 on the first and last line, folded by the
// editor manager on request.
#include "ReferenceManager.h"

#include "EditorRecords.h"

// Keeps the fold blocks of files, each block holding the lines and marker handles of its two ends,
// and has the editor manager mark, fold and unfold them. ActiveBlocks picks the list of the active
// file, or null, and nearly every method works on that list. After an edit UpdateBlocksLines takes
// the lines from the markers, and RestyleAndRefold later folds again; when a file is shown
// PutBlocks goes the other way and sets markers from the stored lines. FoldBlocks is the common
// last step and also drops blocks whose start line is negative.
ReferenceManager::BlockList* ReferenceManager::ActiveBlocks()
{
    auto itList = m_mBlocks.find(m_iActiveFileId);
    return itList == m_mBlocks.end() ? nullptr : &itList->second;
}

// Works as a toggle: with a block marker on the caret line it unfolds and forgets the matching
// block, otherwise it makes a block from the selection.
bool ReferenceManager::AddFoldClick()
{
    int iEditorID = -1;
    if (!BeginCommand(iEditorID))
        return false;
    BlockList& lBlocks = m_mBlocks[m_iActiveFileId];
    if (!lBlocks.empty() && EditorQuery(EEM_IsBlockMarkerOnCaretLine, &iEditorID, 0) == 1)
    {
        for (auto it = lBlocks.begin(); it != lBlocks.end(); ++it)
        {
            SEditorMarkerHandle marker;
            marker.iEditorID = iEditorID;
            marker.iHandle = it->iStartMarkerHandle;
            if (EditorQuery(EEM_IsMarkerOnSelectionStart, &marker, 0) != 1)
                continue;
            // The record is sent to the editor as it stands, so it must name the current view; the
            // command has to run before erase() frees the block.
            it->iEditorID = iEditorID;
            EditorCommand(EEM_UnfoldBlock, &*it, -1);
            lBlocks.erase(it);
            return true;
        }
        // A block marker is on the line but no block's start marker answered, so nothing is
        // removed and no new block is made on top of it.
        return false;
    }
    SBlockInfo block;
    block.iEditorID = iEditorID;
    EditorCommand(EEM_FoldSelection, &block, -1);
    // The editor marks a selection that cannot be a block with -1; line 0
    // starts a valid block.
    if (block.iStartLine < 0)
        return false;
    lBlocks.push_back(block);
    return true;
}

// Makes the marker stand on iLine. If the stored line is 10 and the marker is found on 12, the one
// on 12 is deleted and a new one is added on 10; a marker already on 10 is left alone. The handle
// is passed by address so that the block can receive the new one.
void ReferenceManager::PutBlockMarker(int iEditorID, int iLine, int& iHandle)
{
    const int iMarkerLine = MarkerLine(iEditorID, iHandle);
    if (iMarkerLine == iLine)
        return;
    if (iMarkerLine != -1)
        EditorCommand(EEM_DeleteBlockMarker, nullptr, iMarkerLine);
    EditorCommand(EEM_AddBlockMarker, &iHandle, iLine);
}

// The block marker commands act on the active view: a view that is not
// gets its blocks when it becomes the active one.
void ReferenceManager::PutBlocks(int iEditorID, BlockList& lBlocks)
{
    for (SBlockInfo& block : lBlocks)
    {
        PutBlockMarker(iEditorID, block.iStartLine, block.iStartMarkerHandle);
        PutBlockMarker(iEditorID, block.iEndLine, block.iEndMarkerHandle);
    }
    // Styling comes before folding because the fold levels depend on it.
    EditorCommand(EEM_Colourise, nullptr, iEditorID);
    FoldBlocks(iEditorID, lBlocks);
}

bool ReferenceManager::AddAllCurBlocks()
{
    if (!m_bInitialized)
        return false;
    ActiveInterfaceID();
    const int iEditorID = ActiveEditorID();
    BlockList* pBlocks = ActiveBlocks();
    // Styling the whole text is for the blocks' fold levels; a file without
    // blocks is styled as it is shown, which keeps a big file quick to open.
    if (pBlocks == nullptr || pBlocks->empty())
        return true;
    PutBlocks(iEditorID, *pBlocks);
    return true;
}

// True means that the active file has blocks, not that a line changed; OnLinesAdded uses this to
// decide on a refold.
bool ReferenceManager::UpdateBlocksLines()
{
    if (!m_bInitialized)
        return false;
    BlockList* pBlocks = ActiveBlocks();
    if (pBlocks == nullptr || pBlocks->empty())
        return false;
    const int iEditorID = ActiveEditorID();
    for (SBlockInfo& block : *pBlocks)
    {
        // A marker that is gone gives -1. A start line that is still negative after the next fold
        // command makes FoldBlocks drop the block.
        block.iStartLine = MarkerLine(iEditorID, block.iStartMarkerHandle);
        block.iEndLine = MarkerLine(iEditorID, block.iEndMarkerHandle);
    }
    return true;
}

// Folds the blocks of the active file, so iEditorID should be the view that shows it.
void ReferenceManager::RestyleAndRefold(int iEditorID)
{
    EditorCommand(EEM_Colourise, nullptr, iEditorID);
    AddAllBlocksNoMarkers(iEditorID);
}

bool ReferenceManager::AddAllBlocksNoMarkers(int iEditorID)
{
    if (!m_bInitialized)
        return false;
    if (BlockList* pBlocks = ActiveBlocks())
        FoldBlocks(iEditorID, *pBlocks);
    return true;
}

void ReferenceManager::FoldBlocks(int iEditorID, BlockList& lBlocks)
{
    for (auto it = lBlocks.begin(); it != lBlocks.end();)
    {
        it->iEditorID = iEditorID;
        EditorCommand(EEM_FoldBlock, &*it, -1);
        // Tested after the command, which gets the block by address and can change it. erase()
        // returns the next element, so the loop goes on without touching the freed one.
        if (it->iStartLine < 0)
            it = lBlocks.erase(it);
        else
            ++it;
    }
}

// The pointer handed out leads into the manager's own list and is valid until that block is
// erased. If two blocks share a line, the one added first is found.
bool ReferenceManager::GetBlockOfLine(int iLine, SBlockInfo*& pBlock)
{
    pBlock = nullptr;
    if (!m_bInitialized)
        return false;
    BlockList* pBlocks = ActiveBlocks();
    // Negative lines are turned away because a block with a lost marker stores -1 and would
    // otherwise match.
    if (pBlocks == nullptr || iLine < 0)
        return true;
    for (SBlockInfo& block : *pBlocks)
    {
        if (block.iStartLine == iLine || block.iEndLine == iLine)
        {
            pBlock = &block;
            break;
        }
    }
    return true;
}

bool ReferenceManager::AddBlock(SBlockInfo* pBlock)
{
    if (!m_bInitialized || pBlock == nullptr || m_iActiveFileId == -1)
        return false;
    // Stores a copy, so the caller's record is not tied to the list.
    m_mBlocks[m_iActiveFileId].push_back(*pBlock);
    RestyleAndRefold(pBlock->iEditorID);
    return true;
}

bool ReferenceManager::DeleteBlock(SBlockInfo* pBlock)
{
    if (!m_bInitialized || pBlock == nullptr)
        return false;
    if (BlockList* pBlocks = ActiveBlocks())
    {
        for (auto it = pBlocks->begin(); it != pBlocks->end(); ++it)
        {
            // One matching handle is enough to identify the block, so a record whose other end has
            // since got a new marker still finds it.
            if (it->iStartMarkerHandle == pBlock->iStartMarkerHandle || it->iEndMarkerHandle == pBlock->iEndMarkerHandle)
            {
                pBlocks->erase(it);
                break;
            }
        }
    }
    RestyleAndRefold(pBlock->iEditorID);
    return true;
}

// One end of a block has a new marker: the end whose handle still matches identifies the block,
// and the other end takes the new handle and line. For a block with handles 5 and 6, a record with
// start handle 5 and iNewHandle 9 turns the end handle into 9 and copies the record's end line.
bool ReferenceManager::BlockHandleChange(SBlockInfo* pBlock, int iNewHandle)
{
    if (!m_bInitialized || pBlock == nullptr)
        return false;
    if (BlockList* pBlocks = ActiveBlocks())
    {
        for (SBlockInfo& block : *pBlocks)
        {
            if (block.iStartMarkerHandle == pBlock->iStartMarkerHandle)
            {
                block.iEndMarkerHandle = iNewHandle;
                block.iEndLine = pBlock->iEndLine;
                break;
            }
            if (block.iEndMarkerHandle == pBlock->iEndMarkerHandle)
            {
                block.iStartMarkerHandle = iNewHandle;
                block.iStartLine = pBlock->iStartLine;
                break;
            }
        }
    }
    RestyleAndRefold(pBlock->iEditorID);
    return true;
}
