// The page bridge and in-place editing.
#include "WebController.h"

#include "EditorBinder.h"
#include "HtmlEntities.h"
#include "IWebEngine.h"
#include "InterfaceBinder.h"
#include "PWebView.h"
#include "PageBridge.h"
#include "PageScript.h"
#include "Paths/Paths.h"
#include "SpecialProtocol.h"
#include "WebEngineLoader.h"
#include "WebRenderBinder.h"

#include <json/reader.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <memory>

namespace
{
using PreviewRules::JsString;

// Carries messages from the page to the editor and runs the editing of one element in place.
// bridgeMessage reads and queues a message, runBridgeCall picks the handler by method name, and a
// double click ends in startEdit once the page agrees. The edit lives in m_bEditable, the tag,
// index and custom id of the element, and its old source in m_sCurNodeHTML; forceOutOfWYSIWYGMode
// or deleteCurrentTag ends it and hands the source to the editor. Steps that ask the page
// something set m_bAwaitingAnswer first, so that actions passed to whenAnswered wait in the queue
// meanwhile.
WebRenderBinder* Preview()
{
    return WebRenderBinder::HasInstance() ? WebRenderBinder::GetThis() : nullptr;
}

// Null while no editor instance exists, so callers test the result before they use it.
EditorBinder* Editor()
{
    return EditorBinder::HasInstance() ? EditorBinder::GetThis() : nullptr;
}

void SetSpellChecking(bool bOn)
{
    // Without a loaded engine the setting is dropped.
    if (IWebEngine* pEngine = WebEngineLoader::Get())
        pEngine->SetSpellChecking(bOn);
}

// "document.getElementsByTagName(T)[n]" as a script expression.
std::string ElementOf(const std::string& sTag, int iIndex)
{
    // The index counts from 0 in document order. An index past the end gives undefined, which the
    // scripts built here test before they read the element.
    return "document.getElementsByTagName(" + JsString(sTag) + ")[" + std::to_string(iIndex) + "]";
}

// The two texts of a JSON array of two strings; false for anything else.
bool ReadTwoTexts(const std::string& sJson, std::string& sFirst, std::string& sSecond)
{
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> pReader(builder.newCharReader());
    Json::Value root;
    std::string sErrors;
    // The type and size tests come before any access to the items, so an object, a longer array or
    // a number among the texts is refused as a whole.
    if (!pReader->parse(sJson.data(), sJson.data() + sJson.size(), &root, &sErrors) || !root.isArray() ||
        root.size() != 2 || !root[0].isString() || !root[1].isString())
        return false;
    // Both outputs are written only after every test has passed: on failure the caller's strings
    // keep what they held.
    sFirst = root[0].asString();
    sSecond = root[1].asString();
    return true;
}

bool NeverEditedInPlace(const std::string& sTag)
{
    // The comparison is case-sensitive and knows only the upper-case names;
    // elementDblClickedWithTag ignores a double click on these inline tags.
    return sTag == "I" || sTag == "U" || sTag == "STRONG" || sTag == "EM" || sTag == "B";
}
} // namespace

// ---- messages from the page ---------------------------------------------------------

void WebController::bridgeMessage(const std::string& sMessageJson)
{
    SBridgeCall call;
    std::string sPath;
    // A message that PageBridge refuses with this token is dropped, and so is one that comes while
    // the main view's address does not resolve to a path. The path itself is not used further.
    if (!PageBridge::Read(sMessageJson, m_sBridgeToken, call) || !SpecialProtocol::PathOfAddress(mainViewAddress(), sPath))
        return;
    // The generation is taken on arrival, not when the call runs: runBridgeCall compares the two
    // to find out whether the page changed while the call was queued.
    const long long iPage = m_pMainScript != nullptr ? m_pMainScript->Generation() : 0;
    whenAnswered([this, call, iPage] { runBridgeCall(call, iPage); });
}

