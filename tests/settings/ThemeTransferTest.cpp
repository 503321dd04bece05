// Colour themes between theme files and the settings file through the real
// settings-transfer, the name checks and flows of an export, the modified-
// theme answers and the foreign scheme readers.
#include "EditorExtraSettings.h"
#include "EditorTypesInfo.h"
#include "ExtraSettings.h"
#include "SettingsManagerFixture.h"
#include "ProjectBinder.h"
#include "SharedSettsDB.h"
#include "VimSchemeCorpus.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Checks compare three views of the same colours: the theme file as parsed JSON, the settings file
// reread through the manager's records, and the preferences sent in a report. A test normally
// calls Import or an export entry point, looks at the order of report codes, and then uses the two
// Expect helpers to tie those views together.
class ThemeTransferTest : public SettingsManagerTest
{
protected:
    // The unnamed stream is destroyed at the end of its statement, so the bytes are flushed and
    // the file closed before the path is returned. An existing file of that name is truncated, and
    // binary mode keeps the content byte for byte.
    std::string WriteTheme(const std::string& sPath, const std::string& sContent)
    {
        std::ofstream(sPath, std::ios::binary) << sContent;
        return sPath;
    }

    std::string CopyOfMidnight(const std::string& sPath) { return WriteTheme(sPath, FileBytes(ShippedTheme("Midnight"))); }

    // A file that is absent or does not parse gives a null value instead of an error.
    // ExpectStoredColoursAre asserts an object first, so such a file fails there and does not pass
    // as a theme without colours.
    static Json::Value ParseJson(const std::string& sPath)
    {
        Json::Value root;
        std::ifstream file(sPath);
        Json::CharReaderBuilder builder;
        std::string sErrors;
        if (!Json::parseFromStream(builder, file, &root, &sErrors))
            return Json::Value();
        return root;
    }

    // The style rows and extra colours as stored now, reread from the file.
    std::map<int, EditorTypeInfo> StoredTypes()
    {
        // GetInfo hands the record out as an untyped pointer, so the cast must match the requested
        // code. The reload matters because the transfer runs in a separate program, whose writes
        // do not reach values already loaded here. The map is returned by value, so a later reload
        // leaves the caller's copy alone.
        void* pRecord = nullptr;
        Manager().GetInfo(ESM_EditorTypes, pRecord);
        auto* pTypes = static_cast<EditorTypesInfo*>(pRecord);
        pTypes->ReloadDB();
        return pTypes->GetEditorTypesInfoMap();
    }

    std::map<int, EditorExtraSettings::SettingsOfLanguage> StoredExtras()
    {
        void* pRecord = nullptr;
        Manager().GetInfo(ESM_EditorExtraSettings, pRecord);
        auto* pExtras = static_cast<EditorExtraSettings*>(pRecord);
        pExtras->ReloadDB();
        return pExtras->GetEdExtraMap();
    }

    // Every colour of the theme document is the stored one.
    void ExpectStoredColoursAre(const Json::Value& theme)
    {
        // ASSERT leaves only this helper, and the calling test carries on after the recorded
        // failure.
        ASSERT_TRUE(theme.isObject());
        const auto mTypes = StoredTypes();
        // The theme drives the comparison: stored rows that the theme does not name are not looked
        // at, and a theme without a "types" member makes no passes through the loop.
        for (const Json::Value& type : theme["types"])
        {
            const auto found = mTypes.find(type["index"].asInt());
            ASSERT_NE(found, mTypes.end()) << type["index"].asInt();
            // Only the low 24 bits are compared, so a stored 0xFF112233 equals a theme value of
            // 0x112233. Bits above the colour may differ without failing the test.
            EXPECT_EQ(type["foreground"].asInt(), found->second.Foreground & 0xFFFFFF) << found->first;
            EXPECT_EQ(type["background"].asInt(), found->second.Background & 0xFFFFFF) << found->first;
        }
        const auto mExtras = StoredExtras();
        for (const Json::Value& extra : theme["extras"])
        {
            // Both at() calls throw when the language or the setting name is not stored.
            // GoogleTest turns that exception into a test failure, so a missing extra colour
            // cannot slip through.
            const EdExtraSett& stored = mExtras.at(extra["langid"].asInt()).at(extra["settingname"].asString());
            EXPECT_EQ(extra["foreground"].asInt(), stored.Foreground & 0xFFFFFF);
            EXPECT_EQ(extra["background"].asInt(), stored.Background & 0xFFFFFF);
        }
    }

