#pragma once

#include "EEM_EditorType.h"

#include <string>

// One view the manager has set up.
struct SEditorInfo
{
    int iEditorID = -1;
    int iFileID = -1;
    int iLangID = -1;
    EEM_EditorType eType = EEM_MainEditor;
};

// Record of refresh code 0: show the completion list in that view.
struct SShowAutoComp
{
    int iEditorID = -1;
    int iTypedLength = 0;
    const std::string* pList = nullptr;
};

// Record of refresh code 5, 0-based.
struct SCaretPos
{
    long lLine = 0;
    long lColumn = 0;
};

// Record of refresh code 6.
struct SSetFocusIndicator
{
    int iEditorID = -1;
    bool bFocused = false;
};

// Record of refresh code 7: a tooltip at the view's caret.
struct SShowTooltip
{
    int iEditorID = -1;
    std::string sText;
};

// Requests of other managers (GetInfo and SetInfo).

// Codes 1, 2, 7 and 14: a marker of a view by its handle.
struct SEditorMarkerHandle
{
    int iEditorID = -1;
    int iHandle = -1;
};

// Code 3: a bookmark on the caret line; line and handle come back, the text
// is emptied.
struct SEditorBookmarkOnCaret
{
    int iEditorID = -1;
    int iLine = -1;
    int iHandle = -1;
    std::string sText;
};

// Code 4: a bookmark on a given line; the handle comes back.
struct SEditorBookmarkOnLine
{
    int iEditorID = -1;
    int iLine = -1;
    int iHandle = -1;
};

// Code 5: the caret line of a view.
struct SEditorView
{
    int iEditorID = -1;
};

// Code 6: a line of a view.
struct SEditorLine
{
    int iEditorID = -1;
    int iLine = -1;
};
