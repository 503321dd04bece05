#pragma once

// The window-area state the interface manager answers for. Codes above the
// last leave the caller's value untouched.
enum EIM_TypeInfo : int
{
    EIM_ProjectAreaCollapsed = 0, // 1 or 0
    EIM_PreviewVisible = 1,       // 1 when docked and shown, else whether it is in its own window
    EIM_Editor2AreaCollapsed = 2, // 1 or 0
    EIM_ActiveInterfaceId = 3,
};
