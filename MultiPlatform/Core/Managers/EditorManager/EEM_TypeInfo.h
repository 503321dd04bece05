#pragma once

// What the editor manager's query and command entries are asked for. The
// queries are 0, 1, 2, 8 and 14; the others are commands.
enum EEM_TypeInfo : int
{
    EEM_IsBookmarkOnCaretLine = 0,
    EEM_IsMarkerOnCaretLine = 1,
    EEM_IsMarkerOnSelectionStart = 2,
    EEM_AddBookmarkOnCaretLine = 3,
    EEM_AddBookmarkOnLine = 4,
    EEM_DeleteBookmarkOnCaretLine = 5,
    EEM_DeleteBookmarkOnLine = 6,
    EEM_GoToBookmark = 7,
    EEM_IsBlockMarkerOnCaretLine = 8,
    EEM_FoldSelection = 9,
    EEM_AddBlockMarker = 10,
    EEM_FoldBlock = 11,
    EEM_UnfoldBlock = 12,
    EEM_DeleteBlockMarker = 13,
    EEM_LineOfMarker = 14,
    EEM_Colourise = 15,
    EEM_InsertTextAndSetPos = 16,
};
