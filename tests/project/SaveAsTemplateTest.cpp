// Saving projects and folders as user templates, and theme packages that
// become user templates.
#include "ProjectFixture.h"

#include <algorithm>
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
std::string Manifest(const std::string& sDisplayName)
{
    return "<?xml version=\"1.0\"?><quenbrook_theme_manifest version=\"2\"><description><display_name>" + sDisplayName +
           "</display_name></description></quenbrook_theme_manifest>";
}

class TemplateTest : public ProjectTest
{
protected:
    TemplateTest()
    {
        m_env.SetVariable("LOOMWRIGHT_RESOURCES", m_env.Root() + "res/");
        m_manager.GetUserProjectTemplatesFolder(m_sTemplates);
        m_manager.GetUserExampleFilesFolder(m_sExamples);
        m_iWindow = m_build.Window();
    }

    std::string Description(const std::string& sName) { return ReadFileText(m_sTemplates + sName + ".xml"); }
    std::string Trash() const { return m_env.Root() + "home/.local/share/Trash/files/"; }

    std::string m_sTemplates;
    std::string m_sExamples;
    int m_iWindow = -1;
};

// The Part's example: index.html, a folder css and a reference to a file
// outside the project folder.
class SaveProjectTest : public TemplateTest
{
protected:
    SaveProjectTest()
    {
        const std::string sSite = m_env.Root() + "work/Site/";
        m_env.WriteFile("work/Site/index.html", "<p>hi</p>");
        m_env.WriteFile("work/Site/css/style.css", "p{}");
        m_env.WriteFile("elsewhere/x.png", "png");
        m_iProject = m_build.Project(m_iWindow, "Site", sSite + "Site.lwp");
        m_iIndex = m_build.File(m_iProject, m_iProject, ENT_Project, sSite + "index.html");
        m_build.Folder(m_iProject, m_iProject, ENT_Project, sSite + "css/");
        m_build.File(m_iProject, m_iProject, ENT_Project, m_env.Root() + "elsewhere/x.png", ENT_FileReference);
        m_pNeighbours->m_mEditor1File[m_iWindow] = m_iIndex;
        m_pNeighbours->m_mEditor2File[m_iWindow] = -1;
    }

    int m_iProject = -1;
    int m_iIndex = -1;
};

TEST_F(SaveProjectTest, WithoutModifiedFilesTheNameDialogOpensAtOnce)
{
    EXPECT_TRUE(m_manager.OnProjectSaveAsTemplate(m_iWindow, m_iProject));
    ASSERT_EQ(std::vector<int>{EPM_ShowProjectSaveAsTemplateDialog}, m_callback.Codes());
    const auto* pDialog = m_callback.First<SShowNameLocationDialog>(EPM_ShowProjectSaveAsTemplateDialog);
    ASSERT_NE(nullptr, pDialog);
    EXPECT_EQ(m_iWindow, pDialog->iInterfaceID);
    EXPECT_EQ("Untitled", pDialog->sName);
    EXPECT_EQ(m_sTemplates, pDialog->sLocation);
    EXPECT_FALSE(m_manager.OnProjectSaveAsTemplate(m_iWindow + 50, m_iProject));
    EXPECT_FALSE(m_manager.OnProjectSaveAsTemplate(m_iWindow, m_iProject + 50));
    EXPECT_EQ(1u, m_callback.m_vCalls.size());
}

TEST_F(SaveProjectTest, AModifiedFileAsksWhetherToSaveFirst)
{
    const SFile* pFile = m_manager.FindFile(m_iIndex);
    m_manager.FindFileContent(pFile->iFileContentID)->bModified = true;
    EXPECT_TRUE(m_manager.OnProjectSaveAsTemplate(m_iWindow, m_iProject));
    ASSERT_EQ(std::vector<int>{EPM_ShowSaveAsTemplateSaveProjectDialog}, m_callback.Codes());
    const auto* pAlert = m_callback.First<SShowAlert>(EPM_ShowSaveAsTemplateSaveProjectDialog);
    EXPECT_EQ("Saving Project as Template", pAlert->messageText);
    EXPECT_EQ("Yes", pAlert->defaultButton);
    EXPECT_EQ("Cancel", pAlert->alternateButton);
    EXPECT_EQ("No", pAlert->otherButton);
    EXPECT_EQ("Save the project \"Site\" before creating a template with it?", pAlert->informativeText);
}

