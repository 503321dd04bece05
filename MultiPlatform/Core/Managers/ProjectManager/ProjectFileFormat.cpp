/*
 * Builds the project file as a TinyXML tree and reads single values back out of one. A writer
 * calls StartDocument, appends nodes to the section it returns, then calls AddShowedSection on the
 * same document and appends the showed files there. The tree owns every element once it is linked,
 * so the returned pointers live no longer than the document.
 */
#include "ProjectFileFormat.h"

#include "XmlFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <tinyxml.h>

TiXmlElement* ProjectFileFormat::StartDocument(TiXmlDocument& document, const std::string& sName, int iServerID,
                                               const std::string& sRemotePath, const std::string& sVantryURL)
{
    document.LinkEndChild(new TiXmlDeclaration("1.0", "", ""));
    TiXmlElement* pRoot = new TiXmlElement("LoomwrightProject");
    document.LinkEndChild(pRoot);
    pRoot->LinkEndChild(new TiXmlComment(""));
    TiXmlElement* pInformation = new TiXmlElement("ProjectInformation");
    pRoot->LinkEndChild(pInformation);
    XmlFile::AppendTextElement(pInformation, "ProjectName", sName);
    XmlFile::AppendTextElement(pInformation, "ProjectVersion", "2.0");
    TiXmlElement* pServer = new TiXmlElement("ServerInfo");
    pServer->SetAttribute("ServerID", iServerID);
    XmlFile::AppendText(pServer, sRemotePath);
    pInformation->LinkEndChild(pServer);
    XmlFile::AppendTextElement(pInformation, "VantryURL", sVantryURL);
    pRoot->LinkEndChild(new TiXmlComment(""));
    TiXmlElement* pTree = new TiXmlElement("ProjectTreeFirstLevel");
    pRoot->LinkEndChild(pTree);
    return pTree;
}

TiXmlElement* ProjectFileFormat::AddShowedSection(TiXmlDocument& document)
{
    TiXmlElement* pRoot = document.RootElement();
    // A document that StartDocument has not filled has no root; the null result must be checked
    // before it goes to AppendShowedFile.
    if (pRoot == nullptr)
        return nullptr;
    pRoot->LinkEndChild(new TiXmlComment(""));
    TiXmlElement* pShowed = new TiXmlElement("ShowedFiles");
    pRoot->LinkEndChild(pShowed);
    pRoot->LinkEndChild(new TiXmlComment(""));
    return pShowed;
}

void ProjectFileFormat::AppendNode(TiXmlElement* pSection, int iType, const std::string& sPath,
                                   const std::string& sLinkPath)
{
    TiXmlElement* pNode = new TiXmlElement("Node");
    pNode->SetAttribute("Type", iType);
    pNode->SetAttribute("LinkName", sLinkPath);
    XmlFile::AppendText(pNode, sPath);
    pSection->LinkEndChild(pNode);
}

void ProjectFileFormat::AppendShowedFile(TiXmlElement* pSection, const char* pszElement, const std::string& sPath,
                                         int iFirstVisibleLine, int iCursorPosition)
{
    TiXmlElement* pFile = new TiXmlElement(pszElement);
    pFile->SetAttribute("FirstVisibleLine", iFirstVisibleLine);
    pFile->SetAttribute("CursorPosition", iCursorPosition);
    XmlFile::AppendText(pFile, sPath);
    pSection->LinkEndChild(pFile);
}

bool ProjectFileFormat::ReadInt(const char* pszText, int& iValue)
{
    if (pszText == nullptr || *pszText == '\0')
        return false;
    // strtol skips leading blanks by itself, so " 5" would pass; asking for a digit right after
    // the optional sign refuses it, and a lone "-" too.
    const char* pDigits = (*pszText == '-' || *pszText == '+') ? pszText + 1 : pszText;
    if (*pDigits < '0' || *pDigits > '9')
        return false;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would make
    // a good number fail.
    errno = 0;
    char* pEnd = nullptr;
    const long lValue = std::strtol(pszText, &pEnd, 10);
    // "12px" stops at the p and is refused. Where long has 64 bits, 3000000000 raises no ERANGE,
    // and the comparison with INT_MAX refuses it.
    if (errno == ERANGE || *pEnd != '\0' || lValue < INT_MIN || lValue > INT_MAX)
        return false;
    iValue = static_cast<int>(lValue);
    return true;
}

// An absent element, an absent attribute and an unreadable value all give iMissing: "12px" with
// iMissing -1 gives -1.
int ProjectFileFormat::ReadIntAttribute(const TiXmlElement* pElement, const char* pszName, int iMissing)
{
    int iValue = iMissing;
    if (pElement == nullptr || !ReadInt(pElement->Attribute(pszName), iValue))
        return iMissing;
    return iValue;
}

std::string ProjectFileFormat::Text(const TiXmlElement* pElement)
{
    // GetText gives null when the element's first child is not text, as in an empty element.
    const char* pszText = pElement != nullptr ? pElement->GetText() : nullptr;
    return pszText != nullptr ? std::string(pszText) : std::string();
}

bool ProjectFileFormat::IsWrittenRelativeForm(const std::string& sPath)
{
    // compare takes what there is of a shorter text, so an empty path is simply no match, and ".."
    // without its slash is refused.
    return sPath.compare(0, 2, "./") == 0 || sPath.compare(0, 3, "../") == 0;
}

bool ProjectFileFormat::IsUsableProjectName(const std::string& sName)
{
    return sName.find('/') == std::string::npos && sName != "." && sName != "..";
}

const TiXmlElement* ProjectFileFormat::ProjectRoot(const TiXmlDocument& document)
{
    // TinyXML keeps a DOCTYPE as an unknown node at the top level, so one pass over the document's
    // direct children finds it.
    for (const TiXmlNode* pNode = document.FirstChild(); pNode != nullptr; pNode = pNode->NextSibling())
    {
        if (pNode->ToUnknown() != nullptr)
            return nullptr;
    }
    return document.FirstChildElement("LoomwrightProject");
}
