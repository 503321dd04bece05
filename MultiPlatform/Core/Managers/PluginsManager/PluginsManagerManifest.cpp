/*
 * Reads a plug-in's info.json into its SPluginInfo record and checks the values. ParsePlugin fills
 * a copy through the Read...Field methods, which share one success flag and one error text, and
 * stores the copy only when every field was read. CheckPluginValues then tests the stored values,
 * and ProcessPluginsValues turns modifier names into masks; both need the record that ParsePlugin
 * stored. Errors are added line by line, so one pass can report several.
 */
#include "AlertText.h"
#include "PluginsManager.h"

#include <cstdint>
#include <functional>

namespace
{
std::string Quoted(const std::string& sText)
{
    return "\"" + sText + "\"";
}

std::string T(const wchar_t* pszText)
{
    return AlertText::Translated(pszText);
}

// The member under the key; null when missing, JSON null, or when the
// container is no object (jsoncpp throws on member access of those).
const Json::Value* Member(const Json::Value& object, const std::string& sKey)
{
    if (!object.isObject())
        return nullptr;
    const Json::Value* pValue = object.find(sKey.data(), sKey.data() + sKey.size());
    return pValue != nullptr && !pValue->isNull() ? pValue : nullptr;
}

// Always returns false, so a reader can record the error and leave in one statement. bOk is only
// ever lowered here, which lets many calls share one flag.
bool Refuse(bool& bOk, std::string& sErrors, const std::string& sLine)
{
    bOk = false;
    sErrors += sLine + "\n";
    return false;
}

// The three steps every reader shares; the type message follows "Value of ".
bool ReadField(const Json::Value& object, const std::string& sKey, bool& bOk, std::string& sErrors,
               const wchar_t* pszTypeMessage, const std::function<bool(const Json::Value&)>& fnStore)
{
    const Json::Value* pValue = Member(object, sKey);
    if (pValue == nullptr)
        return Refuse(bOk, sErrors, AlertText::Format(L"Can't read the \"%s\" field.", {sKey}));
    // A false result from fnStore means the wrong type and leads to a line such as: Value of
    // "size_width" is not an int. The type message brings its own leading space.
    if (fnStore(*pValue))
        return true;
    return Refuse(bOk, sErrors, T(L"Value of ") + Quoted(sKey) + T(pszTypeMessage));
}

// jsoncpp calls 1.0 and 1e2 ints; only numbers written as integers count.
bool ToInt(const Json::Value& value, int& iValue)
{
    if (value.type() == Json::intValue)
    {
        // Read in 64 bits first, so that 2147483648 is refused instead of being narrowed to a
        // wrong int.
        const Json::Int64 iWide = value.asInt64();
        if (iWide < INT32_MIN || iWide > INT32_MAX)
            return false;
        iValue = static_cast<int>(iWide);
        return true;
    }
    // Compared as unsigned, because asInt64 throws on an unsigned value beyond the signed 64-bit
    // range.
    if (value.type() == Json::uintValue && value.asUInt64() <= static_cast<Json::UInt64>(INT32_MAX))
    {
        iValue = static_cast<int>(value.asUInt64());
        return true;
    }
    return false;
}

// Length of a UTF-8 sequence starting at the byte, 0 when it is not valid.
size_t SequenceLength(const std::string& sText, size_t i)
{
    // Gives 0 past the end of the text. As 0 is no continuation byte, a sequence cut off at the
    // end fails the tests below without reading out of bounds.
    const auto Byte = [&](size_t j) { return j < sText.size() ? static_cast<unsigned char>(sText[j]) : 0u; };
    const unsigned c = Byte(i);
    if (c < 0x80)
        return 1;
    size_t uLength = 0;
    // The range allowed for the second byte; some lead bytes narrow it below.
    unsigned uLow = 0x80, uHigh = 0xBF;
    // 0xC0 and 0xC1 are left out, since they could only start overlong forms of ASCII characters.
    if (c >= 0xC2 && c <= 0xDF)
        uLength = 2;
    else if (c >= 0xE0 && c <= 0xEF)
    {
        uLength = 3;
        // After 0xE0 a lower second byte would be an overlong form; after 0xED a higher one would
        // encode a surrogate.
        uLow = c == 0xE0 ? 0xA0 : 0x80;
        uHigh = c == 0xED ? 0x9F : 0xBF;
    }
    else if (c >= 0xF0 && c <= 0xF4)
    {
        uLength = 4;
        // After 0xF0 a lower second byte would be an overlong form; after 0xF4 a higher one would
        // pass U+10FFFF.
        uLow = c == 0xF0 ? 0x90 : 0x80;
        uHigh = c == 0xF4 ? 0x8F : 0xBF;
    }
    else
        return 0;
    if (Byte(i + 1) < uLow || Byte(i + 1) > uHigh)
        return 0;
    // From the third byte on, the full continuation range holds whatever the lead byte was.
    for (size_t j = 2; j < uLength; ++j)
    {
        if (Byte(i + j) < 0x80 || Byte(i + j) > 0xBF)
            return 0;
    }
    return uLength;
}

// Characters of UTF-8 text; a byte that starts no valid sequence is one.
size_t CountCharacters(const std::string& sText)
{
    size_t uCount = 0;
    for (size_t i = 0; i < sText.size(); ++uCount)
    {
        const size_t uLength = SequenceLength(sText, i);
        // An invalid byte moves the loop on by one, so it always ends. The bytes 61 C3 A9 count as
        // two characters, and a lone FF counts as one. A letter followed by a combining accent
        // counts as two.
        i += uLength == 0 ? 1 : uLength;
    }
    return uCount;
}

// The comparison is case-sensitive, so "alt" is refused. The names must match those in
// CalculateKeyBindingModifiersMask: one added only here would pass the check and set no bit.
bool IsModifierName(const std::string& sName)
{
    return sName == "ALT" || sName == "CMD" || sName == "CTRL" || sName == "SHIFT";
}

// uIndex counts from 0 and is shown from 1. sItemErrors already ends in a line break, so the
// closing rule starts on its own line.
std::string SubItemBlock(size_t uIndex, const std::string& sItemErrors)
{
    return std::string(20, '-') + "  " + T(L"Errors in submenu item number") + std::to_string(uIndex + 1) + "  " +
           std::string(49, '-') + "\n" + sItemErrors + std::string(103, '-') + "\n";
}

// Parses the manifest text; false with its one line when it is no object.
bool ParseManifest(const std::string& sText, const std::string& sPath, Json::Value& root, std::string& sErrors)
{
    const bool bParsed = PluginsManager::ParseJson(sText, root);
    if (!bParsed)
    {
        sErrors += T(L"Can't parse the file ") + Quoted(sPath) + T(L".") + "\n";
        return false;
    }
    // Text such as [1, 2] is valid JSON but has no members; stopping here gives one line instead
    // of one for each field.
    if (!root.isObject())
    {
        sErrors += T(L"The file ") + Quoted(sPath) + T(L" does not hold a JSON object.") + "\n";
        return false;
    }
    return true;
}
} // namespace

