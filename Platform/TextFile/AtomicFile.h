#pragma once

#include <cstddef>
#include <string>

// Replaces a file as a whole: the new bytes go to a hidden temporary file in
// the target's folder, which is flushed and then renamed over the target, so
// that a failed write leaves the old file as it was. A target that is a
// symbolic link has the file it points to replaced; the link stays a link.
// The mode of a file that is replaced is kept.
class AtomicFile
{
public:
    explicit AtomicFile(const std::string& sTarget);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool Open(std::string& sError);
    bool Write(const char* pData, size_t nSize, std::string& sError);
    // Flushes and renames into place; the temporary file is gone either way.
    bool Commit(std::string& sError);
    void Discard();

    // The file a path finally names after following symbolic links, which
    // need not exist; false for a loop of links.
    static bool ResolveLinks(const std::string& sPath, std::string& sResolved);

    static bool WriteAll(const std::string& sTarget, const std::string& sBytes, std::string& sError);

private:
    bool Fail(const std::string& sWhat, int iErrno, std::string& sError);

    std::string m_sTarget;
    std::string m_sResolved;
    std::string m_sTemporary;
    int m_iFd;
};
