#pragma once

#include <cstddef>
#include <string>

// The file's bytes repeated until they reach the size; empty when the file
// cannot be read (its Debian package is missing).
std::string ReadRepeated(const std::string& path, size_t size);
