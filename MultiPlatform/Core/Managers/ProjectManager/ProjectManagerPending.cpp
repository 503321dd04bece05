/*
 * Placeholder bodies for the progress bar, task bar message and menu validation calls of
 * ProjectManager. They all hand over to NotAvailableYet, which records a fixed text in
 * m_sLastError and returns false, so callers see an ordinary failure with a reason to read.
 */
#include "ProjectManager.h"

bool ProjectManager::NotAvailableYet()
{
    m_sLastError = "not available yet";
    return false;
}

bool ProjectManager::ShowAndStartProgressBar()
{
    return NotAvailableYet();
}

bool ProjectManager::HideAndStopProgressBar()
{
    return NotAvailableYet();
}

bool ProjectManager::ShowTaskBarMessage()
{
    return NotAvailableYet();
}

bool ProjectManager::SendTaskBarMessage(const wxString&, bool)
{
    return NotAvailableYet();
}

bool ProjectManager::HideTaskBarMessage()
{
    return NotAvailableYet();
}

// The bool reference is left untouched here and in the validators below, so a caller must check
// the returned false before it reads its own flag.
bool ProjectManager::ValidateRemoteMenu(int, ENodeType, bool&)
{
    return NotAvailableYet();
}

bool ProjectManager::ValidateUploadContextMenuItems(int, ENodeType, bool&)
{
    return NotAvailableYet();
}

bool ProjectManager::ValidateCancelContextMenuItems(int, ENodeType, bool&)
{
    return NotAvailableYet();
}

bool ProjectManager::ValidateShowInBroserContextMenuItems(int, ENodeType, bool&)
{
    return NotAvailableYet();
}

bool ProjectManager::ValidateConfigurationContextMenuItems(int, ENodeType, bool&)
{
    return NotAvailableYet();
}

bool ProjectManager::ValidateUploadMenuItems(int, ENodeType, bool&)
{
    return NotAvailableYet();
}

bool ProjectManager::ValidateCancelMenuItems(int, ENodeType, bool&)
{
    return NotAvailableYet();
}

bool ProjectManager::ValidateConfigurationMenuItems(int, ENodeType, bool&)
{
    return NotAvailableYet();
}
