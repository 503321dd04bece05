// Views and the documents of the files they show.
#include "EditorManager.h"

#include "Text/TextBuffer.h"

#include "EditorCommon.h"
#include "ExtraSettings.h"
#include "MainThreadHop.h"
#include "ScintillaConstants.h"

#include <algorithm>
#include <cstring>

namespace
{
// Key definitions freed for the menu's shortcuts: key + modifiers << 16.
constexpr int Key(char cKey, int iModifiers)
{
    return cKey + (iModifiers << 16);
}

constexpr int kFreedKeys[] = {
    Key('A', SCMOD_CTRL),
    Key('D', SCMOD_CTRL),
    Key('D', SCMOD_CTRL | SCMOD_SHIFT),
    Key('F', SCMOD_CTRL | SCMOD_ALT),
    Key('L', SCMOD_CTRL),
    Key('L', SCMOD_CTRL | SCMOD_SHIFT),
    Key('T', SCMOD_CTRL),
    Key('T', SCMOD_CTRL | SCMOD_SHIFT),
    Key('U', SCMOD_CTRL),
    Key('U', SCMOD_CTRL | SCMOD_SHIFT),
    Key('Y', SCMOD_CTRL),
};

struct SMarkerSymbol
{
    int iMarker;
    int iSymbol;
};

constexpr SMarkerSymbol kMarkers[] = {
    {0, SC_MARK_CIRCLE},
    {1, SC_MARK_EMPTY},
    {2, SC_MARK_BACKGROUND},
    {SC_MARKNUM_FOLDER, SC_MARK_BOXPLUS},
    {SC_MARKNUM_FOLDEROPEN, SC_MARK_BOXMINUS},
    {SC_MARKNUM_FOLDERSUB, SC_MARK_VLINE},
    {SC_MARKNUM_FOLDEREND, SC_MARK_BOXPLUSCONNECTED},
    {SC_MARKNUM_FOLDEROPENMID, SC_MARK_BOXMINUSCONNECTED},
    {SC_MARKNUM_FOLDERMIDTAIL, SC_MARK_TCORNER},
    {SC_MARKNUM_FOLDERTAIL, SC_MARK_LCORNER},
};

bool IsWholeTextView(int iEditorID)
{
    return iEditorID == 0 || iEditorID == 1;
}

// A pointer the channel gave that may be handed back to a control.
bool IsDocument(long lDocument)
{
    return lDocument != 0 && lDocument != -1;
}
} // namespace

void* EditorManager::SettingsRecord(ESM_SettingsType eType)
{
    void* pRecord = nullptr;
    if (m_pfnSettings != nullptr)
        m_pfnSettings(m_pUserParam, eType, pRecord);
    return pRecord;
}

SEditorCommonInfo EditorManager::CommonInfo()
{
    auto* pCommon = static_cast<EditorCommon*>(SettingsRecord(ESM_EditorCommon));
    return pCommon != nullptr ? pCommon->GetAllCommon() : SEditorCommonInfo();
}

SEditorInfo* EditorManager::FindView(int iEditorID)
{
    auto it = m_mapViews.find(iEditorID);
    return it == m_mapViews.end() ? nullptr : &it->second;
}

int EditorManager::WindowEditorID(int iInterfaceID, bool bMain)
{
    int iEditorID = -1;
    if (bMain)
        m_pNeighbours->GetMainEditorID(iInterfaceID, iEditorID);
    else
        m_pNeighbours->GetEditor2ID(iInterfaceID, iEditorID);
    return iEditorID;
}

bool EditorManager::SetContentInEditor1(int iInterfaceID, int iFileID, int iLangID, const std::string& sText, bool bFocus,
                                        bool bMakeActive)
{
    int iEditorID = WindowEditorID(iInterfaceID, true);
    return iEditorID != -1 && SetCurStrContent(iEditorID, iFileID, iLangID, sText, bFocus, bMakeActive, EEM_MainEditor);
}

