#pragma once

#include "EHM_RefreshCode.h"
#include "HelperNeighbours.h"
#include "ManagerCallbacks.h"

#include "EHM_HelperIdentifiers.h"
#include "EHM_TagType.h"
#include "HelperInfo.h"
#include "SInsertInfo.h"
#include "STagNode.h"
#include "SnippetInfo.h"
#include <list>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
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

    void SetNeighbours(std::unique_ptr<HelperNeighbours> pNeighbours);

    bool InitPreInterface();
    bool RegisterCallback(PFN_RefreshCallback<EHM_RefreshCode> pfnRefresh, PFN_SettingsQueryCallback pfnSettings,
                          PFN_EditorCommandCallback pfnEditorCommand, void* pUserParam);
    bool InitPostInterface() { return m_bInitialized; }
    void Done();
    bool Clear() { return m_bInitialized; }
    const char* GetLastError() const { return m_sLastError.c_str(); }

    // Operations its binder forwards.
    bool GetTags(const std::string&, std::map<std::string, STagNode>&);
    bool GetTags(int iLangID, std::map<std::string, STagNode>& mTags);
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

    void InsertLink(const SInsertLinkInfo& rInfo);
    void InsertTarget(const SInsertTargetInfo& rInfo);
    void InsertEmail(const SInsertEmailInfo& rInfo);

private:
    bool InitTranslations();
    void InitDropTemplates();
    bool LoadTags(int iLangID);
    // The tips file's lines; none when it cannot be read.
    std::vector<std::string> ReadTips();
    // Request 16: the text at the caret, the caret that many bytes after its start.
    void InsertAtCaret(const std::string& sText, int iOffset);
    void* SettingsRecord(ESM_SettingsType eType);
    int LangIdOf(const std::string& sLangName);
    void ReportSnippets(int iRow);
    // The language names, in display order, whose id passes the test.
    bool LanguagesWith(std::list<std::string>& lNames, const std::function<bool(int)>& fnHas);

    bool m_bInitialized;
    std::string m_sLastError;
    PFN_RefreshCallback<EHM_RefreshCode> m_pfnRefresh;
    PFN_SettingsQueryCallback m_pfnSettings;
    PFN_EditorCommandCallback m_pfnEditorCommand;
    void* m_pUserParam;
    std::map<int, std::string> m_mTranslations;
    uint32_t m_uTipIndex;
    std::map<int, std::map<std::string, STagNode>> m_mTagCache;
    // Rows image, style sheet, script, other; columns markup, style sheet, other.
    std::vector<std::vector<std::string>> m_vDropTemplates;
    std::unique_ptr<HelperNeighbours> m_pNeighbours;
};
