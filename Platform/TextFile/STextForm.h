#pragma once

// The encodings a text file is read in and written back in.
enum ETF_Encoding
{
    ETF_Utf8,
    ETF_Utf8Bom,
    ETF_Utf16LE,
    ETF_Utf16BE,
    ETF_Utf32LE,
    ETF_Utf32BE,
    ETF_Latin1,
};

// How a text file was found on disk, so that it can be written back alike.
struct STextForm
{
    ETF_Encoding eEncoding = ETF_Utf8;
    // The file held a NUL character; the text ends before it.
    bool bCutAtNul = false;
};
