/*
 * Collects the toolkit's warnings and criticals through a GLib log writer installed during static
 * initialisation, and passes each message on to GLib's default writer. The list is shared between
 * that writer and TakeToolkitWarnings, so both hold g_logMutex.
 */
#include "ToolkitWarnings.h"

#include <glib.h>

#include <mutex>

namespace
{
std::mutex g_logMutex;

std::vector<std::string>& Warnings()
{
    // Built on first use, so a message logged while other statics are still being set up finds a
    // finished list.
    static std::vector<std::string> vWarnings;
    return vWarnings;
}

GLogWriterOutput NoteToolkitWarning(GLogLevelFlags eLevel, const GLogField* pFields, gsize iFields, gpointer pData)
{
    if ((eLevel & (G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL)) != 0)
    {
        std::string domain, message;
        for (gsize i = 0; i < iFields; ++i)
        {
            const std::string key = pFields[i].key;
            const char* pszValue = static_cast<const char*>(pFields[i].value);
            if (key == "GLIB_DOMAIN" && pszValue != nullptr)
                domain = pszValue;
            else if (key == "MESSAGE" && pszValue != nullptr)
                message = pszValue;
        }
        // rfind from position 0 tests the start only: "GtkSourceView" counts as Gtk, plain "GLib"
        // does not.
        if (domain.rfind("Gtk", 0) == 0 || domain.rfind("Gdk", 0) == 0 || domain.rfind("GLib-GObject", 0) == 0)
        {
            std::lock_guard<std::mutex> lock(g_logMutex);
            Warnings().push_back(domain + ": " + message);
        }
    }
    return g_log_writer_default(eLevel, pFields, iFields, pData);
}

// The writer can only be set before anything logs: at the process's start.
const bool g_bWriterSet = []
{
    g_log_set_writer_func(&NoteToolkitWarning, nullptr, nullptr);
    return true;
}();
} // namespace

std::vector<std::string> TakeToolkitWarnings()
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    std::vector<std::string> vWarnings;
    // The swap leaves the shared list empty, so the next call starts afresh.
    vWarnings.swap(Warnings());
    return vWarnings;
}
