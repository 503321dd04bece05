/*
 * Takes JSON requests from plug-ins, runs the matching command and passes messages and windows on
 * to the interface. GetMessageFromPlugin has TreaMessageHeader read and check the header, then
 * calls the handler found in m_mCommands, which must be filled beforehand. A refused header yields
 * an error response with a negative code instead. Traffic to a plug-in goes through
 * SendMessageToPlugin, which requires the ID to be in m_mPlugins.
 */
#include "AlertText.h"
#include "PluginsManager.h"

#include <json/reader.h>

#include <exception>

std::string PluginsManager::ErrorLine(const wchar_t* pszText)
{
    return AlertText::Translated(pszText) + AlertText::Translated(L"\n");
}

bool PluginsManager::ParseJson(const std::string& sText, Json::Value& root)
{
    try
    {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        Json::Reader reader;
#pragma GCC diagnostic pop
        return reader.parse(sText, root);
    }
    catch (const std::exception&)
    {
        // Nesting beyond the reader's limit.
        root = Json::Value();
        return false;
    }
}

bool PluginsManager::ReadObjectField(const Json::Value& object, const std::string& sKey, Json::Value& value, bool& bOk,
                                     std::string& sErrors)
{
    // The container's type is tested first because jsoncpp's find throws on values such as strings
    // and numbers. A JSON null member is treated as missing.
    const Json::Value* pMember = object.isObject() ? object.find(sKey.data(), sKey.data() + sKey.size()) : nullptr;
    if (pMember == nullptr || pMember->isNull())
    {
        bOk = false;
        sErrors += AlertText::Format(L"Can't read the \"%s\" field.", {sKey}) + AlertText::Translated(L"\n");
        return false;
    }
    if (pMember->isObject())
    {
        value = *pMember;
        return true;
    }
    bOk = false;
    sErrors += AlertText::Translated(L"Value of ") + "\"" + sKey + "\"" + AlertText::Translated(L" is not a valid object.") +
               AlertText::Translated(L"\n");
    return false;
}

// Sets iCode to -1 for text that does not parse and -2 for an unreadable field. An empty request
// returns false and leaves iCode and sErrors alone.
bool PluginsManager::ParseMessageHeader(const std::string& sRequest, SMessageHeader& header, int& iCode,
                                        std::string& sErrors)
{
    if (sRequest.empty())
        return false;
    Json::Value root;
    if (!ParseJson(sRequest, root))
    {
        iCode = -1;
        sErrors += ErrorLine(L"Can't parse the message.");
        return false;
    }
    // A top level that is no object has no members: three "Can't read"
    // lines.
    bool bOk = true;
    // No early return here: the other fields are still read, so an error response can name the
    // command and GetMessageFromPlugin can see the synchronous flag.
    if (!ReadIntField(root, "api_version", header.iApiVersion, bOk, sErrors))
        iCode = -2;
    if (!ReadStringField(root, "command", header.sCommand, bOk, sErrors))
        iCode = -2;
    if (!ReadBoolField(root, "synchronous", header.bSynchronous, bOk, sErrors))
        iCode = -2;
    return bOk;
}

// Both checks always run. With a version of 2 and an unknown command, sErrors holds both lines and
// iCode ends as -4, the later one.
bool PluginsManager::CheckMessageHeaderValues(SMessageHeader header, int& iCode, std::string& sErrors) const
{
    bool bOk = true;
    if (header.iApiVersion > 1)
    {
        iCode = -3;
        sErrors += ErrorLine(L"Api version error.");
        bOk = false;
    }
    if (m_mCommands.find(header.sCommand) == m_mCommands.end())
    {
        iCode = -4;
        sErrors += AlertText::Translated(L"Unknow command ") + "\"" + header.sCommand + "\"." + AlertText::Translated(L"\n");
        bOk = false;
    }
    return bOk;
}

bool PluginsManager::GenerateWrongMessageHeaderResponse(const std::string& sCommand, int iCode, const std::string& sErrors,
                                                        std::string& sResponse)
{
    return WriteEnvelope(sCommand, false, iCode, sErrors, nullptr, sResponse);
}

