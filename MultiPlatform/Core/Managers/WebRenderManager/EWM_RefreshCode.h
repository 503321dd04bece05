#pragma once

// The preview manager's reports to the interface, each with its record.
// The dispatcher ignores values above the last.
enum EWM_RefreshCode : int
{
    EWM_RenderFile = 0,              // SRenderFile
    EWM_RenderPreviewableFiles = 1,  // SRelatedCSSInfo
    EWM_DisableRelatedFiles = 2,     // none
    EWM_RenderFileDelayed = 3,       // SRenderFileDelayed
    EWM_RenderWebsite = 4,           // CAddPFWebsite
    EWM_RenderImage = 5,             // SRenderImage
    EWM_ReloadAfterImageEdit = 6,    // none
    EWM_RefreshRelatedFilesList = 7, // std::list<int>
    EWM_LoadCssRelatedFilesList = 8, // std::list<int>
    EWM_ReloadRelatedFilesList = 9,  // bool
    EWM_HideEditor2 = 10,            // none, never sent
    EWM_ShowEditor2 = 11,            // none, never sent
    EWM_SetEditMode = 12,            // none
    EWM_SetBrowseMode = 13,          // none
    EWM_SelectRelatedFileId = 14,    // int, never sent
    EWM_HighlightDOM = 15,           // SDOMRangeInfo
    EWM_HighlightSelectorInDOM = 16, // std::string
    EWM_GetAndUpdateBrowsers = 17,   // std::vector<SBrowserData>
    EWM_SetFavoriteBrowser = 18,     // int
    EWM_GetTempResourcePath = 19,    // STempResourcePath
    EWM_WriteTempResource = 20,      // STempResourceWrite
    EWM_DeleteTempResource = 21,     // std::string
    EWM_StartSpeaking = 22,          // none
    EWM_StopSpeaking = 23,           // none
    EWM_Cut = 24,                    // none
    EWM_Copy = 25,                   // none
    EWM_Paste = 26,                  // none
    EWM_Undo = 27,                   // none
    EWM_Redo = 28,                   // none
    EWM_PageHeldBack = 29,           // SHeldPage
};
