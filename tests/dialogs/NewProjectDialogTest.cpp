// The new-project panel: the template list with its thumbnails, and the
// answer the real core takes or refuses.
#include "DialogFixture.h"

#include "NewProjectDialog.h"
#include "ProjectBinder.h"
#include "ChooserDriver.h"
#include "SavePanel.h"

#include <wx/button.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace
{

// Notes the addresses it is asked to open instead of opening them.
class NoBrowserNewProjectDialog : public NewProjectDialog
{
public:
    std::vector<std::string> m_vOpened;

protected:
    void openUrl(const std::string& url) override { m_vOpened.push_back(url); }
};

} // namespace

class NewProjectDialogTest : public DialogTest
{
protected:
    NewProjectDialog* Dialog() const { return m_app.m_pNewProjectDialog; }
    SavePanel* Panel() const { return Dialog() != nullptr ? Dialog()->savePanel() : nullptr; }

    // The core's request, then a record of the test's in its place.
    void Show(const std::vector<SProjectTemplateInfo>& vTemplates)
    {
        ASSERT_TRUE(ProjectBinder::GetThis()->OnNewProjectFromTemplate(Window()));
        SShowNewProjectFromTemplateDialog record;
        record.iInterfaceID = Window();
        record.sProjectName = "Untitled";
        record.sLocation = Folder("Sites") + "/";
        record.vTemplates = vTemplates;
        m_app.refreshProjectManagerWithIUserParam(12, &record);
        ASSERT_NE(Panel(), nullptr);
    }
    std::string Picture(const std::string& name, int iWidth, int iHeight)
    {
        wxInitAllImageHandlers();
        const std::string path = m_env.Root() + name;
        wxImage(iWidth, iHeight).SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
        return path;
    }
    wxSize Shown() const
    {
        const wxBitmap bitmap = Dialog()->templateImage()->GetBitmap();
        return bitmap.IsOk() ? bitmap.GetSize() : wxSize();
    }
};

TEST_F(NewProjectDialogTest, TemplatesInRecordOrderEachWithItsThumbnail)
{
    Show({{"Blank", Picture("blank.png", 30, 20)},
          {"Blog 100%", Picture("blog.png", 40, 10)},
          {"Missing", m_env.Root() + "nothing.png"},
          {"Not a picture", m_env.WriteFile("text.png", "not a picture")}});
    wxListBox* pList = Dialog()->templateList();
    ASSERT_NE(pList, nullptr);
    ASSERT_EQ(pList->GetCount(), 4u);
    EXPECT_EQ(pList->GetString(0), "Blank");
    EXPECT_EQ(pList->GetString(1), "Blog 100%");
    EXPECT_EQ(pList->GetString(3), "Not a picture");
    EXPECT_EQ(pList->GetSelection(), 0);
    EXPECT_EQ(Shown(), wxSize(30, 20));
    EXPECT_EQ(Panel()->name(), "Untitled");
    EXPECT_EQ(Panel()->locationUtf8(), m_env.Root() + "Sites");

    const struct
    {
        int iRow;
        wxSize size;
    } cases[] = {{1, wxSize(40, 10)}, {2, wxSize()}, {3, wxSize()}, {0, wxSize(30, 20)}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.iRow);
        Choose(Dialog()->templateList(), c.iRow);
        EXPECT_EQ(Shown(), c.size);
    }
}

// No row selected (no templates): the core hears an empty template name,
// ignores it, and the panel stays up.
TEST_F(NewProjectDialogTest, NoTemplateSelectedLeavesThePanelUp)
{
    Show({});
    EXPECT_EQ(Dialog()->templateList()->GetCount(), 0u);
    EXPECT_FALSE(Dialog()->templateImage()->GetBitmap().IsOk());
    ResetCodes();
    ChooserDriver::TypeName(*Panel(), "My Site");
    Click(Panel()->okButton());
    Settle();
    EXPECT_TRUE(ProjectCodes().empty());
    EXPECT_NE(Panel(), nullptr);
    EXPECT_FALSE(Exists(m_env.Root() + "Sites/My Site"));
}

// The core's own request: a blank name brings its alert over the panel; My
// Site in the Sites folder then makes the project there.
TEST_F(NewProjectDialogTest, RefusedNameThenTheProjectIsMade)
{
    ASSERT_TRUE(ProjectBinder::GetThis()->OnNewProjectFromTemplate(Window()));
    ASSERT_NE(Panel(), nullptr);
    ASSERT_GT(Dialog()->templateList()->GetCount(), 0u);
    EXPECT_EQ(Dialog()->templateList()->GetSelection(), 0);
    const std::string sites = Folder("Sites");
    Panel()->setFolder(wxString::FromUTF8(sites));
    ResetCodes();

    ChooserDriver::TypeName(*Panel(), " ");
    EXPECT_TRUE(Answer(AlertSheet::EAS_DefaultId, [&] { Click(Panel()->okButton()); }).bShown);
    EXPECT_EQ(ProjectCodes(), (std::vector<int>{14, 18}));
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->name(), " ");

    ResetCodes();
    ChooserDriver::TypeName(*Panel(), "My Site");
    Click(Panel()->okButton());
    Settle();
    EXPECT_EQ(Sent(13), 1u);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_TRUE(Exists(sites + "/My Site"));
    EXPECT_GE(m_iLastProjectId, 0);
}

TEST_F(NewProjectDialogTest, MoreThemesOpensTheStorePage)
{
    NoBrowserNewProjectDialog dialog;
    m_app.m_pNewProjectDialog = &dialog;
    Show({});
    // The button as a user sees it, by its label.
    auto* pMore = dynamic_cast<wxButton*>(wxWindow::FindWindowByLabel(wxString::FromUTF8("Get More Themes…"), Panel()));
    EXPECT_NE(pMore, nullptr);
    if (pMore != nullptr)
        Click(pMore);
    ASSERT_EQ(dialog.m_vOpened.size(), 1u);
    const std::string& url = dialog.m_vOpened[0];
    const std::string path = "/store/themes/responsive-editor-themes/";
    EXPECT_EQ(url.compare(0, 4, "http"), 0) << url;
    EXPECT_EQ(url.substr(url.size() - path.size()), path);
    dialog.close();
    m_app.m_pNewProjectDialog = nullptr;
}
