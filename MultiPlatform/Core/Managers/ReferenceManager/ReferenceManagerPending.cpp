/*
 * Gives a group of ReferenceManager methods one common answer: m_sLastError becomes "not available
 * yet" and the result is false. Most go through NotAvailableYet(), while GetInfo and SetInfo set
 * the same text themselves. No argument is read or written, so the calls need no order among
 * themselves, and the only state they touch is the error text, which replaces whatever an earlier
 * call left there.
 */
#include "ReferenceManager.h"

bool ReferenceManager::NotAvailableYet()
{
    m_sLastError = "not available yet";
    return false;
}

// The pointer and size passed by reference stay as the caller set them, so they mean nothing
// unless the result is checked first.
bool ReferenceManager::GetInfo(ERM_TypeInfo, void*, void*&, int&)
{
    m_sLastError = "not available yet";
    return false;
}

bool ReferenceManager::SetInfo(ERM_TypeInfo, void*, int)
{
    m_sLastError = "not available yet";
    return false;
}

bool ReferenceManager::NewFile(int)
{
    return NotAvailableYet();
}

bool ReferenceManager::CloseFile(int)
{
    return NotAvailableYet();
}

bool ReferenceManager::TrackChanges(bool)
{
    return NotAvailableYet();
}

bool ReferenceManager::SetActiveFile(int, int, bool)
{
    return NotAvailableYet();
}

bool ReferenceManager::OnLinesAdded()
{
    return NotAvailableYet();
}

bool ReferenceManager::OnUIUpdated(int)
{
    return NotAvailableYet();
}

bool ReferenceManager::ToggleBookmarkClick()
{
    return NotAvailableYet();
}

bool ReferenceManager::DeleteBookmark(int)
{
    return NotAvailableYet();
}

bool ReferenceManager::NextGenBookmark()
{
    return NotAvailableYet();
}

bool ReferenceManager::PrevGenBookmark()
{
    return NotAvailableYet();
}

bool ReferenceManager::NextCurBookmark()
{
    return NotAvailableYet();
}

bool ReferenceManager::PrevCurBookmark()
{
    return NotAvailableYet();
}

bool ReferenceManager::GoToBookmark(int)
{
    return NotAvailableYet();
}

bool ReferenceManager::SelectBookmark(int)
{
    return NotAvailableYet();
}

// The list is not cleared: rows already in it remain, and false must not be read as an empty list.
bool ReferenceManager::GetBookmarkList(std::list<SBookmarkLocation>&)
{
    return NotAvailableYet();
}

bool ReferenceManager::SetBookmarkComment(int, const std::string&)
{
    return NotAvailableYet();
}

bool ReferenceManager::SetBookmarkFilename(int, const std::string&)
{
    return NotAvailableYet();
}

bool ReferenceManager::SetBookmarkImage(int)
{
    return NotAvailableYet();
}

bool ReferenceManager::RemoveFileBookmarks(int)
{
    return NotAvailableYet();
}

bool ReferenceManager::OnMouseDwell(int, int, int)
{
    return NotAvailableYet();
}

// The result says whether the question was answered; the flag, which would carry the answer, is
// left unchanged.
bool ReferenceManager::CanGoBookmark(bool&)
{
    return NotAvailableYet();
}

bool ReferenceManager::CanGoFileBookmark(bool&)
{
    return NotAvailableYet();
}

bool ReferenceManager::AddFoldClick()
{
    return NotAvailableYet();
}
