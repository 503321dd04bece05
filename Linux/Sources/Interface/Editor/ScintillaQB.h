#pragma once

#include "ERM_RefreshCode.h"

#include <wx/stc/stc.h>
#include <wx/timer.h>

#include <memory>
#include <string>
#include <vector>

class CustomHighlightTableView;
class EditorBinder;
class wxWindow;
struct SKeyDecision;

// The editor view of every editor: the editing component with the core's ids,
// the program's completion list and tooltips. The component's notifications
// reach the core's binders through sendNotificationFromEditor.
class ScintillaQB : public wxStyledTextCtrl
{
public:
    // Notification codes of the component, as the core knows them.
    enum ENotification
    {
        ENT_CharAdded = 2001,
        ENT_ModifyAttemptReadOnly = 2004,
        ENT_UpdateUI = 2007,
        ENT_Modified = 2008,
        ENT_MarginClick = 2010,
        ENT_UriDropped = 2015,
        ENT_DwellStart = 2016,
        ENT_DwellEnd = 2017,
        ENT_HotspotClick = 2019,
        ENT_CallTipClick = 2021,
        ENT_AutoCompSelection = 2022,
        ENT_Drop = 60606,
    };

    explicit ScintillaQB(wxWindow* pParent);

    void setEditorId(int iEditorId) { m_iEditorId = iEditorId; }
    int editorId() const { return m_iEditorId; }
    void setInterfaceId(int iInterfaceId) { m_iInterfaceId = iInterfaceId; }
    int interfaceId() const { return m_iInterfaceId; }
    void setEditorBox(wxWindow* pBox) { m_pEditorBox = pBox; }
    wxWindow* editorBox() const { return m_pEditorBox; }

    virtual void showAutoComp(int iTypedLength, const std::string& list);
    virtual void hideAutoComp();
    virtual void showToopTip(const std::string& text);
    virtual void showToolTip(const SToolTipInfo& info);
    void autoCompSelected(const std::string& entry);
    // A file dropped on the view: the core opens it.
    virtual void filenameDropped(const std::string& path);
    void moveSelection(int iRows);
    void selectAutoComp();
    void selectMultipleAutoComp();
    void processTextModifiedForced();

    // completion list
    void setAutoCompList(const std::string& list);
    std::string selectedAutoCompString() const;
    // The list's data source: the entry of a row, "" beyond the entries.
    size_t autoCompEntryCount() const { return m_vAutoCompStringList.size(); }
    std::string autoCompEntry(size_t iRow) const;
    void enableListBox();
    void autoCompListBoxClick();
    bool isAutoCompActive() const { return m_bAutoCompleteActive; }
    wxWindow* listBoxView() const { return m_pListBoxView; }
    CustomHighlightTableView* listBoxTableView() const { return m_pListBoxTableView; }

    // The component's hooks. keyDownHandled takes a key character (MacKeys)
    // and wx's modifiers, and answers whether the key is consumed.
    bool keyDownHandled(int iKey, int iModifiers);
    bool mouseDownHandled(wxMouseEvent& event);
    void focusChanged(bool bFocused);
    void sendNotificationFromEditor(int iCode, wxStyledTextEvent& event);

    // The code of a component event, 0 for an event the core does not hear of.
    static int NotificationCode(wxEventType type);

    bool ProcessEvent(wxEvent& event) override;
    void Refresh(bool bEraseBackground = true, const wxRect* pRect = nullptr) override;
    // Styles the range with the lexer; only what the styling changed is redrawn.
    static constexpr int kColourise = 4003; // SCI_COLOURISE
    wxIntPtr colourise(wxUIntPtr uStart, wxIntPtr iEnd);
    void SetScrollbar(int iOrient, int iPos, int iThumb, int iRange, bool bRefresh = true) override;
    void ScrollWindow(int iDx, int iDy, const wxRect* pRect = nullptr) override;

protected:
    void DoGetClientSize(int* piWidth, int* piHeight) const override;

private:
    void BindHooks();
    // Keys and clicks that reach a page still loading wait, in order, for
    // its whole text; true when the event was kept.
    bool heldForLoad(const wxEvent& event);
    void OnHeldTimer(wxTimerEvent& event);
    void replayHeldInput();
    void typeCharacterOf(const wxKeyEvent& keyDown);
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    bool CarryOut(const SKeyDecision& decision, int iKey);
    bool CallEditor(EditorBinder& editor, const SKeyDecision& decision);
    void OnNotification(wxStyledTextEvent& event);
    void OnModified(const wxStyledTextEvent& event);
    void OnMarginClick(const wxStyledTextEvent& event);
    void OnDwellStart(const wxStyledTextEvent& event);
    void OnHotspotClick(const wxStyledTextEvent& event);
    void OnDrop(wxStyledTextEvent& event);
    bool StyleTowardsView(wxIdleEvent& event);
    int StyledGoal();

    // completion list
    void CreateListBox();
    void PlaceListBox();
    int ListWidth() const;
    wxRect ScreenArea() const;
    void OnListOwnerChanged(wxEvent& event);
    std::vector<std::string> m_vAutoCompStringList;
    CustomHighlightTableView* m_pListBoxTableView = nullptr;

    wxWindow* m_pEditorBox = nullptr;
    wxWindow* m_pListBoxView = nullptr;
    bool m_bAutoCompleteActive = false;
    bool m_bListClicked = false;
    int m_iEditorId = -1;
    int m_iInterfaceId = -1;
    // Styling a long text asks for the view's size and a redraw once per
    // line: within one event the size is measured once, and a part of the
    // view already waiting to be painted is not asked for again.
    int m_iEventDepth = 0;
    mutable wxSize m_clientSize;
    mutable bool m_bClientSizeKnown = false;
    wxRect m_pendingRedraw;
    bool m_bColourising = false;
    wxRect m_heldRedraw;
    std::vector<std::unique_ptr<wxEvent>> m_vHeldInput;
    int m_iHeldFileId = -1;
    bool m_bInsertionHeld = false;
    wxTimer m_heldTimer;
};
