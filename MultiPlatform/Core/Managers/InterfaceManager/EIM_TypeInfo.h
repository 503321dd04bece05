#pragma once

// The window-area state the interface manager answers for.
// The values arrive with the manager's own operations; any int converts.
enum EIM_TypeInfo : int
{
};
