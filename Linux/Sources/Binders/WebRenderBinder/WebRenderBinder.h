/*
 * Declares the single access point to the live preview's manager, with a one-step start, a list of
 * forwarders and the callbacks that the manager uses to reach the interface and the project.
 * Callers create the instance, call Init and then send requests through the forwarders, whose
 * non-const references mostly serve to bring results back. Done ends the manager's use, and the
 * destructor calls it too.
 */
#pragma once

#include "BaseBinders.h"
#include "EIM_TypeInfo.h"
#include "WebRenderManager.h"

#include <atomic>
#include <string>

// Owns the live preview's manager.
class WebRenderBinder : public BaseBinders
{
public:
    static void CreateInstance();
    static WebRenderBinder* GetThis();
    static void ReleaseInstance();
    static bool HasInstance();

    WebRenderBinder();
    ~WebRenderBinder() override;

    // Does the work that SettingsBinder splits over two steps, and needs no paths or names for it.
    bool Init() override;
    // This and the post-interface step answer false, as nothing of the preview's start belongs to
    // either phase.
    bool InitPreInterface() override { return false; }
    bool InitPostInterface() override { return false; }
    // Also run by the destructor, so it has to bear being called twice.
    void Done() override;
    bool Clear() override;

    // Tests look at what the manager holds through it.
    WebRenderManager* GetManager() { return m_pManager; }

    // Forwarders to the manager.
    bool OnChangeShowedFile(int, const std::string&, const std::string&);
    bool OnHtmlToRender(int, const std::string&, const std::string&);
    bool OnResourceToRender(int, const std::string&, const std::string&);
    bool OnNoFileToRender();
    bool RenderDocDelayed(int, const std::string&, int, bool);
    bool RenderWebsiteInHiddenWebview(CAddPFWebsite*);
    bool RenderImage(int, const std::string&);
    bool RenderActiveDocument(int, bool);
    bool ClearRender(int);
    bool RenderHeldPage();
    // Where a forwarder has a bool& the finding is there, and the returned bool is a different
    // thing.
    bool CheckPageToRender(bool&);
    bool SetMode(bool, bool);
    bool SetEditMode();
    bool SetEditable(bool);
    bool IsEditable(bool&);
    bool CssToParse(std::list<std::string>&);
    bool RelatedResourcesToRefreshList(std::list<std::string>&);
    bool LoadRelatedHtmlStructure(std::string&, int);
    bool SendRelatedHtmlStructure();
    bool SendRelatedPages(RelatedPageNames&);
    bool ReloadRelatedFilesControl(bool);
    bool SetTrackResourcesFlag(bool);
    bool GetTrackResourcesFlag(bool&);
    bool ElementClickedSelectors(std::list<SClickedSelector>&, bool);
    bool OpenCssFile(int, bool);
    bool HtmlTagCLicked(int, int, int);
    bool CallTipWithIdClass(int, int, int, std::string&, bool&);
    bool FindSelectorInLoadedCssFilesList(std::string, int&);
    bool GetTextOfSelectorInFile(std::string, int, std::string&, int&);
    bool CSSSelectorCLicked(int, int, int);
    bool HtmlTagEdited(std::string, std::string&);
    bool GetLineFromCustomId(int, int&);
    bool GetCurrentHtmlContent(const std::string&, std::string&);
    // Shares the text with the caller instead of copying it into a string.
    bool GetCurrentHtmlSource(std::shared_ptr<const std::string>&);
    bool AdoptCustomIds(std::vector<int32_t>&);
    bool PreParseNodeHTML(std::string&);
    bool SetFavoriteBrowser(int);
    bool GetBrowsers(std::vector<SBrowserData>*&);
    bool GetNextURL(std::string&);
    bool GetPreviousURL(std::string&);
    bool GetNextURLString(std::string&);
    bool GetPreviousURLString(std::string&);
    bool InsertURL(std::string);
    bool ResetHistorial();
    bool CanGoBack();
    bool CanGoForward();
    bool StartSpeaking();
    bool StopSpeaking();
    bool Cut();
    bool Copy();
    bool Paste();
    bool Undo();
    bool Redo();

    // The three callbacks are static so that they can be registered as plain functions. Each gets
    // the binder as pUserParam, and their signatures have to stay in step with the manager's
    // RegisterCallback.
    static bool ToInterfaceRefreshWebRender(void* pUserParam, EWM_RefreshCode eCode, void* pRecord);
    static bool ToInterfaceGetInfo(void* pUserParam, EIM_TypeInfo eCode, int& iValue);
    static bool ToProjectGetMainEditorDocument(void* pUserParam, int iInterfaceId, std::string& sPath, std::string& sText);

private:
    // Atomic for the sake of threads that read the pointer while another changes it; it does not
    // order the calls made on the object.
    static std::atomic<WebRenderBinder*> m_pThis;
    // Null until BeginInit has succeeded, and given to DeleteManager in Done.
    WebRenderManager* m_pManager;
};
