#pragma once

class wxDataViewCtrl;

// The project panel: the trees of the open projects and what the user does in them.
class ProjectController
{
public:
    virtual ~ProjectController() = default;

    // ---- life cycle ----------------------------------------------------------
    virtual void setTreeView(wxDataViewCtrl* pTreeView);
};
