/*
 * Declares a frame that owns its text controller and passes ids and text through to it.
 */
#pragma once

#include <wx/frame.h>

#include <memory>
#include <string>

class FloatingTextController;
class wxStaticText;

// A small window that shows one text of the core.
class FloatingTextDialog : public wxFrame
{
public:
    explicit FloatingTextDialog(wxWindow* pParent);
    ~FloatingTextDialog() override;

    void setInterfaceID(int iInterfaceId);
    void setEmbeddedText(const std::string& text);
    FloatingTextController& controller() const { return *m_pFloatingTextController; }
    wxStaticText* textField() const { return m_pText; }

private:
    // Deleted by its parent panel, as wxWidgets does with child windows; the controller holds the
    // same pointer.
    wxStaticText* m_pText;
    std::unique_ptr<FloatingTextController> m_pFloatingTextController;
};
