#pragma once

// The interface manager's reports to the interface. The comment names what
// the record argument carries; "value" means the value itself stands in the
// pointer argument, "filled" that the interface writes its answer into it.
enum EIM_RefreshCode : int
{
    EIM_ShowAboutBox = 0,                 // const char* version text
    EIM_ShowInitialMenu = 1,              // null
    EIM_ShowCommandLineUtilityDialog = 2, // null
    EIM_ShowHelpDialog = 3,               // null
    EIM_GetOnlineHelp = 4,                // null
    EIM_GetSupport = 5,                   // null
    EIM_GetFreeHosting = 6,               // null
    EIM_ShowKeyboardShortcutsDialog = 7,  // SShowKeyboardShortcutsDialog*
    EIM_ShowDailyTips = 8,                // int*
    EIM_ShowFloatingTextDialog = 9,       // SShowFloatingTextDialog*
    EIM_ChangeLayout = 10,                // EIM_Layouts value
    EIM_ChangeProjectAreaTab = 11,        // const char* tab identifier
    EIM_SetLineNumbersState = 12,         // bool value
    EIM_SetWhiteSpaceState = 13,          // bool value
    EIM_SetSyntaxHighlightingState = 14,  // bool value
    EIM_SetAutoCompletionState = 15,      // bool value
    EIM_ShowFindDialog = 16,              // const char* text or null
    EIM_CloseFindDialog = 17,             // null
    EIM_ShowFindInOpenFilesDialog = 18,   // null
    EIM_ShowFindInAllFilesDialog = 19,    // null
    EIM_ShowBookmarks = 20,               // null
    EIM_ShowOpenFilesDialog = 21,         // SShowOpenFilesDialog*
    EIM_CloseOpenFilesDialog = 22,        // null
    EIM_RefreshOpenFilesDialog = 23,      // vector of SFileInfoExtForOpenFiles*
    EIM_ShowProjectArea = 24,             // bool*
    EIM_ShowPreviewArea = 25,             // bool*
    EIM_ShowMainEditorArea = 26,          // bool*
    EIM_ShowEditor2Area = 27,             // bool*
    EIM_ShowMainEditor = 28,              // bool*
    EIM_ShowEditor2 = 29,                 // bool*
    EIM_ShowVerticalProjectView = 30,     // bool* project area collapsed
    EIM_SetProjectAreaState = 31,         // bool* project area collapsed
    EIM_SetPreviewAreaState = 32,         // bool* preview area collapsed
    EIM_SetMainEditorAreaState = 33,      // two bools: collapsed, split horizontal
    EIM_SetEditor2AreaState = 34,         // two bools: collapsed, split horizontal
    EIM_SetOnlyEditorAreaState = 35,      // two bools: editor-only view, split horizontal
    EIM_EnableBrowsersList = 36,          // bool*
    EIM_SplitEditorArea = 37,             // SChangeSplitEditorMode*
    EIM_SplitPreviewArea = 38,            // bool* split vertical
    EIM_ResetPreviewHistory = 39,         // bool* (not read)
    EIM_InsertPreview = 40,               // bool* insert
    EIM_SetInOutPreviewState = 41,        // bool* preview in its own window
    EIM_ShowLexarium = 42,                // null
    EIM_ShowGetPictorelDialog = 43,       // bool*
    EIM_FocusFileSearch = 44,             // null
    EIM_FocusProjectArea = 45,            // null
    EIM_FocusPreview = 46,                // null
    EIM_FocusMainEditor = 47,             // null
    EIM_FocusEditor2 = 48,                // null
    EIM_FocusOpenFilesDialog = 49,        // null
    EIM_GetSelectedTreeNode = 50,         // SSelectedTreeNode*, filled
    EIM_GetSelectedTreeNodes = 51,        // vector of SSelectedTreeNode*, filled
    EIM_AfterUserAgreement = 52,          // null
    EIM_IsPreferencesDialogFocussed = 53, // bool*, filled
    EIM_IsOpenFilesDialogFocussed = 54,   // bool*, filled
    EIM_ViewProjectFilesTree = 55,        // bool*
    EIM_ViewFilesByTypeTree = 56,         // bool*
    EIM_ViewOpenFilesTree = 57,           // bool*
    EIM_ViewBookmarksTree = 58,           // bool*
    EIM_CreateLwSymbolicLink = 59,        // null
    EIM_IsLwSymbolicLinkCreated = 60,     // bool*, filled
    EIM_SendInterfaceToDock = 61,         // int* interface id
    EIM_BringInterfaceUp = 62,            // int* interface id
    EIM_CloseApplication = 63,            // null
};
