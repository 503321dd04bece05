/*
 * Runs the HTML scanner over arbitrary text with a caret from the input. The records of a reused
 * scanner must equal those of a fresh one, compared as the text Results builds. The custom id and
 * click lookups then run on the same scanner with their answers unchecked.
 */
#include "HTMLParserLib/HTMLParser.h"
#include "ScannerInput.h"

#include <string>

namespace
{
// Everything a scan records for one file key, as one comparable text.
std::string Results(HTMLParser& parser, const std::string& sKey)
{
    std::string sOut;
    std::vector<STag> vTags;
    parser.GetHTMLTagsByFile(sKey, vTags);
    for (const STag& tag : vTags)
        sOut += "t" + tag.sTag + "@" + std::to_string(tag.iLine) + "\n";
    std::vector<std::string> vNames;
    parser.GetHTMLIdsByFile(sKey, vNames);
    for (const std::string& name : vNames)
        sOut += "i" + name + "\n";
    // vNames is reused without clearing; both scanners go through the same calls, so the
    // comparison stays fair.
    parser.GetHTMLClassesByFile(sKey, vNames);
    for (const std::string& name : vNames)
        sOut += "c" + name + "\n";
    parser.GetPresentHTMLTagsByFile(sKey, vNames);
    for (const std::string& name : vNames)
        sOut += "p" + name + "\n";
    EDoc eDoc = EDoc_None;
    parser.GetDoctypeByFile(sKey, eDoc);
    sOut += "d" + std::to_string(eDoc);
    return sOut;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const SScannerInput scan = TakeScannerInput(data, size);

    HTMLParser parser;
    CheckRescan(parser, scan.sText, Results);

    // Custom ids go into a copy under a key of its own, which leaves scan.sText as the caret
    // lookups expect it.
    std::string sRewritten = scan.sText;
    parser.SetCustomIdsByStrHtml("r", sRewritten, "qbId");
    std::vector<SCustomId> vIds;
    parser.GetCustomIdsByFile("r", vIds);

    std::string sTag;
    int iCount = 0;
    parser.GetHTMLTagClicked(scan.sText, scan.iLine, scan.iPosition, scan.iColumn, sTag, iCount);
    std::string sName;
    bool bIsClass = false;
    parser.GetIdClassCalled(scan.sText, scan.iLine, scan.iPosition, scan.iColumn, sName, bIsClass);
    // The caret numbers double as custom ids, from -256 to 65279, so many name no tag.
    parser.GetHTMLTagByCustomID(sRewritten, std::to_string(scan.iColumn), sTag);
    parser.GetHTMLTagByCustomID(scan.sText, std::to_string(scan.iLine), sTag);
    return 0;
}
