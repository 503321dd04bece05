#include "FuzzFile.h"
#include "PropertyList/PropertyList.h"
#include "TextmateHelper.h"

// The bytes as a TextMate theme file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TextmateHelper helper;
    helper.Init();
    helper.ParseTextMateScheme(WriteInputFile("theme.tmTheme", data, size));
    std::map<std::string, STMColor> mStyles;
    helper.GetParsedScheme(mStyles);

    std::string sError;
    const std::unique_ptr<PropertyList> pRoot =
        PropertyList::Parse(std::string(reinterpret_cast<const char*>(data), size), sError);
    if (pRoot)
    {
        STMColor color;
        GetColor(pRoot.get(), color, false);
        GetColor(pRoot.get(), color, true);
    }
    return 0;
}
