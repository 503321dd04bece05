#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

typedef std::pair<std::string, int64_t> FileNameEntry;

// Name order: bytes compared as signed values with "A" to "Z" lowered, so
// bytes from 128 up sort before every ASCII byte; a prefix sorts first.
bool AlphabeticalCompare(const FileNameEntry& a, const FileNameEntry& b);
bool AlphabeticalCompareBytes(std::string_view a, std::string_view b);

// Newest first.
bool ModDateCompare(const FileNameEntry& a, const FileNameEntry& b);
