#include "ProjectBinder.h"

#include "MasterBinder.h"

std::atomic<ProjectBinder*> ProjectBinder::m_pThis{nullptr};

void ProjectBinder::CreateInstance()
{
    CreateOne(m_pThis);
}

ProjectBinder* ProjectBinder::GetThis()
{
    return GetOne(m_pThis);
}

void ProjectBinder::ReleaseInstance()
{
    ReleaseOne(m_pThis);
}

bool ProjectBinder::HasInstance()
{
    return m_pThis.load() != nullptr;
}

ProjectBinder::ProjectBinder() : m_pManager(nullptr) {}

ProjectBinder::~ProjectBinder()
{
    Done();
}

bool ProjectBinder::Init()
{
    if (!BeginInit(m_pManager))
        return false;
    m_pManager->Init(ToInterfaceRefreshProject, this);
    m_bInitialized = true;
    return true;
}

void ProjectBinder::Done()
{
    DeleteManager(m_pManager);
}

bool ProjectBinder::Clear()
{
    if (!m_bInitialized)
        return false;
    m_pManager->Clear();
    return true;
}

bool ProjectBinder::CreateFirstInterface()
{
    if (!m_bInitialized)
        return false;
    m_pManager->CreateFirstInterface();
    return true;
}

bool ProjectBinder::GetMainEditorDocument(int iInterfaceId, std::string& sPath, std::string& sText)
{
    if (!m_bInitialized)
        return false;
    m_pManager->GetMainEditorDocument(iInterfaceId, sPath, sText);
    return true;
}

bool ProjectBinder::ToInterfaceRefreshProject(void*, EPM_RefreshCode eCode, void* pRecord)
{
    MasterBinder::SendToInterface([&](IAppController& controller)
                                  { controller.refreshProjectManagerWithIUserParam(eCode, pRecord); });
    return true;
}
