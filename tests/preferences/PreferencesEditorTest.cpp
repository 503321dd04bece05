// The Colours pane over the real core and real editor views: live colours
// reach the open editor, and imported schemes fill the table.
#include "EditorViewsFixture.h"

#include "EditorCommon.h"
#include "EditorExtraSettings.h"
#include "EditorSettingsController.h"
#include "EditorTypesInfo.h"
#include "ExtraSettings.h"
#include "LanguagesInfo.h"
#include "LanguagesStyles.h"
#include "PreferencesDialog.h"
#include "ScintillaConstants.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/stc/stc.h>
#include <wx/timer.h>

#include <gtk/gtk.h>

#include <chrono>
#include <string>

namespace
{

// Drives the Preferences window against the running settings and the editor views. Open must come
// first, since Panes and the helpers that call it reach through m_dialog, which is null until
// then.
class PreferencesEditorTest : public EditorViewsTest
{
protected:
    void TearDown() override
    {
        // The window goes first, while the settings and views it works on still exist, and only
        // then does the base class tear down its part.
        m_dialog.reset();
        EditorViewsTest::TearDown();
    }

    // The window filled from the stored records, as code 1 would fill it.
    PreferencesDialog& Open()
    {
        SPreferences record;
        record.languagesInfoMap = Languages().GetLanguagesInfoMap();
        record.editorTypesInfoMap = static_cast<EditorTypesInfo*>(Settings(ESM_EditorTypes))->GetEditorTypesInfoMap();
        record.editorExtraMap =
            static_cast<EditorExtraSettings*>(Settings(ESM_EditorExtraSettings))->GetEdExtraMap();
        record.iCurrentTheme = ProgramSettings().GetProgramSettingAsInt("CurrentTheme", -1);
        record.iTabSpaces = 4;
        m_dialog = std::make_unique<PreferencesDialog>();
        m_dialog->showWindow();
        m_dialog->setPreferences(record);
        return *m_dialog;
    }
    EditorSettingsController& Panes() { return *m_dialog->editorSettings(); }

    void SetPreview(bool bOn)
    {
        wxCheckBox* pBox = Panes().previewBox();
        // SetValue sends no event in wxWidgets, so the click handler is called by hand.
        pBox->SetValue(bOn);
        Panes().useInEditorClick();
    }

    // The pane's row of a language's style slot.
    int RowOfSlot(int iLang, int iSlot)
    {
        // Goes from slot to style type to row: the slot's IDType is looked for among the rows of
        // the pane's selected language. That language must be iLang, and iSlot one of its slots;
        // -1 means that no row has the type.
        unsigned long ulCount = 0;
        const SStyleSlot* pSlots =
            static_cast<LanguagesStyles*>(Settings(ESM_LanguagesStyles))->GetLanguageStyles(iLang, ulCount);
        EXPECT_NE(pSlots, nullptr);
        const LangInfoData* pLanguage = Panes().model().selectedLanguage();
        for (size_t i = 0; pLanguage != nullptr && pSlots != nullptr && i < pLanguage->edTypes.size(); ++i)
            if (pLanguage->edTypes[i].typeIndex == pSlots[iSlot].IDType)
                return static_cast<int>(i);
        return -1;
    }

    static int StoredForeground(int iTypeIndex)
    {
        EditorTypeInfo info;
        EXPECT_TRUE(static_cast<EditorTypesInfo*>(Settings(ESM_EditorTypes))->GetEditorTypeInfo(iTypeIndex, info));
        // The top byte may hold the model's written mark, so only the 24 colour bits are compared.
        return info.Foreground & 0xFFFFFF;
    }