    // The maps of a code 6 are the stored rows.
    void ExpectSameColours(const SPreferences& prefs, const std::string& sLabel)
    {
        const auto mTypes = StoredTypes();
        ASSERT_EQ(mTypes.size(), prefs.editorTypesInfoMap.size()) << sLabel;
        for (const auto& type : mTypes)
        {
            const EditorTypeInfo& sent = prefs.editorTypesInfoMap.at(type.first);
            EXPECT_EQ(type.second.Foreground, sent.Foreground) << sLabel << " " << type.first;
            EXPECT_EQ(type.second.Background, sent.Background) << sLabel << " " << type.first;
        }
        const auto mExtras = StoredExtras();
        ASSERT_EQ(mExtras.size(), prefs.editorExtraMap.size()) << sLabel;
        for (const auto& language : mExtras)
        {
            for (const auto& extra : language.second)
            {
                const EdExtraSett& sent = prefs.editorExtraMap.at(language.first).at(extra.first);
                EXPECT_EQ(extra.second.Foreground, sent.Foreground) << sLabel << " " << extra.first;
                EXPECT_EQ(extra.second.Background, sent.Background) << sLabel << " " << extra.first;
            }
        }
    }

    // Opening the dialog first gives the manager interface ID 5, which the alerts of a refused or
    // failed import carry back. Clearing the reports after that drops what opening the dialog
    // sent, so Codes() afterwards lists only the results of pressing OK.
    bool Import(const std::string& sPath)
    {
        Manager().OnImportTheme(5);
        ClearReports();
        return Manager().OnImportThemeDialogOK(sPath);
    }

    // Gives the path only; a test that exports there must create the folder itself. The space in
    // the name also makes each such export pass a path that has to stay one argument.
    std::string ExportFolder() const { return m_env.Root() + "export folder"; }
};
} // namespace

// Four sources are imported in turn with the same manager: two shipped themes, one in the user's
// folder and one outside the listed folders. The colours must be stored for each, but the current
// theme index may change only for a listed file.
TEST_F(ThemeTransferTest, ImportStoresTheColoursAndMakesAListedThemeCurrent)
{
    const std::string sOutside = m_env.Root() + "Dark.lwct";
    CopyOfMidnight(sOutside);
    const std::string sUser = CopyOfMidnight(UserThemesFolder() + "Mine.lwct");
    struct SCase
    {
        std::string sPath;
        int iCurrentTheme; // -9: as it stood
    };
    const std::vector<SCase> vCases = {
        {ShippedTheme("Midnight"), ThemeIndex(ShippedTheme("Midnight"))},
        {ShippedTheme("Light"), ThemeIndex(ShippedTheme("Light"))},
        {sUser, 2},
        {sOutside, -9},
    };
    // The table above uses a fixed 2 for the user theme. This confirms that exactly two list
    // entries come before it, so a different number of shipped themes stops the test here and not
    // in a confusing later comparison.
    ASSERT_EQ(2, ThemeIndex(sUser));
    for (const SCase& rCase : vCases)
    {
        // The value left by the previous case is the reference for the -9 case. The user theme
        // before it sets the index to 2, so importing the outside file must still leave 2.
        const int iBefore = Extra().GetProgramSettingAsInt("CurrentTheme", -1);
        EXPECT_TRUE(Import(rCase.sPath)) << rCase.sPath;
        EXPECT_EQ((std::vector<int>{ESM_CloseImportThemeDialog, ESM_ReloadPreferences}), Codes()) << rCase.sPath;
        ASSERT_TRUE(Extra().ReloadDB());
        const int iNow = Extra().GetProgramSettingAsInt("CurrentTheme", -1);
        EXPECT_EQ(rCase.iCurrentTheme == -9 ? iBefore : rCase.iCurrentTheme, iNow) << rCase.sPath;
        ExpectStoredColoursAre(ParseJson(rCase.sPath));
        // The interface learns of the import through this report, so its index and colours must
        // agree with what was just reread from the settings file.
        const SSettingsReport* pReload = Last(ESM_ReloadPreferences);
        ASSERT_NE(nullptr, pReload);
        EXPECT_EQ(iNow, pReload->prefs.iCurrentTheme);
        ExpectSameColours(pReload->prefs, rCase.sPath);
    }
}

