// The view options, switched for one view or for all, and the engines'
// lists that come from outside.
#include "EditorManager.h"

#include "AutoCompletionP.h"
#include "EditorCommon.h"
#include "ScintillaConstants.h"

// A missing EditorCommon record counts as both switches on, so highlighting and folding stay
// enabled until stored options say otherwise. The results of the two calls are dropped; true means
// just that the manager was initialised.
bool EditorManager::RefreshMixedSetts(int iEditorID)
{
    if (!m_bInitialized)
        return false;
    auto* pCommon = static_cast<EditorCommon*>(SettingsRecord(ESM_EditorCommon));
    EnableSyntaxHighlighting(pCommon == nullptr || pCommon->GetSyntaxEnable(), iEditorID);
    EnableFolding(pCommon == nullptr || pCommon->GetFoldEnable(), iEditorID);
    return true;
}

bool EditorManager::RefreshCommonSetts(int iEditorID)
{
    if (!m_bInitialized)
        return false;
    // One copy of the options serves all the calls below, so the view is set from a single
    // consistent state.
    const SEditorCommonInfo info = CommonInfo();
    ShowLineNumbers(info.bLineNumberEnable, iEditorID);
    Ask(iEditorID, SCI_SETVIEWEOL, info.bDisplayEOLEnable);
    Ask(iEditorID, SCI_SETINDENTATIONGUIDES, info.bIndentGuideEnable);
    Ask(iEditorID, SCI_SETEDGEMODE, info.bLongLineNumberOnEnable ? EDGE_LINE : 0);
    ShowWhiteSpace(info.bWhiteSpaceEnable, iEditorID);
    Ask(iEditorID, SCI_SETOVERTYPE, info.bOverTypeInitial);
    Ask(iEditorID, SCI_SETREADONLY, info.bReadOnlyInitial);
    Ask(iEditorID, SCI_SETWRAPMODE, info.bWrapModeInitial ? SC_WRAP_WORD : 0);
    // The scrollbar is the opposite of wrapping: wrapped lines fit the view's width and leave
    // nothing to scroll sideways to.
    Ask(iEditorID, SCI_SETHSCROLLBAR, !info.bWrapModeInitial);
    return true;
}

bool EditorManager::RefreshAllEditorSettings()
{
    if (!m_bInitialized)
        return false;
    // The map's key is the editor id. Results of the single refreshes are ignored, so one view's
    // failure does not keep the others from being refreshed.
    for (const auto& view : m_mapViews)
    {
        RefreshCommonSetts(view.first);
        RefreshMixedSetts(view.first);
        RefreshLangSetts(view.first);
    }
    return true;
}

bool EditorManager::ShowLineNumbers(bool bShow, int iEditorID)
{
    if (!m_bInitialized)
        return false;
    // Margin 0 carries the numbers. Width 0 is also the mark of a hidden margin, which
    // FitLineNumberMargin reads back before it resizes.
    Ask(iEditorID, SCI_SETMARGINWIDTHN, 0, bShow ? LineNumberWidth(iEditorID) : 0);
    return true;
}

// The width of the widest number the document has, never narrower than five
// digits, so that short files keep a steady margin.
int EditorManager::LineNumberWidth(int iEditorID)
{
    long lLines = Ask(iEditorID, SCI_GETLINECOUNT);
    std::string sWidest = "_99999";
    // One more 9 is added for each digit beyond five: 99999 lines keep "_99999", 100000 lines give
    // "_999999", and 1234567 lines give two extra digits. A negative answer for the count skips
    // the loop and leaves the five-digit minimum.
    for (long l = 100000; l <= lLines && l > 0; l *= 10)
        sWidest += '9';
    // Measured in the line number style, because the margin is drawn in that font and not in the
    // text's. The string must live until the call returns, as its bare pointer is passed.
    return static_cast<int>(Ask(iEditorID, SCI_TEXTWIDTH, STYLE_LINENUMBER, reinterpret_cast<long>(sWidest.c_str())));
}

bool EditorManager::OnLinesChanged(int iEditorID)
{
    if (!m_bInitialized)
        return false;
    FitLineNumberMargin(iEditorID);
    return true;
}

// A hidden margin stays hidden.
void EditorManager::FitLineNumberMargin(int iEditorID)
{
    long lWidth = Ask(iEditorID, SCI_GETMARGINWIDTHN, 0);
    if (lWidth <= 0)
        return;
    long lFit = LineNumberWidth(iEditorID);
    // A width that could not be measured is ignored, and an unchanged one is not sent again.
    if (lFit > 0 && lFit != lWidth)
        Ask(iEditorID, SCI_SETMARGINWIDTHN, 0, lFit);
}

