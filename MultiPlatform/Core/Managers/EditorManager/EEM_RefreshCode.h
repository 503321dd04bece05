#pragma once

// The editor manager's reports to the interface. The comment names what the
// record argument carries; "value" means the editor id itself stands in the
// pointer argument.
enum EEM_RefreshCode : int
{
    EEM_ShowAutoComp = 0,       // SShowAutoComp*
    EEM_HideAutoComp = 1,       // editor id value
    EEM_FocusEditor = 2,        // int* editor id
    EEM_SetUpEditor = 3,        // editor id value
    EEM_PrintEditor = 4,        // int* editor id
    EEM_ShowCaretPos = 5,       // SCaretPos*
    EEM_SetFocusIndicator = 6,  // SSetFocusIndicator*
    EEM_ShowTooltip = 7,        // SShowTooltip*
};
