// The preferences record: built from the stored settings and sent with code
// 1, stored back whole, as placeholders alone and as colours alone.
#include "EditorBinder.h"
#include "EditorTypesInfo.h"
#include "ExtraSettings.h"
#include "ProjectBinder.h"
#include "ScintillaConstants.h"
#include "SettingsManagerFixture.h"
#include "SqlFile.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
const char* const kPreferenceKeys[] = {
    "InitialSituation", "PaneArrangement", "ShowCssSaveAlert", "ShowDailyTips",  "DefProjectLocation",
    "AutoHidePanels",   "ShowFullPath",    "FavoriteBrowser",  "CurrentTheme",   "ShowModifiedThemeAlert",
    "LeftEditorFont",   "LeftEditorSize",  "LeftEditorFontName", "RightEditorFont", "RightEditorSize",
    "RightEditorFontName", "TabSpaces",    "Placeholders",
};

class PreferencesRecordTest : public SettingsManagerTest
{
protected:
    void DeletePreferenceKeys()
    {
        // This connection bypasses the program's own settings store, which is why the restart
        // below is needed for the deletion to take effect.
        SqlFile db(DatabasePath());
        for (const char* pKey : kPreferenceKeys)
            ASSERT_TRUE(db.Exec(std::string("DELETE FROM TExtraSettings WHERE ESName='") + pKey + "';")) << db.LastError();
        // A reload keeps what it read before: a new start reads none of them.
        Restart();
    }

    SPreferences ShownPreferences(bool bSplit = false)
    {
        // Old reports go first, so Last can only find one that this call sends. Without a report
        // the result is a default-constructed record, not a failure.
        ClearReports();
        Manager().OnPreferences(bSplit);
        const SSettingsReport* pReport = Last(ESM_ShowPreferences);
        return pReport != nullptr ? pReport->prefs : SPreferences();
    }

    // Takes the first key of the map, so the record must carry at least one style type.
    static int AnyTypeIndex(const SPreferences& prefs) { return prefs.editorTypesInfoMap.begin()->first; }
};
} // namespace

TEST_F(PreferencesRecordTest, WithoutStoredKeysTheRecordHoldsTheDefaults)
{
    DeletePreferenceKeys();
    std::string sLocation;
    // The expected folder is asked of ProjectBinder instead of being written out here; ruling out
    // an empty one keeps the comparison below meaningful.
    ProjectBinder::GetThis()->GetDefaultLocation(sLocation);
    ASSERT_FALSE(sLocation.empty());

    EXPECT_TRUE(Manager().OnPreferences(true));
    // Exactly one report may come, and the assertion also guards the m_vReports[0] access that
    // follows.
    ASSERT_EQ(std::vector<int>{ESM_ShowPreferences}, Codes());
    const SPreferences& prefs = m_vReports[0].prefs;
    EXPECT_EQ(-1, prefs.eInitialSituation);
    EXPECT_EQ(0, prefs.ePaneArrangement);
    EXPECT_TRUE(prefs.bShowCssSaveAlert);
    EXPECT_TRUE(prefs.bShowDailyTips);
    EXPECT_EQ(sLocation, prefs.sDefProjectLocation);
    EXPECT_FALSE(prefs.bAutoHidePanels);
    EXPECT_FALSE(prefs.bShowFullPath);
    EXPECT_EQ(0, prefs.iFavoriteBrowser);
    EXPECT_EQ(0, prefs.iCurrentTheme);
    EXPECT_TRUE(prefs.bShowModifiedThemeAlert);
    for (const std::string* pFont : {&prefs.sLeftFont, &prefs.sLeftName, &prefs.sRightFont, &prefs.sRightName})
        EXPECT_EQ(kDefaultEditorFont, *pFont);
    EXPECT_EQ(11, prefs.iLeftSize);
    EXPECT_EQ(11, prefs.iRightSize);
    EXPECT_EQ(4, prefs.iTabSpaces);
    EXPECT_EQ("", prefs.sPlaceholders);
    EXPECT_TRUE(prefs.bSplitHorizontal);
}

TEST_F(PreferencesRecordTest, TheShownRecordStoredUnchangedWritesNoKey)
{
    DeletePreferenceKeys();
    SPreferences prefs = ShownPreferences();
    EXPECT_TRUE(Manager().SetPreferences(&prefs));
    // Storing defaults must not turn them into stored keys: a value equal to what is read without
    // a key leaves the settings without one.
    for (const char* pKey : kPreferenceKeys)
        EXPECT_EQ(0u, Extra().GetProgramSettings().count(pKey)) << pKey;
}

