#pragma once

// The page scanner: a web view that is never shown, for pages read in the background.
class HiddenWebController
{
public:
    virtual ~HiddenWebController() = default;
};
