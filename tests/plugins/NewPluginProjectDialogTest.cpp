// The new plug-in project dialog behind the real hosting and the real core.
#include "DialogFixture.h"

#include "NewPluginProjectDialog.h"
#include "ProjectBinder.h"

#include <json/reader.h>
#include <wx/button.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>

namespace
{

// Notes what stood when the core closed the dialog.
class ProbeDialog : public NewPluginProjectDialog
{
public:
    // The base close runs first, so the flags record the state right after it. The folder is
    // looked up at that same moment, which lets a test tell whether the dialog went down before or
    // after the plug-in was written.
    void close() override
    {
        NewPluginProjectDialog::close();
        m_bUpAfterClose = isUp();
        m_bFolderAtClose = Exists(m_sFolder);
        ++m_iCloses;
    }

    // Has to be set before the click that closes the dialog, because close() reads it.
    std::string m_sFolder;
    // Both flags start as true, so a close() that never ran fails the tests' EXPECT_FALSE checks
    // instead of passing by default.
    bool m_bUpAfterClose = true;
    bool m_bFolderAtClose = true;
    int m_iCloses = 0;
};

class NewPluginProjectDialogTest : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // The application gets a bare pointer; ownership stays with the fixture's unique_ptr.
        m_app.m_pNewPluginProjectDialog = m_pDialog.get();
    }

    std::string PluginsFolder() const { return m_env.Home() + ".local/share/Quenbrook Software/Loomwright/Plugins/"; }

    void Open()
    {
        ASSERT_TRUE(ProjectBinder::GetThis()->OnNewPluginProject(Window()));
        ASSERT_TRUE(PumpUntil([&] { return m_pDialog->isUp(); }));
    }

    std::unique_ptr<ProbeDialog> m_pDialog = std::make_unique<ProbeDialog>();
};

TEST_F(NewPluginProjectDialogTest, RefusedNamesKeepTheDialogAndAnAcceptedNameMakesThePlugin)
{
    Open();
    wxTextCtrl* pField = m_pDialog->filenameField();
    wxButton* pSave = m_pDialog->saveButton();
    EXPECT_FALSE(pField->GetValue().empty());
    EXPECT_TRUE(pSave->IsEnabled());
    Type(pField, "");
    EXPECT_FALSE(pSave->IsEnabled());
    Type(pField, "x");
    EXPECT_TRUE(pSave->IsEnabled());

    // Blanks are not an empty text, so the button stays enabled and the refusal comes only after
    // the click, as an alert. The dialog then has to stay up with the typed text untouched.
    Type(pField, "   ");
    EXPECT_TRUE(pSave->IsEnabled());
    const SShownAlert shown = Answer(AlertSheet::EAS_DefaultId, [&] { Click(pSave); });
    EXPECT_TRUE(shown.bShown);
    EXPECT_EQ(1u, Sent(28));
    EXPECT_TRUE(m_pDialog->isUp());
    EXPECT_EQ("   ", pField->GetValue());
    EXPECT_EQ(0, m_pDialog->m_iCloses);

    m_pDialog->m_sFolder = PluginsFolder() + "My Tool";
    Type(pField, "My Tool");
    Click(pSave);
    EXPECT_EQ(1, m_pDialog->m_iCloses);
    EXPECT_FALSE(m_pDialog->m_bUpAfterClose);
    // No folder at closing time, yet a manifest below: the plug-in is made only after the dialog
    // has closed.
    EXPECT_FALSE(m_pDialog->m_bFolderAtClose);
    EXPECT_FALSE(m_pDialog->isUp());
    // FolderTree gives paths relative to the folder, so the match is joined to it again. The size
    // check keeps the subtraction from wrapping on paths shorter than the 9 characters of
    // "info.json".
    std::string sManifest;
    for (const std::string& sPath : FolderTree(PluginsFolder() + "My Tool"))
        if (sPath.size() >= 9 && sPath.compare(sPath.size() - 9, 9, "info.json") == 0)
            sManifest = PluginsFolder() + "My Tool/" + sPath;
    ASSERT_FALSE(sManifest.empty());
    Json::Value manifest;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    ASSERT_TRUE(Json::Reader().parse(ReadFileText(sManifest), manifest));
#pragma GCC diagnostic pop
    EXPECT_EQ("My Tool", manifest["menu_name"].asString());
}

TEST_F(NewPluginProjectDialogTest, CancelSendsNothingAndTheNextShowingFollowsTheProposedName)
{
    Open();
    const std::vector<std::string> vBefore = FolderTree(PluginsFolder());
    // Leaves the dialog with an empty field and Save disabled, so the second Open() proves that
    // both are set anew from the proposed name.
    Type(m_pDialog->filenameField(), "");
    EXPECT_FALSE(m_pDialog->saveButton()->IsEnabled());
    // Drops what opening the dialog recorded, so that codes found below can only come from Cancel.
    ResetCodes();
    Click(m_pDialog->cancelButton());
    EXPECT_FALSE(m_pDialog->isUp());
    Settle();
    EXPECT_TRUE(ProjectCodes().empty());
    EXPECT_EQ(vBefore, FolderTree(PluginsFolder()));

    Open();
    EXPECT_FALSE(m_pDialog->filenameField()->GetValue().empty());
    EXPECT_TRUE(m_pDialog->saveButton()->IsEnabled());
}

} // namespace
