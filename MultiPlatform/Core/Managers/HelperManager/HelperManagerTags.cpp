// The tag library: a language's tags, attributes and values from its
// keyword record, built once per language.
#include "HelperManager.h"

#include "LanguageKeywords.h"
#include "LanguagesInfo.h"
#include "LanguagesKeywords.h"

namespace
{
// Decides the form of the insertion text in MakeEntry: the bare key, a tag pair or single tag, or
// a property with its semicolon.
enum EFamily
{
    kPlain,
    kMarkup,
    kStyle,
};

EFamily FamilyOf(int iLangID, LanguagesInfo* pLanguages)
{
    // Id -1 is what LangIdOf gives without a languages record, so it is settled here and not
    // compared with the ids of the names below.
    if (pLanguages == nullptr || iLangID == -1)
        return kPlain;
    for (const char* pName : {"HTML", "HTML 4.01", "HTML 5", "XHTML 1"})
        if (pLanguages->GetLangId(pName) == iLangID)
            return kMarkup;
    for (const char* pName : {"CSS", "CSS 3"})
        if (pLanguages->GetLangId(pName) == iLangID)
            return kStyle;
    return kPlain;
}

std::list<std::string> ValuesOf(const LanguageKeywords& keywords, const std::string& sKey, const std::string& sParam)
{
    std::vector<std::string> vValues;
    keywords.GetAutoCompValuesList(sKey, sParam, vValues);
    return std::list<std::string>(vValues.begin(), vValues.end());
}

// One entry of the tree: its insertion text and node.
std::pair<std::string, STagNode> MakeEntry(const LanguageKeywords& keywords, EFamily eFamily, const std::string& sKey)
{
    STagNode node;
    // A plain entry inserts the key itself, has no attributes and keeps caret offset -1, the end
    // of the text.
    if (eFamily == kPlain)
        return {sKey, node};
    std::string sText;
    if (eFamily == kMarkup)
    {
        bool bSelfClosed = false;
        keywords.IsTagSelfClosed(sKey, bSelfClosed);
        sText = bSelfClosed ? "<" + sKey + " />" : "<" + sKey + "></" + sKey + ">";
        // Adding 2 counts the angle brackets of the opening tag: for div the offset is 5, between
        // <div> and </div>. A self-closed tag such as <br /> has no inside, so its caret goes to
        // the end.
        node.iCursorPos = bSelfClosed ? -1 : static_cast<int>(sKey.size()) + 2;
    }
    else
    {
        sText = sKey + ": ;";
        // Here the 2 stands for the colon and the blank: in "color: ;" the offset is 7, just
        // before the semicolon.
        node.iCursorPos = static_cast<int>(sKey.size()) + 2;
    }
    std::vector<std::string> vParams;
    keywords.GetAutoCompParamsList(sKey, vParams);
    for (const std::string& sParam : vParams)
    {
        SParamNode param;
        param.valuesList = ValuesOf(keywords, sKey, sParam);
        if (eFamily == kMarkup)
        {
            const std::string sAttribute = sParam + "=\"\"";
            // One back from the end is between the quotes: href="" has 7 characters, so the offset
            // is 6.
            param.iCursorPos = static_cast<int>(sAttribute.size()) - 1;
            node.paramsMap[sAttribute] = param;
        }
        else
        {
            node.paramsMap[sParam] = param;
        }
    }
    return {sText, node};
}
} // namespace

int HelperManager::LangIdOf(const std::string& sLangName)
{
    auto* pLanguages = static_cast<LanguagesInfo*>(SettingsRecord(ESM_Languages));
    return pLanguages == nullptr ? -1 : pLanguages->GetLangId(sLangName);
}

bool HelperManager::GetTags(const std::string& sLangName, std::map<std::string, STagNode>& mTags)
{
    if (!m_bInitialized)
        return false;
    return GetTags(LangIdOf(sLangName), mTags);
}

bool HelperManager::GetTags(int iLangID, std::map<std::string, STagNode>& mTags)
{
    if (!m_bInitialized)
        return false;
    // LoadTags runs only for a language that is not cached yet. A failed load leaves no entry
    // behind, so the next request tries again.
    if (m_mTagCache.count(iLangID) == 0 && !LoadTags(iLangID))
        return false;
    // The caller gets a copy and may change it without affecting the cached tree.
    mTags = m_mTagCache[iLangID];
    return true;
}

bool HelperManager::LoadTags(int iLangID)
{
    if (!m_bInitialized)
        return false;
    const EFamily eFamily = FamilyOf(iLangID, static_cast<LanguagesInfo*>(SettingsRecord(ESM_Languages)));
    auto* pAll = static_cast<LanguagesKeywords*>(SettingsRecord(ESM_LanguagesKeywords));
    LanguageKeywords* pKeywords = pAll == nullptr ? nullptr : pAll->GetLanguageKeywords(iLangID);
    if (pKeywords == nullptr)
        return false;
    // The entry is created only after the keywords were found; made any earlier, it would let
    // GetTags take an empty tree for a loaded one.
    std::map<std::string, STagNode>& mTree = m_mTagCache[iLangID];
    mTree.clear();
    std::vector<std::string> vKeys;
    pKeywords->GetAutoCompKeysList(vKeys);
    for (const std::string& sKey : vKeys)
    {
        auto entry = MakeEntry(*pKeywords, eFamily, sKey);
        mTree[entry.first] = entry.second;
    }
    return true;
}

bool HelperManager::GetTagsLangsList(std::list<std::string>& lNames)
{
    if (!m_bInitialized)
        return false;
    auto* pKeywords = static_cast<LanguagesKeywords*>(SettingsRecord(ESM_LanguagesKeywords));
    return LanguagesWith(lNames, [&](int iLangID) { return pKeywords != nullptr && pKeywords->HasKeywords(iLangID); });
}

// The entry type is not read: tags, attributes and values are all inserted alike, as the text
// already has its final form.
bool HelperManager::InsertTag(const std::string& sText, EHM_TagType, int iOffset)
{
    if (!m_bInitialized)
        return false;
    // Turns the tree's offset -1 into the text's byte length, so the editor command gets a real
    // position: "<br />" gives 6.
    InsertAtCaret(sText, iOffset < 0 ? static_cast<int>(sText.size()) : iOffset);
    return true;
}
