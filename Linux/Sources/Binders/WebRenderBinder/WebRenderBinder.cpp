/*
 * Stands between the rest of the program and the web render manager, as one shared object. Init
 * starts the manager and registers three static callbacks, and only then sets the flag that Clear
 * checks. Requests go down as lambdas given to ForwardTrue or ForwardAnswer, with results often
 * written through reference arguments. In the other direction the manager uses the callbacks to
 * report to the interface, to ask InterfaceBinder for a value and to ask ProjectBinder for the
 * main editor's document, so it needs none of these classes itself.
 */
#include "WebRenderBinder.h"

#include "InterfaceBinder.h"
#include "MasterBinder.h"
#include "ProjectBinder.h"

// Null before CreateInstance, which is what HasInstance tests.
std::atomic<WebRenderBinder*> WebRenderBinder::m_pThis{nullptr};

void WebRenderBinder::CreateInstance()
{
    CreateOne(m_pThis);
}

WebRenderBinder* WebRenderBinder::GetThis()
{
    return GetOne(m_pThis);
}

void WebRenderBinder::ReleaseInstance()
{
    ReleaseOne(m_pThis);
}

// A bare look at the pointer, with no use of GetOne, so it can be asked at any time without side
// effects here.
bool WebRenderBinder::HasInstance()
{
    return m_pThis.load() != nullptr;
}

WebRenderBinder::WebRenderBinder() : m_pManager(nullptr) {}

WebRenderBinder::~WebRenderBinder()
{
    // The call resolves to this class's Done even if a derived class existed, since that part
    // would already be gone. It also runs after an explicit Done.
    Done();
}

// The whole start happens in this one step; the two other start methods of the class answer false.
// When BeginInit refuses, the callbacks are not registered again.
bool WebRenderBinder::Init()
{
    if (!BeginInit(m_pManager))
        return false;
    // Comes before RegisterCallback, so code run by the manager's Init cannot yet count on the
    // callbacks registered on the next line.
    m_pManager->Init();
    // The order of the three functions is fixed by the manager: reports, interface values, project
    // document. The binder goes along as the user parameter that each of them receives first.
    m_pManager->RegisterCallback(ToInterfaceRefreshWebRender, ToInterfaceGetInfo, ToProjectGetMainEditorDocument, this);
    // Set last, so Clear does not reach a manager that is still without its callbacks.
    m_bInitialized = true;
    return true;
}

void WebRenderBinder::Done()
{
    DeleteManager(m_pManager);
}

// False means that there was no started manager to clear; true says only that the call was made.
bool WebRenderBinder::Clear()
{
    if (!m_bInitialized)
        return false;
    m_pManager->Clear();
    return true;
}

// The user parameter goes unused, as the way to the interface leads through MasterBinder and not
// through this object.
bool WebRenderBinder::ToInterfaceRefreshWebRender(void*, EWM_RefreshCode eCode, void* pRecord)
{
    // Code and record are captured by reference and live only until this function returns. The
    // record's pointer is passed on without a look at what it points to.
    MasterBinder::SendToInterface([&](IAppController& controller)
                                  { controller.refreshWebRenderManagerWithIUserParam(eCode, pRecord); });
    return true;
}

// Lets the manager read a value of the interface without knowing InterfaceBinder. The answer is
// true whatever happens inside, so the caller cannot tell from it whether iValue was written and
// should give it a sensible value first.
bool WebRenderBinder::ToInterfaceGetInfo(void*, EIM_TypeInfo eCode, int& iValue)
{
    WithBinder<InterfaceBinder>([&](InterfaceBinder& binder) { binder.GetInfo(eCode, iValue); });
    return true;
}

// Path and text come back through the two references. As above, true is no proof that they were
// filled, so the strings should hold a usable default before the call.
bool WebRenderBinder::ToProjectGetMainEditorDocument(void*, int iInterfaceId, std::string& sPath, std::string& sText)
{
    WithBinder<ProjectBinder>([&](ProjectBinder& binder) { binder.GetMainEditorDocument(iInterfaceId, sPath, sText); });
    return true;
}

bool WebRenderBinder::OnChangeShowedFile(int iArg1, const std::string& sArg2, const std::string& sArg3)
{
    // The strings are captured by reference, not copied, and so have to stay unchanged until the
    // helper returns.
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.OnChangeShowedFile(iArg1, sArg2, sArg3); });
}

bool WebRenderBinder::OnHtmlToRender(int iArg1, const std::string& sArg2, const std::string& sArg3)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.OnHtmlToRender(iArg1, sArg2, sArg3); });
}