TEST_F(PreferencesRecordTest, KeyOfTheWrongTypeReadsAsItsDefault)
{
    // The text "8" is stored as a string, so the integer read must ignore it and give the default
    // 4, not convert it to 8.
    ASSERT_TRUE(Extra().SetProgramSetting("TabSpaces", "8", EDT_String));
    EXPECT_EQ(4, ShownPreferences().iTabSpaces);
}

TEST_F(PreferencesRecordTest, RecordCarriesTheSeedsLanguagesStylesAndExtraColours)
{
    const SPreferences prefs = ShownPreferences();
    SqlFile db(DatabasePath(), true);
    EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM TEditorLangs;"), std::to_string(prefs.languagesInfoMap.size()));
    EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM TEditorTypes;"), std::to_string(prefs.editorTypesInfoMap.size()));
    // Two empty sides would also count as equal, so the maps have to hold something.
    EXPECT_FALSE(prefs.languagesInfoMap.empty());
    EXPECT_FALSE(prefs.editorTypesInfoMap.empty());
    // editorExtraMap nests a map per language, while the table has one row per colour, so the
    // inner sizes are summed.
    size_t nExtras = 0;
    for (const auto& language : prefs.editorExtraMap)
        nExtras += language.second.size();
    EXPECT_GT(nExtras, 0u);
    EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM TEditorExtraSetts;"), std::to_string(nExtras));
}

TEST_F(PreferencesRecordTest, StoredRecordComesBackAfterARestart)
{
    // These two are set in advance because SetPreferences must leave them alone: the record below
    // asks for 7 and false, and 34 and true have to survive.
    ASSERT_TRUE(Extra().SetProgramSetting("PaneArrangement", 34));
    ASSERT_TRUE(Extra().SetProgramSetting("ShowModifiedThemeAlert", 1));
    SPreferences prefs = ShownPreferences();
    prefs.eInitialSituation = 2;
    prefs.ePaneArrangement = 7;
    prefs.bShowDailyTips = !prefs.bShowDailyTips;
    prefs.sDefProjectLocation = "/srv/sites/";
    prefs.iFavoriteBrowser = 1;
    prefs.iCurrentTheme = 1;
    prefs.bShowModifiedThemeAlert = false;
    prefs.sLeftFont = "DejaVu Sans Mono";
    prefs.iLeftSize = 14;
    prefs.iTabSpaces = 2;
    prefs.sPlaceholders = "%AUTHOR%:::me;;;%SITE%:::demo";
    prefs.editorCommonInfo.bWrapModeInitial = !prefs.editorCommonInfo.bWrapModeInitial;
    const int iType = AnyTypeIndex(prefs);
    prefs.editorTypesInfoMap[iType].Foreground = 0x123456;
    auto& extra = prefs.editorExtraMap.begin()->second.begin()->second;
    extra.Background = 0x654321;
    ASSERT_TRUE(Manager().SetPreferences(&prefs));

    // A restart makes the values come from the database, not from what the manager still holds.
    Restart();
    const SPreferences back = ShownPreferences();
    EXPECT_EQ(2, back.eInitialSituation);
    EXPECT_EQ(prefs.bShowDailyTips, back.bShowDailyTips);
    EXPECT_EQ("/srv/sites/", back.sDefProjectLocation);
    EXPECT_EQ(1, back.iFavoriteBrowser);
    EXPECT_EQ(1, back.iCurrentTheme);
    EXPECT_EQ("DejaVu Sans Mono", back.sLeftFont);
    EXPECT_EQ(14, back.iLeftSize);
    EXPECT_EQ(2, back.iTabSpaces);
    EXPECT_EQ(prefs.sPlaceholders, back.sPlaceholders);
    EXPECT_EQ(prefs.editorCommonInfo.bWrapModeInitial, back.editorCommonInfo.bWrapModeInitial);
    EXPECT_EQ(0x123456, back.editorTypesInfoMap.at(iType).Foreground);
    EXPECT_EQ(0x654321, back.editorExtraMap.begin()->second.begin()->second.Background);
    // The interface manager's integer arrangement and the alert switch stay.
    EXPECT_EQ(34, back.ePaneArrangement);
    EXPECT_EQ(EDT_Int, Extra().GetProgramSettings().at("PaneArrangement").eFormat);
    EXPECT_TRUE(back.bShowModifiedThemeAlert);
}