bool EditorManager::SetContentInEditor2(int iInterfaceID, int iFileID, int iLangID, const std::string& sText, bool bFocus,
                                        bool bMakeActive)
{
    int iEditorID = WindowEditorID(iInterfaceID, false);
    return iEditorID != -1 && SetCurStrContent(iEditorID, iFileID, iLangID, sText, bFocus, bMakeActive, EEM_SecondEditor);
}

bool EditorManager::SetCurStrContent(int iEditorID, int iFileID, int iLangID, const std::string& sText, bool bFocus,
                                     bool bMakeActive, EEM_EditorType eType)
{
    if (!m_bInitialized)
        return false;
    LeaveLoad(iEditorID, iFileID);
    FinishLoad(iEditorID);
    if (FindView(iEditorID) == nullptr)
        CreateNewEditor(iEditorID, eType);
    SEditorCommonInfo common = CommonInfo();
    Ask(iEditorID, SCI_SETUNDOCOLLECTION, 0);
    KeepOutgoingDocument(iEditorID, FindView(iEditorID)->iFileID);
    bool bRestored = m_mapDocuments.count(iFileID) != 0;
    ShowDocumentOf(iEditorID, iFileID, eType);
    // A restored document whose text changed meanwhile (reloaded, replaced
    // while hidden) keeps a history that no longer fits its text.
    bool bStaleHistory = bRestored && !DocumentHolds(iEditorID, sText);
    EnableAutocompBox(false, m_iActiveEditorId);
    const bool bLoading = !bRestored && StartLoad(iEditorID, sText, common.bReadOnlyInitial);
    if (!bLoading)
        LoadText(iEditorID, sText);
    if (bStaleHistory)
        Ask(iEditorID, SCI_EMPTYUNDOBUFFER);
    EnableAutocompBox(true, m_iActiveEditorId);
    SetLangId(iEditorID, iLangID);
    FitLineNumberMargin(iEditorID);
    FindView(iEditorID)->iFileID = iFileID;
    if (bLoading)
        LoadOf(iEditorID)->iFileID = iFileID;
    // The focus reaches the view later, through the window's events: the
    // editor is the active one at once, so that what the caller does next
    // (finding a hit, say) goes to it.
    if (bFocus || bMakeActive)
        m_iActiveEditorId = iEditorID;
    if (bFocus)
        Refresh(EEM_FocusEditor, &iEditorID);
    Ask(iEditorID, SCI_SETREADONLY, bLoading || common.bReadOnlyInitial);
    if (bLoading)
        return true;
    Ask(iEditorID, SCI_SETUNDOCOLLECTION, 1);
    if (sText.size() > DocumentLoad::kBackgroundBytes)
        m_pNeighbours->OnWholeTextShown(iEditorID);
    return true;
}

void EditorManager::KeepOutgoingDocument(int iEditorID, int iCurFileID)
{
    if (iCurFileID == -1)
        return;
    auto it = m_mapDocuments.find(iCurFileID);
    if (it != m_mapDocuments.end())
    {
        Ask(iEditorID, SCI_SETDOCPOINTER, 0, it->second);
        return;
    }
    long lDocument = Ask(iEditorID, SCI_GETDOCPOINTER);
    if (!IsDocument(lDocument))
        return;
    m_mapDocuments[iCurFileID] = lDocument;
    Ask(iEditorID, SCI_ADDREFDOCUMENT, 0, lDocument);
}

void EditorManager::ShowDocumentOf(int iEditorID, int iFileID, EEM_EditorType eType)
{
    auto it = m_mapDocuments.find(iFileID);
    if (it != m_mapDocuments.end())
    {
        // The outgoing document may still be shown in the other view.
        Ask(iEditorID, SCI_SETUNDOCOLLECTION, 1);
        Ask(iEditorID, SCI_SETDOCPOINTER, 0, it->second);
        Ask(iEditorID, SCI_SETUNDOCOLLECTION, 0);
        Ask(iEditorID, SCI_SETSCROLLWIDTH, 200);
        return;
    }
    Ask(iEditorID, SCI_SETUNDOCOLLECTION, 1);
    Ask(iEditorID, SCI_SETDOCPOINTER, 0, 0);
    CreateNewEditor(iEditorID, eType);
    Ask(iEditorID, SCI_SETREADONLY, 0);
    Ask(iEditorID, SCI_SETUNDOCOLLECTION, 0);
    Ask(iEditorID, SCI_SETSCROLLWIDTH, 200);
}

