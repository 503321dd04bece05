#pragma once

#include <string>

// The never-shown web view that the page scanner drives.
class IHiddenPageLoader
{
public:
    virtual ~IHiddenPageLoader() = default;
    virtual void LoadHtml(const std::string& sText, const std::string& sBaseUrl) = 0;
    virtual void LoadUrl(const std::string& sUrl) = 0;
};
