#pragma once

#include "PreviewRules.h"
#include "SBrowserData.h"
#include "SRenderFile.h"
#include "SpecialProtocolHandler.h"

#include <wx/bitmap.h>
#include <wx/defs.h>
#include <wx/event.h>
#include <wx/timer.h>

#include <deque>
#include <functional>
#include <list>
#include <string>
#include <vector>

class wxButton;
class wxCloseEvent;
class wxCommandEvent;
class wxWindowDestroyEvent;
class wxFrame;
class wxKeyEvent;
class wxMenu;
class wxMenuItem;
class wxIdleEvent;
class wxPaintEvent;
class wxPopupWindow;
class wxSimplebook;
class wxStaticText;
class wxToolBar;
class wxWebViewEvent;
class wxWindow;
class IWebEngine;
class PageScript;
class PPopUpButton;
class PreviewSizeNotice;
class PWebView;
struct SBridgeCall;

// One installed browser as the browsers menu shows it.
struct BrowserData
{
    std::string displayName;
    wxBitmap icon;
    std::string path;
    std::string versionNumber;
};

// The preview area: the page shown beside the editor and its controls. Two
// web views form a double buffer, so a re-render never shows an empty or
// unscrolled page; the main view's preview pages talk back through the page
// bridge. Everything runs on the main thread.
class WebController : public wxEvtHandler, public ISpecialProtocolClient
{
public:
    // The browsers menu's items have the ids kBrowserItemBase + index.
    static constexpr int kBrowserItemBase = wxID_HIGHEST + 800;
    static constexpr int kBrowserItemCount = 100;
    // The one item, never enabled, of a browsers menu that found no browser.
    static constexpr int kNoBrowserItem = kBrowserItemBase + kBrowserItemCount;

    WebController();
    ~WebController() override;
    WebController(const WebController&) = delete;
    WebController& operator=(const WebController&) = delete;

    // Builds the toolbar and the place of the two views inside the preview
    // area. The views themselves, and with them the web engine's processes,
    // come with the first page to show once the preview area has been
    // painted, or when asked for here.
    void awakeFromNib(wxWindow* pPreviewView);
    PWebView* webView();
    PWebView* doubleBufferWebView();
    bool viewsBuilt() const { return m_pWebView != nullptr; }
    bool bufferBuilt() const { return m_pDoubleBufferWebView != nullptr; }
    // What takes the focus when the preview is asked for it.
    wxWindow* focusTarget() const;
    void setPreviewAreaButton(wxWindow* pButton) { m_pPreviewAreaButton = pButton; }

    // ---- properties ---------------------------------------------------------
    const std::string& basePath() const { return m_scroll.sBasePath; }
    const std::string& previewTitle() const { return m_pPreviewTitle; }
    const std::string& javaScript() const { return m_pJavaScript; }
    const std::string& curEditTagName() const { return m_pCurEditTagName; }
    const std::string& curEditCustomID() const { return m_pCurEditCustomID; }
    const std::vector<std::string>& relatedFilesDisplay() const { return m_pRelatedFilesDisplay; }
    const std::vector<int>& relatedFileIds() const { return m_pCssClickedIds; }
    int selRelatedFile() const { return m_iSelRelatedFile; }
    void setSelRelatedFile(int iIndex);
    void setSelRelatedFileNoOpen(int iIndex) { m_iSelRelatedFile = iIndex; }
    bool enableRelatedFilesDisplay() const { return m_bEnableRelatedFilesDisplay; }
    void setEnableRelatedFilesDisplay(bool bEnable);
    int selectedModeSegment() const;
    bool backEnabled() const;
    bool waitingForAnswer() const { return m_bAwaitingAnswer; }
    bool editMode() const { return m_bEditMode; }
    bool enableBrowsersList() const { return m_bEnableBrowsersList; }
    int favoriteBrowser() const { return m_iFavoriteBrowser; }
    bool isEditable() const { return m_bEditable; }
    const PreviewRules::SScrollState& scrollState() const { return m_scroll; }
    const std::vector<std::string>& loadedResources() const { return m_pCssFilesLoaded; }
    bool mainViewShown() const;
    // How often the buffer has covered a reload.
    int bufferShows() const { return m_iBufferShows; }
    bool bufferLoaded() const { return m_bBufferLoaded; }
    bool hudVisible() const;
    // The notice shown in place of a page over the size the preview renders
    // on its own; null before the first such page.
    PreviewSizeNotice* sizeNotice() const { return m_pSizeNotice; }
    bool sizeNoticeShown() const;
    const std::vector<BrowserData>& browsers() const { return m_pBrowsersArray; }
    wxMenu* browsersMenu() const { return m_pBrowsersMenu; }
    wxFrame* externalWindow() const { return m_pExternalWindow; }
    wxSimplebook* viewsBook() const { return m_pBook; }
    // Whether the split and the separate-window tools show as pressed.
    bool splitToolPressed() const;
    bool inOutToolPressed() const;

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
    virtual void showPageTooLarge(const SHeldPage& page);

