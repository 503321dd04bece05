/*
 * Builds a project file's XML by joining strings in the order of its sections: project
 * information, first-level nodes, then the shown files. Text() changes no member, so a fixture can
 * alter the fields and call it again.
 */
#include "ProjectXml.h"

std::string SProjectXml::Text() const
{
    std::string sText = "<?xml version=\"1.0\" ?>\n<LoomwrightProject>\n    <ProjectInformation>\n"
                        "        <ProjectName>" +
                        sName +
                        "</ProjectName>\n        <ProjectVersion>2.0</ProjectVersion>\n"
                        "        <ServerInfo ServerID=\"" +
                        std::to_string(iServerId) +
                        "\"></ServerInfo>\n        <VantryURL></VantryURL>\n    </ProjectInformation>\n"
                        "    <ProjectTreeFirstLevel>\n";
    for (const SNode& node : vNodes)
        sText += "        <Node Type=\"" + std::to_string(node.eType) + "\" LinkName=\"" + node.sLinkName + "\">" + node.sPath +
                 "</Node>\n";
    sText += "    </ProjectTreeFirstLevel>\n";
    // With no shown file the section is one self-closing element, and the text ends here.
    if (vShown.empty())
        return sText + "    <ShowedFiles />\n</LoomwrightProject>\n";
    sText += "    <ShowedFiles>\n";
    for (size_t i = 0; i < vShown.size(); ++i)
    {
        // Tags count from 1: vShown[0] goes into ShowedFileEditor1.
        const std::string sTag = "ShowedFileEditor" + std::to_string(i + 1);
        sText += "        <" + sTag + " FirstVisibleLine=\"0\" CursorPosition=\"0\">" + vShown[i] + "</" + sTag + ">\n";
    }
    return sText + "    </ShowedFiles>\n</LoomwrightProject>\n";
}
