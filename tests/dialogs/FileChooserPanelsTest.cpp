// Every open and save panel of the project and file dialogs, behind the real
// hosting and the real core, driven through the file chooser's own interface
// as a user's clicks and typing would: what each panel is made of, what each
// gesture answers, and the input a user can get wrong.
#include "DialogFixture.h"

#include "AddExistingFileDialog.h"
#include "ChooserDriver.h"
#include "NewFileDialog.h"
#include "NewProjectDialog.h"
#include "NewProjectFFDialog.h"
#include "OpenFileDialog.h"
#include "OpenPanel.h"
#include "OpenProjectDialog.h"
#include "ProjectBinder.h"
#include "RepairRefDialog.h"
#include "SaveAsDialog.h"
#include "SavePanel.h"
#include "SaveProjectAsDialog.h"
#include "SiteFixture.h"

#include <wx/button.h>
#include <wx/weakref.h>

#include <gtk/gtk.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

using namespace ChooserDriver;

// Tests here ask the core for a panel, fetch it from its dialog, and act on the chooser inside. A
// dialog that returns nullptr for its panel has closed it, which the tests use as the sign that an
// answer or Cancel went through. Panels left up at the end of a test are cancelled by the
// fixture's TearDown.
class FileChooserPanelsTest : public DialogTest
{
protected:
    ProjectBinder& Binder() { return *ProjectBinder::GetThis(); }

    // SiteFixture's "site", opened; its project id, and the item ids of its
    // file and folder references.
    void OpenSite()
    {
        ASSERT_TRUE(Binder().OnOpenRecentElement(Window(), SiteFixture::WriteSite(m_env)));
        for (Node* pRow : m_pPanel->projectRootTreeNode()->Snapshot())
            if (!(*pRow)->isHeaderNode() && (*pRow)->name() == "site")
                m_pSite = pRow;
        ASSERT_NE(m_pSite, nullptr);
        // Checked here because ItemId uses what Child returns without a look at it.
        ASSERT_NE(Child(*m_pSite, "ref.html"), nullptr);
        ASSERT_NE(Child(*m_pSite, "shared"), nullptr);
    }
    int SiteId() const { return (*m_pSite)->itemId(); }
    // The name must be that of a direct child of the site's row, and OpenSite must have run.
    int ItemId(const char* pszName) const { return (*Child(*m_pSite, pszName))->itemId(); }

    // OK of the panel; true when the core closed it with its code.
    bool AnsweredWith(FileChooserPanel* pPanel, int iClose)
    {
        // Clears the codes of the request itself, so the count covers this click alone. Exactly
        // one is asked for: a code sent twice fails as well.
        ResetCodes();
        Click(pPanel->okButton());
        Settle();
        return Sent(iClose) == 1;
    }

    // Without the slash at the end, to compare equal with the folder paths the panels give.
    static std::string Home() { return FileChooserPanel::withoutTrailingSlash(wxGetHomeDir().utf8_string()); }
    static int Filters(const FileChooserPanel& panel)
    {
        GSList* pFilters = gtk_file_chooser_list_filters(panel.chooser());
        const int iCount = static_cast<int>(g_slist_length(pFilters));
        // GTK hands over the list but keeps the filters in it, so only the list is freed.
        g_slist_free(pFilters);
        return iCount;
    }

    // Null until OpenSite has found the row.
    Node* m_pSite = nullptr;
};

