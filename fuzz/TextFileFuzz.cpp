/*
 * Decodes any bytes to text that must be valid UTF-8, then encodes it with the form that decoding
 * filled in and expects the same bytes back.
 */
#include "FuzzInput.h"
#include "TextFile/TextFile.h"

#include <string>

// The bytes of any file the editor opens.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string sBytes(reinterpret_cast<const char*>(data), size);
    std::string sText;
    STextForm form;
    TextFile::Decode(sBytes, sText, form);
    LW_FUZZ_CHECK(TextFile::IsValidUtf8(sText.data(), sText.size()));
    // Cut text lacks the rest of the input, so it can't be compared.
    if (form.bCutAtNul)
        return 0;
    std::string sBack, sError;
    LW_FUZZ_CHECK(TextFile::Encode(sText, form, sBack, sError));
    LW_FUZZ_CHECK(sBack == sBytes);
    return 0;
}
