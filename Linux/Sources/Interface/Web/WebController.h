#pragma once

// The preview area: the page shown beside the editor and its controls.
class WebController
{
public:
    virtual ~WebController() = default;
};
