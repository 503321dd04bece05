#pragma once

#include "STextForm.h"

#include <string>

// Text files as UTF-8 text. Reading recognises the encoding by its
// byte-order mark, else takes valid UTF-8 as it is, else ISO-8859-1.
// Writing is atomic (AtomicFile).
class TextFile
{
public:
    // Only regular files are read, after links are followed; anything else
    // gives false at once rather than blocking.
    static bool Read(const std::string& sPath, std::string& sText, STextForm& form, std::string& sError);
    // The same from the disk itself, never from a read ahead (ReadAhead).
    static bool ReadFromDisk(const std::string& sPath, std::string& sText, STextForm& form, std::string& sError);
    // The text must be valid UTF-8; it is written in the form's encoding.
    static bool Write(const std::string& sPath, const std::string& sText, const STextForm& form, std::string& sError);

    static void Decode(const std::string& sBytes, std::string& sText, STextForm& form);
    // What Read makes of the bytes it read; sBytes may be taken.
    static void TakeText(std::string& sBytes, std::string& sText, STextForm& form);
    static bool Encode(const std::string& sText, const STextForm& form, std::string& sBytes, std::string& sError);
    static bool IsValidUtf8(const char* pData, size_t nSize);

    static bool ReadBytes(const std::string& sPath, std::string& sBytes, std::string& sError);
    // The same, but a file larger than nMaxSize is refused before it is read.
    static bool ReadBytesAtMost(const std::string& sPath, size_t nMaxSize, std::string& sBytes, std::string& sError);
};
