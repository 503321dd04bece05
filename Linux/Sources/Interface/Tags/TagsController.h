#pragma once

#include "TagNodeData.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

class wxChoice;
class wxImageList;
class wxPanel;
class wxTreeCtrl;
class wxTreeEvent;
class wxTreeItemId;
class wxWindow;

// The Tags panel: a language list and the tree of the selected language's
// tags, attributes and values. Each language's tree is built once; the
// widget gets an item's children when it is first expanded.
class TagsController
{
public:
    explicit TagsController(wxWindow* pParent);
    ~TagsController();
    TagsController(const TagsController&) = delete;
    TagsController& operator=(const TagsController&) = delete;

    wxPanel* view() const { return m_pView; }
    wxTreeCtrl* outlineView() const { return m_pTagsOutlineView; }
    wxChoice* langChoice() const { return m_pLangChoice; }

    // An empty list selects nothing and asks the core for nothing.
    void loadTagLangsArray(const std::list<std::string>& languages);
    const std::vector<std::string>& tagLangsArray() const { return m_vTagLangsArray; }
    int selLang() const { return m_iSelLang; }
    void setSelLang(int iIndex);
    // A name that is not listed changes nothing.
    void setSelLangByName(const std::string& name);
    void updateTagsForLang(const std::string& language);
    // Inserts the node at the row, through the core.
    void tagsDoubleClick(const wxTreeItemId& item);
    // The node of a widget item; null for the hidden root.
    std::shared_ptr<TagNodeData> nodeOf(const wxTreeItemId& item) const;

private:
    void reloadData();
    void addChildren(const wxTreeItemId& parent, const TagNodeData& node);
    int imageIndex(const std::string& imageName);
    void OnExpanding(wxTreeEvent& event);

    wxPanel* m_pView;
    wxChoice* m_pLangChoice;
    wxTreeCtrl* m_pTagsOutlineView;
    wxImageList* m_pImages;
    std::vector<std::pair<std::string, int>> m_vImageIndexes;
    std::shared_ptr<TagNodeData> m_pTagsRootTreeNode;
    std::vector<std::shared_ptr<TagNodeData>> m_vTagsArray;
    std::vector<std::string> m_vTagLangsArray;
    int m_iSelLang = -1;
};