void WebController::runBridgeCall(const SBridgeCall& call, long long iPage)
{
    // Tested again here, as the call may have waited in the queue. A method name that matches none
    // of the branches below does nothing.
    if (m_pMainScript == nullptr)
        return;
    const bool bDoubleClick = call.sMethod == "elementDblClickedWithTag_index_customId_elementId_";
    // A double click queued behind a reload names an element of the page
    // that went: its answer would come from the outgoing page and leave an
    // edit that the new page does not show.
    if (bDoubleClick && iPage != m_pMainScript->Generation())
        return;
    if (call.sMethod == "elementClickedWithTag_index_customId_elementId_")
        elementClickedWithTag(call.sTag, call.iIndex, call.sCustomId, call.sElementId);
    else if (bDoubleClick)
        elementDblClickedWithTag(call.sTag, call.iIndex, call.sCustomId, call.sElementId);
    else if (call.sMethod == "forceOutOfWYSIWYGMode")
        forceOutOfWYSIWYGMode();
    else if (call.sMethod == "deleteCurrentTag")
        deleteCurrentTag();
    else if (call.sMethod == "elementClickedSelectors_focus_")
        elementClickedSelectors(call.sJson, call.iFocus);
    else if (call.sMethod == "elementHighlight_index_")
        elementHighlight(call.sTag, call.iIndex);
    else if (call.sMethod == "didChange")
        webViewDidChange();
}

// ---- clicks ----------------------------------------------------------------------------

void WebController::elementClickedWithTag(const std::string& sTag, int iIndex, const std::string& sCustomId,
                                          const std::string&)
{
    if (m_pMainScript == nullptr)
        return;
    // With no edit open, or with a click on the edited element itself, there is nothing to end:
    // the editor just marks the tag.
    if (!m_bEditable || sCustomId == m_pCurEditCustomID)
    {
        selectTagInEditor(sTag, sCustomId);
        return;
    }
    // A click inside the edited element keeps the edit: its text is longer
    // and holds the clicked element's text.
    m_bAwaitingAnswer = true;
    // The page returns both texts in one JSON array, so one question is enough and quotes or line
    // breaks in the texts survive. A missing element counts as an empty text.
    const std::string sScript = "(function () { var a = " + ElementOf(m_pCurEditTagName, m_iTagIndex) + ", b = " +
                                ElementOf(sTag, iIndex) +
                                "; return JSON.stringify([a ? a.textContent : '', b ? b.textContent : '']); })();";
    m_pMainScript->Ask(sScript, [this, sTag, sCustomId](bool bCurrent, bool, const std::string& sAnswer) {
        m_bAwaitingAnswer = false;
        std::string sEdited;
        std::string sClicked;
        // If the page changed or the edit ended before the answer came, the click is dropped.
        if (bCurrent && m_bEditable)
        {
            // A failed read leaves both strings empty, the size test below then fails, and the
            // edit ends.
            ReadTwoTexts(sAnswer, sEdited, sClicked);
            // With "Hello big world" edited and "big" clicked, 15 is greater than 3 and the text
            // is found, so the edit stays open. Two equal texts do not pass the size test and end
            // it.
            if (sEdited.size() > sClicked.size() && sEdited.find(sClicked) != std::string::npos)
                return runDeferred();
            forceOutOfWYSIWYGMode();
            nextWhenAnswered([this, sTag, sCustomId] { selectTagInEditor(sTag, sCustomId); });
        }
        runDeferred();
    });
}

void WebController::selectTagInEditor(const std::string& sTag, const std::string& sCustomId)
{
    // An empty id gives -1 and "12" gives 12. The id also goes along as text, since atoi turns
    // text that does not start with a number into 0.
    const int iNumber = sCustomId.empty() ? -1 : std::atoi(sCustomId.c_str());
    if (Editor() != nullptr)
        Editor()->HighlightTag(sTag, iNumber, sCustomId);
}

void WebController::elementDblClickedWithTag(const std::string& sTag, int iIndex, const std::string& sCustomId,
                                             const std::string&)
{
    // Only one element is edited at a time: a double click during an edit does not start another.
    if (m_bEditable || NeverEditedInPlace(sTag) || m_pMainScript == nullptr)
        return;
    m_bAwaitingAnswer = true;
    m_pMainScript->Ask(PageScript::Call("IsEditable", {JsString(sTag), std::to_string(iIndex)}),
                       [this, sTag, iIndex, sCustomId](bool bCurrent, bool bOk, const std::string& sAnswer) {
                           m_bAwaitingAnswer = false;
                           // An empty answer and the text "undefined" both count as a refusal.
                           // m_bEditable is tested again because the answer comes later than the
                           // test above.
                           if (bCurrent && bOk && !sAnswer.empty() && sAnswer != "undefined" && !m_bEditable)
                               startEdit(sTag, iIndex, sCustomId);
                           runDeferred();
                       });
}

