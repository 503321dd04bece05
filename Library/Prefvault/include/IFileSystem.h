#pragma once

#include <string>

// The file services the settings bootstrap needs, behind one interface so a
// platform supplies its own implementation.
class IFileSystem
{
public:
    virtual ~IFileSystem() {}
    virtual bool FileExists(const std::string& path) = 0;
    // -1 when nothing exists at the path.
    virtual long FileSize(const std::string& path) = 0;
    // Replaces a file already at `to`.
    virtual bool CopyFile(const std::string& from, const std::string& to) = 0;
    virtual bool ExpandTilde(std::string& path) = 0;
    virtual std::string DeleteLastPathComponent(const std::string& path) = 0;
    // Creates the folder with every missing parent.
    virtual bool CreateDirectory(const std::string& path) = 0;
    // The file's text as UTF-8.
    virtual bool GetFileContents(const std::string& path, std::string& contents) = 0;
    // The system's reason for the last failure.
    virtual const std::string& GetLastError() const = 0;
};
