#pragma once

// Zip archives made at test time with minizip's writer: the tests' packages
// are built from text, never kept as binaries.
#include <minizip/zip.h>

#include <cstring>
#include <string>
#include <vector>

struct SZipEntry
{
    std::string name;
    std::string content;
    unsigned long ulMode = 0100644; // a regular file
    const char* szPassword = nullptr;
};

inline bool WriteZip(const std::string& path, const std::vector<SZipEntry>& vEntries)
{
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (zip == nullptr)
        return false;
    bool bOk = true;
    for (const SZipEntry& entry : vEntries)
    {
        zip_fileinfo info;
        std::memset(&info, 0, sizeof(info));
        info.external_fa = entry.ulMode << 16;
        const unsigned long ulCrc =
            crc32(0, reinterpret_cast<const Bytef*>(entry.content.data()), static_cast<uInt>(entry.content.size()));
        bOk = bOk && zipOpenNewFileInZip3(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                          Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                          entry.szPassword, ulCrc) == ZIP_OK;
        bOk = bOk && zipWriteInFileInZip(zip, entry.content.data(), static_cast<unsigned>(entry.content.size())) == ZIP_OK;
        bOk = bOk && zipCloseFileInZip(zip) == ZIP_OK;
    }
    return zipClose(zip, nullptr) == ZIP_OK && bOk;
}
