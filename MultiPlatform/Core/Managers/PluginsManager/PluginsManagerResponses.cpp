/*
 * Builds the JSON replies to plug-in commands. Each Generate method passes its command name, the
 * outcome and, where there is data, a small callback to WriteEnvelope, which writes the common
 * fields and runs the callback on "result" only for a success; a failure gets the error text there
 * instead. Before the reply is written, MakeTextsValid walks the whole tree and repairs strings
 * that are not UTF-8, so the Generate methods can store raw bytes. The helpers in the unnamed
 * namespace turn plug-in records and string lists into JSON values.
 */
#include "PluginsManager.h"

#include "TextFile/TextFile.h"

#include <json/writer.h>

#include <algorithm>

namespace
{
// The text with each byte that is not part of a valid UTF-8 character
// replaced by U+FFFD; NUL stays a character.
std::string ValidUtf8(const std::string& sText)
{
    // Trace for the bytes 41 FF C3 A9: 41 is valid alone and is copied; FF is valid at no length
    // from 1 to 3 and becomes U+FFFD; C3 fails alone but C3 A9 passes, so both are copied.
    std::string sValid;
    // Only an estimate to save regrowth: a replaced byte turns into three, so a text of nothing
    // but bad bytes still outgrows it.
    sValid.reserve(sText.size() + sText.size() / 2);
    for (size_t i = 0; i < sText.size();)
    {
        // The shortest run that is valid is the character the byte begins.
        const size_t nLongest = std::min<size_t>(4, sText.size() - i);
        // nLongest is capped by the bytes left, so the test doesn't run past the end of the text.
        // E2 82 at the very end fails at lengths 1 and 2, and each of the two bytes gets its own
        // U+FFFD.
        size_t nLength = 1;
        while (nLength <= nLongest && !TextFile::IsValidUtf8(sText.data() + i, nLength))
            ++nLength;
        // When no run was valid the loop leaves nLength at nLongest + 1, which is what tells the
        // two cases apart.
        if (nLength <= nLongest)
        {
            sValid.append(sText, i, nLength);
            i += nLength;
        }
        else
        {
            sValid += "\xEF\xBF\xBD";
            // Moves on by a single byte, so a good character right behind a bad byte is still
            // found.
            ++i;
        }
    }
    return sValid;
}

// The writer decodes a lead byte with whatever bytes follow it, so texts
// that are not UTF-8 (command output, paths) are made valid before it sees
// them.
void MakeTextsValid(Json::Value& value)
{
    // Numbers, bools and null pass through both branches unchanged. Only values are repaired; the
    // member names of an object aren't looked at, which suits the fixed names used here.
    if (value.isString())
    {
        const char* pBegin = nullptr;
        const char* pEnd = nullptr;
        // getString gives both ends of the text, so an embedded NUL doesn't cut it short as it
        // would a plain C string.
        value.getString(&pBegin, &pEnd);
        if (!TextFile::IsValidUtf8(pBegin, static_cast<size_t>(pEnd - pBegin)))
            value = ValidUtf8(std::string(pBegin, pEnd));
    }
    else if (value.isArray() || value.isObject())
        for (Json::Value& member : value)
            MakeTextsValid(member);
}

Json::Value StringArray(const std::vector<std::string>& vTexts)
{
    // The explicit array type makes an empty list come out as [], where a default Value would be
    // null.
    Json::Value array(Json::arrayValue);
    for (const std::string& sText : vTexts)
        array.append(sText);
    return array;
}

// The members a main item and a sub-item share, under their prefix.
void SetMenuItem(Json::Value& object, const std::string& sPrefix, const SMenuItemInfo& item)
{
    // With the prefix "submenu" this key is "submenu_name", with "menu" it is "menu_name". The
    // modifiers go out twice, as an integer mask and as a list of names; nothing here checks that
    // the two agree.
    object[sPrefix + "_name"] = item.sName;
    object[sPrefix + "_tooltip"] = item.sTooltip;
    object[sPrefix + "_key_binding_key"] = item.sKey;
    object[sPrefix + "_key_binding_modifiers_int"] = item.iModifierMask;
    object[sPrefix + "_key_binding_modifiers"] = StringArray(item.vModifierNames);
}

Json::Value PluginObject(const SPluginInfo& info)
{
    Json::Value object(Json::objectValue);
    object["plugin_id"] = info.iID;
    object["plugin_path"] = info.sFolder;
    object["run_method"] = info.sRunMethod;
    object["listen_events"] = StringArray(info.vListenEvents);
    object["is_visible"] = info.bVisible;
    object["is_modal"] = info.bModal;
    object["position_x"] = info.iPositionX;
    object["position_y"] = info.iPositionY;
    object["size_width"] = info.iWidth;
    object["size_height"] = info.iHeight;
    // The main item's fields sit directly in the plug-in object, told apart by the "menu" prefix,
    // whereas each sub-item becomes an object of its own in "menu_items".
    SetMenuItem(object, "menu", info.menuItem);
    Json::Value items(Json::arrayValue);
    for (const SMenuItemInfo& item : info.vMenuItems)
    {
        Json::Value sub(Json::objectValue);
        SetMenuItem(sub, "submenu", item);
        items.append(sub);
    }
    object["menu_items"] = items;
    object["short_description"] = info.sShortDescription;
    object["help_text"] = info.sHelpText;
    object["version"] = info.sVersion;
    object["author"] = info.sAuthor;
    object["required_build"] = info.iRequiredBuild;
    return object;
}
} // namespace

