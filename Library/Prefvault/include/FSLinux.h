#pragma once

#include "IFileSystem.h"

// IFileSystem over std::filesystem and POSIX calls. What it creates is
// private to the user: folders 0700, copied files 0600.
class FSLinux : public IFileSystem
{
public:
    bool FileExists(const std::string& path) override;
    long FileSize(const std::string& path) override;
    bool CopyFile(const std::string& from, const std::string& to) override;
    bool ExpandTilde(std::string& path) override;
    std::string DeleteLastPathComponent(const std::string& path) override;
    bool CreateDirectory(const std::string& path) override;
    bool GetFileContents(const std::string& path, std::string& contents) override;
    const std::string& GetLastError() const override { return m_sLastError; }

private:
    bool Fail(const std::string& what, const std::string& path, int error);
    bool WriteTemporaryCopy(const std::string& from, int out, const std::string& temp);

    std::string m_sLastError;
};
