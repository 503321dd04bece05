/*
 * Turns a language's tag map into a tree that unfolds on demand. buildChildren stores the map in
 * the root and marks its children as not made; the first children() call on a node then makes just
 * the level below it. Tag and attribute nodes point at their entries in the map, and every node
 * shares ownership of it, so those pointers hold while any node lives.
 */
#include "TagNodeData.h"

namespace
{
const std::string kBullet = "bullet_dark_blue_16.png";
} // namespace

const std::string TagNodeData::kNoImage;

const std::string& TagNodeData::imageForTagLang(const std::string& language)
{
    static const std::map<std::string, std::string> kImages = {
        {"HTML", "code_html_16.png"},     {"HTML 4.01", "code_html_16.png"},    {"HTML 5", "code_html_16.png"},
        {"XHTML 1", "code_html_16.png"},  {"XML", "code_html_16.png"},          {"CSS", "code_css_16.png"},
        {"CSS 3", "code_css_16.png"},     {"JavaScript", "code_javascript_16.png"}, {"PHP", "code_php_16.png"},
        {"Ruby", "ruby_16.png"},          {"Perl", "code_perl_16.png"},         {"Python", "code_python_16.png"},
        {"C++", "code_c++_16.png"},
    };
    static const std::string kOther = "page_white_16.png";
    // The match is exact: "CSS 3" is found by its own entry, while an unlisted "CSS 4" would get
    // the plain page.
    const auto found = kImages.find(language);
    return found != kImages.end() ? found->second : kOther;
}

TagNodeData& TagNodeData::addChild(const std::string& name, const std::string& imageName, EHM_TagType eType,
                                   int iCursorPos, bool bContainer) const
{
    auto pChild = std::make_shared<TagNodeData>(name);
    // Only the address is kept, so the string must outlive the node; the callers here pass static
    // strings.
    pChild->m_pImageName = &imageName;
    pChild->m_eTagType = eType;
    pChild->m_iCursorPos = iCursorPos;
    pChild->m_bContainer = bContainer;
    // A leaf counts as already made, so children() returns its empty list without further work.
    pChild->m_bChildrenMade = !bContainer;
    pChild->m_pTags = m_pTags;
    m_vChildren.push_back(std::move(pChild));
    return *m_vChildren.back();
}

void TagNodeData::buildChildren(const std::string& language, std::map<std::string, STagNode> tags)
{
    // Child nodes still held from an earlier build keep their own map alive through their shared
    // pointer.
    m_pTags = std::make_shared<const TagMap>(std::move(tags));
    m_pTagImage = &imageForTagLang(language);
    m_pTag = nullptr;
    m_pParam = nullptr;
    m_vChildren.clear();
    m_bChildrenMade = false;
}

const std::vector<std::shared_ptr<TagNodeData>>& TagNodeData::children() const
{
    if (!m_bChildrenMade)
    {
        m_bChildrenMade = true;
        makeChildren();
    }
    return m_vChildren;
}

void TagNodeData::makeChildren() const
{
    // The most specific source is tested first. Every child also holds m_pTags, so testing the map
    // first would list all tags again under each tag.
    if (m_pParam != nullptr)
    {
        for (const std::string& value : m_pParam->valuesList)
            addChild(value, kBullet, EHM_ValueEntry, -1, false);
    }
    else if (m_pTag != nullptr)
    {
        for (const auto& [attribute, param] : m_pTag->paramsMap)
            addChild(attribute, kBullet, EHM_AttributeEntry, param.iCursorPos, !param.valuesList.empty()).m_pParam =
                &param;
    }
    else if (m_pTags)
    {
        for (const auto& [tag, node] : *m_pTags)
            addChild(tag, *m_pTagImage, EHM_TagEntry, node.iCursorPos, !node.paramsMap.empty()).m_pTag = &node;
    }
}
