#pragma once

#include "ERM_RefreshCode.h"
#include "InterfaceRecords.h"

#include <vector>

class wxDataViewCtrl;

// The project panel: the trees of the open projects and what the user does in them.
class ProjectController
{
public:
    virtual ~ProjectController() = default;

    // ---- interface manager: panel views, focus and selection ---------------
    virtual void setProjectAreaButtonState(bool bCollapsed);
    virtual void selectFirstProject();
    virtual void setFocusProjectOutlineView();
    virtual void getCurrentSelectedTreeNode(SSelectedTreeNode& node);
    virtual void getCurrentSelectedTreeNodes(std::vector<SSelectedTreeNode>& nodes);
    virtual void showProjectTree();
    virtual void showOrderedFilesByTypeTree();
    virtual void showOpenFilesTree();
    virtual void showBookmarksTree();

    // ---- reference manager: the bookmarks view ------------------------------
    virtual void updateBookmarksList();
    virtual void addBookmark(const SAddBookmark& bookmark);
    virtual void deleteBookmark(int iRow);
    virtual void updateBookmark(const SUpdateBookmark& bookmark);
    virtual void updateBookmarkFileName(const SUpdateBookmarkFileName& rename);
    virtual void updateBookmarkImage(const SUpdateBookmarkImage& image);
    virtual void selectBookmark(int iRow);
    // ---- life cycle ----------------------------------------------------------
    virtual void setTreeView(wxDataViewCtrl* pTreeView);
};