TEST_F(SaveProjectTest, NamesAreCheckedBeforeAnythingIsWritten)
{
    m_env.WriteFile(m_sTemplates.substr(m_env.Root().size()) + "Mine.xml", "x");
    m_env.WriteFile("res/templates/projecttemplates/Shipped.xml", "x");
    const struct
    {
        const char* pName;
        int iCode;
    } vCases[] = {
        {"   ", EPM_Show_PSAT_ProjectNameIsEmpty}, {"\t\n", EPM_Show_PSAT_ProjectNameIsEmpty},
        {"a/b", EPM_Show_PSAT_NotValidProjectName}, {"a:b", EPM_Show_PSAT_NotValidProjectName},
        {"a|b", EPM_Show_PSAT_NotValidProjectName}, {"a?b", EPM_Show_PSAT_NotValidProjectName},
        {"a\\b", EPM_Show_PSAT_NotValidProjectName}, {"a\"b", EPM_Show_PSAT_NotValidProjectName},
        {".", EPM_Show_PSAT_NotValidProjectName},   {"..", EPM_Show_PSAT_NotValidProjectName},
        {"Mine", EPM_Show_PSAT_ProjectNameExistsInFS},
    };
    m_manager.OnProjectSaveAsTemplate(m_iWindow, m_iProject);
    for (const auto& c : vCases)
    {
        m_callback.Reset();
        EXPECT_FALSE(m_manager.OnProjectSaveAsTemplateDialogOK(c.pName)) << c.pName;
        ASSERT_EQ(std::vector<int>{c.iCode}, m_callback.Codes()) << c.pName;
        EXPECT_EQ(m_iWindow, m_callback.First<SShowAlert>(c.iCode)->iInterfaceID);
    }
    EXPECT_EQ("Mine already exists as a template in your system. Please write a different template name.",
              m_callback.First<SShowAlert>(EPM_Show_PSAT_ProjectNameExistsInFS)->informativeText);
    m_callback.Reset();
    m_manager.OnProjectSaveAsTemplateDialogOK("..");
    EXPECT_EQ(".. is not valid. Please write a valid template name.",
              m_callback.First<SShowAlert>(EPM_Show_PSAT_NotValidProjectName)->informativeText);
    EXPECT_EQ("Invalid template name", m_callback.First<SShowAlert>(EPM_Show_PSAT_NotValidProjectName)->messageText);
    m_callback.Reset();
    EXPECT_FALSE(m_manager.OnProjectSaveAsTemplateDialogOK(""));
    EXPECT_TRUE(m_callback.m_vCalls.empty());
    EXPECT_EQ(std::vector<std::string>{"Mine.xml"}, FolderTree(m_sTemplates));
    EXPECT_TRUE(FolderTree(m_sExamples).empty());

    m_manager.On_PSAT_NotValidTemplateName_OK();
    ASSERT_EQ(std::vector<int>{EPM_PSAT_AlertDone}, m_callback.Codes());
    EXPECT_EQ(m_iWindow, m_callback.First<SInterfaceRequest>(EPM_PSAT_AlertDone)->iInterfaceID);

    // A template of the application's of that name does not count.
    m_callback.Reset();
    EXPECT_TRUE(m_manager.OnProjectSaveAsTemplateDialogOK("Shipped"));
    EXPECT_EQ((std::vector<int>{EPM_ClosePSATDialog}), m_callback.Codes());
}

TEST_F(SaveProjectTest, TheProjectBecomesExampleFilesAndADescription)
{
    m_manager.OnProjectSaveAsTemplate(m_iWindow, m_iProject);
    EXPECT_TRUE(m_manager.OnProjectSaveAsTemplateDialogOK("My  Site"));
    EXPECT_EQ((std::vector<std::string>{"My  Site", "My  Site/css", "My  Site/css/style.css", "My  Site/index.html",
                                        "My  Site/x.png"}),
              FolderTree(m_sExamples));
    EXPECT_EQ(ReadFileText(LW_PROJECT_GOLDEN_DIR "/template-description.xml"), Description("My  Site"));
}