bool WebRenderBinder::OnResourceToRender(int iArg1, const std::string& sArg2, const std::string& sArg3)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.OnResourceToRender(iArg1, sArg2, sArg3); });
}

bool WebRenderBinder::OnNoFileToRender()
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.OnNoFileToRender(); });
}

bool WebRenderBinder::RenderDocDelayed(int iArg1, const std::string& sArg2, int iArg3, bool bArg4)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.RenderDocDelayed(iArg1, sArg2, iArg3, bArg4); });
}

bool WebRenderBinder::RenderWebsiteInHiddenWebview(CAddPFWebsite* pArg1)
{
    // Hands over the bare pointer: the binder neither tests it for null nor takes charge of the
    // object.
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.RenderWebsiteInHiddenWebview(pArg1); });
}

bool WebRenderBinder::RenderImage(int iArg1, const std::string& sArg2)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.RenderImage(iArg1, sArg2); });
}

bool WebRenderBinder::RenderActiveDocument(int iArg1, bool bArg2)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.RenderActiveDocument(iArg1, bArg2); });
}

bool WebRenderBinder::ClearRender(int iArg1)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.ClearRender(iArg1); });
}

bool WebRenderBinder::RenderHeldPage()
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.RenderHeldPage(); });
}

// The finding is in bArg1, not in the return value. The binder itself gives bArg1 no value, so the
// caller should set it before asking.
bool WebRenderBinder::CheckPageToRender(bool& bArg1)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.CheckPageToRender(bArg1); });
}

bool WebRenderBinder::SetMode(bool bArg1, bool bArg2)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.SetMode(bArg1, bArg2); });
}

bool WebRenderBinder::SetEditMode()
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.SetEditMode(); });
}

bool WebRenderBinder::SetEditable(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.SetEditable(bArg1); });
}

// Same pattern as CheckPageToRender: read bArg1 for the state, not the returned bool.
bool WebRenderBinder::IsEditable(bool& bArg1)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.IsEditable(bArg1); });
}

// The list is a non-const reference, so the manager works on the caller's own list and can change
// it.
bool WebRenderBinder::CssToParse(std::list<std::string>& lArg1)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.CssToParse(lArg1); });
}

bool WebRenderBinder::RelatedResourcesToRefreshList(std::list<std::string>& lArg1)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.RelatedResourcesToRefreshList(lArg1); });
}

// sArg1 can be changed by the manager, unlike the const strings of the render requests above.
bool WebRenderBinder::LoadRelatedHtmlStructure(std::string& sArg1, int iArg2)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.LoadRelatedHtmlStructure(sArg1, iArg2); });
}

bool WebRenderBinder::SendRelatedHtmlStructure()
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.SendRelatedHtmlStructure(); });
}

bool WebRenderBinder::SendRelatedPages(RelatedPageNames& names)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.SendRelatedPages(names); });
}

bool WebRenderBinder::ReloadRelatedFilesControl(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.ReloadRelatedFilesControl(bArg1); });
}

bool WebRenderBinder::SetTrackResourcesFlag(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.SetTrackResourcesFlag(bArg1); });
}

// Counterpart of SetTrackResourcesFlag; the flag itself lives behind the manager, and this class
// keeps no copy that could go stale.
bool WebRenderBinder::GetTrackResourcesFlag(bool& bArg1)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.GetTrackResourcesFlag(bArg1); });
}

bool WebRenderBinder::ElementClickedSelectors(std::list<SClickedSelector>& lArg1, bool bArg2)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.ElementClickedSelectors(lArg1, bArg2); });
}

bool WebRenderBinder::OpenCssFile(int iArg1, bool bArg2)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.OpenCssFile(iArg1, bArg2); });
}

bool WebRenderBinder::HtmlTagCLicked(int iArg1, int iArg2, int iArg3)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.HtmlTagCLicked(iArg1, iArg2, iArg3); });
}

// The three numbers go in, while sArg4 and bArg5 are open to being written. Their order has to
// match the manager's, since the compiler would not notice two swapped integers.
bool WebRenderBinder::CallTipWithIdClass(int iArg1, int iArg2, int iArg3, std::string& sArg4, bool& bArg5)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.CallTipWithIdClass(iArg1, iArg2, iArg3, sArg4, bArg5); });
}

// The selector arrives as a copy of its own. The lambda refers to that copy, which lives until
// this function returns.
bool WebRenderBinder::FindSelectorInLoadedCssFilesList(std::string sArg1, int& iArg2)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.FindSelectorInLoadedCssFilesList(sArg1, iArg2); });
}

