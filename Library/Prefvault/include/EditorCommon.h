/*
 * Gives typed access to on/off editor options that are held as text in a map keyed by option name.
 * Each named getter or setter only supplies a fixed key, and for getters a default, to
 * GetBoolValue or SetValue, so the keys written here tie the methods to the stored rows.
 * SEditorCommonInfo carries the same options as plain flags for callers that handle them together.
 * Changes can be made in memory first through SetBoolValueByKey and then stored as a group with
 * WriteToDB.
 */
#pragma once

#include "ESM_SettingsType.h"
#include "SettsBase.h"

#include <map>
#include <string>

// One editor option as stored in TEditorConfig.
struct SEditorSetting
{
    // Text even for an on/off option; the conversion to and from bool belongs to the accessors of
    // EditorCommon.
    std::string sValue;
    int iFormat = 0;
    // A default-constructed entry, such as one made by the map's operator[], counts as not stored.
    bool bInDatabase = false;
};

// The 18 on/off editor options.
struct SEditorCommonInfo
{
    // These defaults repeat the ones passed by the named getters below, for example true for
    // syntaxEnable and false for dndEnable. Change both together, or an option's default would
    // depend on how it is asked for.
    bool bSyntaxEnable = true;
    bool bFoldEnable = true;
    bool bIndentEnable = true;
    bool bOverTypeInitial = false;
    bool bReadOnlyInitial = false;
    bool bWrapModeInitial = false;
    bool bDisplayEOLEnable = false;
    bool bIndentGuideEnable = false;
    bool bLineNumberEnable = true;
    bool bLongLineNumberOnEnable = false;
    bool bWhiteSpaceEnable = false;
    bool bDndEnable = false;
    bool bAutoCompQuotes = true;
    bool bAutoCompCloseTags = true;
    bool bAutoCompEnable = true;
    bool bMultipleAutoCompEnable = true;
    bool bWrapInQuotes = true;
    bool bEditOpenAndEnd = true;
};

// The editor options of one application and option set, as name/value rows.
class EditorCommon : public SettsBase
{
public:
    // Explicit, so that a plain int is not silently converted into an EditorCommon.
    explicit EditorCommon(int optionSet);
    // Copies can be constructed, but an existing object cannot be assigned over.
    EditorCommon(const EditorCommon& other);
    EditorCommon& operator=(const EditorCommon&) = delete;
    ~EditorCommon() override;

    // Static, so the type id is available without an object; ConfirmationsInfo offers the same
    // function.
    static int GetSettingsType() { return ESM_EditorCommon; }

    void ReadFromDB();
    // The caller supplies the default, so two calls for one key should pass the same value.
    bool GetBoolValue(const char* key, bool defaultValue);
    // Changes memory only; true when the text changed.
    bool SetBoolValueByKey(const char* key, bool value);
    bool SetValue(const char* key, bool value);
    SEditorCommonInfo GetAllCommon();
    bool SetAllCommon(const SEditorCommonInfo& info);
    // Writes every option in one transaction; on any failure nothing is kept.
    bool WriteToDB();

    // The getters are not const because GetBoolValue is not, so they cannot be called through a
    // const reference.
    bool GetSyntaxEnable() { return GetBoolValue("syntaxEnable", true); }
    bool GetFoldEnable() { return GetBoolValue("foldEnable", true); }
    bool GetIndentEnable() { return GetBoolValue("indentEnable", true); }
    bool GetOverTypeInitial() { return GetBoolValue("overTypeInitial", false); }
    bool GetReadOnlyInitial() { return GetBoolValue("readOnlyInitial", false); }
    bool GetWrapModeInitial() { return GetBoolValue("wrapModeInitial", false); }
    bool GetDisplayEOLEnable() { return GetBoolValue("displayEOLEnable", false); }
    bool GetIndentGuideEnable() { return GetBoolValue("indentGuideEnable", false); }
    bool GetLineNumberEnable() { return GetBoolValue("lineNumberEnable", true); }
    // The key is "longLineOnEnable", shorter than the method name suggests. Getter and setter must
    // spell it alike, since the map tells keys apart by exact text.
    bool GetLongLineNumberOnEnable() { return GetBoolValue("longLineOnEnable", false); }
    bool GetWhiteSpaceEnable() { return GetBoolValue("whiteSpaceEnable", false); }
    bool GetDndEnable() { return GetBoolValue("dndEnable", false); }
    bool GetAutoCompQuotes() { return GetBoolValue("autoCompQuotes", true); }
    bool GetAutoCompCloseTags() { return GetBoolValue("autoCompCloseTags", true); }
    bool GetAutoCompEnable() { return GetBoolValue("autoCompEnable", true); }
    bool GetMultipleAutoCompEnable() { return GetBoolValue("multipleAutoCompEnable", true); }
    // This key and the next also differ from their method names; renaming a key would miss rows
    // stored under the old one.
    bool GetWrapInQuotes() { return GetBoolValue("wrapSelectionWithQuotes", true); }
    bool GetEditOpenAndEnd() { return GetBoolValue("editOpeningAndClosingTag", true); }

    // Each setter passes on the result of SetValue and must use its getter's key exactly. With
    // "DndEnable" in place of "dndEnable", the setter would change an entry that the getter never
    // reads.
    bool SetSyntaxEnable(bool value) { return SetValue("syntaxEnable", value); }
    bool SetFoldEnable(bool value) { return SetValue("foldEnable", value); }
    bool SetIndentEnable(bool value) { return SetValue("indentEnable", value); }
    bool SetOverTypeInitial(bool value) { return SetValue("overTypeInitial", value); }
    bool SetReadOnlyInitial(bool value) { return SetValue("readOnlyInitial", value); }
    bool SetWrapModeInitial(bool value) { return SetValue("wrapModeInitial", value); }
    bool SetDisplayEOLEnable(bool value) { return SetValue("displayEOLEnable", value); }
    bool SetIndentGuideEnable(bool value) { return SetValue("indentGuideEnable", value); }
    bool SetLineNumberEnable(bool value) { return SetValue("lineNumberEnable", value); }
    bool SetLongLineNumberOnEnable(bool value) { return SetValue("longLineOnEnable", value); }
    bool SetWhiteSpaceEnable(bool value) { return SetValue("whiteSpaceEnable", value); }
    bool SetDndEnable(bool value) { return SetValue("dndEnable", value); }
    bool SetAutoCompQuotes(bool value) { return SetValue("autoCompQuotes", value); }
    bool SetAutoCompCloseTags(bool value) { return SetValue("autoCompCloseTags", value); }
    bool SetAutoCompEnable(bool value) { return SetValue("autoCompEnable", value); }
    bool SetMultipleAutoCompEnable(bool value) { return SetValue("multipleAutoCompEnable", value); }
    bool SetWrapInQuotes(bool value) { return SetValue("wrapSelectionWithQuotes", value); }
    bool SetEditOpenAndEnd(bool value) { return SetValue("editOpeningAndClosingTag", value); }

private:
    // The entry is const here, so its bInDatabase flag has to be updated by the caller, not
    // through this parameter.
    bool WriteEntry(const std::string& key, const SEditorSetting& setting);
    // Taken by non-const reference, which allows the earlier entries to be swapped or moved back
    // without copying them.
    bool WriteOrRestore(std::map<std::string, SEditorSetting>& before);

    bool m_bLoaded;
    int m_iIDEditorCommon;
    // One entry per option name, iterated in name order. The map holds any key, not just those
    // with a named accessor.
    std::map<std::string, SEditorSetting> m_mapSettings;
};
