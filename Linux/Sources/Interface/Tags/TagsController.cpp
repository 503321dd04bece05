/*
 * Shows one language's tags in a tree and sends the activated node to the core for insertion. The
 * language names, the tree roots and the choice entries are kept in the same order, so one index
 * serves all three. Selecting a language goes through setSelLang to updateTagsForLang, which
 * fetches the tags if that root is still empty, and reloadData then refills the widget's top
 * level. Deeper levels are added by OnExpanding.
 */
#include "TagsController.h"

#include "CoreText.h"
#include "HelperBinder.h"
#include "ImageByName.h"

#include <wx/choice.h>
#include <wx/imaglist.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>

#include <algorithm>

namespace
{
// A widget item's node, and whether its children are in the widget yet.
class TagItemData : public wxTreeItemData
{
public:
    explicit TagItemData(std::shared_ptr<TagNodeData> pNode) : m_pNode(std::move(pNode)) {}
    // Shared ownership keeps the node alive as long as its widget item, even after the controller
    // drops the language's root.
    std::shared_ptr<TagNodeData> m_pNode;
    bool m_bFilled = false;
};
} // namespace

TagsController::TagsController(wxWindow* pParent)
    : m_pView(new wxPanel(pParent)), m_pLangChoice(new wxChoice(m_pView, wxID_ANY)),
      m_pTagsOutlineView(new wxTreeCtrl(m_pView, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                        wxTR_HIDE_ROOT | wxTR_HAS_BUTTONS | wxTR_NO_LINES | wxTR_SINGLE |
                                            wxTR_FULL_ROW_HIGHLIGHT)),
      m_pImages(new wxImageList(16, 16, true))
{
    // The tree owns its images, so that they go with it whichever of the
    // window and this controller goes first.
    m_pTagsOutlineView->AssignImageList(m_pImages);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(m_pLangChoice, 0, wxEXPAND | wxALL, 6);
    pSizer->Add(m_pTagsOutlineView, 1, wxEXPAND);
    m_pView->SetSizer(pSizer);
    // The event comes from the user's choice only; SetSelection sends none, so setSelLang can set
    // the control without calling itself again.
    m_pLangChoice->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { setSelLang(event.GetSelection()); });
    m_pTagsOutlineView->Bind(wxEVT_TREE_ITEM_EXPANDING, &TagsController::OnExpanding, this);
    m_pTagsOutlineView->Bind(wxEVT_TREE_ITEM_ACTIVATED,
                             [this](wxTreeEvent& event) { tagsDoubleClick(event.GetItem()); });
}

TagsController::~TagsController() = default;

void TagsController::loadTagLangsArray(const std::list<std::string>& languages)
{
    m_vTagLangsArray.assign(languages.begin(), languages.end());
    m_vTagsArray.clear();
    m_pLangChoice->Clear();
    for (const std::string& language : m_vTagLangsArray)
    {
        // A new root reports no children until buildChildren runs, which is how updateTagsForLang
        // knows that it still has to ask the core.
        m_vTagsArray.push_back(std::make_shared<TagNodeData>(language));
        m_pLangChoice->Append(CoreText(language));
    }
    // The first language is selected at once, which also fetches its tags; index -1 for an empty
    // list clears the tree instead.
    setSelLang(m_vTagLangsArray.empty() ? -1 : 0);
}

void TagsController::setSelLang(int iIndex)
{
    m_iSelLang = iIndex;
    // The negative test comes first because -1 cast to size_t would be a huge number. An index
    // past the end is treated like no selection, though m_iSelLang still keeps the value passed.
    if (iIndex < 0 || static_cast<size_t>(iIndex) >= m_vTagLangsArray.size())
    {
        m_pTagsRootTreeNode.reset();
        m_pLangChoice->SetSelection(wxNOT_FOUND);
        reloadData();
        return;
    }
    m_pLangChoice->SetSelection(iIndex);
    updateTagsForLang(m_vTagLangsArray[static_cast<size_t>(iIndex)]);
}

