#pragma once

#include "IconProvider.h"
#include "IconSource.h"

#include <wx/bitmap.h>

#include <array>
#include <map>
#include <memory>
#include <string>

// The finished icons of one key, by variant: plain, link, reference, title,
// then the same four with unsaved changes.
struct SIcons
{
    std::array<wxBitmap, 8> aIcons;
};

// Row icons built once per file extension (and once for folders and for
// missing files) and kept for the window's life: building one means asking
// the desktop for the type's icon and compositing the marks.
class IconCache : public IconSource
{
public:
    explicit IconCache(std::unique_ptr<IconProvider> pProvider);

    // The 16-pixel icon: the cached one, else one built and stored first.
    wxBitmap iconForPath(const wxString& path, bool bModified, bool bTitle, bool bReference, bool bLink, bool bFolder,
                         bool bValid) override;
    // An invalid bitmap when the key has no entry or the slot is empty.
    wxBitmap getCachedIcon(const wxString& path, bool bModified, bool bTitle, bool bReference, bool bLink,
                           bool bFolder, bool bValid) const;
    void storeCachedIcon(const wxString& path, bool bModified, bool bTitle, bool bReference, bool bLink, bool bFolder,
                         bool bValid, const wxBitmap& icon);
    wxBitmap buildIcon(const wxString& path, bool bModified, bool bTitle, bool bReference, bool bLink, bool bFolder);
    // The same at 32 pixels with the 32-pixel marks; never cached.
    wxBitmap buildIcon32(const wxString& path, bool bModified, bool bTitle, bool bReference, bool bLink, bool bFolder);
    static SIcons MakeSIcons();

    // "FOLDER", "INVALID_FILE" or the file's extension ("" for none).
    static std::string KeyFor(const wxString& path, bool bFolder, bool bValid);
    static size_t SlotFor(bool bModified, bool bTitle, bool bReference, bool bLink);

private:
    struct SMarks
    {
        bool bModified, bTitle, bReference, bLink, bFolder;
    };
    wxImage BaseIcon(const wxString& path, bool bFolder, bool bGeneric, int iSize);
    wxImage Build(const wxImage& base, const SMarks& marks, int iSize);

    std::map<std::string, SIcons> m_IconCache;
    std::unique_ptr<IconProvider> m_pProvider;
};