// sValue keeps its old content when the field is missing or has another type. An empty string
// counts as read.
bool PluginsManager::ReadStringField(const Json::Value& object, const std::string& sKey, std::string& sValue, bool& bOk,
                                     std::string& sErrors)
{
    return ReadField(object, sKey, bOk, sErrors, L" is not a string.",
                     [&](const Json::Value& value)
                     {
                         // The type is compared directly because asString would also convert
                         // numbers and booleans.
                         if (value.type() != Json::stringValue)
                             return false;
                         sValue = value.asString();
                         return true;
                     });
}

// Only true and false are accepted; 0, 1 and "true" are refused as the wrong type.
bool PluginsManager::ReadBoolField(const Json::Value& object, const std::string& sKey, bool& bValue, bool& bOk,
                                   std::string& sErrors)
{
    return ReadField(object, sKey, bOk, sErrors, L" is not a boolean.",
                     [&](const Json::Value& value)
                     {
                         if (value.type() != Json::booleanValue)
                             return false;
                         bValue = value.asBool();
                         return true;
                     });
}

bool PluginsManager::ReadIntField(const Json::Value& object, const std::string& sKey, int& iValue, bool& bOk,
                                  std::string& sErrors)
{
    return ReadField(object, sKey, bOk, sErrors, L" is not an int.",
                     [&](const Json::Value& value) { return ToInt(value, iValue); });
}

bool PluginsManager::ReadStringArrayField(const Json::Value& object, const std::string& sKey,
                                          std::vector<std::string>& vValues, bool& bOk, std::string& sErrors)
{
    // Carries the outcome for the elements out of the lambda. The lambda returns true for any
    // array, so that a bad element gets its own message and not the one about the type.
    bool bElementsRead = true;
    const bool bArray = ReadField(object, sKey, bOk, sErrors, L" is not an array.",
                                  [&](const Json::Value& value)
                                  {
                                      if (value.type() != Json::arrayValue)
                                          return false;
                                      for (const Json::Value& element : value)
                                      {
                                          if (element.type() != Json::stringValue)
                                          {
                                              bElementsRead = false;
                                              break;
                                          }
                                          // Strings are appended, and those before a bad element
                                          // remain: ["CMD", 3, "ALT"] leaves "CMD" in vValues
                                          // although the field is refused.
                                          vValues.push_back(element.asString());
                                      }
                                      return true;
                                  });
    if (bArray && !bElementsRead)
        return Refuse(bOk, sErrors, Quoted(sKey) + T(L" contains not string values."));
    return bArray;
}

