/*
 * Fills a tree with one header per refused plug-in and a row per line of its error text, and opens
 * the plug-in's folder when its header is activated. initOutlineViewData has to run first, because
 * wiping and adding both start from the root item it creates. Each row's unbroken text stays in
 * its PluginErrorNode, so the labels can be wrapped afresh from it whenever the tree is resized or
 * an item is added.
 */
#include "PluginErrorsController.h"

#include "CoreText.h"
#include "ImageByName.h"
#include "PluginErrorNode.h"
#include "Reveal/Reveal.h"

#include <wx/arrstr.h>
#include <wx/imaglist.h>
#include <wx/treectrl.h>

namespace
{

// The opener is a function-local static shared by every controller. It starts empty, which sends
// errorDoubleClick to Reveal.
PluginErrorsController::FolderOpener& Opener()
{
    static PluginErrorsController::FolderOpener fnOpener;
    return fnOpener;
}

// These are indices into the image list, so they must follow the order of the names in the
// constructor's loop.
enum EImage
{
    EImage_Header = 0,
    EImage_Error = 1,
};

} // namespace

void PluginErrorsController::setFolderOpener(FolderOpener fnOpener)
{
    Opener() = std::move(fnOpener);
}

PluginErrorsController::PluginErrorsController(wxTreeCtrl* pTree) : m_pPluginsOutlineView(pTree)
{
    auto* pImages = new wxImageList(16, 16, true, 2);
    for (const char* pszName : {"bullet_error_16", "delete2_16"})
    {
        wxBitmap bitmap = ImageByName(pszName);
        // A missing picture is replaced by a blank of the same size, so the next one still gets
        // its expected index.
        pImages->Add(bitmap.IsOk() ? bitmap : wxBitmap(16, 16));
    }
    // AssignImageList makes the tree the owner of the list, so nothing here deletes it.
    m_pPluginsOutlineView->AssignImageList(pImages);
    // Both handlers capture this, so the controller must exist for as long as the tree sends these
    // events.
    m_pPluginsOutlineView->Bind(wxEVT_TREE_ITEM_ACTIVATED, [this](wxTreeEvent&) { errorDoubleClick(); });
    m_pPluginsOutlineView->Bind(wxEVT_SIZE,
                                [this](wxSizeEvent& event)
                                {
                                    event.Skip();
                                    wrapErrors();
                                });
}

void PluginErrorsController::initOutlineViewData()
{
    m_pPluginsOutlineView->AddRoot("Plugin Errors", -1, -1, PluginErrorNode::nodeDataWithName("Plugin Errors"));
}

void PluginErrorsController::WipeOutlineView()
{
    // Only the children go; the root stays for the next addErrorItem.
    m_pPluginsOutlineView->DeleteChildren(m_pPluginsOutlineView->GetRootItem());
}

void PluginErrorsController::addErrorItem(const SPluginErrorInfo& info)
{
    // The node keeps the full path for errorDoubleClick, while the label shows the folder name
    // only. The tree owns the node once it is appended.
    PluginErrorNode* pHeader = PluginErrorNode::headerDataWithName(HeaderName(info.sPath), info.sPath);
    const wxTreeItemId header = m_pPluginsOutlineView->AppendItem(
        m_pPluginsOutlineView->GetRootItem(), CoreText(pHeader->name()), EImage_Header, -1, pHeader);
    for (const std::string& sLine : ErrorLines(info.sErrors))
        m_pPluginsOutlineView->AppendItem(header, CoreText(sLine), EImage_Error, -1,
                                          PluginErrorNode::nodeDataWithError(sLine));
    // A row under a collapsed header may have no bounding rectangle, and wrapErrors skips such
    // rows, so the header is expanded first.
    m_pPluginsOutlineView->Expand(header);
    wrapErrors();
}