    std::unique_ptr<PreferencesDialog> m_dialog;
};

TEST_F(PreferencesEditorTest, ALiveColourChangeShowsInTheOpenEditorAtOnce)
{
    Show(0, 1, kHTML, "<p>x</p>");
    Open();
    Panes().setCurLangName("HTML 5");
    SetPreview(true);
    const int iRow = RowOfSlot(kHTML, 1);
    // Row 0 is left out because it is the default itself and its change would flow into other
    // rows; -1 would mean that the slot has no row.
    ASSERT_GT(iRow, 0);
    ASSERT_TRUE(Panes().colorCellClick(iRow, EditorSettingsModel::kForegroundColumn));
    Panes().colorChanged(0x123456);
    EXPECT_EQ(Msg(0, SCI_STYLEGETFORE, 1), 0x123456);
    EXPECT_TRUE(Panes().getModifiedThemeStatus());

    // With the box off the editor keeps what it shows.
    SetPreview(false);
    Panes().colorChanged(0x654321);
    EXPECT_NE(Msg(0, SCI_STYLEGETFORE, 1), 0x654321);
}

TEST_F(PreferencesEditorTest, AVimSchemeFillsTheTableAndIsStoredOnlyWithTheBoxOn)
{
    Open();
    Panes().setSelLangIndex(2);
    const std::map<int, std::vector<std::string>> scheme{{1, {"0000ff", "102030"}}};
    SetPreview(false);
    // Starts as false so that the checks on it below show what each import did.
    Panes().setUsedInEditor(false);
    // Row 0 of the first language supplies the type to watch. The pane then returns to index 2, so
    // the check after the import shows that the selection is as it was.
    Panes().setSelLangIndex(0);
    const int iType = Panes().model().row(0)->typeIndex;
    const int iStored = StoredForeground(iType);
    Panes().setSelLangIndex(2);
    Panes().loadVimColorScheme(scheme);
    EXPECT_EQ(Panes().model().selLangIndex(), 2) << "the language selected before";
    EXPECT_EQ(StoredForeground(iType), iStored) << "the box is off";
    EXPECT_FALSE(Panes().getUsedInEditor());
    const wxString marked = Panes().themesPopup()->GetStringSelection();
    EXPECT_TRUE(marked.EndsWith("*"));

    SetPreview(true);
    Panes().loadVimColorScheme(scheme);
    EXPECT_EQ(StoredForeground(iType), 0x0000FF) << "\"0000ff\" is red";
    EXPECT_EQ(Panes().themesPopup()->GetStringSelection(), marked) << "one mark over two imports";
    EXPECT_TRUE(Panes().getUsedInEditor());
}

TEST_F(PreferencesEditorTest, ABoldFontReachesTheOpenEditor)
{
    Show(0, 1, kHTML, "<p>x</p>");
    Open();
    // The stored name is the family without spaces plus the weight, "DejaVuSansMono-Bold", and the
    // size 12.7 reaches the editor as the whole number 12.
    ASSERT_TRUE(Panes().changeFont(wxFont(wxFontInfo(12.7).FaceName("DejaVu Sans Mono").Bold())));
    EXPECT_EQ(ProgramSettings().GetProgramSettingAsString("LeftEditorFont", ""), "DejaVuSansMono-Bold");
    EXPECT_EQ(Msg(0, SCI_STYLEGETBOLD, STYLE_DEFAULT), 1);
    EXPECT_EQ(Msg(0, SCI_STYLEGETSIZE, STYLE_DEFAULT), 12);
}

// A stored family this machine lacks (one from another system, or imported):
// the editors draw the desktop's monospace font, not a proportional fallback,
// Preferences names the face drawn, and the stored value stays as it was.
TEST_F(PreferencesEditorTest, AFontThatIsNotInstalledIsDrawnAndShownAsTheDesktopsMonospace)
{
    struct SCase
    {
        const char* pSide;
        const char* pFullName;
        const char* pShown; // fontconfig's monospace on a Debian with the DejaVu fonts
    };
    const SCase aCases[] = {{"Left", "Monaco", "DejaVuSansMono"}, {"Right", "Monaco-Bold", "DejaVuSansMono-Bold"}};
    for (const SCase& c : aCases)
    {
        // Stored before the views are shown, so that they meet the missing family from the start.
        ASSERT_TRUE(ProgramSettings().SetProgramSetting(std::string(c.pSide) + "EditorFont", c.pFullName, EDT_String));
        ASSERT_TRUE(ProgramSettings().SetProgramSetting(std::string(c.pSide) + "EditorFontName", "Monaco", EDT_String));
    }
    Show(0, 1, kHTML, "<p>x</p>");
    Show(1, 2, kHTML, "<p>y</p>");
    Open();
    const char* pNarrow = "iiii";
    const char* pWide = "MMMM";
    for (int iView = 0; iView < 2; ++iView)
    {
        const SCase& c = aCases[iView];
        for (int iStyle : {STYLE_DEFAULT, 1})
            EXPECT_EQ(View(iView).StyleGetFaceName(iStyle).ToStdString(), "Monospace") << c.pSide << " style " << iStyle;
        // Four narrow and four wide letters have the same width only in a fixed-width face, so
        // this tests the font really drawn, not just its name. The message takes the text's
        // address as a number, hence the cast.
        EXPECT_EQ(Msg(iView, SCI_TEXTWIDTH, STYLE_DEFAULT, reinterpret_cast<long>(pNarrow)),
                  Msg(iView, SCI_TEXTWIDTH, STYLE_DEFAULT, reinterpret_cast<long>(pWide)))
            << c.pSide << ": a fixed-width face";
        wxStaticText* pLabel = iView == 0 ? Panes().leftFontLabel() : Panes().rightFontLabel();
        EXPECT_EQ(pLabel->GetLabel().ToStdString(), std::string("Font: ") + c.pShown + "   Size: 11") << c.pSide;
        // Opening the window must not write the substitute back over the stored names.
        EXPECT_EQ(ProgramSettings().GetProgramSettingAsString(std::string(c.pSide) + "EditorFont", ""), c.pFullName);
        EXPECT_EQ(ProgramSettings().GetProgramSettingAsString(std::string(c.pSide) + "EditorFontName", ""), "Monaco");
    }
}

} // namespace