// value is assigned only when every element is an object, so after a failure the caller still has
// what it passed in. An empty array is accepted.
bool PluginsManager::ReadObjectArrayField(const Json::Value& object, const std::string& sKey, Json::Value& value,
                                          bool& bOk, std::string& sErrors)
{
    bool bAllObjects = true;
    const bool bArray = ReadField(object, sKey, bOk, sErrors, L" is not an array.",
                                  [&](const Json::Value& member)
                                  {
                                      if (member.type() != Json::arrayValue)
                                          return false;
                                      for (const Json::Value& element : member)
                                          bAllObjects = bAllObjects && element.type() == Json::objectValue;
                                      if (bAllObjects)
                                          value = member;
                                      return true;
                                  });
    if (bArray && !bAllObjects)
        return Refuse(bOk, sErrors, Quoted(sKey) + T(L" contains not objects values."));
    return bArray;
}

// Reads all items even after one has failed. Each item collects its errors in a text of its own,
// so that SubItemBlock can frame them with the item's number.
bool PluginsManager::ReadMenuItems(const Json::Value& items, std::vector<SMenuItemInfo>& vItems, std::string& sErrors)
{
    bool bOk = true;
    // A value that is no array yields no items and no error. ParsePlugin relies on this when
    // "menu_items" could not be read and items is still null.
    for (Json::ArrayIndex i = 0; items.isArray() && i < items.size(); ++i)
    {
        const Json::Value& element = items[i];
        bool bItemOk = true;
        std::string sItemErrors;
        SMenuItemInfo item;
        ReadStringField(element, "submenu_name", item.sName, bItemOk, sItemErrors);
        ReadStringField(element, "submenu_tooltip", item.sTooltip, bItemOk, sItemErrors);
        ReadStringField(element, "submenu_key_binding_key", item.sKey, bItemOk, sItemErrors);
        ReadStringArrayField(element, "submenu_key_binding_modifiers", item.vModifierNames, bItemOk, sItemErrors);
        vItems.push_back(item);
        if (!bItemOk)
        {
            sErrors += SubItemBlock(i, sItemErrors);
            bOk = false;
        }
    }
    return bOk;
}

// An unknown ID, an empty path or a missing file helper gives false without an error line.
bool PluginsManager::ParsePlugin(const std::string& sPath, int iPluginID, std::string& sErrors)
{
    auto it = m_mPlugins.find(iPluginID);
    if (sPath.empty() || it == m_mPlugins.end() || !m_pFileSystemHelper)
        return false;
    std::string sText;
    if (!m_pFileSystemHelper->LoadFile(sPath, sText))
    {
        sErrors += T(L"Can't read the file ") + Quoted(sPath) + T(L".") + "\n";
        return false;
    }
    Json::Value root;
    if (!ParseManifest(sText, sPath, root, sErrors))
        return false;

    bool bOk = true;
    // The copy keeps the ID and folder set by AddPluginInfo. The readers below are separate
    // statements, not joined with &&, so a single run reports every unreadable field.
    SPluginInfo info = it->second;
    ReadStringField(root, "run_method", info.sRunMethod, bOk, sErrors);
    ReadStringArrayField(root, "listen_events", info.vListenEvents, bOk, sErrors);
    ReadBoolField(root, "is_visible", info.bVisible, bOk, sErrors);
    ReadBoolField(root, "is_modal", info.bModal, bOk, sErrors);
    ReadIntField(root, "position_x", info.iPositionX, bOk, sErrors);
    ReadIntField(root, "position_y", info.iPositionY, bOk, sErrors);
    ReadIntField(root, "size_width", info.iWidth, bOk, sErrors);
    ReadIntField(root, "size_height", info.iHeight, bOk, sErrors);
    ReadStringField(root, "menu_name", info.menuItem.sName, bOk, sErrors);
    ReadStringField(root, "menu_tooltip", info.menuItem.sTooltip, bOk, sErrors);
    ReadStringField(root, "menu_key_binding_key", info.menuItem.sKey, bOk, sErrors);
    ReadStringArrayField(root, "menu_key_binding_modifiers", info.menuItem.vModifierNames, bOk, sErrors);
    Json::Value items;
    ReadObjectArrayField(root, "menu_items", items, bOk, sErrors);
    if (!ReadMenuItems(items, info.vMenuItems, sErrors))
        bOk = false;
    ReadStringField(root, "short_description", info.sShortDescription, bOk, sErrors);
    ReadStringField(root, "help_text", info.sHelpText, bOk, sErrors);
    ReadStringField(root, "version", info.sVersion, bOk, sErrors);
    ReadStringField(root, "author", info.sAuthor, bOk, sErrors);
    ReadIntField(root, "required_build", info.iRequiredBuild, bOk, sErrors);
    // Without this condition a partly read manifest would replace the record.
    if (bOk)
        it->second = info;
    return bOk;
}