// The open panels: what each is made of, and each gesture a user makes in
// it on a request of its own. A folder chosen where none may be opens it,
// as the chooser's own dialog does.
TEST_F(FileChooserPanelsTest, OpenPanelsTakeWhatTheirKindAllows)
{
    OpenSite();
    // Numbers the folders made below: the first item goes to items1/, the next to items2/,
    // whichever row asks for it.
    int iTag = 0;
    // Items nobody chose before, so that no answer meets an earlier one.
    auto item = [&](const std::string& name) { return m_env.WriteFile("items" + std::to_string(++iTag) + "/" + name, "x"); };
    auto folder = [&](const std::string& name) { return Folder("items" + std::to_string(++iTag) + "/" + name); };
    // One kind of request, with what its panel must look like and how it must answer.
    struct SRow
    {
        const char* pszKind;
        std::function<void()> fnRequest;
        // Asks the dialog anew at each call, so the same function finds the panel after a request
        // and nullptr after its end.
        std::function<FileChooserPanel*()> fnPanel;
        // bFiles selects the chooser action that is expected, bFolders whether OK on a folder is
        // an answer, and bMultiple whether several items may be chosen together.
        bool bFiles, bFolders, bMultiple;
        const char* pszHeading;
        int iFilters;
        // The project code the core sends when it closes this panel after an accepted answer.
        int iClose;
        // Both make a new item at each call. A null fnFile marks a panel that takes folders only,
        // and the steps with files are left out for it.
        std::function<std::string()> fnFile, fnFolder;
    };
    auto openFile = [&] { return m_app.m_pOpenFileDialog->openPanel(); };
    auto addExisting = [&] { return m_app.m_pAddExistingFileDialog->openPanel(); };
    auto repair = [&] { return m_app.m_pRepairRefDialog->openPanel(); };
    // Where items go into one and the same place in the project, the tag is part of the name too,
    // so that the names differ and not just their folders. The name is built before item() raises
    // the tag: with iTag at 7, the add row gets items8/page7.html.
    const SRow rows[] = {
        {"open file", [&] { Binder().OnOpenFile(Window()); }, openFile, true, false, false, "", 0, 56,
         [&] { return item("notes.txt"); }, [&] { return folder("sub"); }},
        {"open project", [&] { Binder().OnOpenProject(Window()); }, [&] { return m_app.m_pOpenProjectDialog->openPanel(); },
         true, false, false, "Project:", 1, 168,
         [&] { return SiteFixture::WriteSmallProject(m_env, "project" + std::to_string(++iTag)); },
         [&] { return folder("sub"); }},
        {"add to the project", [&] { Binder().OnProjectAddExistingFilesOrFolders(Window(), SiteId()); }, addExisting, true,
         true, true, "", 0, 93, [&] { return item("page" + std::to_string(iTag) + ".html"); },
         [&] { return folder("dir" + std::to_string(iTag)); }},
        {"copy or link", [&] { Binder().OnCopyLinkExistFF(Window(), SiteId(), ItemId("pages"), ENT_Folder); }, addExisting,
         true, true, false, "", 0, 66, [&] { return item("copy" + std::to_string(iTag) + ".html"); },
         [&] { return folder("copied" + std::to_string(iTag)); }},
        {"repair file", [&] { Binder().OnRepairFileRef(Window(), SiteId(), ItemId("ref.html")); }, repair, true, false,
         false, "", 0, 125, [&] { return item("ref.html"); }, [&] { return folder("ref"); }},
        {"repair folder", [&] { Binder().OnRepairFolderRef(Window(), SiteId(), ItemId("shared")); }, repair, false, true,
         false, "", 0, 131, nullptr, [&] { return folder("shared"); }},
        {"items of a new project",
         [&]
         {
             // This panel is the second step of its dialog. The first, a save panel, has to be
             // answered with a project name not used before, and its OK then brings up the panel
             // for the items. The codes of that first step are cleared before anything is counted.
             ASSERT_TRUE(Binder().OnNewProjectFromSelection(Window()));
             SavePanel* pStep1 = m_app.m_pNewProjectFFDialog->savePanel();
             ASSERT_NE(pStep1, nullptr);
             pStep1->setFolder(wxString::FromUTF8(Folder("projects")));
             TypeName(*pStep1, "Items" + std::to_string(++iTag));
             Click(pStep1->okButton());
         },
         [&] { return m_app.m_pNewProjectFFDialog->openPanel(); }, true, true, true, "Files:", 0, 36,
         [&] { return item("one.html"); }, [&] { return folder("img"); }},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.pszKind);
        // Uses EXPECT inside because a fatal assertion needs a function that returns void; each
        // caller asserts on the pointer it gets.
        auto request = [&]() -> FileChooserPanel*
        {
            row.fnRequest();
            FileChooserPanel* pPanel = row.fnPanel();
            EXPECT_NE(pPanel, nullptr);
            return pPanel;
        };

        FileChooserPanel* pPanel = request();
        ASSERT_NE(pPanel, nullptr);
        EXPECT_FALSE(gtk_file_chooser_get_create_folders(pPanel->chooser())) << "no open panel makes folders";
        EXPECT_TRUE(gtk_file_chooser_get_local_only(pPanel->chooser()));
        EXPECT_EQ(gtk_file_chooser_get_select_multiple(pPanel->chooser()), row.bMultiple);
        // A panel that takes both files and folders uses the open action as well; the
        // select-folder action is expected just for the row that takes no files.
        EXPECT_EQ(gtk_file_chooser_get_action(pPanel->chooser()),
                  row.bFiles ? GTK_FILE_CHOOSER_ACTION_OPEN : GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER);
        EXPECT_EQ(Heading(*pPanel), row.pszHeading);
        EXPECT_EQ(Filters(*pPanel), row.iFilters);
        EXPECT_FALSE(m_pFrame->IsThisEnabled()) << "the main window waits for its sheet";

        // Cancel, with an item chosen, says nothing.
        const std::string chosen = row.fnFile ? row.fnFile() : row.fnFolder();
        ASSERT_TRUE(ChooseItems(*pPanel, {chosen}));
        // Drops the codes that brought the panel up, so an empty list afterwards shows that Cancel
        // sent none.
        ResetCodes();
        Click(pPanel->cancelButton());
        Settle();
        EXPECT_TRUE(ProjectCodes().empty());
        EXPECT_EQ(row.fnPanel(), nullptr);
        EXPECT_TRUE(m_pFrame->IsThisEnabled());

        if (row.fnFile)
        {
            SCOPED_TRACE("a file");
            // The panel of the step before is gone, so each gesture starts with a request and a
            // pointer of its own.
            ASSERT_NE(pPanel = request(), nullptr);
            ASSERT_TRUE(ChooseItems(*pPanel, {row.fnFile()}));
            EXPECT_TRUE(AnsweredWith(pPanel, row.iClose));
            EXPECT_EQ(row.fnPanel(), nullptr);

            SCOPED_TRACE("a double click on a file");
            ASSERT_NE(pPanel = request(), nullptr);
            ASSERT_TRUE(ChooseItems(*pPanel, {row.fnFile()}));
            ResetCodes();
            // Activating the chosen row has to answer without OK, and with the same code as OK.
            ASSERT_TRUE(ActivateSelected(*pPanel));
            Settle();
            EXPECT_EQ(Sent(row.iClose), 1u);
        }
        {
            SCOPED_TRACE("a folder");
            ASSERT_NE(pPanel = request(), nullptr);
            const std::string chosenFolder = row.fnFolder();
            ASSERT_TRUE(ChooseItems(*pPanel, {chosenFolder}));
            // A panel that takes folders answers with the folder. In the others OK only moves the
            // chooser into it: no closing code comes, and the same panel stays up, so it has to be
            // cancelled before the next request.
            if (row.bFolders)
                EXPECT_TRUE(AnsweredWith(pPanel, row.iClose));
            else
            {
                EXPECT_FALSE(AnsweredWith(pPanel, row.iClose));
                EXPECT_TRUE(ShowsFolder(*pPanel, chosenFolder)) << "OK opens the folder";
                EXPECT_EQ(row.fnPanel(), pPanel);
                Click(pPanel->cancelButton());
            }
        }
        if (row.bMultiple)
        {
            SCOPED_TRACE("several files and a folder");
            ASSERT_NE(pPanel = request(), nullptr);
            const std::string one = item("b.html");
            // Several items can be chosen together only from one shown folder, so the other two
            // are made next to the first. WriteFile and Folder take paths below the root, hence
            // the cut: with a root of /r/ and the file /r/items12/b.html, inSame is /r/items12 and
            // the part passed on is items12.
            const std::string inSame = one.substr(0, one.rfind('/'));
            const std::vector<std::string> several = {m_env.WriteFile(inSame.substr(m_env.Root().size()) + "/a.css", "a"),
                                                      one, Folder(inSame.substr(m_env.Root().size()) + "/c")};
            ASSERT_TRUE(ChooseItems(*pPanel, several));
            EXPECT_TRUE(AnsweredWith(pPanel, row.iClose));
        }
        {
            SCOPED_TRACE("a typed path");
            ASSERT_NE(pPanel = request(), nullptr);
            // The panel for folders only gets a folder's path typed, the others a file's.
            TypeLocation(*pPanel, row.fnFile ? row.fnFile() : row.fnFolder());
            EXPECT_TRUE(AnsweredWith(pPanel, row.iClose));
            EXPECT_EQ(row.fnPanel(), nullptr);
        }
    }
}

