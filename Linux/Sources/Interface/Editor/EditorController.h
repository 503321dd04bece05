#pragma once

#include "EditorRecords.h"

#include <wx/bitmap.h>

#include <string>
#include <vector>

class EditorBarView;
class wxStaticText;
class wxWindow;
class wxWindowDestroyEvent;

// The editor bar's controller: it turns clicks on the bar into the interface
// manager's commands and shows the states the core reports. It is also the
// delegate of the editors' background views.
class EditorController
{
public:
    EditorController();
    virtual ~EditorController();
    EditorController(const EditorController&) = delete;
    EditorController& operator=(const EditorController&) = delete;

    // The bar has connected its controls; they show the present state.
    void setBarView(EditorBarView* pBarView);
    EditorBarView* barView() const { return m_pBarView; }
    virtual void awakeFromNib();

    // ---- core reports -------------------------------------------------------
    virtual void setMainEditorAreaButtonState(bool bShown);
    virtual void setEditor2AreaButtonState(bool bShown);
    virtual void showCaretPos(const SCaretPos& position);
    virtual void setSplitEditorAreaModeButtonState(bool bSplitHorizontal);
    virtual void setMainLanguageShort(const std::string& name);
    virtual void setMainLangName(const std::string& name);
    virtual void setSecondLanguageShort(const std::string& name);
    virtual void setSecondLangName(const std::string& name);

    // ---- the bar's actions --------------------------------------------------
    void mainEditorClick();
    void editor2Click();
    void splitEditorModeClick();
    void switchClick(int iSegment);
    // A file dropped on an empty editor area opens in the active window.
    virtual void filenameDropped(const std::string& path);

    // A label for a segment: the name centred on a 47 x 23 picture.
    static wxBitmap imageForLang(const std::string& name);

    // ---- the areas and the caret label the window's layout hands over ------
    void setAreaViews(wxWindow* pMainEditorView, wxWindow* pEditor2View, wxWindow* pProjectView);
    void setCaretPosLabel(wxStaticText* pLabel);

    const std::string& caretPosDisplay() const { return m_pCaretPosDisplay; }
    const std::string& mainLanguageShort() const { return m_pMainLanguageShort; }
    const std::string& secondLanguageShort() const { return m_pSecondLanguageShort; }
    const wxBitmap& leftSwitchImage() const { return m_pLeftSwitchImage; }
    const wxBitmap& centerSwitchImage() const { return m_pCenterSwitchImage; }
    const wxBitmap& rightSwitchImage() const { return m_pRightSwitchImage; }
    int selectedSegment() const { return m_iSelSegment; }
    bool isVertical() const { return m_bIsVertical; }

private:
    void checkCenterSwitchButtonState();
    void selectSegment(int iSegment);
    void setCaretPosDisplay(const std::string& text);
    void setLeftSwitchImage(const std::string& name);
    void setCenterSwitchImage(const std::string& name);
    void setRightSwitchImage(const std::string& name);
    void segmentClickedAgain(int iSegment, bool bMainHidden, bool bEditor2Hidden);
    void segmentClickedNew(int iSegment, bool bMainHidden, bool bEditor2Hidden);
    bool mainEditorHidden() const;
    bool editor2Hidden() const;
    // The windows handed over may go before this object: their fields are
    // cleared when they do.
    void watch(wxWindow* pWindow);
    void OnWindowDestroyed(wxWindowDestroyEvent& event);

    wxWindow* m_pMainEditorView = nullptr;
    wxWindow* m_pEditor2View = nullptr;
    wxWindow* m_pProjectView = nullptr;
    EditorBarView* m_pBarView = nullptr;
    wxStaticText* m_pCaretPosLabel = nullptr;
    std::string m_pCaretPosDisplay;
    wxBitmap m_pLeftSwitchImage;
    wxBitmap m_pCenterSwitchImage;
    wxBitmap m_pRightSwitchImage;
    std::string m_pMainLanguageShort = "HTML";
    std::string m_pSecondLanguageShort = "CSS";
    int m_iSelSegment = 1;
    bool m_bUserClickSegment = false;
    bool m_bIsVertical = true;
    std::vector<wxWindow*> m_vWatched;
};