TEST_F(SaveProjectTest, AFileOfAnotherProjectIsNotNamed)
{
    const int iOther = m_build.Project(m_iWindow, "Other");
    m_pNeighbours->m_mEditor1File[m_iWindow] = m_build.File(iOther, iOther, ENT_Project, m_env.Root() + "o.html");
    m_pNeighbours->m_mEditor2File[m_iWindow] = m_iIndex;
    EXPECT_TRUE(m_manager.SaveProjectAsTemplate(m_iWindow, m_iProject, "T"));
    const std::string sText = Description("T");
    EXPECT_NE(std::string::npos, sText.find("<mainfile />")) << sText;
    EXPECT_NE(std::string::npos, sText.find("<secondaryfile>/index.html</secondaryfile>")) << sText;
}

TEST_F(SaveProjectTest, AFailedSaveIsReportedAndTakesAwayWhatItMade)
{
    unlink((m_env.Root() + "elsewhere/x.png").c_str());
    EXPECT_FALSE(m_manager.SaveProjectAsTemplate(m_iWindow, m_iProject, "Broken"));
    ASSERT_EQ(std::vector<int>{EPM_ShowGenericAlert}, m_callback.Codes());
    EXPECT_EQ(0u, m_callback.First<SShowPlainAlert>(EPM_ShowGenericAlert)
                      ->informativeText.find("The template \"Broken\" could not be saved: "));
    EXPECT_FALSE(Exists(m_sExamples + "Broken"));
    EXPECT_FALSE(Exists(m_sTemplates + "Broken.xml"));
    EXPECT_TRUE(Exists(Trash() + "Broken"));

    // An example folder that was there before stays.
    m_env.WriteFile(m_sExamples.substr(m_env.Root().size()) + "Old/keep.txt", "k");
    EXPECT_FALSE(m_manager.SaveProjectAsTemplate(m_iWindow, m_iProject, "Old"));
    EXPECT_TRUE(Exists(m_sExamples + "Old/keep.txt"));
}

TEST_F(TemplateTest, AFolderIsSavedWithOrWithoutItself)
{
    m_env.WriteFile("x/site/index.html", "i");
    EXPECT_TRUE(m_manager.SaveFolderAsTemplate(m_env.Root() + "x/site", true, "Kept"));
    EXPECT_TRUE(m_manager.SaveFolderAsTemplate(m_env.Root() + "x/site", false, "Flat"));
    EXPECT_EQ((std::vector<std::string>{"Flat", "Flat/index.html", "Kept", "Kept/site", "Kept/site/index.html"}),
              FolderTree(m_sExamples));
    const std::string sText = Description("Flat");
    EXPECT_NE(std::string::npos, sText.find("<source type=\"folder\">Flat</source>")) << sText;
    EXPECT_NE(std::string::npos, sText.find("<mainfile />")) << sText;

    EXPECT_TRUE(m_manager.SetUserProjectTemplateMainFile("Flat", "/index.html"));
    EXPECT_TRUE(m_manager.SetUserProjectTemplateSecondaryFile("Flat", "/a b.css"));
    EXPECT_NE(std::string::npos, Description("Flat").find("<mainfile>/index.html</mainfile>"));
    EXPECT_NE(std::string::npos, Description("Flat").find("<secondaryfile>/a b.css</secondaryfile>"));
    EXPECT_TRUE(m_manager.OnFolderSaveAsTemplate(m_env.Root() + "x/missing", false, "Gone"));
    EXPECT_FALSE(Exists(m_sTemplates + "Gone.xml"));
}

TEST_F(TemplateTest, NamesThatLeaveTheTemplateFoldersAreRefused)
{
    m_env.WriteFile("x/site/index.html", "i");
    const std::vector<std::string> vBefore = FolderTree(m_env.Root());
    for (const std::string& sName : std::vector<std::string>{"", ".", "..", "../x", "a/b", std::string("a\0b", 3)})
    {
        EXPECT_FALSE(m_manager.SaveFolderAsTemplate(m_env.Root() + "x/site", false, sName)) << sName;
        EXPECT_FALSE(m_manager.SetUserProjectTemplateMainFile(sName, "/index.html")) << sName;
    }
    EXPECT_EQ(vBefore, FolderTree(m_env.Root()));
    EXPECT_FALSE(m_manager.SetUserProjectTemplateMainFile("Nothing", "/index.html"));
    EXPECT_FALSE(Exists(m_sTemplates + "Nothing.xml"));
}

