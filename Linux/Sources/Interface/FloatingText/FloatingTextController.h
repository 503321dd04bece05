/*
 * Declares a controller that keeps an interface id and passes text on to a label.
 */
#pragma once

#include <string>

class wxStaticText;

// Fills the floating text window's text field.
class FloatingTextController
{
public:
    explicit FloatingTextController(wxStaticText* pText);

    void awakeFromNib() {}
    void setInterfaceID(int iInterfaceId) { m_iInterfaceId = iInterfaceId; }
    int interfaceID() const { return m_iInterfaceId; }
    void setEmbeddedText(const std::string& text);

private:
    // Not owned; with null, setEmbeddedText does nothing.
    wxStaticText* m_pText;
    int m_iInterfaceId = -1;
};