// True means the command may run. On false, sResponse holds the error response, except for an
// empty request, which leaves it empty.
bool PluginsManager::TreaMessageHeader(const std::string& sRequest, SMessageHeader& header, std::string& sResponse)
{
    sResponse.clear();
    if (sRequest.empty())
        return false;
    std::string sErrors;
    int iCode = 0;
    if (ParseMessageHeader(sRequest, header, iCode, sErrors) && CheckMessageHeaderValues(header, iCode, sErrors))
        return true;
    GenerateWrongMessageHeaderResponse(header.sCommand, iCode, sErrors, sResponse);
    return false;
}

// Returns true even when the request was refused or its handler threw; the outcome shows only in
// sAnswer.
bool PluginsManager::GetMessageFromPlugin(int iPluginID, const std::string& sRequest, std::string& sAnswer)
{
    if (!m_bInitialized)
        return false;
    sAnswer.clear();
    SMessageHeader header;
    std::string sResponse;
    if (TreaMessageHeader(sRequest, header, sResponse))
    {
        try
        {
            // The header check has already found the command, so at() succeeds. The handler
            // receives the full request text as well as the header.
            m_mCommands.at(header.sCommand)(this, iPluginID, header, sRequest, sResponse);
        }
        catch (const std::exception&)
        {
            // No exception leaves the manager; the request gets no answer.
            sResponse.clear();
        }
    }
    // For a request that is not synchronous the response is dropped, error responses included.
    if (header.bSynchronous)
        sAnswer = sResponse;
    return true;
}

bool PluginsManager::SendMessageToPlugin(int iPluginID, const std::string& sMessage)
{
    if (!m_bInitialized || !IsInUsePluginID(iPluginID))
        return false;
    // The record is a local passed by address, so the pointer is valid only until this method
    // returns.
    SPluginMessage record{iPluginID, sMessage};
    SendToInterface(EPLM_SendMessageToPlugin, &record);
    return true;
}

bool PluginsManager::OpenPanelResponseForPathDialog(int iPluginID, int iRequestID, const std::string& sPath)
{
    if (!m_bInitialized)
        return false;
    AskForPathDialogOk(iPluginID, iRequestID, sPath);
    return true;
}

// The result of the send is ignored: if the plug-in is no longer in the table by now, the chosen
// path goes nowhere.
bool PluginsManager::AskForPathDialogOk(int iPluginID, int iRequestID, const std::string& sPath)
{
    std::string sResponse;
    GenerateAskForPathResponse(true, 0, iRequestID, sPath, std::string(), sResponse);
    SendMessageToPlugin(iPluginID, sResponse);
    return true;
}

bool PluginsManager::IsInUsePluginID(int iPluginID) const
{
    return m_mPlugins.find(iPluginID) != m_mPlugins.end();
}

bool PluginsManager::ShowPluginAlert(const std::string& sText)
{
    if (sText.empty())
        return false;
    SShowPluginAlert record;
    record.messageText = AlertText::Translated(L"Plugin Alert.");
    record.defaultButton = AlertText::Translated(L"OK");
    // The plug-in's text is shown as given; only the title and the button are translated.
    record.informativeText = sText;
    SendToInterface(EPLM_ShowPluginAlert, &record);
    return true;
}

// The window message goes out before the execute message, so the interface hears of the window
// first.
bool PluginsManager::ExecutePlugin(int iPluginID, const std::string& sTitle)
{
    auto it = m_mPlugins.find(iPluginID);
    if (!m_bInitialized || it == m_mPlugins.end())
        return false;
    const SPluginInfo& info = it->second;
    // index.html is appended directly because AddPluginInCore stored the folder with its path
    // terminator.
    SCreatePluginWindow window{iPluginID,       info.sFolder + "index.html", info.bVisible, info.bModal,
                               info.iPositionX, info.iPositionY,             info.iWidth,   info.iHeight};
    SendToInterface(EPLM_CreatePluginWindow, &window);
    SExecutePlugin execute{iPluginID, sTitle};
    SendToInterface(EPLM_ExecutePlugin, &execute);
    return true;
}
