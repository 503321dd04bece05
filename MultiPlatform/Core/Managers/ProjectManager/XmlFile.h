#pragma once

#include <string>

class TiXmlDocument;
class TiXmlElement;

// The XML files of projects, solutions and templates: built with TinyXML,
// printed with four spaces per level and written atomically as raw bytes,
// since names on this system may hold any bytes. Reading keeps TinyXML's
// process-wide white-space condensing as it is.
class XmlFile
{
public:
    // Appends the text as the element's child; as CDATA when condensing
    // would change it on reading.
    static void AppendText(TiXmlElement* pElement, const std::string& sText);
    // A new last child element of the parent, empty or holding the text.
    static TiXmlElement* AppendElement(TiXmlElement* pParent, const char* pszName);
    static TiXmlElement* AppendTextElement(TiXmlElement* pParent, const char* pszName, const std::string& sText);
    // Blanks at an end, a run of two or more, a tab or a line break, or
    // anything that the printer passes on as a character reference.
    static bool NeedsCData(const std::string& sText);
    // CDATA cannot hold its own end marker.
    static bool CanBeCData(const std::string& sText);

    static std::string Print(const TiXmlDocument& document);
    static bool Write(const TiXmlDocument& document, const std::string& sPath, std::string& sError);
    // Only regular files are read; false with the reason for a file that
    // cannot be read or is not well-formed.
    static bool Load(const std::string& sPath, TiXmlDocument& document, std::string& sError);
};
