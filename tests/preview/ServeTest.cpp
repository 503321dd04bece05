/*
 * Checks which addresses the preview answers and with what. An address is first turned into a
 * path, and one that is malformed or names another host ends there. The path is then judged
 * against the page it is asked for from and against the files of the model, and the answer is
 * either text held in memory or the path of a file on disk. The tests go through the same stages:
 * encoding and decoding alone, the type by extension, then whole requests against a small tree of
 * files, and at last random addresses put together from awkward pieces.
 */
#include "PreviewFixture.h"
#include "SpecialProtocol.h"

#include "Paths/Paths.h"

#include <random>
#include <unistd.h>

namespace
{
// Each byte is encoded on its own, so the two UTF-8 bytes of one letter become %C3%A9. The
// characters ?, # and % must be encoded as well: bare, the first two would end the path and the
// third would start an escape. Decoding has to give back the very same bytes.
TEST(AddressTest, PageAddressEncodesEverythingButUnreservedBytesAndSlashes)
{
    EXPECT_EQ("lwpreview", SpecialProtocol::Scheme());
    EXPECT_EQ("lwpreview://preview/Sites/demo/index.html", SpecialProtocol::PageAddress("/Sites/demo/index.html"));
    EXPECT_EQ("lwpreview://preview/a%20b/%C3%A9%3F%23%25.html", SpecialProtocol::PageAddress("/a b/\xC3\xA9?#%.html"));
    std::string sPath;
    ASSERT_TRUE(SpecialProtocol::PathOfAddress(SpecialProtocol::PageAddress("/a b/\xC3\xA9?#%.html"), sPath));
    EXPECT_EQ("/a b/\xC3\xA9?#%.html", sPath);
}

TEST(AddressTest, OnlyOurHostAndCleanPathsHaveAPath)
{
    struct SRow
    {
        std::string sUrl;
        std::string sPath; // empty: refused
    };
    // Scheme and host are matched without regard to case, and query and fragment are cut off
    // before the path is decoded. Dot segments are looked for after decoding, so %2E%2e%2Fetc is
    // refused like ../etc. Only a whole segment of one or two dots counts: ..b and c. are ordinary
    // names. An escape that is cut short or isn't hexadecimal refuses the address instead of being
    // taken literally. A NUL is refused both raw and encoded, and the raw one needs the string's
    // explicit length to get past the literal's first NUL.
    const std::vector<SRow> vRows = {
        {"lwpreview://preview/a/b.css", "/a/b.css"},
        {"LWPREVIEW://Preview/a/b.css?x=1#top", "/a/b.css"},
        {"lwpreview://preview/a/%E2%82%AC.css", "/a/\xE2\x82\xAC.css"},
        {"lwpreview://preview/a/..b/c.", "/a/..b/c."},
        {"http://preview/a/b.css", ""},
        {"file:///etc/passwd", ""},
        {"lwpreview://evil/a/b.css", ""},
        {"lwpreview://preview.evil/a/b.css", ""},
        {"lwpreview:/preview/a/b.css", ""},
        {"lwpreview://preview", ""},
        {"lwpreview://preview/", ""},
        {"lwpreview://preview/?/etc/passwd", ""},
        {"lwpreview://preview/a/../etc/passwd", ""},
        {"lwpreview://preview/a/%2e%2e/etc/passwd", ""},
        {"lwpreview://preview/a/%2E%2e%2Fetc/passwd", ""},
        {"lwpreview://preview/a/./b.css", ""},
        {"lwpreview://preview/a/.", ""},
        {"lwpreview://preview/a/b%00.css", ""},
        {std::string("lwpreview://preview/a/b\0.css", 29), ""},
        {"lwpreview://preview/a/b%2", ""},
        {"lwpreview://preview/a/b%zz", ""},
        {"", ""},
        {"lwpreview://preview/" + std::string(100000, 'a'), "/" + std::string(100000, 'a')},
    };
    for (const SRow& row : vRows)
    {
        // A refusal must leave the caller's string as it was, so the text set here has to survive.
        std::string sPath = "unchanged";
        // The message is cut to 60 characters because one address is over 100000 long.
        EXPECT_EQ(!row.sPath.empty(), SpecialProtocol::PathOfAddress(row.sUrl, sPath)) << row.sUrl.substr(0, 60);
        EXPECT_EQ(row.sPath.empty() ? "unchanged" : row.sPath, sPath) << row.sUrl.substr(0, 60);
    }
}

TEST(AddressTest, MimeTypeByExtension)
{
    struct SRow
    {
        const char* pPath;
        const char* pType;
    };
    // The extension is compared without regard to case and taken from the last segment only: in
    // /a.d/file the dot belongs to the folder, so the file counts as having none. Unknown and
    // absent extensions share the general binary type.
    const std::vector<SRow> vRows = {
        {"/a.html", "text/html"},
        {"/a.HTM", "text/html"},
        {"/a.xhtml", "text/html"},
        {"/a.php", "text/html"},
        {"/a.css", "text/css"},
        {"/a.js", "text/javascript"},
        {"/a.mjs", "text/javascript"},
        {"/a.json", "application/json"},
        {"/a.xml", "application/xml"},
        {"/a.svg", "image/svg+xml"},
        {"/a.pdf", "application/pdf"},
        {"/a.txt", "text/plain"},
        {"/a.png", "image/png"},
        {"/a.JPG", "image/jpeg"},
        {"/a.jpeg", "image/jpeg"},
        {"/a.gif", "image/gif"},
        {"/a.webp", "image/webp"},
        {"/a.ico", "image/x-icon"},
        {"/a.bmp", "image/bmp"},
        {"/a.woff", "font/woff"},
        {"/a.woff2", "font/woff2"},
        {"/a.ttf", "font/ttf"},
        {"/a.otf", "font/otf"},
        {"/a.mp4", "video/mp4"},
        {"/a.webm", "video/webm"},
        {"/a.mp3", "audio/mpeg"},
        {"/a.ogg", "audio/ogg"},
        {"/a.wav", "audio/wav"},
        {"/a.exe", "application/octet-stream"},
        {"/a.d/file", "application/octet-stream"},
        {"/noext", "application/octet-stream"},
    };
    for (const SRow& row : vRows)
        EXPECT_EQ(row.pType, SpecialProtocol::MimeTypeOf(row.pPath)) << row.pPath;
}

class ServeTest : public PreviewTest
{
protected:
    // The two parts are joined without a slash between them, so sRelative must not begin with one.
    std::string Url(const std::string& sRelative) { return SpecialProtocol::PageAddress(m_env.Root() + sRelative); }
};

TEST_F(ServeTest, OnlyThePageModelFilesAndFilesBesideThePageAreServed)
{
    const std::string sRoot = m_env.Root();
    // FileWith makes a file that the model knows, while WriteFile below only puts one on disk. The
    // difference matters to the rows: a file of the model is served wherever it lies, the others
    // only from the folder of the page or below it.
    const int iPage = FileWith("site/index.html", "<p>saved</p>");
    const int iSheet = FileWith("site/style.css", "a { }");
    const int iOtherPage = FileWith("b/site/index.html", "<p>b</p>");
    m_env.WriteFile("site/index.html.bak", "old");
    m_env.WriteFile("site/img/logo.png", "PNG");
    m_env.WriteFile("site/.git/config", "[core]");
    m_env.WriteFile("site/.hidden.css", "h { }");
    m_env.WriteFile("loose/page.html", "<p>loose</p>");
    m_env.WriteFile("loose/side.css", "s { }");
    m_env.WriteFile("secret.txt", "secret");
    m_env.WriteFile("site/sub/.x/deep.css", "d { }");
    // Both links have names inside the folder of the page that asks, but their targets lie outside
    // it. Judging the path as written would let them through, so the rows that use them hold only
    // if links are resolved before the folder is compared.
    ASSERT_EQ(0, symlink((sRoot + "secret.txt").c_str(), (sRoot + "loose/link.css").c_str()));
    ASSERT_EQ(0, symlink((sRoot + "loose").c_str(), (sRoot + "site/looselink").c_str()));
    // These edits exist in the editor only. The page and the sheet must therefore come back as
    // text, with a charset and no disk path.
    Edit(iPage, "<p autofocus>\xC3\xA9</p>");
    Edit(iSheet, "b { \xC3\xA9 }");
    m_preview.RenderDocument(iPage, PathOf(iPage), "<p autofocus>\xC3\xA9</p>");
    const std::string sPage = PathOf(iPage);
    const std::string sLoose = sRoot + "loose/page.html";
    // The served page differs from the rendered text in two ways: the autofocus attribute is gone
    // and the element has got its number.
    const std::string sPageBody = "<p qbId=\"1\">\xC3\xA9</p>";
    std::string sIcon;
    ASSERT_TRUE(Paths::GetResourcesFolder(sIcon));
    // This image lies in the program's resources, outside the folder of any page here, and is
    // served all the same.
    sIcon += "preview/delete_grey_red_18.png";

    struct SRow
    {
        const char* pName;
        std::string sUrl;
        // Path of the page that the request comes from; its folder decides which files on disk may
        // be served.
        std::string sBase;
        EPR_Answer eAnswer;
        const char* pType;
        const char* pCharset;
        std::string sBody;
        std::string sDiskPath;
    };
    // Three rows guard the comparison with the page's own path: another case still gives the page,
    // while a longer path with the same ending and a name that only begins like it give their own
    // files from disk. A file that is absent beside the page is reported as not found, but hidden
    // names, folders and everything outside are refused. The edit bar image and the loose sheet
    // show the two ways to be served without being in the model.
    const std::vector<SRow> vRows = {
        {"page, modified", Url("site/index.html"), sPage, EPR_Served, "text/html", "utf-8", sPageBody, ""},
        {"page, other case", Url("site/INDEX.html"), sPage, EPR_Served, "text/html", "utf-8", sPageBody, ""},
        {"sheet modified in the editor", Url("site/style.css"), sPage, EPR_Served, "text/css", "utf-8", "b { \xC3\xA9 }", ""},
        {"image on disk", Url("site/img/logo.png"), sPage, EPR_Served, "image/png", "", "", sRoot + "site/img/logo.png"},
        {"page ending another path", Url("b/site/index.html"), sPage, EPR_Served, "text/html", "", "", PathOf(iOtherPage)},
        {"page name with more after it", Url("site/index.html.bak"), sPage, EPR_Served, "application/octet-stream", "", "",
         sRoot + "site/index.html.bak"},
        {"sibling of a page without project", Url("loose/side.css"), sLoose, EPR_Served, "text/css", "", "",
         sRoot + "loose/side.css"},
        {"edit bar image", SpecialProtocol::PageAddress(sIcon), sPage, EPR_Served, "image/png", "", "", sIcon},
        {"missing", Url("site/missing.css"), sPage, EPR_NotFound, "", "", "", ""},
        {"repository file", Url("site/.git/config"), sPage, EPR_Refused, "", "", "", ""},
        {"hidden file", Url("site/.hidden.css"), sPage, EPR_Refused, "", "", "", ""},
        {"hidden folder below", Url("site/sub/.x/deep.css"), sPage, EPR_Refused, "", "", "", ""},
        {"link leaving the folder", Url("loose/link.css"), sLoose, EPR_Refused, "", "", "", ""},
        {"folder link leaving the folder", Url("site/looselink/side.css"), sPage, EPR_Refused, "", "", "", ""},
        {"outside file", SpecialProtocol::PageAddress("/etc/passwd"), sPage, EPR_Refused, "", "", "", ""},
        {"outside with no page", SpecialProtocol::PageAddress("/etc/passwd"), "", EPR_Refused, "", "", "", ""},
        {"folder", Url("site/img"), sPage, EPR_Refused, "", "", "", ""},
        {"other host", "lwpreview://evil" + sRoot + "site/style.css", sPage, EPR_Refused, "", "", "", ""},
        {"encoded dots", Url("site/") + "%2e%2e/secret.txt", sPage, EPR_Refused, "", "", "", ""},
        {"encoded NUL", Url("site/style.css") + "%00", sPage, EPR_Refused, "", "", "", ""},
        {"root", "lwpreview://preview/", sPage, EPR_Refused, "", "", "", ""},
    };
    for (const SRow& row : vRows)
    {
        const SPreviewResponse response = SpecialProtocol::Serve(row.sUrl, row.sBase, *m_pPreviewNeighbours);
        // All five fields are compared in every row, so a refused or missing file must also come
        // without type, text or path.
        EXPECT_EQ(row.eAnswer, response.eAnswer) << row.pName;
        EXPECT_EQ(row.pType, response.sMimeType) << row.pName;
        EXPECT_EQ(row.pCharset, response.sCharset) << row.pName;
        EXPECT_EQ(row.sBody, response.sBody) << row.pName;
        EXPECT_EQ(row.sDiskPath, response.sDiskPath) << row.pName;
    }
}

// Numbers follow the order of the opening tags and start again at 1 for each request. If numbering
// changed the stored text or went on from the last value, the second answer would differ from the
// first.
TEST_F(ServeTest, PageIsNumberedFromOneOnEveryServe)
{
    const int iPage = FileWith("site/index.html", "<div><p>a</p></div>");
    m_preview.RenderDocument(iPage, PathOf(iPage), "<div><p>a</p></div>");
    const std::string sUrl = SpecialProtocol::PageAddress(PathOf(iPage));
    const SPreviewResponse first = SpecialProtocol::Serve(sUrl, PathOf(iPage), *m_pPreviewNeighbours);
    const SPreviewResponse second = SpecialProtocol::Serve(sUrl, PathOf(iPage), *m_pPreviewNeighbours);
    EXPECT_EQ("<div qbId=\"1\"><p qbId=\"2\">a</p></div>", first.sBody);
    EXPECT_EQ(first.sBody, second.sBody);
}

TEST_F(ServeTest, SavedStyleSheetComesFromDisk)
{
    const int iSheet = FileWith("site/style.css", "a { }");
    // The empty base means that no page asks; the sheet is served because the model knows it. As
    // it has no unsaved edit, the answer names the file and leaves the body empty.
    const SPreviewResponse response = SpecialProtocol::Serve(Url("site/style.css"), "", *m_pPreviewNeighbours);
    EXPECT_EQ(EPR_Served, response.eAnswer);
    EXPECT_EQ(PathOf(iSheet), response.sDiskPath);
    EXPECT_EQ("", response.sBody);
}
TEST_F(ServeTest, AddressesMadeOfHostileFragmentsNeverReachOutsideTheRule)
{
    const int iPage = FileWith("site/index.html", "<p>page</p>");
    const int iSheet = FileWith("site/style.css", "a { }");
    // This file and secret.txt below exist so that an address that wrongly reaches them would be
    // served, and noticed, rather than just not found.
    m_env.WriteFile("site/.git/config", "[core]");
    m_env.WriteFile("site/img/logo.png", "PNG");
    m_env.WriteFile("secret.txt", "secret");
    m_preview.RenderDocument(iPage, PathOf(iPage), "<p>page</p>");
    const std::string sSite = m_env.Root() + "site/";
    // The pieces can form good addresses too: the first one, the site folder, img, a slash and
    // logo.png together name the image. Adding or moving a piece changes which addresses all
    // rounds produce.
    const std::vector<std::string> vFragments = {"lwpreview://preview",
                                                 "lwpreview://",
                                                 "LWPREVIEW://PREVIEW",
                                                 "http://preview",
                                                 "/",
                                                 "//",
                                                 sSite,
                                                 m_env.Root(),
                                                 "..",
                                                 ".",
                                                 "%2e",
                                                 "%2E%2e",
                                                 "%2f",
                                                 "%00",
                                                 "%",
                                                 "%zz",
                                                 ".git",
                                                 "config",
                                                 "img",
                                                 "logo.png",
                                                 "style.css",
                                                 "index.html",
                                                 "secret.txt",
                                                 "etc/passwd",
                                                 "?",
                                                 "#",
                                                 "\\",
                                                 std::string(1, '\0'),
                                                 "\xC3\xA9",
                                                 " "};
    // The fixed seed makes each run try the same addresses, so a failure can be repeated. The
    // standard prescribes this generator's numbers, and taking the remainder keeps the choice the
    // same across libraries, which a distribution object would not.
    std::mt19937 random(28);
    for (int i = 0; i < 3000; ++i)
    {
        std::string sUrl;
        // One to eight pieces.
        const int iParts = 1 + static_cast<int>(random() % 8);
        for (int j = 0; j < iParts; ++j)
            sUrl += vFragments[random() % vFragments.size()];
        const SPreviewResponse response = SpecialProtocol::Serve(sUrl, PathOf(iPage), *m_pPreviewNeighbours);
        // Refused and not found are both acceptable here; only what is handed out gets judged.
        if (response.eAnswer != EPR_Served)
            continue;
        const std::string& sDisk = response.sDiskPath;
        // An empty disk path means text from memory. Otherwise just the two harmless files may
        // appear, the sheet being unedited and so read from disk.
        const bool bAllowed = sDisk.empty() || sDisk == PathOf(iSheet) || sDisk == sSite + "img/logo.png";
        EXPECT_TRUE(bAllowed) << sUrl << " served " << sDisk;
    }
}
} // namespace
