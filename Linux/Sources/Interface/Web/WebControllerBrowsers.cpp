// The installed browsers: the browsers menu, the favourite and the launches.
#include "WebController.h"

#include "Browsers/Browsers.h"
#include "BrowserIcon.h"
#include "MainThreadHop.h"

#include <wx/menu.h>

// Keeps the list of installed browsers, shows it as a menu and opens the page or an address in one
// of them. getAndUpdateBrowsers adds the records to m_pBrowsersArray and to the caller's list,
// then fills the menu from the new ones. Launches take an index into that array, either the
// clicked item's or m_iFavoriteBrowser, and do nothing when it is out of range. The list must
// therefore be read before a launch can work.
void WebController::getAndUpdateBrowsers(std::vector<SBrowserData>& browsers)
{
    wxASSERT(MainThreadHop::IsMainThread());
    const std::size_t uFirstNew = m_pBrowsersArray.size();
    for (const Browsers::SInstalledBrowser& installed : Browsers::List())
    {
        BrowserData data;
        data.displayName = installed.sName;
        data.icon = installed.sIcon.empty() ? wxBitmap() : BrowserIcon(installed.sIcon, 16);
        data.path = installed.sPath;
        data.versionNumber = installed.sVersion;
        m_pBrowsersArray.push_back(data);
        browsers.push_back(SBrowserData{installed.sName, installed.sPath, installed.sVersion});
    }
    fillBrowsersMenu(uFirstNew);
}

// The new records' items go at the top, in the order of the array, above
// anything the menu held before.
void WebController::fillBrowsersMenu(std::size_t uFirstNew)
{
    if (m_pBrowsersMenu == nullptr)
        return;
    // The placeholder goes first, so that it does not remain below real browsers.
    if (wxMenuItem* pNone = m_pBrowsersMenu->FindItem(kNoBrowserItem))
        m_pBrowsersMenu->Destroy(pNone);
    // The cap keeps item ids within the range of kBrowserItemCount ids that starts at
    // kBrowserItemBase.
    for (std::size_t i = uFirstNew; i < m_pBrowsersArray.size() && i < static_cast<std::size_t>(kBrowserItemCount); ++i)
    {
        const BrowserData& data = m_pBrowsersArray[i];
        auto* pItem = new wxMenuItem(m_pBrowsersMenu, kBrowserItemBase + static_cast<int>(i),
                                     wxString::FromUTF8(data.displayName), wxString::FromUTF8(data.versionNumber),
                                     wxITEM_CHECK);
        // A browser without an icon has an invalid bitmap, which must not be set.
        if (data.icon.IsOk())
            pItem->SetBitmap(data.icon);
        // With 3 records present before, record 3 goes to position 0 and record 4 to position 1.
        m_pBrowsersMenu->Insert(i - uFirstNew, pItem);
    }
    // An empty menu would open as an empty box.
    if (m_pBrowsersMenu->GetMenuItemCount() == 0)
        m_pBrowsersMenu->Append(kNoBrowserItem, "No browser found")->Enable(false);
}

void WebController::setFavoriteBrowser(int iIndex)
{
    // Stored before the menu is tested, so the favourite can be launched even without a menu.
    m_iFavoriteBrowser = iIndex;
    if (m_pBrowsersMenu == nullptr || iIndex < 0 || iIndex >= static_cast<int>(m_pBrowsersMenu->GetMenuItemCount()))
        return;
    int i = 0;
    for (wxMenuItem* pItem : m_pBrowsersMenu->GetMenuItems())
    {
        // wx allows Check only on checkable items; others are passed over but still count as a
        // position.
        if (pItem->IsCheckable())
            pItem->Check(i == iIndex);
        ++i;
    }
}

void WebController::browserMenuClick(int iTag)
{
    if (iTag < 0 || iTag >= static_cast<int>(m_pBrowsersArray.size()) || m_scroll.sBasePath.empty())
        return;
    Browsers::OpenWith(m_pBrowsersArray[static_cast<std::size_t>(iTag)].path, Browsers::FileUri(m_scroll.sBasePath));
}

void WebController::favoriteBrowserClick(int iSegment)
{
    // Only segment 0 launches, and only with a page to open.
    if (iSegment != 0 || m_iFavoriteBrowser < 0 || m_iFavoriteBrowser >= static_cast<int>(m_pBrowsersArray.size()) ||
        m_scroll.sBasePath.empty())
        return;
    Browsers::OpenWith(m_pBrowsersArray[static_cast<std::size_t>(m_iFavoriteBrowser)].path,
                       Browsers::FileUri(m_scroll.sBasePath));
}

void WebController::openUrlInBrowser(const std::string& address)
{
    wxASSERT(MainThreadHop::IsMainThread());
    // No page is needed here, as the address comes from the caller; without a valid favourite
    // nothing opens.
    if (m_iFavoriteBrowser < 0 || m_iFavoriteBrowser >= static_cast<int>(m_pBrowsersArray.size()))
        return;
    Browsers::OpenWith(m_pBrowsersArray[static_cast<std::size_t>(m_iFavoriteBrowser)].path,
                       Browsers::EscapeAddress(address));
}