bool EditorManager::DocumentHolds(int iEditorID, const std::string& sText)
{
    long lLength = Ask(iEditorID, SCI_GETLENGTH);
    if (lLength < 0 || static_cast<unsigned long>(lLength) != sText.size())
        return false;
    if (lLength == 0)
        return true;
    long lCharacters = Ask(iEditorID, SCI_GETCHARACTERPOINTER);
    if (!IsDocument(lCharacters))
        return false;
    return std::memcmp(reinterpret_cast<const char*>(lCharacters), sText.data(), sText.size()) == 0;
}

void EditorManager::ReplaceText(int iEditorID, const std::string& sText)
{
    if (sText.find('\0') == std::string::npos)
    {
        SetStringScMsg(iEditorID, SCI_SETTEXT, 0, sText);
        return;
    }
    // SCI_SETTEXT stops at the first NUL byte; appending takes a length.
    Ask(iEditorID, SCI_BEGINUNDOACTION);
    SetStringScMsg(iEditorID, SCI_SETTEXT, 0, std::string());
    Ask(iEditorID, SCI_APPENDTEXT, static_cast<long>(sText.size()), reinterpret_cast<long>(sText.data()));
    Ask(iEditorID, SCI_ENDUNDOACTION);
}

// Only the span between the unchanged start and end is replaced, as one step
// the user can undo: the caret, bookmarks and folds outside it stay.
void EditorManager::ReplaceChangedPart(int iEditorID, const std::string& sText)
{
    std::string sOld;
    GetCurStrContent(iEditorID, sOld);
    const size_t nShorter = std::min(sOld.size(), sText.size());
    size_t nStart = 0;
    while (nStart < nShorter && sOld[nStart] == sText[nStart])
        ++nStart;
    size_t nTail = 0;
    while (nTail < nShorter - nStart && sOld[sOld.size() - 1 - nTail] == sText[sText.size() - 1 - nTail])
        ++nTail;
    if (nStart == sOld.size() && nStart == sText.size())
        return;
    // A start or end inside a UTF-8 sequence would leave half a character.
    const auto continuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    while (nStart > 0 && ((nStart < sOld.size() && continuation(sOld[nStart])) ||
                          (nStart < sText.size() && continuation(sText[nStart]))))
        --nStart;
    while (nTail > 0 && (continuation(sOld[sOld.size() - nTail]) || continuation(sText[sText.size() - nTail])))
        --nTail;
    const std::string sMiddle = sText.substr(nStart, sText.size() - nStart - nTail);
    Ask(iEditorID, SCI_BEGINUNDOACTION);
    Ask(iEditorID, SCI_SETTARGETSTART, static_cast<long>(nStart));
    Ask(iEditorID, SCI_SETTARGETEND, static_cast<long>(sOld.size() - nTail));
    Ask(iEditorID, SCI_REPLACETARGET, static_cast<long>(sMiddle.size()), reinterpret_cast<long>(sMiddle.data()));
    Ask(iEditorID, SCI_ENDUNDOACTION);
}

// A file's text goes in without change notices: nobody follows edits while
// a file is shown, and the toolkit would copy the whole text into a wide
// string for each notice.
void EditorManager::LoadText(int iEditorID, const std::string& sText)
{
    long lMask = Ask(iEditorID, SCI_GETMODEVENTMASK);
    Ask(iEditorID, SCI_SETMODEVENTMASK, 0);
    // With room for the edits to come, the first keystrokes do not move the whole text.
    Ask(iEditorID, SCI_ALLOCATE, static_cast<long>(TextBuffer::WithRoomToGrow(sText.size())));
    ReplaceText(iEditorID, sText);
    Ask(iEditorID, SCI_SETMODEVENTMASK, lMask);
}

