#pragma once

#include <string>
#include <vector>

// The records of the plug-ins manager: its table entries and what travels
// with its codes. Strings are UTF-8 bytes; the sender owns a record for the
// length of the call and the interface copies what it keeps.

// The header of one plug-in request. It starts with defined values, so a
// request whose "synchronous" cannot be read still gets its error response.
struct SMessageHeader
{
    int iApiVersion = 0;
    std::string sCommand;
    bool bSynchronous = true;
};

// One menu item of a plug-in: its own item or one of its sub-menu items.
struct SMenuItemInfo
{
    std::string sName;
    std::string sTooltip;
    std::string sKey; // one character, or empty for no key equivalent
    int iModifierMask = 0;
    std::vector<std::string> vModifierNames;
};

// One installed plug-in. A new entry holds these values until its manifest
// has been read whole.
struct SPluginInfo
{
    int iID = -1;
    std::string sFolder; // ends with "/"
    std::string sRunMethod;
    std::vector<std::string> vListenEvents;
    bool bVisible = true;
    bool bModal = true;
    int iPositionX = -1;
    int iPositionY = -1;
    int iWidth = -1;
    int iHeight = -1;
    SMenuItemInfo menuItem;
    std::vector<SMenuItemInfo> vMenuItems;
    std::string sShortDescription;
    std::string sHelpText;
    std::string sVersion;
    std::string sAuthor;
    int iRequiredBuild = -1;
};

// One installed plug-in in the Plug-ins menu.
struct SMainMenuItemsInfo
{
    int iPluginID = -1;
    SMenuItemInfo menuItem;
    std::vector<SMenuItemInfo> vMenuItems;
};

// Code 0: the Plug-ins menu. The last two texts are spare and stay empty.
struct SSetPluginsMenuItems
{
    std::string sCreateTitle;
    std::string sCreateTooltip;
    std::string sRefreshTitle;
    std::string sRefreshTooltip;
    std::string sErrorsTitle;
    std::string sErrorsTooltip;
    std::string sSpare1;
    std::string sSpare2;
    std::vector<SMainMenuItemsInfo> vPlugins;
    bool bErrorsFound = false;
};

// Code 1: a plug-in's window.
struct SCreatePluginWindow
{
    int iPluginID = -1;
    std::string sPagePath;
    bool bVisible = true;
    bool bModal = true;
    int iPositionX = -1;
    int iPositionY = -1;
    int iWidth = -1;
    int iHeight = -1;
};

// Code 3: the page of a plug-in loaded and shown.
struct SExecutePlugin
{
    int iPluginID = -1;
    std::string sTitle;
};

// Code 4: a JSON text for a plug-in's page.
struct SPluginMessage
{
    int iPluginID = -1;
    std::string sMessage;
};

// Code 5: an alert asked for by a plug-in.
struct SShowPluginAlert
{
    std::string messageText;
    std::string defaultButton;
    std::string alternateButton;
    std::string otherButton;
    std::string informativeText;
};

// One refused plug-in: its manifest and its error lines.
struct SPluginErrorInfo
{
    std::string sPath;
    std::string sErrors;
};

// Code 6: the plug-ins refused by the last installation, in refusal order.
struct SShowPluginsErrors
{
    std::vector<SPluginErrorInfo> vErrors;
};

// One row of the plug-in manager window.
struct SPluginsManagerInfo
{
    int iPluginID = -1;
    SMenuItemInfo menuItem;
    std::vector<SMenuItemInfo> vMenuItems;
    std::string sShortDescription;
    std::string sHelpText;
};

// Code 7: the plug-in manager window, one row per installed plug-in.
struct SShowPluginsManager
{
    std::vector<SPluginsManagerInfo> vPlugins;
};

// Code 8: the file panel of an AskForPath request.
struct SAskForPathRequest
{
    int iPluginID = -1;
    int iRequestID = -1;
};
