#include "IdleTurn.h"

#include <glib.h>

namespace
{
gboolean RunOnce(gpointer pCall)
{
    (*static_cast<std::function<void()>*>(pCall))();
    return G_SOURCE_REMOVE;
}

void DeleteCall(gpointer pCall)
{
    delete static_cast<std::function<void()>*>(pCall);
}
} // namespace

void IdleTurn::Post(std::function<void()> call)
{
    // The priority of the toolkit's own idle work: neither waits for the other.
    g_idle_add_full(G_PRIORITY_LOW, RunOnce, new std::function<void()>(std::move(call)), DeleteCall);
}