bool EditorManager::CreateNewEditor(int iEditorID, EEM_EditorType eType)
{
    if (!m_bInitialized)
        return false;
    RefreshWithId(EEM_SetUpEditor, iEditorID);
    InitNewEditor(iEditorID);
    RefreshCommonSetts(iEditorID);
    m_mapViews[iEditorID] = SEditorInfo{iEditorID, -1, -1, eType};
    return true;
}

bool EditorManager::InitNewEditor(int iEditorID)
{
    if (!m_bInitialized)
        return false;
    // A new document is plain bytes; only the control's first one is UTF-8.
    Ask(iEditorID, SCI_SETCODEPAGE, SC_CP_UTF8);
    auto* pSettings = static_cast<ExtraSettings*>(SettingsRecord(ESM_ExtraSettings));
    int iTab = pSettings != nullptr ? pSettings->GetProgramSettingAsInt("TabSpaces") : 4;
    ChangeTabWidth(iEditorID, iTab);
    Ask(iEditorID, SCI_SETADDITIONALSELECTIONTYPING, 1);
    Ask(iEditorID, SCI_SETMULTIPLESELECTION, 1);
    Ask(iEditorID, SCI_SETMULTIPASTE, 1);
    Ask(iEditorID, SCI_SETVIRTUALSPACEOPTIONS, SCVS_RECTANGULARSELECTION);
    Ask(iEditorID, SCI_SETMARGINTYPEN, 0, SC_MARGIN_NUMBER);
    Ask(iEditorID, SCI_SETMARGINSENSITIVEN, 0, 1);
    Ask(iEditorID, SCI_SETMARGINTYPEN, 1, SC_MARGIN_SYMBOL);
    Ask(iEditorID, SCI_SETMARGINMASKN, 1, 7);
    Ask(iEditorID, SCI_SETMARGINWIDTHN, 1, 16);
    Ask(iEditorID, SCI_SETMARGINSENSITIVEN, 1, 0);
    Ask(iEditorID, SCI_SETMARGINTYPEN, 2, SC_MARGIN_SYMBOL);
    Ask(iEditorID, SCI_SETMARGINMASKN, 2, static_cast<long>(SC_MASK_FOLDERS));
    Ask(iEditorID, SCI_SETFOLDFLAGS, 0);
    Ask(iEditorID, SCI_SETEDGECOLUMN, 80);
    Ask(iEditorID, SCI_SETVISIBLEPOLICY, VISIBLE_SLOP | VISIBLE_STRICT, 1);
    Ask(iEditorID, SCI_SETXCARETPOLICY, CARET_SLOP | CARET_STRICT | CARET_EVEN, 1);
    Ask(iEditorID, SCI_SETYCARETPOLICY, CARET_SLOP | CARET_STRICT | CARET_EVEN, 1);
    for (const SMarkerSymbol& marker : kMarkers)
        Ask(iEditorID, SCI_MARKERDEFINE, marker.iMarker, marker.iSymbol);
    for (int iKey : kFreedKeys)
        Ask(iEditorID, SCI_CLEARCMDKEY, iKey);
    Ask(iEditorID, SCI_USEPOPUP, 1);
    Ask(iEditorID, SCI_SETLAYOUTCACHE, SC_CACHE_PAGE);
    // A jump far into a long page styles the text before it in short steps
    // while the window is idle, not in one block before the next paint.
    Ask(iEditorID, SCI_SETIDLESTYLING, SC_IDLESTYLING_TOVISIBLE);
    Ask(iEditorID, SCI_SETBUFFEREDDRAW, 1);
    Ask(iEditorID, SCI_SETMOUSEDWELLTIME, 1000);
    Ask(iEditorID, SCI_SETSCROLLWIDTHTRACKING, 1);
    // Only edits are followed: styling and folding a long page would send
    // an event for each of its lines.
    Ask(iEditorID, SCI_SETMODEVENTMASK, SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT);
    return true;
}

