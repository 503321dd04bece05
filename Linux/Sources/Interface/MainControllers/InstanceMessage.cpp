/*
 * Packs a startup id and paths into one byte string and takes such a string apart again,
 * tolerating a damaged tail.
 */
#include "InstanceMessage.h"

#include <cstring>

std::string InstanceMessage::Write(const SInstanceMessage& message)
{
    // Written even when empty, so that the first path is never read as the id.
    std::string sBytes = message.sStartupId;
    sBytes.push_back('\0');
    for (const std::string& sPath : message.vPaths)
    {
        sBytes += sPath;
        sBytes.push_back('\0');
    }
    return sBytes;
}

bool InstanceMessage::Read(const char* pData, size_t uSize, SInstanceMessage& message)
{
    message = SInstanceMessage();
    if (pData == nullptr || uSize == 0 || uSize > kMaxSize)
        return false;
    bool bFirst = true;
    for (size_t uStart = 0; uStart < uSize;)
    {
        const void* pEnd = std::memchr(pData + uStart, '\0', uSize - uStart);
        if (pEnd == nullptr)
            break;
        const size_t uEnd = static_cast<size_t>(static_cast<const char*>(pEnd) - pData);
        std::string sItem(pData + uStart, uEnd - uStart);
        uStart = uEnd + 1;
        if (bFirst)
            message.sStartupId = std::move(sItem);
        else if (!sItem.empty() && sItem[0] == '/')
            message.vPaths.push_back(std::move(sItem));
        bFirst = false;
    }
    // For "id\0/a\0b\0/c" the id is "id" and the paths are just "/a": "b" is relative and "/c"
    // lacks its NUL.
    return !bFirst;
}
