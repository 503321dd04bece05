/*
 * Checks the XML layer that project files rest on: how text survives printing and parsing, how
 * whole documents look, which files load or can be written, and which numbers, paths and names are
 * accepted. Documents are built through ProjectFileFormat, turned into bytes by XmlFile, and then
 * compared with golden files or parsed again. Golden files are read from LW_PROJECT_GOLDEN_DIR,
 * while files made by a test live under the fixture's m_env.
 */
#include "ProjectFileFormat.h"
#include "TestEnvironment.h"
#include "XmlFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <tinyxml.h>
#include <unistd.h>

namespace
{
std::string Golden(const std::string& sName)
{
    return ReadFileText(std::string(LW_PROJECT_GOLDEN_DIR) + "/" + sName);
}

// Sends the text through a whole trip: appended to an element, printed, parsed by TinyXML and read
// with ProjectFileFormat::Text. The result is what a reader of the saved file would get, so it
// differs from sText wherever the parser condenses white space.
std::string PrintedText(const std::string& sText)
{
    TiXmlDocument document;
    // LinkEndChild hands the element to the document, which deletes it, so it must be on the heap
    // and is not freed here.
    TiXmlElement* pRoot = new TiXmlElement("R");
    document.LinkEndChild(pRoot);
    XmlFile::AppendText(pRoot, sText);
    TiXmlDocument readBack;
    readBack.Parse(XmlFile::Print(document).c_str());
    return ProjectFileFormat::Text(readBack.RootElement());
}

struct SRoundTrip
{
    const char* pszText;
    // The answer expected from NeedsCData for this text.
    bool bCData;
};

class XmlFileTest : public IsolatedTest
{
};

TEST_F(XmlFileTest, TextsComeBackAsWritten)
{
    // TinyXML by default condenses runs of white space and trims the ends, so "a  b" written as
    // plain text would come back as "a b"; such texts need CDATA. "&#x41;" needs it too, because
    // TinyXML prints a hex reference unescaped and would read it back as "A". Single inner spaces,
    // the escaped characters and UTF-8 bytes survive as plain text.
    const SRoundTrip cases[] = {
        {"plain", false},
        {"My Site", false},
        {"a  b", true},
        {" leading", true},
        {"trailing ", true},
        {"tab\there", true},
        {"line\nbreak", true},
        {"&<>\"'", false},
        {"caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac", false},
        {"./two  spaces/x.html", true},
        {"&#x41;", true},
        {"", false},
    };
    for (const SRoundTrip& c : cases)
    {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(c.bCData, XmlFile::NeedsCData(c.pszText));
        EXPECT_EQ(c.pszText, PrintedText(c.pszText));
    }
}

TEST_F(XmlFileTest, TextHoldingCDataEndIsPlainText)
{
    // "]]>" would end a CDATA section early, so this text has to be written plain. The price is
    // the usual condensing: its two spaces come back as one.
    EXPECT_FALSE(XmlFile::CanBeCData("a ]]>  b"));
    EXPECT_EQ("a ]]> b", PrintedText("a ]]>  b"));
}

// The arguments of one AppendNode call; an empty pszLink stands for a node without a link.
struct SGoldenNode
{
    int iType;
    const char* pszPath;
    const char* pszLink;
};

// Builds the document in a fixed order, nodes as listed and then the showed section, since the
// golden files are compared as exact text. The section is added even when bShowed is false; the
// flag only decides whether it gets its two entries.
std::string PrintProject(const char* pszName, int iServerID, const char* pszRemote, const char* pszVantry,
                         std::initializer_list<SGoldenNode> nodes, bool bShowed)
{
    TiXmlDocument document;
    TiXmlElement* pTree = ProjectFileFormat::StartDocument(document, pszName, iServerID, pszRemote, pszVantry);
    for (const SGoldenNode& node : nodes)
        ProjectFileFormat::AppendNode(pTree, node.iType, node.pszPath, node.pszLink);
    TiXmlElement* pShowed = ProjectFileFormat::AddShowedSection(document);
    if (bShowed)
    {
        ProjectFileFormat::AppendShowedFile(pShowed, "ShowedFileEditor1", "./index.html", 12, 345);
        ProjectFileFormat::AppendShowedFile(pShowed, "ShowedFileEditor2", "./app.js", 0, 7);
    }
    return XmlFile::Print(document);
}

TEST_F(XmlFileTest, DocumentsPrintAsTheGoldenFiles)
{
    EXPECT_EQ(Golden("example.lwproj"),
              PrintProject("Home", -1, "", "", {{1, "./css/", ""}, {2, "../shared/", ""}, {4, "./index.html", ""}},
                           false));
    // The ampersand in the name makes this case cover escaping as well as the nodes with links.
    EXPECT_EQ(Golden("links.lwproj"), PrintProject("Links & Pages", 3, "/www/site", "https://links.vantry.test/",
                                                   {{3, "../media/", "./assets/"},
                                                    {4, "./index.html", ""},
                                                    {4, "./app.js", ""},
                                                    {6, "../lib/main.css", "./main.css"}},
                                                   true));
    EXPECT_EQ(Golden("empty.lwproj"), PrintProject("Empty", -1, "", "", {}, false));
    EXPECT_EQ(Golden("cdata.lwproj"), PrintProject("Spaced", -1, "", "", {{1, "./two  spaces/", ""}}, false));
}

TEST_F(XmlFileTest, CDataPathReadsBackUnchanged)
{
    TiXmlDocument document;
    std::string sError;
    ASSERT_TRUE(XmlFile::Load(std::string(LW_PROJECT_GOLDEN_DIR) + "/cdata.lwproj", document, sError)) << sError;
    const TiXmlElement* pNode =
        document.RootElement()->FirstChildElement("ProjectTreeFirstLevel")->FirstChildElement("Node");
    // Both spaces must still be there; read as condensed plain text the path would have only one.
    EXPECT_EQ("./two  spaces/", ProjectFileFormat::Text(pNode));
}

TEST_F(XmlFileTest, WriteReplacesTheFileWithThePrintedBytes)
{
    // The file exists beforehand, so the final comparison also shows that nothing of the old
    // content is left.
    const std::string sPath = m_env.WriteFile("p/Home.lwproj", "old");
    TiXmlDocument document;
    ProjectFileFormat::StartDocument(document, "Home", -1, "", "");
    ProjectFileFormat::AddShowedSection(document);
    std::string sError;
    ASSERT_TRUE(XmlFile::Write(document, sPath, sError)) << sError;
    EXPECT_EQ(XmlFile::Print(document), ReadFileText(sPath));
}

TEST_F(XmlFileTest, WriteUnderARegularFileFailsWithAReason)
{
    // A regular file cannot be a directory, so writing below it fails whatever rights the tests
    // run with.
    const std::string sFile = m_env.WriteFile("plain", "x");
    TiXmlDocument document;
    ProjectFileFormat::StartDocument(document, "Home", -1, "", "");
    std::string sError;
    EXPECT_FALSE(XmlFile::Write(document, sFile + "/Home.lwproj", sError));
    EXPECT_FALSE(sError.empty());
    // The failed write must leave the file that stood in the way as it was.
    EXPECT_EQ("x", ReadFileText(sFile));
}

TEST_F(XmlFileTest, LoadRefusesWhatIsNotAWellFormedRegularFile)
{
    // Opening a fifo for reading normally blocks until a writer appears, so a Load that opened it
    // like a regular file would hang here instead of failing.
    const std::string sFifo = m_env.Root() + "fifo";
    ASSERT_EQ(0, mkfifo(sFifo.c_str(), 0600));
    const std::string paths[] = {
        m_env.Root() + "missing.lwproj",
        m_env.WriteFile("empty.lwproj", ""),
        m_env.WriteFile("text.lwproj", "not xml at all"),
        m_env.WriteFile("open.lwproj", "<LoomwrightProject><ProjectInformation>"),
        m_env.Root(),
        sFifo,
    };
    for (const std::string& sPath : paths)
    {
        SCOPED_TRACE(sPath);
        // A fresh document and error for each path, so a reason left by an earlier case cannot
        // satisfy the check.
        TiXmlDocument document;
        std::string sError;
        EXPECT_FALSE(XmlFile::Load(sPath, document, sError));
        EXPECT_FALSE(sError.empty());
    }
}

// The parser recurses once per level: this depth would overflow its stack.
TEST_F(XmlFileTest, ADocumentNestedFarTooDeeplyIsRefusedBeforeParsing)
{
    // Each opening tag gets its closing tag, which leaves the depth as the only ground for
    // refusal.
    std::string sDeep = "<?xml version=\"1.0\" ?>";
    for (int i = 0; i < 200000; ++i)
        sDeep += "<a>";
    for (int i = 0; i < 200000; ++i)
        sDeep += "</a>";
    TiXmlDocument document;
    std::string sError;
    EXPECT_FALSE(XmlFile::Load(m_env.WriteFile("deep.lwproj", sDeep), document, sError));
    // The exact reason matters: it tells the depth check apart from an ordinary parse error.
    EXPECT_EQ("nested too deeply", sError);
}

TEST_F(XmlFileTest, NumbersAreReadWholeAndInRange)
{
    struct SCase
    {
        const char* pszText;
        bool bRead;
        int iValue;
    };
    // The cases sit on both sides of the int limits: 2147483647 is read and 2147483648 is not. The
    // twenty-digit number does not fit 64 bits either, so a check made only after a wider
    // conversion is tested too. " 3" and "12x" are refused although strtol would take a number
    // from both.
    const SCase cases[] = {
        {"0", true, 0},           {"-1", true, -1},          {"+7", true, 7},      {"2147483647", true, 2147483647},
        {"2147483648", false, 0}, {"-2147483649", false, 0}, {"x", false, 0},      {"12x", false, 0},
        {"", false, 0},           {" 3", false, 0},          {"-", false, 0},      {nullptr, false, 0},
        {"99999999999999999999", false, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pszText != nullptr ? c.pszText : "null");
        // Starts at 0, the value the refused cases expect to find afterwards.
        int iValue = 0;
        EXPECT_EQ(c.bRead, ProjectFileFormat::ReadInt(c.pszText, iValue));
        EXPECT_EQ(c.iValue, iValue);
    }
}

TEST_F(XmlFileTest, OnlyTheWrittenRelativeFormsAndSafeNamesPass)
{
    EXPECT_TRUE(ProjectFileFormat::IsWrittenRelativeForm("./a.html"));
    EXPECT_TRUE(ProjectFileFormat::IsWrittenRelativeForm("../shared/"));
    // A path has to begin with "./" or "../" in full: "." and ".." lack the slash, and ".../x"
    // merely starts with dots.
    for (const char* psz : {"/etc/", "a.html", "", ".", "..", ".../x", "~/x"})
        EXPECT_FALSE(ProjectFileFormat::IsWrittenRelativeForm(psz)) << psz;
    EXPECT_TRUE(ProjectFileFormat::IsUsableProjectName("Home"));
    // The empty name passes, while the dot names and names holding a slash, which would point to
    // another directory, do not.
    EXPECT_TRUE(ProjectFileFormat::IsUsableProjectName(""));
    for (const char* psz : {".", "..", "a/b", "/"})
        EXPECT_FALSE(ProjectFileFormat::IsUsableProjectName(psz)) << psz;
}
}
