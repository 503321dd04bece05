/*
 * Answers tag, snippet, helper, drop text, tip and translation requests with a refusal: every
 * request body here goes straight to NotAvailableYet, which stores a message for GetLastError and
 * gives false. The parameters are unnamed because none is read, so output lists, maps and strings
 * keep what the caller put in them.
 */
#include "HelperManager.h"

// GetLastError hands out a pointer into m_sLastError, so the assignment here can invalidate one
// that a caller obtained earlier and still holds.
bool HelperManager::NotAvailableYet()
{
    m_sLastError = "not available yet";
    return false;
}

bool HelperManager::GetTags(const std::string&, std::map<std::string, STagNode>&)
{
    return NotAvailableYet();
}

bool HelperManager::GetTagsLangsList(std::list<std::string>&)
{
    return NotAvailableYet();
}

bool HelperManager::GetSnippetsLangsList(std::list<std::string>&)
{
    return NotAvailableYet();
}

bool HelperManager::GetHelpersLangsList(std::list<std::string>&)
{
    return NotAvailableYet();
}

bool HelperManager::InsertTag(const std::string&, EHM_TagType, int)
{
    return NotAvailableYet();
}

bool HelperManager::GetSnippets(const std::string&, std::vector<SnippetInfo>&)
{
    return NotAvailableYet();
}

bool HelperManager::AddSnippet(const std::string&, SnippetInfo&)
{
    return NotAvailableYet();
}

bool HelperManager::DeleteSnippet(const std::string&, int)
{
    return NotAvailableYet();
}

bool HelperManager::EditSnippet(const std::string&, SnippetInfo&)
{
    return NotAvailableYet();
}

bool HelperManager::InsertSnippet(const std::string&, int)
{
    return NotAvailableYet();
}

bool HelperManager::GetHelpers(const std::string&, std::map<int, HelperInfo>&)
{
    return NotAvailableYet();
}

bool HelperManager::InsertHelper(EHM_HelperIdentifiers, void*)
{
    return NotAvailableYet();
}

bool HelperManager::CreateDropTextFromPTNodes(int, std::string&)
{
    return NotAvailableYet();
}

bool HelperManager::GetRandomDailyTip(std::string&)
{
    return NotAvailableYet();
}

bool HelperManager::GetNextDailyTip(std::string&)
{
    return NotAvailableYet();
}

bool HelperManager::TranslateText(int, std::string&)
{
    return NotAvailableYet();
}
