// The save panel by itself: what OK allows, and that only the core's word
// or the user's Cancel ends it.
#include "DialogFixture.h"

#include "SavePanel.h"
#include "SheetHost.h"

#include <wx/button.h>
#include <wx/filepicker.h>
#include <wx/textctrl.h>

#include <string>

class SavePanelTest : public DialogTest
{
protected:
    // A panel up on the main window; its end code lands in m_iEndCode.
    SavePanel* Begin()
    {
        auto* pPanel = new SavePanel(m_pFrame, "File name:", "OK");
        pPanel->setOnConfirm([this] { ++m_iConfirms; });
        pPanel->begin(m_pFrame, [this](int iCode) { m_iEndCode = iCode; });
        return pPanel;
    }

    int m_iConfirms = 0;
    int m_iEndCode = -100;
};

// The folders of this table are typed by the user.
TEST_F(SavePanelTest, OkNeedsANameAndAnExistingFolder)
{
    const std::string folder = Folder("sites");
    const struct
    {
        const char* pszName;
        std::string folder;
        bool bEnabled;
    } cases[] = {
        {"index.html", folder, true}, {"index.html", folder + "/", true},
        {" ", folder, true}, // blanks are the core's to refuse
        {"", folder, false},          {"index.html", folder + "/missing", false},
        {"index.html", "", false},    {"index.html", m_env.WriteFile("plain.txt", "x"), false},
    };
    SavePanel* pPanel = Begin();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.pszName) + " in " + c.folder);
        Type(pPanel->nameField(), wxString::FromUTF8(c.pszName));
        Type(pPanel->folderPicker()->GetTextCtrl(), wxString::FromUTF8(c.folder));
        EXPECT_EQ(pPanel->okButton()->IsEnabled(), c.bEnabled);
        const int iBefore = m_iConfirms;
        Click(pPanel->okButton());
        EXPECT_EQ(m_iConfirms - iBefore, c.bEnabled ? 1 : 0);
        EXPECT_TRUE(pPanel->isRunning()) << "OK never ends the panel";
    }
    EXPECT_FALSE(m_pFrame->IsThisEnabled()) << "the main window waits for its sheet";
}

// The folder the program proposes is an answer even while it does not
// exist (a new profile's documents folder): OK makes it, then confirms.
TEST_F(SavePanelTest, TheProposedFolderIsMadeByOk)
{
    const std::string folder = Folder("home") + "/Documents/Sites";
    SavePanel* pPanel = Begin();
    pPanel->setName("Untitled");
    pPanel->setFolder(wxString::FromUTF8(folder));
    ASSERT_TRUE(pPanel->okButton()->IsEnabled());
    EXPECT_FALSE(Exists(folder));
    Click(pPanel->okButton());
    EXPECT_EQ(m_iConfirms, 1);
    EXPECT_TRUE(Exists(folder + "/"));

    // Below a file nothing can be made.
    const std::string file = m_env.WriteFile("plain.txt", "x");
    pPanel->setFolder(wxString::FromUTF8(file + "/Documents"));
    EXPECT_FALSE(pPanel->okButton()->IsEnabled());
}

TEST_F(SavePanelTest, AnswerIsTheFolderWithoutSlashAndTheNameAsTyped)
{
    const std::string folder = Folder("my sites");
    SavePanel* pPanel = Begin();
    pPanel->setFolder(wxString::FromUTF8(folder + "/"));
    Type(pPanel->nameField(), wxString::FromUTF8("sub/x\xC2\xA0%s.html"));
    EXPECT_EQ(pPanel->locationUtf8(), folder);
    EXPECT_EQ(pPanel->nameUtf8(), "sub/x\xC2\xA0%s.html");
    EXPECT_EQ(SavePanel::withoutTrailingSlash("/"), "/");
    EXPECT_EQ(SavePanel::withoutTrailingSlash("/a//"), "/a");
}

// Cancel, Escape and the close box end the panel and confirm nothing; the
// core's word ends it with code 1.
TEST_F(SavePanelTest, EndsAtCancelEscapeCloseBoxAndTheCoresWord)
{
    const std::string folder = Folder("sites");
    const struct
    {
        const char* pszWay;
        std::function<void(SavePanel&)> fnEnd;
        int iCode;
    } cases[] = {
        {"cancel", [](SavePanel& panel) { Click(panel.cancelButton()); }, wxID_CANCEL},
        {"escape",
         [](SavePanel& panel)
         {
             wxKeyEvent key(wxEVT_CHAR_HOOK);
             key.m_keyCode = WXK_ESCAPE;
             key.SetEventObject(&panel);
             panel.GetEventHandler()->ProcessEvent(key);
         },
         wxID_CANCEL},
        {"close box", [](SavePanel& panel) { panel.Close(); }, wxID_CANCEL},
        {"core", [](SavePanel& panel) { panel.end(); }, wxID_OK},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszWay);
        m_iEndCode = -100;
        SavePanel* pPanel = Begin();
        pPanel->setFolder(wxString::FromUTF8(folder));
        Type(pPanel->nameField(), "a.html");
        wxWeakRef<SavePanel> panel(pPanel);
        c.fnEnd(*pPanel);
        EXPECT_EQ(m_iEndCode, c.iCode);
        EXPECT_EQ(m_iConfirms, 0);
        EXPECT_TRUE(m_pFrame->IsThisEnabled());
        Settle();
        EXPECT_FALSE(panel) << "a panel serves one showing";
    }
}
