#include "RelatedPageNames.h"

#include "HTMLParserLib/HTMLParser.h"

void RelatedPageNames::SNames::Add(const std::vector<std::string>& vFound)
{
    for (const std::string& sName : vFound)
    {
        if (setSeen.insert(sName).second)
            vNames.push_back(sName);
    }
}

void RelatedPageNames::AddPage(HTMLParser& parser, const std::string& sKey, const std::string& sText)
{
    parser.Parse(sKey, sText);
    std::vector<std::string> vFound;
    parser.GetHTMLClassesByFile(sKey, vFound);
    m_classes.Add(vFound);
    parser.GetHTMLIdsByFile(sKey, vFound);
    m_ids.Add(vFound);
    parser.GetPresentHTMLTagsByFile(sKey, vFound);
    m_tags.Add(vFound);
}

void RelatedPageNames::Add(const RelatedPageNames& other)
{
    m_classes.Add(other.m_classes.vNames);
    m_ids.Add(other.m_ids.vNames);
    m_tags.Add(other.m_tags.vNames);
}
