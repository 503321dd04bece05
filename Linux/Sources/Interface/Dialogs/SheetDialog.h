#pragma once

#include "SProjectCodeRecords.h"
#include "SheetWindow.h"

#include <wx/weakref.h>

#include <functional>

class ProjectBinder;

// What the dialogs with a sheet window of their own share: the window, made
// at the first showing and kept, its ending, and the core's alerts on it.
class SheetDialog
{
public:
    SheetDialog() = default;
    SheetDialog(const SheetDialog&) = delete;
    SheetDialog& operator=(const SheetDialog&) = delete;
    virtual ~SheetDialog();

    virtual void setInterfaceId(int iInterfaceId);
    int interfaceId() const { return m_iInterfaceId; }
    // Ends the sheet; nothing when it is not up.
    virtual void close();
    // The Cancel button: the sheet ends and nothing is sent.
    virtual void cancelClick();
    // Null until the first showing.
    SheetWindow* window() const { return m_pWindow.get(); }
    bool isUp() const { return window() != nullptr && window()->isUp(); }

protected:
    // The window, made on first use and filled by buildWindow; Escape and
    // its close box do what its Cancel button does.
    SheetWindow& windowOnce(wxWindow* pParent);
    virtual void buildWindow(SheetWindow& window) = 0;
    // The window has been destroyed with its controls.
    virtual void windowGone() {}
    void alertAcknowledged(const SShowAlert& record, std::function<bool(ProjectBinder&)> fnAcknowledge);

    int m_iInterfaceId = -1;

private:
    void OnWindowDestroyed(wxWindowDestroyEvent& event);

    wxWeakRef<SheetWindow> m_pWindow;
};