    // ---- project codes ------------------------------------------------------
    virtual void setEnableEditBrowseControl(bool bEnable);

    // ---- remote codes -------------------------------------------------------
    virtual void openUrlInBrowser(const std::string& address);

    // ---- toolbar actions ------------------------------------------------------
    void previewClick();
    void inOutPreviewClick();
    void splitPreviewModeClick();
    void showPreferencesClick();
    void setModeClick(int iSegment);
    void backForwardClick(int iTag);
    void backClick();
    void forwardClick();
    void selectRelatedFile(int iIndex);
    void saveAndRefreshClick() {}
    void browserMenuClick(int iTag);
    void favoriteBrowserClick(int iSegment);

    // ---- keys (asked first by both views) -------------------------------------
    bool keyDownHandled(const wxKeyEvent& event);
    bool keyDownHandled(int cChar, bool bShift, bool bCommand);

    // ---- the page bridge -------------------------------------------------------
    void elementClickedWithTag(const std::string& sTag, int iIndex, const std::string& sCustomId,
                               const std::string& sElementId);
    void elementDblClickedWithTag(const std::string& sTag, int iIndex, const std::string& sCustomId,
                                  const std::string& sElementId);
    void forceOutOfWYSIWYGMode();
    void deleteCurrentTag();
    void elementClickedSelectors(const std::string& sJson, int iFocus);
    void elementHighlight(const std::string& sTag, int iIndex);
    void webViewDidChange() { m_bWebViewDidChange = true; }
    // A message posted to the main view's bridge handler; checked here.
    void bridgeMessage(const std::string& sMessageJson);
    // The main view's current address.
    std::string mainViewAddress() const;

    // ---- ISpecialProtocolClient ----------------------------------------------
    std::string servedBasePath() const override { return m_scroll.sBasePath; }
    void resourceServed(bool bMainView, const std::string& sPath) override;

    // A script dialog of a view; true when the controller answers it.
    bool scriptDialog(bool bMainView, void* pDialog);
    // Whether the view shows a context menu for this hit.
    bool contextMenuAllowed(bool bEditableNode) const { return m_bEditable && bEditableNode; }

private:
    enum EPendingLoad
    {
        EPL_None,
        EPL_Page,
        EPL_Image,
    };

    // Tests hold a script's answer and watch the actions queued behind it.
    friend struct WebControllerProbe;

    // Life cycle and placement (WebController.cpp).
    void buildViews();
    bool buildNextView();
    PWebView* newView(bool bMainView);
    // A page or an image waits for the views and their first, empty page;
    // they are built at the next free idle time once the preview area has
    // been painted.
    void viewsNeeded(EPendingLoad eLoad);
    void buildViewsWhenFree();
    void OnBookIdle(wxIdleEvent& event);
    void loadPending();
    void OnBookPaint(wxPaintEvent& event);
    void OnBookDestroyed(wxWindowDestroyEvent& event);
    void showEngineMissing();
    void configureView(PWebView* pView, bool bMainView);
    void readInjectionSnippet();
    void buildExternalWindow();
    void OnExternalClose(wxCloseEvent& event);
    void OnExternalDestroyed(wxWindowDestroyEvent& event);
    void OnViewDestroyed(wxWindowDestroyEvent& event);

    // Renders and load events (WebControllerLoad.cpp).
    void setBasePath(const std::string& sPath);
    void showTitle(const std::string& sPath);
    void loadHTML();
    void loadHTMLDoubleBuffer();
    void whenAnswered(std::function<void()> action);
    void nextWhenAnswered(std::function<void()> action);
    void runDeferred();
    void showMainView();
    void showBufferView();
    void showBookPage(wxWindow* pPage);
    void OnDelayedRender(wxTimerEvent& event);
    void OnMainLoaded(wxWebViewEvent& event);
    void OnBufferLoaded(wxWebViewEvent& event);
    void provisionalLoadStarted(const std::string& sAddress);
    void updateBackForward();
    void loadHistoryAddress(bool bForward);
    void resourcesLoaded();
    void renderImagePage(const std::string& sPath);
    static void OnLoadChanged(void* pWebView, int iEvent, void* pController);

    // Pages over the size (WebControllerHeldPage.cpp).
    void showSizeNotice(const SHeldPage& page);
    void OnRenderHeldPage(wxCommandEvent& event);
    // A render of another page ends the hold; the render asked for keeps it.
    void endHeldPage(const std::string& sPath);
    bool heldPageShown() const;

