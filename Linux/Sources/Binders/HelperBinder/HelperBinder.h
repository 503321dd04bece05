/*
 * Declares the binder that stands between callers and one HelperManager. The static functions at
 * the top manage the shared instance, the Init and Done overrides run the manager's life cycle,
 * and the static callbacks at the end are the manager's way out to other binders.
 */
#pragma once

#include "BaseBinders.h"
#include "EEM_TypeInfo.h"
#include "ESM_SettingsType.h"
#include "HelperManager.h"

#include <atomic>
#include <string>

// Owns the helper manager: tags, snippets, insert helpers and daily tips.
class HelperBinder : public BaseBinders
{
public:
    static void CreateInstance();
    static HelperBinder* GetThis();
    static void ReleaseInstance();
    static bool HasInstance();

    HelperBinder();
    ~HelperBinder() override;

    // The one-step start is refused; this binder starts in two phases, InitPreInterface and then
    // InitPostInterface.
    bool Init() override { return false; }
    bool InitPreInterface() override;
    bool InitPostInterface() override;
    void Done() override;
    bool Clear() override;

    // Forwarders to the manager.
    bool GetTags(const std::string&, std::map<std::string, STagNode>&);
    bool GetTagsLangsList(std::list<std::string>&);
    bool GetSnippetsLangsList(std::list<std::string>&);
    bool GetHelpersLangsList(std::list<std::string>&);
    bool InsertTag(const std::string&, EHM_TagType, int);
    bool GetSnippets(const std::string&, std::vector<SnippetInfo>&);
    bool AddSnippet(const std::string&, SnippetInfo&);
    bool DeleteSnippet(const std::string&, int);
    bool EditSnippet(const std::string&, SnippetInfo&);
    bool InsertSnippet(const std::string&, int);
    bool GetHelpers(const std::string&, std::map<int, HelperInfo>&);
    bool InsertHelper(EHM_HelperIdentifiers, void*);
    bool CreateDropTextFromPTNodes(int, std::string&);
    bool GetRandomDailyTip(std::string&);
    bool GetNextDailyTip(std::string&);
    bool TranslateText(int, std::string&);

    // Static, so they can be registered without an object; the object travels as pUserParam
    // instead.
    static bool ToInterfaceRefreshHelper(void* pUserParam, EHM_RefreshCode eCode, void* pRecord);
    static bool ToSettingsGetInfo(void* pUserParam, ESM_SettingsType eType, void*& pRecord);
    static bool ToEditorSetInfo(void* pUserParam, EEM_TypeInfo eCode, void* pInput, int iNumber);

private:
    static std::atomic<HelperBinder*> m_pThis;
    // Null after construction. InitPreInterface hands it to BeginInit, and Done gives it up
    // through DeleteManager.
    HelperManager* m_pManager;
};
