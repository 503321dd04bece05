#pragma once

#include <map>
#include <string>
#include <vector>

class HelperInfo;

// A row of the Helpers panel: one insert helper of a language.
class HelperItem
{
public:
    std::string label;
    std::string description;
    int identifier = -1;

    std::string imageName() const { return imageForHelperIdent(identifier); }
    // The 16-pixel picture of a helper kind: link, target, e-mail link.
    static std::string imageForHelperIdent(int iIdentifier);
    // One row per helper, in the map's order.
    static std::vector<HelperItem> itemsFromHelpers(const std::map<int, HelperInfo>& helpers);
};
