#pragma once

#include <cstddef>
#include <string>

// XML readers recurse once per nesting level, so a document nested tens of
// thousands deep would exhaust the stack: measure before parsing.
class XmlDepth
{
public:
    static const size_t kMaxDepth = 1000;

    // The deepest element nesting of the text (comments, CDATA, processing
    // instructions and declarations skipped).
    static size_t Measure(const std::string& sText);
    static bool IsTooDeep(const std::string& sText) { return Measure(sText) > kMaxDepth; }
};
