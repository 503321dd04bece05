#pragma once

// The helper manager's reports to the interface, each with its record.
// The values arrive with the manager's own operations; any int converts.
enum EHM_RefreshCode : int
{
};