TEST_F(PreferencesRecordTest, NullRecordIsRefusedAndStoresNothing)
{
    // Whole file bytes are compared, so the check does not depend on knowing which setting a stray
    // write would touch.
    const std::string sBefore = FileBytes(DatabasePath());
    EXPECT_FALSE(Manager().SetPreferences(nullptr));
    EXPECT_FALSE(Manager().SetPlaceholders(nullptr));
    EXPECT_FALSE(Manager().SetColorPreferences(nullptr, true));
    EXPECT_EQ(sBefore, FileBytes(DatabasePath()));
}

TEST_F(PreferencesRecordTest, RefusedStyleWriteMakesTheAnswerFalseButKeepsTheProgramSettings)
{
    SPreferences prefs = ShownPreferences();
    {
        SqlFile db(DatabasePath());
        // The trigger makes SQLite abort updates of style rows and leaves the other tables
        // writable. The inner block ends this connection's life before the manager writes.
        ASSERT_TRUE(db.Exec("CREATE TRIGGER refuse BEFORE UPDATE ON TEditorTypes BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    }
    prefs.iTabSpaces = 3;
    // Inverting all 24 colour bits guarantees a change, 0x123456 becoming 0xEDCBA9, so there is a
    // style update for the trigger to refuse.
    prefs.editorTypesInfoMap[AnyTypeIndex(prefs)].Foreground ^= 0xFFFFFF;
    EXPECT_FALSE(Manager().SetPreferences(&prefs));
    EXPECT_FALSE(Manager().SetColorPreferences(&prefs, false));
    ASSERT_TRUE(Extra().ReloadDB());
    // A false answer does not mean that nothing was stored: the tab width has been written all the
    // same.
    EXPECT_EQ(3, Extra().GetProgramSettingAsInt("TabSpaces", 0));
}

TEST_F(PreferencesRecordTest, PlaceholdersAloneAreStoredAsGiven)
{
    SPreferences prefs = ShownPreferences();
    // This change is bait: SetPlaceholders gets the whole record but must store the one text, so 9
    // may not turn up at the end.
    prefs.iTabSpaces = 9;
    // The samples include an empty text and a value that itself contains ":::", since the text is
    // to be stored unaltered.
    for (const std::string sText : {"", "%NAME%:::VALUE", "%A%:::1;;;%B%:::x:::y"})
    {
        prefs.sPlaceholders = sText;
        EXPECT_TRUE(Manager().SetPlaceholders(&prefs));
        ASSERT_TRUE(Extra().ReloadDB());
        EXPECT_EQ(sText, Extra().GetProgramSettingAsString("Placeholders"));
    }
    EXPECT_NE(9, Extra().GetProgramSettingAsInt("TabSpaces", 0));
}

TEST_F(PreferencesRecordTest, ColoursRefreshTheEditorsOnlyWhenAsked)
{
    SPreferences prefs = ShownPreferences();
    prefs.iCurrentTheme = 1;
    prefs.editorTypesInfoMap[AnyTypeIndex(prefs)].Background = 0x010203;
    // A document gives the refresh something to style; the reset then drops the calls recorded
    // while it was loaded.
    ASSERT_TRUE(EditorBinder::GetThis()->SetCurStrContent(0, 1, 1, "<p></p>", false, false));
    m_recorder.Reset();
    EXPECT_TRUE(Manager().SetColorPreferences(&prefs, false));
    EXPECT_TRUE(m_recorder.ScintillaCalls().empty());
    EXPECT_EQ(1, Extra().GetProgramSettingAsInt("CurrentTheme", -1));

    // The same record is already stored, so the refresh must follow the flag and not depend on a
    // colour having changed.
    EXPECT_TRUE(Manager().SetColorPreferences(&prefs, true));
    const auto vCalls = m_recorder.ScintillaCalls();
    const size_t nStyled = std::count_if(vCalls.begin(), vCalls.end(),
                                         [](const auto& call) { return call.iMessage == SCI_STYLESETBACK; });
    EXPECT_GT(nStyled, 0u);
}
