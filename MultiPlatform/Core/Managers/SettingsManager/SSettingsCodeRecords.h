#pragma once

#include <string>

// The records that travel with the settings codes. The sender builds each on
// its stack; the interface copies what it keeps before the call returns.

// Opens the theme import panel.
struct SShowImportThemeDialog
{
    int iInterfaceID = 0;
    std::string sFolder;
    std::string sExtension;
};

// Opens the theme export panel; the three flags come back with the name.
struct SShowExportThemeDialog
{
    int iInterfaceID = 0;
    std::string sFileName;
    std::string sExtension;
    std::string sFolder;
    bool bIsFromModifiedDropdown = false;
    bool bIsFromPreferencesOK = false;
    bool bIsFromSaveAs = false;
};

// An alert sheet on the panel or window of the interface id.
struct SShowSettingsAlert
{
    int iInterfaceID = 0;
    std::string messageText;
    std::string defaultButton;
    std::string alternateButton;
    std::string otherButton;
    std::string informativeText;
};

using SShow_IT_WrongThemeFile = SShowSettingsAlert;
using SShow_ET_FileNameIsEmpty = SShowSettingsAlert;
using SShow_ET_NotValidFileName = SShowSettingsAlert;
using SShow_ET_FileNameExistsInFS = SShowSettingsAlert;

// A chosen export name that is an application theme's.
struct SExportThemeName
{
    int iInterfaceID = 0;
    std::string sFileName;
};
