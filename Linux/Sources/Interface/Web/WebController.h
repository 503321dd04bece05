#pragma once

#include "SBrowserData.h"
#include "SRenderFile.h"

#include <list>
#include <string>
#include <vector>

// The preview area: the page shown beside the editor and its controls.
class WebController
{
public:
    virtual ~WebController() = default;

    // ---- interface manager: the preview area's controls --------------------
    virtual void setPreviewAreaButtonState(bool bCollapsed);
    virtual void setEnableBrowsersList(bool bEnable);
    virtual void setSplitPreviewAreaModeButtonState(bool bState);
    virtual void resetHistorial();
    virtual void insertPreview(bool bInsert);
    virtual void setInOutPreviewButtonState(bool bOutside);

    // ---- the main window's layout --------------------------------------------
    // The preview area changed its size.
    virtual void reloadImageRendered();

    // ---- web-render manager -------------------------------------------------
    virtual void renderFile(const SRenderFile& file);
    virtual void disableRelatedFilesControl();
    virtual void renderFileDelayed(const SRenderFileDelayed& file);
    virtual void renderImage(const SRenderImage& image);
    virtual void reloadWebviewAfterImageEditedWithPictorel();
    virtual void refreshRelatedFilesList(const std::list<int>& fileIds);
    virtual void loadCssRelatedFilesList(const std::list<int>& fileIds);
    virtual void reloadRelatedFilesList(bool bCssList);
    virtual void setEditMode();
    virtual void setBrowseMode();
    virtual void selectRelatedFileId(int iFileId);
    virtual void highlightDOM(SDOMRangeInfo range);
    virtual void highlightSelectorInDOM(std::string selector);
    virtual void getAndUpdateBrowsers(std::vector<SBrowserData>& browsers);
    virtual void setFavoriteBrowser(int iIndex);
    virtual void startSpeaking();
    virtual void stopSpeaking();
    virtual void cut();
    virtual void copy();
    virtual void paste();
    virtual void undo();
    virtual void redo();

    // ---- project codes ------------------------------------------------------
    virtual void setEnableEditBrowseControl(bool bEnable);

    // ---- remote codes -------------------------------------------------------
    virtual void openUrlInBrowser(const std::string& address);
};
