/*
 * Lets callers of the preview's commands link and run before those commands have any behaviour: a
 * call returns at once, ignores its arguments and changes no state. None of them reports back, so
 * a caller can't tell that nothing happened. A program may hold one definition of each method, so
 * an empty body has to leave this list when a working one is linked.
 */
#include "WebController.h"

// Bodies until the class is built: each does nothing.
void WebController::setPreviewAreaButtonState(bool) {}
void WebController::setEnableBrowsersList(bool) {}
void WebController::setSplitPreviewAreaModeButtonState(bool) {}
void WebController::resetHistorial() {}
void WebController::insertPreview(bool) {}
void WebController::setInOutPreviewButtonState(bool) {}
void WebController::reloadImageRendered() {}

void WebController::renderFile(const SRenderFile&) {}
void WebController::disableRelatedFilesControl() {}
void WebController::renderFileDelayed(const SRenderFileDelayed&) {}
void WebController::renderImage(const SRenderImage&) {}
void WebController::reloadWebviewAfterImageEditedWithPictorel() {}
void WebController::refreshRelatedFilesList(const std::list<int>&) {}
void WebController::loadCssRelatedFilesList(const std::list<int>&) {}
void WebController::reloadRelatedFilesList(bool) {}
void WebController::setEditMode() {}
void WebController::setBrowseMode() {}
void WebController::selectRelatedFileId(int) {}
void WebController::highlightDOM(SDOMRangeInfo) {}
void WebController::highlightSelectorInDOM(std::string) {}
// The vector comes back just as the caller passed it: an empty one stays empty.
void WebController::getAndUpdateBrowsers(std::vector<SBrowserData>&) {}
void WebController::setFavoriteBrowser(int) {}
void WebController::startSpeaking() {}
void WebController::stopSpeaking() {}
void WebController::cut() {}
void WebController::copy() {}
void WebController::paste() {}
void WebController::undo() {}
void WebController::redo() {}
void WebController::setEnableEditBrowseControl(bool) {}
void WebController::openUrlInBrowser(const std::string&) {}