// The save panels: the name field's label each dialog gives, folders that
// can be made, and each gesture on a request of its own: a new name, one
// taken on disk (the core's alert over the panel, which stays up with the
// name), a typed path into a folder below, Enter, and Cancel.
TEST_F(FileChooserPanelsTest, SavePanelsAnswerANameAndKeepItUnderTheCoresAlert)
{
    OpenSite();
    const std::string out = Folder("out");
    // Has to exist before the typed path below/<name> is tried, as a name through a missing folder
    // is refused by the panel.
    Folder("out/below");
    m_env.WriteFile("out/taken.html", "x");
    // The project rows type the bare name "taken" and still meet this file, while the file rows
    // type the whole of taken.html.
    m_env.WriteFile("out/taken.lwproj", "x");
    ProjectBinder& binder = Binder();
    // One kind of save request: the texts expected on its panel, and the codes for an accepted
    // name and for one already taken.
    struct SRow
    {
        const char* pszKind;
        std::function<void()> fnRequest;
        std::function<SavePanel*()> fnPanel;
        // A project's name is typed without an extension; a file's gets .html from fresh below.
        bool bProject;
        const char* pszLabel;
        const char* pszOk;
        int iClose;
        const char* pszTaken;
        // The code that brings the alert about the taken name; the panel must not close on it.
        int iTaken;
        // The button the alert is answered with. It differs for the new file, and in each row the
        // panel has to be still up afterwards.
        int iTakenButton;
    };
    // Shared by the rows for a project's file and for a quick file, which use the same dialog and
    // differ in their codes.
    auto saveAs = [&] { return m_app.m_pSaveAsDialog->savePanel(); };
    const SRow rows[] = {
        {"new project", [&] { binder.OnNewProjectFromTemplate(Window()); }, [&] { return m_app.m_pNewProjectDialog->savePanel(); },
         true, "Project:", "Save", 13, "taken", 16, AlertSheet::EAS_DefaultId},
        {"new project from items", [&] { binder.OnNewProjectFromSelection(Window()); },
         [&] { return m_app.m_pNewProjectFFDialog->savePanel(); }, true, "Project:", "Next", 34, "taken", 39,
         AlertSheet::EAS_DefaultId},
        {"new file", [&] { binder.OnNewFile(Window()); }, [&] { return m_app.m_pNewFileDialog->savePanel(); }, false,
         "File name:", "Save", 71, "taken.html", 75, AlertSheet::EAS_AlternateId},
        {"save as", [&] { binder.OnFileSaveAs(Window(), ItemId("index.html")); }, saveAs, false, "Save As:", "Save", 135,
         "taken.html", 138, AlertSheet::EAS_DefaultId},
        {"quick file", [&] { binder.OnFileSaveAs(Window(), NewQuickFile()); }, saveAs, false, "Save As:", "Save", 141,
         "taken.html", 144, AlertSheet::EAS_DefaultId},
        {"quick project",
         [&]
         {
             // The core reports the project it adds, and the fixture's hook stores the id from
             // that report, so m_iLastProjectId names this project by the next line. Each request
             // therefore saves a quick project of its own.
             ASSERT_TRUE(binder.OnQuickNewProject(Window()));
             binder.OnProjectSaveAll(Window(), m_iLastProjectId);
         },
         [&] { return m_app.m_pSaveProjectAsDialog->savePanel(); }, true, "Project:", "Save", 154, "taken", 157,
         AlertSheet::EAS_DefaultId},
    };
    // Counts over all rows, since they save into the same folder and a name used twice would bring
    // the alert instead of the closing code.
    int iName = 0;
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.pszKind);
        auto request = [&]() -> SavePanel*
        {
            // An answer may leave another panel up: after "Next" the panel for the new project's
            // items follows, and it has to go before the next request.
            CancelPanels();
            row.fnRequest();
            SavePanel* pPanel = row.fnPanel();
            EXPECT_NE(pPanel, nullptr);
            if (pPanel != nullptr)
            {
                pPanel->setFolder(wxString::FromUTF8(out));
                // The chooser loads a folder in the background, so the name is typed only once the
                // folder is shown.
                EXPECT_TRUE(ShowsFolder(*pPanel, out));
            }
            return pPanel;
        };
        // Each row takes three names. The first row, a project, gets unsent1, new2 and typed3; the
        // third, a file, gets unsent7.html, new8.html and typed9.html.
        auto fresh = [&](const std::string& stem) { return stem + std::to_string(++iName) + (row.bProject ? "" : ".html"); };

        SavePanel* pPanel = request();
        ASSERT_NE(pPanel, nullptr);
        EXPECT_EQ(NameLabel(*pPanel), row.pszLabel);
        EXPECT_EQ(pPanel->okButton()->GetLabelText(), row.pszOk);
        EXPECT_TRUE(gtk_file_chooser_get_create_folders(pPanel->chooser()));
        EXPECT_TRUE(gtk_file_chooser_get_local_only(pPanel->chooser()));
        EXPECT_EQ(Filters(*pPanel), 0) << "no list of allowed types";
        // A name is typed before Cancel, so that an answer sent by mistake would have something to
        // carry and would show among the codes.
        TypeName(*pPanel, wxString::FromUTF8(fresh("unsent")));
        ResetCodes();
        Click(pPanel->cancelButton());
        Settle();
        EXPECT_TRUE(ProjectCodes().empty());
        EXPECT_EQ(row.fnPanel(), nullptr);

        {
            SCOPED_TRACE("a name taken on disk");
            ASSERT_NE(pPanel = request(), nullptr);
            TypeName(*pPanel, row.pszTaken);
            ResetCodes();
            wxWindow* pAlertParent = nullptr;
            SShownAlert shown;
            // The expectation answers the alert and notes its parent window. Pumping goes on
            // inside the macro because the alert may come up only after the click has returned,
            // and outside it nothing would answer.
            wxTEST_DIALOG(
                {
                    Click(pPanel->okButton());
                    PumpUntil([&] { return shown.bShown; });
                },
                wxExpectModal<AlertSheet>(row.iTakenButton, &shown, &pAlertParent));
            Settle();
            EXPECT_EQ(Sent(row.iTaken), 1u);
            EXPECT_EQ(pAlertParent, pPanel) << "the alert sits on the panel";
            ASSERT_EQ(row.fnPanel(), pPanel) << "the panel stays up";
            // The name stays as typed, without an extension added for a project, so the user can
            // change it and try again.
            EXPECT_EQ(pPanel->name(), row.pszTaken);
            Click(pPanel->cancelButton());
        }
        {
            SCOPED_TRACE("a new name");
            ASSERT_NE(pPanel = request(), nullptr);
            const std::string name = fresh("new");
            TypeName(*pPanel, wxString::FromUTF8(name));
            // Folder and name are read before OK, while the panel is still there to ask.
            EXPECT_EQ(pPanel->locationUtf8(), out);
            EXPECT_EQ(pPanel->nameUtf8(), name);
            EXPECT_TRUE(AnsweredWith(pPanel, row.iClose));
            EXPECT_EQ(row.fnPanel(), nullptr);
        }
        {
            SCOPED_TRACE("a typed path, then Enter");
            ASSERT_NE(pPanel = request(), nullptr);
            const std::string name = fresh("typed");
            // The part before the slash moves to the location: below/typed3 in out gives out/below
            // and typed3.
            TypeName(*pPanel, wxString::FromUTF8("below/" + name));
            EXPECT_EQ(pPanel->locationUtf8(), out + "/below");
            EXPECT_EQ(pPanel->nameUtf8(), name);
            ResetCodes();
            PressEnterInName(*pPanel);
            // The key's effect is waited for instead of being expected after a fixed pause, and
            // the wait ends as soon as the code has come once.
            EXPECT_TRUE(PumpUntil([&] { return Sent(row.iClose) == 1; }));
            EXPECT_FALSE(FolderTree(out + "/below").empty());
        }
        // Ends what the last answer of the row brought up, such as the second step after "Next".
        CancelPanels();
    }
}

