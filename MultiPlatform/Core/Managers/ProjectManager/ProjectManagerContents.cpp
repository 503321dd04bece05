/*
 * Keeps the texts of files and works out their language. The newest text may sit in a content
 * record or still in an editor: an edit only notes the editor's ID, and TakeEditedText fetches the
 * text when it is needed, so sText must not be read before that. Several file nodes can share one
 * content, which is why the modified flag lives on the content and is announced for each sharing
 * node. Detection starts from the extension, reads the text only for HTML and CSS, and stores its
 * result on the content.
 */
#include "ProjectManager.h"

#include "CSSParserLib/CSSParser.h"
#include "HTMLParserLib/HTMLParser.h"
#include "LanguagesInfo.h"

#include <algorithm>
#include <cctype>
#include <ctime>

namespace
{
const int kPreviewDelayMs = 500;

bool IsOneOf(const std::string& sName, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* p) { return sName == p; });
}

// These names are looked up in the language settings and compared again in IsHtmlFile, so a name
// changed here must change there too. A missing or unlisted doctype gives plain "HTML".
const char* LanguageOfDoctype(EDoc eDoc)
{
    switch (eDoc)
    {
    case EDoc_Transitional:
    case EDoc_Strict:
    case EDoc_Frameset:
    case EDoc_Loose:
        return "HTML 4.01";
    case EDoc_Html:
        return "HTML 5";
    case EDoc_Xhtml:
        return "XHTML 1";
    default:
        return "HTML";
    }
}

// The part of a page that may hold its doctype: what comes before its first
// element, comments included. Reading only that keeps detection quick on a
// big page.
std::string BeforeFirstElement(const std::string& sText)
{
    // In "<!DOCTYPE html><!-- <b> --><html>" the "<" at 0 is followed by "!", so the search moves
    // on. The one at 15 opens a comment, which is skipped with the "<b>" inside it. "<html" then
    // ends the scan, and all the text before it is returned.
    size_t u = 0;
    while ((u = sText.find('<', u)) != std::string::npos)
    {
        if (sText.compare(u, 4, "<!--") == 0)
        {
            // The search starts after the four opening characters, so the opener's own dashes
            // cannot close the comment. With an unclosed comment the whole text is returned.
            u = sText.find("-->", u + 4);
            if (u == std::string::npos)
                break;
            continue;
        }
        // The cast matters for UTF-8 text: isalpha is undefined for negative values, which a plain
        // char above 127 can give.
        if (u + 1 < sText.size() && std::isalpha(static_cast<unsigned char>(sText[u + 1])))
            return sText.substr(0, u);
        ++u;
    }
    return sText;
}
} // namespace

void ProjectManager::CreateParsers()
{
    // Frees any earlier parsers, so a second call does not leak them.
    DeleteParsers();
    m_pHTMLParser = new HTMLParser();
    m_pHTMLParser->Init();
    m_pCSSParser = new CSSParser();
    m_pCSSParser->Init();
}

// The pointers are cleared so that a repeated call does no harm, and ParseLangInfo can tell that
// no parser is there.
void ProjectManager::DeleteParsers()
{
    delete m_pHTMLParser;
    m_pHTMLParser = nullptr;
    delete m_pCSSParser;
    m_pCSSParser = nullptr;
}

SFileContent* ProjectManager::ContentOfFile(int iFileID)
{
    SFile* pFile = FindFile(iFileID);
    return pFile != nullptr ? FindFileContent(pFile->iFileContentID) : nullptr;
}

bool ProjectManager::LoadFileContentByFileContentID(int iFileContentID)
{
    SFileContent* pContent = FindFileContent(iFileContentID);
    if (pContent == nullptr || m_pFileSystemHelper == nullptr)
        return false;
    // A loaded text is not read from disk again, as that would throw away unsaved changes. It is
    // only brought up to date from its editor.
    if (pContent->bLoaded)
    {
        TakeEditedText(*pContent);
        return true;
    }
    // The file is read into locals, so a failed read leaves the content as it was, still marked
    // not loaded.
    STextForm form;
    std::string sText;
    if (!m_pFileSystemHelper->LoadFile(pContent->sPath, sText, form))
        return false;
    pContent->sText = std::move(sText);
    pContent->textForm = form;
    pContent->bLoaded = true;
    return true;
}

