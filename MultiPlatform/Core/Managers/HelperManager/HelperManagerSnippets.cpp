// Snippets of the settings database, and the link, target and e-mail helpers.
#include "HelperManager.h"

#include "HelpersInfo.h"
#include "LanguagesInfo.h"
#include "SnippetsInfo.h"

namespace
{
// A value between double quotes of an attribute.
std::string Quoted(const std::string& sValue)
{
    // Only the double quote is replaced, since it alone would end the attribute: a"b becomes
    // a&quot;b.
    std::string sOut;
    for (char c : sValue)
        sOut += c == '"' ? std::string("&quot;") : std::string(1, c);
    return sOut;
}

// The status text sits in a single-quoted script string inside a
// double-quoted attribute.
std::string StatusText(const std::string& sValue)
{
    std::string sOut;
    for (char c : sValue)
    {
        // The backslash serves the script string and the entity serves the attribute around it.
        // The browser decodes the attribute before the script runs, so both layers are needed:
        // it's becomes it\'s, while a double quote becomes &quot; without a backslash.
        if (c == '\\' || c == '\'')
            sOut += '\\';
        sOut += c == '"' ? std::string("&quot;") : std::string(1, c);
    }
    return sOut;
}

// The result begins with a blank, so it can follow the closing quote of the previous attribute
// directly; with bShow false it is empty and adds nothing to the tag.
std::string StatusPart(bool bShow, const std::string& sMessage)
{
    if (!bShow)
        return std::string();
    return " onMouseOver=\"window.status='" + StatusText(sMessage) +
           "'; return true\" onMouseOut=\"window.status=' '\"";
}
} // namespace

bool HelperManager::GetSnippets(const std::string& sLangName, std::vector<SnippetInfo>& vSnippets)
{
    if (!m_bInitialized)
        return false;
    auto* pSnippets = static_cast<SnippetsInfo*>(SettingsRecord(ESM_Snippets));
    // False covers a missing settings record as well as a refusal by the record itself.
    return pSnippets != nullptr && pSnippets->GetSnippets(LangIdOf(sLangName), vSnippets);
}

// Returns true whenever the manager is initialized, even if nothing was stored. The outcome
// travels through the refresh callback instead, as the row to select or -1 without a snippets
// record. The caller's rSnippet also gets its IDLang overwritten.
bool HelperManager::AddSnippet(const std::string& sLangName, SnippetInfo& rSnippet)
{
    if (!m_bInitialized)
        return false;
    auto* pSnippets = static_cast<SnippetsInfo*>(SettingsRecord(ESM_Snippets));
    rSnippet.IDLang = LangIdOf(sLangName);
    int iRow = pSnippets == nullptr ? -1 : pSnippets->AddSnippet(rSnippet.IDLang, rSnippet);
    ReportSnippets(iRow);
    return true;
}

bool HelperManager::DeleteSnippet(const std::string& sLangName, int iIDSnippet)
{
    if (!m_bInitialized)
        return false;
    if (auto* pSnippets = static_cast<SnippetsInfo*>(SettingsRecord(ESM_Snippets)))
        pSnippets->DeleteSnippet(LangIdOf(sLangName), iIDSnippet);
    // No row is left to select after a deletion, hence -1; the report goes out even when there was
    // no snippets record.
    ReportSnippets(-1);
    return true;
}

bool HelperManager::EditSnippet(const std::string& sLangName, SnippetInfo& rSnippet)
{
    if (!m_bInitialized)
        return false;
    auto* pSnippets = static_cast<SnippetsInfo*>(SettingsRecord(ESM_Snippets));
    rSnippet.IDLang = LangIdOf(sLangName);
    int iRow = pSnippets == nullptr ? -1 : pSnippets->EditSnippet(rSnippet.IDLang, rSnippet);
    ReportSnippets(iRow);
    return true;
}

// The callback receives the address of this function's own parameter, so the receiver must read
// the row during the call and not keep the pointer.
void HelperManager::ReportSnippets(int iRow)
{
    if (m_pfnRefresh != nullptr)
        m_pfnRefresh(m_pUserParam, EHM_SnippetsChanged, &iRow);
}

bool HelperManager::InsertSnippet(const std::string& sText, int iOffset)
{
    // A negative offset therefore puts the caret behind the snippet, as InsertTag defines it.
    return InsertTag(sText, EHM_TagEntry, iOffset);
}

