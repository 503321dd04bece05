/*
 * Turns helper records into list items and picks an icon's file name by helper identifier.
 */
#include "HelperItem.h"

#include "EHM_HelperIdentifiers.h"
#include "HelperInfo.h"

std::string HelperItem::imageForHelperIdent(int iIdentifier)
{
    switch (iIdentifier)
    {
    case EHM_Link:
        return "world_link_16.png";
    case EHM_Target:
        return "page_white_target_16.png";
    case EHM_Email:
        return "email_link_16.png";
    default:
        // An identifier without a case of its own still gets an icon.
        return "page_white_16.png";
    }
}

std::vector<HelperItem> HelperItem::itemsFromHelpers(const std::map<int, HelperInfo>& helpers)
{
    std::vector<HelperItem> items;
    // The map iterates by ascending key, so the items come out in key order; the identifier is
    // taken from the record, not from the key.
    for (const auto& entry : helpers)
        items.push_back({entry.second.Label, entry.second.Description, entry.second.Identifier});
    return items;
}
