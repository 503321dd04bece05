#pragma once

#include "EPM_RefreshCode.h"
#include "ProjectManager.h"

#include <string>
#include <vector>

// Registered as a manager's callback: writes each removal, rename and
// recent-list code down as one line, such as "189 w0 p1 f4 t4" or
// "118 p1 f4 /p/a.css", and hands every code on to the next callback.
class ChangeLog
{
public:
    ChangeLog(ProjectManager& manager, PFN_RefreshCallback<EPM_RefreshCode> pfnNext, void* pNextParam);

    static bool Callback(void* pUserParam, EPM_RefreshCode eCode, void* pRecord);

    // The lines whose code is one of the given ones; all with none given.
    std::vector<std::string> Lines(const std::vector<int>& vCodes = {}) const;
    void Reset() { m_vLines.clear(); }

private:
    PFN_RefreshCallback<EPM_RefreshCode> m_pfnNext;
    void* m_pNextParam;
    std::vector<std::pair<int, std::string>> m_vLines;
};
