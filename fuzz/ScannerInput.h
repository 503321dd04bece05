#pragma once

#include "FuzzInput.h"

#include <string>

// What the markup scanners' targets read: a caret (line, position and
// column, two bytes each, a little below zero to far past a short text)
// and the text.
struct SScannerInput
{
    int iLine;
    int iPosition;
    int iColumn;
    std::string sText;
};

inline SScannerInput TakeScannerInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    auto caret = [&input] { return static_cast<int>(input.TakeInt(0xFFFF)) - 0x100; };
    SScannerInput scan;
    scan.iLine = caret();
    scan.iPosition = caret();
    scan.iColumn = caret();
    scan.sText = input.TakeRest();
    return scan;
}

// A re-scan reuses the scanner's storage: scanning the text a second time
// must record exactly what a fresh scanner does. The scanner is left parsed.
template <class TScanner, class FResults>
void CheckRescan(TScanner& scanner, const std::string& sText, FResults results)
{
    scanner.Init();
    scanner.Parse("k", sText);
    scanner.Parse("k", sText);
    TScanner fresh;
    fresh.Init();
    fresh.Parse("k", sText);
    LW_FUZZ_CHECK(results(scanner, "k") == results(fresh, "k"));
}
