#pragma once

#include <wx/dialog.h>

#include <functional>
#include <optional>
#include <string>

class wxButton;
class wxTextCtrl;

// The five texts of an alert as the core's records carry them (UTF-8).
struct SAlertTexts
{
    std::string messageText;
    std::string defaultButton;
    std::string alternateButton;
    std::string otherButton;
    std::string informativeText;
};

// The program's one alert: a message, an informative text shown as it
// stands, and up to three buttons answered by position. It is our own
// dialog because the stock message box knows only its stock buttons.
class AlertSheet : public wxDialog
{
public:
    // The answer of each button.
    enum EAS_Answer
    {
        EAS_Default = 1,
        EAS_Alternate = 0,
        EAS_Other = -1,
    };
    // The id of each button; none is the id Escape or the close box give.
    enum EAS_ButtonId
    {
        EAS_DefaultId = wxID_HIGHEST + 3801,
        EAS_AlternateId,
        EAS_OtherId,
    };
    using AnswerFn = std::function<void(int iAnswer)>;

    // Copies the texts and returns at once. The alert comes up later from
    // the event queue, modal on pParent (on no window when null; not at all
    // when pParent has gone by then). fnAnswer gets 1, 0 or -1; it is not
    // called when an alert of several buttons is closed without one.
    static void begin(wxWindow* pParent, const SAlertTexts& texts, AnswerFn fnAnswer = {});

    // The five texts of any alert record.
    template <class TRecord> static SAlertTexts textsOf(const TRecord& record)
    {
        return {record.messageText, record.defaultButton, record.alternateButton, record.otherButton,
                record.informativeText};
    }
    // Message, default button and informative text only.
    template <class TRecord> static SAlertTexts oneButtonTextsOf(const TRecord& record)
    {
        return {record.messageText, record.defaultButton, std::string(), std::string(), record.informativeText};
    }

    AlertSheet(wxWindow* pParent, const SAlertTexts& texts);

    // The answer that a result of ShowModal stands for, none for a close
    // without a button.
    std::optional<int> answerFor(int iResult) const;

    wxString messageText() const;
    wxString informativeText() const;
    // The button of an answer, null when the alert has none.
    wxButton* button(int iAnswer) const;
    int buttonCount() const;

    // Text from the core: bytes that are not UTF-8 become U+FFFD.
    static wxString coreText(const std::string& utf8);

private:
    wxTextCtrl* addText(wxSizer* pColumn, const wxString& text);
    wxButton* addButton(wxSizer* pRow, int iId, const std::string& title);
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);

    wxTextCtrl* m_pMessage = nullptr;
    wxTextCtrl* m_pInformative = nullptr;
    wxButton* m_pDefaultButton = nullptr;
    wxButton* m_pAlternateButton = nullptr;
    wxButton* m_pOtherButton = nullptr;
    // What Escape and the close box end the alert with.
    int m_iEscapeResult = wxID_CANCEL;
};
