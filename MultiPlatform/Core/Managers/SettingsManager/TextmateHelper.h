#pragma once

#include "STMColor.h"

#include <map>
#include <string>

class PropertyList;

// Reads a colour pair from a theme item's "settings" dictionary (which may be
// null). In caret mode only "caret" is read, into the foreground. A value
// that is not "#" and six hex digits counts as absent.
void GetColor(const PropertyList* pSettings, STMColor& color, bool bCaret);

// Reads a TextMate theme (an XML property list) into colour pairs for the
// style names of the colours pane, by a fixed list of scope rules.
class TextmateHelper
{
public:
    TextmateHelper();
    ~TextmateHelper();

    bool Init();
    void InitResultsWithDefaultColors();
    // False, with the styles unchanged, when the file cannot be read, is too
    // large, or is not a theme property list of the expected shape.
    bool ParseTextMateScheme(const std::string& sPath);
    void GetParsedScheme(std::map<std::string, STMColor>& mDestination) const;

    static constexpr size_t kMaxFileSize = 16u << 20;

private:
    void ApplyGlobalItem(const PropertyList& item);
    void ApplyScopeItem(const PropertyList& item, bool& bTagMark);
    void Store(const char* pName, const STMColor& color);

    bool m_bInitialised = false;
    std::map<std::string, STMColor> m_mStyles;
    int m_iDefaultForeground = 0;
    int m_iDefaultBackground = 0;
};
