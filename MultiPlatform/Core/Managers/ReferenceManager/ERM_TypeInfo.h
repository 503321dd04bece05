#pragma once

// What the reference manager's query and command entries are asked for.
enum ERM_TypeInfo : int
{
    ERM_GetBlockAtLine = 0,   // query: the active file's block that starts or ends on a line
    ERM_DeleteBlock = 1,      // command: an SBlockInfo
    ERM_BlockMarkerMoved = 2, // command: an SBlockInfo and the new marker handle
    ERM_AddBlock = 3,         // command: an SBlockInfo
    ERM_ViewLoaded = 4,       // command: int* file id, the view's editor id; its document was swapped for the whole text
};
