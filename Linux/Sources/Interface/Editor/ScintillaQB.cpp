#include "ScintillaQB.h"

#include "MenuShortcuts.h"

#include "DropPlan.h"
#include "EditorDropTarget.h"
#include "KeyRules.h"
#include "MacKeys.h"
#include "EditorBinder.h"
#include "HelperBinder.h"
#include "InterfaceBinder.h"
#include "ProjectBinder.h"
#include "ToolTip.h"
#include "ReferenceBinder.h"
#include "WebRenderBinder.h"

#include <gdk/gdk.h>
#include <algorithm>
#include <chrono>
#include <wx/dnd.h>
#include <wx/settings.h>

namespace
{
// The margin the editor manager draws the fold boxes in.
constexpr int kFoldMargin = 2;

// How often a view holding input asks whether its page has loaded.
constexpr int kHeldInputPollMs = 5;

// The text before a view far into a long page is styled in idle turns of
// this much time, and so many lines at a time within a turn.
constexpr auto kStyleTurn = std::chrono::milliseconds(4);
constexpr int kStyleStepLines = 400;

// The binder when the core has created it, else null.
template <class TBinder> TBinder* Binder()
{
    return TBinder::HasInstance() ? TBinder::GetThis() : nullptr;
}

// The component's events the core hears of, with their codes.
const struct
{
    const wxEventTypeTag<wxStyledTextEvent>* pType;
    int iCode;
} kNotifications[] = {
    {&wxEVT_STC_CHARADDED, ScintillaQB::ENT_CharAdded},
    {&wxEVT_STC_ROMODIFYATTEMPT, ScintillaQB::ENT_ModifyAttemptReadOnly},
    {&wxEVT_STC_UPDATEUI, ScintillaQB::ENT_UpdateUI},
    {&wxEVT_STC_MODIFIED, ScintillaQB::ENT_Modified},
    {&wxEVT_STC_MARGINCLICK, ScintillaQB::ENT_MarginClick},
    {&wxEVT_STC_DWELLSTART, ScintillaQB::ENT_DwellStart},
    {&wxEVT_STC_DWELLEND, ScintillaQB::ENT_DwellEnd},
    {&wxEVT_STC_HOTSPOT_CLICK, ScintillaQB::ENT_HotspotClick},
    {&wxEVT_STC_CALLTIP_CLICK, ScintillaQB::ENT_CallTipClick},
    {&wxEVT_STC_AUTOCOMP_SELECTION, ScintillaQB::ENT_AutoCompSelection},
    {&wxEVT_STC_DO_DROP, ScintillaQB::ENT_Drop},
};
} // namespace

