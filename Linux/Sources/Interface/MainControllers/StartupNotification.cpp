#include "StartupNotification.h"

#include <wx/toplevel.h>

#include <dlfcn.h>
#include <glib-object.h>

// GTK is loaded into the process by the toolkit; its few calls used here are
// looked up there, so the build needs no GTK development files.
namespace
{
template <typename TFunction>
TFunction Lookup(const char* pszName)
{
    return reinterpret_cast<TFunction>(dlsym(RTLD_DEFAULT, pszName));
}

// The default display when it is an X11 one, else null.
void* X11Display()
{
    auto pfnDefault = Lookup<void* (*)()>("gdk_display_get_default");
    auto pfnX11Type = Lookup<GType (*)()>("gdk_x11_display_get_type");
    void* pDisplay = pfnDefault != nullptr ? pfnDefault() : nullptr;
    if (pDisplay == nullptr || pfnX11Type == nullptr ||
        !G_TYPE_CHECK_INSTANCE_TYPE(static_cast<GTypeInstance*>(pDisplay), pfnX11Type()))
        return nullptr;
    return pDisplay;
}
} // namespace

std::string StartupNotification::CurrentId()
{
    auto pfnId = Lookup<const char* (*)(void*)>("gdk_x11_display_get_startup_notification_id");
    void* pDisplay = X11Display();
    const char* pszId = pDisplay != nullptr && pfnId != nullptr ? pfnId(pDisplay) : nullptr;
    return pszId != nullptr ? pszId : "";
}

void StartupNotification::Raise(wxTopLevelWindow* pWindow, const std::string& sStartupId)
{
    if (pWindow == nullptr)
        return;
    auto pfnSetId = Lookup<void (*)(void*, const char*)>("gtk_window_set_startup_id");
    if (!sStartupId.empty() && pfnSetId != nullptr && pWindow->GetHandle() != nullptr &&
        g_utf8_validate(sStartupId.c_str(), static_cast<gssize>(sStartupId.size()), nullptr))
        pfnSetId(pWindow->GetHandle(), sStartupId.c_str());
    pWindow->Show();
    pWindow->Iconize(false);
    pWindow->Raise();
}