// A reply has the members command, success, result_code and result. For a failure with sErrors "no
// file", result is {"errors": "no file"} and fnResult isn't called, so values the caller couldn't
// fill stay out of the reply.
bool PluginsManager::WriteEnvelope(const std::string& sCommand, bool bSuccess, int iCode, const std::string& sErrors,
                                   const std::function<void(Json::Value&)>& fnResult, std::string& sResponse)
{
    Json::Value root(Json::objectValue);
    root["command"] = sCommand;
    root["success"] = bSuccess;
    root["result_code"] = iCode;
    // operator[] creates the member as null, and its first use by fnResult decides the type: a
    // named member makes it an object, append makes it an array.
    Json::Value& result = root["result"];
    // An empty fnResult is allowed and leaves result null; calling it untested would throw
    // std::bad_function_call.
    if (!bSuccess)
        result["errors"] = sErrors;
    else if (fnResult)
        fnResult(result);
    // Has to come after fnResult and before the writer, since this one pass covers the command,
    // the error text and the result together.
    MakeTextsValid(root);
    // The styled writer escapes every character outside printable ASCII.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    sResponse = Json::StyledWriter().write(root);
#pragma GCC diagnostic pop
    // True means that a reply was written, also when that reply reports a failure; the Generate
    // methods hand this value on.
    return true;
}

bool PluginsManager::GenerateGetEditorTextResponse(bool bSuccess, int iCode, int iEditorID, const std::string& sText,
                                                   const std::string& sErrors, std::string& sResponse)
{
    return WriteEnvelope("GetEditorText", bSuccess, iCode, sErrors,
                         [&](Json::Value& result)
                         {
                             result["editor_id"] = iEditorID;
                             result["text"] = sText;
                         },
                         sResponse);
}

bool PluginsManager::GeneratePutEditorTextResponse(bool bSuccess, int iCode, int iEditorID, const std::string& sErrors,
                                                   std::string& sResponse)
{
    return WriteEnvelope("PutEditorText", bSuccess, iCode, sErrors,
                         [&](Json::Value& result) { result["editor_id"] = iEditorID; }, sResponse);
}

bool PluginsManager::GenerateInsertTextResponse(bool bSuccess, int iCode, int iEditorID, const std::string& sErrors,
                                                std::string& sResponse)
{
    return WriteEnvelope("InsertText", bSuccess, iCode, sErrors,
                         [&](Json::Value& result) { result["editor_id"] = iEditorID; }, sResponse);
}

bool PluginsManager::GenerateGetFileLangResponse(bool bSuccess, int iCode, int iFileID, int iLangID,
                                                 const std::string& sLangName, const std::string& sLangShortName,
                                                 const std::string& sErrors, std::string& sResponse)
{
    return WriteEnvelope("GetFileLang", bSuccess, iCode, sErrors,
                         [&](Json::Value& result)
                         {
                             result["file_id"] = iFileID;
                             result["lang_id"] = iLangID;
                             result["lang_name"] = sLangName;
                             result["lang_short_name"] = sLangShortName;
                         },
                         sResponse);
}

bool PluginsManager::GenerateGetFilePathResponse(bool bSuccess, int iCode, int iFileID, const std::string& sPath,
                                                 const std::string& sErrors, std::string& sResponse)
{
    return WriteEnvelope("GetFilePath", bSuccess, iCode, sErrors,
                         [&](Json::Value& result)
                         {
                             result["file_id"] = iFileID;
                             result["path"] = sPath;
                         },
                         sResponse);
}

bool PluginsManager::GenerateGetTagsResponse(bool bSuccess, int iCode, const std::map<std::string, STagNode>& mTags,
                                             const std::string& sErrors, std::string& sResponse)
{
    return WriteEnvelope("GetTags", bSuccess, iCode, sErrors,
                         [&](Json::Value& result)
                         {
                             // Assigning the array first gives "tags": [] for an empty map. Only
                             // the keys go out, in the map's sorted order; the STagNode values are
                             // left out.
                             Json::Value& tags = result["tags"] = Json::Value(Json::arrayValue);
                             for (const auto& entry : mTags)
                                 tags.append(entry.first);
                         },
                         sResponse);
}

bool PluginsManager::GenerateShellExecuteResponse(bool bSuccess, int iCode, const std::string& sOutput,
                                                  const std::string& sErrors, std::string& sResponse)
{
    // The output may hold bytes that aren't UTF-8: "ok" followed by FF goes out as "ok" and
    // U+FFFD.
    return WriteEnvelope("ShellExecute", bSuccess, iCode, sErrors, [&](Json::Value& result) { result["output"] = sOutput; },
                         sResponse);
}