// The current theme is stored as a position in the list, so a file that shifts the list would
// silently select another theme. The names are chosen around that: a.lwct takes 2 and b.lwct takes
// 3, while notes.txt takes no position.
TEST_F(ThemeTransferTest, ChosenUserThemeStaysCurrentWhenAnotherThemeOrAStrayFileIsAdded)
{
    const std::string sB = CopyOfMidnight(UserThemesFolder() + "b.lwct");
    CopyOfMidnight(UserThemesFolder() + "a.lwct");
    WriteTheme(UserThemesFolder() + "notes.txt", "not a theme");
    ASSERT_TRUE(Import(sB));
    ASSERT_TRUE(Extra().ReloadDB());
    const int iCurrent = Extra().GetProgramSettingAsInt("CurrentTheme", -1);
    EXPECT_EQ(3, iCurrent);

    // By name, c.lwct sorts after b.lwct and "0 stray" sorts before both. If the stray file were
    // counted, b.lwct would move from 3 to 4 and the stored index would point at a different
    // theme.
    CopyOfMidnight(UserThemesFolder() + "c.lwct");
    WriteTheme(UserThemesFolder() + "0 stray", "x");
    std::vector<SColorThemeInfo> vThemes;
    ASSERT_TRUE(ProjectBinder::GetThis()->GetColorThemes(vThemes));
    // Guards the subscript below, since a list shorter than the stored index would be read out of
    // bounds.
    ASSERT_LT(iCurrent, static_cast<int>(vThemes.size()));
    EXPECT_EQ(sB, vThemes[iCurrent].sPath);
}

TEST_F(ThemeTransferTest, FileWithoutTheThemeExtensionIsRefusedBeforeTheToolRuns)
{
    const std::string sMarker = m_env.Root() + "tool-ran";
    const std::string sTool = WriteTheme(m_env.Root() + "fake-tool", "#!/bin/sh\ntouch '" + sMarker + "'\n");
    chmod(sTool.c_str(), 0755);
    Manager().SetTransferToolForTests(sTool);
    // The content is a valid theme each time, so only the name can cause the refusal. The cases
    // show that the extension is matched with its case and must stand at the very end.
    for (const std::string sName : {"Dark.LWCT", "Dark", "Theme.lwct.bak"})
    {
        const std::string sPath = CopyOfMidnight(m_env.Root() + sName);
        EXPECT_FALSE(Import(sPath)) << sName;
        ASSERT_EQ(std::vector<int>{ESM_IT_WrongThemeFile}, Codes()) << sName;
        EXPECT_EQ(5, m_vReports[0].alert.iInterfaceID);
        EXPECT_EQ("Wrong theme file", m_vReports[0].alert.messageText);
        EXPECT_EQ("\"" + sPath + "\" is not a valid import file. Please select a valid file to import.",
                  m_vReports[0].alert.informativeText);
    }
    ClearReports();
    // The answer to the alert is reported with the interface ID of the dialog it came from, which
    // is the 5 passed in by Import.
    Manager().On_IT_WrongThemeFile_OK();
    ASSERT_EQ(std::vector<int>{ESM_IT_WrongThemeFileAnswered}, Codes());
    EXPECT_EQ(5, m_vReports[0].iNumber);
    // An empty path is turned down without a message, unlike a wrong extension, so no report at
    // all may appear.
    EXPECT_FALSE(Import(""));
    EXPECT_TRUE(Codes().empty());
    EXPECT_FALSE(Exists(sMarker));
}

