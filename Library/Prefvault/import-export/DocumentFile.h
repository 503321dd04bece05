#pragma once

#include <string>
#include <sys/types.h>

namespace Json
{
class Value;
}

// Reading and writing the exchange's JSON documents.
class DocumentFile
{
public:
    // Parses a whole regular file: comments allowed, nothing after the
    // document. The error holds the reader's formatted messages.
    static bool Read(const std::string& sPath, Json::Value& rRoot, std::string& rsError);

    // The compact one-line form of the files and the styled form shown on
    // standard output.
    static std::string Compact(const Json::Value& rRoot);
    static std::string Styled(const Json::Value& rRoot);

    // Writes a regular or a missing file atomically: a temporary file beside
    // the target, flushed to disk, then renamed over it, so the old file
    // survives a failed write; through a link the rename happens at its
    // target. A device, FIFO or socket is written in place, never replaced;
    // a folder is refused.
    static bool Write(const std::string& sPath, const std::string& sText, mode_t iMode, std::string& rsError);
    // Writes and flushes standard output.
    static bool WriteStdout(const std::string& sText, std::string& rsError);

private:
    static bool WriteAtomically(const std::string& sPath, const std::string& sText, mode_t iMode, std::string& rsError);
    static bool WriteInPlace(const std::string& sPath, const std::string& sText, std::string& rsError);
    static std::string FinalTarget(const std::string& sPath);
};
