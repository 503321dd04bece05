/*
 * Hosts the bookmarks table in a frame of its own and passes each list update straight to the
 * controller, which owns the table. The frame is held by weak reference, so it can disappear
 * before this object does, while the controller lives exactly as long as the dialog.
 */
#include "BookmarksDialog.h"

#include "CancelOnEscape.h"
#include "HideOnClose.h"
#include "BookmarksController.h"
#include "WindowPlacement.h"

#include <wx/dataview.h>
#include <wx/sizer.h>

// The frame has to exist before the controller, which takes it as parent; the members are declared
// in that order, and that order decides initialization.
BookmarksDialog::BookmarksDialog()
    : m_pWindow(new wxFrame(nullptr, wxID_ANY, "Bookmarks", wxDefaultPosition, wxSize(600, 360))),
      m_pBookmarksController(std::make_unique<BookmarksController>(m_pWindow.get()))
{
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(m_pBookmarksController->table(), 1, wxEXPAND);
    m_pWindow->SetSizer(pSizer);
    HideOnClose(m_pWindow.get());
    CloseOnEscape(m_pWindow.get());
}

BookmarksDialog::~BookmarksDialog()
{
    // The weak reference is null if the frame has already been destroyed, so Destroy() is not
    // called twice.
    if (m_pWindow)
        m_pWindow->Destroy();
}

void BookmarksDialog::updateBookmarksList()
{
    m_pBookmarksController->updateBookmarksList();
}

void BookmarksDialog::addBookmark(const SAddBookmark& bookmark)
{
    m_pBookmarksController->addBookmark(bookmark);
}

void BookmarksDialog::deleteBookmark(int iRow)
{
    m_pBookmarksController->deleteBookmark(iRow);
}

void BookmarksDialog::updateBookmark(const SUpdateBookmark& bookmark)
{
    m_pBookmarksController->updateBookmark(bookmark);
}

void BookmarksDialog::updateBookmarkFileName(const SUpdateBookmarkFileName& rename)
{
    m_pBookmarksController->updateBookmarkFileName(rename);
}

void BookmarksDialog::selectBookmark(int iRow)
{
    m_pBookmarksController->selectBookmark(iRow);
}

void BookmarksDialog::showWindow()
{
    if (!m_pWindow)
        return;
    WindowPlacement::ShowOverMainWindow(m_pWindow.get());
}

void BookmarksDialog::setInterfaceID(int iInterfaceId)
{
    m_pBookmarksController->setInterfaceID(iInterfaceId);
}

void BookmarksDialog::setMainWindow(wxFrame* pMainWindow)
{
    m_pBookmarksController->setMainWindow(pMainWindow);
}