TEST_F(ThemeTransferTest, FailedImportIsReportedAndChangesNothing)
{
    // Both broken files lie in the user's themes folder, where a successful import would make them
    // current. Starting from index 1 lets the test see whether a failed one moved the selection.
    ASSERT_TRUE(Extra().SetProgramSetting("CurrentTheme", 1));
    std::string sWrongType = FileBytes(ShippedTheme("Midnight"));
    // Only the first index becomes a string, so the document is still valid JSON and the rest of
    // its rows are good. That reaches the type check, and the comparison of file bytes below shows
    // that no part of the good rows was stored.
    sWrongType = std::regex_replace(sWrongType, std::regex("\"index\":[0-9]+"), "\"index\":\"3\"",
                                    std::regex_constants::format_first_only);
    const std::vector<std::string> vFiles = {
        WriteTheme(UserThemesFolder() + "Broken.lwct", "{ not json"),
        WriteTheme(UserThemesFolder() + "WrongType.lwct", sWrongType),
    };
    for (const std::string& sPath : vFiles)
    {
        const std::string sBefore = FileBytes(DatabasePath());
        EXPECT_FALSE(Import(sPath)) << sPath;
        // The dialog closes and the preferences are sent again before the alert is shown, so the
        // interface is back on the stored state when the user reads the message.
        EXPECT_EQ((std::vector<int>{ESM_CloseImportThemeDialog, ESM_ReloadPreferences, ESM_ShowSettingsAlert}), Codes());
        const SSettingsReport* pAlert = Last(ESM_ShowSettingsAlert);
        ASSERT_NE(nullptr, pAlert);
        EXPECT_EQ(5, pAlert->alert.iInterfaceID);
        EXPECT_EQ("Theme import failed", pAlert->alert.messageText);
        EXPECT_EQ("OK", pAlert->alert.defaultButton);
        EXPECT_EQ("\"" + sPath + "\" could not be imported. The file is not a valid color theme, or the colors could not be stored.",
                  pAlert->alert.informativeText);
        EXPECT_EQ(sBefore, FileBytes(DatabasePath())) << sPath;
        ASSERT_TRUE(Extra().ReloadDB());
        EXPECT_EQ(1, Extra().GetProgramSettingAsInt("CurrentTheme", -1));
    }
}

TEST_F(ThemeTransferTest, ToolThatDoesNotStartIsReported)
{
    Manager().SetTransferToolForTests(m_env.Root() + "no such tool");
    ClearReports();
    // Called directly and not through the dialog, so no close code is sent and the alert stands
    // alone. Its text ends with the system's own message for a missing file.
    EXPECT_FALSE(Manager().PreferencesImportTheme(ShippedTheme("Midnight"), true, true));
    ASSERT_EQ(std::vector<int>{ESM_ShowSettingsAlert}, Codes());
    EXPECT_EQ("\"" + ShippedTheme("Midnight") +
                  "\" could not be imported. The settings-transfer program could not be started: No such file or directory.",
              m_vReports[0].alert.informativeText);
    ClearReports();
    EXPECT_FALSE(Manager().PreferencesExportTheme(m_env.Root() + "x.lwct"));
    ASSERT_EQ(std::vector<int>{ESM_ShowSettingsAlert}, Codes());
    EXPECT_EQ("Theme export failed", m_vReports[0].alert.messageText);
}

TEST_F(ThemeTransferTest, ProtectedSettingsFileTakesThePasswordFromTheEnvironment)
{
    {
        // The inner scope destroys this connection before Restart, so the manager opens a file
        // that is already protected and that nobody else holds open. The apostrophe in the
        // password checks that quoting on the way does not alter it.
        SharedSettsDB db;
        ASSERT_TRUE(db.Init(DatabasePath()));
        ASSERT_TRUE(db.SetDbPassword("a user's password"));
    }
    Restart();
    // The variable inherited from the test process holds a wrong password. The import can succeed
    // only if the manager does not let the tool use that inherited value.
    m_env.SetVariable("SETTINGS_TRANSFER_PASSWORD", std::string("wrong"));
    EXPECT_TRUE(Import(ShippedTheme("Midnight")));
    EXPECT_EQ(nullptr, Last(ESM_ShowSettingsAlert));
    ExpectStoredColoursAre(ParseJson(ShippedTheme("Midnight")));
    const std::string sOut = m_env.Root() + "again.lwct";
    // Export has to read the same protected file, so both directions are covered. The exported
    // theme is compared with the stored colours, not with the shipped file.
    EXPECT_TRUE(Manager().PreferencesExportTheme(sOut));
    ExpectStoredColoursAre(ParseJson(sOut));
}