// Both field names are passed in because the same check serves the main menu item and the submenu
// items; they appear only in the messages.
bool PluginsManager::CheckMenuItem(const SMenuItemInfo& item, const std::string& sKeyField,
                                   const std::string& sModifiersField, std::string& sErrors) const
{
    bool bOk = true;
    const std::string sInvalid = T(L" is an invalid value for ");
    // Counts characters, not bytes, so a two-byte letter such as é passes. An empty key passes
    // too.
    if (CountCharacters(item.sKey) > 1)
        Refuse(bOk, sErrors, Quoted(item.sKey) + sInvalid + Quoted(sKeyField) + T(L" field, maximum one character allowed."));
    for (const std::string& sName : item.vModifierNames)
    {
        if (IsModifierName(sName))
            continue;
        Refuse(bOk, sErrors,
               Quoted(sName) + sInvalid + Quoted(sModifiersField) +
                   T(L" field, only \"ALT\", \"CMD\", \"CTRL\" or \"SHIFT\" are allowed."));
        // Only the first invalid modifier name of an item is reported.
        break;
    }
    return bOk;
}

// Reads the stored record, so it must follow a successful ParsePlugin. Each test runs whatever the
// others found, and their lines add up in sErrors.
bool PluginsManager::CheckPluginValues(int iPluginID, std::string& sErrors)
{
    auto it = m_mPlugins.find(iPluginID);
    if (it == m_mPlugins.end())
        return false;
    const SPluginInfo& info = it->second;
    bool bOk = true;
    if (info.sRunMethod != "menu" && info.sRunMethod != "autoload")
        Refuse(bOk, sErrors,
               Quoted(info.sRunMethod) + T(L" is an invalid value for ") + Quoted("run_method") +
                   T(L" field, only \"menu\" or \"autoload\" are allowed."));
    if (!CheckMenuItem(info.menuItem, "menu_key_binding_key", "menu_key_binding_modifiers", sErrors))
        bOk = false;
    for (const SMenuItemInfo& item : info.vMenuItems)
    {
        // The item's name goes before the field name to tell items apart, as in "Open >
        // submenu_key_binding_key".
        if (!CheckMenuItem(item, item.sName + " > submenu_key_binding_key", item.sName + " > submenu_key_binding_modifiers",
                           sErrors))
            bOk = false;
    }
    // An equal build passes: on build 119 a required_build of 119 is accepted and 120 is refused.
    if (info.iRequiredBuild > m_iAppBuildNumber)
        Refuse(bOk, sErrors, Quoted("required_build") + T(L" is higher than build number, try updating the application."));
    return bOk;
}

bool PluginsManager::ProcessPluginsValues(int iPluginID)
{
    if (m_mPlugins.find(iPluginID) == m_mPlugins.end())
        return false;
    // Goes over the whole table, not just the given plug-in. Repeating it for earlier ones gives
    // the same result, as each mask is rebuilt from zero.
    for (auto& entry : m_mPlugins)
    {
        SPluginInfo& info = entry.second;
        CalculateKeyBindingModifiersMask(info.menuItem.vModifierNames, info.menuItem.iModifierMask);
        for (SMenuItemInfo& item : info.vMenuItems)
            CalculateKeyBindingModifiersMask(item.vModifierNames, item.iModifierMask);
    }
    return true;
}

// Combines the flags with OR, so order and duplicates do not matter: "CMD" and "SHIFT" give
// 0x100000 | 0x20000 = 0x120000. Unknown names set no bit, and an empty list gives 0.
bool PluginsManager::CalculateKeyBindingModifiersMask(const std::vector<std::string>& vNames, int& iMask)
{
    // The platform's modifier flags, which pages also read as numbers.
    iMask = 0;
    for (const std::string& sName : vNames)
    {
        if (sName == "ALT")
            iMask |= 0x80000;
        else if (sName == "CMD")
            iMask |= 0x100000;
        else if (sName == "CTRL")
            iMask |= 0x40000;
        else if (sName == "SHIFT")
            iMask |= 0x20000;
    }
    return true;
}
