#pragma once

#include "SProjectCodeRecords.h"

#include <wx/weakref.h>

#include <functional>

class ProjectBinder;
class SavePanel;
class wxString;
class wxWindow;

// What the dialogs that run a save panel share: the panel of the current
// showing, its ending at the core's close code, and alerts on top of it.
class SavePanelDialog
{
public:
    SavePanelDialog() = default;
    SavePanelDialog(const SavePanelDialog&) = delete;
    SavePanelDialog& operator=(const SavePanelDialog&) = delete;
    virtual ~SavePanelDialog();

    virtual void setInterfaceId(int iInterfaceId);
    int interfaceId() const { return m_iInterfaceId; }
    // Ends the running panel; nothing when none runs.
    virtual void close();
    // The running panel, null when none runs.
    SavePanel* savePanel() const { return m_pSavePanel.get(); }

protected:
    // Ends a panel still up from an earlier request, then makes a new one
    // with the name and folder; the caller adds its accessory and begins it.
    SavePanel& makePanel(wxWindow* pParent, const wxString& nameLabel, const wxString& prompt, const wxString& name,
                         const wxString& folder);
    void beginPanel(wxWindow* pParent);

    // OK of the dialog's own panel; the panel stays up.
    virtual void panelUserEnteredFilename(SavePanel& panel) = 0;
    // The panel has ended, by the core's word or the user's Cancel.
    virtual void panelEnded() {}

    // An alert of the core on the running panel; the default button runs
    // the acknowledgement. Nothing without a panel.
    void alertAcknowledged(const SShowAlert& record, std::function<bool(ProjectBinder&)> fnAcknowledge);

    int m_iInterfaceId = -1;
    wxWeakRef<SavePanel> m_pSavePanel;
};
