#include "IconCache.h"

#include <algorithm>
#include <cmath>

namespace
{

const char* const kFolderKey = "FOLDER";
const char* const kInvalidFileKey = "INVALID_FILE";
constexpr double kTintAlpha = 0.2;
constexpr double kTitleFade = 0.8;

// An S × S image with an alpha channel; a transparent square when there is
// no image, so that a row always gets an icon.
wxImage Square(const wxImage& source, int iSize)
{
    wxImage image;
    if (source.IsOk())
    {
        image = source.Copy();
        if (image.GetWidth() != iSize || image.GetHeight() != iSize)
            image.Rescale(iSize, iSize, wxIMAGE_QUALITY_HIGH);
    }
    else
    {
        image.Create(iSize, iSize);
        image.InitAlpha();
        std::fill_n(image.GetAlpha(), iSize * iSize, 0);
        return image;
    }
    if (!image.HasAlpha())
        image.InitAlpha();
    return image;
}

unsigned char Byte(double value) { return static_cast<unsigned char>(std::lround(std::clamp(value, 0.0, 255.0))); }

// Porter-Duff source-over of the source (at the given opacity) onto the
// destination, both the same size.
void SourceOver(wxImage& dst, const wxImage& src, double opacity)
{
    const int count = dst.GetWidth() * dst.GetHeight();
    unsigned char* pDst = dst.GetData();
    unsigned char* pDstAlpha = dst.GetAlpha();
    const unsigned char* pSrc = src.GetData();
    const unsigned char* pSrcAlpha = src.GetAlpha();
    for (int i = 0; i < count; ++i)
    {
        const double sa = pSrcAlpha[i] / 255.0 * opacity;
        const double da = pDstAlpha[i] / 255.0;
        const double oa = sa + da * (1.0 - sa);
        if (oa > 0.0)
            for (int c = 0; c < 3; ++c)
                pDst[3 * i + c] = Byte((pSrc[3 * i + c] * sa + pDst[3 * i + c] * da * (1.0 - sa)) / oa);
        pDstAlpha[i] = Byte(oa * 255.0);
    }
}

// A square of black at 20 % with the base drawn behind it, then cut to the
// base's shape (destination-over, then destination-in with the base).
wxImage Darkened(const wxImage& base)
{
    wxImage image = base.Copy();
    const int count = image.GetWidth() * image.GetHeight();
    unsigned char* pData = image.GetData();
    unsigned char* pAlpha = image.GetAlpha();
    for (int i = 0; i < count; ++i)
    {
        const double ba = pAlpha[i] / 255.0;
        const double oa = kTintAlpha + ba * (1.0 - kTintAlpha);
        for (int c = 0; c < 3; ++c)
            pData[3 * i + c] = Byte(pData[3 * i + c] * ba * (1.0 - kTintAlpha) / oa);
        pAlpha[i] = Byte(oa * ba * 255.0);
    }
    return image;
}

// The base drawn at 80 % onto a transparent square.
wxImage Faded(const wxImage& base)
{
    wxImage image = base.Copy();
    const int count = image.GetWidth() * image.GetHeight();
    unsigned char* pAlpha = image.GetAlpha();
    for (int i = 0; i < count; ++i)
        pAlpha[i] = Byte(pAlpha[i] * kTitleFade);
    return image;
}

} // namespace

IconCache::IconCache(std::unique_ptr<IconProvider> pProvider) : m_pProvider(std::move(pProvider)) {}

SIcons IconCache::MakeSIcons() { return SIcons(); }

std::string IconCache::KeyFor(const wxString& path, bool bFolder, bool bValid)
{
    if (bFolder)
        return kFolderKey;
    if (!bValid)
        return kInvalidFileKey;
    // Every row asks: only the extension is converted.
    const size_t slash = path.rfind('/');
    const size_t start = slash == wxString::npos ? 0 : slash + 1;
    const size_t dot = path.rfind('.');
    // A name that starts with its only dot has no extension; nor has a name
    // without a dot, whatever its folders hold.
    return dot == wxString::npos || dot <= start ? std::string() : path.substr(dot + 1).utf8_string();
}

