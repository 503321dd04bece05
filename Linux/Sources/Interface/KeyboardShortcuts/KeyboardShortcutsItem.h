#pragma once

#include <string>
#include <vector>

// A row of the shortcut list; a heading when bold.
class KeyboardShortcutsItem
{
public:
    std::string explanation;
    std::string combination;
    bool bold = false;

    bool operator==(const KeyboardShortcutsItem& other) const
    {
        return explanation == other.explanation && combination == other.combination && bold == other.bold;
    }

    // The rows of a shortcut list text, one per line. A line is split at its
    // first "*"; an empty combination makes a heading; a line without "*"
    // shows whole in both columns. A final line break ends the last line and
    // adds no row; a carriage return before a line feed is dropped. Bytes
    // stay as they are: the table shows invalid UTF-8 as replacements.
    static std::vector<KeyboardShortcutsItem> ParseList(const std::string& text);
    // The rows of the file; none when it cannot be read.
    static std::vector<KeyboardShortcutsItem> ReadList(const std::string& path);
};
