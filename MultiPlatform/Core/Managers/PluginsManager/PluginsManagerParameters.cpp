/*
 * Turns the JSON text of a plug-in request into typed values, with one Parse method per command.
 * The methods that have parameters all end in ReadParameters, which parses the text, takes out the
 * "parameters" object and hands it to a callback that reads the named fields. Commands with a
 * single field get there through ReadIntParameter or ReadStringParameter. Values go straight into
 * the caller's variables and problems are added to sErrors, so the outputs count only when the
 * answer is true.
 */
#include "PluginsManager.h"

// The callbacks capture their targets by reference, which works because fnRead runs before this
// method returns; keeping it for later would leave those references dangling.
bool PluginsManager::ReadParameters(const std::string& sRequest, std::string& sErrors,
                                    const std::function<void(const Json::Value&, bool&)>& fnRead)
{
    // An empty request fails without adding a line to sErrors, so a false answer doesn't imply
    // that there is text to show.
    if (sRequest.empty())
        return false;
    Json::Value root;
    if (!ParseJson(sRequest, root))
    {
        // The text is appended, so whatever the caller had in sErrors stays in front. Returning
        // here also keeps fnRead from running on a root that was not parsed.
        sErrors += ErrorLine(L"Can't parse the parameters.");
        return false;
    }
    // One flag is shared by reference between the object read and the field reads, and its final
    // state is the answer.
    bool bOk = true;
    Json::Value parameters;
    // When "parameters" is no object, every parameter gets its own line.
    ReadObjectField(root, "parameters", parameters, bOk, sErrors);
    // Runs even when bOk is already false, so one pass can report several faults of a request
    // instead of stopping at the first.
    fnRead(parameters, bOk);
    return bOk;
}

bool PluginsManager::ParseGetEditorTextParameters(const std::string& sRequest, int& iEditorID, bool& bSelectionOnly,
                                                  std::string& sErrors)
{
    return ReadParameters(sRequest, sErrors,
                          [&](const Json::Value& parameters, bool& bOk)
                          {
                              ReadIntField(parameters, "editor_id", iEditorID, bOk, sErrors);
                              ReadBoolField(parameters, "selection_only", bSelectionOnly, bOk, sErrors);
                          });
}

bool PluginsManager::ParsePutEditorTextParameters(const std::string& sRequest, int& iEditorID, bool& bSelectionOnly,
                                                  std::string& sText, std::string& sErrors)
{
    return ReadParameters(sRequest, sErrors,
                          [&](const Json::Value& parameters, bool& bOk)
                          {
                              // Each read is a statement of its own, not joined by &&, so a
                              // missing editor_id doesn't keep text from being read as well.
                              ReadIntField(parameters, "editor_id", iEditorID, bOk, sErrors);
                              ReadBoolField(parameters, "selection_only", bSelectionOnly, bOk, sErrors);
                              ReadStringField(parameters, "text", sText, bOk, sErrors);
                          });
}

bool PluginsManager::ParseInsertTextParameters(const std::string& sRequest, int& iEditorID, std::string& sText,
                                               std::string& sErrors)
{
    return ReadParameters(sRequest, sErrors,
                          [&](const Json::Value& parameters, bool& bOk)
                          {
                              ReadIntField(parameters, "editor_id", iEditorID, bOk, sErrors);
                              ReadStringField(parameters, "text", sText, bOk, sErrors);
                          });
}

bool PluginsManager::ParseShowTooltipParameters(const std::string& sRequest, int& iEditorID, std::string& sText,
                                                std::string& sErrors)
{
    // A tooltip takes the same two fields as an insertion, so a key added to
    // ParseInsertTextParameters would be asked of tooltip requests too.
    return ParseInsertTextParameters(sRequest, iEditorID, sText, sErrors);
}

bool PluginsManager::ParseGotoLineParameters(const std::string& sRequest, int& iEditorID, int& iLine, std::string& sErrors)
{
    return ReadParameters(sRequest, sErrors,
                          [&](const Json::Value& parameters, bool& bOk)
                          {
                              // For {"parameters": {"editor_id": 3, "line": 12}} these reads look
                              // up 3 for iEditorID and 12 for iLine.
                              ReadIntField(parameters, "editor_id", iEditorID, bOk, sErrors);
                              ReadIntField(parameters, "line", iLine, bOk, sErrors);
                          });
}

// The key comes from the caller, so one lambda serves the commands whose only parameter is an int.
bool PluginsManager::ReadIntParameter(const std::string& sRequest, const char* pszKey, int& iValue, std::string& sErrors)
{
    return ReadParameters(sRequest, sErrors, [&](const Json::Value& parameters, bool& bOk)
                          { ReadIntField(parameters, pszKey, iValue, bOk, sErrors); });
}

bool PluginsManager::ReadStringParameter(const std::string& sRequest, const char* pszKey, std::string& sValue,
                                         std::string& sErrors)
{
    return ReadParameters(sRequest, sErrors, [&](const Json::Value& parameters, bool& bOk)
                          { ReadStringField(parameters, pszKey, sValue, bOk, sErrors); });
}

bool PluginsManager::ParseGetFileLangParameters(const std::string& sRequest, int& iFileID, std::string& sErrors)
{
    return ReadIntParameter(sRequest, "file_id", iFileID, sErrors);
}

bool PluginsManager::ParseGetFilePathParameters(const std::string& sRequest, int& iFileID, std::string& sErrors)
{
    return ReadIntParameter(sRequest, "file_id", iFileID, sErrors);
}

bool PluginsManager::ParseGetFileInfoParameters(const std::string& sRequest, int& iFileID, std::string& sErrors)
{
    return ReadIntParameter(sRequest, "file_id", iFileID, sErrors);
}

bool PluginsManager::ParseAskForPathParameters(const std::string& sRequest, int& iRequestID, std::string& sErrors)
{
    return ReadIntParameter(sRequest, "request_id", iRequestID, sErrors);
}

bool PluginsManager::ParseGetTagsParameters(const std::string& sRequest, std::string& sLanguage, std::string& sErrors)
{
    return ReadStringParameter(sRequest, "language", sLanguage, sErrors);
}

bool PluginsManager::ParseShellExecuteParameters(const std::string& sRequest, std::string& sCommand, std::string& sErrors)
{
    return ReadStringParameter(sRequest, "command", sCommand, sErrors);
}

bool PluginsManager::ParseShowAlertParameters(const std::string& sRequest, std::string& sText, std::string& sErrors)
{
    return ReadStringParameter(sRequest, "text", sText, sErrors);
}

bool PluginsManager::ParseWritePluginDataParameters(const std::string& sRequest, std::string& sData, std::string& sErrors)
{
    return ReadStringParameter(sRequest, "data", sData, sErrors);
}

// The commands without parameters read nothing.
bool PluginsManager::ParseGetInstalledPluginsStringParameters(const std::string&, std::string&)
{
    // An empty or malformed request passes here, whereas ReadParameters would refuse it; both
    // arguments are unnamed and stay untouched. The four methods below do the same.
    return true;
}

bool PluginsManager::ParseGetInstalledPluginsParameters(const std::string&, std::string&)
{
    return true;
}

bool PluginsManager::ParseGetPluginInfoParameters(const std::string&, std::string&)
{
    return true;
}

bool PluginsManager::ParseReadPluginDataParameters(const std::string&, std::string&)
{
    return true;
}

bool PluginsManager::ParseGetSnippetsParameters(const std::string&, std::string&)
{
    return true;
}
