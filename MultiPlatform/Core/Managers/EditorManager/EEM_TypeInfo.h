#pragma once

// What the editor manager's query and command entries are asked for.
// The values arrive with the manager's own operations; any int converts.
enum EEM_TypeInfo : int
{
};