void WebController::startEdit(const std::string& sTag, int iIndex, const std::string& sCustomId)
{
    // Set before setEditableMode, which passes this very flag on to the preview.
    m_bEditable = true;
    setEditableMode();
    m_pMainScript->Run("window.getSelection().removeAllRanges();");
    // The clicks of the double click sent their selectors first, which may
    // have given the style sheet's editor the keyboard: typing belongs to
    // the element. The toolkit's focus decides where keys go; wx skips a view
    // it still counts as focused when the window heard of no focus change.
    if (m_pWebView != nullptr)
    {
        m_pWebView->SetFocus();
        gtk_widget_grab_focus(GTK_WIDGET(m_pWebView->GetNativeBackend()));
    }
    SetSpellChecking(true);
    // These three fields identify the element for the whole edit: later scripts find it again by
    // tag and index, and clicks are compared with the custom id.
    m_pCurEditTagName = sTag;
    m_pCurEditCustomID = sCustomId;
    m_iTagIndex = iIndex;
    // A change left from an earlier edit must not make this one write back.
    m_bWebViewDidChange = false;
    // Emptied first, so that no source of an earlier element is left if there is no preview. What
    // the preview calls leave here is later handed to the editor as the old source to replace.
    m_sCurNodeHTML.clear();
    if (Preview() != nullptr)
    {
        Preview()->HtmlTagEdited(sCustomId, m_sCurNodeHTML);
        Preview()->PreParseNodeHTML(m_sCurNodeHTML);
    }
    m_pMainScript->Run(PageScript::Call("SetEditable", {JsString(sTag), std::to_string(iIndex), "1", "0",
                                                        JsString(deleteControlBackground())}));
    m_pMainScript->Run(PageScript::Call("Borders", {JsString(sTag), std::to_string(iIndex), "1"}));
}

std::string WebController::deleteControlBackground() const
{
    std::string sFolder;
    Paths::GetResourcesFolder(sFolder);
    // The slash is added only when it is missing, so "/opt/res" and "/opt/res/" both lead to
    // "/opt/res/preview/".
    if (!sFolder.empty() && sFolder.back() != '/')
        sFolder += '/';
    return "url(" + SpecialProtocol::PageAddress(sFolder + "preview/delete_grey_red_18.png") + " ) no-repeat center";
}

void WebController::setEditableMode()
{
    if (Preview() != nullptr)
        Preview()->SetEditable(m_bEditable);
}

// ---- the end of an edit ------------------------------------------------------------------

void WebController::forceOutOfWYSIWYGMode()
{
    // Ends the edit in two steps: the state is reset at once, and the element's new markup is
    // asked from the page and written back by endEditWithHtml when the answer arrives. Without an
    // open edit the call does nothing, so it can be repeated.
    if (m_pMainScript == nullptr)
        return;
    if (!m_bEditable)
        return;
    // Copies, because the fields are cleared below while the scripts and the answer still need the
    // values of this edit.
    const std::string sTag = m_pCurEditTagName;
    const int iIndex = m_iTagIndex;
    const std::string sOldSource = m_sCurNodeHTML;
    const bool bChanged = m_bWebViewDidChange;
    // The outline and the editable state are taken off before outerHTML is asked for, so that the
    // request for the markup follows the clean-up of the element.
    m_pMainScript->Run(PageScript::Call("Borders", {JsString(sTag), std::to_string(iIndex), "0"}));
    m_pMainScript->Run(PageScript::Call("SetEditable", {JsString(sTag), std::to_string(iIndex), "0"}));
    m_bEditable = false;
    setEditableMode();
    SetSpellChecking(false);
    m_sCurNodeHTML.clear();
    m_iTagIndex = -1;
    m_pCurEditCustomID.clear();
    m_pCurEditTagName.clear();
    m_bWebViewDidChange = false;
    m_bAwaitingAnswer = true;
    m_pMainScript->Ask("(function () { var e = " + ElementOf(sTag, iIndex) + "; return e ? e.outerHTML : ''; })();",
                       [this, sOldSource, bChanged](bool bCurrent, bool bOk, const std::string& sHtml) {
                           m_bAwaitingAnswer = false;
                           // An answer from a page that has since gone, or a failed script, writes
                           // nothing back to the source.
                           if (bCurrent && bOk)
                               endEditWithHtml(sHtml, sOldSource, bChanged);
                           runDeferred();
                       });
}

