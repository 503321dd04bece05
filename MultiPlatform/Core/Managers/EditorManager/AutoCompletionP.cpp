/*
 * Sets up and tears down the completion engine and stores what it works with: the callbacks to the
 * view and the interface, the lexer, and the word lists for HTML and CSS. Init comes first, since
 * messages and the HTML and CSS list setters return false until it has run. Release drops the
 * callbacks, the keys and the tag-edit state, and both Init and the destructor run it.
 */
#include "AutoCompletionP.h"

#include "ScintillaConstants.h"

AutoCompletionP::AutoCompletionP()
    : m_bInitialized(false), m_iTypedLength(0), m_bMarkup(false), m_iLexer(0), m_iLangID(-1), m_iCaretStyle(-1),
      m_bInterfaceList(false), m_bListEnabled(true), m_pfnSendScMsg(nullptr), m_pScContext(nullptr), m_pfnShow(nullptr),
      m_pfnHide(nullptr), m_pfnSettings(nullptr), m_pContext(nullptr), m_eShownKind(ACW_Other), m_iTagEditState(kNoTagEdit)
{
}

AutoCompletionP::~AutoCompletionP()
{
    Release();
}

bool AutoCompletionP::Init(bool bInterfaceList, int iLexer, int iLangID, PFN_ShowAutoComp pfnShow, PFN_HideAutoComp pfnHide,
                           PFN_Settings pfnSettings, PFN_SendScMsg pfnSendScMsg, void* pContext)
{
    // On a repeated Init this clears the keys of the previous one, so SetKeys has to follow Init.
    // On the first Init it does nothing.
    Release();
    m_bInterfaceList = bInterfaceList;
    m_iLexer = iLexer;
    m_iLangID = iLangID;
    m_bMarkup = iLexer == SCLEX_HTML || iLexer == SCLEX_CSS;
    SetAutoCompCBs(pfnShow, pfnHide, pfnSettings, pContext);
    RegisterScQueryCallback(pfnSendScMsg, pContext);
    m_iTypedLength = 0;
    m_iCaretStyle = -1;
    m_bInitialized = true;
    return true;
}

void AutoCompletionP::Release()
{
    if (!m_bInitialized)
        return;
    // The script keywords, the class, id and tag lists and m_bListEnabled are not reset here and
    // outlive a Release.
    m_bInterfaceList = false;
    m_iTypedLength = 0;
    SetAutoCompCBs(nullptr, nullptr, nullptr, nullptr);
    RegisterScQueryCallback(nullptr, nullptr);
    m_sKeys.clear();
    m_bInitialized = false;
    m_iTagEditState = kNoTagEdit;
    m_mirror = SPairMirror();
    m_bPairTyped = false;
}

void AutoCompletionP::SetAutoCompCBs(PFN_ShowAutoComp pfnShow, PFN_HideAutoComp pfnHide, PFN_Settings pfnSettings,
                                     void* pContext)
{
    m_pfnShow = pfnShow;
    m_pfnHide = pfnHide;
    m_pfnSettings = pfnSettings;
    m_pContext = pContext;
}

void AutoCompletionP::RegisterScQueryCallback(PFN_SendScMsg pfnSendScMsg, void* pContext)
{
    m_pfnSendScMsg = pfnSendScMsg;
    m_pScContext = pContext;
}

bool AutoCompletionP::SendScMsg(int iMessage, long lWParam, long lLParam, long& lResult)
{
    // lResult is left untouched in this case, so a caller that needs a defined answer must preset
    // it, as Query does.
    if (!m_bInitialized || m_pfnSendScMsg == nullptr)
        return false;
    return m_pfnSendScMsg(m_pScContext, iMessage, lWParam, lLParam, lResult);
}

bool AutoCompletionP::SetHTMLScriptsKeywords(const std::string& sPHP, const std::string& sJavaScript,
                                             const std::string& sPython, const std::string& sVBScript)
{
    if (!m_bInitialized || m_iLexer != SCLEX_HTML)
        return false;
    m_sPHPKeywords = sPHP;
    m_sJavaScriptKeywords = sJavaScript;
    m_sPythonKeywords = sPython;
    m_sVBScriptKeywords = sVBScript;
    return true;
}

bool AutoCompletionP::SetCssClassIDs(const std::string& sClasses, const std::string& sIDs)
{
    if (!m_bInitialized || m_iLexer != SCLEX_HTML)
        return false;
    m_sCssClasses = sClasses;
    m_sCssIDs = sIDs;
    return true;
}

bool AutoCompletionP::SetHTMLClassIDsAndPresentTags(const std::string& sClasses, const std::string& sIDs,
                                                    const std::string& sTags)
{
    // The reverse of SetCssClassIDs: here a style sheet receives the names found in a page, to
    // complete its selectors with them.
    if (!m_bInitialized || m_iLexer != SCLEX_CSS)
        return false;
    m_sPageClasses = sClasses;
    m_sPageIDs = sIDs;
    m_sPageTags = sTags;
    return true;
}