namespace
{
// The toolkit's font chooser on the screen, if any.
GtkFontChooser* ShownFontChooser()
{
    GtkFontChooser* pShown = nullptr;
    // The caller owns the list but not the windows in it, so only the list is freed. Choosers that
    // exist without being mapped are skipped, and with several shown the last in the list is
    // returned; null means none.
    GList* pWindows = gtk_window_list_toplevels();
    for (GList* p = pWindows; p != nullptr; p = p->next)
        if (GTK_IS_FONT_CHOOSER(p->data) && gtk_widget_get_mapped(GTK_WIDGET(p->data)))
            pShown = GTK_FONT_CHOOSER(p->data);
    g_list_free(pWindows);
    return pShown;
}

// The font chooser opens on the font the editor draws: for a stored family
// this machine lacks, the installed family that the desktop's monospace font
// stands for, not that alias; else the stored family, weight and size.
TEST_F(PreferencesEditorTest, TheFontChooserOpensOnTheFontTheEditorDraws)
{
    struct SCase
    {
        const char* pFamily;
        const char* pFullName;
        int iSize;
        const char* pChosenFamily; // fontconfig's monospace on a Debian with the DejaVu fonts
        bool bBold;
    };
    // The first family is missing, so the monospace one is expected at the stored size; the second
    // is installed, so its family, its size of 14 and its bold weight must arrive unchanged.
    const SCase aCases[] = {{"Monaco", "Monaco", 11, "DejaVu Sans Mono", false},
                            {"DejaVu Serif", "DejaVuSerif-Bold", 14, "DejaVu Serif", true}};
    Show(0, 1, kHTML, "<p>x</p>");
    Open();
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pFamily);
        ASSERT_TRUE(ProgramSettings().SetProgramSetting("LeftEditorFontName", c.pFamily, EDT_String));
        ASSERT_TRUE(ProgramSettings().SetProgramSetting("LeftEditorFont", c.pFullName, EDT_String));
        ASSERT_TRUE(ProgramSettings().SetProgramSetting("LeftEditorSize", c.iSize));
        // Read from inside the chooser's own loop, then cancelled.
        std::string sShown;
        // The click below returns only once the chooser closes, so the timer has to read the font
        // and close it from inside. It polls until a font is given; after 30 seconds it cancels a
        // chooser that gives none, so the test fails on the empty text instead of hanging.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        wxTimer watch;
        watch.Bind(wxEVT_TIMER,
                   [&](wxTimerEvent&)
                   {
                       GtkFontChooser* pChooser = ShownFontChooser();
                       if (pChooser == nullptr)
                           return;
                       gchar* pFont = gtk_font_chooser_get_font(pChooser);
                       sShown = pFont != nullptr ? pFont : "";
                       g_free(pFont);
                       if (!sShown.empty() || std::chrono::steady_clock::now() > deadline)
                           gtk_dialog_response(GTK_DIALOG(pChooser), GTK_RESPONSE_CANCEL);
                   });
        watch.Start(50);
        wxButton* pButton = Panes().leftFontButton();
        wxCommandEvent click(wxEVT_BUTTON, pButton->GetId());
        click.SetEventObject(pButton);
        pButton->ProcessWindowEvent(click);
        watch.Stop();
        // An empty text gives a description without a family, which the null check below turns
        // into an empty string and a failed comparison.
        PangoFontDescription* pShown = pango_font_description_from_string(sShown.c_str());
        // The family string belongs to pShown, so it is used before the description is freed.
        const char* pShownFamily = pango_font_description_get_family(pShown);
        EXPECT_EQ(std::string(pShownFamily != nullptr ? pShownFamily : ""), c.pChosenFamily) << sShown;
        // Pango counts sizes in units of 1/PANGO_SCALE point, so 11 points are 11264, and the
        // division gives whole points.
        EXPECT_EQ(pango_font_description_get_size(pShown) / PANGO_SCALE, c.iSize) << sShown;
        EXPECT_EQ(pango_font_description_get_weight(pShown) >= PANGO_WEIGHT_BOLD, c.bBold) << sShown;
        pango_font_description_free(pShown);
    }
}
} // namespace
