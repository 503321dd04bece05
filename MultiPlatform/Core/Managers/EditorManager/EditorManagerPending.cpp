/*
 * Answers a range of editing, search, selection and marker requests with one shared refusal. Each
 * public request here goes straight to NotAvailableYet, which records an error text in
 * m_sLastError and returns false. The requests do not read their arguments, check m_bInitialized
 * or touch a view. Reference parameters therefore keep the values the caller gave them, and the
 * result has to be tested before one is used. No order of calls matters among them.
 */
#include "EditorManager.h"

// Text and result are set together, so a refused call cannot leave an older error text behind. The
// text does not say which request was refused.
bool EditorManager::NotAvailableYet()
{
    m_sLastError = "not available yet";
    return false;
}

bool EditorManager::Undo()
{
    return NotAvailableYet();
}

bool EditorManager::Redo()
{
    return NotAvailableYet();
}

bool EditorManager::Cut()
{
    return NotAvailableYet();
}

bool EditorManager::Copy()
{
    return NotAvailableYet();
}

bool EditorManager::Paste()
{
    return NotAvailableYet();
}

bool EditorManager::Delete()
{
    return NotAvailableYet();
}

bool EditorManager::SelectAll()
{
    return NotAvailableYet();
}

// Both numbers are ignored, so even an impossible editor id or position gets the same answer.
bool EditorManager::GoToPosition(int, int)
{
    return NotAvailableYet();
}

bool EditorManager::HighlightLineNotFocus(int, int)
{
    return NotAvailableYet();
}

bool EditorManager::ScrollCaret()
{
    return NotAvailableYet();
}

bool EditorManager::GoToLine(int, int)
{
    return NotAvailableYet();
}

bool EditorManager::InsertText(const std::string&, int)
{
    return NotAvailableYet();
}

bool EditorManager::InsertTextAtPos(int, const std::string&, int)
{
    return NotAvailableYet();
}

// The long reference is not written; a value found in it afterwards is the caller's own.
bool EditorManager::ToggleBookmark(bool, int, long&, int)
{
    return NotAvailableYet();
}

bool EditorManager::InsertTextAndSetPos(int, const std::string&, int)
{
    return NotAvailableYet();
}

// A caller that starts with 0 still has 0 afterwards, which looks like a real position. The false
// result is what tells them apart.
bool EditorManager::GetCaretPosition(int, long&)
{
    return NotAvailableYet();
}

bool EditorManager::GetFirstVisibleLine(int, long&)
{
    return NotAvailableYet();
}

bool EditorManager::PrepareForSearch(bool)
{
    return NotAvailableYet();
}

bool EditorManager::FindText(bool, bool, bool, bool, const std::string&, long&, bool)
{
    return NotAvailableYet();
}

bool EditorManager::FindTextInLine(bool, bool, bool, bool, const std::string&, long&, int&, int&)
{
    return NotAvailableYet();
}

bool EditorManager::FindLastText(bool)
{
    return NotAvailableYet();
}

bool EditorManager::ReplaceAndFind(const std::string&, bool, bool, bool, const std::string&, long&)
{
    return NotAvailableYet();
}

// The counter is not reset, so a reused variable still shows its former count.
bool EditorManager::ReplaceAll(const std::string&, bool, bool, bool, const std::string&, int&)
{
    return NotAvailableYet();
}

bool EditorManager::IsRectangularSelection(bool&)
{
    return NotAvailableYet();
}

// The string is not cleared either; old text in it must not be taken for a selection.
bool EditorManager::GetSelectedText(std::string&)
{
    return NotAvailableYet();
}

bool EditorManager::GetSelectedText(int, std::string&)
{
    return NotAvailableYet();
}

bool EditorManager::ReplaceSelectedText(const std::string&)
{
    return NotAvailableYet();
}

bool EditorManager::ReplaceSelectedText(int, const std::string&)
{
    return NotAvailableYet();
}

bool EditorManager::MoveBlockRight()
{
    return NotAvailableYet();
}

bool EditorManager::MoveBlockLeft()
{
    return NotAvailableYet();
}

bool EditorManager::MoveBlockUp()
{
    return NotAvailableYet();
}

bool EditorManager::MoveBlockDown()
{
    return NotAvailableYet();
}

bool EditorManager::RapidSelectionUp()
{
    return NotAvailableYet();
}

bool EditorManager::RapidSelectionDown()
{
    return NotAvailableYet();
}

// False is the refusal and not the answer. The answer would be in the reference, which stays as it
// was; the same holds for the other Can queries here.
bool EditorManager::CanCopy(bool&)
{
    return NotAvailableYet();
}

bool EditorManager::CanUndo(bool&)
{
    return NotAvailableYet();
}

bool EditorManager::CanRedo(bool&)
{
    return NotAvailableYet();
}

bool EditorManager::CanPaste(bool&)
{
    return NotAvailableYet();
}

bool EditorManager::CanFindNext(bool&)
{
    return NotAvailableYet();
}

bool EditorManager::ClearSelection()
{
    return NotAvailableYet();
}

bool EditorManager::GetLineCount(int&)
{
    return NotAvailableYet();
}

bool EditorManager::HighlightTag(const std::string&, int, const std::string&)
{
    return NotAvailableYet();
}

bool EditorManager::GetClickedTagText(const std::string&, int, const std::string&, std::string&)
{
    return NotAvailableYet();
}

// The first string is open to change by its type, yet it comes back as it went in.
bool EditorManager::ReplaceCurrentNodeWithEditedNode(std::string&, const std::string&)
{
    return NotAvailableYet();
}

bool EditorManager::RemoveAllRulesMarkers(int)
{
    return NotAvailableYet();
}

bool EditorManager::MarkRule(int, int, int)
{
    return NotAvailableYet();
}

bool EditorManager::CheckBraceHighligthing(int)
{
    return NotAvailableYet();
}

// The flag is left alone, so it cannot be read as a sign that quotes were added.
bool EditorManager::AddQuotes(int, char, bool&)
{
    return NotAvailableYet();
}

bool EditorManager::CheckEditSimul(int, int)
{
    return NotAvailableYet();
}

bool EditorManager::RemoveEditSimul(int)
{
    return NotAvailableYet();
}

bool EditorManager::CheckIdClassTooltip(int)
{
    return NotAvailableYet();
}

bool EditorManager::CallTipClicked()
{
    return NotAvailableYet();
}

bool EditorManager::ShowTooltip(const std::string&)
{
    return NotAvailableYet();
}

bool EditorManager::ShowTooltip(int, const std::string&)
{
    return NotAvailableYet();
}