bool ProjectManager::LoadFileContent(int iFileID)
{
    SFile* pFile = FindFile(iFileID);
    if (pFile == nullptr)
        return false;
    if (LoadFileContentByFileContentID(pFile->iFileContentID))
        return true;
    bool bInternal = false;
    std::string sPath;
    // A file of the internal project that cannot be read also loses its entry among the recent
    // files. The load still counts as failed.
    if (IsFileInInternalProject(iFileID, bInternal) && bInternal && GetNodePath(iFileID, pFile->nodeType, sPath))
        RemoveRecentFile(sPath);
    return false;
}

bool ProjectManager::SetFileContent(int iFileID, const std::string& sText)
{
    SFileContent* pContent = ContentOfFile(iFileID);
    if (pContent == nullptr)
        return false;
    // The link to the editor is cut here and by the -1 below. Otherwise a later TakeEditedText
    // would put the editor's older text over the one being set. The modified flag is left alone;
    // ModifyFileContent takes care of that.
    ForgetTextInEditor(*pContent);
    pContent->sText = sText;
    pContent->bLoaded = true;
    pContent->iEditingEditorID = -1;
    return true;
}

bool ProjectManager::ClearFileContent(int iFileID)
{
    SFileContent* pContent = ContentOfFile(iFileID);
    if (pContent == nullptr)
        return false;
    ForgetTextInEditor(*pContent);
    pContent->sText.clear();
    // Marked as not loaded, so the next request reads the file from disk instead of returning the
    // empty text.
    pContent->bLoaded = false;
    pContent->iEditingEditorID = -1;
    return true;
}

bool ProjectManager::GetFileContent(int iFileID, std::string& sText)
{
    if (ContentOfFile(iFileID) == nullptr)
        return false;
    // The result of the load is not passed on: true means that the file has a content, not that
    // its text could be read.
    LoadFileContent(iFileID);
    // The load may have dropped a recent entry but never the content.
    CopyCurrentText(*ContentOfFile(iFileID), sText);
    return true;
}

// Never reads the disk. It gives the text if the model holds one, and otherwise the path, from
// which the caller can read the file; bHeld tells which of the two was filled in.
bool ProjectManager::GetFileTextOrPath(int iFileID, std::string& sText, std::string& sPath, bool& bHeld)
{
    SFileContent* pContent = ContentOfFile(iFileID);
    if (pContent == nullptr)
        return false;
    TakeEditedText(*pContent);
    bHeld = pContent->bLoaded && CopyCurrentText(*pContent, sText);
    if (!bHeld)
        sPath = pContent->sPath;
    return true;
}

bool ProjectManager::GetModifiedTexts(std::map<std::string, std::string>& mTexts)
{
    if (!m_bInitialised)
        return false;
    // The set is cleaned up lazily: IDs whose content is gone or no longer modified are removed
    // here, during the walk. Erase returns the next element, so the iterator is advanced by hand
    // only for entries that stay.
    for (auto it = m_setModifiedContentIDs.begin(); it != m_setModifiedContentIDs.end();)
    {
        SFileContent* pContent = FindFileContent(*it);
        if (pContent == nullptr || !pContent->bModified)
        {
            it = m_setModifiedContentIDs.erase(it);
            continue;
        }
        // Indexing the map creates the entry before the text is copied, so a failed copy has to
        // remove it; an empty text would look like an emptied page.
        if (!CopyCurrentText(*pContent, mTexts[pContent->sPath]))
            mTexts.erase(pContent->sPath);
        ++it;
    }
    return true;
}

// A page being typed in is copied once, straight from its editor into the
// caller's buffer: the project's own copy waits until the project needs it.
bool ProjectManager::GetFileContent(const std::string& sPath, std::string& sText)
{
    auto it = m_mapPathToFileContent.find(sPath);
    if (it == m_mapPathToFileContent.end())
    {
        sText.clear();
        return false;
    }
    // Relies on the path map holding only IDs of existing contents, as the pointer is used without
    // a test.
    const SFileContent* pContent = FindFileContent(it->second);
    const int iEditorID = pContent->iEditingEditorID;
    // The editor counts only if it still shows this content. If any of the three conditions fails,
    // the text comes from the model or the disk below.
    if (iEditorID != -1 && EditorShows(iEditorID, *pContent) && m_pNeighbours->GetEditorText(iEditorID, sText))
        return true;
    LoadFileContentByFileContentID(it->second);
    CopyCurrentText(*FindFileContent(it->second), sText);
    return true;
}

bool ProjectManager::GetMainEditorID(int iInterfaceID, int& iEditorID)
{
    const SInterface* pInterface = FindInterface(iInterfaceID);
    if (!m_bInitialised || pInterface == nullptr)
        return false;
    iEditorID = pInterface->iMainEditorID;
    return true;
}

