// Row icons: which entry and slot a request uses, what the marks do to the
// pixels, and the desktop's icons through the real provider.
#include "ContentType/ContentType.h"
#include "GuiTest.h"
#include "IconCache.h"

#include <gtest/gtest.h>

#include <wx/image.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace
{

// The channels are int so that Near prints them as numbers; unsigned char would be streamed as
// characters.
struct SRgba
{
    int r, g, b, a;
};

wxImage Solid(int iSize, SRgba colour)
{
    wxImage image(iSize, iSize);
    // SetAlpha needs an alpha channel to exist, and a new wxImage has none.
    image.InitAlpha();
    for (int y = 0; y < iSize; ++y)
        for (int x = 0; x < iSize; ++x)
        {
            image.SetRGB(x, y, static_cast<unsigned char>(colour.r), static_cast<unsigned char>(colour.g),
                         static_cast<unsigned char>(colour.b));
            image.SetAlpha(x, y, static_cast<unsigned char>(colour.a));
        }
    return image;
}

// An overlay: an opaque corner block on a transparent square.
wxImage Corner(int iSize, SRgba colour, bool bRight)
{
    wxImage image = Solid(iSize, {0, 0, 0, 0});
    // A quarter of the side: at 16 pixels the block covers 4 columns and rows 12 to 15, at 32
    // pixels 8 columns and rows 24 to 31. The centre stays free, so the tests can read the base
    // icon there and the mark in the corner.
    const int iBlock = iSize / 4;
    for (int y = iSize - iBlock; y < iSize; ++y)
        for (int x = 0; x < iBlock; ++x)
        {
            // Mirrors the column for the right-hand block: at 16 pixels, x 0 to 3 becomes 15 to
            // 12.
            const int iX = bRight ? iSize - 1 - x : x;
            image.SetRGB(iX, y, static_cast<unsigned char>(colour.r), static_cast<unsigned char>(colour.g),
                         static_cast<unsigned char>(colour.b));
            image.SetAlpha(iX, y, 255);
        }
    return image;
}

// The colours differ clearly from each other, so one pixel tells which picture was drawn. The
// arrow is white so that darkening shows on it.
const SRgba kHtml{200, 100, 50, 255};
const SRgba kFolder{50, 150, 250, 255};
const SRgba kGeneric{120, 120, 120, 255};
const SRgba kArrow{255, 255, 255, 255};
const SRgba kBullet{0, 0, 255, 255};

// Solid squares for every type and small solid marks; notes what is asked.
class FakeProvider : public IconProvider
{
public:
    wxImage fileIcon(const wxString& path, int iSize) override
    {
        // The length of this list shows whether a request was answered from the cache. Requests
        // for the generic and the folder icon are not recorded.
        m_Files.push_back(path.utf8_string());
        return Solid(iSize, kHtml);
    }
    wxImage genericFileIcon(int iSize) override { return Solid(iSize, kGeneric); }
    wxImage folderIcon(int iSize) override { return Solid(iSize, kFolder); }
    wxImage overlay(const std::string& name) override
    {
        // Noted before the early return, so a request for a missing picture is recorded as well.
        m_Overlays.push_back(name);
        if (m_bNoOverlays)
            return wxImage();
        // The size comes from the file name alone: "arrow_reference_32.png" gives 32, a name
        // without "_32" gives 16.
        const int iSize = name.find("_32") != std::string::npos ? 32 : 16;
        // rfind with position 0 tests for a prefix. The arrow goes into the left corner and every
        // other mark into the right one, so the two don't cover each other.
        return name.rfind("arrow_reference", 0) == 0 ? Corner(iSize, kArrow, false) : Corner(iSize, kBullet, true);
    }
    std::vector<std::string> m_Files;
    std::vector<std::string> m_Overlays;
    bool m_bNoOverlays = false;
};

SRgba PixelAt(const wxBitmap& bitmap, int x, int y)
{
    const wxImage image = bitmap.ConvertToImage();
    // A bitmap may come back without an alpha channel, which means fully opaque.
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y), image.HasAlpha() ? image.GetAlpha(x, y) : 255};
}