void WebController::endEditWithHtml(const std::string& sHtml, const std::string& sOldSource, bool bChanged)
{
    // The markup is escaped first and prepared by the preview second; the editor gets the result
    // of both steps.
    std::string sNew = HtmlEntities::Escape(sHtml);
    if (Preview() != nullptr)
        Preview()->PreParseNodeHTML(sNew);
    std::string sOld = sOldSource;
    // An edit in which nothing was typed leaves the source alone, even if the page writes the
    // element's markup differently from the source.
    if (bChanged && Editor() != nullptr)
        Editor()->ReplaceCurrentNodeWithEditedNode(sOld, sNew);
}

void WebController::deleteCurrentTag()
{
    if (m_pMainScript == nullptr)
        return;
    // Deletes only the element being edited. Unlike forceOutOfWYSIWYGMode it needs no markup from
    // the page, so everything happens within this call.
    if (!m_bEditable)
        return;
    m_pMainScript->Run(PageScript::Call("Borders", {JsString(m_pCurEditTagName), std::to_string(m_iTagIndex), "0"}));
    m_pMainScript->Run(
        PageScript::Call("SetEditable", {JsString(m_pCurEditTagName), std::to_string(m_iTagIndex), "0", "0"}));
    // The kept source is replaced by an empty string, which removes the element from the editor's
    // text.
    std::string sOld = m_sCurNodeHTML;
    if (Editor() != nullptr)
        Editor()->ReplaceCurrentNodeWithEditedNode(sOld, std::string());
    m_bEditable = false;
    setEditableMode();
    SetSpellChecking(false);
}

// ---- selectors and outlines ------------------------------------------------------------------

void WebController::elementClickedSelectors(const std::string& sJson, int iFocus)
{
    // Clicks during an edit must not move the style sheet's editor away under the user.
    if (m_bEditable)
        return;
    std::list<SClickedSelector> lSelectors = PreviewRules::ParseClickedSelectors(sJson);
    int iEditorId = -1;
    // The active editor is noted before the preview handles the selectors, so that it can be made
    // active again below. -1 stands for none.
    if (iFocus == 0 && Editor() != nullptr && !Editor()->GetActiveEditorID(iEditorId))
        iEditorId = -1;
    if (Preview() != nullptr)
        Preview()->ElementClickedSelectors(lSelectors, iFocus != 0);
    // When the click asks for focus, the editor chosen by the preview's handling stays active, and
    // nothing is restored.
    if (iFocus != 0)
        return;
    if (Editor() != nullptr)
        Editor()->SetActiveEditorID(iEditorId);
    if (InterfaceBinder::HasInstance())
        InterfaceBinder::GetThis()->SetFocusEditor(iEditorId);
}

void WebController::elementHighlight(const std::string& sTag, int iIndex)
{
    // During an edit the outline belongs to the edited element, so other highlights are skipped.
    if (!m_bEditable && m_pMainScript != nullptr)
        m_pMainScript->Run(PageScript::Call("HighlightBordersForNode", {JsString(sTag), std::to_string(iIndex)}));
}

void WebController::highlightDOM(SDOMRangeInfo range)
{
    whenAnswered([this, range] {
        // Tested inside the action, because an edit may have begun or ended while it was queued.
        if (m_bEditable || m_pMainScript == nullptr)
            return;
        const std::string sTag = JsString(range.sTag);
        // The range counts elements from 1 and the page from 0: the third paragraph arrives as 3
        // and is looked up as 2.
        const std::string sIndex = std::to_string(range.iIndex - 1);
        // The selection is set only around the scrolling and removed at the end, so no selected
        // text stays behind; the outline marks the element instead.
        m_pMainScript->Run("(function () { var e = " + ElementOf(range.sTag, range.iIndex - 1) +
                           "; if (!e) return; var r = document.createRange(); r.selectNodeContents(e);"
                           " var s = window.getSelection(); s.removeAllRanges(); s.addRange(r);"
                           " e.scrollIntoView({block: 'center', inline: 'nearest'}); s.removeAllRanges(); })();");
        m_pMainScript->Run(PageScript::Call("HighlightBordersForNode", {sTag, sIndex}));
        m_pMainScript->Run(PageScript::Call("simulateClick", {sTag, sIndex}));
    });
}

void WebController::highlightSelectorInDOM(std::string selector)
{
    whenAnswered([this, selector] {
        // For a page held back for its size, loadHTML would return without loading, and the flag
        // would wait and take effect on some later page.
        if (m_bEditable || heldPageShown())
            return;
        // The highlight takes a reload: resourcesLoaded finds the flag once the page is in,
        // outlines the selector and clears both fields.
        m_sSelector = selector;
        m_bHighlightSelectors = true;
        loadHTML();
    });
}
