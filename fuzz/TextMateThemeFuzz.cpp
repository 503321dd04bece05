#include "FuzzFile.h"
#include "PropertyList/PropertyList.h"
#include "TextmateHelper.h"

// The bytes as a TextMate theme file, and every dictionary of the property
// list as a theme item's settings.
namespace
{
void ReadColours(const PropertyList& node)
{
    STMColor color;
    if (node.IsDictionary())
    {
        GetColor(&node, color, false);
        GetColor(&node, color, true);
    }
    for (const PropertyList::TEntry& entry : node.GetEntries())
        ReadColours(*entry.second);
    for (const std::unique_ptr<PropertyList>& pItem : node.GetItems())
        ReadColours(*pItem);
}
} // namespace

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
        ReadColours(*pRoot);
    return 0;
}