ScintillaQB::ScintillaQB(wxWindow* pParent) : wxStyledTextCtrl(pParent, wxID_ANY), m_heldTimer(this)
{
    SetSelBackground(true, wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    // The toolkit never reports dropped files to the component, so the view
    // takes drops itself.
    SetDropTarget(new EditorDropTarget(*this));
    BindHooks();
}

namespace
{
// Only a move of the focus to another control of the editor's own window
// deactivates it: while another window has the focus the editor stays the
// active one, so that the code reference window inserts at its caret. Where
// the focus went is known once the move is over; an editor that took it has
// already reported itself active, so it reports again after this one.
void ReportFocusLeft(ScintillaQB& editor)
{
    wxWindow* pFocus = wxWindow::FindFocus();
    if (pFocus == nullptr || pFocus == &editor || wxGetTopLevelParent(pFocus) != wxGetTopLevelParent(&editor))
        return;
    editor.focusChanged(false);
    if (auto* pOther = dynamic_cast<ScintillaQB*>(pFocus))
        pOther->focusChanged(true);
}
} // namespace

void ScintillaQB::BindHooks()
{
    // Bound handlers run before the control's own event table.
    Bind(wxEVT_KEY_DOWN, &ScintillaQB::OnKeyDown, this);
    Bind(wxEVT_CHAR, &ScintillaQB::OnChar, this);
    Bind(wxEVT_LEFT_DOWN,
         [this](wxMouseEvent& event)
         {
             if (heldForLoad(event))
             {
                 SetFocus();
                 return;
             }
             mouseDownHandled(event);
             event.Skip();
         });
    const auto holdOrSkip = [this](wxMouseEvent& event)
    {
        if (!heldForLoad(event))
            event.Skip();
    };
    Bind(wxEVT_LEFT_UP, holdOrSkip);
    Bind(wxEVT_LEFT_DCLICK, holdOrSkip);
    Bind(wxEVT_TIMER, &ScintillaQB::OnHeldTimer, this, m_heldTimer.GetId());
    Bind(wxEVT_SET_FOCUS,
         [this](wxFocusEvent& event)
         {
             event.Skip();
             focusChanged(true);
         });
    Bind(wxEVT_KILL_FOCUS,
         [this](wxFocusEvent& event)
         {
             event.Skip();
             CallAfter([this] { ReportFocusLeft(*this); });
         });
    for (const auto& entry : kNotifications)
        Bind(*entry.pType, &ScintillaQB::OnNotification, this);
}

int ScintillaQB::NotificationCode(wxEventType type)
{
    for (const auto& entry : kNotifications)
        if (*entry.pType == type)
            return entry.iCode;
    return 0;
}

void ScintillaQB::OnNotification(wxStyledTextEvent& event)
{
    event.Skip();
    sendNotificationFromEditor(NotificationCode(event.GetEventType()), event);
}

bool ScintillaQB::ProcessEvent(wxEvent& event)
{
    if (event.GetEventType() == wxEVT_PAINT)
        m_pendingRedraw = wxRect();
    m_bClientSizeKnown = false;
    ++m_iEventDepth;
    const bool bProcessed = (event.GetEventType() == wxEVT_IDLE && StyleTowardsView(static_cast<wxIdleEvent&>(event))) ||
                            wxStyledTextCtrl::ProcessEvent(event);
    --m_iEventDepth;
    m_bClientSizeKnown = false;
    return bProcessed;
}

void ScintillaQB::DoGetClientSize(int* piWidth, int* piHeight) const
{
    if (!m_bClientSizeKnown)
    {
        wxStyledTextCtrl::DoGetClientSize(&m_clientSize.x, &m_clientSize.y);
        m_bClientSizeKnown = m_iEventDepth > 0;
    }
    if (piWidth != nullptr)
        *piWidth = m_clientSize.x;
    if (piHeight != nullptr)
        *piHeight = m_clientSize.y;
}

void ScintillaQB::SetScrollbar(int iOrient, int iPos, int iThumb, int iRange, bool bRefresh)
{
    m_bClientSizeKnown = false;
    wxStyledTextCtrl::SetScrollbar(iOrient, iPos, iThumb, iRange, bRefresh);
    m_bClientSizeKnown = false;
}

// A part of the view already waiting to be painted is not asked for again;
// the largest part asked for is remembered.
void ScintillaQB::Refresh(bool bEraseBackground, const wxRect* pRect)
{
    const wxRect client(GetClientSize());
    const wxRect area = pRect != nullptr ? client.Intersect(*pRect) : client;
    if (m_bColourising)
    {
        // Passed on one request behind: the last one, the whole view asked
        // for after the styling whatever it changed, is left out.
        const wxRect previous = m_heldRedraw;
        m_heldRedraw = area;
        m_bColourising = false;
        Refresh(bEraseBackground, &previous);
        m_bColourising = true;
        return;
    }
    if (area.IsEmpty() || m_pendingRedraw.Contains(area))
        return;
    if (IsShownOnScreen() && (m_pendingRedraw.IsEmpty() || area.Contains(m_pendingRedraw)))
        m_pendingRedraw = area;
    wxStyledTextCtrl::Refresh(bEraseBackground, pRect);
}

// The lexer's styling asks to redraw each range whose styles or fold levels
// it changed; a typed key's styling thus redraws its line, not the view.
wxIntPtr ScintillaQB::colourise(wxUIntPtr uStart, wxIntPtr iEnd)
{
    m_bColourising = true;
    m_heldRedraw = wxRect();
    const wxIntPtr iResult = SendMsg(kColourise, uStart, iEnd);
    m_bColourising = false;
    m_heldRedraw = wxRect();
    return iResult;
}

// The editor styles what lies before the view in idle turns of 20 ms each,
// which a busy machine stretches past what a user notices; this styles the
// same text in shorter turns, leaving the editor's own turn nothing to do.
// False when the view's text is styled, or the styling does not advance;
// a view not on the screen is styled when it is painted, as before.
bool ScintillaQB::StyleTowardsView(wxIdleEvent& event)
{
    if (!IsShownOnScreen())
        return false;
    const int iGoal = StyledGoal();
    int iStyled = GetEndStyled();
    if (iStyled >= iGoal)
        return false;
    const auto begin = std::chrono::steady_clock::now();
    do
    {
        const int iNextLine = LineFromPosition(iStyled) + kStyleStepLines;
        const int iEnd = iNextLine >= GetLineCount() ? iGoal : std::min(iGoal, PositionFromLine(iNextLine));
        colourise(static_cast<wxUIntPtr>(iStyled), iEnd);
        const int iNow = GetEndStyled();
        if (iNow <= iStyled)
            return false;
        iStyled = iNow;
    } while (iStyled < iGoal && std::chrono::steady_clock::now() - begin < kStyleTurn);
    event.RequestMore();
    return true;
}

// The end of the last line the view shows.
int ScintillaQB::StyledGoal()
{
    const int iLastLine = DocLineFromVisible(GetFirstVisibleLine() + LinesOnScreen());
    return iLastLine + 1 >= GetLineCount() ? GetLength() : PositionFromLine(iLastLine + 1);
}

// What waited to be painted moves with the text.
void ScintillaQB::ScrollWindow(int iDx, int iDy, const wxRect* pRect)
{
    m_pendingRedraw = wxRect();
    wxStyledTextCtrl::ScrollWindow(iDx, iDy, pRect);
}

bool ScintillaQB::heldForLoad(const wxEvent& event)
{
    if (m_vHeldInput.empty())
    {
        EditorBinder* pEditor = Binder<EditorBinder>();
        if (pEditor == nullptr || !pEditor->OnInputWhileLoading(m_iEditorId))
            return false;
        pEditor->GetFileID(m_iEditorId, m_iHeldFileId);
        m_heldTimer.Start(kHeldInputPollMs);
    }
    m_vHeldInput.emplace_back(event.Clone());
    return true;
}

void ScintillaQB::OnHeldTimer(wxTimerEvent&)
{
    EditorBinder* pEditor = Binder<EditorBinder>();
    if (pEditor != nullptr && pEditor->OnInputWhileLoading(m_iEditorId))
        return;
    m_heldTimer.Stop();
    replayHeldInput();
}

// Input typed for a page that another file has replaced in the view by now
// is not typed into that file.
void ScintillaQB::replayHeldInput()
{
    std::vector<std::unique_ptr<wxEvent>> vHeld;
    vHeld.swap(m_vHeldInput);
    int iFileId = -1;
    EditorBinder* pEditor = Binder<EditorBinder>();
    if (pEditor == nullptr || !pEditor->GetFileID(m_iEditorId, iFileId) || iFileId != m_iHeldFileId)
        return;
    for (size_t i = 0; i < vHeld.size(); ++i)
    {
        wxEvent& event = *vHeld[i];
        const bool bHandled = ProcessWindowEvent(event);
        const bool bCharFollows = i + 1 < vHeld.size() && vHeld[i + 1]->GetEventType() == wxEVT_CHAR;
        if (event.GetEventType() == wxEVT_KEY_DOWN && !bHandled && !bCharFollows)
            typeCharacterOf(static_cast<const wxKeyEvent&>(event));
    }
}

// What the toolkit does after a key press nobody handled: the key's
// character is typed. A held press had no character event after it.
void ScintillaQB::typeCharacterOf(const wxKeyEvent& keyDown)
{
    wxKeyEvent typed(keyDown);
    typed.SetEventType(wxEVT_CHAR);
    const wxUint32 uRaw = keyDown.GetRawKeyCode();
    const wxChar cTyped = uRaw != 0 ? static_cast<wxChar>(gdk_keyval_to_unicode(uRaw)) : keyDown.GetUnicodeKey();
    if (cTyped == 0 || cTyped == WXK_NONE)
        return;
    typed.m_uniChar = cTyped;
    typed.m_keyCode = cTyped < WXK_DELETE ? static_cast<int>(cTyped) : WXK_NONE;
    ProcessWindowEvent(typed);
}

// Keys without a character, and Ctrl combinations, are judged when pressed;
// a key that types a character is judged by that character, so that each
// keystroke meets the rules once whatever the keyboard layout.
void ScintillaQB::OnKeyDown(wxKeyEvent& event)
{
    if (heldForLoad(event))
        return;
    // Undo, Cut, Copy, Paste and the rest go through the menu to the core,
    // not to the component's own key map.
    if (MenuShortcuts::sendToMenuBar(this, event))
        return;
    const int iModifiers = event.GetModifiers();
    int iKey = MacKeys::FromWxKeyCode(event.GetKeyCode(), (iModifiers & wxMOD_SHIFT) != 0);
    const bool bCtrl = (iModifiers & wxMOD_CONTROL) != 0;
    if (iKey == 0 && bCtrl && event.GetKeyCode() > WXK_SPACE && event.GetKeyCode() < WXK_DELETE)
        iKey = event.GetKeyCode();
    const bool bJudgedHere = iKey != 0 && (bCtrl || MacKeys::TypesNoCharacter(event.GetKeyCode()));
    if (!bJudgedHere || !keyDownHandled(iKey, iModifiers))
        event.Skip();
}

void ScintillaQB::OnChar(wxKeyEvent& event)
{
    if (heldForLoad(event))
        return;
    const wxChar cKey = event.GetUnicodeKey();
    const bool bJudged = (event.GetModifiers() & wxMOD_CONTROL) != 0 || MacKeys::TypesNoCharacter(event.GetKeyCode());
    const bool bTypes = !bJudged && cKey != WXK_NONE;
    if (bTypes && keyDownHandled(static_cast<int>(cKey), event.GetModifiers()))
        return;
    EditorBinder* pEditor = Binder<EditorBinder>();
    bool bStepped = false;
    if (bTypes && cKey == '}' && pEditor != nullptr && pEditor->StepOverInsertedBrace(m_iEditorId, bStepped) && bStepped)
        return;
    // The component types the character next: a tag name edited together
    // with its partner gets the partner's caret first.
    if (bTypes && pEditor != nullptr)
        pEditor->StartEditSimul(m_iEditorId, static_cast<int>(cKey));
    event.Skip();
}

bool ScintillaQB::keyDownHandled(int iKey, int iModifiers)
{
    SKeyState state;
    state.bListShown = m_bAutoCompleteActive;
    state.bListClicked = m_bListClicked;
    // The answer counts the terminating zero.
    state.bSelection = SendMsg(2161 /* SCI_GETSELTEXT */, 0, 0) >= 2;
    return CarryOut(DecideKey(iKey, iModifiers, state), iKey);
}

bool ScintillaQB::CarryOut(const SKeyDecision& decision, int iKey)
{
    EditorBinder* pEditor = Binder<EditorBinder>();
    bool bConsumed = decision.bConsumed;
    switch (decision.eAction)
    {
    case EKA_GeneralRule:
        if (pEditor != nullptr && pEditor->CheckEditSimul(m_iEditorId, '>') && iKey == '>')
            pEditor->RemoveEditSimul(m_iEditorId);
        break;
    case EKA_MoveSelection: moveSelection(decision.iArgument); break;
    case EKA_SelectAutoComp: selectAutoComp(); break;
    case EKA_SelectMultipleAutoComp: selectMultipleAutoComp(); break;
    case EKA_HideAutoComp: hideAutoComp(); break;
    case EKA_ProcessTextModifiedForced: processTextModifiedForced(); break;
    default:
        if (pEditor != nullptr)
            bConsumed = CallEditor(*pEditor, decision);
        break;
    }
    return bConsumed;
}

bool ScintillaQB::CallEditor(EditorBinder& editor, const SKeyDecision& decision)
{
    switch (decision.eAction)
    {
    case EKA_IdClassTooltip: editor.CheckIdClassTooltip(m_iEditorId); break;
    case EKA_CheckEditSimul: editor.CheckEditSimul(m_iEditorId, decision.iArgument); break;
    case EKA_AddQuotes:
    {
        bool bHandled = false;
        editor.AddQuotes(m_iEditorId, static_cast<char>(decision.iArgument), bHandled);
        return bHandled;
    }
    case EKA_MoveBlockRight: editor.MoveBlockRight(); break;
    case EKA_MoveBlockLeft: editor.MoveBlockLeft(); break;
    case EKA_RapidSelectionUp: editor.RapidSelectionUp(); break;
    case EKA_RapidSelectionDown: editor.RapidSelectionDown(); break;
    default: break;
    }
    return decision.bConsumed;
}

void ScintillaQB::processTextModifiedForced()
{
    if (EditorBinder* pEditor = Binder<EditorBinder>())
        pEditor->ProcessTextModified(true);
}

bool ScintillaQB::mouseDownHandled(wxMouseEvent&)
{
    hideAutoComp();
    return false;
}

void ScintillaQB::focusChanged(bool bFocused)
{
    InterfaceBinder* pBinder = Binder<InterfaceBinder>();
    if (pBinder == nullptr)
        return;
    if (bFocused)
        pBinder->OnEditorActivate(m_iInterfaceId, m_iEditorId);
    else
        pBinder->OnEditorDeActivate(m_iInterfaceId, m_iEditorId);
}

void ScintillaQB::sendNotificationFromEditor(int iCode, wxStyledTextEvent& event)
{
    EditorBinder* pEditor = Binder<EditorBinder>();
    switch (iCode)
    {
    case ENT_CharAdded:
        if (pEditor != nullptr)
            pEditor->OnChar(static_cast<unsigned char>(event.GetKey() & 0xFF));
        break;
    case ENT_UpdateUI:
        if (ReferenceBinder* pReference = Binder<ReferenceBinder>())
            pReference->OnUIUpdated(m_iEditorId);
        if (pEditor != nullptr)
        {
            pEditor->OnUIUpdated(m_iEditorId);
            pEditor->CheckBraceHighligthing(m_iEditorId);
        }
        break;
    case ENT_ModifyAttemptReadOnly:
        if (pEditor != nullptr)
            pEditor->OnModifyAttemptReadOnly(m_iEditorId);
        break;
    case ENT_Modified:
        OnModified(event);
        break;
    case ENT_MarginClick:
        OnMarginClick(event);
        break;
    case ENT_UriDropped:
        filenameDropped(event.GetText().ToStdString(wxConvUTF8));
        break;
    case ENT_DwellStart:
        OnDwellStart(event);
        break;
    case ENT_DwellEnd:
        ToolTip::release();
        break;
    case ENT_HotspotClick:
        OnHotspotClick(event);
        break;
    case ENT_CallTipClick:
        if (pEditor != nullptr)
            pEditor->CallTipClicked();
        break;
    case ENT_AutoCompSelection:
        autoCompSelected(event.GetText().ToStdString(wxConvUTF8));
        break;
    case ENT_Drop:
        OnDrop(event);
        break;
    default:
        break;
    }
}

void ScintillaQB::OnModified(const wxStyledTextEvent& event)
{
    const int iType = event.GetModificationType();
    EditorBinder* pEditor = Binder<EditorBinder>();
    // Text bound for a page still loading waits for its whole text.
    if ((iType & wxSTC_MOD_INSERTCHECK) != 0)
    {
        m_bInsertionHeld =
            pEditor != nullptr && pEditor->OnInsertWhileLoading(m_iEditorId, event.GetText().ToStdString(wxConvUTF8));
        if (m_bInsertionHeld)
            ChangeInsertion(0, wxString());
        return;
    }
    // The held insertion still reports itself, empty.
    if (m_bInsertionHeld && (iType & wxSTC_MOD_INSERTTEXT) != 0)
    {
        m_bInsertionHeld = false;
        return;
    }
    const bool bDeleted = (iType & wxSTC_MOD_DELETETEXT) != 0;
    const bool bInserted = (iType & wxSTC_MOD_INSERTTEXT) != 0;
    if (bDeleted && pEditor != nullptr)
        pEditor->OnDelete();
    if (event.GetLinesAdded() != 0 && pEditor != nullptr)
        pEditor->OnLinesChanged(m_iEditorId);
    for (int i = 0; i < int(bDeleted) + int(bInserted); ++i)
    {
        if (ProjectBinder* pProject = Binder<ProjectBinder>())
            pProject->OnCurTextModified(m_iEditorId);
        if (ReferenceBinder* pReference = Binder<ReferenceBinder>())
            pReference->OnLinesAdded();
    }
}

// A click on a fold box folds or unfolds its block, a language's fold and a
// user's fold block alike; a click in the line numbers moves there and
// toggles the line's bookmark.
void ScintillaQB::OnMarginClick(const wxStyledTextEvent& event)
{
    const int iLine = LineFromPosition(event.GetPosition());
    if (event.GetMargin() == kFoldMargin && (GetFoldLevel(iLine) & wxSTC_FOLDLEVELHEADERFLAG) != 0)
        ToggleFold(iLine);
    if (event.GetMargin() != 0)
        return;
    GotoLine(iLine);
    if (ReferenceBinder* pReference = Binder<ReferenceBinder>())
        pReference->ToggleBookmarkClick();
}

// Only a dwell over the bookmark margin shows a bookmark's comment.
void ScintillaQB::OnDwellStart(const wxStyledTextEvent& event)
{
    const int iHeight = GetClientSize().GetHeight();
    const int iW0 = GetMarginWidth(0);
    const int iW1 = GetMarginWidth(1);
    const int iX = event.GetX();
    const int iY = event.GetY();
    if (iX < iW0 || iX > iW0 + iW1 || iY < 0 || iY > iHeight)
        return;
    const int iLine = LineFromPosition(PositionFromPoint(wxPoint(iX, iY)));
    if (ReferenceBinder* pReference = Binder<ReferenceBinder>())
        pReference->OnMouseDwell(iLine, iX, iY);
}

void ScintillaQB::OnHotspotClick(const wxStyledTextEvent& event)
{
    const int iPosition = event.GetPosition();
    const int iLine = LineFromPosition(iPosition);
    const int iColumn = iPosition - PositionFromLine(iLine);
    if (WebRenderBinder* pWeb = Binder<WebRenderBinder>())
    {
        if (m_iEditorId == 0)
            pWeb->HtmlTagCLicked(iLine, iPosition, iColumn);
        else
            pWeb->CSSSelectorCLicked(iLine, iPosition, iColumn);
    }
    hideAutoComp();
}

// The core inserts dropped text itself; the component inserts nothing, and a
// drag source never deletes moved text a second time.
void ScintillaQB::OnDrop(wxStyledTextEvent& event)
{
    event.SetDragResult(wxDragNone);
    EditorBinder* pEditor = Binder<EditorBinder>();
    if (pEditor == nullptr)
        return;
    std::string text = event.GetDragText().ToStdString(wxConvUTF8);
    if (HelperBinder* pHelper = Binder<HelperBinder>())
        pHelper->CreateDropTextFromPTNodes(m_iEditorId, text);
    std::string selection;
    pEditor->GetSelectedText(m_iEditorId, selection);
    const SDropPlan plan = PlanDrop(text, selection, event.GetPosition(), GetSelectionStart(), GetSelectionEnd());
    if (!plan.bChanges)
        return;
    if (plan.bDeleteSelection)
        pEditor->ReplaceSelectedText(m_iEditorId, "");
    pEditor->InsertTextAtPos(m_iEditorId, text, plan.iInsertPos);
}

void ScintillaQB::filenameDropped(const std::string& path)
{
    if (ProjectBinder* pProject = Binder<ProjectBinder>())
        pProject->OnOpenFileFromDragAndDrop(m_iInterfaceId, path);
}

void ScintillaQB::autoCompSelected(const std::string& entry)
{
    hideAutoComp();
    if (EditorBinder* pEditor = Binder<EditorBinder>())
        pEditor->OnAutoSelection(entry);
}

void ScintillaQB::hideAutoComp()
{
    if (!m_bAutoCompleteActive)
        return;
    if (m_pListBoxView != nullptr)
        m_pListBoxView->Hide();
    m_bAutoCompleteActive = false;
    m_bListClicked = false;
}

void ScintillaQB::showToopTip(const std::string& text)
{
    ToolTip::setString(text, ClientToScreen(PointFromPosition(GetCurrentPos())));
}

void ScintillaQB::showToolTip(const SToolTipInfo& info)
{
    ToolTip::setString(info.sText, ClientToScreen(wxPoint(info.x, info.y)));
}
