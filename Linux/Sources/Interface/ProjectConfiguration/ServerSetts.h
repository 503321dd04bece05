#pragma once

#include "SProjectCodeRecords.h"

// The server and items chooser of a new project from a server.
class ServerSetts
{
public:
    virtual ~ServerSetts() = default;

    // ---- project codes ------------------------------------------------------
    virtual void closeServerSettsDialog();
    virtual void alertNoServerSelected(const SShow_NPFFS_NoServerSelected& record);
    virtual void alertLocalPathIsEmpty(const SShow_NPFFS_LocalPathIsEmpty& record);
    virtual void alertNoSelectedItems(const SShow_NPFFS_NoSelectedItems& record);
};