bool PluginsManager::GenerateShowAlertResponse(bool bSuccess, int iCode, const std::string& sErrors, std::string& sResponse)
{
    // There is no callback, so a success carries "result": null.
    return WriteEnvelope("ShowAlert", bSuccess, iCode, sErrors, nullptr, sResponse);
}

bool PluginsManager::GenerateGetInstalledPluginsStringResponse(bool bSuccess, int iCode, const std::string& sText,
                                                               const std::string& sErrors, std::string& sResponse)
{
    return WriteEnvelope("GetInstalledPluginsString", bSuccess, iCode, sErrors,
                         [&](Json::Value& result) { result["string"] = sText; }, sResponse);
}

bool PluginsManager::GenerateGetInstalledPluginsResponse(bool bSuccess, int iCode, const std::string& sErrors,
                                                         std::string& sResponse) const
{
    return WriteEnvelope("GetInstalledPlugins", bSuccess, iCode, sErrors,
                         [&](Json::Value& result)
                         {
                             // Appends to result itself, so a success is an array of plug-in
                             // objects while a failure is an object with "errors". With no
                             // plug-ins, append doesn't run and result stays null.
                             for (const auto& entry : m_mPlugins)
                                 result.append(PluginObject(entry.second));
                         },
                         sResponse);
}

bool PluginsManager::GenerateGetPluginInfoResponse(bool bSuccess, int iCode, const std::string& sInfo,
                                                   const std::string& sErrors, std::string& sResponse)
{
    // sInfo is stored as one string, so JSON text inside it arrives escaped rather than as nested
    // members.
    return WriteEnvelope("GetPluginInfo", bSuccess, iCode, sErrors,
                         [&](Json::Value& result) { result["plugin_info"] = sInfo; }, sResponse);
}

bool PluginsManager::GenerateShowTooltipResponse(bool bSuccess, int iCode, int iEditorID, const std::string& sErrors,
                                                 std::string& sResponse)
{
    return WriteEnvelope("ShowTooltip", bSuccess, iCode, sErrors,
                         [&](Json::Value& result) { result["editor_id"] = iEditorID; }, sResponse);
}

bool PluginsManager::GenerateGotoLineResponse(bool bSuccess, int iCode, int iEditorID, const std::string& sErrors,
                                              std::string& sResponse)
{
    return WriteEnvelope("GotoLine", bSuccess, iCode, sErrors,
                         [&](Json::Value& result) { result["editor_id"] = iEditorID; }, sResponse);
}

bool PluginsManager::GenerateGetFileInfoResponse(bool bSuccess, int iCode, int iFileID, const std::string& sPath,
                                                 int iLangID, const std::string& sLangName,
                                                 const std::string& sLangShortName, const std::string& sErrors,
                                                 std::string& sResponse)
{
    return WriteEnvelope("GetFileInfo", bSuccess, iCode, sErrors,
                         [&](Json::Value& result)
                         {
                             // Joins the fields of GetFileLang and GetFilePath under the same
                             // keys, so a rename has to be made in each of them.
                             result["file_id"] = iFileID;
                             result["path"] = sPath;
                             result["lang_id"] = iLangID;
                             result["lang_name"] = sLangName;
                             result["lang_short_name"] = sLangShortName;
                         },
                         sResponse);
}

bool PluginsManager::GenerateAskForPathResponse(bool bSuccess, int iCode, int iRequestID, const std::string& sPath,
                                                const std::string& sErrors, std::string& sResponse)
{
    return WriteEnvelope("AskForPath", bSuccess, iCode, sErrors,
                         [&](Json::Value& result)
                         {
                             result["request_id"] = iRequestID;
                             result["path"] = sPath;
                         },
                         sResponse);
}

bool PluginsManager::GenerateReadPluginDataResponse(bool bSuccess, int iCode, const std::string& sData,
                                                    const std::string& sErrors, std::string& sResponse)
{
    return WriteEnvelope("ReadPluginData", bSuccess, iCode, sErrors, [&](Json::Value& result) { result["data"] = sData; },
                         sResponse);
}

bool PluginsManager::GenerateWritePluginDataResponse(bool bSuccess, int iCode, const std::string& sErrors,
                                                     std::string& sResponse)
{
    return WriteEnvelope("WritePluginData", bSuccess, iCode, sErrors, nullptr, sResponse);
}

bool PluginsManager::GenerateGetSnippetsDataResponse(bool bSuccess, int iCode,
                                                     const std::vector<std::pair<std::string, std::string>>& vSnippets,
                                                     const std::string& sErrors, std::string& sResponse)
{
    return WriteEnvelope("GetSnippets", bSuccess, iCode, sErrors,
                         [&](Json::Value& result)
                         {
                             // Each pair becomes an object of its own in an array, so the order
                             // and duplicates of the vector are kept. An empty vector leaves
                             // result null.
                             for (const auto& snippet : vSnippets)
                             {
                                 Json::Value object(Json::objectValue);
                                 object["snippets_name"] = snippet.first;
                                 object["snippets_content"] = snippet.second;
                                 result.append(object);
                             }
                         },
                         sResponse);
}