bool ProjectManager::GetEditor2ID(int iInterfaceID, int& iEditorID)
{
    const SInterface* pInterface = FindInterface(iInterfaceID);
    if (!m_bInitialised || pInterface == nullptr)
        return false;
    iEditorID = pInterface->iEditor2ID;
    return true;
}

bool ProjectManager::GetMainEditorDocument(int iInterfaceID, std::string& sPath, std::string& sText)
{
    int iEditorID = -1;
    int iFileID = -1;
    if (!GetMainEditorID(iInterfaceID, iEditorID) || !m_pNeighbours->GetEditorFileID(iEditorID, iFileID))
        return false;
    SFileContent* pContent = ContentOfFile(iFileID);
    if (pContent == nullptr)
        return false;
    // Loaded first, so that a page not yet read from disk has a text to copy.
    LoadFileContent(iFileID);
    sPath = pContent->sPath;
    CopyCurrentText(*pContent, sText);
    return true;
}

void ProjectManager::StampLastEdit(SFileContent& content)
{
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    content.iEditDay = local.tm_mday;
    // The C library counts months from 0 and years from 1900, so a tm_mon of 2 is stored as 3 and
    // a tm_year of 124 as 2024.
    content.iEditMonth = local.tm_mon + 1;
    content.iEditYear = local.tm_year + 1900;
    content.iEditHour = local.tm_hour;
    content.iEditMinute = local.tm_min;
    content.iEditSecond = local.tm_sec;
    content.tLastEdit = t;
}

// The text stays in the editor: a big page is not copied on every key. It
// is taken from there when it is needed (a save, the preview, a switch of
// the editor to another file).
void ProjectManager::TakeEditedText(SFileContent& content)
{
    const int iEditorID = content.iEditingEditorID;
    // Nothing to fetch if no edit is waiting, or if the content is marked as keeping its text in
    // the editor.
    if (iEditorID == -1 || content.bTextInEditor)
        return;
    // Cleared before the fetch and whether or not it happens, so one edit is taken at most once
    // and a stale editor is not asked again.
    content.iEditingEditorID = -1;
    // An editor that shows another file by now has no newer text to give.
    if (EditorShows(iEditorID, content))
        m_pNeighbours->GetEditorText(iEditorID, content.sText);
}

void ProjectManager::MarkModified(int iInterfaceID, int iFileID, SFileContent& content)
{
    // Recorded even if the flag is already set, so that GetModifiedTexts can find the content. The
    // refresh below runs only on the change to modified, which spares the interface a message for
    // each key typed.
    m_setModifiedContentIDs.insert(FindFile(iFileID)->iFileContentID);
    if (content.bModified)
        return;
    content.bModified = true;
    RefreshModifyState(iInterfaceID, iFileID, true);
}

void ProjectManager::TakeEditedTexts()
{
    std::set<int> setEdited;
    // Swapped out first, so the shared set is empty before any text is taken and the loop walks a
    // set that nothing else can change.
    setEdited.swap(m_setEditedContentIDs);
    for (const int iContentID : setEdited)
    {
        if (SFileContent* pContent = FindFileContent(iContentID))
            TakeEditedText(*pContent);
    }
}

bool ProjectManager::OnCurTextModified(int iEditorID)
{
    if (!m_bInitialised || !m_bTrackChanges)
        return false;
    int iInterfaceID = -1;
    int iFileID = -1;
    // The results of these two calls are not tested: on failure the IDs stay at -1, and the
    // lookups below then turn the edit away.
    m_pNeighbours->GetActiveInterfaceID(iInterfaceID);
    m_pNeighbours->GetEditorFileID(iEditorID, iFileID);
    SFileContent* pContent = ContentOfFile(iFileID);
    int iMainEditorID = -1;
    // An editor whose text cannot be read leaves the content as it was.
    if (pContent == nullptr || !GetMainEditorID(iInterfaceID, iMainEditorID) ||
        !m_pNeighbours->EditorHoldsText(iEditorID))
        return false;
    pContent->iEditingEditorID = iEditorID;
    m_setEditedContentIDs.insert(FindFile(iFileID)->iFileContentID);
    // Without this, a later load would read the file from disk over what was typed. The text
    // itself is not copied here, only the editor's ID is kept.
    pContent->bLoaded = true;

    // The preview takes the page's text when it shows it.
    std::string sPagePath = pContent->sPath;
    // An edit in another editor, such as a style sheet beside its page, refreshes the page shown
    // in the main editor. If the main editor holds no known file, the path passed on is empty.
    if (iEditorID != iMainEditorID)
    {
        int iPageID = -1;
        m_pNeighbours->GetEditorFileID(iMainEditorID, iPageID);
        const SFileContent* pPage = ContentOfFile(iPageID);
        sPagePath = pPage != nullptr ? pPage->sPath : std::string();
    }
    m_pNeighbours->RenderDocDelayed(iInterfaceID, sPagePath, kPreviewDelayMs, iEditorID == iMainEditorID);

    StampLastEdit(*pContent);
    MarkModified(iInterfaceID, iFileID, *pContent);
    return true;
}