// A proposed folder that does not exist yet is made for the showing: the
// chooser shows it, and it goes again when the panel is cancelled.
TEST_F(FileChooserPanelsTest, AProposedFolderIsMadeForTheShowingOnly)
{
    // SetUp has made home/Documents, so two levels are missing here, Sites and New.
    const std::string proposed = m_env.Root() + "home/Documents/Sites/New";
    ASSERT_TRUE(Binder().OnNewFile(Window()));
    SavePanel* pPanel = m_app.m_pNewFileDialog->savePanel();
    ASSERT_NE(pPanel, nullptr);
    pPanel->setFolder(wxString::FromUTF8(proposed));
    EXPECT_TRUE(ShowsFolder(*pPanel, proposed));
    EXPECT_EQ(pPanel->locationUtf8(), proposed);
    Click(pPanel->cancelButton());
    // Looking for Sites covers New inside it. Both were made for the showing and both must go,
    // while Documents, which was there before, has to stay.
    EXPECT_TRUE(PumpUntil([&] { return !Exists(m_env.Root() + "home/Documents/Sites"); }));
    EXPECT_TRUE(Exists(m_env.Root() + "home/Documents/"));

    // Below a file nothing can be made: the chooser shows the home folder.
    const std::string file = m_env.WriteFile("plain.txt", "x");
    ASSERT_TRUE(Binder().OnNewFile(Window()));
    pPanel = m_app.m_pNewFileDialog->savePanel();
    pPanel->setFolder(wxString::FromUTF8(file + "/Documents"));
    EXPECT_EQ(pPanel->folder(), Home());
}