::testing::AssertionResult Near(SRgba seen, SRgba want)
{
    const int iDiff = std::max({std::abs(seen.r - want.r), std::abs(seen.g - want.g), std::abs(seen.b - want.b),
                                std::abs(seen.a - want.a)});
    // Two steps per channel leave room for rounding when colours are scaled, blended and converted
    // to a bitmap and back.
    if (iDiff <= 2)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "seen (" << seen.r << "," << seen.g << "," << seen.b << "," << seen.a
                                         << ") want (" << want.r << "," << want.g << "," << want.b << ","
                                         << want.a << ")";
}

SRgba Scaled(SRgba colour, double factor)
{
    // The cast truncates, so 0.5 is added to round. kHtml at 0.8 becomes 160, 80, 40; alpha is
    // left as it is.
    return {static_cast<int>(colour.r * factor + 0.5), static_cast<int>(colour.g * factor + 0.5),
            static_cast<int>(colour.b * factor + 0.5), colour.a};
}

} // namespace

class IconCacheTest : public GuiTest
{
protected:
    IconCacheTest() : m_pProvider(new FakeProvider), m_cache(std::unique_ptr<IconProvider>(m_pProvider)) {}

    wxBitmap Icon(const std::string& path, bool bModified, bool bTitle, bool bReference, bool bLink,
                  bool bFolder = false, bool bValid = true)
    {
        return m_cache.iconForPath(wxString::FromUTF8(path), bModified, bTitle, bReference, bLink, bFolder, bValid);
    }

    // The cache owns the provider, and this pointer just looks into it. It must stay declared
    // before m_cache, because members are initialised in declaration order and m_cache is built
    // from it.
    FakeProvider* m_pProvider;
    IconCache m_cache;
};

