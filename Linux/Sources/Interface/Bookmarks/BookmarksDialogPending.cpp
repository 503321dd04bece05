/*
 * Gives the dialog's update and hosting calls empty bodies; a program can link either these
 * definitions or those in BookmarksDialog.cpp, not both.
 */
#include "BookmarksDialog.h"

void BookmarksDialog::updateBookmarksList() {}
void BookmarksDialog::addBookmark(const SAddBookmark&) {}
void BookmarksDialog::deleteBookmark(int) {}
void BookmarksDialog::updateBookmark(const SUpdateBookmark&) {}
void BookmarksDialog::updateBookmarkFileName(const SUpdateBookmarkFileName&) {}
void BookmarksDialog::selectBookmark(int) {}

void BookmarksDialog::showWindow() {}
void BookmarksDialog::setInterfaceID(int) {}
void BookmarksDialog::setMainWindow(wxFrame*) {}