size_t IconCache::SlotFor(bool bModified, bool bTitle, bool bReference, bool bLink)
{
    size_t slot = 0;
    if (bLink)
        slot = 1;
    else if (bReference)
        slot = 2;
    else if (bTitle)
        slot = 3;
    return bModified ? slot + 4 : slot;
}

wxBitmap IconCache::getCachedIcon(const wxString& path, bool bModified, bool bTitle, bool bReference, bool bLink,
                                  bool bFolder, bool bValid) const
{
    const auto it = m_IconCache.find(KeyFor(path, bFolder, bValid));
    if (it == m_IconCache.end())
        return wxBitmap();
    return it->second.aIcons[SlotFor(bModified, bTitle, bReference, bLink)];
}

void IconCache::storeCachedIcon(const wxString& path, bool bModified, bool bTitle, bool bReference, bool bLink,
                                bool bFolder, bool bValid, const wxBitmap& icon)
{
    auto it = m_IconCache.find(KeyFor(path, bFolder, bValid));
    if (it == m_IconCache.end())
        it = m_IconCache.emplace(KeyFor(path, bFolder, bValid), MakeSIcons()).first;
    it->second.aIcons[SlotFor(bModified, bTitle, bReference, bLink)] = icon;
}

wxBitmap IconCache::iconForPath(const wxString& path, bool bModified, bool bTitle, bool bReference, bool bLink,
                                bool bFolder, bool bValid)
{
    wxBitmap icon = getCachedIcon(path, bModified, bTitle, bReference, bLink, bFolder, bValid);
    if (icon.IsOk())
        return icon;
    // Every missing file shares its entry, so it gets the icon of no type.
    const bool bGeneric = !bFolder && !bValid;
    // A title request shares the link and reference slots, so it builds the
    // tree's picture there: a slot then holds the same icon whoever asks first.
    const bool bTitleVariant = bTitle && !bLink && !bReference;
    icon = wxBitmap(
        Build(BaseIcon(path, bFolder, bGeneric, 16), {bModified, bTitleVariant, bReference, bLink, bFolder}, 16));
    storeCachedIcon(path, bModified, bTitle, bReference, bLink, bFolder, bValid, icon);
    return icon;
}

wxBitmap IconCache::buildIcon(const wxString& path, bool bModified, bool bTitle, bool bReference, bool bLink,
                              bool bFolder)
{
    return wxBitmap(Build(BaseIcon(path, bFolder, false, 16), {bModified, bTitle, bReference, bLink, bFolder}, 16));
}

wxBitmap IconCache::buildIcon32(const wxString& path, bool bModified, bool bTitle, bool bReference, bool bLink,
                                bool bFolder)
{
    return wxBitmap(Build(BaseIcon(path, bFolder, false, 32), {bModified, bTitle, bReference, bLink, bFolder}, 32));
}

wxImage IconCache::BaseIcon(const wxString& path, bool bFolder, bool bGeneric, int iSize)
{
    if (!m_pProvider)
        return Square(wxImage(), iSize);
    if (bFolder)
        return Square(m_pProvider->folderIcon(iSize), iSize);
    return Square(bGeneric ? m_pProvider->genericFileIcon(iSize) : m_pProvider->fileIcon(path, iSize), iSize);
}

wxImage IconCache::Build(const wxImage& base, const SMarks& marks, int iSize)
{
    const std::string suffix = iSize == 32 ? "_32.png" : "_16.png";
    // A mark whose picture is missing is left out.
    const auto drawMark = [this, &suffix, iSize](wxImage& onto, const char* pName) {
        const wxImage mark = m_pProvider ? m_pProvider->overlay(pName + suffix) : wxImage();
        if (mark.IsOk())
            SourceOver(onto, Square(mark, iSize), 1.0);
    };
    wxImage image = base.Copy();
    if (marks.bLink)
        drawMark(image, "arrow_reference");
    if (marks.bModified)
        image = marks.bTitle ? Faded(image) : Darkened(image);
    if (marks.bReference)
        drawMark(image, "link_bullet");
    return image;
}
