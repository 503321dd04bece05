#pragma once

// The arrangement of the main window's preview and editor areas.
enum EIM_Layouts : int
{
    EIM_SideBySide = 0,
    EIM_Stacked = 1,
};
