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

    std::string name() const { return m_sName; }
    const std::string& imageName() const { return m_sImageName; }
    bool container() const { return m_bContainer; }
    EHM_TagType tagType() const { return m_eTagType; }
    int cursorPos() const { return m_iCursorPos; }
    const std::vector<std::shared_ptr<TagNodeData>>& children() const { return m_vChildren; }

    // The tree of a language's tag map under this node: tags in the map's
    // byte order, their attributes, then the attributes' values.
    void buildChildren(const std::string& language, const std::map<std::string, STagNode>& tags);

    // The picture of a language's tags and snippets.
    static std::string imageForTagLang(const std::string& language);

private:
    std::shared_ptr<TagNodeData> addChild(const std::string& name, const std::string& imageName, EHM_TagType eType,
                                          int iCursorPos, bool bContainer);

    std::string m_sName;
    std::string m_sImageName;
    bool m_bContainer = true;
    EHM_TagType m_eTagType = EHM_TagEntry;
    int m_iCursorPos = -1;
    std::vector<std::shared_ptr<TagNodeData>> m_vChildren;
};
