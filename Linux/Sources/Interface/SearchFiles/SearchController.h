#pragma once

// Quick file search: the toolbar field that finds project files by name.
class SearchController
{
public:
    virtual ~SearchController() = default;

    virtual void projectViewExpanded();
    virtual void projectViewCollapsed();
};
