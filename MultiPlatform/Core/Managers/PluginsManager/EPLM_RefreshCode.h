#pragma once

// The plug-ins manager's reports to the interface; the interface hands every value to the plug-ins window.
// The values arrive with the manager's own operations; any int converts.
enum EPLM_RefreshCode : int
{
};