bool HelperManager::GetSnippetsLangsList(std::list<std::string>& lNames)
{
    if (!m_bInitialized)
        return false;
    auto* pSnippets = static_cast<SnippetsInfo*>(SettingsRecord(ESM_Snippets));
    // The lambda captures the local pointer by reference, which holds because LanguagesWith calls
    // it before returning and does not store it.
    return LanguagesWith(lNames, [&](int iLangID) { return pSnippets != nullptr && pSnippets->HasSnippets(iLangID); });
}

bool HelperManager::GetHelpers(const std::string& sLangName, std::map<int, HelperInfo>& mHelpers)
{
    if (!m_bInitialized)
        return false;
    auto* pHelpers = static_cast<HelpersInfo*>(SettingsRecord(ESM_Helpers));
    return pHelpers != nullptr && pHelpers->GetHelpers(LangIdOf(sLangName), mHelpers);
}

bool HelperManager::GetHelpersLangsList(std::list<std::string>& lNames)
{
    if (!m_bInitialized)
        return false;
    auto* pHelpers = static_cast<HelpersInfo*>(SettingsRecord(ESM_Helpers));
    return LanguagesWith(lNames, [&](int iLangID) { return pHelpers != nullptr && pHelpers->HasHelpers(iLangID); });
}

// Shared by the tag, snippet and helper language lists, which differ only in their test. Names
// keep the order in which GetLanguagesNames gives them.
bool HelperManager::LanguagesWith(std::list<std::string>& lNames, const std::function<bool(int)>& fnHas)
{
    // Cleared before the record is looked up, so without a languages record the caller gets an
    // empty list and true, not its old content.
    lNames.clear();
    auto* pLanguages = static_cast<LanguagesInfo*>(SettingsRecord(ESM_Languages));
    if (pLanguages == nullptr)
        return true;
    std::vector<std::string> vNames;
    pLanguages->GetLanguagesNames(vNames);
    for (const std::string& sName : vNames)
        if (fnHas(pLanguages->GetLangId(sName)))
            lNames.push_back(sName);
    return true;
}

bool HelperManager::InsertHelper(EHM_HelperIdentifiers eID, void* pRecord)
{
    if (!m_bInitialized)
        return false;
    // A null record inserts nothing and still counts as success.
    if (pRecord == nullptr)
        return true;
    // The casts from void* check nothing, so eID must match the type of record the caller passes.
    switch (eID)
    {
    case EHM_Link:
        InsertLink(*static_cast<const SInsertLinkInfo*>(pRecord));
        break;
    case EHM_Target:
        InsertTarget(*static_cast<const SInsertTargetInfo*>(pRecord));
        break;
    case EHM_Email:
        InsertEmail(*static_cast<const SInsertEmailInfo*>(pRecord));
        break;
    default:
        break;
    }
    return true;
}

void HelperManager::InsertLink(const SInsertLinkInfo& rInfo)
{
    // sTarget goes in unquoted because it already is a whole attribute with its leading blank, or
    // empty.
    std::string sText = "<a href=\"" + Quoted(rInfo.sUrlToLink) + "\"" + rInfo.sTarget;
    if (!rInfo.sTitle.empty())
        sText += " title=\"" + Quoted(rInfo.sTitle) + "\"";
    sText += StatusPart(rInfo.bShowStatusBarMsg, rInfo.sStatusBarMsg);
    sText += ">" + rInfo.sLinkText + "</a>\r\n";
    // The offset is the full byte length including the line break, so the caret ends up at the
    // start of the next line.
    InsertAtCaret(sText, static_cast<int>(sText.size()));
}

void HelperManager::InsertTarget(const SInsertTargetInfo& rInfo)
{
    // The name top gives 20 bytes: 9 up to the opening quote, 3 for the name, 6 for the rest of
    // the tags and 2 for the line break.
    const std::string sText = "<a name=\"" + Quoted(rInfo.sTargetName) + "\"></a>\r\n";
    InsertAtCaret(sText, static_cast<int>(sText.size()));
}

void HelperManager::InsertEmail(const SInsertEmailInfo& rInfo)
{
    // The href quote stays open here so that the optional subject can still join the address; it
    // is closed just before the status part.
    std::string sText = "<a href=\"mailto:" + Quoted(rInfo.sEmailToLink);
    if (!rInfo.sSubject.empty())
        sText += "?subject=" + Quoted(rInfo.sSubject);
    sText += "\"" + StatusPart(rInfo.bShowStatusBarMsg, rInfo.sStatusBarMsg);
    sText += ">" + rInfo.sLinkText + "</a>\r\n";
    InsertAtCaret(sText, static_cast<int>(sText.size()));
}
