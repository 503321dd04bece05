#pragma once

#include "SProjectCodeRecords.h"

// The dialog that adds the current file to a project.
class AddCurrentFileDialog
{
public:
    virtual ~AddCurrentFileDialog() = default;

    virtual void setInterfaceId(int iInterfaceId);
    virtual void setDialogInfo(const SShowAddToProjectDialog& record);
    virtual void showWindow();
};