TEST_F(ThemeTransferTest, ExportNameChecksRunInTheirOrder)
{
    // UserThemesFolder() ends in a slash, and the dialog's folder is passed without one, so the
    // last character is cut off.
    const std::string sFolder = UserThemesFolder().substr(0, UserThemesFolder().size() - 1);
    WriteTheme(sFolder + "/Mine.lwct", "old");
    // This file exists and its name is not valid. The expected code for it is the invalid-name
    // one, which shows that validity is checked before existence.
    WriteTheme(sFolder + "/a?b.lwct", "old");
    struct SCase
    {
        const char* pName;
        int iCode;
    };
    // A name made up only of blanks before the extension counts as empty. "Light" has no extension
    // and still matches a shipped theme, so the comparison does not depend on the user typing one.
    const std::vector<SCase> vCases = {
        {".lwct", ESM_ET_FileNameIsEmpty},         {"   .lwct", ESM_ET_FileNameIsEmpty},
        {"\t.lwct", ESM_ET_FileNameIsEmpty},       {"a:b.lwct", ESM_ET_NotValidFileName},
        {"a|b.lwct", ESM_ET_NotValidFileName},     {"a?b.lwct", ESM_ET_NotValidFileName},
        {"Mine.lwct", ESM_ET_FileNameExistsInFS}, {"Midnight.lwct", ESM_ET_NameMatchAppTheme},
        {"Light", ESM_ET_NameMatchAppTheme},
    };
    for (const SCase& rCase : vCases)
    {
        Manager().OnExportTheme(7, false);
        ClearReports();
        EXPECT_FALSE(Manager().OnExportThemeDialogOK(rCase.pName, sFolder, false, false, true)) << rCase.pName;
        EXPECT_EQ(std::vector<int>{rCase.iCode}, Codes()) << rCase.pName;
    }
    // The last case was "Light", and the report repeats the name as typed, without an added
    // extension.
    const SSettingsReport* pName = Last(ESM_ET_NameMatchAppTheme);
    ASSERT_NE(nullptr, pName);
    EXPECT_EQ(7, pName->exportName.iInterfaceID);
    EXPECT_EQ("Light", pName->exportName.sFileName);
    EXPECT_EQ("old", FileBytes(sFolder + "/Mine.lwct"));

    ClearReports();
    Manager().On_ET_FileNameIsEmpty_OK();
    Manager().On_ET_NotValidFileName_OK();
    Manager().On_ET_NameMatchAppTheme_OK();
    // The first argument false declines the replacement. All four alerts then end in the same
    // answered code, each with interface ID 7, so the export dialog can tell that the answer is
    // meant for it.
    Manager().On_ET_FileNameExistsInFS_OK(false, false, false, true);
    EXPECT_EQ(std::vector<int>(4, ESM_ET_AlertAnswered), Codes());
    for (const SSettingsReport& report : m_vReports)
        EXPECT_EQ(7, report.iNumber);
}

