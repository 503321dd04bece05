// Project templates: lookup, listing, thumbnails and building project folders.
#include "ProjectFixture.h"

#include <algorithm>
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <tinyxml.h>

namespace
{
// Supplies the root element that the template reader looks for. Tests of a wrong root write their
// XML by hand instead.
std::string ProjectTemplate(const std::string& sInner)
{
    return "<?xml version=\"1.0\" ?>\n<loomwrightproject>\n" + sInner + "\n</loomwrightproject>\n";
}

// Inserts the values unescaped and writes both elements even when a value is empty; a component
// that lacks one of them has to be spelled out by the test.
std::string Component(const std::string& sType, const std::string& sSource, const std::string& sDestination)
{
    return "<component><source type=\"" + sType + "\">" + sSource + "</source><destination>" + sDestination +
           "</destination></component>";
}

class ProjectTemplatesTest : public ProjectTest
{
protected:
    // Points the application's resources at res/ in the test folder, so the tests of this class
    // see just the templates they write themselves.
    ProjectTemplatesTest()
    {
        m_env.SetVariable("LOOMWRIGHT_RESOURCES", m_env.Root() + "res/");
        std::string sLibrary;
        m_manager.GetUserLoomwrightFolder(sLibrary);
        // The manager gives an absolute path while WriteFile takes one relative to the test root,
        // so the root is cut off the front. With root "/t/" and library "/t/lib/", this gives
        // "lib/templates/". It holds only while the user library lies under the test root.
        m_sUserRel = sLibrary.substr(m_env.Root().size()) + "templates/";
        m_sNew = m_env.Root() + "work/New/";
    }

    void Res(const std::string& sRel, const std::string& sText) { m_env.WriteFile("res/templates/" + sRel, sText); }
    void UserRes(const std::string& sRel, const std::string& sText) { m_env.WriteFile(m_sUserRel + sRel, sText); }

