#pragma once

#include "OpenPanel.h"
#include "SProjectCodeRecords.h"

#include <wx/weakref.h>

#include <functional>

class ProjectBinder;

// The running open panel of a dialog: a new one at every showing, none once
// it has ended. A dialog shows one panel at a time; a new showing replaces a
// panel still up.
class OpenPanelOwner
{
public:
    OpenPanelOwner() = default;
    OpenPanelOwner(const OpenPanelOwner&) = delete;
    OpenPanelOwner& operator=(const OpenPanelOwner&) = delete;
    // A panel still up loses the handlers that reach its owner, then ends.
    ~OpenPanelOwner();

    // Makes the accessory view as a child of the new panel; null for none.
    using AccessoryFn = std::function<wxWindow*(OpenPanel& panel)>;

    OpenPanel& begin(wxWindow* pParent, const SOpenPanelSetup& setup, OpenPanel::OkFn fnOk,
                     const AccessoryFn& fnAccessory = {}, OpenPanel::EndFn fnEnd = {});
    // Ends the running panel; nothing without one.
    void close();
    // An alert of the core on the running panel, whose default button (or
    // Escape) runs the acknowledgement; nothing without a panel.
    void alertAcknowledged(const SShowAlert& record, std::function<bool(ProjectBinder&)> fnAcknowledge);
    // Null while no panel runs.
    OpenPanel* panel() const;

private:
    wxWeakRef<OpenPanel> m_pPanel;
};
