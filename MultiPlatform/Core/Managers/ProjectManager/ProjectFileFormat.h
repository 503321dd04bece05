#pragma once

#include <string>

class TiXmlDocument;
class TiXmlElement;

// The elements of the project file, written in its fixed order and read
// back by name.
class ProjectFileFormat
{
public:
    // Declaration, root and the information section; gives the first-level
    // section, already in place.
    static TiXmlElement* StartDocument(TiXmlDocument& document, const std::string& sName, int iServerID,
                                       const std::string& sRemotePath, const std::string& sVantryURL);
    // The showed-files section with the comments around it.
    static TiXmlElement* AddShowedSection(TiXmlDocument& document);
    static void AppendNode(TiXmlElement* pSection, int iType, const std::string& sPath, const std::string& sLinkPath);
    static void AppendShowedFile(TiXmlElement* pSection, const char* pszElement, const std::string& sPath,
                                 int iFirstVisibleLine, int iCursorPosition);

    // A decimal int, sign allowed, nothing else around it; false for any
    // other text, a null text or a value beyond the int range.
    static bool ReadInt(const char* pszText, int& iValue);
    static int ReadIntAttribute(const TiXmlElement* pElement, const char* pszName, int iMissing);
    // The element's text, empty for none.
    static std::string Text(const TiXmlElement* pElement);
    // The only forms the writer gives a path: "./…" and "../…".
    static bool IsWrittenRelativeForm(const std::string& sPath);
    // The root of a document read whole; none for a document that holds a
    // document type declaration or other markup the parser skips: it does
    // not read a declaration's entities and stops quietly after its subset.
    static const TiXmlElement* ProjectRoot(const TiXmlDocument& document);
    // A name that keeps the project file in its folder.
    static bool IsUsableProjectName(const std::string& sName);
};