bool EditorManager::ShowLineNumbersAll(bool bShow)
{
    if (!m_bInitialized)
        return false;
    for (const auto& view : m_mapViews)
        ShowLineNumbers(bShow, view.first);
    return true;
}

bool EditorManager::ShowWhiteSpace(bool bShow, int iEditorID)
{
    if (!m_bInitialized)
        return false;
    // The flag goes out as 0 or 1, and 1 is Scintilla's mode for white space that is visible
    // everywhere.
    Ask(iEditorID, SCI_SETVIEWWS, bShow, 0);
    return true;
}

bool EditorManager::ShowWhiteSpaceAll(bool bShow)
{
    if (!m_bInitialized)
        return false;
    for (const auto& view : m_mapViews)
        ShowWhiteSpace(bShow, view.first);
    return true;
}

// The new state is not looked at: switching on closes an open list just as switching off does.
// m_bOwnList picks the way, an event for the manager's own list or a cancel for the component's.
bool EditorManager::EnableAutoCompletion(bool, int iEditorID)
{
    if (!m_bInitialized)
        return false;
    // The switch itself is the stored option; here the open list closes.
    if (m_bOwnList)
        RefreshWithId(EEM_HideAutoComp, iEditorID);
    else
        Ask(iEditorID, SCI_AUTOCCANCEL);
    return true;
}

bool EditorManager::EnableAutoCompletionAll(bool bOn)
{
    if (!m_bInitialized)
        return false;
    for (const auto& view : m_mapViews)
        EnableAutoCompletion(bOn, view.first);
    return true;
}

bool EditorManager::EnableAutocompBox(bool bEnable, int iEditorID)
{
    if (!m_bInitialized)
        return false;
    auto* pCommon = static_cast<EditorCommon*>(SettingsRecord(ESM_EditorCommon));
    const SEditorInfo* pView = FindView(iEditorID);
    AutoCompletionP* pEngine = pView != nullptr ? GetEngine(pView->iLangID) : nullptr;
    // The engine is found through the view's language id. With completion switched off in the
    // options the engine is not told anything, not even to disable its box; an unknown view is
    // passed over too, and true is still returned.
    if ((pCommon == nullptr || pCommon->GetAutoCompEnable()) && pEngine != nullptr)
        pEngine->EnableAutocompBox(bEnable);
    return true;
}

bool EditorManager::ChangeTabWidth(int iEditorID, int iWidth)
{
    if (!m_bInitialized)
        return false;
    // Tab width and indent are kept equal so that one indent step is one tab character: with width
    // 4, two steps are 8 columns, stored as two tabs. Changing one without the other would mix
    // tabs and spaces in the indentation.
    Ask(iEditorID, SCI_SETTABWIDTH, iWidth);
    Ask(iEditorID, SCI_SETUSETABS, 1);
    Ask(iEditorID, SCI_SETTABINDENTS, 1);
    Ask(iEditorID, SCI_SETBACKSPACEUNINDENTS, 1);
    Ask(iEditorID, SCI_SETINDENT, iWidth);
    return true;
}

bool EditorManager::SetLexerScProperty(int iEditorID, const std::string& sName, const std::string& sValue)
{
    if (!m_bInitialized)
        return false;
    // Both strings are handed over as C strings, so anything behind an embedded null character is
    // lost.
    Ask(iEditorID, SCI_SETPROPERTY, reinterpret_cast<long>(sName.c_str()), reinterpret_cast<long>(sValue.c_str()));
    return true;
}

bool EditorManager::LoadCssClassIdKeywords(int iEditorID, const std::string& sClasses, const std::string& sIDs)
{
    if (!m_bInitialized)
        return false;
    const SEditorInfo* pView = FindView(iEditorID);
    AutoCompletionP* pEngine = pView != nullptr ? GetEngine(pView->iLangID) : nullptr;
    // Without a view or an engine for its language the lists are dropped, and the caller still
    // gets true.
    if (pEngine != nullptr)
        pEngine->SetCssClassIDs(sClasses, sIDs);
    return true;
}

bool EditorManager::LoadHTMLClassIdAndTagsKeywords(int iEditorID, const std::string& sClasses, const std::string& sIDs,
                                                   const std::string& sTags)
{
    if (!m_bInitialized)
        return false;
    const SEditorInfo* pView = FindView(iEditorID);
    AutoCompletionP* pEngine = pView != nullptr ? GetEngine(pView->iLangID) : nullptr;
    // As with the CSS lists, true does not prove that an engine took them. The tags travel in the
    // same call as the classes and ids.
    if (pEngine != nullptr)
        pEngine->SetHTMLClassIDsAndPresentTags(sClasses, sIDs, sTags);
    return true;
}
