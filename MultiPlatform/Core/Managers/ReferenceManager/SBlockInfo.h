#pragma once

// One user fold block. A start line below 0 marks a block that is not valid.
struct SBlockInfo
{
    int iStartLine = -1;
    int iEndLine = -1;
    int iStartMarkerHandle = -1;
    int iEndMarkerHandle = -1;
    // The view that shows the block.
    int iEditorID = -1;
};
