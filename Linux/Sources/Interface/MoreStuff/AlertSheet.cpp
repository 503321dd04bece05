/*
 * Shows a modal alert with up to three buttons and passes the chosen answer to a callback. begin
 * queues the work and returns; on a later turn of the event loop the dialog is built on the stack,
 * run with ShowModal, and its result id translated by answerFor. A button that was not asked for
 * stays a null pointer, which answerFor and buttonCount test. The focus is noted before the alert
 * and given back before the callback runs.
 */
#include "AlertSheet.h"

#include "CoreText.h"
#include "FocusReturn.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <gtk/gtk.h>

#include <algorithm>

namespace
{

constexpr int kTextWidth = 380;
constexpr int kMaxLines = 12;

// Lines a text takes at the alert's width, roughly: enough to show a short
// text whole, with a scroll bar for a long one.
int TextLines(const wxString& text, int iCharsPerLine)
{
    // At 47 characters a line, a line of 100 counts 1 + 100 / 47 = 3 and an empty one counts 1.
    // The null escape character turns off wxSplit's escaping, so backslashes stay in the text.
    int iLines = 0;
    for (const wxString& line : wxSplit(text, '\n', '\0'))
        iLines += 1 + static_cast<int>(line.length()) / std::max(1, iCharsPerLine);
    return std::clamp(iLines, 1, kMaxLines);
}

// The text view draws no ground of its own: the alert's shows through, as
// under a label, where the toolkit's own grey made a band of each text.
void DrawOnTheAlertsGround(wxTextCtrl* pText)
{
    // Built once and shared by the alerts; it is never released.
    static GtkCssProvider* s_pProvider = []
    {
        GtkCssProvider* pProvider = gtk_css_provider_new();
        gtk_css_provider_load_from_data(pProvider, "textview, textview text { background-color: transparent; }", -1,
                                        nullptr);
        return pProvider;
    }();
    // For a multi-line control the handle is the scrolled window around the text view, and a
    // provider added to one widget's style context does not reach its children.
    GtkWidget* pWidget = pText->GetHandle();
    if (GTK_IS_BIN(pWidget) && gtk_bin_get_child(GTK_BIN(pWidget)) != nullptr)
        pWidget = gtk_bin_get_child(GTK_BIN(pWidget));
    gtk_style_context_add_provider(gtk_widget_get_style_context(pWidget), GTK_STYLE_PROVIDER(s_pProvider),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

// A window that is destroyed, or that waits to be.
bool HasGone(const wxWindow* pWindow)
{
    return pWindow == nullptr || pWindow->IsBeingDeleted() || wxPendingDelete.Member(const_cast<wxWindow*>(pWindow));
}

} // namespace

void AlertSheet::begin(wxWindow* pParent, const SAlertTexts& texts, AnswerFn fnAnswer)
{
    if (wxTheApp == nullptr)
        return;
    // The core's call returns before the alert is up, and so before any
    // answer reaches the core.
    const bool bHadParent = pParent != nullptr;
    wxWeakRef<wxWindow> parent(pParent);
    wxTheApp->CallAfter(
        [parent, bHadParent, texts, fnAnswer = std::move(fnAnswer)]
        {
            // A null reference alone cannot tell a parent that died in the meantime from one never
            // given, hence bHadParent.
            if (bHadParent && HasGone(parent.get()))
                return;
            // Noted before the constructor moves the focus to the default button, and held weakly
            // because the window may be destroyed while the alert is up.
            const wxWeakRef<wxWindow> focus(FocusReturn::Note(parent.get()));
            AlertSheet alert(parent.get(), texts);
            alert.CentreOnParent();
            const std::optional<int> answer = alert.answerFor(alert.ShowModal());
            FocusReturn::GiveBack(focus.get());
            if (answer && fnAnswer)
                fnAnswer(*answer);
        });
}

AlertSheet::AlertSheet(wxWindow* pParent, const SAlertTexts& texts)
    : wxDialog(pParent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
{
    auto* pColumn = new wxBoxSizer(wxVERTICAL);

    // Text controls, so that the texts can be selected and copied; their
    // values are never read as a format or as mnemonics, nor wrapped into
    // other text.
    m_pMessage = addText(pColumn, coreText(texts.messageText));
    m_pMessage->SetFont(m_pMessage->GetFont().Bold());
    if (!texts.informativeText.empty())
        m_pInformative = addText(pColumn, coreText(texts.informativeText));

    // Right to left: default, alternate, other.
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    pRow->AddStretchSpacer();
    m_pOtherButton = addButton(pRow, EAS_OtherId, texts.otherButton);
    m_pAlternateButton = addButton(pRow, EAS_AlternateId, texts.alternateButton);
    // This button exists in each alert, so the code below uses it without a null test and
    // buttonCount starts from 1.
    m_pDefaultButton = addButton(pRow, EAS_DefaultId, texts.defaultButton.empty() ? "OK" : texts.defaultButton);
    pColumn->Add(pRow, 0, wxEXPAND | wxALL, 12);

    m_pDefaultButton->SetDefault();
    m_pDefaultButton->SetFocus();
    // With a sole button, Escape and closing the window count as pressing it.
    if (buttonCount() == 1)
        m_iEscapeResult = EAS_DefaultId;
    // Turns off wx's own Escape handling, leaving the key to OnCharHook.
    SetEscapeId(wxID_NONE);
    Bind(wxEVT_CHAR_HOOK, &AlertSheet::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &AlertSheet::OnClose, this);

    SetSizerAndFit(pColumn);
}

wxTextCtrl* AlertSheet::addText(wxSizer* pColumn, const wxString& text)
{
    auto* pText = new wxTextCtrl(this, wxID_ANY, text, wxDefaultPosition, wxDefaultSize,
                                 wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP | wxBORDER_NONE);
    DrawOnTheAlertsGround(pText);
    const int iCharWidth = std::max(1, pText->GetCharWidth());
    const int iLines = TextLines(text, kTextWidth / iCharWidth);
    // One line height is spare: 3 lines ask for 4, and the cap of 12 for 13.
    pText->SetMinSize(wxSize(kTextWidth, (iLines + 1) * pText->GetCharHeight()));
    pColumn->Add(pText, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 12);
    return pText;
}

wxButton* AlertSheet::addButton(wxSizer* pRow, int iId, const std::string& title)
{
    if (title.empty())
        return nullptr;
    auto* pButton = new wxButton(this, iId, wxEmptyString);
    // SetLabelText escapes an ampersand, which a label given to the constructor would read as a
    // mnemonic.
    pButton->SetLabelText(coreText(title));
    pButton->Bind(wxEVT_BUTTON, [this, iId](wxCommandEvent&) { EndModal(iId); });
    pRow->Add(pButton, 0, wxLEFT, 8);
    return pButton;
}

// An id whose button is absent gives no answer, so begin does not call back.
std::optional<int> AlertSheet::answerFor(int iResult) const
{
    switch (iResult)
    {
    case EAS_DefaultId:
        return EAS_Default;
    case EAS_AlternateId:
        return m_pAlternateButton != nullptr ? std::optional<int>(EAS_Alternate) : std::nullopt;
    case EAS_OtherId:
        return m_pOtherButton != nullptr ? std::optional<int>(EAS_Other) : std::nullopt;
    default:
        return std::nullopt;
    }
}

wxString AlertSheet::messageText() const
{
    return m_pMessage->GetValue();
}

wxString AlertSheet::informativeText() const
{
    return m_pInformative != nullptr ? m_pInformative->GetValue() : wxString();
}

wxButton* AlertSheet::button(int iAnswer) const
{
    switch (iAnswer)
    {
    case EAS_Default:
        return m_pDefaultButton;
    case EAS_Alternate:
        return m_pAlternateButton;
    case EAS_Other:
        return m_pOtherButton;
    default:
        return nullptr;
    }
}

int AlertSheet::buttonCount() const
{
    return 1 + (m_pAlternateButton != nullptr ? 1 : 0) + (m_pOtherButton != nullptr ? 1 : 0);
}

wxString AlertSheet::coreText(const std::string& utf8)
{
    return CoreText(utf8);
}

void AlertSheet::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() != WXK_ESCAPE)
    {
        // Other keys must go on to the focused control, or copying and Enter would stop working.
        event.Skip();
        return;
    }
    EndModal(m_iEscapeResult);
}

void AlertSheet::OnClose(wxCloseEvent&)
{
    // EndModal is valid only while ShowModal runs.
    if (IsModal())
        EndModal(m_iEscapeResult);
    else
        Hide();
}
