/*
 * Builds a small tool frame around one static text and forwards the id and the text to a
 * FloatingTextController. The controller is created after the text control, because it takes that
 * pointer in its constructor.
 */
#include "FloatingTextDialog.h"

#include "FloatingTextController.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{
long FrameStyle(const wxWindow* pParent)
{
    const long lStyle = wxCAPTION | wxCLOSE_BOX | wxRESIZE_BORDER | wxFRAME_TOOL_WINDOW;
    // Floating on a parent requires one, so the flag is left out for a frame without a parent.
    return pParent != nullptr ? lStyle | wxFRAME_FLOAT_ON_PARENT : lStyle;
}
} // namespace

FloatingTextDialog::FloatingTextDialog(wxWindow* pParent)
    : wxFrame(pParent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(320, 120), FrameStyle(pParent))
{
    auto* pPanel = new wxPanel(this);
    m_pText = new wxStaticText(pPanel, wxID_ANY, wxEmptyString);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(m_pText, 1, wxEXPAND | wxALL, 10);
    pPanel->SetSizer(pSizer);
    m_pFloatingTextController = std::make_unique<FloatingTextController>(m_pText);
    m_pFloatingTextController->awakeFromNib();
}

// Defined here, where FloatingTextController is a complete type: the unique_ptr needs that to
// delete it, and the header only forward-declares the class.
FloatingTextDialog::~FloatingTextDialog() = default;

void FloatingTextDialog::setInterfaceID(int iInterfaceId)
{
    m_pFloatingTextController->setInterfaceID(iInterfaceId);
}

void FloatingTextDialog::setEmbeddedText(const std::string& text)
{
    m_pFloatingTextController->setEmbeddedText(text);
}
