#pragma once

// The preview area: the page shown beside the editor and its controls.
class WebController
{
public:
    virtual ~WebController() = default;

    // ---- project codes ------------------------------------------------------
    virtual void setEnableBrowsersList(bool bEnable);
    virtual void setEnableEditBrowseControl(bool bEnable);
};