bool EditorManager::HoldsWholeText(int iEditorID)
{
    return m_bInitialized && IsWholeTextView(iEditorID);
}

bool EditorManager::ShowsWholeText(int iEditorID, const std::string& sText)
{
    return HoldsWholeText(iEditorID) && LoadOf(iEditorID) == nullptr && DocumentHolds(iEditorID, sText);
}

bool EditorManager::GetCurStrContent(int iEditorID, std::string& sText)
{
    if (!HoldsWholeText(iEditorID))
        return false;
    FinishLoad(iEditorID);
    // Every byte, NULs included: the project model saves what it reads here.
    long lLength = Ask(iEditorID, SCI_GETLENGTH);
    // No view answered: an empty text here would be saved over the file.
    if (lLength < 0)
        return false;
    if (lLength == 0)
    {
        sText.clear();
        return true;
    }
    // The component's own buffer is copied in one go: it copies its text
    // out byte by byte, which takes a tenth of a second for a 50 MB page.
    const long lBuffer = Ask(iEditorID, SCI_GETCHARACTERPOINTER);
    if (lBuffer != 0 && lBuffer != -1)
    {
        sText.assign(reinterpret_cast<const char*>(lBuffer), static_cast<size_t>(lLength));
        return true;
    }
    sText.resize(static_cast<size_t>(lLength));
    Ask(iEditorID, SCI_GETTEXT, lLength + 1, reinterpret_cast<long>(&sText[0]));
    return true;
}

bool EditorManager::ModifyCurStrContent(int iEditorID, const std::string& sText, bool bFocus, bool bMakeActive)
{
    if (!m_bInitialized || !IsWholeTextView(iEditorID))
        return false;
    FinishLoad(iEditorID);
    SEditorInfo* pView = FindView(iEditorID);
    if (pView == nullptr || pView->iFileID == -1)
        return false;
    ReplaceChangedPart(iEditorID, sText);
    FitLineNumberMargin(iEditorID);
    // The focus reaches the view later, through the window's events: the
    // editor is the active one at once, so that what the caller does next
    // (finding a hit, say) goes to it.
    if (bFocus || bMakeActive)
        m_iActiveEditorId = iEditorID;
    if (bFocus)
        Refresh(EEM_FocusEditor, &iEditorID);
    return true;
}

bool EditorManager::ClearContent(int iEditorID, EEM_EditorType eType)
{
    if (!m_bInitialized)
        return false;
    if (FindView(iEditorID) == nullptr)
        CreateNewEditor(iEditorID, eType);
    EndLoad(iEditorID);
    SetStringScMsg(iEditorID, SCI_SETTEXT, 0, std::string());
    FitLineNumberMargin(iEditorID);
    SetLangId(iEditorID, -1);
    FindView(iEditorID)->iFileID = -1;
    return true;
}

bool EditorManager::ClearContentInEditor1(int iInterfaceID)
{
    int iEditorID = WindowEditorID(iInterfaceID, true);
    return iEditorID != -1 && ClearContent(iEditorID, EEM_MainEditor);
}

bool EditorManager::ClearContentInEditor2(int iInterfaceID)
{
    int iEditorID = WindowEditorID(iInterfaceID, false);
    return iEditorID != -1 && ClearContent(iEditorID, EEM_SecondEditor);
}

bool EditorManager::ClosingFile(int iEditorID, int iFileID)
{
    if (!m_bInitialized)
        return false;
    // The project may have taken the file from the view already.
    const SLoading* pLoading = LoadOf(iEditorID);
    if (pLoading != nullptr && pLoading->iFileID == iFileID)
        EndLoad(iEditorID);
    auto it = m_mapDocuments.find(iFileID);
    if (it == m_mapDocuments.end())
        return true;
    Ask(iEditorID, SCI_RELEASEDOCUMENT, 0, it->second);
    m_mapDocuments.erase(it);
    return true;
}
