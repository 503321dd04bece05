#pragma once

#include "BaseBinders.h"
#include "ProjectManager.h"

#include <atomic>
#include <string>

// Owns the project manager; it lives until the process ends.
class ProjectBinder : public BaseBinders
{
public:
    static void CreateInstance();
    static ProjectBinder* GetThis();
    static void ReleaseInstance();
    static bool HasInstance();

    ProjectBinder();
    ~ProjectBinder() override;

    bool Init() override;
    bool InitPreInterface() override { return false; }
    bool InitPostInterface() override { return false; }
    void Done() override;
    bool Clear() override;

    bool CreateFirstInterface();
    bool GetMainEditorDocument(int iInterfaceId, std::string& sPath, std::string& sText);

    static bool ToInterfaceRefreshProject(void* pUserParam, EPM_RefreshCode eCode, void* pRecord);

private:
    static std::atomic<ProjectBinder*> m_pThis;
    ProjectManager* m_pManager;
};
