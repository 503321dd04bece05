#pragma once

// wxTEST_DIALOG for the program's alerts: failures become GoogleTest
// failures, and an expected alert is answered with a button id while the
// texts it showed are kept for the test.
#include <gtest/gtest.h>
#include <wx/modalhook.h>

class GTestModalHook;
#define wxTEST_DIALOG_HOOK_CLASS GTestModalHook
#include <wx/testing.h>

#include "AlertSheet.h"

#include <wx/button.h>
#include <wx/timer.h>

#include <string>
#include <vector>

class GTestModalHook : public wxTestingModalHook
{
public:
    GTestModalHook(const char* file, int line, const char* func) : wxTestingModalHook(file, line, func) {}

protected:
    void ReportFailure(const wxString& msg) override { ADD_FAILURE() << msg.utf8_string(); }
};

// What an alert showed when it came up.
struct SShownAlert
{
    bool bShown = false;
    std::string messageText;
    std::string informativeText;
    // Titles by position: default, alternate, other ("" for a missing button).
    std::vector<std::string> buttons;
};

template <> class wxExpectModal<AlertSheet> : public wxExpectModalBase<AlertSheet>
{
public:
    // iButtonId: the AlertSheet button id to press.
    // ppParent: where the alert's parent window is put.
    explicit wxExpectModal(int iButtonId, SShownAlert* pShown = nullptr, wxWindow** ppParent = nullptr)
        : m_iButtonId(iButtonId), m_pShown(pShown), m_ppParent(ppParent)
    {
    }

protected:
    int OnInvoked(AlertSheet* pAlert) const override
    {
        if (m_pShown != nullptr)
        {
            m_pShown->bShown = true;
            m_pShown->messageText = pAlert->messageText().utf8_string();
            m_pShown->informativeText = pAlert->informativeText().utf8_string();
            m_pShown->buttons.clear();
            for (int iAnswer : {AlertSheet::EAS_Default, AlertSheet::EAS_Alternate, AlertSheet::EAS_Other})
            {
                wxButton* pButton = pAlert->button(iAnswer);
                m_pShown->buttons.push_back(pButton != nullptr ? pButton->GetLabelText().utf8_string() : "");
            }
        }
        if (m_ppParent != nullptr)
            *m_ppParent = pAlert->GetParent();
        return m_iButtonId;
    }

private:
    int m_iButtonId;
    SShownAlert* m_pShown;
    wxWindow** m_ppParent;
};

// Dismisses the next alert that comes up, really shown and modal, with
// Escape or with its close box, as a user would.
class AlertDismisser : public wxTimer
{
public:
    enum EAD_Way
    {
        EAD_Escape,
        EAD_CloseBox,
    };
    explicit AlertDismisser(EAD_Way eWay) : m_eWay(eWay) { Start(20); }
    bool Done() const { return m_bDone; }

protected:
    void Notify() override
    {
        for (wxWindow* pWindow : wxTopLevelWindows)
        {
            auto* pAlert = dynamic_cast<AlertSheet*>(pWindow);
            if (pAlert == nullptr || !pAlert->IsModal())
                continue;
            Stop();
            m_bDone = true;
            if (m_eWay == EAD_CloseBox)
            {
                pAlert->Close();
                return;
            }
            wxKeyEvent key(wxEVT_CHAR_HOOK);
            key.m_keyCode = WXK_ESCAPE;
            key.SetEventObject(pAlert);
            pAlert->GetEventHandler()->ProcessEvent(key);
            return;
        }
    }

private:
    EAD_Way m_eWay;
    bool m_bDone = false;
};