TEST_F(ThemeTransferTest, ReplaceHoldsForTheConfirmedNameOnly)
{
    const std::string sFolder = ExportFolder();
    // The folder must exist before the two old files can be written into it. Both are needed, as
    // each must be able to raise the replace question.
    mkdir(sFolder.c_str(), 0700);
    WriteTheme(sFolder + "/Mine.lwct", "old");
    WriteTheme(sFolder + "/Other.lwct", "old");
    Manager().OnExportTheme(7, false);
    ClearReports();
    EXPECT_FALSE(Manager().OnExportThemeDialogOK("Mine.lwct", sFolder, false, false, true));
    ASSERT_EQ(std::vector<int>{ESM_ET_FileNameExistsInFS}, Codes());
    EXPECT_EQ("\"Mine.lwct\" already exists in your file system. Do you want to replace it?", m_vReports[0].alert.messageText);
    EXPECT_EQ("Replace", m_vReports[0].alert.defaultButton);
    EXPECT_EQ("Cancel", m_vReports[0].alert.alternateButton);
    EXPECT_EQ("\"" + sFolder + "/Mine.lwct\" already exists. Replacing it will overwrite its current contents.",
              m_vReports[0].alert.informativeText);

    ClearReports();
    // Accepting the replacement performs the export itself; no second press of OK is needed. The
    // three trailing flags repeat those of the dialog call and mark a Save As.
    EXPECT_TRUE(Manager().On_ET_FileNameExistsInFS_OK(true, false, false, true));
    EXPECT_EQ((std::vector<int>{ESM_CloseExportThemeDialog, ESM_SetThemeAfterExport}), Codes());
    ExpectStoredColoursAre(ParseJson(sFolder + "/Mine.lwct"));

    // Another name drops the acceptance, so the first name asks again.
    ClearReports();
    // Were the acceptance still held, the second call would write Mine.lwct and send the closing
    // codes, and there would not be two questions in the list.
    EXPECT_FALSE(Manager().OnExportThemeDialogOK("Other.lwct", sFolder, false, false, true));
    EXPECT_FALSE(Manager().OnExportThemeDialogOK("Mine.lwct", sFolder, false, false, true));
    EXPECT_EQ((std::vector<int>{ESM_ET_FileNameExistsInFS, ESM_ET_FileNameExistsInFS}), Codes());
}

TEST_F(ThemeTransferTest, ExportFlowsEndWithTheirCodes)
{
    const std::string sUserTheme = CopyOfMidnight(UserThemesFolder() + "Mine.lwct");
    const std::string sFolder = ExportFolder();
    mkdir(sFolder.c_str(), 0700);

    // Save As.
    ClearReports();
    EXPECT_TRUE(Manager().OnExportTheme(7, false));
    // Taken as a copy because more reports are added before it is last read.
    const SShowExportThemeDialog dialog = m_vReports.at(0).exportDialog;
    EXPECT_EQ(7, dialog.iInterfaceID);
    EXPECT_EQ("ColorScheme", dialog.sFileName);
    EXPECT_EQ("lwct", dialog.sExtension);
    // The dialog's folder may come with or without its final slash; one is added when missing so
    // that both forms compare equal.
    EXPECT_EQ(UserThemesFolder(), dialog.sFolder + (dialog.sFolder.back() == '/' ? "" : "/"));
    EXPECT_FALSE(dialog.bIsFromModifiedDropdown || dialog.bIsFromPreferencesOK);
    EXPECT_TRUE(dialog.bIsFromSaveAs);
    EXPECT_TRUE(Manager().OnExportThemeDialogOK("New.lwct", sFolder, false, false, true));
    // The reports are not cleared after opening the dialog, so its code comes first in this list.
    EXPECT_EQ((std::vector<int>{ESM_ShowExportThemeDialog, ESM_CloseExportThemeDialog, ESM_SetThemeAfterExport}), Codes());
    EXPECT_EQ(sFolder + "/New.lwct", Last(ESM_SetThemeAfterExport)->sText);
    ExpectStoredColoursAre(ParseJson(sFolder + "/New.lwct"));

    struct SCase
    {
        const char* pLabel;
        std::string sPath;
        bool bAppTheme;
        bool bFromOK;
        bool bFromDropdown;
        std::vector<int> vCodes;
        bool bFlag15;
    };
    // The cases run in this order on one manager, and the first relies on the Save As just above,
    // as its label says, so moving it changes its setup. A user theme is written in place, while
    // an application theme opens the export dialog to ask for a new name.
    const std::vector<SCase> vCases = {
        {"user theme from OK, after a Save As", sUserTheme, false, true, false,
         {ESM_SetThemeAfterExport, ESM_ThemeExported}, false},
        {"user theme from the drop-down", sUserTheme, false, false, true, {ESM_ThemeExported}, true},
        {"application theme", ShippedTheme("Light"), true, true, false, {ESM_ShowExportThemeDialog}, false},
    };
    for (const SCase& rCase : vCases)
    {
        ClearReports();
        EXPECT_TRUE(Manager().SMT_SaveModifications(7, rCase.sPath, rCase.bAppTheme, rCase.bFromOK, rCase.bFromDropdown));
        EXPECT_EQ(rCase.vCodes, Codes()) << rCase.pLabel;
        // Last gives null when no such report was sent, so the flag is compared only in the two
        // cases that export in place. It is true for the drop-down and false for OK.
        if (const SSettingsReport* p15 = Last(ESM_ThemeExported))
        {
            EXPECT_EQ(rCase.bFlag15, p15->bFlag) << rCase.pLabel;
        }
    }
    // Left over from the application theme, the last case. The origin of the save travels into the
    // dialog, so it is marked as coming from OK and not as a Save As.
    const SShowExportThemeDialog appDialog = Last(ESM_ShowExportThemeDialog)->exportDialog;
    EXPECT_FALSE(appDialog.bIsFromSaveAs);
    EXPECT_TRUE(appDialog.bIsFromPreferencesOK);
    EXPECT_FALSE(appDialog.bIsFromModifiedDropdown);
    ExpectStoredColoursAre(ParseJson(sUserTheme));
    // Saving changes to an application theme must not write over it, so the file still equals the
    // one in the resources byte for byte.
    EXPECT_EQ(FileBytes(ShippedTheme("Light")), FileBytes(TestEnvironment::ResourcesFolder() + "ColorSchemes/Light.lwct"));

    ClearReports();
    Manager().SMT_DiscardModifications(true);
    Manager().SMT_ResetToOriginal();
    Manager().SMT_CancelModifications(false);
    EXPECT_EQ((std::vector<int>{ESM_DiscardThemeModifications, ESM_ResetThemeToOriginal, ESM_CancelThemeModifications}),
              Codes());
    EXPECT_TRUE(m_vReports[0].bFlag);
    EXPECT_FALSE(m_vReports[2].bFlag);
}

