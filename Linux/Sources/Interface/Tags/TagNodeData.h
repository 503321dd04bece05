#pragma once

#include "EHM_TagType.h"
#include "STagNode.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// A node of the Tags panel's tree: a tag, an attribute or a value, with the
// text it inserts, its picture's name and the caret offset in that text
// (-1 after it).
class TagNodeData
{
public:
    explicit TagNodeData(std::string name = "tag") : m_sName(std::move(name)) {}

    const std::string& name() const { return m_sName; }
    const std::string& imageName() const { return *m_pImageName; }
    bool container() const { return m_bContainer; }
    EHM_TagType tagType() const { return m_eTagType; }
    int cursorPos() const { return m_iCursorPos; }
    // Made on first request: a language's tree has thousands of nodes and
    // the panel shows only those under what the user expands.
    const std::vector<std::shared_ptr<TagNodeData>>& children() const;

    // The tree of a language's tag map under this node: tags in the map's
    // byte order, their attributes, then the attributes' values.
    void buildChildren(const std::string& language, std::map<std::string, STagNode> tags);

    // The picture of a language's tags and snippets.
    static const std::string& imageForTagLang(const std::string& language);

private:
    using TagMap = std::map<std::string, STagNode>;

    TagNodeData& addChild(const std::string& name, const std::string& imageName, EHM_TagType eType, int iCursorPos,
                          bool bContainer) const;
    void makeChildren() const;

    std::string m_sName;
    const std::string* m_pImageName = &kNoImage;
    bool m_bContainer = true;
    EHM_TagType m_eTagType = EHM_TagEntry;
    int m_iCursorPos = -1;
    // What the children are made from: the whole map is shared by every
    // node of the tree; a tag node points at its entry, an attribute at its.
    std::shared_ptr<const TagMap> m_pTags;
    const std::string* m_pTagImage = nullptr;
    const STagNode* m_pTag = nullptr;
    const SParamNode* m_pParam = nullptr;
    mutable bool m_bChildrenMade = true;
    mutable std::vector<std::shared_ptr<TagNodeData>> m_vChildren;

    static const std::string kNoImage;
};
