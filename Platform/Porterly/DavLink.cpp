/*
 * Lists folders, makes them and uploads files over WebDAV. A listing is a PROPFIND whose reply is
 * gathered in memory, checked for nesting depth, parsed with TinyXML and turned into entries by
 * ReadResponse. An upload is stored under a temporary name beside its target and then moved over
 * it, with the folder made only after the server has refused the file for want of it. All requests
 * share one session, so a failure is reported before any clean-up request replaces the last reply.
 */
#include "DavLink.h"

#include "Text/XmlDepth.h"

#include <tinyxml.h>

namespace
{
const char* const kPropfind = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                              "<D:propfind xmlns:D=\"DAV:\"><D:prop><D:resourcetype/><D:getcontentlength/>"
                              "<D:getlastmodified/></D:prop></D:propfind>";

// TinyXML does not resolve namespaces and each server picks its own prefix, so "D:href", "d:href"
// and "href" must all compare as "href".
std::string LocalName(const char* pName)
{
    const std::string sName = pName != nullptr ? pName : "";
    const size_t iColon = sName.find(':');
    return iColon == std::string::npos ? sName : sName.substr(iColon + 1);
}

// Accepts a null parent and then returns null, so lookups can be nested without a check at each
// level. Only direct children are searched, and the first match wins.
const TiXmlElement* Child(const TiXmlNode* pParent, const char* pName)
{
    for (const TiXmlElement* p = pParent != nullptr ? pParent->FirstChildElement() : nullptr; p != nullptr;
         p = p->NextSiblingElement())
    {
        if (LocalName(p->Value()) == pName)
            return p;
    }
    return nullptr;
}

std::string Text(const TiXmlElement* pElement)
{
    const char* pText = pElement != nullptr ? pElement->GetText() : nullptr;
    return pText != nullptr ? pText : "";
}

std::string Unescape(const std::string& sText)
{
    // The decoded length is used for the copy because "%00" decodes to a zero byte that would
    // otherwise end the string early. A failed decode gives an empty string, which ReadResponse
    // rejects.
    int iLength = 0;
    char* pPlain = curl_easy_unescape(nullptr, sText.c_str(), static_cast<int>(sText.size()), &iLength);
    std::string sPlain = pPlain != nullptr ? std::string(pPlain, static_cast<size_t>(iLength)) : std::string();
    curl_free(pPlain);
    return sPlain;
}

// The path part of an href, which may be a full address.
std::string HrefPath(const std::string& sHref)
{
    const size_t iScheme = sHref.find("://");
    if (iScheme == std::string::npos)
        return Unescape(sHref);
    const size_t iSlash = sHref.find('/', iScheme + 3);
    return iSlash == std::string::npos ? "/" : Unescape(sHref.substr(iSlash));
}

bool ReadResponse(const TiXmlElement* pResponse, const std::string& sFolder, SRemoteEntry& entry, bool& bSelf)
{
    std::string sPath = HrefPath(Text(Child(pResponse, "href")));
    if (sPath.empty())
        return false;
    // The slash is remembered before it is cut off, because it also marks a folder when the server
    // sends no collection type.
    const bool bTrailing = sPath.back() == '/';
    if (bTrailing)
        sPath.pop_back();
    // A listing of "/dav/" also reports "/dav/" itself, which is "/dav" by now and matches once
    // the slash is put back. The server root has become empty and can never be an item inside a
    // folder.
    bSelf = sPath + "/" == sFolder || sPath == sFolder || sPath.empty();
    const TiXmlElement* pProp = Child(Child(pResponse, "propstat"), "prop");
    const TiXmlElement* pType = Child(pProp, "resourcetype");
    entry.bFolder = Child(pType, "collection") != nullptr || bTrailing;
    // A missing length reads as an empty string, which converts to 0.
    entry.iSize = std::strtoull(Text(Child(pProp, "getcontentlength")).c_str(), nullptr, 10);
    // curl_getdate gives -1 for a missing or unreadable date, which is stored as 0. Valid seconds
    // become milliseconds: 60 is stored as 60000.
    const time_t iDate = curl_getdate(Text(Child(pProp, "getlastmodified")).c_str(), nullptr);
    entry.iDateMs = iDate > 0 ? static_cast<int64_t>(iDate) * 1000 : 0;
    // The name is what follows the folder; anything else is kept whole so
    // that the name check refuses it.
    entry.sName = sPath.compare(0, sFolder.size(), sFolder) == 0 ? sPath.substr(sFolder.size()) : sPath;
    return true;
}
}

DavLink::DavLink(CurlSession& session, const ServerAddress& address)
    : RemoteLink(session, address)
{
}

// Entries are appended to vEntries, and elements without a usable href are skipped. An empty
// folder therefore gives true with nothing added.
bool DavLink::ParseMultistatus(const std::string& sReply, const std::string& sFolder, std::vector<SRemoteEntry>& vEntries)
{
    // This has to come before Parse, which recurses for each nested element and could run out of
    // stack on a very deep reply.
    if (XmlDepth::IsTooDeep(sReply))
        return false;
    TiXmlDocument document;
    document.Parse(sReply.c_str(), nullptr, TIXML_ENCODING_UTF8);
    const TiXmlElement* pRoot = document.RootElement();
    if (document.Error() || pRoot == nullptr || LocalName(pRoot->Value()) != "multistatus")
        return false;
    for (const TiXmlElement* p = pRoot->FirstChildElement(); p != nullptr; p = p->NextSiblingElement())
    {
        SRemoteEntry entry;
        bool bSelf = false;
        if (LocalName(p->Value()) == "response" && ReadResponse(p, sFolder, entry, bSelf) && !bSelf)
            vEntries.push_back(std::move(entry));
    }
    return true;
}

