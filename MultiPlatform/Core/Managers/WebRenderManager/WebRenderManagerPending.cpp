/*
 * Answers preview manager calls with a plain failure: each public operation here goes straight to
 * NotAvailableYet, which records an error text and returns false. Parameters are unnamed and
 * untouched, so a caller must test the result before reading any output. A program may hold one
 * definition of a member, so a build takes it either from here or from a file with a working body.
 */
#include "WebRenderManager.h"

// Sets the text and returns false in one step, so a stub needs a single return statement. Nothing
// here clears the text again.
bool WebRenderManager::NotAvailableYet()
{
    m_sLastError = "not available yet";
    return false;
}

bool WebRenderManager::OnChangeShowedFile(int, const std::string&, const std::string&)
{
    return NotAvailableYet();
}

bool WebRenderManager::OnHtmlToRender(int, const std::string&, const std::string&)
{
    return NotAvailableYet();
}

bool WebRenderManager::OnResourceToRender(int, const std::string&, const std::string&)
{
    return NotAvailableYet();
}

bool WebRenderManager::OnNoFileToRender()
{
    return NotAvailableYet();
}

bool WebRenderManager::RenderDocDelayed(int, const std::string&, const std::string&, int, bool)
{
    return NotAvailableYet();
}

// The job is neither used nor released, so it stays with the caller.
bool WebRenderManager::RenderWebsiteInHiddenWebview(CAddPFWebsite*)
{
    return NotAvailableYet();
}

bool WebRenderManager::RenderImage(int, const std::string&)
{
    return NotAvailableYet();
}

// OnCssSaved drops this answer, so a save can return true while m_sLastError holds the text set
// here.
bool WebRenderManager::RenderActiveDocument(int, bool)
{
    return NotAvailableYet();
}

bool WebRenderManager::ClearRender(int)
{
    return NotAvailableYet();
}

bool WebRenderManager::SetMode(bool, bool)
{
    return NotAvailableYet();
}

bool WebRenderManager::SetEditMode()
{
    return NotAvailableYet();
}

bool WebRenderManager::SetEditable(bool)
{
    return NotAvailableYet();
}

// The flag keeps the value the caller gave it; false is the failed call, not an answer of "not
// editable".
bool WebRenderManager::IsEditable(bool&)
{
    return NotAvailableYet();
}

bool WebRenderManager::CssToParse(std::list<std::string>&)
{
    return NotAvailableYet();
}

bool WebRenderManager::RelatedResourcesToRefreshList(std::list<std::string>&)
{
    return NotAvailableYet();
}

bool WebRenderManager::LoadRelatedHtmlStructure(std::string&, int)
{
    return NotAvailableYet();
}

bool WebRenderManager::SendRelatedHtmlStructure()
{
    return NotAvailableYet();
}

bool WebRenderManager::ReloadRelatedFilesControl(bool)
{
    return NotAvailableYet();
}

bool WebRenderManager::SetTrackResourcesFlag(bool)
{
    return NotAvailableYet();
}

bool WebRenderManager::GetTrackResourcesFlag(bool&)
{
    return NotAvailableYet();
}

bool WebRenderManager::ElementClickedSelectors(std::list<SClickedSelector>&, bool)
{
    return NotAvailableYet();
}

bool WebRenderManager::OpenCssFile(int, bool)
{
    return NotAvailableYet();
}

bool WebRenderManager::HtmlTagCLicked(int, int, int)
{
    return NotAvailableYet();
}

bool WebRenderManager::CallTipWithIdClass(int, int, int, std::string&, bool&)
{
    return NotAvailableYet();
}

// iFileID is not set to -1 here, unlike in the body in WebRenderManagerCss.cpp, so -1 cannot be
// relied on after a false result.
bool WebRenderManager::FindSelectorInLoadedCssFilesList(std::string, int&)
{
    return NotAvailableYet();
}

bool WebRenderManager::GetTextOfSelectorInFile(std::string, int, std::string&, int&)
{
    return NotAvailableYet();
}

bool WebRenderManager::CSSSelectorCLicked(int, int, int)
{
    return NotAvailableYet();
}

bool WebRenderManager::HtmlTagEdited(std::string, std::string&)
{
    return NotAvailableYet();
}

bool WebRenderManager::GetLineFromCustomId(int, int&)
{
    return NotAvailableYet();
}

bool WebRenderManager::GetCurrentHtmlContent(const std::string&, std::string&)
{
    return NotAvailableYet();
}

bool WebRenderManager::PreParseNodeHTML(std::string&)
{
    return NotAvailableYet();
}

bool WebRenderManager::SetFavoriteBrowser(int)
{
    return NotAvailableYet();
}

// The pointer is left as it came in, so a caller must set it to null beforehand or trust the
// result alone.
bool WebRenderManager::GetBrowsers(std::vector<SBrowserData>*&)
{
    return NotAvailableYet();
}

bool WebRenderManager::GetNextURL(std::string&)
{
    return NotAvailableYet();
}

bool WebRenderManager::GetPreviousURL(std::string&)
{
    return NotAvailableYet();
}

bool WebRenderManager::GetNextURLString(std::string&)
{
    return NotAvailableYet();
}

bool WebRenderManager::GetPreviousURLString(std::string&)
{
    return NotAvailableYet();
}

bool WebRenderManager::InsertURL(std::string)
{
    return NotAvailableYet();
}

bool WebRenderManager::ResetHistorial()
{
    return NotAvailableYet();
}

// False here reads the same as "nothing to go back to"; the error text is what tells the two
// apart.
bool WebRenderManager::CanGoBack()
{
    return NotAvailableYet();
}

bool WebRenderManager::CanGoForward()
{
    return NotAvailableYet();
}

bool WebRenderManager::StartSpeaking()
{
    return NotAvailableYet();
}

bool WebRenderManager::StopSpeaking()
{
    return NotAvailableYet();
}

bool WebRenderManager::Cut()
{
    return NotAvailableYet();
}

bool WebRenderManager::Copy()
{
    return NotAvailableYet();
}

bool WebRenderManager::Paste()
{
    return NotAvailableYet();
}

bool WebRenderManager::Undo()
{
    return NotAvailableYet();
}

bool WebRenderManager::Redo()
{
    return NotAvailableYet();
}
