#pragma once

#include "FileItem.h"

// A row of the changed-files sheet: a file changed on disk, labelled with
// its full path.
class ChangedFileItem : public FileItem
{
};