bool ProjectManager::ModifyFileContent(int iFileID, const std::string& sText)
{
    int iInterfaceID = -1;
    SFileContent* pContent = ContentOfFile(iFileID);
    if (!m_bInitialised || pContent == nullptr || !m_pNeighbours->GetActiveInterfaceID(iInterfaceID) ||
        FindInterface(iInterfaceID) == nullptr)
        return false;
    // The model gets the new text first, so that showing the file again below works from it and
    // not from the old one.
    SetFileContent(iFileID, sText);
    StampLastEdit(*pContent);
    MarkModified(iInterfaceID, iFileID, *pContent);
    int iEditor1File = -1;
    int iEditor2File = -1;
    m_pNeighbours->GetEditor1FileID(iInterfaceID, iEditor1File);
    m_pNeighbours->GetEditor2FileID(iInterfaceID, iEditor2File);
    const SInterface* pWindow = FindInterface(iInterfaceID);
    // Copied, because the calls in the loop act on these same files and could change the list
    // being walked.
    const std::list<int> lSharing = pContent->lFileIDs;
    for (int iSharingID : lSharing)
    {
        // Only nodes shown in one of the active window's two editors need their display replaced;
        // the others share the content already updated above.
        if (iSharingID != iEditor1File && iSharingID != iEditor2File)
            continue;
        // The replacement is an edit the user can take back; showing the file
        // again then finds the editor's text unchanged and keeps its history.
        m_pNeighbours->ModifyEditorText(iSharingID == iEditor1File ? pWindow->iMainEditorID : pWindow->iEditor2ID,
                                        sText);
        ChangeShowedFile(iInterfaceID, iSharingID, true, true, true);
    }
    return true;
}

// Only announces the state: the flag on the content is the caller's to set, as MarkModified does
// beforehand. Each node sharing the content gets its own message, since each has its own ID in the
// interface.
bool ProjectManager::RefreshModifyState(int iInterfaceID, int iFileID, bool bModified)
{
    SFileContent* pContent = ContentOfFile(iFileID);
    if (FindInterface(iInterfaceID) == nullptr || pContent == nullptr)
        return false;
    const std::list<int> lSharing = pContent->lFileIDs;
    for (int iSharingID : lSharing)
    {
        SChangeModifyState state;
        state.iInterfaceID = iInterfaceID;
        state.iFileID = iSharingID;
        state.bModified = bModified;
        SendToInterface(EPM_ChangeModifyState, &state);
        m_pNeighbours->SetBookmarkImage(iSharingID);
    }
    m_pNeighbours->RefreshOpenFilesDialog();
    return true;
}

bool ProjectManager::SetFileLang(int iFileID)
{
    SFileContent* pContent = ContentOfFile(iFileID);
    if (pContent == nullptr)
        return false;
    // Detection runs once per content. A result of -1 is not remembered as final, so a file
    // without a known language is tried again on the next call.
    if (pContent->iLangID != -1)
        return true;
    int iLangID = -1;
    std::string sName;
    std::string sShortName;
    const int iContentID = pContent->iFileContentID;
    ParseLangInfo(iContentID, iLangID, sName, sShortName);
    // Detection may load the text; the record stays where it is.
    pContent = FindFileContent(iContentID);
    pContent->iLangID = iLangID;
    pContent->sLangName = sName;
    pContent->sLangShortName = sShortName;
    return true;
}