// Each error row broken into lines that end inside the outline.
void PluginErrorsController::wrapErrors()
{
    const int kMargin = 6;
    wxTreeCtrl* pTree = m_pPluginsOutlineView;
    const int iRight = pTree->GetClientSize().x - kMargin;
    const auto fnWidth = [pTree](const wxString& text) { return pTree->GetTextExtent(text).x; };
    wxTreeItemIdValue cookie;
    for (wxTreeItemId header = pTree->GetFirstChild(pTree->GetRootItem(), cookie); header.IsOk();
         header = pTree->GetNextChild(pTree->GetRootItem(), cookie))
    {
        wxTreeItemIdValue inner;
        for (wxTreeItemId row = pTree->GetFirstChild(header, inner); row.IsOk(); row = pTree->GetNextChild(header, inner))
        {
            const auto* pNode = dynamic_cast<const PluginErrorNode*>(pTree->GetItemData(row));
            wxRect text;
            if (pNode == nullptr || !pTree->GetBoundingRect(row, text, true))
                continue;
            // The room runs from the row's own left text edge: a client width of 400 and text at
            // 50 leave 400 - 6 - 50 = 344. Wrapping starts from the node's text, not the label, so
            // lines join again when the window widens.
            const wxString wrapped = Wrapped(CoreText(pNode->error()), iRight - text.x, fnWidth);
            if (wrapped != pTree->GetItemText(row))
                pTree->SetItemText(row, wrapped);
        }
    }
}

// Fills each line with as many words as fit. With one unit per character and iWidth 10, "could not
// read" becomes "could not" (9) and "read", since all three words would take 14; "abcdefghijkl"
// becomes "abcdefghij" and "kl".
wxString PluginErrorsController::Wrapped(const wxString& text, int iWidth, const std::function<int(const wxString&)>& fnWidth)
{
    wxString wrapped, line;
    const auto fnEndLine = [&]
    {
        wrapped += (wrapped.empty() ? "" : "\n") + line;
        line.clear();
    };
    // The '\0' turns off wxSplit's escape character, so a backslash in an error text is kept.
    for (const wxString& word : wxSplit(text, ' ', '\0'))
    {
        const wxString longer = line.empty() ? word : line + " " + word;
        if (fnWidth(longer) <= iWidth)
        {
            line = longer;
            continue;
        }
        if (!line.empty())
            fnEndLine();
        // A word wider than the outline is broken where the edge falls.
        for (wxUniChar c : word)
        {
            // The check for an empty line puts at least one character on each line, even when
            // iWidth is zero or negative.
            if (!line.empty() && fnWidth(line + c) > iWidth)
                fnEndLine();
            line += c;
        }
    }
    fnEndLine();
    return wrapped;
}

// A header opens the folder that holds its info.json; an error row nothing.
void PluginErrorsController::errorDoubleClick()
{
    const wxTreeItemId item = m_pPluginsOutlineView->GetSelection();
    if (!item.IsOk())
        return;
    const auto* pNode = dynamic_cast<const PluginErrorNode*>(m_pPluginsOutlineView->GetItemData(item));
    if (pNode == nullptr || !pNode->isHeaderNode())
        return;
    const std::string& sPath = pNode->filepath();
    const size_t iSlash = sPath.rfind('/');
    // "/plugins/Foo/info.json" gives "/plugins/Foo"; a path without a slash gives an empty folder.
    const std::string sFolder = iSlash == std::string::npos ? std::string() : sPath.substr(0, iSlash);
    if (Opener())
    {
        Opener()(sFolder);
        return;
    }
    std::string sError;
    Reveal::OpenFolder(sFolder, sError);
}

// Cuts out "/info.json", which is 10 characters long, then keeps what follows the last slash:
// "/plugins/Foo/info.json" becomes "/plugins/Foo" and then "Foo".
std::string PluginErrorsController::HeaderName(const std::string& sInfoPath)
{
    std::string sName = sInfoPath;
    const size_t iInfo = sName.find("/info.json");
    if (iInfo != std::string::npos)
        sName.erase(iInfo, 10);
    const size_t iSlash = sName.rfind('/');
    return iSlash == std::string::npos ? sName : sName.substr(iSlash + 1);
}

// Blank lines inside the text are kept, but a final newline adds no row: "a\n\nb\n" gives "a", ""
// and "b". An empty text gives no rows.
std::vector<std::string> PluginErrorsController::ErrorLines(const std::string& sErrors)
{
    std::vector<std::string> vLines;
    size_t iStart = 0;
    for (size_t iEnd = sErrors.find('\n'); iEnd != std::string::npos; iEnd = sErrors.find('\n', iStart))
    {
        vLines.push_back(sErrors.substr(iStart, iEnd - iStart));
        iStart = iEnd + 1;
    }
    if (iStart < sErrors.size())
        vLines.push_back(sErrors.substr(iStart));
    return vLines;
}
