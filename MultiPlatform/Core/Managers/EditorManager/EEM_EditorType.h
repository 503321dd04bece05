#pragma once

// Which editor of a window a view is.
enum EEM_EditorType : int
{
    EEM_MainEditor = 0,
    EEM_SecondEditor = 1,
};
