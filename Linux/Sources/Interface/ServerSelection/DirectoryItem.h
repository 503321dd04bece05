#pragma once

#include <wx/bmpbndl.h>
#include <wx/string.h>

#include <cstdint>

// A row of a remote folder table.
class DirectoryItem
{
public:
    // Files and folders; never ".", ".." or the failure row.
    bool isSelectable() const { return !m_bIsUpperLevel && !m_bIsCurrentLevel && !m_bIsFail; }
    bool isWalkable() const { return m_bIsDir || m_bIsSlug; }

    wxBitmapBundle m_pImage;
    wxString m_pDirectoryName;
    bool m_bIsDir = false;
    // Its name is the link's name, " -> " and the target.
    bool m_bIsLink = false;
    bool m_bIsUpperLevel = false;
    bool m_bIsCurrentLevel = false;
    // A site at the hosted service's root.
    bool m_bIsSlug = false;
    bool m_bIsFail = false;
    uint64_t m_lSize = 0;
};
