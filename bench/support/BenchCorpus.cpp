/*
 * Builds input text of at least a requested size from whole copies of one file.
 */
#include "BenchCorpus.h"

#include <fstream>
#include <sstream>

std::string ReadRepeated(const std::string& path, size_t size)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string unit = text.str();
    std::string out;
    // A 300-byte file with size 1000 gives 1200 bytes; an empty unit would never end the loop.
    while (!unit.empty() && out.size() < size)
        out += unit;
    return out;
}
