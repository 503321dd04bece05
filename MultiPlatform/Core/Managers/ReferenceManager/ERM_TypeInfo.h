#pragma once

// What the reference manager's query and command entries are asked for.
// The values arrive with the manager's own operations; any int converts.
enum ERM_TypeInfo : int
{
};
