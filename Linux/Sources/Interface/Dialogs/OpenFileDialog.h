#pragma once

#include "SProjectCodeRecords.h"

// The open-file dialog.
class OpenFileDialog
{
public:
    virtual ~OpenFileDialog() = default;

    // ---- project codes ------------------------------------------------------
    virtual void close();
    virtual void alertInProjectFilename(const SShow_OF_FileNameExistsInInternalProject& record);
};
