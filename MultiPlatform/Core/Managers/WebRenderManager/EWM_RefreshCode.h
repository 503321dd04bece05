#pragma once

// The preview manager's reports to the interface, each with its record.
// The values arrive with the manager's own operations; any int converts.
enum EWM_RefreshCode : int
{
};
