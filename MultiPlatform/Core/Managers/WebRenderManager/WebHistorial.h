#pragma once

#include <string>
#include <vector>

// The back and forward history of the pages visited inside the preview.
class WebHistorial
{
public:
    WebHistorial();
    virtual ~WebHistorial();

    bool Init();
    void Done();

    void InsertURL(const std::string& sUrl);
    void DeleteAllObjectsFromCurrent();
    bool GetNextURL(std::string& sUrl);
    bool GetPreviousURL(std::string& sUrl);
    bool GetNextURLString(std::string& sUrl) const;
    bool GetPreviousURLString(std::string& sUrl) const;
    bool CanGoBack() const;
    bool CanGoForward() const;
    bool ResetHistorial();

private:
    bool m_bInitialized;
    std::vector<std::string> m_vEntries;
    // The entry shown; the list's size when the list is empty.
    size_t m_uCurrent;
};
