#pragma once

#include <string>
#include <unordered_set>
#include <vector>

class HTMLParser;

// The class names, ids and tags of pages, each once, in the order they are
// first met: what a style sheet's completion offers of the pages that use it.
class RelatedPageNames
{
public:
    // Scans the page under the parser's key sKey and adds its names.
    void AddPage(HTMLParser& parser, const std::string& sKey, const std::string& sText);
    void Add(const RelatedPageNames& other);

    const std::vector<std::string>& Classes() const { return m_classes.vNames; }
    const std::vector<std::string>& Ids() const { return m_ids.vNames; }
    const std::vector<std::string>& Tags() const { return m_tags.vNames; }

private:
    struct SNames
    {
        std::vector<std::string> vNames;
        std::unordered_set<std::string> setSeen;
        void Add(const std::vector<std::string>& vFound);
    };

    SNames m_classes;
    SNames m_ids;
    SNames m_tags;
};