void TagsController::setSelLangByName(const std::string& name)
{
    const auto found = std::find(m_vTagLangsArray.begin(), m_vTagLangsArray.end(), name);
    // The distance from the start is the index: the third name gives 2.
    if (found != m_vTagLangsArray.end())
        setSelLang(static_cast<int>(found - m_vTagLangsArray.begin()));
}

// A tree is built once per language; an empty one is asked for again.
void TagsController::updateTagsForLang(const std::string& language)
{
    const auto found = std::find(m_vTagLangsArray.begin(), m_vTagLangsArray.end(), language);
    if (found == m_vTagLangsArray.end())
        return;
    // The root is shared with m_vTagsArray, so what is built into it here is found again when the
    // user returns to this language.
    m_pTagsRootTreeNode = m_vTagsArray[static_cast<size_t>(found - m_vTagLangsArray.begin())];
    if (m_pTagsRootTreeNode->children().empty() && HelperBinder::HasInstance())
    {
        std::map<std::string, STagNode> tags;
        // When the core returns false the root stays empty, and the reload below shows an empty
        // tree.
        if (HelperBinder::GetThis()->GetTags(language, tags))
            m_pTagsRootTreeNode->buildChildren(language, std::move(tags));
    }
    reloadData();
}

void TagsController::reloadData()
{
    // This deletes the items with their data, but the nodes survive through m_vTagsArray, so the
    // tree can be refilled without the core.
    m_pTagsOutlineView->DeleteAllItems();
    // The root item is hidden and has no node; it exists because top-level items need a parent.
    const wxTreeItemId root = m_pTagsOutlineView->AddRoot(wxString());
    if (m_pTagsRootTreeNode)
        addChildren(root, *m_pTagsRootTreeNode);
}

// Only one level: deeper items come when their parent is expanded.
void TagsController::addChildren(const wxTreeItemId& parent, const TagNodeData& node)
{
    for (const std::shared_ptr<TagNodeData>& pChild : node.children())
    {
        const int iImage = imageIndex(pChild->imageName());
        const wxTreeItemId item =
            m_pTagsOutlineView->AppendItem(parent, CoreText(pChild->name()), iImage, iImage, new TagItemData(pChild));
        // The expand button must appear although the widget has no child items yet; without it the
        // user could not expand the item and OnExpanding would never fill it.
        m_pTagsOutlineView->SetItemHasChildren(item, pChild->container());
    }
}

int TagsController::imageIndex(const std::string& imageName)
{
    // The names are searched in order, which is cheap because a tree uses only a few different
    // pictures.
    for (const auto& [name, iIndex] : m_vImageIndexes)
        if (name == imageName)
            return iIndex;
    const wxBitmap image = ImageByName(imageName);
    // A picture that cannot be loaded is remembered as -1, which the tree takes as no image, so it
    // is not looked up again for every item.
    const int iIndex = image.IsOk() ? m_pImages->Add(image) : -1;
    m_vImageIndexes.emplace_back(imageName, iIndex);
    return iIndex;
}

void TagsController::OnExpanding(wxTreeEvent& event)
{
    auto* pData = dynamic_cast<TagItemData*>(m_pTagsOutlineView->GetItemData(event.GetItem()));
    // The flag stops a second expansion after a collapse from appending the same children twice.
    if (pData == nullptr || pData->m_bFilled)
        return;
    pData->m_bFilled = true;
    addChildren(event.GetItem(), *pData->m_pNode);
}

std::shared_ptr<TagNodeData> TagsController::nodeOf(const wxTreeItemId& item) const
{
    // An invalid item is turned away first because the tree control must not be asked for its
    // data.
    if (!item.IsOk())
        return nullptr;
    auto* pData = dynamic_cast<TagItemData*>(m_pTagsOutlineView->GetItemData(item));
    return pData != nullptr ? pData->m_pNode : nullptr;
}

void TagsController::tagsDoubleClick(const wxTreeItemId& item)
{
    // Holding the shared pointer keeps the node alive during the core call, even if the tree is
    // reloaded meanwhile.
    const std::shared_ptr<TagNodeData> pNode = nodeOf(item);
    if (pNode && HelperBinder::HasInstance())
        HelperBinder::GetThis()->InsertTag(pNode->name(), pNode->tagType(), pNode->cursorPos());
}
