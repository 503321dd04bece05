#pragma once

class wxTopLevelWindow;

// The program's icon, in the sizes the build draws into the resources: set
// on the main window and made the toolkit's default for every other window.
class AppIcon
{
public:
    static void Install(wxTopLevelWindow* pMainWindow);
};
