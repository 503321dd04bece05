// widget-place <window title> <role> <name>: prints the place on the screen
// ("x y width height") of the first showing widget of that role and
// accessible name (a button's label, say) in a window of that title, as the
// accessibility bus of the display's session lists it; exits with 1 when
// there is none. End-to-end tests click the widget found, wherever the
// window's layout put it.
#include <atspi/atspi.h>

#include <cstdio>
#include <string>

namespace
{
std::string Text(gchar* szText)
{
    std::string sText = szText != nullptr ? szText : "";
    g_free(szText);
    return sText;
}

bool Showing(AtspiAccessible* pAccessible)
{
    AtspiStateSet* pStates = atspi_accessible_get_state_set(pAccessible);
    const bool bShowing = pStates != nullptr && atspi_state_set_contains(pStates, ATSPI_STATE_SHOWING);
    if (pStates != nullptr)
        g_object_unref(pStates);
    return bShowing;
}

// The first match under pAccessible, with a reference the caller drops.
AtspiAccessible* Find(AtspiAccessible* pAccessible, const std::string& sRole, const std::string& sName, int iDepth)
{
    if (Text(atspi_accessible_get_role_name(pAccessible, nullptr)) == sRole &&
        Text(atspi_accessible_get_name(pAccessible, nullptr)) == sName && Showing(pAccessible))
        return static_cast<AtspiAccessible*>(g_object_ref(pAccessible));
    if (iDepth > 40)
        return nullptr;
    const int iChildren = atspi_accessible_get_child_count(pAccessible, nullptr);
    for (int i = 0; i < iChildren; ++i)
    {
        AtspiAccessible* pChild = atspi_accessible_get_child_at_index(pAccessible, i, nullptr);
        if (pChild == nullptr)
            continue;
        AtspiAccessible* pFound = Find(pChild, sRole, sName, iDepth + 1);
        g_object_unref(pChild);
        if (pFound != nullptr)
            return pFound;
    }
    return nullptr;
}

// The named window among the top-level windows of every application.
AtspiAccessible* FindInWindow(const std::string& sTitle, const std::string& sRole, const std::string& sName)
{
    AtspiAccessible* pDesktop = atspi_get_desktop(0);
    AtspiAccessible* pFound = nullptr;
    const int iApps = atspi_accessible_get_child_count(pDesktop, nullptr);
    for (int i = 0; i < iApps && pFound == nullptr; ++i)
    {
        AtspiAccessible* pApp = atspi_accessible_get_child_at_index(pDesktop, i, nullptr);
        const int iWindows = pApp != nullptr ? atspi_accessible_get_child_count(pApp, nullptr) : 0;
        for (int j = 0; j < iWindows && pFound == nullptr; ++j)
        {
            AtspiAccessible* pWindow = atspi_accessible_get_child_at_index(pApp, j, nullptr);
            if (pWindow != nullptr && Text(atspi_accessible_get_name(pWindow, nullptr)) == sTitle)
                pFound = Find(pWindow, sRole, sName, 0);
            if (pWindow != nullptr)
                g_object_unref(pWindow);
        }
        if (pApp != nullptr)
            g_object_unref(pApp);
    }
    g_object_unref(pDesktop);
    return pFound;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 4 || atspi_init() < 0)
        return 2;
    AtspiAccessible* pWidget = FindInWindow(argv[1], argv[2], argv[3]);
    if (pWidget == nullptr)
        return 1;
    AtspiComponent* pComponent = atspi_accessible_get_component_iface(pWidget);
    AtspiRect* pRect = pComponent != nullptr ? atspi_component_get_extents(pComponent, ATSPI_COORD_TYPE_SCREEN, nullptr)
                                             : nullptr;
    const bool bPlaced = pRect != nullptr && pRect->width > 0 && pRect->height > 0;
    if (bPlaced)
        printf("%d %d %d %d\n", pRect->x, pRect->y, pRect->width, pRect->height);
    g_free(pRect);
    if (pComponent != nullptr)
        g_object_unref(pComponent);
    g_object_unref(pWidget);
    return bPlaced ? 0 : 1;
}