    std::string m_sUserRel;
    // Absolute and ending in a slash. The constructor does not create the folder; tests that need
    // it beforehand make it themselves.
    std::string m_sNew;
};

TEST_F(ProjectTemplatesTest, LookupGoesUserThenBundleThenSample)
{
    const std::string sUser = m_env.Root() + m_sUserRel + "projecttemplates/";
    const std::string sBundle = m_env.Root() + "res/templates/projecttemplates/";
    const std::string sSample = m_env.Root() + "res/templates/sampleprojecttemplates/";
    // One letter is enough as content, because the lookup goes by file name and does not need
    // valid XML.
    UserRes("projecttemplates/All.xml", "u");
    Res("projecttemplates/All.xml", "b");
    Res("sampleprojecttemplates/All.xml", "s");
    Res("projecttemplates/Two.xml", "b");
    Res("sampleprojecttemplates/Two.xml", "s");
    Res("sampleprojecttemplates/Sample.xml", "s");
    // "../projecttemplates/All" would lead to an existing All.xml if it were simply joined to a
    // template folder, so its empty result shows that names with path parts are refused, not just
    // that nothing was found.
    const struct
    {
        const char* pszName;
        std::string sExpected;
    } kCases[] = {
        {"All", sUser + "All.xml"}, {"Two", sBundle + "Two.xml"}, {"Sample", sSample + "Sample.xml"}, {"None", ""},
        {"../projecttemplates/All", ""},
    };
    for (const auto& test : kCases)
    {
        std::string sPath;
        EXPECT_EQ(!test.sExpected.empty(), m_manager.FindProjectTemplate(test.pszName, sPath)) << test.pszName;
        EXPECT_EQ(test.sExpected, sPath) << test.pszName;
    }

    std::vector<SProjectTemplateInfo> vTemplates;
    std::string sFolder;
    m_manager.GetBundleProjectTemplatesFolder(sFolder);
    ASSERT_TRUE(m_manager.StoreProjectTemplatesInfo(sFolder, vTemplates));
    m_manager.GetUserProjectTemplatesFolder(sFolder);
    // Called with the same vector, which is appended to and not cleared, so the user's entries
    // follow those of the bundle.
    ASSERT_TRUE(m_manager.StoreProjectTemplatesInfo(sFolder, vTemplates));
    std::vector<std::string> vNames;
    for (const SProjectTemplateInfo& info : vTemplates)
        vNames.push_back(info.sTemplateName);
    // The order within one folder is not fixed, so the bundle's two names are sorted and the last
    // element, the user's "All", stays in place. Sorting everything would hide whether the bundle
    // came first.
    std::sort(vNames.begin(), vNames.end() - 1);
    EXPECT_EQ((std::vector<std::string>{"All", "Two", "All"}), vNames) << "bundle first, the sample never";
}

TEST_F(ProjectTemplatesTest, ListingAndThumbnails)
{
    const std::string sBundleThumbs = m_env.Root() + "res/templates/projectthumbnails/";
    const std::string sUserThumbs = m_env.Root() + m_sUserRel + "projectthumbnails/";
    Res("projectthumbnails/DefaultProjectThumbnail.png", "d");
    Res("projectthumbnails/pic.png", "p");
    Res("projectthumbnails/mine.png", "m");
    UserRes("projectthumbnails/mine.png", "M");
    // A file without the .xml extension is listed too; as it holds no XML, it gets the default
    // picture.
    Res("projecttemplates/readme.txt", "plain text");
    // Just the last extension is cut off, so this template is called "a.b". The hidden file below
    // must not be listed at all.
    Res("projecttemplates/a.b.xml", ProjectTemplate("<thumbnail>pic.png</thumbnail>"));
    Res("projecttemplates/.hidden.xml", ProjectTemplate(""));
    // mine.png exists in both thumbnail folders, and the user's copy has to win.
    Res("projecttemplates/Mine.xml", ProjectTemplate("<thumbnail>mine.png</thumbnail>"));
    Res("projecttemplates/Gone.xml", ProjectTemplate("<thumbnail>gone.png</thumbnail>"));
    // Seen from the thumbnail folder this path leads to a file that exists, so getting the default
    // picture shows that the path form is refused. Root.xml likewise names an existing picture but
    // has the wrong root element.
    Res("projecttemplates/Up.xml", ProjectTemplate("<thumbnail>../projecttemplates/a.b.xml</thumbnail>"));
    Res("projecttemplates/Root.xml", "<?xml version=\"1.0\" ?><other><thumbnail>pic.png</thumbnail></other>");

    std::vector<SProjectTemplateInfo> vTemplates;
    std::string sFolder;
    m_manager.GetBundleProjectTemplatesFolder(sFolder);
    ASSERT_TRUE(m_manager.StoreProjectTemplatesInfo(sFolder, vTemplates));
    // A map makes the comparison independent of the order in which the folder is read.
    std::map<std::string, std::string> mThumbs;
    for (const SProjectTemplateInfo& info : vTemplates)
        mThumbs[info.sTemplateName] = info.sThumbnailPath;
    const std::map<std::string, std::string> kExpected = {
        {"readme", sBundleThumbs + "DefaultProjectThumbnail.png"},
        {"a.b", sBundleThumbs + "pic.png"},
        {"Mine", sUserThumbs + "mine.png"},
        {"Gone", sBundleThumbs + "DefaultProjectThumbnail.png"},
        {"Up", sBundleThumbs + "DefaultProjectThumbnail.png"},
        {"Root", sBundleThumbs + "DefaultProjectThumbnail.png"},
    };
    EXPECT_EQ(kExpected, mThumbs);

    // A user default picture serves templates without their own picture,
    // while a missing picture still falls back to the application's.
    UserRes("projectthumbnails/DefaultProjectThumbnail.png", "D");
    std::string sPicture;
    // readme.txt names no picture and takes the user's default. Gone.xml names one that does not
    // exist and takes the application's default, even though a user default is now there.
    m_manager.GetProjectTemplateThumb(sFolder + "readme.txt", sPicture);
    EXPECT_EQ(sUserThumbs + "DefaultProjectThumbnail.png", sPicture);
    m_manager.GetProjectTemplateThumb(sFolder + "Gone.xml", sPicture);
    EXPECT_EQ(sBundleThumbs + "DefaultProjectThumbnail.png", sPicture);
    EXPECT_FALSE(m_manager.StoreProjectTemplatesInfo(m_env.Root() + "none/", vTemplates));
}

TEST_F(ProjectTemplatesTest, StructureAndComponentsBuildTheProjectFolder)
{
    Res("examplefiles/logo.png", "png");
    Res("examplefiles/site/index.html", "<html>");
    Res("examplefiles/site/css/a.css", "a{}");
    // Text and comments inside the structure are skipped. The folder "img" is not part of it, so
    // the second logo is not copied, yet the components after it still are. A folder component, by
    // contrast, creates its destination, here both copy and copy/of, and an empty destination
    // merges its content into the project folder.
    Res("projecttemplates/Full.xml",
        ProjectTemplate("<structure><css/><images><icons/></images>text<!-- c --></structure><components>" +
                        Component("file", "logo.png", "images/icons") + Component("file", "logo.png", "img") +
                        Component("folder", "site", "") + Component("folder", "site", "copy/of") + "</components>"));
    // The path is passed without its trailing slash here and with one in the other tests; both
    // must work. The test makes neither work/ nor New/ beforehand, so missing parents are created
    // as well.
    ASSERT_TRUE(m_manager.CreateFolderFromTemplate(m_sNew.substr(0, m_sNew.size() - 1), "Full"));
    EXPECT_EQ((std::vector<std::string>{"copy", "copy/of", "copy/of/css", "copy/of/css/a.css", "copy/of/index.html", "css",
                                        "css/a.css", "images", "images/icons", "images/icons/logo.png", "index.html"}),
              FolderTree(m_sNew));
}

TEST_F(ProjectTemplatesTest, TemplateOutcomes)
{
    Res("examplefiles/a.txt", "a");
    Res("projecttemplates/NoRoot.xml", "<?xml version=\"1.0\" ?><other><structure/></other>");
    Res("projecttemplates/Broken.xml", "<loomwrightproject><structure>");
    // A structure element is required even if it is empty: this template fails, while the one
    // below with an empty structure is accepted.
    Res("projecttemplates/NoStructure.xml", ProjectTemplate("<components/>"));
    // The first component is copied, the second names a file that does not exist, and the third
    // goes to a folder that the structure does not make. The result is still true, with a.txt as
    // the whole content.
    Res("projecttemplates/Missing.xml",
        ProjectTemplate("<structure/><components>" + Component("file", "a.txt", "") +
                        Component("file", "none.txt", "") + Component("file", "a.txt", "sub") + "</components>"));
    const struct
    {
        const char* pszTemplate;
        bool bResult;
        std::vector<std::string> vTree;
    } kCases[] = {
        {"NoRoot", false, {}},
        {"Broken", false, {}},
        {"Absent", false, {}},
        {"NoStructure", false, {}},
        {"Missing", true, {"a.txt"}},
    };
    for (const auto& test : kCases)
    {
        // Clears what the previous round left, so that an expected empty tree speaks for this
        // template alone.
        RemoveTree(m_sNew);
        EXPECT_EQ(test.bResult, m_manager.CreateFolderFromTemplate(m_sNew, test.pszTemplate)) << test.pszTemplate;
        EXPECT_EQ(test.vTree, FolderTree(m_sNew)) << test.pszTemplate;
    }
}

TEST_F(ProjectTemplatesTest, HostileComponentsWriteNothingOutsideTheProjectFolder)
{
    Res("examplefiles/a.txt", "a");
    Res("examplefiles/dir/b.txt", "b");
    UserRes("examplefiles/u.txt", "u");
    const std::string sSecret = m_env.WriteFile("secret/s.txt", "s");
    // The climbing paths are counted to hit real places. From examplefiles,
    // "dir/../../../../secret" passes templates and res and ends at the secret folder in the test
    // root; from work/New, "sub/../../../outside" ends at outside in that root. "." and an empty
    // source would name the whole examplefiles folder, and "./x" is refused although it stays
    // inside.
    const struct
    {
        const char* pszCase;
        std::string sComponent;
    } kCases[] = {
        {"parent source", Component("file", "../examplefiles/a.txt", "")},
        {"absolute source", Component("file", sSecret, "")},
        {"climbing source", Component("folder", "dir/../../../../secret", "")},
        {"dot source", Component("folder", ".", "")},
        {"empty source", Component("folder", "", "")},
        {"no source", "<component><destination>x</destination></component>"},
        {"parent destination", Component("file", "a.txt", "..")},
        {"climbing destination", Component("folder", "dir", "sub/../../../outside")},
        {"absolute destination", Component("file", "a.txt", m_env.Root() + "outside")},
        {"dot destination", Component("file", "a.txt", "./x")},
    };
    // Taken after the fixtures are written and before work/ exists. Each round removes work/ again
    // before comparing, so a difference can only come from something written outside the project
    // folder.
    const std::vector<std::string> vBefore = FolderTree(m_env.Root());
    for (const auto& test : kCases)
    {
        RemoveTree(m_sNew);
        // CopyComponents is called directly, so the target folder has to be there already, and
        // mkdir makes one level at a time.
        mkdir((m_env.Root() + "work").c_str(), 0755);
        mkdir(m_sNew.c_str(), 0755);
        TiXmlDocument document;
        // A valid component follows the refused one. If copying went on after the refusal, a.txt
        // would appear in the project folder. The document owns the parsed elements and must
        // outlive the call.
        document.Parse(("<components>" + test.sComponent + Component("file", "a.txt", "") + "</components>").c_str());
        EXPECT_FALSE(m_manager.CopyComponents(document.FirstChildElement(), m_sNew)) << test.pszCase;
        EXPECT_TRUE(FolderTree(m_sNew).empty()) << test.pszCase << ": the copying stops";
        RemoveTree(m_env.Root() + "work");
        EXPECT_EQ(vBefore, FolderTree(m_env.Root())) << test.pszCase;
    }
}

TEST_F(ProjectTemplatesTest, EachComponentReadsItsOwnSourceAndDestination)
{
    Res("examplefiles/a.txt", "a");
    Res("examplefiles/b.txt", "b");
    mkdir((m_env.Root() + "work").c_str(), 0755);
    mkdir(m_sNew.c_str(), 0755);
    // A file component does not create its destination folder, so sub/ is made in advance.
    mkdir((m_sNew + "sub").c_str(), 0755);
    TiXmlDocument document;
    // The second component has no destination. It must go to the project folder itself and not
    // inherit "sub" from the component before it.
    document.Parse(("<components>" + Component("file", "a.txt", "sub") +
                    "<component><source type=\"file\">b.txt</source></component></components>")
                       .c_str());
    EXPECT_TRUE(m_manager.CopyComponents(document.FirstChildElement(), m_sNew));
    EXPECT_EQ((std::vector<std::string>{"b.txt", "sub", "sub/a.txt"}), FolderTree(m_sNew));
}

TEST_F(ProjectTemplatesTest, PluginProjectNamesSkipTakenOnes)
{
    m_manager.CreateFirstInterface();
    // Number 2 is taken by a project in the window and number 3 by a folder on disk, so both kinds
    // of clash are covered.
    m_build.Project(0, "PluginProject2");
    mkdir((m_env.Root() + "plugins").c_str(), 0755);
    mkdir((m_env.Root() + "plugins/PluginProject3").c_str(), 0755);
    std::string sName;
    m_manager.GetPluginProjectName(0, m_env.Root() + "plugins", sName);
    EXPECT_EQ("PluginProject1", sName);
    // The test makes nothing between the two calls, yet 1 is now taken, so the first call itself
    // claims the name it gives. With 2 and 3 also in use, 4 is next.
    m_manager.GetPluginProjectName(0, m_env.Root() + "plugins", sName);
    EXPECT_EQ("PluginProject4", sName);
}

// The templates the program ships, from the build's resources.
class ShippedTemplatesTest : public ProjectTest
{
};

TEST_F(ShippedTemplatesTest, ProjectTemplatesMakeTheirFolders)
{
    const std::string sRoot = m_env.Root() + "work/";
    ASSERT_TRUE(m_manager.CreateFolderFromTemplate(sRoot + "Empty/", "Empty Project"));
    EXPECT_EQ((std::vector<std::string>{"css", "css/style.css", "index.html"}), FolderTree(sRoot + "Empty/"));
    // The tree check above already shows that the file exists, so an empty text here means an
    // empty style sheet.
    EXPECT_EQ("", ReadFileText(sRoot + "Empty/css/style.css"));
    EXPECT_NE(std::string::npos, ReadFileText(sRoot + "Empty/index.html").find("href=\"css/style.css\""));

    ASSERT_TRUE(m_manager.CreateFolderFromTemplate(sRoot + "Site/", "Sample Project"));
    EXPECT_EQ((std::vector<std::string>{"css", "css/style.css", "images", "images/logo.png", "index.html"}),
              FolderTree(sRoot + "Site/"));
    EXPECT_NE(std::string::npos, ReadFileText(sRoot + "Site/index.html").find("<!DOCTYPE html>"));
    std::string sTemplate, sThumb;
    ASSERT_TRUE(m_manager.FindProjectTemplate("Sample Project", sTemplate));
    m_manager.GetProjectTemplateThumb(sTemplate, sThumb);
    // The sample has to show its own picture and not the default one.
    EXPECT_NE(std::string::npos, sThumb.find("SampleProjectThumbnail.png"));
    EXPECT_TRUE(Exists(sThumb));
    std::string sDefault;
    m_manager.GetDefaultProjectThumbnailFile(sDefault);
    EXPECT_TRUE(Exists(sDefault));

    ASSERT_TRUE(m_manager.CreateFolderFromTemplate(sRoot + "Plug/", "Loomwright Plugin"));
    EXPECT_NE(std::string::npos, ReadFileText(sRoot + "Plug/info.json").find("\"User Plugin\""));
    EXPECT_TRUE(Exists(sRoot + "Plug/index.html"));

    // The sample templates are found by name but never listed.
    std::vector<SProjectTemplateInfo> vTemplates;
    std::string sFolder;
    m_manager.GetBundleProjectTemplatesFolder(sFolder);
    ASSERT_TRUE(m_manager.StoreProjectTemplatesInfo(sFolder, vTemplates));
    // Three templates were built by name above, but the listed folder holds just "Empty Project".
    ASSERT_EQ(1u, vTemplates.size());
    EXPECT_EQ("Empty Project", vTemplates[0].sTemplateName);
}

TEST_F(ShippedTemplatesTest, FileTemplatesHaveOneMainTemplateAndWriteFiles)
{
    std::vector<STemplateInfo> vTemplates;
    int iMain = -1;
    std::string sFolder;
    m_manager.GetBundleFileTemplatesFolder(sFolder);
    ASSERT_TRUE(m_manager.StoreFileTemplatesInfo(sFolder, vTemplates, iMain));
    int iMainCount = 0;
    for (const STemplateInfo& info : vTemplates)
    {
        bool bMain = false;
        // Reads the flag from each template file again, independently of iMain, so the count shows
        // that there is one main template and not merely that one was picked.
        EXPECT_TRUE(m_manager.GetFileTemplateMainTemplateFlag(sFolder + info.sTemplateName + ".xml", bMain));
        iMainCount += bMain ? 1 : 0;
        EXPECT_TRUE(info.bDefaultForExtension) << info.sTemplateName;
        // at(0) throws on an empty extension, which fails the test, where operator[] would hand
        // back the terminator.
        EXPECT_EQ('.', info.sExtension.at(0)) << info.sTemplateName;
    }
    EXPECT_EQ(1, iMainCount);
    // iMain is used as an index next, and it stays at -1 when no main template was found, so the
    // test has to stop here in that case.
    ASSERT_GE(iMain, 0);
    EXPECT_EQ(".html", vTemplates[iMain].sExtension);

    m_manager.CreateFirstInterface();
    const std::string sPath = m_env.Root() + "note.txt";
    ASSERT_TRUE(m_manager.CreateFileFromTemplate(0, 0, sPath, "Text File"));
    EXPECT_EQ("", ReadFileText(sPath));
    // An empty text does not by itself prove that there is a file, hence the separate check.
    EXPECT_TRUE(Exists(sPath));
}
} // namespace
