#pragma once

#include "EHM_RefreshCode.h"
#include "ManagerCallbacks.h"

#include "EHM_HelperIdentifiers.h"
#include "EHM_TagType.h"
#include "HelperInfo.h"
#include "STagNode.h"
#include "SnippetInfo.h"
#include <list>
#include <map>
#include <string>
#include <vector>

// Tags, snippets, insert helpers, dropped-item texts, daily tips and the
// interface texts.
class HelperManager
{
public:
    HelperManager();
    virtual ~HelperManager();
    HelperManager(const HelperManager&) = delete;
    HelperManager& operator=(const HelperManager&) = delete;

    bool InitPreInterface();
    bool RegisterCallback(PFN_RefreshCallback<EHM_RefreshCode> pfnRefresh, PFN_SettingsQueryCallback pfnSettings,
                          PFN_EditorCommandCallback pfnEditorCommand, void* pUserParam);
    bool InitPostInterface() { return m_bInitialized; }
    void Done();
    bool Clear() { return m_bInitialized; }
    const char* GetLastError() const { return m_sLastError.c_str(); }

    // Operations its binder forwards.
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

private:
    // Answer of an operation that is not built yet.
    bool NotAvailableYet();

    bool m_bInitialized;
    std::string m_sLastError;
    PFN_RefreshCallback<EHM_RefreshCode> m_pfnRefresh;
    PFN_SettingsQueryCallback m_pfnSettings;
    PFN_EditorCommandCallback m_pfnEditorCommand;
    void* m_pUserParam;
};
