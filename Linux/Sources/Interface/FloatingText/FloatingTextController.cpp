/*
 * Writes UTF-8 text into a static text control, then lays out its parent again, because the new
 * label may need another size.
 */
#include "FloatingTextController.h"

#include <wx/stattext.h>

FloatingTextController::FloatingTextController(wxStaticText* pText) : m_pText(pText) {}

void FloatingTextController::setEmbeddedText(const std::string& text)
{
    if (m_pText == nullptr)
        return;
    // Shown as it stands: no mnemonics, no markup.
    m_pText->SetLabelText(wxString::FromUTF8(text));
    if (m_pText->GetParent() != nullptr)
        m_pText->GetParent()->Layout();
}