// What a user can get wrong in a panel gets the panel's own message over
// it, and nothing goes to the core; the panel stays up.
TEST_F(FileChooserPanelsTest, BadInputGetsThePanelsMessageAndTheCoreHearsNothing)
{
    const std::string out = Folder("out");
    // Made now and deleted in its own case, while the panel is already up.
    const std::string gone = m_env.WriteFile("out/gone.html", "x");
    // Each link names the other, relative to their common folder, so following either one never
    // reaches a file and opening it fails.
    ASSERT_EQ(symlink("loop-b", (out + "/loop-a").c_str()), 0);
    ASSERT_EQ(symlink("loop-a", (out + "/loop-b").c_str()), 0);
    // One wrong input, the kind of panel it goes into, and the title of the message it must get.
    struct SCase
    {
        const char* pszInput;
        // Picks the new-file panel when true and the open-project panel when false. The entries
        // that cast to SavePanel depend on it being true for them.
        bool bSave;
        std::function<void(FileChooserPanel&)> fnEnter;
        const char* pszMessage;
    };
    // The long name is 252 letters and the five characters of .html, 257 bytes in all, two over
    // the limit. The last case is a file that exists and can be read, and is refused for its type
    // alone.
    const SCase cases[] = {
        {"a name through a folder that does not exist", true,
         [](FileChooserPanel& panel) { TypeName(static_cast<SavePanel&>(panel), "missing/page.html"); },
         "The folder cannot be found"},
        {"a name over 255 bytes", true,
         [](FileChooserPanel& panel) { TypeName(static_cast<SavePanel&>(panel), std::string(252, 'n') + ".html"); },
         "The name is too long"},
        {"a path gone since it was listed", false,
         [&](FileChooserPanel& panel)
         {
             // The path is valid when the panel comes up and gone when OK looks at it.
             ASSERT_EQ(unlink(gone.c_str()), 0);
             TypeLocation(panel, gone);
         },
         "\u201Cgone.html\u201D cannot be opened"},
        {"a symbolic link that loops", false, [&](FileChooserPanel& panel) { TypeLocation(panel, out + "/loop-a"); },
         "\u201Cloop-a\u201D cannot be opened"},
        {"a project file of another type", false,
         [&](FileChooserPanel& panel) { TypeLocation(panel, m_env.WriteFile("out/notes.txt", "x")); },
         "\u201Cnotes.txt\u201D cannot be chosen here"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pszInput);
        FileChooserPanel* pPanel = nullptr;
        if (c.bSave)
        {
            ASSERT_TRUE(Binder().OnNewFile(Window()));
            pPanel = m_app.m_pNewFileDialog->savePanel();
            ASSERT_NE(pPanel, nullptr);
            static_cast<SavePanel*>(pPanel)->setFolder(wxString::FromUTF8(out));
        }
        else
        {
            ASSERT_TRUE(Binder().OnOpenProject(Window()));
            pPanel = m_app.m_pOpenProjectDialog->openPanel();
            ASSERT_NE(pPanel, nullptr);
        }
        // Waits until the start folder is shown, so that its loading does not interfere with what
        // is typed next.
        ASSERT_TRUE(ShowsFolder(*pPanel, pPanel->folder()));
        c.fnEnter(*pPanel);
        ResetCodes();
        // Answer also checks that the message comes up after the click has returned, and closes it
        // with its default button.
        const SShownAlert shown = Answer(AlertSheet::EAS_DefaultId, [&] { Click(pPanel->okButton()); });
        EXPECT_EQ(shown.messageText, c.pszMessage) << shown.informativeText;
        // Neither a closing code nor one for an alert may come: the panel itself has to catch the
        // input before the core is asked.
        EXPECT_TRUE(ProjectCodes().empty());
        EXPECT_TRUE(pPanel->isUp());
        CancelPanels();
    }
}

