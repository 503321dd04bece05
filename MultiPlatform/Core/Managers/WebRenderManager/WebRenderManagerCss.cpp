/*
 * Keeps an index of the CSS rules in the project's style sheets and uses it to link a clicked page
 * element with the rules that style it. ReparseWhenEdited fills the index through ParseCssFile,
 * and lookups and marking read the stored line ranges from it. A click goes from
 * ElementClickedSelectors, which resolves paths to file IDs, through OpenCssFile to MarkSelectors.
 * The file also gathers class, id and tag names from style sheets and related pages and hands them
 * to the editors as completion words. File and editor IDs start at -1 before a lookup, because a
 * neighbour that cannot answer may leave them untouched.
 */
#include "WebRenderManager.h"

#include "RelatedPageNames.h"

#include "CSSParserLib/CSSParser.h"
#include "HTMLParserLib/HTMLParser.h"

#include <algorithm>
#include <cctype>
#include <iostream>

namespace
{
// Appends each name not yet in the list, keeping the order of first appearance.
void AppendNew(std::vector<std::string>& vAll, const std::vector<std::string>& vNew)
{
    for (const std::string& sName : vNew)
    {
        if (std::find(vAll.begin(), vAll.end(), sName) == vAll.end())
            vAll.push_back(sName);
    }
}

// Each item followed by one blank.
std::string JoinWithBlanks(const std::vector<std::string>& vItems)
{
    // The last item gets its blank too: "a" and "b" give "a b ", and an empty list gives an empty
    // text.
    std::string sText;
    for (const std::string& sItem : vItems)
        sText += sItem + " ";
    return sText;
}

bool IsNameByte(char c)
{
    // std::isalnum is undefined for negative values, and a plain char may be negative, so the byte
    // is made unsigned first. Bytes from 0x80 up belong to non-ASCII UTF-8 letters and count as
    // part of a name.
    const unsigned char u = static_cast<unsigned char>(c);
    return std::isalnum(u) != 0 || c == '-' || c == '_' || u >= 0x80;
}

// Whether the key holds the selector, followed by the given text (or at the
// end when it is empty), at a place where no name runs into it from before.
bool ContainsAtNameStart(const std::string& sKey, const std::string& sSelector, const std::string& sFollower)
{
    const std::string sWanted = sSelector + sFollower;
    // The search resumes one byte after a rejected hit. For selector "p" and follower "," in
    // "top,p,a", the hit at 2 fails because "o" stands before it, and the one at 4 passes because
    // "," does.
    for (size_t u = sKey.find(sWanted); u != std::string::npos; u = sKey.find(sWanted, u + 1))
    {
        if (u == 0 || !IsNameByte(sKey[u - 1]))
            return true;
    }
    return false;
}

std::string LowerAsciiWhole(std::string s)
{
    // ASCII letters alone are changed, so UTF-8 sequences stay intact and the result does not
    // depend on the locale.
    for (char& c : s)
    {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}
} // namespace

// Drops leading blanks and tabs, then removes the tabs that are left without putting a blank in
// their place: "\t a\tb" becomes "ab". Inner and trailing blanks stay, and a key of blanks and
// tabs gives an empty string.
std::string TrimTabulationsInKey(const std::string& sKey)
{
    size_t uStart = sKey.find_first_not_of(" \t");
    std::string sOut;
    if (uStart == std::string::npos)
        return sOut;
    for (size_t u = uStart; u < sKey.size(); ++u)
    {
        if (sKey[u] != '\t')
            sOut += sKey[u];
    }
    return sOut;
}

// Cuts the text at its first NUL byte before lowering it, whereas LowerAsciiWhole keeps what
// follows. Without a NUL, find gives npos and substr takes the whole text.
std::string ToLower(const std::string& sText)
{
    return LowerAsciiWhole(sText.substr(0, sText.find('\0')));
}

// Merges the class and id names of the given style sheets into one completion list and refreshes
// the rule index on the way. Paths without a file ID are skipped, and the keywords are sent even
// when no name was found, as two empty texts.
bool WebRenderManager::CssToParse(std::list<std::string>& lPaths)
{
    if (!m_bInitialized)
        return false;
    std::vector<std::string> vClasses;
    std::vector<std::string> vIds;
    for (const std::string& sPath : lPaths)
    {
        int iFileID = -1;
        m_pNeighbours->GetFileID(sPath, iFileID);
        if (iFileID == -1)
            continue;
        std::string sText;
        m_pNeighbours->GetFileContent(iFileID, sText);
        // The names are asked for by path, so the parser must have parsed this text under the same
        // path first.
        m_pCSSParser->Parse(sPath, sText);
        std::vector<std::string> vFileClasses;
        std::vector<std::string> vFileIds;
        m_pCSSParser->GetElementsClassIdByFile(sPath, vFileClasses, vFileIds);
        AppendNew(vClasses, vFileClasses);
        AppendNew(vIds, vFileIds);
        ReparseWhenEdited(iFileID);
    }
    // The names go to the editor of the page, the main one: the active editor
    // is the style sheet's while its unsaved rules are typed, and its
    // language's completion would drop them.
    int iEditorID = -1;
    m_pNeighbours->GetMainEditorID(ActiveInterfaceID(), iEditorID);
    if (iEditorID == -1)
        m_pNeighbours->GetActiveEditorID(iEditorID);
    m_pNeighbours->LoadCssClassIdKeywords(iEditorID, JoinWithBlanks(vClasses), JoinWithBlanks(vIds));
    return true;
}

// Turns the paths into file IDs, dropping unknown ones. The message carries the address of a local
// list, so a receiver must not keep that pointer after Send returns.
bool WebRenderManager::RelatedResourcesToRefreshList(std::list<std::string>& lPaths)
{
    if (!m_bInitialized)
        return false;
    std::list<int> lFileIDs;
    for (const std::string& sPath : lPaths)
    {
        int iFileID = -1;
        m_pNeighbours->GetFileID(sPath, iFileID);
        if (iFileID != -1)
            lFileIDs.push_back(iFileID);
    }
    Send(EWM_RefreshRelatedFilesList, &lFileIDs);
    return true;
}

// Just queues the ID. The page's text is read later, in SendRelatedHtmlStructure, so it is the
// content at that moment that counts.
bool WebRenderManager::LoadRelatedHtmlStructure(std::string&, int iFileID)
{
    if (!m_bInitialized)
        return false;
    m_lRelatedPages.push_back(iFileID);
    return true;
}

bool WebRenderManager::SendRelatedHtmlStructure()
{
    if (!m_bInitialized)
        return false;
    RelatedPageNames names;
    for (int iFileID : m_lRelatedPages)
    {
        std::string sPath;
        std::string sText;
        m_pNeighbours->GetFileName(iFileID, sPath);
        m_pNeighbours->GetFileContent(iFileID, sText);
        names.AddPage(*m_pHTMLParser, sPath, sText);
    }
    return SendRelatedPages(names);
}

// Ends a round of related pages, whether the names were gathered by SendRelatedHtmlStructure or by
// another caller. Tags are sorted in a copy, while classes and ids go out in the order names holds
// them.
bool WebRenderManager::SendRelatedPages(RelatedPageNames& names)
{
    if (!m_bInitialized)
        return false;
    const int iInterfaceID = ActiveInterfaceID();
    int iMainEditorID = -1;
    int iActiveEditorID = -1;
    m_pNeighbours->GetMainEditorID(iInterfaceID, iMainEditorID);
    m_pNeighbours->GetActiveEditorID(iActiveEditorID);
    // The page list is sent when the active editor is not the main one. If neither ID could be
    // found, both are still -1 and no list goes out.
    if (iActiveEditorID != iMainEditorID)
        Send(EWM_LoadCssRelatedFilesList, &m_lRelatedPages);
    std::vector<std::string> vTags = names.Tags();
    std::sort(vTags.begin(), vTags.end());
    m_pNeighbours->LoadHTMLClassIdAndTagsKeywords(iActiveEditorID, JoinWithBlanks(names.Classes()), JoinWithBlanks(names.Ids()),
                                                  JoinWithBlanks(vTags));
    // Emptied last, because the message above carries this list's address. Without it the next
    // round would send these pages again.
    m_lRelatedPages.clear();
    return true;
}

bool WebRenderManager::ReloadRelatedFilesControl(bool bResources)
{
    if (!m_bInitialized)
        return false;
    bool bFlag = bResources;
    Send(EWM_ReloadRelatedFilesList, &bFlag);
    return true;
}

// Stores the clicked element's selectors, opens one of their style sheets and scrolls to the first
// selector that has a rule there. If no selector belongs to a known file, it returns true and
// opens nothing.
bool WebRenderManager::ElementClickedSelectors(std::list<SClickedSelector>& lSelectors, bool bFocus)
{
    if (!m_bInitialized)
        return false;
    m_lClickedSelectors = lSelectors;
    // Makes OpenCssFile do its work even when the same file is chosen again, since the new
    // selectors need new marks.
    m_iShowedCssFile = -1;
    GetCssIdsFromSelectors();
    if (m_lCssFilesOfClickedElement.empty())
        return true;
    const int iInterfaceID = ActiveInterfaceID();
    int iEditor2ID = -1;
    int iShownFile = -1;
    m_pNeighbours->GetEditor2ID(iInterfaceID, iEditor2ID);
    m_pNeighbours->GetShowedCssFile(iInterfaceID, iShownFile);
    const bool bShownListed = std::find(m_lCssFilesOfClickedElement.begin(), m_lCssFilesOfClickedElement.end(), iShownFile) !=
                              m_lCssFilesOfClickedElement.end();
    // Staying on the file already shown avoids a needless switch. With files 4 and 7 listed, a
    // shown 7 is kept, while a shown 9 gives way to 4.
    const int iChosen = bShownListed ? iShownFile : m_lCssFilesOfClickedElement.front();
    OpenCssFile(iChosen, bFocus);
    auto found = m_mCssSelectors.find(iChosen);
    if (found == m_mCssSelectors.end())
        return true;
    for (const SClickedSelector& clicked : m_lClickedSelectors)
    {
        if (clicked.iFileID != iChosen)
            continue;
        const SSelectorInfo* pRule = MatchingRule(found->second, clicked.sSelector);
        if (pRule != nullptr)
        {
            m_pNeighbours->GoToLineNotFocus(iEditor2ID, pRule->iStartLine);
            break;
        }
    }
    return true;
}

// A repeated call for the same file returns early, so a changed bFocus has no effect then. The
// file is shown before it is marked, because the marked line numbers belong to the new file and go
// to the second editor.
bool WebRenderManager::OpenCssFile(int iFileID, bool bFocus)
{
    if (!m_bInitialized)
        return false;
    if (iFileID == m_iShowedCssFile)
        return true;
    m_iShowedCssFile = iFileID;
    m_pNeighbours->OnShowFile(ActiveInterfaceID(), iFileID, bFocus, false);
    MarkSelectors(iFileID);
    return true;
}

bool WebRenderManager::MarkSelectors(int iFileID)
{
    if (!m_bInitialized)
        return false;
    int iEditor2ID = -1;
    m_pNeighbours->GetEditor2ID(ActiveInterfaceID(), iEditor2ID);
    // Old marks and open folds go before the index is looked up, so a file without indexed rules
    // does not keep the marks of the previous click.
    m_pNeighbours->RemoveAllRulesMarkers(iEditor2ID);
    m_pNeighbours->FoldAll(iEditor2ID);
    auto found = m_mCssSelectors.find(iFileID);
    if (found == m_mCssSelectors.end())
        return true;
    for (const SClickedSelector& clicked : m_lClickedSelectors)
    {
        if (clicked.iFileID != iFileID)
            continue;
        const SSelectorInfo* pRule = MatchingRule(found->second, clicked.sSelector);
        if (pRule == nullptr)
            continue;
        m_pNeighbours->MarkRule(iEditor2ID, pRule->iStartLine, pRule->iEndLine);
        m_pNeighbours->ExpandLine(iEditor2ID, pRule->iStartLine);
    }
    return true;
}

// Scans the rules instead of looking the key up, because stored keys keep the case of ids: "#MyId"
// must match "#MYID". The returned pointer leads into the index and is invalid once ParseCssFile
// clears that file's rules.
const SSelectorInfo* WebRenderManager::MatchingRule(const SCssFileSelectors& file, const std::string& sSelector) const
{
    const std::string sWanted = ToLower(sSelector);
    for (const auto& rule : file.mRules)
    {
        if (ToLower(TrimTabulationsInKey(rule.first)) == sWanted)
            return &rule.second;
    }
    return nullptr;
}

// Writes the file ID into each stored selector and lists the distinct IDs in order of first
// appearance, so the front one belongs to the first selector with a known file.
bool WebRenderManager::GetCssIdsFromSelectors()
{
    if (!m_bInitialized)
        return false;
    m_lCssFilesOfClickedElement.clear();
    for (SClickedSelector& clicked : m_lClickedSelectors)
    {
        clicked.iFileID = -1;
        m_pNeighbours->GetFileID(clicked.sCssPath, clicked.iFileID);
        if (clicked.iFileID != -1 && std::find(m_lCssFilesOfClickedElement.begin(), m_lCssFilesOfClickedElement.end(),
                                               clicked.iFileID) == m_lCssFilesOfClickedElement.end())
            m_lCssFilesOfClickedElement.push_back(clicked.iFileID);
    }
    return true;
}

// Returns false and sends no message when the parser finds no selector at the clicked place.
bool WebRenderManager::CSSSelectorCLicked(int iLine, int iPosition, int iColumn)
{
    if (!m_bInitialized)
        return false;
    int iFileID = -1;
    m_pNeighbours->GetEditor2FileID(ActiveInterfaceID(), iFileID);
    std::string sText;
    m_pNeighbours->GetFileContent(iFileID, sText);
    std::string sSelector;
    m_pCSSParser->GetCSSSelectorCLicked(sText, iLine, iPosition, iColumn, sSelector);
    if (sSelector.empty())
        return false;
    std::cout << sSelector << std::endl;
    Send(EWM_HighlightSelectorInDOM, &sSelector);
    return true;
}

// Returns true even when nothing matches, so the caller must test iFileID for -1. A key matches
// when it equals the selector, or holds it at a name start followed by "," or ":", so "a" finds
// "a:hover".
bool WebRenderManager::FindSelectorInLoadedCssFilesList(std::string sSelector, int& iFileID)
{
    if (!m_bInitialized)
        return false;
    iFileID = -1;
    const std::string sWanted = LowerAsciiWhole(sSelector);
    for (const auto& file : m_mCssSelectors)
    {
        for (const auto& rule : file.second.mRules)
        {
            const std::string sKey = LowerAsciiWhole(rule.first);
            if (sKey == sWanted || ContainsAtNameStart(sKey, sWanted, ",") || ContainsAtNameStart(sKey, sWanted, ":"))
            {
                iFileID = file.first;
                return true;
            }
        }
    }
    return true;
}

// True says that the manager is initialised, not that the selector was found.
bool WebRenderManager::GetTextOfSelectorInFile(std::string sSelector, int iFileID, std::string& sText, int& iLine)
{
    if (!m_bInitialized)
        return false;
    std::string sContent;
    m_pNeighbours->GetFileContent(iFileID, sContent);
    m_pCSSParser->GetTextOfSelector(sContent, sSelector, sText, iLine);
    return true;
}

// Rebuilds one file's rules in a single pass, counting lines from 0. The stored start is the line
// of the opening brace, not of the selector: "h1\n{\n}" gives start 1 and end 2. A selector that
// occurs twice keeps the range of its last rule. The edit stamp in the entry is left alone.
bool WebRenderManager::ParseCssFile(int iFileID)
{
    if (!m_bInitialized)
        return false;
    SCssFileSelectors& entry = m_mCssSelectors[iFileID];
    entry.mRules.clear();
    std::string sText;
    m_pNeighbours->GetFileContent(iFileID, sText);
    bool bInComment = false;
    bool bCollecting = true;
    bool bInRuleBody = false;
    int iLine = 0;
    int iRuleStart = -1;
    std::string sSelector;
    const size_t uSize = sText.size();
    for (size_t u = 0; u < uSize; ++u)
    {
        const char c = sText[u];
        const char n = u + 1 < uSize ? sText[u + 1] : '\0';
        if (c == '/' && n == '*')
        {
            bInComment = true;
            ++u;
        }
        else if (c == '*' && n == '/')
        {
            bInComment = false;
            ++u;
        }
        else if (!bInComment && c == '{')
        {
            bInRuleBody = true;
            bCollecting = false;
            iRuleStart = iLine;
        }
        else if (!bInComment && c == '}')
        {
            entry.mRules[NormalizeSelector(sSelector)] = SSelectorInfo{iRuleStart, iLine};
            sSelector.clear();
            bCollecting = true;
            bInRuleBody = false;
            iRuleStart = -1;
        }
        else if (c == '\r' || c == '\n')
        {
            // Counts "\r\n" once, at its "\n", and a lone "\r" or "\n" once as well. Breaks inside
            // comments count too, or later rules would get wrong lines.
            if (c == '\n' || n != '\n')
                ++iLine;
            // A line break parts names as a blank does. The double blank left by "\r\n" is folded
            // by NormalizeSelector.
            if (bCollecting && !bInComment)
                sSelector += ' ';
        }
        else if (!bInComment && bCollecting && !bInRuleBody)
            sSelector += c;
    }
    return true;
}

// Builds the index key: outer blanks go, runs of blanks become one, and ASCII letters are lowered
// except from a "#" to the next blank. "  DIV.Big   #MyId P " becomes "div.big #MyId p".
std::string WebRenderManager::NormalizeSelector(const std::string& sSelector) const
{
    if (!m_bInitialized)
        return std::string();
    const size_t uStart = sSelector.find_first_not_of(' ');
    if (uStart == std::string::npos)
        return std::string();
    const size_t uEnd = sSelector.find_last_not_of(' ');
    std::string sKey;
    bool bInId = false;
    for (size_t u = uStart; u <= uEnd; ++u)
    {
        char c = sSelector[u];
        if (c == ' ')
        {
            bInId = false;
            // The loop starts on a non-blank, so sKey holds at least one character when the first
            // blank arrives, and back() is valid.
            if (sKey.back() == ' ')
                continue;
        }
        else if (c == '#')
            bInId = true;
        else if (!bInId && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        sKey += c;
    }
    return sKey;
}

// Refreshes the index for the whole batch first, then renders at most once, and just when some
// entry has bSaveFile set.
bool WebRenderManager::OnCssSaved(std::map<int, SSaveFile>& mFiles)
{
    if (!m_bInitialized)
        return false;
    bool bRender = false;
    for (const auto& entry : mFiles)
    {
        const int iFileID = entry.first;
        if (iFileID == -1)
            continue;
        bRender = bRender || entry.second.bSaveFile;
        ReparseWhenEdited(iFileID);
    }
    if (bRender)
        RenderActiveDocument(ActiveInterfaceID(), true);
    return true;
}

// Parses a file that is not indexed yet or whose edit time is newer than its stamp. With stamp 10,
// a time of 10 is skipped and 12 is parsed. If no time can be had, it stays 0, which still lets a
// new file in.
void WebRenderManager::ReparseWhenEdited(int iFileID)
{
    long lLastEdit = 0;
    m_pNeighbours->GetFileLastModificationDate(iFileID, lLastEdit);
    auto found = m_mCssSelectors.find(iFileID);
    if (found == m_mCssSelectors.end() || found->second.lLastEdit < lLastEdit)
    {
        // Creates the entry if needed and stamps it. ParseCssFile then clears the rules but not
        // the stamp.
        m_mCssSelectors[iFileID].lLastEdit = lLastEdit;
        ParseCssFile(iFileID);
    }
}

// Looks up without parsing: nullptr means the file is not indexed yet. The manager keeps ownership
// of the entry.
const SCssFileSelectors* WebRenderManager::IndexedCssFile(int iFileID) const
{
    auto found = m_mCssSelectors.find(iFileID);
    return found == m_mCssSelectors.end() ? nullptr : &found->second;
}