TEST_F(ThemeTransferTest, FailedExportInPlaceKeepsTheUnsavedChanges)
{
    // A folder occupies the theme's path, which makes writing a file there fail whatever rights
    // the test runs with. Removing write permission would not stop a run as root.
    const std::string sInPlace = UserThemesFolder() + "Mine.lwct";
    ASSERT_EQ(0, mkdir(sInPlace.c_str(), 0700));
    for (bool bFromOK : {true, false})
    {
        ClearReports();
        Manager().SMT_SaveModifications(9, sInPlace, false, bFromOK, !bFromOK);
        // The alert must be the only report. With no exported code sent, the interface gets no
        // signal that the modified theme has been saved, from OK or from the drop-down.
        ASSERT_EQ(std::vector<int>{ESM_ShowSettingsAlert}, Codes());
        EXPECT_EQ(9, m_vReports[0].alert.iInterfaceID);
        EXPECT_EQ("Theme export failed", m_vReports[0].alert.messageText);
        EXPECT_EQ("\"" + sInPlace + "\" could not be written. The file could not be written.",
                  m_vReports[0].alert.informativeText);
    }
}

TEST_F(ThemeTransferTest, HostileNamesReachTheToolAsPlainArguments)
{
    const std::string sFolder = m_env.Root() + "my themes";
    ASSERT_EQ(0, mkdir(sFolder.c_str(), 0700));
    // Quotes, a command substitution in both forms, a backslash and a newline would each be
    // changed by a shell. If a shell took part, the touch commands would run and the exported file
    // would not have exactly this name.
    const std::string sPath = sFolder + "/q\"$(touch PWNED)`touch PWNED`\\x\nname.lwct";
    EXPECT_TRUE(Manager().PreferencesExportTheme(sPath));
    EXPECT_TRUE(Exists(sPath));
    EXPECT_TRUE(Manager().PreferencesImportTheme(sPath, false, false));
    // The exported file's own name contains the word, so the last path component is compared as a
    // whole and not searched. The check after the loop covers the working directory, where a
    // relative touch would leave its file.
    for (const std::string& sEntry : FolderTree(m_env.Root()))
        EXPECT_NE("PWNED", sEntry.substr(sEntry.rfind('/') + 1)) << sEntry;
    EXPECT_FALSE(Exists("PWNED"));
}

