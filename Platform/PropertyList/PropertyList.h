#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

// One value of an XML property list. Dictionaries (keys in file order, a
// repeated key keeps its first place and its last value), arrays and strings
// (text exactly as written) are read; integers, reals, booleans, dates and
// data are kept as "other". Binary property lists are not read.
class PropertyList
{
public:
    enum EPL_Type
    {
        EPL_Dictionary,
        EPL_Array,
        EPL_String,
        EPL_Other
    };
    typedef std::pair<std::string, std::unique_ptr<PropertyList>> TEntry;

    explicit PropertyList(EPL_Type eType);

    EPL_Type GetType() const { return m_eType; }
    bool IsDictionary() const { return m_eType == EPL_Dictionary; }
    bool IsArray() const { return m_eType == EPL_Array; }
    bool IsString() const { return m_eType == EPL_String; }
    // The text of a string; empty for the other kinds.
    const std::string& GetString() const { return m_sText; }
    // A dictionary's value under the key, or null.
    const PropertyList* Find(const std::string& sKey) const;
    const std::vector<TEntry>& GetEntries() const { return m_vEntries; }
    const std::vector<std::unique_ptr<PropertyList>>& GetItems() const { return m_vItems; }

    // Parses the text of a whole document (UTF-8, a byte-order mark allowed).
    // Fails on anything that is not a well-formed property list, on named
    // entities other than XML's five and on nesting deeper than kMaxDepth.
    static std::unique_ptr<PropertyList> Parse(const std::string& sText, std::string& sError);

    static constexpr int kMaxDepth = 64;

private:
    friend class PropertyListBuilder;

    EPL_Type m_eType;
    std::string m_sText;
    std::vector<TEntry> m_vEntries;
    std::vector<std::unique_ptr<PropertyList>> m_vItems;
};