// Takes the selector and a number in, and leaves sArg3 and iArg4 open for the manager to write.
bool WebRenderBinder::GetTextOfSelectorInFile(std::string sArg1, int iArg2, std::string& sArg3, int& iArg4)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.GetTextOfSelectorInFile(sArg1, iArg2, sArg3, iArg4); });
}

bool WebRenderBinder::CSSSelectorCLicked(int iArg1, int iArg2, int iArg3)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.CSSSelectorCLicked(iArg1, iArg2, iArg3); });
}

// The first string is a private copy and the second the caller's own, so only changes to the
// second can be seen after the call.
bool WebRenderBinder::HtmlTagEdited(std::string sArg1, std::string& sArg2)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.HtmlTagEdited(sArg1, sArg2); });
}

// iArg1 is passed by value and iArg2 by reference, so the line can only come back through the
// second.
bool WebRenderBinder::GetLineFromCustomId(int iArg1, int& iArg2)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.GetLineFromCustomId(iArg1, iArg2); });
}

bool WebRenderBinder::GetCurrentHtmlContent(const std::string& sArg1, std::string& sArg2)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.GetCurrentHtmlContent(sArg1, sArg2); });
}

// Hands out a shared pointer to constant text where GetCurrentHtmlContent fills a string. Whoever
// holds the pointer keeps the text alive, needs no copy of a large page and cannot alter it.
bool WebRenderBinder::GetCurrentHtmlSource(std::shared_ptr<const std::string>& pArg1)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.GetCurrentHtmlSource(pArg1); });
}

// The vector is passed as a non-const reference, so a caller should not count on its contents
// being the same afterwards.
bool WebRenderBinder::AdoptCustomIds(std::vector<int32_t>& vArg1)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.AdoptCustomIds(vArg1); });
}

bool WebRenderBinder::PreParseNodeHTML(std::string& sArg1)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.PreParseNodeHTML(sArg1); });
}

bool WebRenderBinder::SetFavoriteBrowser(int iArg1)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.SetFavoriteBrowser(iArg1); });
}

// The argument is a reference to a pointer, so the manager can point the caller at a vector. The
// binder makes no copy and takes no ownership.
bool WebRenderBinder::GetBrowsers(std::vector<SBrowserData>*& pArg1)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.GetBrowsers(pArg1); });
}

bool WebRenderBinder::GetNextURL(std::string& sArg1)
{
    // This and the other history questions use ForwardAnswer, except InsertURL, which goes through
    // ForwardTrue. The URL comes back in sArg1, and the bool is a separate result that should be
    // checked before the URL is used.
    return ForwardAnswer(m_pManager, [&](WebRenderManager& m) { return m.GetNextURL(sArg1); });
}

bool WebRenderBinder::GetPreviousURL(std::string& sArg1)
{
    return ForwardAnswer(m_pManager, [&](WebRenderManager& m) { return m.GetPreviousURL(sArg1); });
}

bool WebRenderBinder::GetNextURLString(std::string& sArg1)
{
    return ForwardAnswer(m_pManager, [&](WebRenderManager& m) { return m.GetNextURLString(sArg1); });
}

bool WebRenderBinder::GetPreviousURLString(std::string& sArg1)
{
    return ForwardAnswer(m_pManager, [&](WebRenderManager& m) { return m.GetPreviousURLString(sArg1); });
}

bool WebRenderBinder::InsertURL(std::string sArg1)
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.InsertURL(sArg1); });
}

bool WebRenderBinder::ResetHistorial()
{
    return ForwardAnswer(m_pManager, [&](WebRenderManager& m) { return m.ResetHistorial(); });
}

// Has no reference argument, so the returned bool is the only way the result can reach the caller.
// CanGoForward works the same way.
bool WebRenderBinder::CanGoBack()
{
    return ForwardAnswer(m_pManager, [&](WebRenderManager& m) { return m.CanGoBack(); });
}

bool WebRenderBinder::CanGoForward()
{
    return ForwardAnswer(m_pManager, [&](WebRenderManager& m) { return m.CanGoForward(); });
}

bool WebRenderBinder::StartSpeaking()
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.StartSpeaking(); });
}

bool WebRenderBinder::StopSpeaking()
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.StopSpeaking(); });
}

bool WebRenderBinder::Cut()
{
    // The editing commands carry no arguments: what they act on is settled behind the manager, not
    // here.
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.Cut(); });
}

bool WebRenderBinder::Copy()
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.Copy(); });
}

bool WebRenderBinder::Paste()
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.Paste(); });
}

bool WebRenderBinder::Undo()
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.Undo(); });
}

bool WebRenderBinder::Redo()
{
    return ForwardTrue(m_pManager, [&](WebRenderManager& m) { return m.Redo(); });
}
