#pragma once

// The remote manager's reports to the interface, each with its record.
// The values arrive with the manager's own operations; any int converts.
enum EREM_RefreshCode : int
{
};