TEST_F(IconCacheTest, KeysAndSlotsDecideWhichRequestsShareAnIcon)
{
    struct SCase
    {
        const char* pPath;
        bool bFolder, bValid;
        const char* pKey;
    };
    // The key is what follows the last dot of the last path part, with its case kept. A leading
    // dot doesn't count (.htaccess gives ""), nor does a dot in a directory name (/site.d/README
    // gives ""). A folder is FOLDER even when it is missing; the invalid key is for files.
    const SCase cases[] = {
        {"/site/a.html", false, true, "html"},        {"/site/Makefile", false, true, ""},
        {"/site/.htaccess", false, true, ""},         {"/site/a.tar.gz", false, true, "gz"},
        {"/site/gone.css", false, false, "INVALID_FILE"}, {"/site/gone", true, false, "FOLDER"},
        {"/site/css", true, true, "FOLDER"},           {"/site.d/README", false, true, ""},
        {"/site.d/.profile", false, true, ""},        {"r\u00e9sum\u00e9.Caf\u00e9", false, true, "Caf\u00e9"},
        {"/", false, true, ""},                       {"plain", false, true, ""},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(IconCache::KeyFor(wxString::FromUTF8(c.pPath), c.bFolder, c.bValid), c.pKey) << c.pPath;

    // Same extension, same bitmap data; the empty extension is a key too.
    const wxBitmap html = Icon("/site/a.html", false, false, false, false);
    // wxBitmap is reference counted, so equal ref data means the very same cached bitmap, not
    // another one drawn alike.
    EXPECT_EQ(Icon("/other/b.html", false, false, false, false).GetRefData(), html.GetRefData());
    const wxBitmap makefile = Icon("/site/Makefile", false, false, false, false);
    // README was never requested before; it is found because it shares the empty key with
    // Makefile.
    EXPECT_EQ(m_cache.getCachedIcon("/x/README", false, false, false, false, false, true).GetRefData(),
              makefile.GetRefData());
    // Two lookups for four requests: b.html and README were answered from the cache.
    EXPECT_EQ(m_pProvider->m_Files, (std::vector<std::string>{"/site/a.html", "/site/Makefile"}));

    // Every missing file shares the icon of no type; a missing folder is a folder.
    const wxBitmap missing = Icon("/site/gone.css", false, false, false, false, false, false);
    EXPECT_EQ(Icon("/site/gone.js", false, false, false, false, false, false).GetRefData(), missing.GetRefData());
    EXPECT_TRUE(Near(PixelAt(missing, 8, 8), kGeneric));
    EXPECT_TRUE(Near(PixelAt(Icon("/site/gone", false, false, false, false, true, false), 8, 8), kFolder));

    // A title request for an unmodified link gets the tree's link icon, and the
    // modified flag picks its own slot.
    const wxBitmap link = Icon("/site/l.html", false, false, false, true);
    EXPECT_EQ(Icon("/site/l.html", false, true, false, true).GetRefData(), link.GetRefData());
    EXPECT_NE(Icon("/site/l.html", true, false, false, true).GetRefData(), link.GetRefData());
    // The html entry exists, but no modified reference was built for it yet. A pure cache lookup
    // then returns an invalid bitmap instead of building one.
    EXPECT_FALSE(m_cache.getCachedIcon("/site/l.html", true, false, true, false, false, true).IsOk());
    // The slot numbers themselves are pinned here, so renumbering the slots fails this test.
    EXPECT_EQ(IconCache::SlotFor(true, true, false, false), 7u);
    EXPECT_EQ(IconCache::SlotFor(false, true, true, false), 2u);
}

TEST_F(IconCacheTest, MarksAreCompositedAsTheVariantsSay)
{
    // The last row of a 16-pixel icon, inside both corner blocks.
    const int iBottom = 15;
    // Plain: the base; modified: darkened to 80 % with the base's alpha;
    // the modified title icon: the base at 80 % alpha.
    EXPECT_TRUE(Near(PixelAt(Icon("/s/a.html", false, false, false, false), 8, 8), kHtml));
    EXPECT_TRUE(Near(PixelAt(Icon("/s/a.html", true, false, false, false), 8, 8), Scaled(kHtml, 0.8)));
    // The colours stay as they are and alpha drops from 255 to 204, whereas darkening changes the
    // colours and keeps alpha.
    EXPECT_TRUE(Near(PixelAt(Icon("/s/a.html", true, true, false, false), 8, 8), {kHtml.r, kHtml.g, kHtml.b, 204}));
    // An unmodified title icon is the plain one.
    EXPECT_TRUE(Near(PixelAt(Icon("/s/a.html", false, true, false, false), 8, 8), kHtml));

    // A modified reference: darkened, with the bullet on top undarkened.
    const wxBitmap reference = Icon("/s/r.html", true, false, true, false);
    EXPECT_TRUE(Near(PixelAt(reference, 8, 8), Scaled(kHtml, 0.8)));
    // Shows the order of the steps: if the bullet were drawn before darkening, its blue would be
    // 204 instead of 255.
    EXPECT_TRUE(Near(PixelAt(reference, 15, iBottom), kBullet));
    // A modified link: the arrow is darkened together with the icon.
    const wxBitmap link = Icon("/s/l.html", true, false, false, true);
    // White at 80 % is 204 per channel, so the arrow has to be drawn before the icon is darkened.
    EXPECT_TRUE(Near(PixelAt(link, 0, iBottom), Scaled(kArrow, 0.8)));
    EXPECT_TRUE(Near(PixelAt(Icon("/s/l.html", false, false, false, true), 0, iBottom), kArrow));
}

TEST_F(IconCacheTest, ThirtyTwoPixelIconsUseTheirOwnMarksAndAreNeverCached)
{
    // Reference and link together, so both marks are requested and each lands in its own bottom
    // corner.
    const wxBitmap first = m_cache.buildIcon32("/s/a.html", false, false, true, true, false);
    EXPECT_EQ(first.GetWidth(), 32);
    EXPECT_TRUE(Near(PixelAt(first, 31, 31), kBullet));
    EXPECT_TRUE(Near(PixelAt(first, 0, 31), kArrow));
    EXPECT_EQ(m_pProvider->m_Overlays, (std::vector<std::string>{"arrow_reference_32.png", "link_bullet_32.png"}));
    m_cache.buildIcon32("/s/a.html", false, false, true, true, false);
    // The provider was asked for the file icon both times, so the second build did not reuse the
    // first.
    EXPECT_EQ(m_pProvider->m_Files.size(), 2u);
    // The 32-pixel icon has not ended up among the cached row icons either.
    EXPECT_FALSE(m_cache.getCachedIcon("/s/a.html", false, false, true, true, false, true).IsOk());
}

TEST_F(IconCacheTest, MissingMarkPicturesLeaveTheMarkOut)
{
    m_pProvider->m_bNoOverlays = true;
    // Modified, reference and link at once: without pictures the icon is still valid and still
    // darkened, and the corner where the bullet would be shows the base.
    const wxBitmap icon = Icon("/s/a.html", true, false, true, true);
    ASSERT_TRUE(icon.IsOk());
    EXPECT_TRUE(Near(PixelAt(icon, 15, 15), Scaled(kHtml, 0.8)));
}

// The real desktop: the shared MIME database and the Adwaita and hicolor
// themes that GTK itself needs.
TEST(ThemeIconProviderTest, FilesAndFoldersGetTheThemesIconsForTheirTypes)
{
    // The paths need not exist: the type follows from the name and the folder flag.
    EXPECT_EQ(ContentType::ForPath("/nowhere/index.html", false), "text/html");
    EXPECT_EQ(ContentType::ForPath("/nowhere", true), "inode/directory");
    const std::vector<std::string> names = ContentType::IconNames("text/html");
    EXPECT_NE(std::find(names.begin(), names.end(), "text-html"), names.end());

    ThemeIconProvider provider;
    const wxImage html = provider.fileIcon("/nowhere/index.html", 16);
    const wxImage folder = provider.folderIcon(16);
    const wxImage generic = provider.genericFileIcon(16);
    // An extension with no known type has to end up with the generic icon, which is compared
    // below.
    const wxImage madeUp = provider.fileIcon("/nowhere/data.zq7xv", 16);
    for (const wxImage* pImage : {&html, &folder, &generic, &madeUp})
    {
        ASSERT_TRUE(pImage->IsOk());
        EXPECT_EQ(pImage->GetSize(), wxSize(16, 16));
    }
    const auto same = [](const wxImage& a, const wxImage& b) {
        // Compares the 768 RGB bytes of a 16 by 16 image and leaves alpha out. Both images must
        // have that size, or the read runs past their data.
        return std::equal(a.GetData(), a.GetData() + 16 * 16 * 3, b.GetData());
    };
    EXPECT_TRUE(same(madeUp, generic));
    EXPECT_FALSE(same(html, generic));
    EXPECT_FALSE(same(folder, generic));

    // The cache over the real provider: the overlays are the program's pictures.
    IconCache cache(std::make_unique<ThemeIconProvider>());
    const wxBitmap plain = cache.iconForPath("/nowhere/index.html", false, false, false, false, false, true);
    const wxBitmap reference = cache.iconForPath("/nowhere/index.html", false, false, true, false, false, true);
    EXPECT_EQ(plain.GetSize(), wxSize(16, 16));
    // The two requests differ in the reference flag alone, so equal pixels would mean that the
    // bullet picture was not found or not drawn.
    EXPECT_FALSE(same(plain.ConvertToImage(), reference.ConvertToImage()));
}