TEST_F(TemplateTest, BlankTextsAreEmptyOrSpaces)
{
    EXPECT_TRUE(ProjectManager::IsEmptyOrSpaces(""));
    EXPECT_TRUE(ProjectManager::IsEmptyOrSpaces(" \t\n\v\f\r"));
    EXPECT_FALSE(ProjectManager::IsEmptyOrSpaces("  a "));
    EXPECT_FALSE(ProjectManager::IsEmptyOrSpaces("\xc2\xa0"));
}

class ThemeImportTest : public TemplateTest
{
protected:
    // A package named Clean Blue unpacked under work/pkg.
    std::string Package(const std::string& sDisplayName)
    {
        m_env.WriteFile("work/pkg/manifest.xml", Manifest(sDisplayName));
        m_env.WriteFile("work/pkg/html/index.html", "<p>blue</p>");
        m_env.WriteFile("work/pkg/html/stylesheets/default.css", "p{color:blue}");
        return m_env.Root() + "work/pkg";
    }

    std::string AlertText() const
    {
        const auto* pAlert = m_callback.First<SShowPlainAlert>(EPM_ShowGenericAlert);
        return pAlert ? pAlert->messageText + " / " + pAlert->informativeText : "";
    }
};

TEST_F(ThemeImportTest, APackageBecomesAUserTemplate)
{
    EXPECT_TRUE(m_manager.OnImportMarrowbyTheme(Package("Clean Blue")));
    EXPECT_EQ("HTML Theme Unpacked. / Marrowby theme \"Clean Blue\" unpacked successfully.", AlertText());
    EXPECT_EQ((std::vector<std::string>{"Clean Blue", "Clean Blue/index.html", "Clean Blue/stylesheets",
                                        "Clean Blue/stylesheets/default.css"}),
              FolderTree(m_sExamples));
    const std::string sText = Description("Clean Blue");
    EXPECT_NE(std::string::npos, sText.find("<mainfile>/index.html</mainfile>")) << sText;
    EXPECT_NE(std::string::npos, sText.find("<secondaryfile>/stylesheets/default.css</secondaryfile>")) << sText;
    EXPECT_EQ(1u, m_callback.Count(EPM_ShowGenericAlert));
}

TEST_F(ThemeImportTest, BrokenPackagesCopyNothing)
{
    const struct
    {
        const char* pManifest; // null: no manifest
        bool bHtml;
        const char* pAlert;
    } vCases[] = {
        {nullptr, true, "HTML Theme Error. / Problem reading the manifest file."},
        {"<quenbrook_theme_manifest><description/></quenbrook_theme_manifest>", true,
         "HTML Theme Error. / Problem reading the manifest file."},
        {"not xml <", true, "HTML Theme Error. / Problem reading the manifest file."},
        {"<quenbrook_theme_manifest><description><display_name/></description></quenbrook_theme_manifest>", true,
         "HTML Theme Error. / Problem importing theme."},
        {"<quenbrook_theme_manifest><description><display_name>T</display_name></description>"
         "</quenbrook_theme_manifest>",
         false, "HTML Theme Error. / Problem importing theme."},
    };
    for (const auto& c : vCases)
    {
        const std::string sTop = m_env.Root() + "bad" + std::to_string(&c - vCases);
        mkdir(sTop.c_str(), 0777);
        if (c.pManifest)
            m_env.WriteFile(sTop.substr(m_env.Root().size()) + "/manifest.xml", c.pManifest);
        if (c.bHtml)
            m_env.WriteFile(sTop.substr(m_env.Root().size()) + "/html/index.html", "i");
        m_callback.Reset();
        EXPECT_FALSE(m_manager.OnImportMarrowbyTheme(sTop)) << c.pAlert;
        EXPECT_EQ(c.pAlert, AlertText());
        EXPECT_TRUE(FolderTree(m_sExamples).empty());
        EXPECT_TRUE(FolderTree(m_sTemplates).empty());
    }
    EXPECT_FALSE(m_manager.OnImportMarrowbyTheme(""));
}

