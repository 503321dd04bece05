#pragma once

#include "CoreFixture.h"
#include "EditorBinder.h"
#include "StcTestRelay.h"

#include <string>
#include <vector>

class ExtraSettings;
class LanguagesInfo;
class wxStyledTextCtrl;

// A started core whose editor views are real controls. View 0 is shown
// through the binder's own form, view 1 through the window's second editor.
class EditorViewsTest : public CoreTest
{
protected:
    // Language ids of the seed.
    static constexpr int kHTML = 1;
    static constexpr int kCSS = 2;
    static constexpr int kText = 10;

    void SetUp() override;
    // Runs before the core starts; a test may write its own settings file here.
    virtual void BeforeStart() {}

    EditorBinder& Editor() { return *EditorBinder::GetThis(); }
    wxStyledTextCtrl& View(int iEditorID) { return *m_relay.View(iEditorID); }
    long Msg(int iEditorID, int iMessage, long lWParam = 0, long lLParam = 0);
    void Show(int iEditorID, int iFileID, int iLangID, const std::string& sText);
    std::string Text(int iEditorID);
    // An HTML file in view 0, active and followed by the reference manager,
    // as after the project manager's show road.
    void ShowTracked(int iFileID, const std::string& sText);
    // Toggles a bookmark on the line of view 0.
    void ToggleBookmarkOn(int iLine);
    void Type(int iEditorID, const std::string& sText);
    // The messages of the log with that number, in order.
    std::vector<RecordingAppController::SScintillaCall> Logged(int iMessage);
    // How often the interface was asked to set up a view.
    size_t SetUps() const { return m_relay.Count(RecordingAppController::Editor, 3); }

    static void* Settings(ESM_SettingsType eType);
    static ExtraSettings& ProgramSettings();
    static LanguagesInfo& Languages();
    // Changes a language in memory, where the manager reads it.
    static void ChangeLanguage(int iLangID, int iStyleBits, int iFolds);

    StcTestRelay m_relay;
    int m_iInterfaceID = -1;
};
