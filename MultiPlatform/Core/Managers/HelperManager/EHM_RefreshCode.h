#pragma once

// The helper manager's reports to the interface.
enum EHM_RefreshCode : int
{
    // The snippets changed; the record points to the int row to select, or -1.
    EHM_SnippetsChanged = 0,
};
