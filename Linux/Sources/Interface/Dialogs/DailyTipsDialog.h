#pragma once

#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/weakref.h>

class QBTipsView;
class wxButton;
class wxCheckBox;
class wxFrame;

// The tip of the day on a picture, with Next Tip, Close and a box that
// keeps the window from opening at start-up. Built once, on first show;
// closing only hides it.
class DailyTipsDialog
{
public:
    DailyTipsDialog() = default;
    virtual ~DailyTipsDialog();
    DailyTipsDialog(const DailyTipsDialog&) = delete;
    DailyTipsDialog& operator=(const DailyTipsDialog&) = delete;

    virtual void showWindow();
    // The stored "ShowDailyTips": the box is ticked exactly when it is 0.
    virtual void setCheckedStatus(int iChecked);

    void nextTipClick();
    void closeClick();
    void doNotShowAgainClick();

    wxFrame* window() const { return m_pWindow.get(); }
    QBTipsView* tipsView() const { return m_pTipsView; }
    wxCheckBox* doNotShowBox() const { return m_pDoNotShow; }

private:
    void build();

    wxWeakRef<wxFrame> m_pWindow;
    bool m_bLoaded = false;
    QBTipsView* m_pTipsView = nullptr;
    wxButton* m_pNextButton = nullptr;
    wxButton* m_pCloseButton = nullptr;
    wxCheckBox* m_pDoNotShow = nullptr;
    wxBitmap m_pSplashImage;
};
