// Fold margin and properties, collapsing and expanding.
#include "EditorManager.h"

#include "LanguageInfo.h"
#include "ScintillaConstants.h"

namespace
{
// The fold properties by their bit in a language's Folds; "fold" is on
// when any bit is.
struct SFoldProperty
{
    int iBits;
    const char* pName;
};

// A language's Folds of 0x05, for example, turns on "fold", "fold.comment" and
// "fold.preprocessor". The bit 0x08 has no entry of its own, so alone it turns on just "fold".
constexpr SFoldProperty kFoldProperties[] = {
    {~0, "fold"},
    {0x01, "fold.comment"},
    {0x02, "fold.compact"},
    {0x04, "fold.preprocessor"},
    {0x10, "fold.html"},
    {0x20, "fold.html.preprocessor"},
    {0x40, "fold.comment.python"},
    {0x80, "fold.quotes.python"},
};
} // namespace

bool EditorManager::EnableFolding(bool bOn, int iEditorID)
{
    if (!m_bInitialized)
        return false;
    // The margin is closed first in both cases: turning folding off stops here, and turning it on
    // opens the margin again further down.
    Ask(iEditorID, SCI_SETMARGINWIDTHN, 2, 0);
    Ask(iEditorID, SCI_SETMARGINSENSITIVEN, 2, 0);
    if (!bOn)
    {
        // Both views of the window, whichever was named.
        UnfoldAll(0);
        UnfoldAll(1);
        return true;
    }
    const SEditorInfo* pView = FindView(iEditorID);
    const int iFolds = LanguageOf(pView != nullptr ? pView->iLangID : -1).Folds;
    Ask(iEditorID, SCI_SETMARGINWIDTHN, 2, iFolds != 0 ? 16 : 0);
    Ask(iEditorID, SCI_SETMARGINSENSITIVEN, 2, iFolds != 0);
    // Properties that are off are written as "0" too, or those of the view's previous language
    // would stay on.
    for (const SFoldProperty& property : kFoldProperties)
        SetLexerScProperty(iEditorID, property.pName, (iFolds & property.iBits) != 0 ? "1" : "0");
    return true;
}

bool EditorManager::FoldAll(int iEditorID)
{
    if (!m_bInitialized)
        return false;
    // Fold levels come from the lexer, so the whole text is styled before they are read.
    Ask(iEditorID, SCI_COLOURISE, 0, -1);
    const long lLines = Ask(iEditorID, SCI_GETLINECOUNT);
    for (long lLine = 0; lLine < lLines; ++lLine)
    {
        const long lLevel = Ask(iEditorID, SCI_GETFOLDLEVEL, lLine);
        // Only headers at the base level: the top-level blocks.
        if ((lLevel & (SC_FOLDLEVELHEADERFLAG | SC_FOLDLEVELNUMBERMASK)) != (SC_FOLDLEVELHEADERFLAG | SC_FOLDLEVELBASE))
            continue;
        const long lLast = Ask(iEditorID, SCI_GETLASTCHILD, lLine, -1);
        Ask(iEditorID, SCI_SETFOLDEXPANDED, lLine, 0);
        if (lLast > lLine)
            Ask(iEditorID, SCI_HIDELINES, lLine + 1, lLast);
    }
    return true;
}

bool EditorManager::UnfoldAll(int iEditorID)
{
    if (!m_bInitialized)
        return false;
    Ask(iEditorID, SCI_COLOURISE, 0, -1);
    const long lLines = Ask(iEditorID, SCI_GETLINECOUNT);
    for (long lLine = 0; lLine < lLines; ++lLine)
        ExpandLine(iEditorID, static_cast<int>(lLine));
    return true;
}

bool EditorManager::ExpandLine(int iEditorID, int iLine)
{
    if (!m_bInitialized)
        return false;
    // The message is a toggle: sent for a line that is already open, it would close it.
    if (Ask(iEditorID, SCI_GETFOLDEXPANDED, iLine) == 0)
        Ask(iEditorID, SCI_TOGGLEFOLD, iLine);
    return true;
}
