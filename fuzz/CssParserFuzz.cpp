/*
 * Gives arbitrary text to the CSS scanner, with a caret taken from the input's first six bytes.
 * CheckRescan parses the text twice in one scanner and once in a fresh one, and compares the two
 * through Results. The click and selector lookups that follow have no expected answer, so there
 * only a crash or a hang shows a problem.
 */
#include "CSSParserLib/CSSParser.h"
#include "ScannerInput.h"

#include <string>

namespace
{
std::string Results(CSSParser& parser, const std::string& sKey)
{
    std::string sOut = parser.IsCSS3(sKey) ? "3\n" : "2\n";
    std::vector<std::string> vSelectors;
    parser.GetElementsByFile(sKey, vSelectors);
    for (const std::string& selector : vSelectors)
    {
        int iLine = -1;
        parser.GetElementLineByName(sKey, selector, iLine);
        sOut += "s" + selector + "@" + std::to_string(iLine) + "\n";
        std::vector<std::string> vProps;
        parser.GetPropertiesByName(sKey, selector, vProps);
        for (const std::string& prop : vProps)
            sOut += " " + prop + "\n";
    }
    std::vector<std::string> vClasses, vIds;
    parser.GetElementsClassIdByFile(sKey, vClasses, vIds);
    for (const std::string& name : vClasses)
        sOut += "c" + name + "\n";
    for (const std::string& name : vIds)
        sOut += "i" + name + "\n";
    return sOut;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const SScannerInput scan = TakeScannerInput(data, size);

    CSSParser parser;
    CheckRescan(parser, scan.sText, Results);

    std::string sSelector;
    parser.GetCSSSelectorCLicked(scan.sText, scan.iLine, scan.iPosition, scan.iColumn, sSelector);
    std::string sRule;
    int iRuleLine = 0;
    parser.GetTextOfSelector(scan.sText, sSelector, sRule, iRuleLine);
    std::vector<std::string> vSelectors;
    parser.GetElementsByFile("k", vSelectors);
    // The mask makes a negative caret usable as an index: with ten selectors, iPosition -1 becomes
    // 32767 and picks selector 7.
    if (!vSelectors.empty())
        parser.GetTextOfSelector(scan.sText, vSelectors[static_cast<size_t>(scan.iPosition & 0x7FFF) % vSelectors.size()], sRule,
                                 iRuleLine);
    return 0;
}