bool DavLink::List(const std::string& sFolder, std::vector<SRemoteEntry>& vEntries)
{
    std::string sReply;
    m_session.Prepare(m_address.Url(sFolder));
    curl_easy_setopt(m_session.Easy(), CURLOPT_CUSTOMREQUEST, "PROPFIND");
    // This turns the request into one with a body, while CURLOPT_CUSTOMREQUEST changes only the
    // verb. libcurl keeps the pointer without copying the text, so the text must outlive the
    // request, as the constant does.
    curl_easy_setopt(m_session.Easy(), CURLOPT_POSTFIELDS, kPropfind);
    // Depth 1 asks for the folder and its direct children, which is why the parser has to leave
    // the folder itself out.
    m_session.SetHeaders({"Depth: 1", "Content-Type: application/xml; charset=utf-8"});
    m_session.SetSink([&sReply](const char* pData, size_t iLength) -> size_t {
        sReply.append(pData, iLength);
        return iLength;
    });
    const CURLcode eResult = m_session.Perform();
    if (eResult != CURLE_OK)
        return Fail(eResult, "Listing \"" + sFolder + "\"");
    const long iStatus = m_session.ResponseCode();
    // Only 207 carries a multistatus body; even a 200 with an ordinary web page is refused.
    if (iStatus != 207)
        return Fail(iStatus, "Listing \"" + sFolder + "\" failed. " + m_session.LastReply());
    if (!ParseMultistatus(sReply, sFolder, vEntries))
        return Fail(static_cast<long>(EPE_BadListing), "Listing \"" + sFolder + "\" failed: the server's reply is not a readable folder listing.");
    return true;
}

// Sends no request and answers false for every path; List tells folders from files through
// bFolder.
bool DavLink::IsFolder(const std::string&)
{
    return false;
}

long DavLink::Request(const char* pMethod, const std::string& sPath, const std::vector<std::string>& vHeaders,
                      CURLcode& eResult)
{
    m_session.Prepare(m_address.Url(sPath));
    curl_easy_setopt(m_session.Easy(), CURLOPT_CUSTOMREQUEST, pMethod);
    m_session.SetHeaders(vHeaders);
    eResult = m_session.Perform();
    return eResult == CURLE_OK ? m_session.ResponseCode() : 0;
}

bool DavLink::MakeFolder(const std::string& sFolder)
{
    // MKCOL makes one level at a time, so the parents come first: "/a/b/" sends "/a/" and then
    // "/a/b/". A last part without a closing slash would not be made.
    for (size_t i = sFolder.find('/', 1); i != std::string::npos; i = sFolder.find('/', i + 1))
    {
        CURLcode eResult = CURLE_OK;
        const long iStatus = Request("MKCOL", sFolder.substr(0, i + 1), {}, eResult);
        if (eResult != CURLE_OK)
            return Fail(eResult, "Making the folder \"" + sFolder + "\"");
        // 405: it is there already.
        if (iStatus != 201 && iStatus != 405 && iStatus != 301)
            return Fail(iStatus, "Making the folder \"" + sFolder + "\" failed. " + m_session.LastReply());
    }
    return true;
}

bool DavLink::Upload(int iLocalFd, uint64_t iSize, const std::string& sFolder, const std::string& sName)
{
    const std::string sTemp = sFolder + "." + sName + ".lwpart";
    const std::string sTarget = sFolder + sName;
    CURLcode eResult = SendFile(iLocalFd, iSize, m_address.Url(sTemp));
    long iStatus = eResult == CURLE_OK ? m_session.ResponseCode() : 0;
    // WebDAV answers 409 to a PUT whose parent folder is missing, and 404 is treated alike. The
    // folder is then made and the whole file sent once more; a second refusal is final.
    if (iStatus == 409 || iStatus == 404)
    {
        if (!MakeFolder(sFolder))
            return false;
        eResult = SendFile(iLocalFd, iSize, m_address.Url(sTemp));
        iStatus = eResult == CURLE_OK ? m_session.ResponseCode() : 0;
    }
    if (eResult != CURLE_OK || iStatus < 200 || iStatus >= 300)
    {
        if (eResult != CURLE_OK)
            Fail(eResult, "Uploading to \"" + sTarget + "\"");
        else
            Fail(iStatus, "Uploading to \"" + sTarget + "\" failed. " + m_session.LastReply());
        // Fail has to run first, because the DELETE replaces the session's last reply and writes
        // its own outcome into eResult.
        RemovePartial([&] { Request("DELETE", sTemp, {}, eResult); });
        return false;
    }
    // The target is first touched here, after the whole file has arrived. "Overwrite: T" lets the
    // server replace a file already under that name.
    iStatus = Request("MOVE", sTemp, {"Destination: " + m_address.Url(sTarget), "Overwrite: T"}, eResult);
    if (eResult != CURLE_OK)
        return Fail(eResult, "Replacing \"" + sTarget + "\"");
    if (iStatus < 200 || iStatus >= 300)
        return Fail(iStatus, "Replacing \"" + sTarget + "\" failed. " + m_session.LastReply());
    return true;
}