TEST_F(ThemeImportTest, HostileDisplayNamesWriteNothing)
{
    for (const char* pName : {"../x", "a/b", "..", "."})
    {
        const std::string sTop = Package(pName);
        const std::vector<std::string> vBefore = FolderTree(m_env.Root() + "home/");
        m_callback.Reset();
        EXPECT_FALSE(m_manager.OnImportMarrowbyTheme(sTop)) << pName;
        EXPECT_EQ("HTML Theme Error. / Problem importing theme.", AlertText()) << pName;
        EXPECT_EQ(vBefore, FolderTree(m_env.Root() + "home/")) << pName;
    }
}

TEST_F(ThemeImportTest, LinksInThePackageAreNotCopied)
{
    m_env.WriteFile("secret.txt", "secret");
    const std::string sTop = Package("Linked");
    ASSERT_EQ(0, symlink((m_env.Root() + "secret.txt").c_str(), (sTop + "/html/secret.txt").c_str()));
    ASSERT_EQ(0, symlink((m_env.Root()).c_str(), (sTop + "/html/root").c_str()));
    EXPECT_TRUE(m_manager.OnImportMarrowbyTheme(sTop));
    EXPECT_EQ((std::vector<std::string>{"Linked", "Linked/index.html", "Linked/stylesheets",
                                        "Linked/stylesheets/default.css"}),
              FolderTree(m_sExamples));

    // An html folder that is itself a link is refused.
    const std::string sOther = m_env.Root() + "work/other";
    mkdir(sOther.c_str(), 0777);
    m_env.WriteFile("work/other/manifest.xml", Manifest("Other"));
    ASSERT_EQ(0, symlink((sTop + "/html").c_str(), (sOther + "/html").c_str()));
    EXPECT_FALSE(m_manager.OnImportMarrowbyTheme(sOther));
    EXPECT_FALSE(Exists(m_sTemplates + "Other.xml"));
}

TEST_F(ThemeImportTest, ASameNamedUserTemplateGoesToTheTrash)
{
    m_env.WriteFile(m_sExamples.substr(m_env.Root().size()) + "Clean Blue/stale.html", "old");
    m_env.WriteFile(m_sTemplates.substr(m_env.Root().size()) + "Clean Blue.xml", "<loomwrightproject/>");
    EXPECT_TRUE(m_manager.OnImportMarrowbyTheme(Package("Clean Blue")));
    EXPECT_FALSE(Exists(m_sExamples + "Clean Blue/stale.html"));
    EXPECT_TRUE(Exists(m_sExamples + "Clean Blue/index.html"));
    EXPECT_TRUE(Exists(Trash() + "Clean Blue/stale.html"));
    EXPECT_EQ("<loomwrightproject/>", ReadFileText(Trash() + "Clean Blue.xml"));
    // A second import of the same package succeeds again.
    EXPECT_TRUE(m_manager.OnImportMarrowbyTheme(m_env.Root() + "work/pkg"));
}

TEST_F(ThemeImportTest, ArchiveErrorsNameThePackage)
{
    EXPECT_TRUE(m_manager.OnImportMarrowbyThemeOpenError("/t/a b.qbt"));
    EXPECT_EQ("Theme Alert. / Can't open \"/t/a b.qbt\" theme file.", AlertText());
    m_callback.Reset();
    EXPECT_TRUE(m_manager.OnImportMarrowbyThemeReadError("/t/c.qbt"));
    EXPECT_EQ("Theme Alert. / Can't read \"/t/c.qbt\" theme file.", AlertText());
    EXPECT_EQ("OK", m_callback.First<SShowPlainAlert>(EPM_ShowGenericAlert)->defaultButton);
    m_callback.Reset();
    EXPECT_TRUE(m_manager.OnImportMarrowbyThemeTooLarge("/t/%s.qbt"));
    EXPECT_EQ("Theme Alert. / The theme package \"/t/%s.qbt\" was not unpacked: it would unpack to more than 512 MB, "
              "or holds files other than it states.",
              AlertText());
}
} // namespace
