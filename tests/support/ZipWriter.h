#pragma once

// Zip archives made at test time with minizip's writer: the tests' packages
// are built from text, never kept as binaries.
#include <minizip/zip.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct SZipEntry
{
    std::string name;
    std::string content;
    unsigned long ulMode = 0100644; // a regular file
    const char* szPassword = nullptr;
    // The size the archive states for the entry, when not its own.
    int64_t iStatedSize = -1;
};

// The content as a raw deflate stream.
inline std::string Deflated(const std::string& content)
{
    z_stream stream;
    std::memset(&stream, 0, sizeof(stream));
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, static_cast<uLong>(content.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
    stream.avail_in = static_cast<uInt>(content.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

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
        // An entry stating a size of its own is written already deflated.
        const bool bRaw = entry.iStatedSize >= 0;
        const std::string data = bRaw ? Deflated(entry.content) : entry.content;
        bOk = bOk && zipOpenNewFileInZip3_64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                             Z_DEFAULT_COMPRESSION, bRaw ? 1 : 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                             Z_DEFAULT_STRATEGY, entry.szPassword, ulCrc, 0) == ZIP_OK;
        bOk = bOk && zipWriteInFileInZip(zip, data.data(), static_cast<unsigned>(data.size())) == ZIP_OK;
        bOk = bOk && (bRaw ? zipCloseFileInZipRaw64(zip, static_cast<ZPOS64_T>(entry.iStatedSize), ulCrc)
                           : zipCloseFileInZip(zip)) == ZIP_OK;
    }
    return zipClose(zip, nullptr) == ZIP_OK && bOk;
}
