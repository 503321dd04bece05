#include "TagNodeData.h"

namespace
{
const char* const kBullet = "bullet_dark_blue_16.png";
} // namespace

std::string TagNodeData::imageForTagLang(const std::string& language)
{
    static const std::map<std::string, std::string> kImages = {
        {"HTML", "code_html_16.png"},     {"HTML 4.01", "code_html_16.png"},    {"HTML 5", "code_html_16.png"},
        {"XHTML 1", "code_html_16.png"},  {"XML", "code_html_16.png"},          {"CSS", "code_css_16.png"},
        {"CSS 3", "code_css_16.png"},     {"JavaScript", "code_javascript_16.png"}, {"PHP", "code_php_16.png"},
        {"Ruby", "ruby_16.png"},          {"Perl", "code_perl_16.png"},         {"Python", "code_python_16.png"},
        {"C++", "code_c++_16.png"},
    };
    const auto found = kImages.find(language);
    return found != kImages.end() ? found->second : "page_white_16.png";
}

std::shared_ptr<TagNodeData> TagNodeData::addChild(const std::string& name, const std::string& imageName,
                                                   EHM_TagType eType, int iCursorPos, bool bContainer)
{
    auto pChild = std::make_shared<TagNodeData>(name);
    pChild->m_sImageName = imageName;
    pChild->m_eTagType = eType;
    pChild->m_iCursorPos = iCursorPos;
    pChild->m_bContainer = bContainer;
    m_vChildren.push_back(pChild);
    return pChild;
}

void TagNodeData::buildChildren(const std::string& language, const std::map<std::string, STagNode>& tags)
{
    m_vChildren.clear();
    const std::string image = imageForTagLang(language);
    for (const auto& [tag, node] : tags)
    {
        auto pTag = addChild(tag, image, EHM_TagEntry, node.iCursorPos, !node.paramsMap.empty());
        for (const auto& [attribute, param] : node.paramsMap)
        {
            auto pAttribute =
                pTag->addChild(attribute, kBullet, EHM_AttributeEntry, param.iCursorPos, !param.valuesList.empty());
            for (const std::string& value : param.valuesList)
                pAttribute->addChild(value, kBullet, EHM_ValueEntry, -1, false);
        }
    }
}