    // Toolbar (WebControllerToolbar.cpp).
    void buildToolbar(wxWindow* pParent);
    void unbindToolbar();
    void OnToolbarTool(wxCommandEvent& event);
    void OnBrowserItem(wxCommandEvent& event);
    void OnRelatedChoice(wxCommandEvent& event);
    void OnToolbarDestroyed(wxWindowDestroyEvent& event);
    void OnHudDestroyed(wxWindowDestroyEvent& event);
    void setRelatedFilesDisplay(const std::vector<std::string>& vTitles);
    // The preview's title as wide as its text, within bounds.
    void fitPreviewTitle();
    void setModeImages();
    void enableSplitButton(bool bEnable);
    bool showTransition(int iSegment);
    void createEditBrowseHUD(int iSegment);
    void closeHud();
    void OnHudTimer(wxTimerEvent& event);
    void selectModeSegment(int iSegment);
    void editCommand(PreviewRules::EPreviewKey eKey);
    void showScriptDialog(void* pDialog);

    // Bridge (WebControllerBridge.cpp).
    void setEditableMode();
    void startEdit(const std::string& sTag, int iIndex, const std::string& sCustomId);
    void endEditWithHtml(const std::string& sHtml, const std::string& sOldSource, bool bChanged);
    void clickAfterEditCheck(const std::string& sTag, int iIndex, const std::string& sCustomId);
    void selectTagInEditor(const std::string& sTag, const std::string& sCustomId);
    std::string deleteControlBackground() const;
    void runBridgeCall(const SBridgeCall& call, long long iPage);

    // Browsers (WebControllerBrowsers.cpp).
    void fillBrowsersMenu(std::size_t uFirstNew);

    // ---- fields --------------------------------------------------------------
    PreviewRules::SScrollState m_scroll;
    std::string m_pPreviewTitle = "Preview";
    std::string m_pJavaScript;
    std::vector<std::string> m_pCssFilesLoaded;
    std::vector<int> m_pCssClickedIds;
    std::vector<std::string> m_pRelatedFilesDisplay;
    int m_iLastRenderedFile = -1;
    int m_iSelRelatedFile = -1;
    bool m_bEnableRelatedFilesDisplay = false;
    PWebView* m_pWebView = nullptr;
    PWebView* m_pDoubleBufferWebView = nullptr;
    wxMenu* m_pBrowsersMenu = nullptr;
    wxToolBar* m_pToolBar = nullptr;
    std::vector<BrowserData> m_pBrowsersArray;
    int m_iFavoriteBrowser = -1;
    bool m_bEnableBrowsersList = false;
    bool m_bEditMode = true;
    bool m_bEnableEditBrowseControl = false;
    bool m_bPreviewSplitHorizontal = false;
    bool m_bPreviewOutside = false;
    bool m_bNavigationButtonRequest = false;
    wxWindow* m_pPreviewAreaButton = nullptr;
    wxWindow* m_pPreviewView = nullptr;
    wxFrame* m_pExternalWindow = nullptr;
    wxWindow* m_pExternalView = nullptr;
    wxStaticText* m_pTitleLabel = nullptr;
    PPopUpButton* m_pRelatedFilesControl = nullptr;
    wxPopupWindow* m_pVideoWindow = nullptr;
    wxTimer m_hudTimer;
    wxLongLong m_hudStart = 0;
    std::list<int> m_iCachedCssList;
    std::list<int> m_iCachedHtmlList;
    bool m_bEditable = false;
    bool m_bWebViewDidChange = false;
    std::string m_pCurEditTagName;
    std::string m_pCurEditCustomID;
    std::string m_sCurNodeHTML;
    int m_iTagIndex = -1;
    std::string m_sSelector;
    bool m_bHighlightSelectors = false;
    bool m_bImageRendered = false;
    std::string m_sCurImageRendered;

    // Ours: the views' book, the delayed render, the bridge's token, the
    // script runner and the actions that wait for a script's answer.
    wxSimplebook* m_pBook = nullptr;
    bool m_bBookPainted = false;
    bool m_bViewsReady = false;
    bool m_bViewsWanted = false;
    bool m_bViewsDone = false;
    IWebEngine* m_pEngine = nullptr;
    EPendingLoad m_ePendingLoad = EPL_None;
    wxTimer m_delayTimer;
    wxTimer m_viewsTimer;
    std::string m_sBridgeToken;
    PageScript* m_pMainScript = nullptr;
    PageScript* m_pBufferScript = nullptr;
    bool m_bBufferLoaded = false;
    bool m_bBufferReady = false;
    bool m_bBufferLoadWaiting = false;
    int m_iBufferShows = 0;
    bool m_bAwaitingAnswer = false;
    bool m_bScrollReadPending = false;
    bool m_bLoadPendingOnRead = false;
    // The page held back, whether the user asked for its render, and whether
    // the main view holds it.
    PreviewSizeNotice* m_pSizeNotice = nullptr;
    std::string m_sHeldPath;
    bool m_bHeldAsked = false;
    bool m_bHeldInView = false;
    std::deque<std::function<void()>> m_vDeferred;
};
