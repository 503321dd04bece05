#pragma once

#include "ESM_SettingsType.h"

#include <string>

// The kind of a completion list.
enum ACWordTypes : int
{
    ACW_TagNames = 0,
    ACW_AttributeNames = 1,
    ACW_AttributeValues = 2,
    ACW_CssProperties = 3,
    ACW_Other = 4,
};

// The auto-completion engine of one language. It reaches the active view and
// the interface only through the editor manager's callbacks.
class AutoCompletionP
{
public:
    typedef bool (*PFN_ShowAutoComp)(void* pContext, int iTypedLength, const std::string& sList);
    typedef bool (*PFN_HideAutoComp)(void* pContext);
    typedef bool (*PFN_Settings)(void* pContext, ESM_SettingsType eType, void*& pRecord);
    typedef bool (*PFN_SendScMsg)(void* pContext, int iMessage, long lWParam, long lLParam, long& lResult);

    AutoCompletionP();
    ~AutoCompletionP();
    AutoCompletionP(const AutoCompletionP&) = delete;
    AutoCompletionP& operator=(const AutoCompletionP&) = delete;

    bool Init(bool bInterfaceList, int iLexer, int iLangID, PFN_ShowAutoComp pfnShow, PFN_HideAutoComp pfnHide,
              PFN_Settings pfnSettings, PFN_SendScMsg pfnSendScMsg, void* pContext);
    void Release();

    void SetAutoCompCBs(PFN_ShowAutoComp pfnShow, PFN_HideAutoComp pfnHide, PFN_Settings pfnSettings, void* pContext);
    void RegisterScQueryCallback(PFN_SendScMsg pfnSendScMsg, void* pContext);

    // False while not initialised.
    bool SendScMsg(int iMessage, long lWParam, long lLParam, long& lResult);

    void SetKeys(const std::string& sKeys) { m_sKeys = sKeys; }
    const std::string& GetKeys() const { return m_sKeys; }

    bool SetHTMLScriptsKeywords(const std::string& sPHP, const std::string& sJavaScript, const std::string& sPython,
                                const std::string& sVBScript);
    bool SetCssClassIDs(const std::string& sClasses, const std::string& sIDs);
    bool SetHTMLClassIDsAndPresentTags(const std::string& sClasses, const std::string& sIDs, const std::string& sTags);
    void EnableAutocompBox(bool bEnable) { m_bListEnabled = bEnable; }

    bool IsInitialised() const { return m_bInitialized; }
    bool IsListEnabled() const { return m_bListEnabled; }
    int GetLexer() const { return m_iLexer; }
    int GetLangID() const { return m_iLangID; }
    const std::string& GetPHPKeywords() const { return m_sPHPKeywords; }
    const std::string& GetJavaScriptKeywords() const { return m_sJavaScriptKeywords; }
    const std::string& GetPythonKeywords() const { return m_sPythonKeywords; }
    const std::string& GetVBScriptKeywords() const { return m_sVBScriptKeywords; }
    const std::string& GetCssClasses() const { return m_sCssClasses; }
    const std::string& GetCssIDs() const { return m_sCssIDs; }
    const std::string& GetPageClasses() const { return m_sPageClasses; }
    const std::string& GetPageIDs() const { return m_sPageIDs; }
    const std::string& GetPageTags() const { return m_sPageTags; }

private:
    static constexpr int kNoTagEdit = 3;

    bool m_bInitialized;
    std::string m_sKeys;
    int m_iTypedLength;
    bool m_bMarkup;
    int m_iLexer;
    int m_iLangID;
    int m_iCaretStyle;
    bool m_bInterfaceList;
    bool m_bListEnabled;
    PFN_SendScMsg m_pfnSendScMsg;
    void* m_pScContext;
    PFN_ShowAutoComp m_pfnShow;
    PFN_HideAutoComp m_pfnHide;
    PFN_Settings m_pfnSettings;
    void* m_pContext;
    std::string m_sPHPKeywords;
    std::string m_sJavaScriptKeywords;
    std::string m_sPythonKeywords;
    std::string m_sVBScriptKeywords;
    std::string m_sCssClasses;
    std::string m_sCssIDs;
    std::string m_sPageClasses;
    std::string m_sPageIDs;
    std::string m_sPageTags;
    ACWordTypes m_eShownKind;
    int m_iTagEditState;
};
