/*
 * Converts between file paths and addresses of the preview's own scheme, and decides what each
 * such address is answered with. Serve decodes the address to a path and tries its sources in a
 * fixed order: the page being shown, then a file known to the project model, then a file on disk
 * below the page's folder or the preview resources. Page and modified text travel in the
 * response's body, while other files are named by path only. No state is kept between calls; the
 * current content comes from the neighbours each time.
 */
#include "SpecialProtocol.h"

#include "PageMarkup.h"
#include "PathComponents.h"
#include "Paths/Paths.h"
#include "WebRenderNeighbours.h"

#include <climits>
#include <cstdlib>
#include <map>
#include <sys/stat.h>

namespace
{
const char* const kHost = "preview";

char SchemeLowerAscii(char c)
{
    // Only ASCII letters change, so the bytes of UTF-8 names pass through untouched.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string SchemeLowerAscii(std::string s)
{
    for (char& c : s)
        c = SchemeLowerAscii(c);
    return s;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = SchemeLowerAscii(c);
    return (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
}

// One bad escape fails the whole text and leaves sOut half filled, so the output counts only when
// this returns true. sOut is cleared first and must not be the same string as sText.
bool PercentDecode(const std::string& sText, std::string& sOut)
{
    sOut.clear();
    for (size_t u = 0; u < sText.size(); ++u)
    {
        char c = sText[u];
        if (c == '%')
        {
            // Both digits must be there: "%4" at the end of the text fails.
            if (u + 2 >= sText.size())
                return false;
            const int iHigh = HexValue(sText[u + 1]);
            const int iLow = HexValue(sText[u + 2]);
            if (iHigh < 0 || iLow < 0)
                return false;
            // "%2F" gives 2 * 16 + 15 = 47, a "/", which from then on separates folders like any
            // other.
            c = static_cast<char>(iHigh * 16 + iLow);
            u += 2;
        }
        // Refuses a zero byte, written plainly or as "%00": the C file calls would end the path
        // there and look at a different file.
        if (c == '\0')
            return false;
        sOut += c;
    }
    return true;
}

std::string PercentEncodePath(const std::string& sPath)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string sOut;
    for (char c : sPath)
    {
        // Unsigned, so that a byte above 127 shifts to a valid index: "é" is the bytes C3 A9 and
        // becomes "%C3%A9". "%" itself is encoded too, so PercentDecode gives back the same path.
        const unsigned char u = static_cast<unsigned char>(c);
        const bool bPlain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || c == '-' || c == '.' ||
                            c == '_' || c == '~' || c == '/';
        if (bPlain)
            sOut += c;
        else
        {
            sOut += '%';
            sOut += kHex[u >> 4];
            sOut += kHex[u & 15];
        }
    }
    return sOut;
}

// Splits "scheme://host/path?query#fragment" into scheme, host and raw path.
bool SplitAddress(const std::string& sUrl, std::string& sScheme, std::string& sHost, std::string& sRawPath)
{
    const size_t uColon = sUrl.find("://");
    if (uColon == std::string::npos)
        return false;
    sScheme = sUrl.substr(0, uColon);
    const size_t uHost = uColon + 3;
    // The query is cut off before the first slash is sought, so a slash inside a query can't be
    // taken for the start of the path.
    const size_t uEnd = sUrl.find_first_of("?#", uHost);
    const std::string sRest = sUrl.substr(uHost, uEnd == std::string::npos ? std::string::npos : uEnd - uHost);
    const size_t uSlash = sRest.find('/');
    sHost = sRest.substr(0, uSlash);
    sRawPath = uSlash == std::string::npos ? std::string() : sRest.substr(uSlash);
    return true;
}

bool Exists(const std::string& sPath)
{
    struct stat info
    {
    };
    // lstat looks at a link itself, so a link whose target is gone still exists here.
    // IsRegularFile follows links instead.
    return lstat(sPath.c_str(), &info) == 0;
}

bool IsRegularFile(const std::string& sPath)
{
    struct stat info
    {
    };
    return stat(sPath.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string RealPath(const std::string& sPath)
{
    char aResolved[PATH_MAX];
    // Empty when the path can't be resolved, for instance because part of it doesn't exist;
    // IsServedBeside then says no.
    return realpath(sPath.c_str(), aResolved) != nullptr ? std::string(aResolved) : std::string();
}

std::string FolderOf(const std::string& sPath)
{
    const size_t uSlash = sPath.rfind('/');
    // A file directly below "/" gives an empty folder, and IsServedBeside serves nothing beside
    // such a page.
    return uSlash == std::string::npos ? std::string() : sPath.substr(0, uSlash);
}

// Whether the part of the path below the folder has no component that
// begins with ".": false when the path is not below the folder.
bool BelowWithoutHidden(const std::string& sPath, const std::string& sFolder)
{
    // The closing slash keeps "/site" from matching "/site-old/a.css". The root already ends in
    // one.
    const std::string sPrefix = sFolder == "/" ? sFolder : sFolder + "/";
    if (sFolder.empty() || sPath.compare(0, sPrefix.size(), sPrefix) != 0 || sPath.size() == sPrefix.size())
        return false;
    const std::string sBelow = sPath.substr(sPrefix.size());
    return sBelow[0] != '.' && sBelow.find("/.") == std::string::npos;
}

// A regular file below the folder, with no hidden component, after symbolic
// links are resolved on both sides.
bool IsServedBeside(const std::string& sPath, const std::string& sFolder)
{
    if (sFolder.empty())
        return false;
    // Both sides are resolved, or a folder reached through a link would never be a prefix of its
    // own files, and a link inside it could lead out unnoticed.
    const std::string sRealFolder = RealPath(sFolder);
    const std::string sRealPath = RealPath(sPath);
    if (sRealFolder.empty() || sRealPath.empty() || !BelowWithoutHidden(sRealPath, sRealFolder))
        return false;
    // The path as asked for is checked as well: a link with a hidden name may point to a file
    // whose resolved path has nothing hidden in it.
    if (sPath.compare(0, sFolder.size() + 1, sFolder + "/") == 0 && !BelowWithoutHidden(sPath, sFolder))
        return false;
    return IsRegularFile(sRealPath);
}

bool IsPage(const std::string& sPath, const std::string& sBasePath)
{
    if (sPath == sBasePath)
        return true;
    // A path that differs from the page's only in ASCII case is the page just when nothing exists
    // under that spelling. Otherwise it is a file of its own and goes on to the later steps of
    // Serve.
    return !sBasePath.empty() && !Exists(sPath) && SchemeLowerAscii(sPath) == SchemeLowerAscii(sBasePath);
}

SPreviewResponse Memory(const std::string& sMimeType, std::string sBody)
{
    SPreviewResponse response;
    response.eAnswer = EPR_Served;
    response.sMimeType = sMimeType;
    response.sCharset = "utf-8";
    response.sBody = std::move(sBody);
    return response;
}

SPreviewResponse Disk(const std::string& sPath)
{
    SPreviewResponse response;
    response.eAnswer = EPR_Served;
    response.sMimeType = SpecialProtocol::MimeTypeOf(sPath);
    response.sDiskPath = sPath;
    return response;
}

SPreviewResponse Answer(EPR_Answer eAnswer)
{
    SPreviewResponse response;
    response.eAnswer = eAnswer;
    return response;
}

SPreviewResponse ServeModelFile(int iFileID, WebRenderNeighbours& neighbours)
{
    std::string sOwnPath;
    bool bModified = false;
    neighbours.GetFileName(iFileID, sOwnPath);
    neighbours.IsModifiedFile(iFileID, bModified);
    // Unsaved text has to come from the model, as the disk still holds the old one. An unmodified
    // file is answered by its path, and something that exists there but is no regular file, such
    // as a folder, is refused.
    if (bModified)
    {
        std::string sText;
        neighbours.GetFileContent(iFileID, sText);
        return Memory(SpecialProtocol::MimeTypeOf(sOwnPath), std::move(sText));
    }
    return IsRegularFile(sOwnPath) ? Disk(sOwnPath) : Answer(Exists(sOwnPath) ? EPR_Refused : EPR_NotFound);
}
} // namespace

const std::string& SpecialProtocol::Scheme()
{
    static const std::string s = "lwpreview";
    return s;
}

std::string SpecialProtocol::PageAddress(const std::string& sPath)
{
    return Scheme() + "://" + kHost + PercentEncodePath(sPath);
}

bool SpecialProtocol::PercentDecoded(const std::string& sText, std::string& sOut)
{
    return PercentDecode(sText, sOut);
}

std::string SpecialProtocol::FileAddress(const std::string& sPath)
{
    // A relative path has no file address and gives an empty string.
    return sPath.empty() || sPath[0] != '/' ? std::string() : "file://" + PercentEncodePath(sPath);
}

bool SpecialProtocol::PathOfAddress(const std::string& sUrl, std::string& sPath)
{
    std::string sScheme;
    std::string sHost;
    std::string sRawPath;
    std::string sDecoded;
    // The dot check gets the decoded path, so dots written as "%2E" are seen too. An address with
    // no path, or with only "/", is turned down, and sPath keeps its old value on failure.
    if (!SplitAddress(sUrl, sScheme, sHost, sRawPath) || SchemeLowerAscii(sScheme) != Scheme() || SchemeLowerAscii(sHost) != kHost ||
        !PercentDecode(sRawPath, sDecoded) || sDecoded.empty() || sDecoded == "/" || HasDotComponent(sDecoded))
        return false;
    sPath = sDecoded;
    return true;
}

// Unlike PathOfAddress this takes any scheme and host and doesn't check for dot components. An
// empty result can mean a bad address or one without a path.
std::string SpecialProtocol::DecodedUrlPath(const std::string& sUrl)
{
    std::string sScheme;
    std::string sHost;
    std::string sRawPath;
    std::string sDecoded;
    if (!SplitAddress(sUrl, sScheme, sHost, sRawPath) || !PercentDecode(sRawPath, sDecoded))
        return std::string();
    return sDecoded;
}

SPreviewResponse SpecialProtocol::Serve(const std::string& sUrl, const std::string& sBasePath, WebRenderNeighbours& neighbours)
{
    std::string sPath;
    if (!PathOfAddress(sUrl, sPath))
        return Answer(EPR_Refused);
    // The page comes first because its content is asked for by GetCurrentHtmlContent; as a model
    // file or from the disk it would skip that and PageResponse.
    if (IsPage(sPath, sBasePath))
    {
        std::string sHtml;
        neighbours.GetCurrentHtmlContent(sPath, sHtml);
        return PageResponse(std::move(sHtml));
    }
    int iFileID = -1;
    neighbours.GetFileID(sPath, iFileID);
    // A file of the project is served wherever it lies; the folder and hidden-name checks below
    // apply only to files the model doesn't know.
    if (iFileID != -1)
        return ServeModelFile(iFileID, neighbours);
    std::string sResources;
    Paths::GetResourcesFolder(sResources);
    if (!sResources.empty() && sResources.back() != '/')
        sResources += '/';
    // The resolved path is handed on, so the MIME type follows the link's target rather than the
    // link's name.
    if (IsServedBeside(sPath, FolderOf(sBasePath)) || (!sResources.empty() && IsServedBeside(sPath, sResources + "preview")))
        return Disk(RealPath(sPath));
    // Something that exists outside the permitted folders is refused, which keeps it apart from a
    // file that is missing.
    return Answer(Exists(sPath) ? EPR_Refused : EPR_NotFound);
}

bool SpecialProtocol::PageOfAddress(const std::string& sUrl, const std::string& sBasePath, std::string& sPath)
{
    // sPath is filled for any valid preview address, even when the result is false because it
    // isn't the page.
    return PathOfAddress(sUrl, sPath) && IsPage(sPath, sBasePath);
}

SPreviewResponse SpecialProtocol::PageResponse(std::string sMarkedHtml)
{
    return Memory("text/html", PageMarkup::RemoveAutofocus(std::move(sMarkedHtml)));
}

std::string SpecialProtocol::MimeTypeOf(const std::string& sPath)
{
    static const std::map<std::string, std::string> kTypes = {
        {"html", "text/html"},      {"htm", "text/html"},      {"xhtml", "text/html"},     {"php", "text/html"},
        {"css", "text/css"},        {"js", "text/javascript"}, {"mjs", "text/javascript"}, {"json", "application/json"},
        {"xml", "application/xml"}, {"svg", "image/svg+xml"},  {"pdf", "application/pdf"}, {"txt", "text/plain"},
        {"png", "image/png"},       {"jpg", "image/jpeg"},     {"jpeg", "image/jpeg"},     {"gif", "image/gif"},
        {"webp", "image/webp"},     {"ico", "image/x-icon"},   {"bmp", "image/bmp"},       {"woff", "font/woff"},
        {"woff2", "font/woff2"},    {"ttf", "font/ttf"},       {"otf", "font/otf"},        {"mp4", "video/mp4"},
        {"webm", "video/webm"},     {"mp3", "audio/mpeg"},     {"ogg", "audio/ogg"},       {"wav", "audio/wav"},
    };
    const size_t uSlash = sPath.rfind('/');
    const size_t uDot = sPath.rfind('.');
    // A dot before the last slash belongs to a folder: "/a.b/readme" has no extension.
    if (uDot == std::string::npos || (uSlash != std::string::npos && uDot < uSlash))
        return "application/octet-stream";
    // Only the part after the last dot counts, in lower case: "IMG.PNG" is looked up as "png", and
    // "x.tar.gz" as "gz", which is not in the table.
    auto found = kTypes.find(SchemeLowerAscii(sPath.substr(uDot + 1)));
    return found == kTypes.end() ? "application/octet-stream" : found->second;
}
