#pragma once

class IFileSystem;

class FSFactory
{
public:
    // A new file-system interface of this platform, owned by the caller.
    static IFileSystem* GetFileSystemInterface();
};
