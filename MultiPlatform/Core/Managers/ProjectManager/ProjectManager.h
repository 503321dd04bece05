#pragma once

#include "EPM_RefreshCode.h"
#include "ManagerCallbacks.h"

#include <string>

// The project model and the flows of the project operations. It takes its
// one callback to the interface in Init.
class ProjectManager
{
public:
    ProjectManager();
    virtual ~ProjectManager();
    ProjectManager(const ProjectManager&) = delete;
    ProjectManager& operator=(const ProjectManager&) = delete;

    bool Init(PFN_RefreshCallback<EPM_RefreshCode> pfnCallback, void* pUserParam);
    bool Clear();
    void Done();
    const char* GetLastError() const { return m_sLastError.c_str(); }

    bool CreateFirstInterface();
    bool GetMainEditorDocument(int iInterfaceId, std::string& sPath, std::string& sText);

private:
    bool m_bInitialised;
    std::string m_sLastError;
    PFN_RefreshCallback<EPM_RefreshCode> m_pCallback;
    void* m_pUserParam;
    bool m_bTrackChanges;
};
