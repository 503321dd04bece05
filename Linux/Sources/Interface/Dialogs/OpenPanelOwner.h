#pragma once

#include "AlertSheet.h"
#include "OpenPanel.h"

#include <wx/weakref.h>

#include <functional>

// The running open panel of a dialog: a new one at every showing, none once
// it has ended. A dialog shows one panel at a time; a new showing replaces a
// panel still up.
class OpenPanelOwner
{
public:
    // Makes the accessory view as a child of the new panel; null for none.
    using AccessoryFn = std::function<wxWindow*(OpenPanel& panel)>;

    OpenPanel& begin(wxWindow* pParent, const SOpenPanelSetup& setup, OpenPanel::OkFn fnOk,
                     const AccessoryFn& fnAccessory = {}, OpenPanel::EndFn fnEnd = {});
    // Ends the running panel; nothing without one.
    void close();
    // The alert on the running panel; nothing without one.
    void alert(const SAlertTexts& texts, AlertSheet::AnswerFn fnAnswer);
    // Null while no panel runs.
    OpenPanel* panel() const;

private:
    wxWeakRef<OpenPanel> m_pPanel;
};
