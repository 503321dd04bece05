/*
 * Builds, prints and reads XML through TinyXML so that text survives a round trip. The append
 * helpers grow a tree, choosing CDATA where plain text would be altered on reading; Write prints
 * that tree and hands it to AtomicFile, and Load checks the nesting before parsing.
 */
#include "XmlFile.h"

#include "TextFile/AtomicFile.h"
#include "Text/XmlDepth.h"
#include "TextFile/TextFile.h"

#include <tinyxml.h>

namespace
{
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
}

bool XmlFile::NeedsCData(const std::string& sText)
{
    if (sText.empty())
        return false;
    // TinyXML by default trims blanks at the ends of plain text and shrinks inner runs to one
    // space.
    if (IsBlank(sText.front()) || IsBlank(sText.back()))
        return true;
    for (size_t i = 0; i < sText.size(); ++i)
    {
        const char c = sText[i];
        if (c == '\t' || c == '\n' || c == '\r')
            return true;
        // "a b" stays plain, while "a  b" with two spaces would come back as "a b".
        if (c == ' ' && i + 1 < sText.size() && IsBlank(sText[i + 1]))
            return true;
    }
    // The printer copies "&#x" through unescaped, so reading would decode it.
    return sText.find("&#x") != std::string::npos;
}

bool XmlFile::CanBeCData(const std::string& sText)
{
    return sText.find("]]>") == std::string::npos;
}

void XmlFile::AppendText(TiXmlElement* pElement, const std::string& sText)
{
    if (pElement == nullptr)
        return;
    TiXmlText* pText = new TiXmlText(sText);
    // A "]]>" inside the text would end a CDATA section early, so such text is written escaped
    // instead.
    pText->SetCDATA(NeedsCData(sText) && CanBeCData(sText));
    pElement->LinkEndChild(pText);
}

TiXmlElement* XmlFile::AppendElement(TiXmlElement* pParent, const char* pszName)
{
    TiXmlElement* pElement = new TiXmlElement(pszName);
    // The parent takes ownership, so callers must not delete the returned element. pParent must
    // not be null.
    pParent->LinkEndChild(pElement);
    return pElement;
}

TiXmlElement* XmlFile::AppendTextElement(TiXmlElement* pParent, const char* pszName, const std::string& sText)
{
    TiXmlElement* pElement = AppendElement(pParent, pszName);
    AppendText(pElement, sText);
    return pElement;
}

std::string XmlFile::Print(const TiXmlDocument& document)
{
    TiXmlPrinter printer;
    printer.SetIndent("    ");
    document.Accept(&printer);
    return printer.Str();
}

bool XmlFile::Write(const TiXmlDocument& document, const std::string& sPath, std::string& sError)
{
    return AtomicFile::WriteAll(sPath, Print(document), sError);
}

bool XmlFile::Load(const std::string& sPath, TiXmlDocument& document, std::string& sError)
{
    std::string sBytes;
    if (!TextFile::ReadBytes(sPath, sBytes, sError))
        return false;
    // Must come before Parse, which recurses for each nested level and could exhaust the stack.
    if (XmlDepth::IsTooDeep(sBytes))
    {
        sError = "nested too deeply";
        return false;
    }
    document.Parse(sBytes.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    if (document.Error())
    {
        sError = document.ErrorDesc() != nullptr ? document.ErrorDesc() : "not well-formed";
        return false;
    }
    return true;
}
