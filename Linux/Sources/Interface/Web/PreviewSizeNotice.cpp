/*
 * Shows a panel that states a page's size and the limit it exceeds, with a button to preview it
 * all the same. setPage fills in both texts, and wrapText breaks the longer one to the panel's
 * width, then and at each resize. The unbroken text is kept in m_sText, which wrapText and text()
 * both start from.
 */
#include "PreviewSizeNotice.h"

#include <glib.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace
{
const int kMargin = 24;

// As the desktop's file manager gives sizes: 50.0 MB.
wxString SizeText(std::size_t uBytes)
{
    // g_format_size returns a new string that the caller has to free; wxString holds its own copy
    // by then.
    gchar* pText = g_format_size(uBytes);
    wxString sText = wxString::FromUTF8(pText);
    g_free(pText);
    return sText;
}
} // namespace

PreviewSizeNotice::PreviewSizeNotice(wxWindow* pParent) : wxPanel(pParent)
{
    // The colour of a page, as around it.
    SetBackgroundColour(*wxWHITE);
    m_pTitle = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    m_pTitle->SetForegroundColour(wxColour(0x33, 0x33, 0x33));
    m_pTitle->SetFont(m_pTitle->GetFont().Bold().Larger());
    m_pText = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    m_pText->SetForegroundColour(wxColour(0x55, 0x55, 0x55));
    m_pRenderButton = new wxButton(this, wxID_ANY, "Preview Anyway");

    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    // One part of the free height goes above the block and two below, so it sits higher than the
    // middle.
    pSizer->AddStretchSpacer(1);
    pSizer->Add(m_pTitle, 0, wxALIGN_CENTRE_HORIZONTAL | wxLEFT | wxRIGHT, kMargin);
    pSizer->Add(m_pText, 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, kMargin / 2);
    pSizer->Add(m_pRenderButton, 0, wxALIGN_CENTRE_HORIZONTAL | wxTOP, kMargin / 2);
    pSizer->AddStretchSpacer(2);
    SetSizer(pSizer);
    Bind(wxEVT_SIZE, &PreviewSizeNotice::OnSize, this);
}

void PreviewSizeNotice::setPage(std::size_t uBytes, std::size_t uLimit)
{
    m_pTitle->SetLabel("This page is " + SizeText(uBytes));
    m_sText = "A page over " + SizeText(uLimit) +
              " is not previewed on its own: the web engine would take gigabytes of memory to render it. "
              "Preview Anyway renders it once; edits do not render it again.";
    wrapText();
}

std::string PreviewSizeNotice::text() const
{
    return (m_pTitle->GetLabel() + "\n" + m_sText).ToStdString(wxConvUTF8);
}

void PreviewSizeNotice::OnSize(wxSizeEvent& event)
{
    // Skipping lets the panel's default size handling run as well.
    event.Skip();
    wrapText();
}

void PreviewSizeNotice::wrapText()
{
    // Wrap writes line breaks into the label, so each pass starts from the unbroken text;
    // otherwise the breaks of a narrower width would remain after widening.
    m_pText->SetLabel(m_sText);
    // A panel 400 wide gives the text 400 - 48 = 352; the minimum of 160 applies below a width of
    // 208, also before the panel has its real size.
    m_pText->Wrap(std::max(160, GetClientSize().GetWidth() - 2 * kMargin));
    Layout();
}
