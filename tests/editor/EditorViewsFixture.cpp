/*
 * Starts the core on a relay of real controls and gives tests short ways to load, read and change
 * what the views show. SetUp has to succeed first, because it catches the interface id that the
 * second view and the reference manager are called with. Texts are loaded and read through the
 * binder, while Msg asks the control directly, so a test can compare the core's work with the
 * control's own state. The settings helpers work on the records that the settings binder hands
 * out.
 */
#include "EditorViewsFixture.h"

#include "ExtraSettings.h"
#include "ReferenceBinder.h"
#include "LanguagesInfo.h"
#include "SProjectCodeRecords.h"
#include "ScintillaConstants.h"
#include "SettingsBinder.h"

#include <gtest/gtest.h>
#include <wx/stc/stc.h>

void EditorViewsTest::SetUp()
{
    CoreTest::SetUp();
    BeforeStart();
    // Set before the start, because the id arrives in a refresh while the core is starting.
    // Removed afterwards, so a later refresh cannot replace the id; if none came, the -1 check
    // below fails.
    m_relay.m_fnOnRefresh = [this](RecordingAppController::EManager eManager, int iCode, void* pRecord)
    {
        if (eManager == RecordingAppController::Project && iCode == 0)
            m_iInterfaceID = static_cast<SFirstInterfaceInfo*>(pRecord)->iInterfaceID;
    };
    ASSERT_TRUE(StartCore(m_relay));
    m_relay.m_fnOnRefresh = nullptr;
    ASSERT_NE(-1, m_iInterfaceID);
}

long EditorViewsTest::Msg(int iEditorID, int iMessage, long lWParam, long lLParam)
{
    return static_cast<long>(View(iEditorID).SendMsg(iMessage, lWParam, lLParam));
}

void EditorViewsTest::Show(int iEditorID, int iFileID, int iLangID, const std::string& sText)
{
    if (iEditorID == 0)
        ASSERT_TRUE(Editor().SetCurStrContent(0, iFileID, iLangID, sText, false, true));
    else
        ASSERT_TRUE(Editor().SetContentInEditor2(m_iInterfaceID, iFileID, iLangID, sText, false, true));
}

std::string EditorViewsTest::Text(int iEditorID)
{
    std::string sText;
    EXPECT_TRUE(Editor().GetCurStrContent(iEditorID, sText));
    return sText;
}

void EditorViewsTest::Type(int iEditorID, const std::string& sText)
{
    Msg(iEditorID, SCI_GOTOPOS, Msg(iEditorID, SCI_GETLENGTH));
    Msg(iEditorID, SCI_ADDTEXT, static_cast<long>(sText.size()), reinterpret_cast<long>(sText.data()));
}

std::vector<RecordingAppController::SScintillaCall> EditorViewsTest::Logged(int iMessage)
{
    std::vector<RecordingAppController::SScintillaCall> vCalls;
    for (const auto& call : m_relay.ScintillaCalls())
        if (call.iMessage == iMessage)
            vCalls.push_back(call);
    return vCalls;
}

void* EditorViewsTest::Settings(ESM_SettingsType eType)
{
    void* pRecord = nullptr;
    SettingsBinder::GetThis()->GetInfo(eType, pRecord);
    EXPECT_NE(nullptr, pRecord);
    return pRecord;
}

ExtraSettings& EditorViewsTest::ProgramSettings()
{
    return *static_cast<ExtraSettings*>(Settings(ESM_ExtraSettings));
}

LanguagesInfo& EditorViewsTest::Languages()
{
    return *static_cast<LanguagesInfo*>(Settings(ESM_Languages));
}

void EditorViewsTest::ChangeLanguage(int iLangID, int iStyleBits, int iFolds)
{
    // This is a copy, so the change takes effect only when the whole map is handed back below.
    auto mapLanguages = Languages().GetLanguagesInfoMap();
    mapLanguages[iLangID].StyleBits = iStyleBits;
    mapLanguages[iLangID].Folds = iFolds;
    ASSERT_TRUE(Languages().SetLanguagesInfoMap(mapLanguages));
}

void EditorViewsTest::ShowTracked(int iFileID, const std::string& sText)
{
    ReferenceBinder& reference = *ReferenceBinder::GetThis();
    // Tracking stays off until the text is loaded and the file is the active one; changes are
    // followed from that state on.
    reference.TrackChanges(false);
    Show(0, iFileID, kHTML, sText);
    ASSERT_TRUE(Editor().OnEditorActivate(0));
    reference.SetActiveFile(m_iInterfaceID, iFileID, false);
    reference.TrackChanges(true);
}

void EditorViewsTest::ToggleBookmarkOn(int iLine)
{
    Msg(0, SCI_GOTOLINE, iLine);
    ASSERT_TRUE(ReferenceBinder::GetThis()->ToggleBookmarkClick());
}
