/*
 * Turns the text of a shortcut list into table rows: ReadList loads the file, ParseList cuts it
 * into lines and RowOf splits each line into its two columns.
 */
#include "KeyboardShortcutsItem.h"

#include <fstream>
#include <iterator>

namespace
{
KeyboardShortcutsItem RowOf(const std::string& line)
{
    KeyboardShortcutsItem item;
    const std::string::size_type iStar = line.find('*');
    if (iStar == std::string::npos)
    {
        item.explanation = line;
        item.combination = line;
    }
    else
    {
        item.explanation = line.substr(0, iStar);
        // Further stars stay in the combination: "Multiply*Ctrl+*" gives "Multiply" and "Ctrl+*".
        item.combination = line.substr(iStar + 1);
    }
    // "File*" becomes a heading named File. An empty line also counts as bold, since both its
    // texts are empty.
    item.bold = item.combination.empty();
    return item;
}
} // namespace

std::vector<KeyboardShortcutsItem> KeyboardShortcutsItem::ParseList(const std::string& text)
{
    std::vector<KeyboardShortcutsItem> vRows;
    std::string::size_type iStart = 0;
    while (iStart < text.size())
    {
        std::string::size_type iEnd = text.find('\n', iStart);
        if (iEnd == std::string::npos)
            iEnd = text.size();
        std::string line = text.substr(iStart, iEnd - iStart);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        vRows.push_back(RowOf(line));
        // Steps over the line feed. After a final one iStart equals the size and the loop ends
        // without an extra row.
        iStart = iEnd + 1;
    }
    return vRows;
}

std::vector<KeyboardShortcutsItem> KeyboardShortcutsItem::ReadList(const std::string& path)
{
    // Binary mode leaves the line ends to ParseList.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {};
    return ParseList(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
}
