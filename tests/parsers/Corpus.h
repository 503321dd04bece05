/*
 * Reads the installed corpus files and shapes them into large test inputs.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

// Files of the installed corpus packages; a missing file fails the test and
// names the package to install.
inline std::string ReadCorpus(const std::string& path, const std::string& package)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        // Records the failure without ending the test, so callers have to check for an empty text
        // themselves.
        ADD_FAILURE() << path << " is missing: install the Debian package " << package;
        return std::string();
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline const std::string kPythonDoc = "/usr/share/doc/python3.11/html/";
inline const std::string kBootstrapCss = "/usr/share/javascript/bootstrap5/css/";

inline std::string WithoutNewlines(std::string text)
{
    for (char& c : text)
    {
        if (c == '\n')
            c = ' ';
    }
    return text;
}

inline std::string RepeatTo(const std::string& unit, size_t size)
{
    std::string out;
    // An empty unit would never reach the size and the loop would not end.
    if (unit.empty())
        return out;
    // The last unit is not cut, so the result may exceed size by less than one unit.
    out.reserve(size + unit.size());
    while (out.size() < size)
        out += unit;
    return out;
}