// A start folder that cannot be listed gives the home folder; the chooser
// would otherwise put up an error before the panel is seen.
TEST_F(FileChooserPanelsTest, AStartFolderThatCannotBeListedGivesTheHomeFolder)
{
    std::vector<std::string> odd = {m_env.Root() + "missing", m_env.WriteFile("plain.txt", "x"), std::string()};
    // The superuser reads every folder.
    if (geteuid() != 0)
    {
        odd.push_back(Folder("locked"));
        // Mode 0 takes away the right to read the folder, though it exists and is a folder.
        chmod(odd.back().c_str(), 0);
    }
    // Handed straight to the controller instead of through a binder, so that the test sets the
    // start folder and not the core.
    SShowOpenFileDialog record;
    record.iInterfaceID = Window();
    for (const std::string& start : odd)
    {
        SCOPED_TRACE(start);
        record.sLocation = start;
        m_app.showOpenFileDialog(record);
        ASSERT_NE(m_app.m_pOpenFileDialog->openPanel(), nullptr);
        // The folder the panel decided on and the one the chooser really shows are checked apart,
        // as the first could be right without the second.
        EXPECT_EQ(m_app.m_pOpenFileDialog->openPanel()->startFolder(), Home());
        EXPECT_TRUE(ShowsFolder(*m_app.m_pOpenFileDialog->openPanel(), Home()));
    }
}