TEST_F(ThemeTransferTest, ImportHoldsNoReadLockOfItsOwn)
{
    // Opening the preferences makes the manager read the settings first. If it kept a read lock
    // after that, the tool would have to wait before writing; the time limit catches an import
    // that succeeds only after such a wait. The steady clock is not affected by changes to the
    // system time.
    Manager().OnPreferences(false);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Manager().PreferencesImportTheme(ShippedTheme("Midnight"), true, true));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST_F(ThemeTransferTest, ForeignSchemesGoToTheirReaders)
{
    const std::string sVim = "hi Normal guifg=#112233 guibg=#445566\n";
    const std::string sTextMate =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>settings</key><array><dict>"
        "<key>settings</key><dict><key>foreground</key><string>#112233</string><key>background</key>"
        "<string>#445566</string></dict></dict></array></dict></plist>\n";
    struct SCase
    {
        const char* pName;
        std::string sContent;
        int iCode;
    };
    // The reader follows from the file name: ".tmTheme" with this exact case, also when ".txt"
    // comes after it, selects the TextMate reader. The lower-case spelling goes to the Vim reader,
    // so that row carries Vim content.
    const std::vector<SCase> vCases = {
        {"x.tmTheme", sTextMate, ESM_LoadTMColorScheme},
        {"x.tmTheme.txt", sTextMate, ESM_LoadTMColorScheme},
        {"x.tmtheme", sVim, ESM_LoadVimColorScheme},
        {"x.vim", sVim, ESM_LoadVimColorScheme},
    };
    for (const SCase& rCase : vCases)
    {
        ClearReports();
        EXPECT_TRUE(Manager().OnParseColorScheme(WriteTheme(m_env.Root() + rCase.pName, rCase.sContent))) << rCase.pName;
        EXPECT_EQ(std::vector<int>{rCase.iCode}, Codes()) << rCase.pName;
    }
    EXPECT_FALSE(Last(ESM_LoadVimColorScheme)->mVimScheme.empty());

    std::string sFound;
    for (const std::string& sPath : StockVimSchemes())
        if (sPath.size() > 11 && sPath.compare(sPath.size() - 11, 11, "/desert.vim") == 0)
            sFound = sPath;
    ASSERT_FALSE(sFound.empty()) << "vim-runtime is installed by the dependencies";
    ClearReports();
    EXPECT_TRUE(Manager().OnParseColorScheme(sFound));
    ASSERT_EQ(std::vector<int>{ESM_LoadVimColorScheme}, Codes());
    // The pair under key 1 holds six-digit hex strings without a leading '#'.
    EXPECT_EQ((std::vector<std::string>{"ffffff", "333333"}), m_vReports[0].mVimScheme.at(1));

    // One path does not exist and the other exists but is no property list, so both readers are
    // made to fail. No dialog started these reads, which is why the alert carries interface ID 0.
    for (const std::string& sPath :
         {m_env.Root() + "missing.vim", WriteTheme(m_env.Root() + "plain.tmTheme", "not a property list")})
    {
        ClearReports();
        EXPECT_FALSE(Manager().OnParseColorScheme(sPath)) << sPath;
        ASSERT_EQ(std::vector<int>{ESM_ShowSettingsAlert}, Codes()) << sPath;
        EXPECT_EQ(0, m_vReports[0].alert.iInterfaceID);
        EXPECT_EQ("Color scheme import failed", m_vReports[0].alert.messageText);
        EXPECT_EQ("\"" + sPath + "\" could not be read.", m_vReports[0].alert.informativeText);
    }
}

// Only the first of the start-up steps runs, and the manager is then destroyed in that state. It
// is declared after the environment, so it goes first, while the folder holding its settings file
// still exists. A scheme cannot be parsed at this stage, and the call must return false without an
// interface to report to.
TEST(SettingsManagerLifecycleTest, ManagerStartedOnlyBeforeTheInterfaceFreesEverything)
{
    TestEnvironment env;
    SettingsManager manager;
    EXPECT_TRUE(manager.InitPreInterface("Quenbrook Loomwright", "2.0", env.Root() + "settings.qbs",
                                         TestEnvironment::ResourcesFolder() + "SharedSettings.qbs"));
    EXPECT_FALSE(manager.OnParseColorScheme("x.vim"));
}
