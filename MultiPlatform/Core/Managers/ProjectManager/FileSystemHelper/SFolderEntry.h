#pragma once

#include <string>

// One entry of a folder listing, as the listing gives it.
struct SFolderEntry
{
    enum EFE_Kind
    {
        EFE_Folder,
        EFE_Link,
        EFE_File,
        // FIFOs, sockets and devices: listed, never read or copied.
        EFE_Special,
    };

    std::string sName;
    EFE_Kind eKind = EFE_File;
};
