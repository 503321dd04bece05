/*
 * Answers plug-in commands with a refusal: the entry points return false and leave "not available
 * yet" as the manager's last error. Methods called on a manager go straight to NotAvailableYet(),
 * while the message handlers receive the manager as an untyped pointer and use the overload that
 * turns it back into a PluginsManager. Their other arguments are unnamed, so neither the message
 * header nor the strings are read or changed.
 */
#include "PluginsManager.h"

bool PluginsManager::NotAvailableYet()
{
    // Replaces the earlier error text instead of adding to it. The text is the same for each
    // caller, so it doesn't tell which command was refused.
    m_sLastError = "not available yet";
    return false;
}

bool PluginsManager::NotAvailableYet(void* pManager)
{
    // The null test comes first and && stops there, so a null pointer gives false with no error
    // text recorded. The cast is unchecked: the void* has to have been made from a
    // PluginsManager*, not from a pointer to another type or to a base.
    return pManager != nullptr && static_cast<PluginsManager*>(pManager)->NotAvailableYet();
}

bool PluginsManager::ExecutePlugin(int, const std::string&)
{
    return NotAvailableYet();
}

bool PluginsManager::GetMessageFromPlugin(int, const std::string&, std::string&)
{
    // The caller's string keeps whatever it held, so only the false answer shows that no message
    // was produced.
    return NotAvailableYet();
}

bool PluginsManager::OpenPanelResponseForPathDialog(int, int, const std::string&)
{
    return NotAvailableYet();
}

bool PluginsManager::TreatGetEditorTextMessage(void* p, int, SMessageHeader&, const std::string&, std::string&)
{
    return NotAvailableYet(p);
}

bool PluginsManager::TreatPutEditorTextMessage(void* p, int, SMessageHeader&, const std::string&, std::string&)
{
    return NotAvailableYet(p);
}

bool PluginsManager::TreatInsertTextMessage(void* p, int, SMessageHeader&, const std::string&, std::string&)
{
    return NotAvailableYet(p);
}

bool PluginsManager::TreatGetFileLangMessage(void* p, int, SMessageHeader&, const std::string&, std::string&)
{
    return NotAvailableYet(p);
}

bool PluginsManager::TreatGetFilePathMessage(void* p, int, SMessageHeader&, const std::string&, std::string&)
{
    return NotAvailableYet(p);
}

bool PluginsManager::TreatGetTagsMessage(void* p, int, SMessageHeader&, const std::string&, std::string&)
{
    return NotAvailableYet(p);
}

bool PluginsManager::TreatShellExecuteMessage(void* p, int, SMessageHeader&, const std::string&, std::string&)
{
    return NotAvailableYet(p);
}

bool PluginsManager::TreatShowAlertMessage(void* p, int, SMessageHeader&, const std::string&, std::string&)
{
    return NotAvailableYet(p);
}

bool PluginsManager::TreatGetInstalledPluginsStringMessage(void* p, int, SMessageHeader&, const std::string&, std::string&)
{
    return NotAvailableYet(p);
}

bool PluginsManager::TreatGetInstalledPluginsMessage(void* p, int, SMessageHeader&, const std::string&, std::string&)
{
    return NotAvailableYet(p);
}

bool PluginsManager::TreatGetPluginInfoMessage(void* p, int, SMessageHeader&, const std::string&, std::string&)
{
    return NotAvailableYet(p);
}

bool PluginsManager::TreatShowTooltipMessage(void* p, int, SMessageHeader&, const std::string&, std::string&)
{
    return NotAvailableYet(p);
}

bool PluginsManager::TreatGotoLineMessage(void* p, int, SMessageHeader&, const std::string&, std::string&)
{
    return NotAvailableYet(p);
}

bool PluginsManager::TreatGetFileInfoMessage(void* p, int, SMessageHeader&, const std::string&, std::string&)
{
    return NotAvailableYet(p);
}

bool PluginsManager::TreatAskForPathMessage(void* p, int, SMessageHeader&, const std::string&, std::string&)
{
    return NotAvailableYet(p);
}

bool PluginsManager::TreatReadPluginDataMessage(void* p, int, SMessageHeader&, const std::string&, std::string&)
{
    return NotAvailableYet(p);
}

bool PluginsManager::TreatWritePluginDataMessage(void* p, int, SMessageHeader&, const std::string&, std::string&)
{
    return NotAvailableYet(p);
}

bool PluginsManager::TreatGetSnippetsMessage(void* p, int, SMessageHeader&, const std::string&, std::string&)
{
    return NotAvailableYet(p);
}
