/*
 * Gives the rest of the program one shared entry point to a HelperManager and carries the
 * manager's own requests back out. InitPreInterface has to succeed first, because it prepares the
 * manager, registers the callbacks and sets the flag that InitPostInterface and Clear test. Calls
 * going in are wrapped in a lambda and handed with m_pManager to ForwardTrue or ForwardAnswer.
 * Calls coming out arrive at the static To... functions, which pass them to the application
 * controller, the SettingsBinder or the EditorBinder.
 */
#include "HelperBinder.h"

#include "EditorBinder.h"
#include "MasterBinder.h"
#include "SettingsBinder.h"

std::atomic<HelperBinder*> HelperBinder::m_pThis{nullptr};

void HelperBinder::CreateInstance()
{
    CreateOne(m_pThis);
}

HelperBinder* HelperBinder::GetThis()
{
    return GetOne(m_pThis);
}

void HelperBinder::ReleaseInstance()
{
    ReleaseOne(m_pThis);
}

bool HelperBinder::HasInstance()
{
    // Loads the pointer directly and not through GetOne, so asking changes nothing.
    return m_pThis.load() != nullptr;
}

HelperBinder::HelperBinder() : m_pManager(nullptr) {}

HelperBinder::~HelperBinder()
{
    // Inside a destructor this call resolves to this class's own Done, whatever is derived from
    // it. After an explicit Done it runs a second time.
    Done();
}

bool HelperBinder::InitPreInterface()
{
    // Past this check m_pManager is dereferenced without a null test, so a true result has to mean
    // that a manager exists.
    if (!BeginInit(m_pManager))
        return false;
    m_pManager->InitPreInterface();
    // The position of each function decides which kind of request it serves. The user parameter is
    // this, though the callbacks ignore it.
    m_pManager->RegisterCallback(ToInterfaceRefreshHelper, ToSettingsGetInfo, ToEditorSetInfo, this);
    // Set last, so Clear and InitPostInterface stay refused until the callbacks are in place.
    m_bInitialized = true;
    return true;
}

bool HelperBinder::InitPostInterface()
{
    if (!m_bInitialized)
        return false;
    m_pManager->InitPostInterface();
    return true;
}

void HelperBinder::Done()
{
    DeleteManager(m_pManager);
}

bool HelperBinder::Clear()
{
    if (!m_bInitialized)
        return false;
    m_pManager->Clear();
    return true;
}

// eCode converts implicitly to the int the controller takes. The lambda captures by reference, so
// it must finish before this function returns.
bool HelperBinder::ToInterfaceRefreshHelper(void*, EHM_RefreshCode eCode, void* pRecord)
{
    MasterBinder::SendToInterface([&](IAppController& controller)
                                  { controller.refreshHelperManagerWithIUserParam(eCode, pRecord); });
    return true;
}

// pRecord is a reference to the caller's pointer, so what GetInfo assigns reaches the manager
// directly. The result is true whatever GetInfo did.
bool HelperBinder::ToSettingsGetInfo(void*, ESM_SettingsType eType, void*& pRecord)
{
    WithBinder<SettingsBinder>([&](SettingsBinder& binder) { binder.GetInfo(eType, pRecord); });
    return true;
}

// The lambda drops whatever SetInfo returns, so true does not tell the manager that the editor
// accepted the data.
bool HelperBinder::ToEditorSetInfo(void*, EEM_TypeInfo eCode, void* pInput, int iNumber)
{
    WithBinder<EditorBinder>([&](EditorBinder& binder) { binder.SetInfo(eCode, pInput, iNumber); });
    return true;
}

// The map is passed on as it is, without being cleared here.
bool HelperBinder::GetTags(const std::string& sArg1, std::map<std::string, STagNode>& mArg2)
{
    return ForwardAnswer(m_pManager, [&](HelperManager& m) { return m.GetTags(sArg1, mArg2); });
}

bool HelperBinder::GetTagsLangsList(std::list<std::string>& lArg1)
{
    return ForwardTrue(m_pManager, [&](HelperManager& m) { return m.GetTagsLangsList(lArg1); });
}

bool HelperBinder::GetSnippetsLangsList(std::list<std::string>& lArg1)
{
    return ForwardTrue(m_pManager, [&](HelperManager& m) { return m.GetSnippetsLangsList(lArg1); });
}

bool HelperBinder::GetHelpersLangsList(std::list<std::string>& lArg1)
{
    return ForwardTrue(m_pManager, [&](HelperManager& m) { return m.GetHelpersLangsList(lArg1); });
}

bool HelperBinder::InsertTag(const std::string& sArg1, EHM_TagType eArg2, int iArg3)
{
    return ForwardTrue(m_pManager, [&](HelperManager& m) { return m.InsertTag(sArg1, eArg2, iArg3); });
}

bool HelperBinder::GetSnippets(const std::string& sArg1, std::vector<SnippetInfo>& vArg2)
{
    return ForwardTrue(m_pManager, [&](HelperManager& m) { return m.GetSnippets(sArg1, vArg2); });
}

bool HelperBinder::AddSnippet(const std::string& sArg1, SnippetInfo& rArg2)
{
    return ForwardTrue(m_pManager, [&](HelperManager& m) { return m.AddSnippet(sArg1, rArg2); });
}

bool HelperBinder::DeleteSnippet(const std::string& sArg1, int iArg2)
{
    return ForwardTrue(m_pManager, [&](HelperManager& m) { return m.DeleteSnippet(sArg1, iArg2); });
}

bool HelperBinder::EditSnippet(const std::string& sArg1, SnippetInfo& rArg2)
{
    return ForwardTrue(m_pManager, [&](HelperManager& m) { return m.EditSnippet(sArg1, rArg2); });
}

bool HelperBinder::InsertSnippet(const std::string& sArg1, int iArg2)
{
    return ForwardTrue(m_pManager, [&](HelperManager& m) { return m.InsertSnippet(sArg1, iArg2); });
}

bool HelperBinder::GetHelpers(const std::string& sArg1, std::map<int, HelperInfo>& mArg2)
{
    return ForwardTrue(m_pManager, [&](HelperManager& m) { return m.GetHelpers(sArg1, mArg2); });
}

bool HelperBinder::InsertHelper(EHM_HelperIdentifiers eArg1, void* pArg2)
{
    return ForwardTrue(m_pManager, [&](HelperManager& m) { return m.InsertHelper(eArg1, pArg2); });
}

bool HelperBinder::CreateDropTextFromPTNodes(int iArg1, std::string& sArg2)
{
    return ForwardTrue(m_pManager, [&](HelperManager& m) { return m.CreateDropTextFromPTNodes(iArg1, sArg2); });
}

bool HelperBinder::GetRandomDailyTip(std::string& sArg1)
{
    return ForwardAnswer(m_pManager, [&](HelperManager& m) { return m.GetRandomDailyTip(sArg1); });
}

bool HelperBinder::GetNextDailyTip(std::string& sArg1)
{
    return ForwardAnswer(m_pManager, [&](HelperManager& m) { return m.GetNextDailyTip(sArg1); });
}

bool HelperBinder::TranslateText(int iArg1, std::string& sArg2)
{
    return ForwardAnswer(m_pManager, [&](HelperManager& m) { return m.TranslateText(iArg1, sArg2); });
}