// A folder of 100,000 files: the chooser lists it in the background, so the
// panel answers at once, here a path typed while the list still fills, and
// goes with the listing unfinished. Under the address sanitizer, whose
// bookkeeping makes freeing the chooser's rows a hundred times slower, the
// folder is a tenth of that; how long the loop stands still is measured by
// the file_chooser_big_folder benchmark.
TEST_F(FileChooserPanelsTest, AFolderOfAHundredThousandFilesLeavesThePanelAnswering)
{
#if defined(__SANITIZE_ADDRESS__)
    constexpr int kFiles = 10000;
#else
    constexpr int kFiles = 100000;
#endif
    const std::string big = Folder("big");
    for (int i = 0; i < kFiles; ++i)
    {
        char szName[32];
        // Six digits with leading zeros keep the names in number order, from f000000.txt up to
        // f099999.txt in the full run.
        snprintf(szName, sizeof szName, "/f%06d.txt", i);
        const int fd = open((big + szName).c_str(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        // Closed at once, since this many open descriptors would go past the process limit.
        close(fd);
    }
    ASSERT_TRUE(Binder().OnOpenFile(Window()));
    // Turns null when the window is destroyed, which a plain pointer could not tell; the last
    // check depends on it.
    wxWeakRef<OpenPanel> panel(m_app.m_pOpenFileDialog->openPanel());
    ASSERT_TRUE(panel);
    // Set on the chooser itself, so the listing starts while the panel is up.
    gtk_file_chooser_set_current_folder(panel->chooser(), big.c_str());
    ASSERT_TRUE(ShowsFolder(*panel, big, 30000));
    char szLast[32];
    // The last name in order, which the list may not have reached yet: f099999.txt, or f009999.txt
    // in the smaller run.
    snprintf(szLast, sizeof szLast, "/f%06d.txt", kFiles - 1);
    TypeLocation(*panel, big + szLast);
    // The same closing code as for a file picked in a small folder, within the usual short pause
    // after the click.
    EXPECT_TRUE(AnsweredWith(panel.get(), 56));
    // The panel has to be destroyed, not just hidden, even if the chooser is still reading the
    // folder.
    EXPECT_TRUE(PumpUntil([&] { return !panel; }));
}
