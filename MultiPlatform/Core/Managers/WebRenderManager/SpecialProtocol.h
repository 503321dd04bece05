#pragma once

#include "SPreviewResponse.h"

#include <string>

class WebRenderNeighbours;

// Answers the preview's own addresses: the page being shown (from the
// preview manager), the files of the open projects (their unsaved text when
// modified) and the files beside the page. Anything else on the disk is
// refused, so a script in the page cannot read it.
class SpecialProtocol
{
public:
    static const std::string& Scheme();
    // The address of a page file: the scheme, the host "preview" and the
    // absolute path, percent-encoded outside the unreserved bytes and "/".
    static std::string PageAddress(const std::string& sPath);
    // The decoded absolute path of one of our addresses; false for another
    // scheme or host, a bad escape, a NUL byte, an empty or root path, or a
    // dot component.
    static bool PathOfAddress(const std::string& sUrl, std::string& sPath);
    static SPreviewResponse Serve(const std::string& sUrl, const std::string& sBasePath, WebRenderNeighbours& neighbours);
    // True, with its path, when the address is the page being shown.
    static bool PageOfAddress(const std::string& sUrl, const std::string& sBasePath, std::string& sPath);
    // The page's answer from its marked text; safe on any thread.
    static SPreviewResponse PageResponse(std::string sMarkedHtml);

    // The decoded path of any address ("scheme://host/path?query#fragment");
    // empty when it has none or it cannot be decoded.
    static std::string DecodedUrlPath(const std::string& sUrl);
    // The text with its percent escapes decoded; false for a bad escape or a
    // NUL byte.
    static bool PercentDecoded(const std::string& sText, std::string& sOut);
    // "file://" and the percent-encoded absolute path; empty for a relative path.
    static std::string FileAddress(const std::string& sPath);
    static std::string MimeTypeOf(const std::string& sPath);
};