bool ProjectManager::ParseLangInfo(int iFileContentID, int& iLangID, std::string& sLangName, std::string& sShortName)
{
    iLangID = -1;
    sLangName.clear();
    sShortName.clear();
    void* pRecord = nullptr;
    SFileContent* pContent = FindFileContent(iFileContentID);
    // A failure shows as an ID of -1 with empty names, not in the result, which is true on each
    // path.
    if (pContent == nullptr || !m_pNeighbours->GetSettingsInfo(ESM_Languages, pRecord) || pRecord == nullptr)
        return true;
    auto* pLanguages = static_cast<LanguagesInfo*>(pRecord);
    const std::string sPath = pContent->sPath;
    iLangID = pLanguages->GetLangIdByExtension(sPath);
    const int iHtmlID = pLanguages->GetLangId("HTML");
    // The first test matters when "HTML" is not in the settings: both IDs would be -1, and a file
    // of unknown type would pass as a page.
    if (iLangID != -1 && iLangID == iHtmlID)
    {
        // Stays EDoc_None if the text cannot be loaded or parsed, so such a page is still taken as
        // plain "HTML".
        EDoc eDoc = EDoc_None;
        std::string sRead;
        const std::string* pText = LoadFileContentByFileContentID(iFileContentID) ? CurrentText(*pContent, sRead) : nullptr;
        if (pText != nullptr && m_pHTMLParser != nullptr && m_pHTMLParser->Parse(sPath, BeforeFirstElement(*pText)))
        {
            if (!m_pHTMLParser->GetDoctypeByFile(sPath, eDoc))
                eDoc = EDoc_None;
        }
        // A strict doctype asks for "HTML 4.01". If the settings do not list that language, the
        // page keeps the plain HTML ID instead of losing its language.
        int iChosen = pLanguages->GetLangId(LanguageOfDoctype(eDoc));
        iLangID = iChosen != -1 ? iChosen : iHtmlID;
    }
    else if (iLangID != -1 && iLangID == pLanguages->GetLangId("CSS"))
    {
        std::string sRead;
        const std::string* pText = LoadFileContentByFileContentID(iFileContentID) ? CurrentText(*pContent, sRead) : nullptr;
        // The whole sheet is parsed here, not just its start, as CSS has no doctype to name its
        // version. The ID changes only if the parser reports CSS 3 and the settings list it.
        if (pText != nullptr && m_pCSSParser != nullptr && m_pCSSParser->Parse(sPath, *pText) && m_pCSSParser->IsCSS3(sPath))
        {
            const int iCss3ID = pLanguages->GetLangId("CSS 3");
            if (iCss3ID != -1)
                iLangID = iCss3ID;
        }
    }
    LanguageInfo info;
    if (iLangID != -1 && pLanguages->GetLanguageInfo(iLangID, info))
    {
        sLangName = info.LangName;
        sShortName = info.ShortName;
    }
    return true;
}

// May load and parse the file on the first call, through SetFileLang. On false, bAnswer is left
// untouched.
bool ProjectManager::IsHtmlFile(int iFileID, bool& bAnswer)
{
    if (!SetFileLang(iFileID))
        return false;
    bAnswer = IsOneOf(ContentOfFile(iFileID)->sLangName, {"HTML", "HTML 4.01", "HTML 5", "XHTML 1"});
    return true;
}

bool ProjectManager::IsPreviewableFile(int iFileID, bool& bAnswer)
{
    return IsHtmlFile(iFileID, bAnswer);
}

bool ProjectManager::IsCssFile(int iFileID, bool& bAnswer)
{
    if (!SetFileLang(iFileID))
        return false;
    bAnswer = IsOneOf(ContentOfFile(iFileID)->sLangName, {"CSS", "CSS 3"});
    return true;
}

bool ProjectManager::GetFileLangID(int iFileID, int& iLangID)
{
    if (!SetFileLang(iFileID))
        return false;
    iLangID = ContentOfFile(iFileID)->iLangID;
    return true;
}

// The cheap variant of GetFileLangID: without a stored language it goes by the extension alone,
// never loads the text, and does not store its guess, so full detection can still run later.
bool ProjectManager::GetFileNameLangID(int iFileID, int& iLangID)
{
    const SFileContent* pContent = ContentOfFile(iFileID);
    if (pContent == nullptr)
        return false;
    iLangID = pContent->iLangID;
    void* pRecord = nullptr;
    if (iLangID == -1 && m_pNeighbours->GetSettingsInfo(ESM_Languages, pRecord) && pRecord != nullptr)
        iLangID = static_cast<LanguagesInfo*>(pRecord)->GetLangIdByExtension(pContent->sPath);
    return true;
}

// Reports only what is stored. Before detection has run, that can be an ID of -1.
bool ProjectManager::GetLangInfo(int iFileID, int& iLangID, std::string& sLangName, std::string& sShortName)
{
    const SFileContent* pContent = ContentOfFile(iFileID);
    if (pContent == nullptr)
        return false;
    iLangID = pContent->iLangID;
    sLangName = pContent->sLangName;
    sShortName = pContent->sLangShortName;
    return true;
}

bool ProjectManager::GetFileImageFlag(int iFileID, bool& bImage)
{
    const SFileContent* pContent = ContentOfFile(iFileID);
    if (pContent == nullptr)
        return false;
    bImage = pContent->bImage;
    return true;
}
